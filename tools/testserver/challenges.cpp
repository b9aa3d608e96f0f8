#include "testserver/challenges.h"

#include "net/net_common.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

constexpr uint8_t kChallengeSub = 0;
constexpr int16_t kInviterParty = 3;

std::string Challenge() {
  return std::string(1, static_cast<char>(kChallengeSub)) + PackInt32(kChallengerId);
}

}  // namespace

std::vector<std::pair<uint8_t, std::string>> ChallengeMessages() {
  return {{50, Challenge()}};
}

bool IsAcceptedChallenge(const std::string& request49) {
  return request49 == std::string{char(49), char(1)} + PackInt32(kChallengerId);
}

std::vector<std::pair<uint8_t, std::string>> InvitationMessages() {
  return {
      {42, PackInt32(kInviterId) + PackInt16(kInviterParty) + plat::Utf8ToGbk(kInviterTeamName)},
      {46, PackInt32(kInviterId)},
      {50, Challenge()}};
}

}  // namespace testserver
