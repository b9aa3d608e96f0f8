#pragma once
// The server's side of the competitions family's event messages (169) as
// far as the demo plays them: the horse race (its runners, the own rider's
// sprint, the leaders and the own rank), the notice that an event is not
// open yet, with the time it opens next, and the night of lantern riddles
// on map 2808.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

using TEventBattleMessages = std::vector<std::pair<uint8_t, std::string>>;

// The text firework's words ("新年快乐", one page of eight bytes, in GBK)
// and the map point it is spelled over: its dots then lie in the view of a
// role standing at the riddles' stand point.
extern const char* const kTextFireworkText;
constexpr int32_t kTextFireworkX = 1205, kTextFireworkY = 710;
constexpr uint8_t kTextFireworkColour = 3;

enum class TEventBattleCue {
  RaceClosed,
  HorseRace,
  RiddleLanterns,
  RiddleLanternsLeave,
  TextFireworks,
  EventBattle,
  EventBattleEnd,
  SiegeBuildings
};
// RaceClosed: 169/80, the horses resting until the next opening.
// HorseRace: 169/81 with the own rider first and six NPC horses, 169/84
// the own rider sprinting, 169/85 the leaders (the own rider, two NPC
// horses) with the own rank 1.
// RiddleLanterns: the clock set to midnight (51) and the riddle event's
// start with its lanterns (181/17, 19); the role is put among them on map
// 2808 first. RiddleLanternsLeave: the event's end (181/18) and the town's
// midday clock again, before the role goes back to the town.
// TextFireworks: a text spelled in sparks over the riddles' stand point
// (177/2, kTextFireworkText) and the map's fireworks barrage (177/4).
// EventBattle: the test battle opens with the boss (kEventBossKind) as its
// first opponent, then EventBattleUpdates. EventBattleEnd: the own sect
// skill ends (50/8) and the battle is won. SiegeBuildings: during a siege
// on the besieged ground the server sends the headquarters' buildings with
// their life (SiegeBuildingMessages).
TEventBattleMessages EventBattleCueMessages(TEventBattleCue cue, int32_t ownRoleId);

// An event battle's updates once it is open, the boss standing on cell
// (major, minor): the four cells beside the boss marked (169/25), a named
// timer of the own player (169/28), the boss's life under its fixed limit
// (169/42: 300000 of 350000), the own unit's sect skill for 60 s (50/4),
// the own sect skill (50/7), the sect skill's qi-gathering stopped (50/6)
// and the own unit's sect skill ended (50/5); then the own unit poisoned by
// the famous role's art of kind 28 (169/31), its first effect switched on
// (169/45), the boss's score table (169/132: the own player's kind leads
// boss 60720's) and the boss's invulnerability (169/181).
TEventBattleMessages EventBattleUpdates(int32_t ownRoleId, int major, int minor);
inline constexpr int32_t kEventBossLife = 300000;
inline constexpr uint8_t kEventPoisonKind = 28;
inline constexpr int32_t kEventScoreKind = 4, kEventScoreTable = 60720, kEventScore = 12;

// The siege's buildings on the besieged ground (its layout's objects, kind
// and place): the list (169/72, building byte 1) with the life of the
// second wall at 0, then the life of buildings (169/73) bringing down the
// third wall and the second tower; the first wall keeps 30 of its 35.
TEventBattleMessages SiegeBuildingMessages(const std::vector<uint8_t>& kinds);
inline constexpr int kSiegeStandingWall = 0, kSiegeListFallenWall = 1, kSiegeLifeFallenWall = 2,
                     kSiegeLifeFallenTower = 8;

// --race-closed-on-shot FILE, --horse-race-on-shot FILE,
// --riddle-lanterns-on-shot FILE, --riddle-lanterns-back-on-shot FILE and
// --text-fireworks-on-shot FILE, --event-battle-on-shot FILE,
// --event-battle-end-on-shot FILE and --siege-buildings-on-shot FILE: the
// cues once FILE exists.
struct TEventBattleShotCues : TShotCues<TEventBattleCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
