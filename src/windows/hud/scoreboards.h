#pragma once
// The scores the control bar writes on the screen while a server-run event
// or a special battle is under way: the event's count of remaining foes, and
// per battle type a score line, ranking lists or a countdown. The
// competition messages fill the fields; the bar only keeps and draws them.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

// The battle scoreboard fields of the control bar; a battle's entry resets
// them.
struct TBarBattleScores {
  int32_t Score = 0;
  uint8_t ScoreLevel = 0;  // 0..3: the threshold the score must reach
  uint8_t PuzzleFlag = 0;
  uint8_t PuzzleRow = 0;  // 1..20, 0 none
  // Three 45-byte position tables; the first holds 15 places of 3 bytes:
  // two presence bytes and a shown byte.
  std::array<std::array<uint8_t, 45>, 3> Positions{};
  // The puzzle battle's countdown (0) and the two-state one (1): start time
  // (0 none) and a stop flag.
  std::array<uint32_t, 2> CountdownStart{};
  std::array<uint8_t, 2> CountdownStopped{};
  uint8_t CountdownFlag = 0;  // the two-state countdown runs while 2
  // A banner shown for BannerSeconds from BannerStart.
  std::string Banner;
  int32_t BannerSeconds = 0;
  uint32_t BannerStart = 0;
  // The bar's own count of killed NPCs.
  int32_t KillCounter = 0;
  struct TSkillRow {
    int32_t Skill = 0;
    uint16_t Level = 0;
    uint32_t Proficiency = 0;
    std::string Name;  // GBK
  };
  std::array<TSkillRow, 3> Skills{};

  // The ranking battle's three places (holder 0: vacant) and the own score.
  // The protocol names no message that fills them (the stage controller
  // would keep them), so the board shows three vacant places and 0.
  struct TPlace {
    int32_t Holder = 0;
    std::string Name;
    uint16_t Score = 0;
  };
  std::array<TPlace, 3> Ranking{};
  int32_t OwnScore = 0;
};

class Tqel_ControlForm;

// Draws the foe counter and, while a battle state exists, the battle's
// scoreboard; the bar's Paint calls it last.
void PaintScoreboards(Tqel_ControlForm& bar);
// The battle scoreboard of the running battle's type and map.
void PaintBattleOverlay(Tqel_ControlForm& bar);
// The event of the ghosts (kind 4) on its maps 3301..3305 and 3307.
bool InEventScene(const Tqel_ControlForm& bar, int32_t map);
