#pragma once
// The server's side of a scripted team hero battle (message 252): the own
// player and three team mates against four heroes, with the first map's
// structures, a few creatures and items, started by a cue once the own
// man stands on the hero-battle map; and the answers to the battle
// panel's requests (0xD1 0x0B learn a skill level or an all-ability
// point, 0xD1 0x06 use an item, 0xD1 0x05 drop one).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

enum class THeroBattleCue { Start, End };

struct THeroBattleShotCues : TShotCues<THeroBattleCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

// The hero-battle map and where the own man arrives on it.
constexpr uint16_t kHeroBattleMap = 17001;
constexpr uint16_t kHeroBattleX = 700, kHeroBattleY = 640;
// The team mates (30301..30303) and the opponents (30311..30314).
constexpr int32_t kHeroMateId = 30301, kHeroFoeId = 30311;

// The creature of the other side that stands beside the own hero at the
// start (second-list unit 7 at cell 20, 21) and its qi.
constexpr int32_t kHeroBesideId = 100000000 + 7 * 100000 + 60400;
constexpr int32_t kHeroBesideQi = 900, kHeroBlow = 300;
// The opponents' heroes' cells at the start (each then walks one cell
// down its minor axis).
constexpr uint16_t kHeroFoeCells[4][2] = {{14, 18}, {17, 20}, {18, 22}, {19, 24}};
// The structures (second-list units 1..3 of the sample field's hall and
// buildings): the hall's qi, the buildings' full qi, and the opponents'
// building (unit 3, kind 60330), already hit to 3,500 at the start (its
// damaged look), each own blow also taking 1,600 of it (its worst look).
constexpr int32_t kHeroHallId = 100000000 + 1 * 100000 + 60328;
constexpr int32_t kHeroFoeBaseId = 100000000 + 3 * 100000 + 60330;
constexpr int32_t kHeroHallQi = 9000, kHeroBaseQi = 6000;
constexpr int32_t kHeroFoeBaseStartQi = 3500, kHeroBaseBlow = 1600;

// What the own hero has, as the server keeps it.
struct THeroBattleState {
  uint8_t Level = 3;
  uint8_t SkillPoints = 2;
  uint8_t SkillLevels[5] = {1, 0, 0, 0, 0};  // skills 1..4, then the all-ability points
  uint16_t Items[6] = {32201, 32202, 0, 0, 0, 0};
  uint8_t Counts[6] = {1, 2, 0, 0, 0, 0};
  bool Running = false;              // from the start cue to the end cue
  int32_t BesideQi = kHeroBesideQi;  // the creature beside the own hero
  int32_t FoeBaseQi = kHeroFoeBaseStartQi;
};

using THeroMessages = std::vector<std::pair<uint8_t, std::string>>;

// The participant list, the battle start (kind 1: the client enters the
// battle map 1,700,100), the structures and creatures, the own items,
// effects and team markers, and a first round of moves.
THeroMessages HeroBattleStartMessages(int32_t ownRoleId, const THeroBattleState& state);
// The participants cleared and the battle over (won).
THeroMessages HeroBattleEndMessages();

bool IsHeroBattleRequest(const std::string& body);
// The answer to the own hero's battle order (a move, an action, ...) while
// the hero battle runs: the action granted again, as the server grants
// every own order; nothing for a code that is no battle order. The hit of
// the own blow (223) also plays the blow's second half (215, as the plain
// attack) and takes qi from the creature beside the hero while it has any.
THeroMessages HeroBattleOrderAnswer(uint8_t code, THeroBattleState& state);
THeroMessages HeroBattleAnswer(const std::string& body, int32_t ownRoleId, THeroBattleState& state);

}  // namespace testserver
