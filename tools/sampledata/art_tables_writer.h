#pragma once
// The sample martial-arts attribute table "dat\KFAtr.dat" and the arts the
// sample role knows, spread over the martial-arts window's pages.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {

struct ArtRow {
  int32_t Id = 0;
  std::array<uint8_t, 3> Kinds{};  // basic-skill kinds 1..15, 0 = none
  float A = 1, B = 1, C = 0;
  uint8_t ListKind = 0;
  uint8_t DrillKind = 0;
  uint8_t ListFlag = 0;
};

// "dat\KFAtr.dat": a u16 count, then 77-byte records (id at 0, kinds at
// 7..9, the factors at 28, 32, 36, list kind 72, drill kind 73, flag 76).
std::string ArtAttributeTableBytes(const std::vector<ArtRow>& rows);

// The sample role knows the arts 1900..1919 (the test server's role data);
// their rows and names.
std::vector<ArtRow> SampleArtRows();
std::vector<std::pair<int32_t, std::string>> SampleArtNames();

}  // namespace sampledata
