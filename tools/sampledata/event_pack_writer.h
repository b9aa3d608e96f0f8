#pragma once
// Writer of the map events: the object lists ("pic\NpcMrg2.mrg",
// "pic\NpcMrg3.mrg"), the event scripts ("pic\EvtMrg2.mrg",
// "pic\EvtMrg3.mrg") and the dialogue-text tables "Text" and "Text2"
// ("pic\TextMrg.mrg", "pic\TextMrg2.mrg"), with a readable sample for the
// town 3300, its inn 3309 and the world map 3000. Each layout is written
// field by field from the stored figures, apart from the client's reader.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {

// One condition as stored: the type byte and its payload bytes.
struct ScriptCondition {
  uint8_t type = 0;
  std::string payload;
};
// One effect as stored: the type byte and its payload bytes.
struct ScriptEffect {
  uint8_t type = 0;
  std::string payload;
};
struct ScriptEvent {
  std::string label;  // at most 20 bytes
  uint8_t status = 1;
  std::vector<uint32_t> conditions;
  std::vector<uint32_t> effects;
};
struct SampleScript {
  std::vector<ScriptEvent> events;
  std::vector<ScriptCondition> conditions;
  std::vector<ScriptEffect> effects;
};

// Payloads of the effect types the sample uses.
ScriptEffect TalkPages(const std::vector<int32_t>& texts);                     // type 1
// A talk (type 1) in which only the partner speaks: the talk window shows
// the player's pages on the even lines and the partner's on the odd ones,
// so each of the partner's pages follows an empty page (-1) of the player,
// which paging skips.
ScriptEffect PartnerPages(const std::vector<int32_t>& texts);
ScriptEffect SceneChange(int32_t map, int32_t col, int32_t row, uint8_t dir);  // type 3
ScriptEffect TalkMenu(int32_t question, const std::vector<std::pair<int32_t, int32_t>>& answers);
ScriptEffect Jump(int32_t event);                           // type 11
// A fight (type 2) of the war number given, with no follow-up events, no
// sides and no battle map of its own.
ScriptEffect Fight(int32_t war);
ScriptEffect Notice(int32_t text);                          // type 14
ScriptEffect Shop(int32_t store);                           // type 10
ScriptEffect Report(int32_t value);                         // type 22
ScriptEffect NpcService(int32_t service);                   // type 19
ScriptEffect EventService(int32_t service, int32_t value);  // type 27
// A mini-game start (type 26): the selector and the script's two follow-up
// events after the game (-1: none).
ScriptEffect MiniGameStart(int32_t selector, int32_t next1 = -1, int32_t next2 = -1);
// The dice table (type 25): its value and two follow-ups, which the client
// reads and does not use.
ScriptEffect DiceTable();
// A condition of a type that carries only its mode byte (types 9 and 8 with
// an empty list).
ScriptCondition ModeCondition(uint8_t type, uint8_t mode);

// The unpacked script entry.
std::string EncodeEventScript(const SampleScript& script);

struct SampleMapObject {
  uint16_t slot = 0;
  int32_t cellX = 0, cellY = 0;
  uint8_t shown = 1;
  uint16_t id = 0;
  std::string name;  // GBK, at most 19 bytes
  uint16_t word2 = 0;
  uint8_t type = 0;
  int32_t width = 0, height = 0;
  uint8_t byte3 = 0;
  int32_t value1 = 0, value2 = 0;
  uint8_t chance = 0;
  int32_t value3 = -1;
  std::array<uint8_t, 5> from{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> to{255, 255, 255, 255, 255};
  uint8_t flag = 0;
  std::vector<int32_t> events;
  // Type 3 only: code, operator and value twice.
  uint8_t reqCode1 = 0, reqOp1 = 0;
  int32_t reqValue1 = 0;
  uint8_t reqCode2 = 0, reqOp2 = 0;
  int32_t reqValue2 = 0;
};
// The unpacked object-list entry: the 30-byte header text, the count and
// the records.
std::string EncodeObjectList(const std::string& header,
                             const std::vector<SampleMapObject>& objects);

// The stored dialogue text of a plain text (mirrored and keyed).
std::string ScrambleEventText(const std::string& text);
// A whole text table entry: sizes, index and the gzip stream of the texts.
std::string EncodeTextTable(const std::vector<std::pair<uint32_t, std::string>>& texts);

// The sample: scripts and object lists of the three maps, and the texts.
SampleScript SampleTownScript();
SampleScript SampleInnScript();
SampleScript SampleWorldScript();
std::vector<SampleMapObject> SampleTownObjects();
std::vector<SampleMapObject> SampleInnObjects();
std::vector<SampleMapObject> SampleWorldObjects();
std::vector<std::pair<uint32_t, std::string>> SampleTexts();   // "Text" (GBK)
std::vector<std::pair<uint32_t, std::string>> SampleTexts2();  // "Text2" (GBK)

// Where the sample's objects stand, for tests and the test server.
struct SampleTownSpots {
  static constexpr int32_t kDoorX = 1040, kDoorY = 550;               // the inn door
  static constexpr int32_t kCrierX = 615, kCrierY = 610;              // the town crier
  static constexpr int32_t kNoticeBoardX = 880, kNoticeBoardY = 600;  // conditional
  static constexpr int32_t kHerbsX = 500, kHerbsY = 900;              // gathering
  static constexpr int32_t kWellX = 1200, kWellY = 620;               // item source
};
// The town's ranking board: standing on it asks for the rankings (NPC
// service 13, request 86 with board 9).
struct SampleTownServiceSpots {
  static constexpr int32_t kRankBoardX = 780, kRankBoardY = 580;
  static constexpr uint16_t kRankBoardSlot = 12;
  static constexpr int32_t kRankBoardService = 13;
  // The recruiting board: standing on it accepts the offer (NPC service
  // 0, request 87 sub 3); the effect waits for the server's word.
  static constexpr int32_t kOfferBoardX = 820, kOfferBoardY = 920;
  static constexpr uint16_t kOfferBoardSlot = 14;
  static constexpr int32_t kOfferBoardService = 0;
};
// The town's wine jar: standing on it starts the wine game (selector 0,
// game 1) through a type-26 effect.
struct SampleTownGameSpots {
  static constexpr int32_t kWineJarX = 660, kWineJarY = 920;
  static constexpr uint16_t kWineJarSlot = 13;
  static constexpr int32_t kWineJarSelector = 0;
  // The cake stall: standing on it starts the cake token search (selector
  // and game 22); the script's follow-ups tell whether the token was found.
  static constexpr int32_t kCakeStallX = 580, kCakeStallY = 920;
  static constexpr uint16_t kCakeStallSlot = 16;
  static constexpr int32_t kCakeSelector = 22;
  static constexpr uint32_t kCakeFoundText = 1080, kCakeMissedText = 1081;
};
// The town's paper-cutting stall: standing on it starts the paper cutting
// (selector and game 26); the script's follow-ups tell whether all ten
// sheets were cut.
struct SampleTownPaperSpot {
  static constexpr int32_t kX = 940, kY = 1000;
  static constexpr uint16_t kSlot = 40;
  static constexpr int32_t kSelector = 26;
  static constexpr uint32_t kWonText = 1230, kLostText = 1231;
};
// The needle stall and the fire-toad cave: standing on the stall starts the
// needle carving as an NPC's game the server judges (effect type 18,
// selector 10, game 9); standing in the cave starts the fire toad maze
// (selector 15, game 15), whose follow-ups tell how it went.
struct SampleTownReflexSpots {
  static constexpr int32_t kNeedleX = 580, kNeedleY = 1000;
  static constexpr uint16_t kNeedleSlot = 56;
  static constexpr int32_t kNeedleSelector = 10;
  static constexpr int32_t kToadX = 660, kToadY = 1000;
  static constexpr uint16_t kToadSlot = 57;
  static constexpr int32_t kToadSelector = 15;
  static constexpr uint32_t kToadWonText = 1232, kToadLostText = 1233;
};
// The town's river raft, fish pond and lottery counter: standing on the
// raft starts the river crossing (selector and game 31), on the pond the
// fish catching (11), on the counter the lottery ticket (NPC service 27).
struct SampleTownRiverSpots {
  static constexpr int32_t kRaftX = 1020, kRaftY = 1000;
  static constexpr uint16_t kRaftSlot = 71;
  static constexpr int32_t kRaftSelector = 31;
  static constexpr int32_t kPondX = 1100, kPondY = 1000;
  static constexpr uint16_t kPondSlot = 72;
  static constexpr int32_t kPondSelector = 11;
  static constexpr int32_t kLotteryX = 1180, kLotteryY = 1000;
  static constexpr uint16_t kLotterySlot = 73;
  static constexpr int32_t kLotteryService = 27;
};
// The town's dice table: standing on it runs the dice effect (type 25),
// which asks the server to open the table against the house.
struct SampleTownDiceSpot {
  static constexpr int32_t kX = 1260, kY = 1000;
  static constexpr uint16_t kSlot = 74;
};
// The town's figurine stall (game 23) and assassins' road (game 30): the
// walk-in event starts the game, its result going back to the script. The
// town's last column (x 1580..1599) is walled, so the spots end at it.
struct SampleTownRoadSpots {
  static constexpr int32_t kFigurineX = 1540, kFigurineY = 920;
  static constexpr uint16_t kFigurineSlot = 85;
  static constexpr int32_t kFigurineSelector = 23;
  static constexpr int32_t kAssassinX = 1540, kAssassinY = 1000;
  static constexpr uint16_t kAssassinSlot = 86;
  static constexpr int32_t kAssassinSelector = 30;
};
// The town's lotto counter: standing on it opens the prize claim (NPC
// service 100) and, once the claim is closed, the lotto ticket (service 99).
struct SampleTownLottoSpot {
  static constexpr int32_t kX = 1260, kY = 920;
  static constexpr uint16_t kSlot = 76;
  static constexpr int32_t kTicketService = 99, kClaimService = 100;
};
// The town's coach office: standing on its ticket counter opens the ticket
// office of station kStation (event service 5), on its board the timetable
// (event service 6).
struct SampleTownTravelSpots {
  static constexpr int32_t kTicketX = 740, kTicketY = 920;
  static constexpr uint16_t kTicketSlot = 48;
  static constexpr int32_t kTimetableX = 860, kTimetableY = 1000;
  static constexpr uint16_t kTimetableSlot = 49;
  static constexpr int32_t kStation = 10;
};
// The town's bank: standing at its counter opens the bank's item list (NPC
// service 10, after the open-bank request), at its store counter the window
// that stores items for a fee (service 9).
struct SampleTownBankSpots {
  static constexpr int32_t kListX = 900, kListY = 920;
  static constexpr uint16_t kListSlot = 50;
  static constexpr int32_t kListService = 10;
  static constexpr int32_t kStoreX = 980, kStoreY = 920;
  static constexpr uint16_t kStoreSlot = 51;
  static constexpr int32_t kStoreService = 9;
  // The money counters: standing at the first asks the amount to deposit
  // (service 7), at the second opens the bank's money view (service 8),
  // which asks the amount to withdraw while the account holds any.
  static constexpr int32_t kDepositX = 1060, kDepositY = 920;
  static constexpr uint16_t kDepositSlot = 82;
  static constexpr int32_t kDepositService = 7;
  static constexpr int32_t kWithdrawX = 1140, kWithdrawY = 920;
  static constexpr uint16_t kWithdrawSlot = 83;
  static constexpr int32_t kWithdrawService = 8;
};
// The town's reading teacher: standing at his desk opens the study window
// (a study effect) with the reading art; the object's id is the teacher's
// NPC kind, which decides what he teaches.
struct SampleTownStudySpot {
  static constexpr int32_t kX = 820, kY = 1000;
  static constexpr uint16_t kSlot = 84;
  static constexpr uint16_t kTeacherKind = 39032;
};
// The town's post office, prison keeper and letter receiver: standing at
// the office asks for its job offers (NPC service 3), at the keeper opens
// the rescue list of prison kind kPrisonKind (service 32), at the receiver
// hands a delivery job in (service 12).
struct SampleTownLifeSpots {
  static constexpr int32_t kPostX = 1060, kPostY = 760;
  static constexpr uint16_t kPostSlot = 87;
  static constexpr int32_t kPrisonX = 1140, kPrisonY = 760;
  static constexpr uint16_t kPrisonSlot = 88;
  static constexpr uint8_t kPrisonKind = 10;
  static constexpr int32_t kReceiverX = 1220, kReceiverY = 760;
  static constexpr uint16_t kReceiverSlot = 89;
};
// The town's skill master: standing before him opens the skill removal
// window (NPC service 17).
struct SampleTownSkillRemovalSpot {
  static constexpr int32_t kX = 780, kY = 1140;
  static constexpr uint16_t kSlot = 136;
  static constexpr int32_t kService = 17;
};
// The town's zodiac stall: standing at it opens the festival's sign
// window (event service 51 with value 1; the role needs more than 19999
// money).
struct SampleTownZodiacSpot {
  static constexpr int32_t kX = 500, kY = 1080;
  static constexpr uint16_t kSlot = 90;
  static constexpr int32_t kService = 51, kValue = 1;
};
// The town's practice post: standing on it starts a practice of kSeconds
// on the timed cursor (event service 12), which holds the effect queue
// until it ends.
struct SampleTownPracticeSpot {
  static constexpr int32_t kX = 740, kY = 1000;
  static constexpr uint16_t kSlot = 15;
  static constexpr int32_t kService = 12;
  static constexpr int32_t kSeconds = 5;
};
// The town's wedding hall: standing in it asks for the wedding calendar
// (NPC service 28, request 138 sub 1). At the tournament board the sect
// tournament's query window of kBoardSect opens (event service 9).
struct SampleTownWeddingSpots {
  static constexpr int32_t kHallX = 1500, kHallY = 920;
  static constexpr uint16_t kHallSlot = 80;
  static constexpr int32_t kHallService = 28;
  static constexpr int32_t kBoardX = 1500, kBoardY = 1000;
  static constexpr uint16_t kBoardSlot = 81;
  static constexpr int32_t kBoardService = 9;
  static constexpr int32_t kBoardSect = 23;
};
// The headquarters keeper: standing before him opens his talk (NPC
// service 47; while no special battle runs, the notice of the practice
// battlefield, closed with its arrow).
struct SampleTownHqSpot {
  static constexpr int32_t kX = 1220, kY = 1160;
  static constexpr uint16_t kSlot = 100;
  static constexpr int32_t kService = 47;
};
// The town's pet keeper, on the open ground above the houses: standing
// before him opens his pet shop (NPC service 38).
struct SampleTownPetKeeperSpot {
  static constexpr int32_t kX = 1300, kY = 380;
  static constexpr uint16_t kSlot = 147;
  static constexpr int32_t kService = 38;
};
// Beside him, the pet keeper's boarding desk (NPC service 42) takes the
// pet that follows the player into care, and his claim desk (43) lists the
// pets in care to hand one out.
struct SampleTownPetBoardingSpot {
  static constexpr int32_t kX = 1380, kY = 380;
  static constexpr uint16_t kSlot = 148;
  static constexpr int32_t kService = 42;
};
struct SampleTownPetClaimSpot {
  static constexpr int32_t kX = 1460, kY = 380;
  static constexpr uint16_t kSlot = 149;
  static constexpr int32_t kService = 43;
};
// The competitions' corner south of the high street: the champion-king
// herald (the server answers a visit with the team table) and the rankings
// board, standing on which opens the fame boards' menu (NPC service 14).
struct SampleTownCompetitionSpots {
  static constexpr int32_t kKingX = 860, kKingY = 1120;
  static constexpr uint16_t kKingSlot = 120;
  static constexpr int32_t kBoardX = 940, kBoardY = 1120;
  static constexpr uint16_t kBoardSlot = 121;
  static constexpr int32_t kBoardService = 14;
};
// The town's escort agency and bounty office. Standing at the agency asks
// what the player wants there: a job (NPC service 6), a consignment (4),
// the goods sent to him (5) or the delivery of job goods (11). At the
// bounty office: a bounty (15), the hunter's licence (16) or the
// headquarters' building materials (37).
struct SampleTownEscortSpots {
  static constexpr int32_t kAgencyX = 1460, kAgencyY = 1080;
  static constexpr uint16_t kAgencySlot = 110;
  static constexpr int32_t kOfficeX = 1380, kOfficeY = 1080;
  static constexpr uint16_t kOfficeSlot = 111;
  static constexpr uint32_t kAgencyQuestion = 10301, kOfficeQuestion = 10306;
  // The answers' texts follow their question's, in the order of kAgency-
  // and kOfficeServices.
  static constexpr int32_t kAgencyServices[] = {6, 4, 5, 11};
  static constexpr int32_t kOfficeServices[] = {15, 16, 37};
};
// The town's game-trials booth: standing there asks which skill game to
// try. The first menu offers the jigsaw (selector 24), the bird trial (25),
// the flying stones (5, game 4), the eagle climb (9, game 8) and a second
// menu with the poison pot (49) and the doctor (16); each menu also has a
// way out.
struct SampleTownTrialSpot {
  // 20 px above the town's bottom edge, whose wall row would block the
  // spot's lower half.
  static constexpr int32_t kX = 460, kY = 1140;
  static constexpr uint16_t kSlot = 132;
  // The first menu's question and answers, then the second's.
  static constexpr uint32_t kQuestion = 13200, kMoreQuestion = 13210;
  // The keeper's word after a game won or lost.
  static constexpr uint32_t kWonText = 13220, kLostText = 13221;
  static constexpr int32_t kSelectors[] = {24, 25, 5, 9};
  static constexpr int32_t kMoreSelectors[] = {49, 16, 20};
};
// The social area's open ground west of the headquarters keeper: the
// demo's sky lantern is given from here and rises over it. No event.
struct SampleTownSocialSpot {
  static constexpr int32_t kX = 620, kY = 1160;
  static constexpr uint16_t kSlot = 134;
};
// The guardian gods' shrine keeper: standing before him asks which of the
// role's enshrined gods to call back (NPC service 202, the list prompt of
// the enshrined gods).
struct SampleTownShrineSpot {
  static constexpr int32_t kX = 700, kY = 1160;
  static constexpr uint16_t kSlot = 135;
  static constexpr int32_t kService = 202;
};
// The town's shipwright by the south lane: standing before him asks what
// the player wants, the shipyard (NPC service 63: order, rebuild, repair)
// or the harbour (64: take a ship out, buy, sell, supplies).
struct SampleTownShipyardSpot {
  static constexpr int32_t kX = 300, kY = 1160;
  static constexpr uint16_t kSlot = 130;
  static constexpr uint32_t kQuestion = 13101;
  static constexpr int32_t kServices[] = {63, 64};
};
// The token games' counter: standing at it opens the prize-group choice
// before the ring slot machine (NPC service 160, for a role whose online
// time passed 1199 units; the server's clock message gives the sample role
// more).
struct SampleTownRingSpot {
  static constexpr int32_t kX = 580, kY = 1080;
  static constexpr uint16_t kSlot = 143;
  static constexpr int32_t kService = 160;
};
// The crafting devices' corner south-east of the escort agency: the inlay
// master stands here (standing on the spot opens the inlay window, NPC
// service 150); the demo's prospecting radar is started on the open ground
// west of him and the resource area it leads to is placed east of him.
struct SampleTownDeviceSpot {
  static constexpr int32_t kX = 1460, kY = 1160;
  static constexpr uint16_t kSlot = 141;
  static constexpr int32_t kInlayService = 150;
  static constexpr int32_t kRadarX = 1400, kRadarY = 1140;
};
// The retreat master by the south lane: standing before him asks what the
// player wants, the offline self-study (NPC service 206: the arts to
// practise while offline) or the end of his safe box's rent (152: the
// box's code asked).
struct SampleTownRetreatSpot {
  static constexpr int32_t kX = 1060, kY = 1160;
  static constexpr uint16_t kSlot = 137;
  static constexpr uint32_t kQuestion = 13701;
  static constexpr int32_t kServices[] = {206, 152};
};
// The famous-sect war's herald in the town's south: standing before him
// asks whether to hire a famous fighter (event service 37 with 3) or buy
// war goods (37 with 2).
struct SampleTownWarHeraldSpot {
  static constexpr int32_t kX = 660, kY = 1080;
  static constexpr uint16_t kSlot = 144;
  static constexpr uint32_t kQuestion = 14400;
  static constexpr int32_t kService = 37;
  static constexpr int32_t kValues[] = {3, 2};
};
// The sea headquarters' keeper east of the retreat master: standing on the
// spot opens the headquarters' list (NPC service 132: arranging, the
// sacred beast) for a member of the organisation that holds it.
struct SampleTownSeaHqSpot {
  static constexpr int32_t kX = 1140, kY = 1160;
  static constexpr uint16_t kSlot = 138;
  static constexpr int32_t kService = 132;
};
// The mercenary merchant in the town's north-east corner behind the houses,
// off the ways the other visits walk: standing before him asks whether to
// hire a mercenary (event service 1) or claim one of the own (NPC service
// 24, which asks the server for the list).
struct SampleTownMercenarySpot {
  static constexpr int32_t kX = 1540, kY = 160;
  static constexpr uint16_t kSlot = 145;
  static constexpr uint32_t kQuestion = 14500;
  static constexpr int32_t kHireService = 1;
  static constexpr int32_t kClaimService = 24;
};
// The shark keeper west of the retreat master: standing before him asks
// whether to see the own shark (NPC service 147: the shark window) or to
// race it (148: the race lobby, for a shark fed above 10).
struct SampleTownSharkSpot {
  static constexpr int32_t kX = 980, kY = 1160;
  static constexpr uint16_t kSlot = 146;
  static constexpr uint32_t kQuestion = 14600;
  static constexpr int32_t kServices[] = {147, 148};
};
// The conditional event of the town and the effects the server grants it.
constexpr int32_t kSampleAskedEvent = 5;
std::vector<uint16_t> SampleGrantedEffects();

// Writes the archives under root (ending with '/').
void WriteEventPack(const std::string& root);

}  // namespace sampledata
