#pragma once
// The scene controller of the game stage: one instance, made when the stage
// controller enters the game stage and freed when it leaves it. It knows the
// current map and its scene kind, creates and frees the world managers and
// the map drawers, runs the per-frame scene tick and draws the scene into
// the frame buffer and the light map.
//
// The steps of the tick and of the draw passes are virtual calls whose
// owners (effect queue, game clock, rest, timed actions, speech, drawers,
// games, editors) fill them in their own files; their order and their
// conditions live here.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/effects/battle_prep_state.h"
#include "scene/events/pelk_event_class.h"
#include "scene/games/scene_game.h"
#include "scene/games/scene_game_host.h"
#include "scene/scene_light.h"
#include "world/world_services.h"

class Tqel_PlayerManager;
class Tqel_PartyManager;
class Tqel_GroupManager;
class TMorv_ChildManager;
class TMorv_KidManager;
class TChild_Route;
class Tqel_FactionManager;
class Tzuvy_AirLightManager;
class Tqel_OrgManager;
class Tqel_ManManager;
class Tqel_MapCtrl;
class Tqel_GdItemManager;
class Tqel_NPCManager;
class Tqel_HunterManager;
class TMorv_CartManager;
class Tqel_BodyManager;
class TLorn_SceneHandle;
class TPelk_Draw;
class TPelk_objArray;
class TParticleSystem;
class TFlashPicManager;
class TPelk_Work;
struct TBattleRequestBlock;
class Tqel_MapObject;

// What scene entry and scene change ask of the game stage around the scene.
// The game stage installs its answers (FStageHost); with none, nothing is
// pending, the account is unnamed, no piece of the player's own is chosen and
// a change to another region is not sent.
class TSceneStageHost {
 public:
  virtual ~TSceneStageHost() = default;
  // Drops the move target waiting for its slot.
  virtual void ClearPendingMove() {}
  // The account name that the scene-change log lines end with.
  virtual std::string AccountName() const { return std::string(); }
  // Request 8: a scene change to another region.
  virtual void SendSdChangeScene(uint16_t /*map*/, int32_t /*x*/, uint8_t /*dir*/, int32_t /*y*/) {}
  // The background piece the player chose, when one is chosen.
  virtual bool CustomMusic(std::string& /*name*/) const { return false; }
  // The home layout list received for the home map entered; null when none.
  virtual const std::vector<int32_t>* HomeLayout(uint8_t& /*count*/) const { return nullptr; }
};

// The feature objects that live as long as the world managers (the
// advanced life skills, for one): their area names a maker once at start-up;
// the controller makes each after its managers and frees them before.
using TSceneObjectMaker = std::function<std::shared_ptr<void>()>;
void SetSceneObjectMaker(const std::string& name, TSceneObjectMaker maker);

// The global phase count of the game clock (75-second phases of 15 game
// minutes), valid at the controller's FClockBase.
extern uint32_t qel_GameClockCount;

// Scene kinds (FSceneKind).
enum : uint8_t {
  kSceneKindWorld = 0,
  kSceneKindElement = 1,
  kSceneKindBattle = 2,
  kSceneKindGame = 3,
  kSceneKindDice = 4,
  kSceneKindShipEditor = 5,
  kSceneKindHeadquarters = 6,
  kSceneKindHeadquartersEdit = 7,
  kSceneKindHouse = 8,
  kSceneKindHomeEdit = 9,
  kSceneKindLightPreview = 10,
  kSceneKindLightBuilder = 11,
  kSceneKindSeaZoneEdit = 12,
};

// The cursor kind shown while a scene waits for the server.
constexpr int kSceneWaitCursor = 11;

// The bounded waits on the server.
constexpr uint32_t kSceneWaitMs = 20000;
constexpr uint32_t kEventBusyMs = 3000;

class Tqel_SceneCtrl : public TSceneService {
 public:
  // Zero fields and the particle system (into qel_Particles); the speech
  // list and the work spots come with their subsystems.
  Tqel_SceneCtrl();
  ~Tqel_SceneCtrl() override;
  Tqel_SceneCtrl(const Tqel_SceneCtrl&) = delete;
  Tqel_SceneCtrl& operator=(const Tqel_SceneCtrl&) = delete;

  // Creates the world managers into their globals in their fixed order; the
  // own role id goes to the man list and the own role.
  void CreateManagers(int32_t ownRoleId);
  // Frees them in their fixed order (before the controller itself). Also
  // frees what creation made that the order leaves out, so that nothing of
  // one game stage is left for the next.
  void FreeManagers();
  // Step 8 of CreateManagers, also used on its own by tests of the role.
  void CreateOwnRole(int32_t roleId);
  void FreeOwnRole();

  // The per-frame scene work (game stage only).
  void Tick();
  // Fills the light map and draws the scene into the frame buffer.
  void DrawBackground();
  // Names, hover highlights, shots and particles over the composed frame.
  void DrawOverlay();
  // The running mini-game's lines and bars over the composed frame.
  void DrawGameOverlay(plat::Surface& back);
  // The quiet end of a mini-game: the saved kind back, the game freed, the
  // busy state off unless the command panel's item-game flag was set.
  void LeaveGameMode();
  // The work-spot holder: made into qel_PelkWork and the world's work-spot
  // service with the controller, freed with it.
  void CreateWorkSpots();
  void FreeWorkSpots();
  // The work spots and slots, made with the controller (scene_work.cpp).
  std::unique_ptr<TPelk_Work> FWork;

  // The map pixel at the screen's top-left corner (the map view moves it
  // with the camera; (0, 0) until it exists).
  virtual void ViewOrigin(int32_t& x, int32_t& y) const;

  // How DrawBackground fills the light map this frame.
  LightFill LightFillKind() const;

  // --- scene entry and scene change (scene_entry.cpp)
  // Applies a new current map: kind, place name, music, map, placement,
  // objects and the scene-ready wait.
  void EnterScene(uint16_t map) override;
  // Loads 9902 or 9903 as an element scene while the kind stays 0.
  void EnterSceneDirect(uint16_t map);
  // The deck of the own ship at sea: its scene is shown over the sea map,
  // which stays the current map; the sea map is loaded again when the
  // player leaves the deck.
  void LoadElementScene(uint16_t scene) { EnterSceneDirect(scene); }
  void ReloadWorldMap(uint16_t map) { LoadMapOfKind(map, kSceneKindWorld); }
  // Back on the own man's map after a battle, with its kind restored.
  virtual void ReturnFromBattle();
  // Asks the battle controller to leave the battle.
  void LeaveBattle();
  // Ends a pick, resets the cursor, clears the effect queue and makes the
  // window manager forget its hovered, focused and modal state.
  void ResetInteraction() override;
  // Stores a scene change asked of the server and marks it pending: the
  // tick sends it again every 20 s until the scene message comes.
  void MarkSceneChangePending(uint16_t map, int16_t x, uint16_t y, uint8_t dir);
  // The answer of the GM's jump prompt "map-x-y".
  void OnJumpInput(bool confirmed, const std::string& text);
  // The scene kind of a map number on entry, and after a battle.
  static uint8_t SceneKindOfMap(uint16_t map);
  static uint8_t ReturnKindOfMap(uint16_t map);
  // The house state of a house kind, and the object list of a house map.
  static uint8_t HouseStateOfKind(uint8_t houseKind);
  static uint16_t HouseObjectList(uint8_t houseKind, uint16_t map);

  // --- game clock, lighting, music kind and regions (game_clock.cpp)
  // The phase count of the enter-world message: its low two bits say how
  // many phases of the current group of four have passed.
  void SetGameClock(int32_t count) override;
  // The server's clock message: the plain count, valid now.
  void ResetGameClock(int32_t count);
  // Minutes of the game day.
  int32_t GetGameMinutes() const;
  void SetAmbientLight(uint32_t level) { FAmbient = level; }
  // 1 "BAK001" or 4 "SCENE2" (by the clock), 2 "SCENE1" in the towns, 3 at
  // sea.
  int GetMusicKind() const;
  static int32_t RegionOfMap(uint16_t map);
  static bool SameRegion(uint16_t map1, uint16_t map2);
  // Whether an element scene follows the time of day.
  static bool IsLitElementScene(uint16_t map);
  void LookupMapOrigin();

  // --- place names (place_names.cpp)
  static std::string GetPlaceName(uint32_t map);
  static std::string GetFloorText(uint32_t map);

  // --- the effect queue (effect_queue.cpp)
  // Appends an empty effect for an object (null for none) and returns it.
  TPelk_Effect& AddEffect(TPelk_Object* object);
  // Drops the head whatever it is, and clears the busy flag and the event
  // pack's verdict wait.
  void DropCurrentEffect();
  // The finisher of a waiting head: drops it only while the head is the one
  // that was given this token; a late or second finisher drops nothing.
  bool DropWaitingEffect(uint32_t token);
  void ClearEffects();
  // The answer of a talk menu: runs the event of the chosen pair for the
  // head's object. Does not drop the head.
  bool ChooseEffectOption(int32_t option);
  // Queues the effects the server returned for the triggering object.
  void QueueEventEffects(int32_t event);
  // The result of an event fight.
  void AnswerEventWait(bool ok);
  // The head waits on the server alone: dropped after 20 s without an answer.
  void WaitOnServer();
  // The server's word that the map event's dialogue goes on: a head that
  // waits on the server alone ends, and the effects queued after it (the
  // event's next lines) run from the next tick. Nothing while none waits.
  // The protocol says only that the dialogue goes on (184/10 carries no
  // more), so ending the wait is all the client can do with it.
  void ContinueEventTalk();
  // The account name that the event and scene-change log lines end with.
  std::string AccountName() { return StageHost().AccountName(); }

  // --- effects that move the player or start an activity, and the event
  // fight's battle request (scene/effects/)
  void RunFightEffect(const TPelk_Effect& head, TPelk_Object* object);
  void RunShopEffect(const TPelk_Effect& head);
  void RunStudyEffect(TPelk_Object* object);
  void RunDiceEffect();
  void RunEventServiceEffect(const TPelk_Effect& head, TPelk_Object* object);
  // The end of an event fight (or its request left unanswered) drops the
  // fight's head, when it still waits.
  void EndFightEffect();
  // Sect-tournament fights and their sign-up NPCs while registration is
  // closed.
  bool IsOwnSectBattleClosed(int32_t war) const;
  bool IsSectTourneyNpcClosed(int32_t playerKind, const std::string& name) const;
  // The ground source and code of the request block by scene kind.
  void FillBattleGround(TBattleRequestBlock& block);
  // The block of an event fight or a headquarters talk, with the sea maps'
  // grounds; never changes a target.
  TBattleRequestBlock PrepareBattleRequest(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e);
  // The fight of a war effect (effect number, map-object slot).
  void StartEventBattle(int32_t eventNo, int32_t objectIndex);
  // The scene's part of a battle the server started: a battle of its own,
  // or a war of the map's event script (false, nothing changed, when the
  // script holds no such war).
  void PrepareServerBattle(const TBattleStartValues& values);
  bool PrepareEventBattle(const TBattleStartValues& values);
  TBattlePrepState FBattlePrep;
  // The battle parameters of the prepared battle: its opponents become the
  // NPC groups, and the rules of its area in the battle set
  // ("FightDat\Bat<map>.dat") fill the outcome rules. Handed to the battle
  // state when one exists.
  void SetBattleParams();
  TBattleParams FBattleParams;
  // Reads the two background records of a battle map from "rol\Merk.mrg".
  void LoadBattleBackNames(const std::string& path);
  TBattleBackRecords FBattleBacks{};
  std::string FResourceFolder;
  // The target map of the last scene-change effect that got past its
  // refusals, and the token of a waiting fight (0: none).
  uint16_t FLastChangeTarget = 0;
  uint32_t FFightToken = 0;

  // --- NPC services (effects/npc_services*.cpp)
  // Effect type 19: the staff and merchant guards, then the service row.
  void RunNpcServiceEffect(const TPelk_Effect& head, TPelk_Object* object);
  // A service's change to another region: pending from now, sent through
  // the stage (request 8) with the own man stopped.
  void SendServiceSceneChange(uint16_t map, int32_t x, uint8_t dir, int32_t y);

  uint16_t CurrentMap() const override { return FMapNo; }
  uint8_t SceneKind() const override { return FSceneKind; }
  uint8_t GameHour() const override { return FPeriod; }
  uint8_t GameHourStep() const override { return FPhase; }
  uint8_t GameMonth() const override { return FMonth; }
  uint8_t GameDay() const override { return FDay; }
  int32_t GameMinutes() const override { return GetGameMinutes(); }
  uint32_t PetJobStart() const override { return FPetJobStart; }
  bool SceneChangePending() const override { return FSceneChangePending; }
  void SpawnFireworksBurst(int32_t x, int32_t y, int32_t size, int32_t count) override;
  // A text firework of the small size in a random colour at the map point,
  // after a burst of 8 there; nothing when all ten show slots are taken.
  void LaunchTextFireworks(int32_t x, int32_t y, const std::string& text) override;
  bool RunMapEvent(int32_t slot) override;
  bool RunNpcEvent(int32_t slot, uint16_t npcCode, const std::string& name) override;
  // Runs map event n as the server's messages run it: with the first NPC of
  // the NPC list as its object (none when the map has no NPC).
  bool RunEventForFirstNpc(int32_t event);
  // A copy of the first NPC's event object named by the NPC's code and
  // name; nullptr when the map has no NPC or effects still point at the
  // last copy.
  TPelk_Object* FirstNpcTrigger();
  bool CanTriggerMapEvent(int32_t slot) override;
  std::string LoginAccount() const override {
    return const_cast<Tqel_SceneCtrl*>(this)->StageHost().AccountName();
  }
  void StartNpcBattle(int32_t attackId, int16_t npcNo) override;

  // --- state (all zero after construction)
  // The three NPC/horse block flags: while one is set, a press on an NPC or
  // a horse counts as a press on nothing. Message 182 sub 17 clears the
  // first; the protocol names no message that sets them.
  std::array<uint8_t, 3> FObjectClickBlocks{};
  // Set once a GM headquarters request (149) is queued.
  bool FGmHqRequested = false;
  bool FBattlePending = false;
  bool FSceneChangePending = false;
  uint32_t FBattleRequestTime = 0;
  uint32_t FPeriodEdgeTime = 0;
  uint32_t FClockBase = 0;
  int32_t FGameNo = 0;
  uint16_t FMapNo = 0;
  // The organisation member expelled while offline, until the server
  // answers the expulsion.
  std::string FExpelName;
  // The expulsion dialog asked for the member list: the next list goes to
  // the pick-a-member prompt instead of the member window.
  bool FExpelListAsked = false;
  bool FWaitSceneReady = false;
  int32_t FSpeaker = 0;  // 0 none, 1 or 2
  std::vector<std::string> FSpeechLines;
  uint16_t FChangeMap = 0;
  int16_t FChangeX = 0;
  uint16_t FChangeY = 0;
  uint8_t FChangeDir = 0;
  uint32_t FChangeTime = 0;
  uint32_t FEnterTime = 0;
  uint32_t FGameEndTime = 0;
  uint8_t FSceneKind = kSceneKindWorld;
  // The kind a passenger boarded from: a landing takes him back there.
  uint8_t FBoardingSceneKind = kSceneKindWorld;
  int32_t FDiceKind = 0;
  int32_t FMusicKind = 0;  // the music kind last played
  int32_t FMapOriginX = 0, FMapOriginY = 0;
  int32_t FEffectCount = 0;
  bool FEffectBusy = false;
  uint32_t FAmbient = kNeutralLight;  // 0..65535, 64 neutral
  bool FThunder = false;
  uint32_t FThunderTime = 0;
  int32_t FThunderCount = 0;
  uint16_t FTint = 0;  // RGB565, added by the frame composition
  uint16_t FYear = 0;
  uint8_t FMonth = 0, FDay = 0, FPeriod = 0, FPhase = 0;
  uint32_t FRestStart = 0;
  uint32_t FActionStart = 0;
  // The own pet's outing or job start; the pet messages set it (0: none).
  uint32_t FPetJobStart = 0;
  bool FActionRunning = false;
  // The life-skill work started from the cursor or the advanced skills: set
  // and stamped when it starts, cleared when it ends. A map press while it
  // runs the resource work (work kind 4) tells the server it stopped.
  uint32_t FAdvancedWorkStart = 0;
  bool FAdvancedWork = false;
  uint8_t FBattleWeather = 0;
  bool FHomeMap = false;
  bool FHouseMap = false;
  uint8_t FSavedKind = 0;
  uint32_t FLastWorldMap = 0;
  bool FWeatherOn = false;
  bool FWarMapBattle = false;
  // The last person a find-person service found and when its answer came
  // (0: none); the world map shows the place for a minute.
  uint16_t FFoundMap = 0;
  int32_t FFoundX = 0, FFoundY = 0;
  uint32_t FFoundTime = 0;
  // The team tournament's role picks: entries 1..10 (0 unused) of a
  // player's role id and the NPC role he picked (0 none).
  struct TNpcRolePick {
    int32_t RoleId = 0;
    uint8_t Role = 0;
  };
  std::array<TNpcRolePick, 11> FNpcRolePicks{};

  // The queued effects (entry 0 is the head) and the object each came
  // from (not owned); both always FEffectCount long.
  std::vector<TPelk_Effect> FEffectQueue;
  std::vector<TPelk_Object*> FEffectObjects;
  // The clicked NPC's copy of its map object, the trigger of the effects
  // its events queue (the queue points at it while they wait).
  std::shared_ptr<TPelk_Object> FNpcTrigger;
  // The token of the waiting head (0 when the head does not wait) and the
  // last token given.
  uint32_t FHeadToken = 0;
  uint32_t FLastToken = 0;
  // The token of a practice effect that waits for the timed action's end.
  uint32_t FPracticeToken = 0;
  // Set while the head waits on the server alone, with the time it began.
  bool FHeadWaitsServer = false;
  uint32_t FHeadWaitSince = 0;
  // The command panel's item-game flag and the housing controller's board
  // flag, read and cleared by the quiet end of a game.
  bool FItemGameFlag = false;
  bool FBoardGameFlag = false;
  // The running mini-game or table game; empty when none runs.
  std::unique_ptr<TSceneGame> FGame;
  // The quiz game (17) runs without an object and in the scene kind it
  // started in: this tells that it runs until its end.
  bool FQuizGameRunning = false;

  // --- the game modes: starting, routing and ending the games of scene
  // kinds 3 and 4, and the mini-game effects (scene/games/)
  void StartMiniGame(int32_t n);
  void EndMiniGame();
  // A game the server can end runs: one in the game scene kind with its
  // object, or the quiz game.
  bool MiniGameRunning() const;
  void TickGameMode();
  void DrawGameMode();
  void DrawDiceMode();
  void GameMouseDown(int button, uint16_t shift, int32_t x, int32_t y);
  void GameMouseMove(uint16_t shift, int32_t x, int32_t y);
  void GameMouseUp(int button, uint16_t shift, int32_t x, int32_t y);
  void GameKeyDown(uint16_t key, uint16_t shift);
  void GameKeyUp(uint16_t key, uint16_t shift);
  void DiceMouseDown(int button, uint16_t shift, int32_t x, int32_t y);
  void DiceMouseUp(int button, uint16_t shift, int32_t x, int32_t y);
  void DiceMouseMove(uint16_t shift, int32_t x, int32_t y);
  // Frees the running game (after its own call when it ended itself) and
  // empties the games' lists.
  void FreeGameObject();
  // The drill, work or furnace a game interrupted goes on at its end.
  void ResumeInterruptedActivity();
  // Effect types 18 (server-judged) and 26 (scripted): a mini-game start.
  void RunMiniGameEffect(const TPelk_Effect& head);
  // The level of an art in the own role's list, -1 when it is not there.
  static int32_t GetOwnArtLevel(int32_t art);
  // The auxiliary lists of the dodge, bird and jumping games (their lengths
  // are what the controller sets; the games fill the entries).
  std::vector<TGamePiece> FEnemyList, FBirdList, FStoneList;
  // The bird game's last release point (game point).
  int32_t FBirdReleaseX = 0, FBirdReleaseY = 0;
  // The class of the game in FGame (empty when none), and the game a game
  // ended from inside its own call, freed when that call returns.
  std::string FGameClass;
  std::unique_ptr<TSceneGame> FEndedGame;
  int FGameCalls = 0;
  // The token of the effect that started the running game (0: none).
  uint32_t FGameToken = 0;
  // Runs f on the running game inside the guard of a game call, so that a
  // game that asks for its end from f is freed only after f has returned.
  // Nothing happens while no game runs.
  void CallRunningGame(const std::function<void(TSceneGame&)>& f);
  // The table a board game is played at, written by the game-table hall
  // before it starts the game and read by the games: the table number,
  // the seated role ids in seat order, the time setting and the coin
  // (1 or 2; 0 counts as 1). They keep their values after the game ends.
  uint8_t FTableNo = 0;
  std::vector<int32_t> FTableSeats;
  uint8_t FTableTime = 0;
  uint8_t FTableCoin = 0;
  // --- timed actions, rest, speech turns and scene queries (scene/actions/)
  // Fills jing, shen, qi and inner power over a period from a start: on
  // each call a value below its maximum grows by the share of its maximum
  // that the whole time since the start gives.
  void Regenerate(uint32_t start, uint32_t period);
  // The duration of the timed cursor action of a cursor kind.
  uint32_t TimedActionDuration(int kind) const;
  // The two objects of the exchange (not owned; cleared at its end). The
  // protocol lays out how an exchange runs but no step that starts one, so
  // nothing sets them.
  Tqel_MapObject* FSpeakerA = nullptr;
  Tqel_MapObject* FSpeakerB = nullptr;
  // The next non-empty line of the two-speaker exchange, or its end.
  virtual void NextSpeechLine();
  bool RefuseActionHere(int action) override;
  // Mode 1: every item of the list held; mode 2: any; other modes: false.
  static bool TestOwnItems(const std::vector<int32_t>& items, int mode);
  void OnInputLine(bool confirmed, const std::string& text);
  void OnTargetPicked();
  void OnHqTimeInput(bool confirmed, const std::string& text);
  // The talk menu that effect types 32 and 34 collected in the event pack's
  // spare effect, shown when the server asks for it; a chosen answer runs
  // its event and closes the menu confirmed.
  void ShowCollectedMenu();
  void OnTalkClosed(bool confirmed, int32_t value);
  // The answer to the priced rest question (message 139): the map events
  // that waited while it was open go on, whatever the answer.
  void AnswerRestCost(bool yes, int32_t tag);
  // What the games ask of the stage; a neutral host when empty.
  std::unique_ptr<TSceneGameHost> FGameHost;
  TSceneGameHost& GameHost();

  // The game stage's answers to scene entry; a neutral host when empty.
  std::unique_ptr<TSceneStageHost> FStageHost;

  // The stage controller's scene-ready handling, run by the tick when the
  // scene-ready message did not come in time (installed by the stage).
  std::function<void()> OnSceneReadyTimeout;
  // Puts the chat log back in its ordinary mode when a game ends (installed
  // by the game stage with the log).
  std::function<void()> RestoreChatLog;

 protected:
  // --- tick steps (in tick order), filled by their owners' files
  virtual void UpdateParticles();
  virtual void RechangeScene();
  // The battle state and its kind and battle map (0 when there is none);
  // scene_battle.cpp asks the battle through its services.
  virtual bool BattleStateExists() const;
  virtual int BattleKind() const;
  virtual int BattleMap() const;
  virtual void UpdateGameClock();
  virtual void UpdateLighting();
  virtual void RestRecovery();
  virtual void TimedCursorAction();
  virtual void TrainingMouseMove() {}
  virtual void RunEffect();
  // Whether speaker 1 or 2 has finished its line.
  virtual bool SpeakerDone(int speaker) const;
  // World work (kinds 0, 1, 6, 8).
  virtual void UpdateMen();
  virtual void UpdateChildren();
  virtual void UpdateNpcs();
  virtual void UpdateMonsters() {}
  virtual void UpdateCarts();
  virtual void UpdateLifeSkills();
  virtual void UpdateOptionalManagers();  // furnace, shots, boats, item NPCs
  // The furnace window's refining clock (nothing while it is closed).
  virtual void UpdateFurnace();
  virtual void FollowCamera();
  virtual bool OwnManFollowsLeader() const { return false; }
  virtual void ClearHomeHover();
  virtual void EventSpotUnderMouse();
  virtual void WalkInEvents();
  virtual void TickWork();
  virtual void AdvanceSlotTimers();
  virtual void UpdateToolCursor();
  // Other kinds.
  virtual void TickBattle();
  virtual bool BattleOver() const;
  virtual void GameKindTick();
  virtual void ShipEditorTick();  // editor_scenes.cpp
  virtual void LayoutEditorClick();  // house_floor_host.cpp
  virtual void LightBuilderTick();  // editor_scenes.cpp
  // --- draw steps
  virtual void CountDownRoleEffects();
  virtual void DrawMap();
  virtual void DrawBattle();
  virtual void DrawGame();
  virtual void DrawDice() { DrawDiceMode(); }
  virtual void DrawEditor();  // editor_scenes.cpp
  virtual void DrawMapOverlay();
  // --- the busy state report of the quiet game end
  virtual void ReportBusyOff();

  // --- clock hooks and the thunder's random source
  // A new period applies the NPC manager's hour rules; a new phase moves
  // the phase-bound NPCs of maps 3313, 3324, 3501 and 9113.
  virtual void OnPeriodChanged();
  virtual void OnPhaseChanged();
  // A random delay of 1..300 ms between thunder flashes.
  virtual uint32_t ThunderRandom();

  // --- what scene entry asks of the subsystems around it (particles, map
  // objects, NPCs, monsters, weather, the battle view, the headquarters and
  // house drawers, the last two through house_floor_host.h); virtual so
  // that the entry's own rules can be tested without them.
  virtual void ClearParticles();
  // Starts a background piece (the sound object's music).
  virtual void PlayScenePiece(const std::string& name);
  // The house kind K of the owned house whose floors include the map.
  virtual uint8_t SelectHouseByMap(uint16_t map);  // house_floor_host.cpp
  // Lays out the house of a house map in its drawer with state S.
  virtual void LoadHouse(uint16_t map, uint8_t state);
  // Loads the objects and the event script of a map; false on failure.
  virtual bool LoadMapObjects(uint16_t map);
  virtual void RefillNpcsAndMonsters(uint8_t cellSize);
  virtual void ApplyWeatherOnEntry(uint16_t map);
  virtual void LeaveBattleView();
  // Sets up a headquarters map in its drawer (house_floor_host.cpp).
  virtual void LoadHeadquarters(uint16_t map);
  // The map size in pixels of the house and headquarters drawers.
  virtual bool FloorPlanSize(int32_t& width, int32_t& height) const;
  // Whether a point of a floor plan is blocked.
  virtual bool FloorPlanBlocked(int32_t x, int32_t y) const;

 private:
  void WorldWork();
  // The map weather and the ball window's confetti after the map (or after
  // a battle that forced its weather), and the fireworks over the overlay.
  void DrawWeatherLayers();
  void DrawParticles();
  // Loads the map of a kind into its drawer and moves the own man off a
  // blocked point (reported to the server); sets the view's map size and
  // centres it. False when the drawer refused or lacks the map.
  bool LoadMapOfKind(uint16_t map, uint8_t kind);
  // Leaves the map of a drawer empty: a refused map is never shown as the
  // previous one under the new number.
  void ClearLoadedMap(uint8_t kind);
  // The world-map drawer's part of entry (scene_entry_world.cpp): the map,
  // the relocation of a man on a blocked sub-cell, the map size.
  bool LoadWorldMap(uint16_t map, int32_t& x, int32_t& y, int32_t& width, int32_t& height);
  void FreeWorldGroundTextures();
  void ClearWorldMap();
  void PlaceOwnMan(int32_t x, int32_t y);
  void EnterHouse(uint16_t map);
  // Moves the own man off a blocked cell of the house floor (reported as
  // any placement), sets the map size and centres the view.
  void PlaceOnHouseFloor();
  // The branches of RunEffect (effect_queue.cpp).
  void RunTalkEffect(TPelk_Effect& head, TPelk_Object* object);
  void RunPracticeEffect(TPelk_Effect& head);
  void RunSceneChangeEffect(const TPelk_Effect& head);
  void CentreViewOnOwnMan(int32_t width, int32_t height);
  static TSceneStageHost& NeutralStageHost();
  TSceneStageHost& StageHost() { return FStageHost ? *FStageHost : NeutralStageHost(); }
  uint32_t FThunderRandomState = 1;

  // The managers this controller made (each also in its global).
  std::vector<std::shared_ptr<void>> FSceneObjects;  // made by SetSceneObjectMaker's makers
  std::unique_ptr<Tqel_PlayerManager> FPlayers;
  std::unique_ptr<Tqel_PartyManager> FParties;
  std::unique_ptr<Tqel_FactionManager> FFactions;
  std::unique_ptr<Tzuvy_AirLightManager> FAirLights;
  std::unique_ptr<Tqel_OrgManager> FOrgs;
  std::unique_ptr<Tqel_GroupManager> FGroups;
  std::unique_ptr<TMorv_ChildManager> FChildMen;
  std::unique_ptr<TMorv_KidManager> FKids;
  std::unique_ptr<TChild_Route> FChildRoutes;
  std::unique_ptr<Tqel_ManManager> FMans;
  std::unique_ptr<Tqel_MapCtrl> FMapCtrl;
  std::unique_ptr<Tqel_NPCManager> FNpcs;
  std::unique_ptr<Tqel_HunterManager> FHunters;
  std::unique_ptr<TMorv_CartManager> FCarts;
  std::unique_ptr<Tqel_GdItemManager> FGdItems;
  std::unique_ptr<Tqel_BodyManager> FBodies;
  std::unique_ptr<TPelk_Draw> FPelkDraw;
  std::unique_ptr<TLorn_SceneHandle> FSceneHandle;
  std::unique_ptr<TPelk_objArray> FObjArray;
  std::unique_ptr<TParticleSystem> FParticles;
  std::unique_ptr<TFlashPicManager> FFlashPicTable;
  ServiceSlot<TSceneService> FServiceSlot{qel_SceneService, this};
  std::unique_ptr<ServiceSlot<TWorkSpotService>> FWorkSlot;
};

// Whether a kind gets the world work and the overlay pass.
bool IsWorldSceneKind(uint8_t kind);

// The scene controller of the game stage, nil outside it.
extern Tqel_SceneCtrl* qel_SceneCtrl;

// The map's own music of a music kind (1..4); nullptr for the other kinds.
const char* MusicOfKind(int kind);
