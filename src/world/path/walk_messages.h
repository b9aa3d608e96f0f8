#pragma once
// The server's movement messages: step lists (6), a man placed (7), the
// walk target of a team follower (28) and a team invitation whose first
// answer is the reachability test of the inviter (46).
#include <cstdint>
#include <string>

class TClientRegistry;

// The server's link probes. A step record from this point, or a place
// message with this direction, asks for the fixed reply below and moves
// nobody. The test server uses the same values.
constexpr uint16_t kStepProbeX = 0xFFFF;
constexpr uint16_t kStepProbeY = 0xFFFF;
constexpr uint8_t kPlaceProbeDirection = 0xEE;
// The reply, a request body of its own: a code byte and a mark byte.
inline std::string StepProbeReply() {
  return std::string{'\xF5', '\x06'};
}
inline std::string PlaceProbeReply() {
  return std::string{'\xF5', '\x07'};
}
constexpr size_t kStepRecordSize = 12;

void RegisterWalkMessages(TClientRegistry& registry);
