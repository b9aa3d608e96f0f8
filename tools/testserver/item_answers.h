#pragma once
// The test server's answers to the inventory's requests: a use (11) is
// granted with message 11, a drop (13) lies on the ground as message 13
// with the own role as owner, putting on (21) is confirmed with message 23
// and taking off (22) with message 24; a put into the waist pouch (152/14)
// and a take-out (152/15) with message 184 sub-codes 18 and 19.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

constexpr uint8_t kPouchPutSub = 14;
constexpr uint8_t kPouchTakeSub = 15;
constexpr uint8_t kPouchPutDone = 18;
constexpr uint8_t kPouchTakeDone = 19;

// request: the whole body, code byte first; ownRoleId: the role in the game.
std::vector<std::pair<uint8_t, std::string>> ItemAnswer(const std::string& request,
                                                        int32_t ownRoleId);

}  // namespace testserver
