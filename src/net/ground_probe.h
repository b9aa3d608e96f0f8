#pragma once
// The server's probe inside a ground-item list (message 61): a record at this
// fixed point is no item, and the client answers it at once with this fixed
// walk request. The test server sends the probe and checks the answer.
#include <cstdint>
#include <string>

namespace wire {

constexpr uint16_t kGroundProbeX = 65021;
constexpr uint16_t kGroundProbeY = 65037;

// Request 6 laid out as every walk request (from, to, distance, check
// byte): from the probe point to itself, no distance, a zero check byte.
inline std::string GroundProbeAnswer() {
  return std::string("\x06\xFD\xFD\x0D\xFE\xFD\xFD\x0D\xFE\x00\x00\x00", 12);
}

}  // namespace wire
