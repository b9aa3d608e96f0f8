#include "testserver/event_battles.h"

#include <algorithm>
#include <bit>

#include "testserver/battle_script.h"
#include "testserver/guess_lights.h"
#include "testserver/population.h"

namespace testserver {

namespace {

constexpr uint8_t kCompetitions = 169;
constexpr int32_t kSampleNpcHorse = 100000001;
// The own rider's race speed, and the speed of his sprint.
constexpr uint8_t kRaceSpeed = 8, kSprintSpeed = 12;
// The game clock's phase count at the town day's midnight (period 0, the
// darkest), so that the lanterns light the night.
constexpr int32_t kMidnightClock = kTownClock - 6 * 8;

std::string RaceSub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

void RacePutI32(std::string& s, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

}  // namespace

const char* const kTextFireworkText = "\xD0\xC2\xC4\xEA\xBF\xEC\xC0\xD6";

TEventBattleMessages EventBattleCueMessages(TEventBattleCue cue, int32_t ownRoleId) {
  TEventBattleMessages out;
  switch (cue) {
    case TEventBattleCue::RaceClosed: {
      // The next race on 2026-12-20 at 20:00.
      std::string s = RaceSub(80);
      const auto bits = std::bit_cast<uint64_t>(46376.0 + 20.0 / 24.0);
      for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
      out.emplace_back(kCompetitions, s);
      break;
    }
    case TEventBattleCue::HorseRace: {
      std::string runners = RaceSub(81);
      for (uint8_t n = 1; n <= 7; ++n) {
        RacePutI32(runners, n == 1 ? ownRoleId : kSampleNpcHorse + n);
        runners.push_back(static_cast<char>(n == 1 ? kRaceSpeed : 6));
        runners.push_back(static_cast<char>(n));
      }
      out.emplace_back(kCompetitions, runners);
      std::string sprint = RaceSub(84);
      RacePutI32(sprint, ownRoleId);
      sprint.push_back(static_cast<char>(kSprintSpeed));
      out.emplace_back(kCompetitions, sprint);
      std::string leaders = RaceSub(85);
      RacePutI32(leaders, ownRoleId);
      RacePutI32(leaders, kSampleNpcHorse + 2);
      RacePutI32(leaders, kSampleNpcHorse + 3);
      leaders.push_back(1);
      out.emplace_back(kCompetitions, leaders);
      break;
    }
    case TEventBattleCue::RiddleLanterns: {
      std::string clock;
      RacePutI32(clock, kMidnightClock);
      RacePutI32(clock, kTownOnlineTime);
      out.emplace_back(51, clock);
      for (auto& m : GuessLightStartMessages()) out.push_back(std::move(m));
      break;
    }
    case TEventBattleCue::TextFireworks: {
      std::string text = RaceSub(2);
      RacePutI32(text, kTextFireworkX);
      RacePutI32(text, kTextFireworkY);
      text.push_back(static_cast<char>(kTextFireworkColour));
      text.push_back(1);
      text += kTextFireworkText;
      out.emplace_back(177, text);
      out.emplace_back(177, RaceSub(4));
      break;
    }
    case TEventBattleCue::EventBattle:
      break;
    case TEventBattleCue::EventBattleEnd:
      out.emplace_back(50, RaceSub(8));
      break;
    case TEventBattleCue::SiegeBuildings:
      break;
    case TEventBattleCue::RiddleLanternsLeave: {
      out.emplace_back(181, RaceSub(18));
      std::string clock;
      RacePutI32(clock, kTownClock);
      RacePutI32(clock, kTownOnlineTime);
      out.emplace_back(51, clock);
      break;
    }
  }
  return out;
}

TEventBattleMessages EventBattleUpdates(int32_t ownRoleId, int major, int minor) {
  TEventBattleMessages out;
  // Pairs (a, b) mark cell [b][a]: a is the minor index.
  std::string cells = RaceSub(25);
  const int beside[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (const auto& d : beside) {
    const int m = std::max(0, major + d[0]), n = std::max(0, minor + d[1]);
    cells.push_back(static_cast<char>(n & 0xFF));
    cells.push_back(static_cast<char>(n >> 8));
    cells.push_back(static_cast<char>(m & 0xFF));
    cells.push_back(static_cast<char>(m >> 8));
  }
  out.emplace_back(kCompetitions, cells);
  std::string timer = RaceSub(28);
  RacePutI32(timer, ownRoleId);
  timer.push_back(1);
  out.emplace_back(kCompetitions, timer);
  std::string life = RaceSub(42);
  RacePutI32(life, 100000000 + kEventBossKind);  // slot 0
  RacePutI32(life, kEventBossLife);
  out.emplace_back(kCompetitions, life);
  std::string unitSkill = RaceSub(4);
  RacePutI32(unitSkill, ownRoleId);
  unitSkill.push_back(0);
  unitSkill.push_back(60);
  out.emplace_back(50, unitSkill);
  out.emplace_back(50, RaceSub(7));
  out.emplace_back(50, RaceSub(6));
  std::string unitEnds = RaceSub(5);
  RacePutI32(unitEnds, ownRoleId);
  out.emplace_back(50, unitEnds);
  std::string poison = RaceSub(31);
  RacePutI32(poison, ownRoleId);
  poison.push_back(static_cast<char>(kEventPoisonKind));
  out.emplace_back(kCompetitions, poison);
  std::string effect = RaceSub(45);
  RacePutI32(effect, ownRoleId);
  effect.push_back(1);
  out.emplace_back(kCompetitions, effect);
  std::string score = RaceSub(132);
  RacePutI32(score, kEventScoreKind);
  RacePutI32(score, kEventScoreTable);
  RacePutI32(score, kEventScore);
  out.emplace_back(kCompetitions, score);
  out.emplace_back(kCompetitions, RaceSub(181));
  return out;
}

TEventBattleMessages SiegeBuildingMessages(const std::vector<uint8_t>& kinds) {
  auto id = [&](int entry) {
    return 200000000 + entry * 100000 + (entry < static_cast<int>(kinds.size()) ? kinds[entry] : 0);
  };
  TEventBattleMessages out;
  std::string list = RaceSub(72);
  list.push_back(1);
  RacePutI32(list, id(kSiegeStandingWall));
  RacePutI32(list, 30);
  RacePutI32(list, id(kSiegeListFallenWall));
  RacePutI32(list, 0);
  out.emplace_back(kCompetitions, list);
  std::string life = RaceSub(73);
  RacePutI32(life, id(kSiegeLifeFallenWall));
  RacePutI32(life, 0);
  RacePutI32(life, id(kSiegeLifeFallenTower));
  RacePutI32(life, 0);
  out.emplace_back(kCompetitions, life);
  return out;
}

bool TEventBattleShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TEventBattleCue> options[] = {
      {"--race-closed-on-shot", TEventBattleCue::RaceClosed},
      {"--horse-race-on-shot", TEventBattleCue::HorseRace},
      {"--riddle-lanterns-on-shot", TEventBattleCue::RiddleLanterns},
      {"--riddle-lanterns-back-on-shot", TEventBattleCue::RiddleLanternsLeave},
      {"--text-fireworks-on-shot", TEventBattleCue::TextFireworks},
      {"--event-battle-on-shot", TEventBattleCue::EventBattle},
      {"--event-battle-end-on-shot", TEventBattleCue::EventBattleEnd},
      {"--siege-buildings-on-shot", TEventBattleCue::SiegeBuildings}};
  return ParseFrom(options, option, value);
}

const char* TEventBattleShotCues::Usage() {
  return "  --race-closed-on-shot FILE  once FILE exists the horse race tells when it opens next\n"
         "  --horse-race-on-shot FILE  once FILE exists a horse race runs with the role sprinting\n"
         "                         and leading\n"
         "  --riddle-lanterns-on-shot FILE  once FILE exists the role is put on map 2808 at\n"
         "                         midnight, where the lantern riddles start\n"
         "  --riddle-lanterns-back-on-shot FILE  once FILE exists the riddles end, the clock\n"
         "                         is the town's midday again and the role goes back to town\n"
         "  --text-fireworks-on-shot FILE  once FILE exists a text is spelled in sparks over\n"
         "                         the riddles' stand point and the map's fireworks go up\n"
         "  --event-battle-on-shot FILE  once FILE exists an event battle opens against a boss:\n"
         "                         marked cells, a named timer, the boss's life, sect skills\n"
         "  --event-battle-end-on-shot FILE  once FILE exists the own sect skill ends and the\n"
         "                         event battle is won\n"
         "  --siege-buildings-on-shot FILE  once FILE exists the siege's buildings come with\n"
         "                         their life: two walls and a tower fall\n";
}

}  // namespace testserver
