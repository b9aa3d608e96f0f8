#pragma once
// What the activity message (50) hands the stage to keep between messages:
// the per-art limits of the point-allocation and offline-study windows, the
// combat-experience overflow counter, the quiz challenge's question and
// scores, and the event maps' flags, spots and roaming NPC. The windows that
// show them read them back from here when they are built.
#include <array>
#include <cstdint>
#include <string>

struct TArtLimit {
  uint16_t ArtId = 0;
  uint16_t LevelLimit = 0;
  int32_t ProficiencyLimit = 0;
};

// The quiz challenge: the question and four answers of the quiz window
// (its closing summary takes the same lines), and the score query's two
// values.
struct TQuizState {
  std::string Question;  // up to 100 bytes
  std::array<std::string, 4> Answers;  // up to 30 bytes each
  uint8_t Shown = 0;
  uint8_t Finished = 0;
  int32_t RightTotal = 0;
  int32_t Score = 0;
};

struct TActivityTables {
  static constexpr size_t kArtLimits = 50;
  // Filled from entry 0 upward by the server's limits message; entries past
  // the last record keep what they held.
  std::array<TArtLimit, kArtLimits> ArtLimits{};
  // Whole units of 2,000,000,000 of combat experience above the role's 32
  // bits.
  uint8_t CombatExpOverflow = 0;
  TQuizState Quiz;
  // The event flags of the NPC kinds 59005..59010.
  std::array<uint8_t, 6> EventFlags{};
  // The 24 spot values of map 2885 (spot n at n - 1), and the map the
  // roaming NPC stands on (0 none).
  std::array<uint16_t, 24> SpotValues{};
  uint16_t RoamingMap = 0;
};
