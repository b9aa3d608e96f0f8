#pragma once
// The people of the sample town: the men the test server announces around
// the sample role after every entry into the game. One table, so that later
// work (walking, teams, chat) extends the rows it needs.
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct TownPoint {
  uint16_t X = 0, Y = 0;
};

struct TownMan {
  int32_t RoleId;
  const char* Name;  // UTF-8
  TownPoint Point;
  // The points he walks through in turn, from Point (empty: he stands).
  std::vector<TownPoint> Route;
  uint8_t Figure;      // first figure byte
  uint8_t BodyFigure;  // bit 7: a woman
  // What the labels over him show (full records only carry the texts).
  const char* Nickname = "";  // UTF-8
  uint16_t Sect = 0;          // a built-in sect code, or 0
  uint8_t Title = 0;          // life-skill title 1..110, or 0
  int16_t GoodEvil = 0;       // -> name colour
  uint8_t KillValue = 0;      // 1 or more: a red name
  uint8_t Aura = 0;           // aura byte 1..5, or 0
  // A line he says now and then (nearby chat), UTF-8; empty: silent.
  const char* ChatLine = "";
};

// The town map and the point of the own role's entry.
constexpr uint16_t kTownMap = 3300;
constexpr TownPoint kTownEntry{700, 610};
// The game clock's phase count at the town's entry: midday (period 6, phase
// 3 of a day); in the enter-world message its low two bits say that three
// phases of the group have passed. Message 51 sends the same count again,
// with the online-time value kTownOnlineTime.
constexpr int32_t kTownClock = 86400 + 6 * 8 + 3;
constexpr int32_t kTownOnlineTime = 4800;

// The first three come with full enter records (message 2), the other five
// with short ones (message 97); the man of kTownLeaverId leaves again
// (message 98).
const std::vector<TownMan>& TownPopulation();
constexpr size_t kTownFullRecords = 3;
constexpr int32_t kTownLeaverId = 30004;
// A man of the short records whose full record follows (message 48): he has
// killed, and his name shows in red.
constexpr int32_t kTownKillerId = 30008;

// Message bodies, in the order they are sent: 8 (the own role's entry
// point), 2, 97, 48, the lists (67, 68, 69, 47, 157), 185 (an item source).
std::vector<std::pair<uint8_t, std::string>> TownEntryMessages(TownPoint at = kTownEntry);
// Message 2's body for one man who enters the town with a full record
// (tests bring in men the town does not have).
std::string TownManEnterBody(const TownMan& m);
// The town's sect, organisation and party records (67, 68, 69). The
// organisation's name carries the traditional carrying sign, which the
// simplified script shows as "hundred". The organisation is the top one
// (47 sub-code 3) and holds headquarters 1 and 2 (157 sub-code 6).
std::vector<std::pair<uint8_t, std::string>> TownListMessages();
constexpr uint16_t kTownSectId = 43;
constexpr int32_t kTownSectLeader = 30003;
constexpr uint16_t kTownOrgId = 1;
constexpr int32_t kTownOrgLeader = 30001;
inline constexpr const char* kTownOrgName = "铁扛帮";  // UTF-8
constexpr uint16_t kTownPartyId = 1;
constexpr int32_t kTownPartyLeader = 30006;
// Followers in the town: the escort master walks with his cart, the
// flower girl with her hired guard (kinds of the enter records).
constexpr int32_t kTownEscortMan = 30006;
constexpr uint16_t kTownEscortKind = 47037;
// The wandering swordsman's Q-pet stays beside him; the walking girl's
// follows her along her route. The blacksmith carries none: he is the one
// who buys the own player's pet.
constexpr int32_t kTownPetMan = 30007;
constexpr uint16_t kTownPetKind = 52001;
inline constexpr const char* kTownPetName = "小黄";  // UTF-8
constexpr int32_t kTownWalkingPetMan = 30002;
constexpr uint16_t kTownWalkingPetKind = 52003;
inline constexpr const char* kTownWalkingPetName = "花花";  // UTF-8
constexpr int32_t kTownMercenaryMan = 30002;
constexpr uint16_t kTownMercenaryKind = 43001;
inline constexpr const char* kTownMercenaryName = "阿牛";  // UTF-8
// The town's children (message 191): two children with their parents in
// the child list (sub-code 82), and the own role's son (sub-code 68) with a
// sabre in his items.
struct TownChild {
  int32_t ParentId;
  const char* Name;  // UTF-8
  uint8_t Look, Face;
  TownPoint Point;
};
const std::vector<TownChild>& TownChildren();
constexpr uint8_t kTownOwnChildLook = 1;
// The son's point in his record. The client stands him on the first free
// point around it (up and to the right for facing 4): (806, 640), south-east
// of his father at the entry, where his name stays clear of his father's
// label stack and of the townsmen's. On the entry point itself he would
// stand within his father's labels and his name would run into them.
constexpr TownPoint kTownOwnChildPoint{764, 661};
inline constexpr const char* kTownOwnChildName = "小宝";  // UTF-8
constexpr uint16_t kTownOwnChildItem = 11001;
std::string TownChildListBody();
std::string TownOwnChildBody(int32_t ownRoleId);
// A kid walking the town on its own (sub-code 101): the child of a player
// who is not in town, just set off on the town's row of city points.
constexpr int32_t kTownKidParent = 30100;
inline constexpr const char* kTownKidName = "小石头";  // UTF-8
constexpr uint8_t kTownKidLook = 2;
std::string TownKidListBody();
// The own role's team (when the server's Team is on): after the
// population the own role leads two standing men of the town (message 42,
// then 47 sub-code 1 for each). Request 46 from him walks them to its
// points (message 6); the server takes it from no one else, and for no one
// but his members.
constexpr int32_t kTownTeamMembers[2] = {30005, 30007};
constexpr int16_t kTownTeamParty = 2;
inline constexpr const char* kTownTeamName = "侠客队";  // UTF-8
std::vector<std::pair<uint8_t, std::string>> TownTeamMessages(int32_t ownRoleId);
// The members' starting points.
std::vector<std::pair<int32_t, TownPoint>> TownTeamStart();
// Request 46's body (its code first, then role id, x, y per member) as a
// message 6 body: each member named in `at` walks from his point there to
// his follow point, which becomes his point. Empty when it names none.
std::string TownTeamWalkBody(const std::string& request46,
                             std::vector<std::pair<int32_t, TownPoint>>& at);
// Message 98 for the leaver.
std::string TownLeaveBody();

// The town's talk on the server's clock: every kTownTalkPeriod ms one event
// in turn, mostly a man's chat line (message 4), now and then an emote at
// the own role (19), an aura (135), a fight mark (126) or a man putting on
// a weapon (23). Step n (0, 1, 2, ...) gives its message. Now and then: a
// line every few seconds would bury the player's own lines and the news
// in the chat log.
constexpr uint32_t kTownTalkPeriod = 12000;
std::pair<uint8_t, std::string> TownTalk(uint32_t step, int32_t ownRoleId);
// The walkers: every kTownWalkPeriodMs of the server's clock each man with
// a route steps on to the next point of it (message 6, one 12-byte record
// per walker: role id, from x, from y, to x, to y). Round 1 leaves the
// starting points.
constexpr uint32_t kTownWalkPeriodMs = 1500;
std::string TownWalkBody(uint32_t round);
// Where a walker stands after a round (round 0: his starting point).
TownPoint TownWalkerPoint(const TownMan& m, uint32_t round);
// Message 7: a man placed at a point, facing dir.
std::string TownPlaceBody(int32_t roleId, TownPoint p, uint8_t dir);

}  // namespace testserver
