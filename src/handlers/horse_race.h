#pragma once
// The horse race of the competitions family (message 169): up to seven
// runners, players and NPC horses, whose speeds and ranks the server sends;
// speed changes, step targets, the leaders, and the notices that an event
// cannot be started or joined yet with the time it opens next.
#include <array>
#include <cstdint>
#include <string>

class TClientRegistry;

struct THorseRaceEntry {
  int32_t RunnerId = 0;
  uint8_t Speed = 0;
  uint8_t Rank = 0;  // 0 for the leader
};

// The own character's race table and race state, kept for the game stage.
struct THorseRace {
  static constexpr int kRunners = 7;
  // A runner id from here on is an NPC horse; the table keeps one of two
  // fixed horse ids for it by the entry's parity.
  static constexpr int32_t kFirstNpcHorse = 100000000;
  static constexpr int32_t kOddNpcHorse = 100020708, kEvenNpcHorse = 100020709;

  std::array<THorseRaceEntry, kRunners + 1> FEntries{};  // 1..7
  uint8_t FSprintValue = 0;
  uint8_t FRaceByte = 0;
  uint8_t FRaceRunning = 0;
  uint8_t FRunnersPending = 0;  // cleared by the runners message
  uint8_t FRaceFlag1 = 0, FRaceFlag2 = 0;
  uint8_t FSprinting = 0;
};

extern THorseRace qel_HorseRace;

// "yyyy/m/d , hh:mm:ss" of a server date-time (days since 1899-12-30);
// empty for a value no calendar date has.
std::string HorseRaceDateText(double dateTime);

// Sub-codes 39, 71 and 80..86 of message 169.
void RegisterHorseRace(TClientRegistry& registry);
