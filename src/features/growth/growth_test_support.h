#pragma once
// Rows of the art tables for the growth windows' tests: the arts a test
// role knows, with their names and kinds, as the tables' files hold them.
#include <array>
#include <cstdint>
#include <string>

// One 77-byte row of the art attribute table: id, the three basic-skill
// kinds at bytes 7..9 and the drill kind at byte 73.
inline std::string DrillAtrRecord(int32_t id, std::array<uint8_t, 3> kinds, uint8_t drillKind) {
  std::string r(77, '\0');
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<char>((id >> (8 * i)) & 0xFF);
  for (size_t k = 0; k < 3; ++k) r[7 + k] = static_cast<char>(kinds[k]);
  r[73] = static_cast<char>(drillKind);
  return r;
}

// One 35-byte name record: id, length byte at 4, the name from 5.
inline std::string DrillNameRecord(int32_t id, const std::string& name) {
  std::string r(35, '\0');
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<char>((id >> (8 * i)) & 0xFF);
  r[4] = static_cast<char>(name.size());
  r.replace(5, name.size(), name);
  return r;
}
