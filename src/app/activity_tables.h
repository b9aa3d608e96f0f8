#pragma once
// What the activity message (50) hands the stage to keep between messages:
// the per-art limits of the point-allocation and offline-study windows, and
// the combat-experience overflow counter. The windows that show them read
// them back from here when they are built.
#include <array>
#include <cstdint>

struct TArtLimit {
  uint16_t ArtId = 0;
  uint16_t LevelLimit = 0;
  int32_t ProficiencyLimit = 0;
};

struct TActivityTables {
  static constexpr size_t kArtLimits = 50;
  // Filled from entry 0 upward by the server's limits message; entries past
  // the last record keep what they held.
  std::array<TArtLimit, kArtLimits> ArtLimits{};
  // Whole units of 2,000,000,000 of combat experience above the role's 32
  // bits.
  uint8_t CombatExpOverflow = 0;
};
