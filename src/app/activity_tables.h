#pragma once
// What the activity message (50) hands the stage to keep between messages:
// the per-art limits of the point-allocation and offline-study windows, the
// combat-experience overflow counter, the quiz challenge's question and
// scores, and the event maps' flags, spots and roaming NPC. The windows that
// show them read them back from here when they are built.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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

// The famous-clan war: the war window's match, countdown, battlefield and
// three camps of eight.
struct FamousCampSlot {
  int32_t PlayerId = 0;  // 0 a free slot
  std::string Name;      // up to 30 bytes
};
struct TFamousWar {
  uint8_t Shown = 0;  // the war window is open
  int32_t FOpenerId = 0;
  uint8_t FMatch = 0;
  uint16_t FCountdown = 0;  // seconds
  uint32_t FLastTick = 0;   // the game clock's tick of its last step
  uint8_t FBattlefield = 0;  // 1 the forest, 2 the ice plain
  std::array<std::array<FamousCampSlot, 8>, 3> FCamps{};
  uint8_t Joined = 0;
  // The join buttons of camps 1..3 and the further button hidden once the
  // own character joins.
  uint8_t JoinButtonsHidden = 0;
};

// The cross-server battle's lobby: the game tables 1..500 (index 0 unused),
// each kept as the server's 153-byte record (a table id of 0 a free record),
// the winners' history (1000 records of 59 bytes, an entry id of 0 empty),
// and per player number 1..200 the short names 101..240 of his men. The
// vectors take their size on first use.
struct TCrossServerTables {
  static constexpr size_t kTables = 500, kTableBytes = 153;
  static constexpr size_t kHistory = 1000, kHistoryBytes = 59;
  static constexpr int kFirstShortName = 101, kLastShortName = 240;
  std::vector<std::string> Tables;
  std::vector<std::string> History;
  std::unordered_map<int, std::array<std::string, 140>> ShortNames;
};

struct TActivityTables {
  // Whole units of 2,000,000,000 of combat experience above the role's 32
  // bits.
  uint8_t CombatExpOverflow = 0;
  TQuizState Quiz;
  // Where the event NPCs stand by the server's markers: slots 0..4 for the
  // kinds 59000..59004, 5..18 for 59011..59024 (another kind takes slot 0);
  // an empty slot is all zeros.
  struct TEventMarker {
    uint32_t Kind = 0;
    int32_t Map = 0, X = 0, Y = 0;
  };
  std::array<TEventMarker, 19> EventMarkers{};
  // The event flags of the NPC kinds 59005..59010.
  std::array<uint8_t, 6> EventFlags{};
  // The 24 spot values of map 2885 (spot n at n - 1), and the map the
  // roaming NPC stands on (0 none).
  std::array<uint16_t, 24> SpotValues{};
  uint16_t RoamingMap = 0;
  TFamousWar War;
  TCrossServerTables CrossServer;
};
