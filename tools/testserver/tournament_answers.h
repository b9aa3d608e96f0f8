#pragma once
// The server's side of the tournament windows: the martial queries
// (request 155 sub 3: 169 sub 5), its hero board (155 sub 4: 169 sub 6),
// the sect queries (155 sub 7: 169 sub 8, followed by the sect's hero
// board, 169 sub 9) and the sect hero board (155 sub 8), the team queries
// (155 sub 13: 169 subs 18 and 15) and the role pick (155 sub 15: the pick
// table updated, 169 sub 22). The prize order (155 sub 6) and the end of
// the pick (sub 19) are taken without an answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TTournamentMessages = std::vector<std::pair<uint8_t, std::string>>;

// The sect of the town's tournament board and the contests it has held.
constexpr uint16_t kTournamentSect = 23;
constexpr uint16_t kTournamentContests = 5;

bool IsTournamentRequest(const std::string& body);
TTournamentMessages TournamentAnswer(const std::string& body, int32_t ownRoleId);
// The team tournament's role pick (169 sub 21): the suitor has taken role
// 12, the own role nothing yet.
std::string RolePickBody(int32_t ownRoleId);
// A hero board (169 sub 9) of the board's sect: ten winners.
std::string SectHeroBoardBody();

}  // namespace testserver
