#pragma once
// The sea of the test server: a captain who picks a launch point (request
// 156/54) boards a kind-1 ship and is offered to set out; setting out
// (156/18 with 1) takes him to sea map 9804 at the harbour's sea entry,
// where two other ships (one damaged, one a wreck), two NPC boats and the
// wind are sent; steering (156/16) moves the own ship toward the point;
// the panel's requests get their replies; landing (156/52) ends the outing.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TSeaMessages = std::vector<std::pair<uint8_t, std::string>>;

constexpr uint16_t kSeaMap = 9804;
constexpr uint16_t kSeaEntryX = 1318, kSeaEntryY = 4869;

struct SeaState {
  bool Boarded = false;
  bool Sailing = false;
  int32_t X = kSeaEntryX, Y = kSeaEntryY;  // the own ship
  int SteerRequests = 0;
};

// The answers to one request 156 (body from the code byte on); none for a
// body too short for its fields or a sub-code the sea does not answer.
TSeaMessages SeaAnswer(const std::string& body, int32_t ownId, SeaState& state);

}  // namespace testserver
