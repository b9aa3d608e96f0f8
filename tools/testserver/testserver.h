#pragma once
// A local game server for tests and the demo. It listens on 127.0.0.1 only,
// speaks the client's wire (handshake, framing, scrambling, code
// permutation), logs every request it gets and answers with scripted
// replies. It is single-threaded and driven by Poll, so tests run it
// in-process beside the client's link and step both in turn. Each
// connection is served on its own (keys, buffers and login session), so a
// second client never cuts off the first.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/wire_constants.h"
#include "testserver/little_ghost_answers.h"
#include "testserver/chance_games.h"
#include "testserver/event_prompts.h"
#include "testserver/sea_answers.h"
#include "testserver/sea_zone.h"
#include "testserver/shipyard_answers.h"
#include "testserver/accounts.h"
#include "testserver/battle_script.h"
#include "testserver/self_made_arts.h"
#include "testserver/crafting_answers.h"
#include "testserver/devices.h"
#include "testserver/item_npc_answers.h"
#include "testserver/repair_desk.h"
#include "testserver/dice_tables.h"
#include "testserver/service_answers.h"
#include "testserver/competitions.h"
#include "testserver/escort_answers.h"
#include "testserver/growth_answers.h"
#include "testserver/population.h"
#include "testserver/block_list_answers.h"
#include "testserver/gm_tools.h"
#include "testserver/mail_answers.h"
#include "testserver/org_answers.h"
#include "testserver/headquarters.h"
#include "testserver/bank_answers.h"
#include "testserver/shop_answers.h"
#include "testserver/stall_answers.h"
#include "testserver/table_games.h"
#include "testserver/table_pairs.h"
#include "testserver/trade_answers.h"
#include "testserver/pet_trade_desk.h"
#include "testserver/lottery.h"
#include "testserver/housing_answers.h"
#include "testserver/home_layouts.h"
#include "testserver/hq_layouts.h"
#include "testserver/sects.h"
#include "testserver/event_wars.h"
#include "testserver/event_battles.h"
#include "testserver/hero_battle.h"
#include "testserver/mercenary_desk.h"
#include "testserver/pet_answers.h"
#include "testserver/stable_answers.h"
#include "testserver/shark_answers.h"

namespace testserver {

enum class Scenario {
  LoginOk,        // the login succeeds; the account has no role yet
  LoginRefused,   // the login is refused with error code 8
  LoginWithRole,  // the login succeeds; the first request after it is
                  // answered with the sample role's data (message 30)
  Accounts,       // the whole login road against the account table
  ServerSwitch,   // as Accounts, and a role's first entry into the game is
                  // followed by a server switch back to this server
};
// "login-ok", "login-refused", "login-role", "accounts" or "server-switch";
// false for an unknown name.
bool ParseScenario(const std::string& name, Scenario& out);

// Request 107 as the server reads it.
struct EventRunRequest {
  uint16_t Map = 0;
  uint16_t Event = 0;
  int32_t Value = 0;  // the check value
  std::vector<uint16_t> Conditions;
  std::vector<uint16_t> Effects;
};
// False for a body that is not a whole request 107.
bool ParseEventRun(const std::string& body, EventRunRequest& out);
// Message 185 sub-code 41: the item source the server adds to the town with
// the men around the entry point.
std::string TownItemSourceBody();

struct LoggedRequest {
  int code = 0;
  int32_t role = 0;    // the role in the game on the sending connection, 0 before
  int sub = -1;        // the second byte, -1 when the body has none
  std::string body;    // the whole body, code byte included
  std::string fields;  // the decoded fields, readable (secrets only by length)
  uint32_t time = 0;   // the server's clock when it arrived
};

class TestServer {
 public:
  explicit TestServer(Scenario scenario = Scenario::LoginOk);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Listens on 127.0.0.1:port (0 picks a free port). False on failure.
  bool Start(uint16_t port = 0);
  uint16_t Port() const { return FPort; }
  void Stop();
  // Accepts, reads, answers and writes; waits up to timeoutMs for activity
  // (tests pass 0). With a lockstep host, its clients' reports are read
  // first, so the clock stands where the client's does before its requests
  // are answered; the caller acknowledges them once its own pass is done.
  void Poll(int timeoutMs = 0);
  class TLockstepHost* Lockstep = nullptr;
  // True while any client is connected.
  bool ClientConnected() const;
  // Drops every client connection.
  void DisconnectClient();

  // The Send operations below go to the connection whose request is being
  // answered, else to the latest connection still open (nowhere without
  // one).
  // Sends a message to the client in the ordinary short or long frame.
  void SendToClient(uint8_t code, const std::string& body);
  // The soak's (soak.h): the messages in one write; whether the connection
  // still holds bytes the client has not taken; and a hook that sees every
  // message SendToClient sends.
  void SendBurst(const std::vector<std::pair<uint8_t, std::string>>& messages);
  bool OutputPending();
  std::function<void(uint8_t, const std::string&)> OnSend;
  // Sends the messages, in order, to every connection whose role is in the
  // game (the latest connection may be one that never logged in).
  void SendToRolesInGame(const std::vector<std::pair<uint8_t, std::string>>& messages);
  // The dice tables', word-flower's and shark race's scripted messages.
  void SendDiceCue(TDiceCue cue);
  // The town services' scripted openings.
  void SendServiceCue(TServiceCue cue);
  // The role in the game on the connection the Send operations go to.
  int32_t CurrentRoleId();
  // Whether a connection's role has entered the game.
  bool AnyRoleInGame() const;
  // The team hero battle's start (the own man taken to its map first) and
  // end (the own man back in town).
  void SendHeroBattleCue(THeroBattleCue cue);
  // The competitions' cue: the herald's and the rankings board's put the
  // role before them first.
  void SendCompetitionCue(TCompetitionCue cue);
  // The escort agency's and the card market's cues.
  void SendEscortCue(TEscortCue cue);
  // The famous-sect war herald's, the cross-server game's, the tournament
  // pop-up's and the job reward's cues (event_wars.h).
  void SendEventWarCue(TEventWarCue cue);
  // The competitions family's event cues: the horse race (event_battles.h).
  void SendEventBattleCue(TEventBattleCue cue);
  // The social area's cues: the own organisation listed, a sky lantern
  // handed over on the social spot (org_answers.h).
  void SendSocialCue(TSocialCue cue);
  // The event cues (event_prompts.h): the role before the shrine keeper
  // with its guardian gods, made a beggar beside the inn's waiter with its
  // beg armed, or told the entry's notices again.
  void SendEventCue(TEventCue cue);
  // The purse the dice tables left at their last answer.
  uint32_t DicePurse = 0;
  // Sends raw bytes as they stand (tests of malformed input).
  void SendRaw(const std::string& bytes);
  // Sends the sample role's enter-world message (30) for RoleId.
  void SendRoleData();
  // Forced end (message 5); minutes go out only with reason 5.
  void SendForcedEnd(uint32_t roleId, uint8_t reason, uint16_t minutes = 0);
  // Server switch (message 50 sub-code 67) to 127.0.0.1: the client comes
  // back on this server's port and logs in with its role id and the
  // reconnect password. Returns the token handed out.
  int32_t SendServerSwitch();
  // Scene ready (message 49, no body).
  void SendSceneReady();
  // The NPC dialogue window's first line (message 94): the body is the
  // text (GBK).
  void SendTalkText(const std::string& gbk);
  // Message 169 sub-code 1: the account and password of a tournament.
  void SendRaceSignUp(const std::string& account, const std::string& password);
  // The game clock (message 51): the town's phase count and online time.
  void SendGameClock();
  // The own role enters a map (message 8), then scene ready (49). Scene
  // change requests (93 and 8) are answered so, unless WithholdScene is set
  // (the server that never answers); SceneChangeRequests counts them.
  void SendSceneChange(uint16_t map, uint16_t x, uint16_t y, uint8_t dir);
  bool WithholdScene = false;
  int SceneChangeRequests = 0;
  // The sea: the own ship boarded, set out and steered (sea_answers.h).
  SeaState Sea;
  uint16_t SnowSerial = 0;
  // The shipyard and harbour: the role's ships and the one in the yard
  // (shipyard_answers.h), answered after the sea's own requests.
  ShipyardState Yard;
  // The sample town's men around the own role (population.h); sent after
  // every entry into the game while Population is on. The leaver's 98
  // follows with the first keep-alive after them, or when asked.
  void SendPopulation(int32_t ownRoleId = 0, TownPoint at = kTownEntry);
  void SendPopulationLeave();
  void AnswerSceneChange(const LoggedRequest& r);
  // A ship request (156) as if the own role on the current connection sent
  // it: the sea's answers go out (sea_answers.h).
  void AnswerSeaRequest(const std::string& body);
  // The demo's sea cues (sea_answers.h), town map and point for landing.
  void SendSeaCue(TSeaCue cue, uint16_t townMap, uint16_t townX, uint16_t townY);
  // The player throws a snowball toward the town point (184/160).
  void SendSnowballCue(uint16_t x, uint16_t y);
  // The sea headquarters on map 9857 (sea_zone.h): its facilities, the
  // demo's cues there and the fort entries.
  SeaZoneState SeaZone;
  void SendSeaZoneCue(TSeaZoneCue cue, uint16_t townMap, uint16_t townX, uint16_t townY);
  bool Population = true;
  // While ManOverlays is on, the town's men are followed by the marked and
  // costume lists (man_overlays.h).
  bool ManOverlays = false;
  // The map events (map_events.cpp): request 107 is answered with message
  // 125, granting the sample's asked event its effects when the check value
  // and the conditions agree with the server's copy of the script (none
  // while RefuseEvents is set); EventRuns counts the requests.
  void AnswerEventRun(const LoggedRequest& r);
  std::vector<uint16_t> VerdictFor(const EventRunRequest& r) const;
  bool RefuseEvents = false;
  int EventRuns = 0;
  // The ground (ground_lists.h): pick-ups are granted unless RefusePickUps;
  // GroundProbeAnswers counts the client's answers to the probe in 61.
  bool RefusePickUps = false;
  // Put-ons (21) are refused: message 23 for slot 255 gives the item back.
  bool RefuseEquips = false;
  // With WaistPack the role is handed the waist pack (40943) at the entry,
  // before its pouch: the inventory then opens in its pouch layout.
  bool WaistPack = false;
  // The world road's own answers (world_road.h): a spare medicine, a
  // medicine's jing, a won battle's rewards.
  bool WorldRoad = false;
  int GroundProbeAnswers = 0;
  // After an entry into the game, while WorldNotices is on: the server's
  // notices, a sale line, the online lists and the link probes of chat,
  // steps and places (world_notices.h). The program turns it on; tests that
  // count the chat log's lines leave it off.
  bool WorldNotices = false;
  // After an entry, while Notices is on: numbered notices, results and bans
  // (notices.h).
  bool Notices = false;
  // The own role's run of daily logins: its state goes out at the entry,
  // a claim credits it, the new-day cue moves it on (gm_tools.h).
  TDailyRun DailyRun;
  // After an entry, while Challenges is on: a duel challenge, and after its
  // acceptance a team invitation replaced by a second challenge
  // (challenges.h).
  bool Challenges = false;
  // After an entry into the game, while Burst is on: a chest bursts beside
  // the own role and twelve items fly out (burst.h).
  bool Burst = false;
  // After an entry into the game, while WearScript is on: the ageing and
  // wear script (wear_script.h): a tonic expires, the worn weapon warns and
  // breaks, goods spoil.
  bool WearScript = false;
  // After an entry into the game, while SectHome is on: the sect-home script
  // (wear_script.h) ends in the sect's home grounds, map 1713.
  bool SectHome = false;
  // After an entry into the game, while ItemUseScript is on: the travel
  // item, the exchange voucher, the face-change item and the small storage
  // box are handed over, with the hundred-patch bag while HundredBag is on
  // too, and the resistance points are set
  // (item_use_script.h). The demo leaves the bag out: its later steps find
  // their tools at the end of bag 3, and the bag comes after them
  // (--bag-on-shot).
  bool ItemUseScript = false;
  bool HundredBag = false;
  // While GrowthWeapon is on, the role enters wearing the growth blade and
  // the weapon tables are listed; attribute requests for it are answered
  // (weapon_answers.h).
  bool GrowthWeapon = false;
  // While AssistantAids is on, the role enters with the assistant panel
  // enabled and the basic poison art at 20; the ghost's requests are
  // answered (little_ghost_answers.h).
  bool AssistantAids = false;
  // While GhostItems is on, the role also enters with the little ghost's
  // item 45030, three foods 46011 and three potions 31011 (off in the demo,
  // whose later steps find their items at fixed bag cells).
  bool GhostItems = false;
  // While RoleQiInBattle is on, the role's qi follows the own unit's life
  // after each of the battle foe's blows (message 123, code 24), so that
  // the assistant's thresholds can be crossed in a battle.
  bool RoleQiInBattle = false;
  TLittleGhostState Ghost;
  // After an entry into the game, while Lanterns is on: three sky lanterns
  // rise round the entry point (lanterns.h).
  bool Lanterns = false;
  // After an entry into the game, while Mall is on: the mall's featured
  // goods and an important message for the ticker (mall_answers.h).
  bool Mall = false;
  // After an entry into the game, while SectLists is on: the sect's pardon
  // list (sect_lists.h).
  bool SectLists = false;
  // The player's self-founded sect (sects.h).
  SectState Sect;
  // After an entry into the game, while Families is on: the families'
  // malformed and valid messages, ending with the sect's warning blacklist
  // (SendFamilies, also without an entry); once they went out, a vote on
  // the blacklist is answered with a ship's equipment list (families.h).
  bool Families = false;
  void SendFamilies();
  bool FamiliesSent = false;
  // The players' stalls (stall_answers.h): while Stalls is on, a role
  // entering the game learns its commerce level, its portable stall's term
  // and cash box and every stall set up (the blacksmith keeps one);
  // SendStalls tells the current client's role the same at any time.
  // While Stalls is on, the first role entering stands on the stall ground
  // (kStallGround, with room for a stall around it) and the next one 200
  // pixels east of it, where the first sees him; SendStallsAt moves the
  // current client's role to a point of the town and shows it the town's
  // men again before telling it.
  bool Stalls = false;
  void SendStalls();
  void SendStallsAt(TownPoint at);
  int FStallRolesPlaced = 0;
  // The town's blacksmith asks the current client's role to trade
  // (trade_answers.h): the demo's trade window.
  void SendTownTrade();
  // The own role moved to the town's entry and the map item NPCs put round
  // it (item_npc_answers.h).
  void SendItemNpcs();
  // The item NPCs with the role's data as the sample has it (29: energy
  // full, the sample's items), its advanced skills (189 sub 4) and an own
  // mine; the mining picks (119), sent on their own so that they come once
  // the inventory is open (opening it closes the bags' gaps, and new items
  // fill gaps first: given then, they end bag 3); the mine closed (189 sub
  // 2, removal), which ends work there; the end empties the slots and takes
  // picks and ore back.
  void SendLifeSkillLevels();
  void SendLifeSkillPicks();
  void CloseOwnMine();
  void EndLifeSkillLevels();
  // The own role back at the town's entry with a campfire at his feet, for
  // the small life-skill windows (life_skill_windows.h).
  void SendRoastCampfire();
  // The role grown to meet the first self-created art set, then the new
  // set's permission (self_made_arts.cpp).
  void SendSelfMadeStart();
  // The sample record (SampleRecordOf) of the role the connection entered
  // the game with; the sample role's own before an entry.
  SampleRole OwnSampleRecord();
  // After an entry into the game, while Orchard is on: the own role is moved
  // to the sample world map, beside its orchard of work trees
  // (work_answers.h). OrchardAfterEntryMs, when not 0, moves it there that
  // long after the entry instead (StepOrchard, on the caller's clock).
  bool Orchard = false;
  uint32_t OrchardAfterEntryMs = 0;
  // Instead of that time, a file whose appearance moves the role there.
  std::string OrchardShot;
  // A work tool lasts ToolSteps steps of work from its start, then breaks
  // (message 105); the role then enters with a spare orchard axe. 0: tools
  // never break.
  int ToolSteps = 0;
  void StepOrchard(uint64_t nowMs);
  // After an entry into the game, while StageResults is on: the sect's
  // title holders, four result notices and a night's rest, which ends
  // RestLengthMs later (StepResults, on the caller's clock)
  // (stage_results.h). The rest is short: while it lasts the cursor takes
  // the clicks, and the demo's first window steps follow the entry soon.
  bool StageResults = false;
  uint32_t RestLengthMs = 1000;
  void StepResults(uint64_t nowMs);
  // The coach stop (coaches.h): while Coaches is on, the own role is moved
  // beside the stop of map 2000 CoachesAfterEntryMs after the entry, and the
  // stop's departure and the coach's leaving follow on the caller's clock
  // (StepCoaches, like StepOrchard).
  bool Coaches = false;
  uint32_t CoachesAfterEntryMs = 0;
  // Instead of the arrival's time and the 30 s wait, files whose appearance
  // brings the coach and sends it off (the demo client's screenshots, like
  // DoorAfterShot); the stop's fireworks keep their time after the arrival.
  std::string CoachArriveShot, CoachDepartShot, StopEffectsShot;
  void StepCoaches(uint64_t nowMs);
  // The town's inn door (town_door.cpp): DoorAfterEntryMs after the entry
  // (0: never), the own role is put on the door of the sample town; its
  // walk-in event asks for the inn, which the scene-change answer enters.
  uint32_t DoorAfterEntryMs = 0;
  // The town's wine jar, the same way (0: never): its walk-in event starts
  // the wine game. StepDoor serves both.
  uint32_t JarAfterEntryMs = 0;
  // Instead of a time, a file whose appearance puts the role on the spot
  // (a screenshot of the demo's client, whose script runs on frames that
  // lag the wall clock on a busy machine); armed at the entry as well.
  std::string DoorAfterShot, JarAfterShot;
  bool JarShotServed = false;
  void StepDoor(uint64_t nowMs);
  // The mini-games (mini_games.cpp): once this file exists, the role is put
  // on the town's cake stall, whose walk-in event starts the cake search;
  // the mini-game requests are checked by MiniGames and each verdict goes
  // to OnMiniGameLog.
  std::string CakeAfterShot;
  // Once this file exists the role is put on the town's paper-cutting stall.
  std::string PaperAfterShot;
  // Once each file exists the role is put on the town's needle stall or in
  // its fire-toad cave.
  std::string NeedleAfterShot, ToadAfterShot;
  // Once each file exists the role is put on the town's river raft, fish
  // pond or lottery counter.
  std::string RaftAfterShot, PondAfterShot, LotteryAfterShot;
  void StepMiniGames();
  // An event game: the event counter in kind 3, then the game's values
  // (message 169/180), which start game 61 + (b + c) mod 4 at the client.
  void SendEventGame(uint16_t a, uint16_t b, uint16_t c);
  // Once each file exists the event game message starts the event
  // drinking duel (62), paper cutting (63) or bird catching (64); once
  // JarSideAfterShot exists the role is put back in the town beside the
  // wine jar, off its spot, so that no duel starts.
  std::string WineEventAfterShot, PaperEventAfterShot, BirdEventAfterShot, JarSideAfterShot;
  // Once this file exists the role is put on the town's game-trials booth.
  std::string TrialsAfterShot;
  // The event values that start event game 61..64: the first is 0x0101, the
  // second 2, the third makes 61 + (2 + c) mod 4 the game.
  static std::array<uint16_t, 3> EventGameValues(int game);
  // Travel by ticket (travel_steps.cpp): once each file exists, the role is
  // put on the town's ticket counter, on its timetable board, and at the
  // coach stop of map 2000 where the line 1 coach stands again.
  std::string TicketAfterShot, TimetableAfterShot, BoardAfterShot;
  // The bank (travel_steps.cpp too): once each file exists, the role is put
  // at the town bank's counter or at its store counter, at its deposit or
  // withdrawal counter, or at the reading teacher's desk.
  std::string BankAfterShot, BankStoreAfterShot, DepositAfterShot, WithdrawAfterShot;
  std::string TeacherAfterShot;
  void StepTravel();
  // The weddings and the tournament (wedding_steps.cpp): once each file
  // exists, the role (its purse refilled, two keepsakes and three
  // invitation cards in its bags) is put in the town's wedding hall; the
  // suitor's card arrives; the suitor proposes; the role is put at the
  // tournament board; the team tournament's role pick opens.
  std::string WeddingAfterShot, WeddingGuestAfterShot, ProposalAfterShot;
  std::string TournamentAfterShot, RolePickAfterShot;
  void StepWedding();
  // The small life-skill windows' places (life_spot_steps.cpp): once each
  // file exists, the role is put at the town's post office, at its prison
  // keeper, or at the letter receiver; taken to the wish lanterns of map
  // 2808, where a wish hangs on one of them; and brought back to the town.
  std::string PostOfficeAfterShot, PrisonAfterShot, ReceiverAfterShot;
  std::string LanternsAfterShot, LanternsBackAfterShot;
  // And once each of these exists: the role at the town's entry beside a
  // campfire with fish on its grill, handed a sun repair box; the role
  // before the town's skill master.
  std::string CampfireGrillAfterShot, SkillRemovalAfterShot;
  void StepLifeSpots();
  // The lotto and the word cards (lottery.cpp): once each file exists, the
  // role is put on the town's lotto counter, the demo's draw is announced
  // and drawn, or the town's trader asks the role to trade word cards; the
  // second counter shot puts the role on the counter once more; the word
  // cards' shot sends the role's word counts, which show the gift window.
  std::string LottoAfterShot, LottoAgainAfterShot, LottoDrawAfterShot, LottoDrawAgainAfterShot,
      WordTradeAfterShot;
  std::string WordCardsAfterShot;
  void StepLotto();
  // The own child's windows (child_window_steps.cpp): once the first shot
  // exists the role is put at the town's entry and his son beside him,
  // facing up and to the right; once the second exists the
  // nursery's children come (191/67 and 84) as if the visit were asked.
  std::string ChildWindowsAfterShot, NurseryAfterShot;
  void StepChildWindows();
  // Role inviter asks role asked to trade word cards (both in the game).
  void InviteWordTrade(int32_t inviter, int32_t asked);
  // Housing (housing_answers.cpp): once the file exists the role is put on
  // the sample village's land map, whose lot list comes with the entry;
  // once the second exists it goes back to the town's entry.
  std::string HousingAfterShot, HousingLeaveAfterShot;
  void StepHousing();
  // The Q-pet (pet_answers.h): while Pets is on, a role entering the game
  // has its pet beside it and pet food in bag 3; once PetAfterShot exists
  // the pet comes to the role in the game, and once PetAwayAfterShot exists
  // it goes into care (183/13). The status window's requests are answered.
  bool Pets = false;
  std::string PetAfterShot, PetAwayAfterShot;
  // While set, only this role has its pet at the entry (Pets on): a second
  // client without one can buy it (pet_trade_desk.h).
  int32_t PetRole = 0;
  // Once PetTradeAfterShot exists the role stands at the town's entry
  // beside the blacksmith, who buys pets, with its pet beside it.
  std::string PetTradeAfterShot;
  // Once PetBoardAfterShot exists the role stands on the pet keeper's
  // boarding desk with its pet, once PetClaimAfterShot exists on his claim
  // desk.
  std::string PetBoardAfterShot, PetClaimAfterShot;
  // Once PetErrandAfterShot exists the pet comes back ready for errands:
  // life skills, money and a bag (pet_answers.h); once
  // PetErrandDoneAfterShot exists it goes into care again.
  std::string PetErrandAfterShot, PetErrandDoneAfterShot;
  // Once StableAfterShot exists the role's stable list comes (172/8); the
  // stable's requests are answered (stable_answers.h).
  std::string StableAfterShot;
  // Once BirthAfterShot exists the role learns its pregnancy dates, is
  // marked, bears a son and is asked to name him (birth_answers.h).
  std::string BirthAfterShot;
  void StepBirth();
  void StepPets();
  THousingDesk FHousing;
  // The mercenary merchant's hires and the one following the role.
  TMercenaryDesk FMercenaries;
  // The furnished sample house (home_layouts.h): its furniture on entry,
  // the layout editor's requests, and the demo's cues into the house and
  // its editor. FLastMap is the map the server last sent the role to.
  THomeLayouts FHomeLayouts;
  uint16_t FLastMap = 0;
  void SendHomeCue(THomeCue cue);
  // The headquarters layouts (hq_layouts.h): the sample grounds' layouts on
  // entry, the editor's requests, the demo's cues.
  THQLayouts FHQLayouts;
  void SendHQCue(THQCue cue);
  // The crafting devices' cues (devices.h): the radar's search and its
  // signal on the resource.
  void SendDeviceCue(TDeviceCue cue);
  std::function<void(const std::string&)> OnMiniGameLog;
  std::unique_ptr<class TMiniGameLedger> MiniGames;
  // The town's talk (population.h) on the server's clock: nowMs is the
  // caller's clock (the program's wall clock, a test's stepped one); every
  // kTownTalkPeriod ms after the population went out one event is sent.
  void StepTown(uint64_t nowMs);
  // The town's walkers step every 1.5 s of Clock (population.h) while the
  // population is shown; now and then a walker is placed (message 7), and
  // once the own man at the town's entry. Clock is the platform's unless a
  // test steps its own.
  bool Walkers = true;
  std::function<uint32_t()> Clock;
  // The game-table hall shared by the connected players (table_pairs.h):
  // off, each client meets the scripted opponent of table_games.h.
  bool TablePairs = false;
  // The own role's team (population.h): off unless asked for, since its
  // members walk whenever the own role does. TeamWalks counts the walks
  // the server sent for request 46.
  bool Team = false;
  // The decisions on the list dialog's requests it judges (choice_answers.h).
  std::vector<std::string> ChoiceVerdicts;
  int TeamWalks = 0;
  // The battle (battle_script.h): request 48 is answered with a battle of
  // the sample battle map; StartBattle opens one without a request and
  // EndBattle ends it (253). BattleAfterEntryMs, when not 0, opens one that
  // long after the entry into the game (StepBattle, on the caller's clock
  // like StepTown); it then ends as the player plays it: won, lost, fled or
  // at its time limit, the client's outcome order. BattleOrders counts the
  // client's battle orders.
  // firstFoeKind: an event battle's boss in place of the first opponent.
  void StartBattle(int32_t firstFoeKind = 0);
  void EndBattle(uint8_t result = 1);
  void StepBattle(uint64_t nowMs);
  uint32_t BattleAfterEntryMs = 0;
  // Instead of that time, files whose appearance opens the battle and
  // ends it (the demo client's screenshots: its script runs on frames,
  // which lag the wall clock on a busy machine). Armed at the entry.
  std::string BattleStartShot, BattleEndShot;
  // Once this file exists (a screenshot of the demo's client), the first
  // living opponent of a running battle strikes the own unit with its art
  // (ArtStrike), unless it did already.
  std::string ArtStrikeShot;
  int BattleOrders = 0;
  // NPC reports (218) whose sum and length the server verified.
  int NpcReportsVerified = 0;
  // How many opponents the battle opens with (the wolf, then the bandit),
  // and the battle's map (0: the sample battle map) and kind.
  int BattleOpponents = 2;
  int32_t BattleMap = 0;
  uint8_t BattleKind = 1;
  // Names the client AI host of its battles (235 with 1): its AI then
  // decides for the opponents (battle_script.h). What the server did with
  // the NPC orders: counts over every battle, and a line for each order it
  // dropped.
  bool NpcAiHost = false;
  int NpcMoves = 0, NpcAttacks = 0, NpcRests = 0, NpcOrdersDropped = 0;
  std::vector<std::string> BattleLog;
  // Called with each line of BattleLog as it is added (the program prints
  // them).
  std::function<void(const std::string&)> OnBattleLog;
  // Sets one of the own role's status counters (114: 1..27; 10 is
  // confusion) on the current client.
  void SetOwnStatus(uint8_t index, uint32_t value);
  // Sets an opponent's life (216) and, when preset is 0..255, its AI
  // preset (247) in the current client's battle.
  void SetOpponent(int slot, int32_t life, int preset = -1);
  // Composes granted on each connection before the server refuses with
  // result 41 (crafting_answers.h); -1 while the role has the materials.
  int ComposeGrants = -1;
  // While set, the next beg (request 143) is answered with begging's items
  // and the role leaves the beggars' sect again (event_prompts.h).
  bool BeggarArmed = false;

  // The own role's scripted values (role_script.h): a jing below the
  // refill threshold and one field of each skill group.
  void SendRoleScriptStep();

  // The account table of the Accounts and ServerSwitch scenarios (a copy of
  // DefaultAccounts until replaced); roles created or deleted change it.
  std::vector<Account>& Accounts() { return FAccounts; }
  void SetAccounts(std::vector<Account> accounts) { FAccounts = std::move(accounts); }
  // Names the role name check refuses besides the roles of the table (GBK).
  std::vector<std::string> TakenNames;
  // The password of a re-login after a server switch.
  std::string ReconnectPassword = "470958";
  // The token of the last server switch; 0 before the first.
  int32_t SwitchToken() const { return FSwitchToken; }

  const std::vector<LoggedRequest>& Requests() const { return FRequests; }
  // The players' stalls as the server keeps them (stall_answers.h).
  TStallDesk& StallDesk() { return FStallDesk; }
  // Called for each request as it is logged (the program prints them).
  std::function<void(const LoggedRequest&)> OnRequest;

  // The key seed that the login reply hands out.
  uint32_t LoginSeed = 0x5EED1234u;
  // The own role id that the login reply carries.
  uint32_t RoleId = 10001;

 private:
  void Accept();
  void HandleBlock(const std::string& block);
  void Answer(const LoggedRequest& r);
  void AnswerAccountRoad(const LoggedRequest& r);
  void AnswerLogin(const std::string& body);
  void AnswerRealName(const std::string& body);
  void AnswerNewPasswords(const std::string& body);
  void AnswerChangePassword(const std::string& body);
  void AnswerRoleName(const std::string& body);
  void AnswerEntry(const std::string& body);
  void AnswerEnterGame(const std::string& body);
  void AnswerDeleteRole(const std::string& body);
  void SendLoginRefusal(uint8_t code);
  void SendLoginAccepted(const Account& a);
  void EnterGame(const SampleRole& role);
  // The account's role as every entry gives it, the first and a re-login
  // alike: with what the server's options add to it (worn blade, spare
  // tools, road items, assistant, ghost items).
  SampleRole EnteredRole(const SampleRole& stored) const;
  // The re-login after the hall cue's switch: the cross-server hall.
  void EnterWcgHall(SampleRole role);
  Account* FindAccount(const std::string& normalizedName);
  Account* FindRoleById(int32_t roleId);
  bool NameTaken(const std::string& name) const;
  bool SessionIsGm();
  Scenario FScenario;
  int FListen = -1;
  uint16_t FPort = 0;
  std::vector<LoggedRequest> FRequests;

  // The account road. The session is per connection and starts empty.
  std::vector<Account> FAccounts;
  struct Session {
    int AccountIndex = -1;          // into FAccounts once the login passed
    int PendingRealName = -1;       // the account that answered 7, on this connection
    bool Relogin = false;           // logged in with a switch token
    bool SettingPasswords = false;  // a first login awaiting request 88
    bool EntryAsked = false;        // request 24 came; request 25 may follow
    std::string PendingName;        // the name request 32 found free
    uint8_t PendingSlot = 0;
  };
  // One client: every connection starts unkeyed and logged out.
  struct Connection {
    int Fd = -1;
    std::string In, Out;
    wire::TWireKeySchedule Keys, PreviousKeys;
    bool HavePrevious = false;
    bool LoggedIn = false;
    bool RoleDataSent = false;
    bool LeaverDue = false;  // the town's leaver goes with the next keep-alive
    TQuizProgress Quiz;      // the event quiz's questions and answers
    // The town's talk: on once the population went out; the next event's
    // time (0: set from the first step) and number.
    bool TownLive = false;
    int32_t TownOwnRoleId = 0;
    uint64_t TownTalkNext = 0;
    uint32_t TownTalkStep = 0;
    // The map of the last scene change sent (0: none yet, the town's entry).
    uint16_t Map = 0;
    bool Walking = false;  // the town's walkers step for this client
    uint32_t WalkStamp = 0;
    uint32_t WalkRound = 0;
    int32_t OwnRoleId = 0;         // the role in the game on this connection
    std::string OwnName;           // its name (GBK)
    // Where the other clients are shown this role; the town's entry plus
    // two tiles east when not set.
    std::optional<TownPoint> ShownAt;
    uint8_t GrowthFreePoints = 0;  // the growth blade's free attribute points
    // The members the own role leads and where the server has them.
    std::vector<std::pair<int32_t, TownPoint>> TeamAt;
    // The battle after entry: armed at the entry, timed from the first
    // step; 0 until then.
    bool BattleArmed = false;
    bool InBattle = false;
    int DuelOrders = 0;  // orders answered in this battle (the duel countdown)
    // The move beside the orchard after entry, timed like the battle.
    bool OrchardArmed = false;
    uint64_t OrchardAt = 0;
    int ToolStepsDone = 0;      // steps of work with the tool in hand
    bool RestEndArmed = false;  // the rest's end is timed from the next step
    uint64_t RestEndAt = 0;
    // The coach stop's moments, armed at the entry; 0 when not due.
    bool CoachArmed = false;
    uint64_t CoachAt = 0, CoachDepartAt = 0, CoachGoneAt = 0;
    uint64_t StopEffectsAt = 0;
    int StopFireworksSent = 0;
    bool DoorArmed = false;
    uint64_t DoorAt = 0;
    bool JarArmed = false;
    uint64_t JarAt = 0;
    uint64_t BattleStartAt = 0, BattleEndAt = 0;
    TServerBattle Battle;
    TCraftingState Crafting;
    TDeviceState Devices;  // the alchemy furnace's last recipe
    TAdvancedSkillSlots AdvancedSkills;  // what the levels cue handed over
    uint8_t OreGiven = 0;                // ore the own mine yielded since
    TGrowthState Growth;
    TSelfMadeState SelfMade;
    TShopState Shop;
    TBankState Bank;  // the bank, backpack, bag storage and auction house
    TMailboxState Mail;
    TBlockListState BlockList;
    TTableGames Tables;  // the game-table hall and the Go and gobang tables
    TDiceTableState Dice;  // the dice tables
    TServiceState Services;  // storage, safe box, express, treasure box, wishes
    TChanceState Chance;  // the machines, boards and wheels of chance
    TSectWarState SectWar;  // the famous-sect war's open match
    TWcgState Wcg;  // the own slot of the cross-server game
    THeroBattleState HeroBattle;  // the own hero of the team hero battle
    TPetState Pet;  // the sample role's Q-pet
    TStableState Stable;  // the horses waiting in its stable
    TSharkState Shark;  // the pet shark and the race lobby
    Session Sess;
  };
  Connection& Cur();
  Connection* InGame(int32_t roleId);
  // The safe trades between roles (trade_answers.h): each message goes to
  // the connection of the role it is for.
  void SendTrade(const TTradeMessages& messages);
  // The men of the other roles in the game, to the role that just entered,
  // and its man to them (a few steps east of the town's entry, where they
  // can be picked).
  void SendOtherPlayers(Connection& entered);
  TTradeDesk FTrade;
  TPetTradeDesk FPetTrade;  // the Q-pet trades between roles
  // The advanced repair deals between the connected players.
  TRepairDesk FRepairDesk;
  TLottoDesk FLotto;
  TStallDesk FStallDesk;
  // The escort agency's consignments and the card market's answers.
  TEscortDesk FEscort;
  TTablePairs FTablePairs;  // the shared hall, while TablePairs is on
  THolyBeastDesk FHolyBeast;  // the feeding unit and total of the beast
  bool FOwnOrgHead = false;   // the role heads his organisation (a cue's)
  uint32_t Now() const;
  void StepWalkers();
  // Counts and logs what the battle record did with the NPC orders and
  // passes its accepted moves on to the other clients in a battle.
  void NoteNpcOrders(Connection& c);
  void Serve(Connection& c);
  void Flush(Connection& c);
  void Close(Connection& c);
  void Flush() { Flush(Cur()); }
  std::vector<std::unique_ptr<Connection>> FConnections;
  Connection* FServing = nullptr;
  Connection FNowhere;  // what is sent while no client is connected
  int32_t FSwitchToken = 0;
  int32_t FSwitchRole = 0;
  uint32_t FSwitchCount = 0;
  bool FWcgHall = false;  // a re-login enters the cross-server hall
};

// Readable fields of a request body by the request catalogue: code/sub, the
// row's name, then name=value per field; secrets by length only. With the
// keys the body was sent under, check bytes read "ok" or "bad".
std::string DescribeRequest(const std::string& body, const wire::TWireKeySchedule* keys = nullptr);
// GM requests (115, 149, 150 sub 3): the server allows them to GM accounts only.
bool IsGmRequest(const std::string& body);
// False when a described line shows a bad check byte or byte sum, or a body
// no row decodes.
bool RequestChecksHold(const std::string& line);

}  // namespace testserver
