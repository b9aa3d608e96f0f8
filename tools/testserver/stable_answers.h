#pragma once
// The sample role's stable: three horses wait there (172 sub-code 8 lists
// them). A claim (159 sub-code 6) takes the horse out of the stable; a
// rename (1) or a discard (5) of the horse out is answered with the stable
// as it stands. A body cut short is not answered.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct TStableHorse {
  uint8_t Slot = 0;
  uint8_t Kind = 1;
  std::string Name;  // GBK
  uint16_t Stamina = 0, MaxStamina = 0;
  uint8_t Tameness = 0;
};

struct TStableState {
  bool Filled = false;
  std::vector<TStableHorse> Horses;
};

// Three horses on first use.
void FillSampleStable(TStableState& stable);
// 172: sub-code 8 and the 22-byte records.
std::string StableListBody(const TStableState& stable);

bool IsStableRequest(const std::string& body);
std::vector<std::pair<int, std::string>> StableAnswer(const std::string& body,
                                                      TStableState& stable);

}  // namespace testserver
