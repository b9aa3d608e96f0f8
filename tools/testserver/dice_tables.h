#pragma once
// The server's side of the dice tables, the word-flower lottery and the
// shark race. The table against the house opens on the dice effect's
// request (125 1 → 154 1) and settles each turn's bets (126 → 155) by the
// sample table's cell rules, from the connection's purse. The party's table
// opens for a party leader (125 2 → 154 3) and plays a scripted round with
// the town's teammate: a stake set (135 1 → 171 4, then the teammate's
// confirmation 171 1), a stake change refused (135 5 → 171 10), a
// confirmation (135 2 → 171 1, then the own turn 171 6), a throw (135 3 →
// the two throws 171 3, the money 171 5 and the result 171 9).
// Scripted cues push the rest: the player put at the town's dice table
// with a known purse, the player put at the town's entry at the head of
// his team (whose leader's command asks for the party's table), the
// party's table opened by its leader for the player, the word-flower ticket and its news (164, 166) and its draw
// (165), a race of three (172 28 and the standings 32) and its result (33).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/population.h"
#include "testserver/shop_answers.h"
#include "testserver/shot_cues.h"

namespace testserver {

// The teammate who plays the party's table with the player (the first
// man of the own role's town team, so that the table seats him), and the
// race's two other entrants: men of the town.
constexpr int32_t kDiceTeammate = kTownTeamMembers[0];
constexpr int32_t kRaceEntrants[2] = {30003, 30004};
// The word-flower ticket's price and the draw's prize.
constexpr uint32_t kWordFlowerPrice = 100, kWordFlowerPrize = 600;

struct TDiceTableState {
  int Round = 0;      // the turns settled at the table against the house
  int32_t Stake = 0;  // the party table's stake
  bool Team = false;  // the party table is open
};

using TDiceMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsDiceTableRequest(const std::string& body);
TDiceMessages DiceTableAnswer(const std::string& body, int32_t ownRoleId, const SampleRole& role,
                              TShopState& purse, TDiceTableState& state);
// The three dice of a turn.
void DiceOfRound(int round, uint8_t (&dice)[3]);

// A race of three starts: the own role's shark against the two entrants'
// (172 28), then the standings (172 32).
TDiceMessages SharkRaceStartMessages(int32_t ownRoleId);

// The scripted cues.
enum class TDiceCue : uint8_t {
  DiceTable,
  PartyTown,
  TeamTable,
  WordFlower,
  WordFlowerDraw,
  SharkRace,
  SharkRaceEnd
};
// The purse the dice table's and the party's cues fill before they put
// the player at a table, so that the client and the server count from the
// same money.
constexpr uint32_t kDicePurse = 3000;
TDiceMessages DiceCueMessages(TDiceCue cue, int32_t ownRoleId, const SampleRole& role,
                              TShopState& purse, TDiceTableState& state);

// The cues the demo arms with a screenshot: each --NAME-on-shot FILE sends
// its messages once FILE exists.
struct TDiceShotCues : TShotCues<TDiceCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
