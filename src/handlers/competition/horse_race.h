#pragma once
// The horse race of the competitions family (message 169): up to seven
// runners, players and NPC horses, whose speeds and ranks the server sends;
// speed changes, step targets, the leaders, and the notices that an event
// cannot be started or joined yet with the time it opens next.
#include <cstdint>
#include <string>

class TClientRegistry;

// The race state the own role has no field of its own for, kept for the
// game stage. The race table (`Tqel_Role::FRaceRunners`) and the running
// and sprinting flags (`FRaceJoined`, `FRaceSprint`) are the own role's,
// where the map's race markers and the start line read them.
struct THorseRace {
  static constexpr int kRunners = 7;
  // A runner id from here on is an NPC horse; the table keeps one of two
  // fixed horse ids for it by the entry's parity.
  static constexpr int32_t kFirstNpcHorse = 100000000;
  static constexpr int32_t kOddNpcHorse = 100020708, kEvenNpcHorse = 100020709;

  uint8_t FSprintValue = 0;
  uint8_t FRaceByte = 0;
  uint8_t FRunnersPending = 0;  // cleared by the runners message
  uint8_t FRaceFlag1 = 0, FRaceFlag2 = 0;
};

extern THorseRace qel_HorseRace;

// "yyyy/m/d , hh:mm:ss" of a server date-time (days since 1899-12-30);
// empty for a value no calendar date has.
std::string HorseRaceDateText(double dateTime);

// Sub-codes 39, 71 and 80..86 of message 169.
void RegisterHorseRace(TClientRegistry& registry);
