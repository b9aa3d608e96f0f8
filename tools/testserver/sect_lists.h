#pragma once
// Message 191's sect and family lists as the test server sends them: the
// pardon list right after an entry into the game while SectLists is on,
// the sect's store when the client asks for it (request 161 sub 19), and
// the pregnancy dates when the due date is asked (request 164 sub 3).
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct PardonEntry {
  int32_t RoleId;
  const char* Name;  // UTF-8, sent as GBK in a name of 16
  uint8_t Punishment;  // 1 prison, 2 no learning, 3 no sect channel
  uint8_t MinutesLeft;
};

const std::vector<PardonEntry>& SamplePardons();
// The message 191 bodies, sub-code first.
std::string PardonListBody();
std::string SectStockBody();
std::string PregnancyDatesBody();

}  // namespace testserver
