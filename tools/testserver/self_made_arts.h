#pragma once
// The server's side of self-created arts (request 150, message 182): the
// self-challenge asked for (150/13) is won at once in place of its battle;
// a finished general art (150/4) is accepted, listed (182/16) and learned
// (182/15), unless its name holds a blank or a refused character on any
// server group; a combination art (150/9) and a light change (150/12) are
// accepted; a partner invitation (150/5) is declined by the scripted
// player; a combination preview (150/8) is announced back (182/9). The
// record of arts (184/5) and the new-set permission (182/18) are pushed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/role_data.h"

namespace testserver {

struct TSelfMadeState {
  // The next battle request is the self-challenge: it is won at once.
  bool ChallengePending = false;
  uint16_t NextArtId = 10101;
};

using TSelfMadeMessages = std::vector<std::pair<uint8_t, std::string>>;

inline constexpr int32_t kScriptedPartnerId = 20004;

bool IsSelfMadeArtRequest(const std::string& body);
TSelfMadeMessages SelfMadeArtAnswer(const std::string& body, int32_t ownId, TSelfMadeState& state);
// The self-challenge's outcome in place of its battle (182/7, stage 1 won).
std::string SelfChallengeWonBody();
// 182/18 with the number of sets held.
std::string NewArtSetBody(uint8_t held);
// Message 29 for the sample record of role grown to meet set 1: fame,
// comprehension, learning points, the basic inner power and the palm at 60,
// the palm art known at 70 and equipped; bare-handed, as the role data
// leaves it.
std::string SetOneRoleBody(const SampleRole& role);
// 184/5: the sample role's record of arts, one of them no longer known.
std::string ArtRecordBody();

}  // namespace testserver
