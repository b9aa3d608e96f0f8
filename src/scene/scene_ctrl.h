#pragma once
// The scene controller of the game stage: one instance, made when the stage
// controller enters the game stage and freed when it leaves it. It knows the
// current map and its scene kind, creates and frees the world managers and
// the map drawers, runs the per-frame scene tick and draws the scene into
// the frame buffer and the light map.
//
// The steps of the tick and of the draw passes whose owners (effect queue,
// game clock, rest, timed actions, speech, drawers, games, editors) come
// with later work are virtual calls that do nothing yet; their order and
// their conditions live here, so each owner only fills its own step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/scene_light.h"
#include "world/world_services.h"

class Tqel_PlayerManager;
class Tqel_PartyManager;
class Tqel_ManManager;
class Tqel_MapCtrl;
class TLorn_SceneHandle;
class TPelk_Draw;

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

// The bounded waits on the server.
constexpr uint32_t kSceneWaitMs = 20000;
constexpr uint32_t kEventBusyMs = 3000;

// A mini-game or table game running inside the scene (scene kind 3). The
// game-modes work fills the one slot the controller owns; freeing the slot
// ends whatever game is in it.
class TSceneGame {
 public:
  virtual ~TSceneGame() = default;
  virtual void Tick() {}
  virtual void Draw() {}
};

class Tqel_SceneCtrl : public TSceneService {
 public:
  // Zero fields; the speech list, the work spots and the particles come
  // with their subsystems.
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
  // The quiet end of a mini-game: the saved kind back, the game freed, the
  // busy state off unless the command panel's item-game flag was set.
  void LeaveGameMode();

  // The map pixel at the screen's top-left corner (the map view moves it
  // with the camera; (0, 0) until it exists).
  virtual void ViewOrigin(int32_t& x, int32_t& y) const;

  // How DrawBackground fills the light map this frame.
  LightFill LightFillKind() const;

  // The music kind of the current scene: 1..4, or another value for none.
  int GetMusicKind() const { return FSceneMusicKind; }
  // Applies a new map number; loading the map comes with scene entry.
  void EnterScene(uint16_t map) override { FMapNo = map; }
  void SetGameTime(int32_t value) override { FGameTime = value; }
  uint16_t CurrentMap() const override { return FMapNo; }
  uint8_t SceneKind() const override { return FSceneKind; }

  // --- state (all zero after construction)
  bool FBattlePending = false;
  bool FSceneChangePending = false;
  uint32_t FBattleRequestTime = 0;
  uint32_t FPeriodEdgeTime = 0;
  uint32_t FClockBase = 0;
  int32_t FGameNo = 0;
  uint16_t FMapNo = 0;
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
  bool FActionRunning = false;
  uint8_t FBattleWeather = 0;
  bool FHomeMap = false;
  bool FHouseMap = false;
  uint8_t FSavedKind = 0;
  uint32_t FLastWorldMap = 0;
  bool FWeatherOn = false;
  bool FWarMapBattle = false;

  // The event pack's input lock (its owner comes with the map events).
  bool FEventBusy = false;
  uint32_t FEventBusySince = 0;
  // The command panel's item-game flag and the housing controller's board
  // flag, read and cleared by the quiet end of a game.
  bool FItemGameFlag = false;
  bool FBoardGameFlag = false;
  // The running mini-game or table game; empty when none runs.
  std::unique_ptr<TSceneGame> FGame;

  int32_t FGameTime = 0;    // the game-time value of the enter-world message
  int FSceneMusicKind = 1;  // set by the scene when a map is entered

  // The stage controller's scene-ready handling, run by the tick when the
  // scene-ready message did not come in time (installed by the stage).
  std::function<void()> OnSceneReadyTimeout;
  // Puts the chat log back in its ordinary mode when a game ends (installed
  // by the game stage with the log).
  std::function<void()> RestoreChatLog;

 protected:
  // --- tick steps whose owners come with later work (in tick order)
  virtual void UpdateParticles() {}
  virtual void RechangeScene() {}
  virtual bool BattleStateExists() const { return false; }
  // The running battle's kind and battle map (0 when there is none).
  virtual int BattleKind() const { return 0; }
  virtual int BattleMap() const { return 0; }
  virtual void UpdateGameClock() {}
  virtual void UpdateLighting() {}
  virtual void RestRecovery() {}
  virtual void TimedCursorAction() {}
  virtual void TrainingMouseMove() {}
  virtual void RunEffect() {}
  // Whether speaker 1 or 2 has finished its line.
  virtual bool SpeakerDone(int /*speaker*/) const { return false; }
  virtual void NextSpeechLine() {}
  // World work (kinds 0, 1, 6, 8).
  virtual void UpdateMen();
  virtual void UpdateChildren() {}
  virtual void UpdateNpcs() {}
  virtual void UpdateMonsters() {}
  virtual void UpdateCarts() {}
  virtual void UpdateLifeSkills() {}
  virtual void UpdateOptionalManagers() {}  // shots, furnace, boats, item NPCs
  virtual void FollowCamera();
  virtual bool OwnManFollowsLeader() const { return false; }
  virtual void ClearHomeHover() {}
  virtual void EventSpotUnderMouse() {}
  virtual void WalkInEvents() {}
  virtual void TickWork() {}
  virtual void AdvanceSlotTimers() {}
  virtual void UpdateToolCursor() {}
  // Other kinds.
  virtual bool BattleOver() const { return false; }
  virtual void ReturnFromBattle() {}
  virtual void GameKindTick();
  virtual void ShipEditorTick() {}
  virtual void LayoutEditorClick() {}
  virtual void LightBuilderTick() {}
  // --- draw steps
  virtual void CountDownRoleEffects() {}
  virtual void DrawMap();
  virtual void DrawBattle() {}
  virtual void DrawGame();
  virtual void DrawDice() {}
  virtual void DrawEditor() {}
  virtual void DrawMapOverlay();
  // --- the busy state report of the quiet game end
  virtual void ReportBusyOff();

 private:
  void WorldWork();

  // The managers this controller made (each also in its global).
  std::unique_ptr<Tqel_PlayerManager> FPlayers;
  std::unique_ptr<Tqel_PartyManager> FParties;
  std::unique_ptr<Tqel_ManManager> FMans;
  std::unique_ptr<Tqel_MapCtrl> FMapCtrl;
  std::unique_ptr<TPelk_Draw> FPelkDraw;
  std::unique_ptr<TLorn_SceneHandle> FSceneHandle;
  ServiceSlot<TSceneService> FServiceSlot{qel_SceneService, this};
};

// Whether a kind gets the world work and the overlay pass.
bool IsWorldSceneKind(uint8_t kind);

// The scene controller of the game stage, nil outside it.
extern Tqel_SceneCtrl* qel_SceneCtrl;
