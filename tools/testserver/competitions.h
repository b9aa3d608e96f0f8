#pragma once
// The server's side of the competitions: the champion-king event (the
// team table, a registration 0x31 0x66 answered with the table holding the
// new team, a join 0x31 0x67 and a leave 0x31 0x68 with the team's record,
// a prize claim 0x31 0x6A taken as asked), the spar answers (155 21 and
// 24: an accepted spar starts, 169/34 result 6), the ring and summons
// answers (155 52, 54) and the duel-ticket answer (193 7 2) taken without
// a reply, the storage box's take-out (49 120: the pieces handed over,
// 169/178) and the top-ten boards (86 and the query: message 57 with ten
// townsmen). Every request is logged with the others.
// The cues put the player before the champion-king herald with a party of
// four and the team table, invite him to a single spar, open a storage
// box's list and the prize box, and put him on the rankings board.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

using TCompetitionMessages = std::vector<std::pair<uint8_t, std::string>>;

// The townsman who invites to the spar, and the party the herald's cue
// forms (three townsmen behind the own role).
constexpr int32_t kSparInviterId = 30006;
constexpr int32_t kKingPartyMembers[3] = {30005, 30007, 30002};
constexpr int16_t kKingParty = 5;
// The box kind and the items of the storage cue's box.
constexpr uint8_t kStorageBoxKind = 2;

bool IsCompetitionRequest(const std::string& body);
// ownName in GBK, the captain's name of a team the own role registers.
TCompetitionMessages CompetitionAnswer(const std::string& body, const std::string& ownName);

// 169/170: the twenty teams, three of them registered (the second with a
// password); `own` adds the own role's team as team 4 when not empty.
std::string KingTableBody(const std::string& own = {});
// 57: board b with ten townsmen and their values.
std::string TenBoardBody(uint8_t board);
// The board the server answers a board query with (0 for an unknown one).
uint8_t BoardOfQuery(uint8_t query);

enum class TCompetitionCue : uint8_t { KingTable, SparInvite, StorageBox, PrizeBox, RankingsBoard };
// The messages of a cue; the scene changes (herald and rankings board)
// come from the server itself, before these.
TCompetitionMessages CompetitionCueMessages(TCompetitionCue cue, int32_t ownRoleId);

// --king-table-on-shot, --spar-invite-on-shot, --storage-box-on-shot,
// --prize-box-on-shot and --rankings-board-on-shot FILE.
struct TCompetitionShotCues : TShotCues<TCompetitionCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
