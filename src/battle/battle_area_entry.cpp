#include "battle/battle_area_entry.h"

bool ParseBattleAreaEntry(const std::string& bytes, TBattleAreaEntry& out) {
  if (bytes.size() != kBattleAreaEntrySize) return false;
  const auto length = static_cast<uint8_t>(bytes[0]);
  const auto area = static_cast<uint8_t>(bytes[11]);
  if (length == 0 || length > kBattleLayoutNameMax || area > 9) return false;
  out.Layout = bytes.substr(1, length);
  out.Area = area;
  return true;
}
