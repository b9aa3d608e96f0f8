#pragma once
// The server's side of the pet shark and the shark race lobby, kept per
// connection. The shark keeper's cue gives the player a shark (172/14, the
// whole 74-byte record: a named, fed shark of kind 2 with its values); the
// shark's requests (159, first byte) are answered from the record: a feed
// (0x0C) fills the satiety (172/16), a rename (0x10) gives the name back
// (172/20), an abandon (0x11) takes the shark (172/17), an item's use
// (0x1C) succeeds (172/38 result 0), spent points (0x12) come back as the
// new values (172/22). Entering the lobby (0x13) lists its tables (172/23):
// table 1 opened by a man of the town; opening a race at a free table
// (0x15) tells it opened (172/34) and shows the table (172/25). Joining
// table 1 (0x19) seats the player beside its owner and the race's other
// entrant (the table window, 172/29); once he is ready (0x17) the owner
// starts their race of three (172/28, then the standings 172/32).
// The feeding game (0x0D) is refereed from the catches the client reports
// (0x0E and the kind): its result (0x0F and the score's low byte) counts a
// game of the day and, when it agrees with the server's own tally, raises
// the training (172/19: training, games today, free points).
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct TSharkState {
  std::array<uint8_t, 74> Record{};             // zero: no shark
  std::vector<std::array<uint8_t, 14>> Tables;  // the lobby's open tables
  uint16_t JoinedTable = 0;                     // the table the player sits at
  bool FeedingGame = false;                     // a feeding game runs
  int32_t FeedingScore = 0;                     // its score from the reported catches
};

// The demo's shark: its id, name, kind and values.
inline constexpr int32_t kSampleSharkId = 7001;
inline constexpr uint8_t kSampleSharkKind = 2, kSampleSharkSatiety = 60;
inline constexpr uint8_t kSampleSharkValues[4] = {12, 15, 9, 7};
inline constexpr uint8_t kSampleSharkPoints = 5;
inline constexpr uint16_t kSampleSharkTraining = 30;
// What a feeding game's agreed result adds to the training: a win (30
// points or more) and a loss.
inline constexpr uint16_t kFeedingWinTraining = 3, kFeedingLossTraining = 1;
// The lobby's open table: its owner (a man of the town), seats and stake.
inline constexpr int32_t kSampleRaceOwner = 30003;
inline constexpr uint8_t kSampleRacePlayers = 1, kSampleRaceSeats = 3;
inline constexpr int32_t kSampleRaceStake = 500;

using TSharkMessages = std::vector<std::pair<uint8_t, std::string>>;

// The record the keeper's cue hands out; the state keeps it.
std::string GiveSampleShark(TSharkState& state);
bool IsSharkRequest(const std::string& body);
// A race the player opens is his own (ownRoleId).
TSharkMessages SharkAnswer(const std::string& body, int32_t ownRoleId, TSharkState& state);

}  // namespace testserver
