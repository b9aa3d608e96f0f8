#include "scene/scene_ctrl.h"

#include "world/role/air_lights.h"

#include <map>

#include <utility>

#include "foundation/files/program_logs.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/wire_constants.h"
#include "net/qel_msg_sender.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/weather/b_weather.h"
#include "scene/weather/qel_particles.h"
#include "scene/work/pelk_work.h"
#include "scene/world_map/pelk_draw.h"
#include "world/ground/bodies.h"
#include "world/ground/ground_items.h"
#include "world/lists/group_list.h"
#include "world/man/children.h"
#include "world/man/city_kids.h"
#include "foundation/files/resource_paths.h"
#include "world/lists/party_list.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/flash_pics.h"
#include "world/man/man_manager.h"
#include "world/path/find_path.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/text_fireworks.h"
#include "world/map_view/item_npc_service.h"
#include "world/map_view/scene_object_service.h"
#include "world/role/effect_manager.h"
#include "world/role/guardian_gods.h"
#include "world/role/race_checkpoints.h"
#include "world/role/role.h"
#include "world/role/role_work_tools.h"
#include "world/vehicles/carts.h"
#include "world/crafting_service.h"
#include "world/housing_service.h"
#include "world/sea_service.h"

Tqel_SceneCtrl* qel_SceneCtrl = nullptr;

namespace {

// The busy state of request 36: option 5, value 1 when a wait ends.
constexpr uint8_t kBusyOption = 5;
constexpr uint8_t kBusyOff = 1;
// The own role's status counter of a coma.
constexpr int kStatusComa = 9;

// Battles that are always lit, and the lit battle maps of battle kind 12.
bool IsLitBattle(int kind, int map) {
  if (kind == 11 || kind == 13 || kind == 15 || kind == 19) return true;
  return kind == 12 && map >= 9601 && map <= 9603;
}

// A frame time passed since a stamp, with the 32-bit clock's wrap.
bool Elapsed(uint32_t since, uint32_t ms) {
  return qel_NowTime - since > ms;
}

template <typename T>
void FreeGlobal(T*& global) {
  delete global;
  global = nullptr;
}

// Makes a manager into its global; the controller keeps the ownership, so
// what it made is freed even when the global was pointed elsewhere since.
template <typename T, typename... Args>
void MakeInto(std::unique_ptr<T>& owned, T*& global, Args&&... args) {
  owned = std::make_unique<T>(std::forward<Args>(args)...);
  global = owned.get();
}

template <typename T>
void FreeOwned(std::unique_ptr<T>& owned, T*& global) {
  if (global == owned.get()) global = nullptr;
  owned.reset();
}

}  // namespace

namespace {
std::map<std::string, TSceneObjectMaker>& SceneObjectMakers() {
  static std::map<std::string, TSceneObjectMaker> makers;
  return makers;
}
}  // namespace

void SetSceneObjectMaker(const std::string& name, TSceneObjectMaker maker) {
  SceneObjectMakers()[name] = std::move(maker);
}

bool IsWorldSceneKind(uint8_t kind) {
  return kind == kSceneKindWorld || kind == kSceneKindElement || kind == kSceneKindHeadquarters ||
         kind == kSceneKindHouse;
}

Tqel_SceneCtrl::Tqel_SceneCtrl() : FParticles(std::make_unique<TParticleSystem>()) {
  qel_Particles = FParticles.get();
  CreateWorkSpots();
}

Tqel_SceneCtrl::~Tqel_SceneCtrl() {
  // A controller freed without FreeManagers (a failed stage build) still
  // takes what it made along. A battle does not outlive its game stage.
  Tqel_SceneCtrl::LeaveBattleView();
  FreeManagers();
  if (qel_Particles == FParticles.get()) qel_Particles = nullptr;
  FreeWorkSpots();
  if (qel_SceneCtrl == this) qel_SceneCtrl = nullptr;
}

void Tqel_SceneCtrl::SpawnFireworksBurst(int32_t x, int32_t y, int32_t size, int32_t count) {
  if (FParticles) FParticles->SpawnBurst(x, y, size, count);
}

void Tqel_SceneCtrl::LaunchTextFireworks(int32_t x, int32_t y, const std::string& text) {
  constexpr int32_t kBurst = 8;
  LaunchTextFirework(x, y, 1, static_cast<uint8_t>(1 + wire::Random(6)), kBurst, text);
}

void Tqel_SceneCtrl::CreateOwnRole(int32_t roleId) {
  FreeOwnRole();
  qel_Role1 = new Tqel_Role();
  qel_Role1->SetRoleId(roleId);
}

void Tqel_SceneCtrl::FreeOwnRole() {
  FreeGlobal(qel_Role1);
  // The guardian gods are the role's: a role entered after this one must
  // not list them before the server has sent its own.
  qel_GuardianGods = TGuardianGods{};
}

void Tqel_SceneCtrl::CreateManagers(int32_t ownRoleId) {
  // 1: the path finders.
  CreatePathFinders();
  // 2: the world-map drawer with its object picture budget.
  MakeInto(FPelkDraw, qel_PelkDraw);
  FPelkDraw->SetObjectCacheBudget(kWorldObjectCacheBytes);
  // The flash picture table, read once for the game stage.
  MakeInto(FFlashPicTable, qel_FlashPics);
  FFlashPicTable->LoadTable();
  // 3: the element scene.
  MakeInto(FSceneHandle, qel_SceneHandle);
  // Step 4 (home and headquarters drawers) comes with the map work.
  // 5: the lists of players and parties.
  MakeInto(FPlayers, qel_Players);
  MakeInto(FParties, qel_Parties);
  MakeInto(FFactions, qel_Factions);
  // A lantern message that came before the stage made its own manager:
  // the stage takes that one on rather than hiding its lanterns.
  FAirLights = Tzuvy_AirLightManager::TakeMadeByMessage();
  if (!FAirLights) FAirLights = std::make_unique<Tzuvy_AirLightManager>();
  qel_AirLights = FAirLights.get();
  MakeInto(FOrgs, qel_Orgs);
  // 6: the men in view; entry 0 is the own man.
  MakeInto(FMans, qel_Mans, ownRoleId);
  // 7: the map teams of the men in view.
  MakeInto(FGroups, qel_Groups);
  MakeInto(FChildMen, qel_Children);
  MakeInto(FKids, qel_Kids);
  MakeInto(FChildRoutes, qel_ChildRoute);
  // The child routes are the installation's own files, in the program folder.
  FChildRoutes->LoadFromFiles(qel_VevivPath + "dat\\ChildLine.dat",
                              qel_VevivPath + "dat\\CityChild.dat");
  // 8: the own role.
  CreateOwnRole(ownRoleId);
  MakeInto(FNpcs, qel_NPCManager);
  MakeInto(FHunters, qel_HunterManager);
  // The coaches and ferries read their route files once per game stage.
  MakeInto(FCarts, qel_CartManager);
  // 9: the map view; the other managers of this step come with the world
  // population and the growth features.
  MakeInto(FMapCtrl, qel_MapCtrl);
  MakeInto(FGdItems, qel_GdItemManager);
  MakeInto(FBodies, qel_BodyManager);
  // The map objects with their event pack.
  MakeInto(FObjArray, Pelk_ObjArray);
  for (const auto& [name, make] : SceneObjectMakers()) FSceneObjects.push_back(make());
  // The requests that name the own map (the map event reports) read it here.
  LinkServices().MapNumber = [] {
    if (const Tqel_Man* own = OwnMan()) return own->NowMap;
    return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : uint16_t{0};
  };
  LinkServices().MarkGmHqRequest = [] {
    if (qel_SceneCtrl) qel_SceneCtrl->FGmHqRequested = true;
  };
  // A game's result is held back while the scene shows a battle.
  LinkServices().SceneKind = [] { return qel_SceneCtrl ? int{qel_SceneCtrl->FSceneKind} : 0; };
  // The walk request measures the own man's travel between requests, and
  // the pump lets the whole queue go while he is aboard a boat.
  LinkServices().OwnPixelX = [] {
    const Tqel_Man* own = OwnMan();
    return own ? own->GetX() : 0;
  };
  LinkServices().OwnPixelY = [] {
    const Tqel_Man* own = OwnMan();
    return own ? own->GetY() : 0;
  };
  LinkServices().AboardBoat = [] {
    const Tqel_Man* own = OwnMan();
    return own && own->FOnBoat != 0;
  };
  // The GM gates, the catch count's mask, the mailbox and the place memory
  // read the own role.
  LinkServices().OwnRoleId = [] { return qel_Role1 ? static_cast<uint32_t>(qel_Role1->FRoleId) : 0u; };
  LinkServices().OwnMoney = [] { return qel_Role1 ? qel_Role1->FMoney : 0u; };
  LinkServices().CarriedItemCount = [](uint16_t item) {
    return qel_Role1 ? int{qel_Role1->CountItemEntries(item)} : 0;
  };
  LinkServices().PendingMemorySlot = [] { return qel_Role1 ? qel_Role1->FMemorySlot : uint8_t{0}; };
  LinkServices().ClearPendingMemorySlot = [] {
    if (qel_Role1) qel_Role1->FMemorySlot = 0;
  };
  // The walk on the race map checks its checkpoints against the table the
  // markers are drawn from; the run under way ends at the finish.
  LinkServices().RaceCourse = [] { return qel_Role1 ? int{qel_Role1->FRaceRoute} : 0; };
  LinkServices().RaceCheckpoint = [] { return qel_Role1 ? int{qel_Role1->FRaceCheckpoint} : 0; };
  LinkServices().SetRaceCheckpoint = [](int k) {
    if (qel_Role1) qel_Role1->FRaceCheckpoint = static_cast<uint8_t>(k);
  };
  LinkServices().RaceRecord = [](int course, int checkpoint, int32_t& x, int32_t& y,
                                 uint8_t& kind) {
    const RaceCheckpoint& c = RaceCheckpointAt(course, checkpoint);
    x = c.X;
    y = c.Y;
    kind = c.Picture;
    return true;
  };
  LinkServices().RaceFinishFlag = [] { return qel_Role1 && qel_Role1->FRaceStarted != 0; };
  LinkServices().ClearRaceFinishFlag = [] {
    if (qel_Role1) qel_Role1->FRaceStarted = 0;
  };
}

void Tqel_SceneCtrl::FreeManagers() {
  // The running game and the feature objects go before the managers they
  // may use.
  FGame.reset();
  // The weather of this game stage ends with it.
  FreeWeatherManager();
  qel_ServerWeather = TServerWeather();
  while (!FSceneObjects.empty()) FSceneObjects.pop_back();
  FreeOwned(FSceneHandle, qel_SceneHandle);
  FreeOwned(FPelkDraw, qel_PelkDraw);
  FreeOwnRole();
  FreeOwned(FBodies, qel_BodyManager);
  FreeOwned(FGdItems, qel_GdItemManager);
  FreeOwned(FCarts, qel_CartManager);
  FreeOwned(FHunters, qel_HunterManager);
  FreeOwned(FNpcs, qel_NPCManager);
  FreeOwned(FMapCtrl, qel_MapCtrl);
  // Queued effects point at objects: they go first.
  ClearEffects();
  FreeOwned(FObjArray, Pelk_ObjArray);
  LinkServices().MapNumber = [] { return uint16_t{0}; };
  LinkServices().MarkGmHqRequest = [] {};
  LinkServices().SceneKind = [] { return 0; };
  LinkServices().OwnPixelX = [] { return 0; };
  LinkServices().OwnPixelY = [] { return 0; };
  LinkServices().AboardBoat = [] { return false; };
  LinkServices().OwnRoleId = [] { return 0u; };
  LinkServices().OwnMoney = [] { return 0u; };
  LinkServices().CarriedItemCount = [](uint16_t) { return 0; };
  LinkServices().PendingMemorySlot = [] { return uint8_t{0}; };
  LinkServices().ClearPendingMemorySlot = [] {};
  LinkServices().RaceCourse = [] { return 0; };
  LinkServices().RaceCheckpoint = [] { return 0; };
  LinkServices().SetRaceCheckpoint = [](int) {};
  LinkServices().RaceRecord = [](int, int, int32_t&, int32_t&, uint8_t&) { return false; };
  LinkServices().RaceFinishFlag = [] { return false; };
  LinkServices().ClearRaceFinishFlag = [] {};
  // The party, man and player lists in the order of the release list.
  FreeOwned(FGroups, qel_Groups);
  FreeOwned(FChildMen, qel_Children);
  FreeOwned(FKids, qel_Kids);
  FreeOwned(FChildRoutes, qel_ChildRoute);
  FreeOwned(FParties, qel_Parties);
  FreeOwned(FOrgs, qel_Orgs);
  FreeOwned(FFactions, qel_Factions);
  FreeOwned(FAirLights, qel_AirLights);
  FreeOwned(FMans, qel_Mans);
  // The men's flash drawers point into the table: it goes after them.
  FreeOwned(FFlashPicTable, qel_FlashPics);
  FreeOwned(FPlayers, qel_Players);
  FreePathFinders();
}

void Tqel_SceneCtrl::Tick() {
  UpdateParticles();
  if (FSceneChangePending && Elapsed(FChangeTime, kSceneWaitMs)) RechangeScene();
  if (FWaitSceneReady && Elapsed(FEnterTime, kSceneWaitMs) && OnSceneReadyTimeout)
    OnSceneReadyTimeout();
  if (FWaitSceneReady || FSceneChangePending) return;
  if (FBattlePending && !BattleStateExists() && Elapsed(FBattleRequestTime, kSceneWaitMs)) {
    FBattlePending = false;
    // No battle came: the fight's head must not keep the queue for ever.
    EndFightEffect();
  }
  if (Pelk_Event && Pelk_Event->FBusy && qel_NowTime - Pelk_Event->FBusySince >= kEventBusyMs)
    Pelk_Event->FBusy = false;
  if (FEffectBusy && FHeadWaitsServer && Elapsed(FHeadWaitSince, kSceneWaitMs)) {
    WriteRepeatedErrorLogLine("effect queue no answer",
                              "effect queue: no answer from the server in 20 s; effect dropped");
    DropCurrentEffect();
  }
  UpdateGameClock();
  UpdateLighting();
  RestRecovery();
  TimedCursorAction();
  TrainingMouseMove();
  if (!FEffectBusy && FEffectCount > 0) RunEffect();
  if ((FSpeaker == 1 || FSpeaker == 2) && SpeakerDone(FSpeaker)) NextSpeechLine();
  switch (FSceneKind) {
    case kSceneKindWorld:
    case kSceneKindElement:
    case kSceneKindHeadquarters:
    case kSceneKindHouse:
      WorldWork();
      break;
    case kSceneKindBattle:
      TickBattle();
      if (BattleOver()) ReturnFromBattle();
      break;
    case kSceneKindGame:
      GameKindTick();
      break;
    case kSceneKindShipEditor:
      ShipEditorTick();
      break;
    case kSceneKindHeadquartersEdit:
    case kSceneKindHomeEdit:
      LayoutEditorClick();
      break;
    case kSceneKindLightBuilder:
      LightBuilderTick();
      break;
    default:
      break;
  }
}

void Tqel_SceneCtrl::WorldWork() {
  UpdateMen();
  UpdateChildren();
  // Headquarters and houses have no NPCs or monsters of their own.
  if (FSceneKind != kSceneKindHeadquarters && FSceneKind != kSceneKindHouse) {
    UpdateNpcs();
    UpdateMonsters();
  }
  UpdateCarts();
  UpdateLifeSkills();
  UpdateOptionalManagers();
  FollowCamera();
  // A man who follows his team leader triggers nothing himself.
  if (OwnManFollowsLeader()) return;
  ClearHomeHover();
  EventSpotUnderMouse();
  WalkInEvents();
  TickWork();
  AdvanceSlotTimers();
  UpdateToolCursor();
}

// The housing controller's door under the mouse holds for one frame; the
// hit test marks it again.
void Tqel_SceneCtrl::ClearHomeHover() {
  if (qel_HousingService) qel_HousingService->Tick();
}

// The advanced life skills' timers (the porter, a repeating practice) run
// with the map, not while the scene waits or a battle is fought.
void Tqel_SceneCtrl::UpdateLifeSkills() {
  if (qel_RoleSkillService) qel_RoleSkillService->Tick();
}

// The managers that exist only for some maps or activities: the furnace
// window, the shots and boats of the sea, the map's item NPCs.
void Tqel_SceneCtrl::UpdateOptionalManagers() {
  UpdateFurnace();
  if (qel_SeaService) qel_SeaService->Tick();
  if (qel_ItemNpcService) qel_ItemNpcService->Tick();
}

void Tqel_SceneCtrl::UpdateFurnace() {
  if (qel_CraftingService) qel_CraftingService->Tick();
}

// A game over the map keeps beside it the refining at the furnace, the
// advanced skills while the cursor shows them (display mode 3) and the work
// at a spot while the cursor shows that (display mode 2).
void Tqel_SceneCtrl::GameKindTick() {
  TickGameMode();
  UpdateFurnace();
  const uint8_t display = qel_Cursor ? qel_Cursor->DisplayMode : 0;
  if (display == 3) UpdateLifeSkills();
  if (display == 2 && qel_Role1 && qel_Role1->FWorkState == kWorkStateWorking) {
    TickWork();
    AdvanceSlotTimers();
    UpdateToolCursor();
  }
}

LightFill Tqel_SceneCtrl::LightFillKind() const {
  if (FSceneKind == kSceneKindGame || FSceneKind == kSceneKindLightPreview ||
      FSceneKind == kSceneKindLightBuilder)
    return LightFill::Neutral;
  if (BattleStateExists() && IsLitBattle(BattleKind(), BattleMap())) return LightFill::Neutral;
  if (qel_Role1 && qel_Role1->FStatus[kStatusComa] != 0) return LightFill::Dither;
  return LightFill::Ambient;
}

void Tqel_SceneCtrl::DrawBackground() {
  FillSceneLightMap(FAmbient, LightFillKind());
  CountDownRoleEffects();
  switch (FSceneKind) {
    case kSceneKindWorld:
    case kSceneKindElement:
    case kSceneKindHeadquarters:
    case kSceneKindHouse:
    case kSceneKindSeaZoneEdit:
      DrawMap();
      DrawWeatherLayers();
      if (qel_MapSceneObjects && qel_MapCtrl)
        qel_MapSceneObjects->DrawBackground(qel_MapCtrl->FViewX, qel_MapCtrl->FViewY);
      break;
    case kSceneKindBattle:
      DrawBattle();
      if (FBattleWeather != 0) DrawWeatherLayers();
      break;
    case kSceneKindGame:
      DrawGame();
      break;
    case kSceneKindDice:
      DrawDice();
      break;
    case kSceneKindShipEditor:
    case kSceneKindHeadquartersEdit:
    case kSceneKindHomeEdit:
    case kSceneKindLightPreview:
    case kSceneKindLightBuilder:
      DrawEditor();
      break;
    default:
      break;
  }
}

// The own character's timed effects count down while the scene is drawn.
void Tqel_SceneCtrl::CountDownRoleEffects() {
  if (EffectManager1) EffectManager1->Tick();
}

void Tqel_SceneCtrl::DrawGame() {
  DrawGameMode();
}

void Tqel_SceneCtrl::DrawOverlay() {
  if (!IsWorldSceneKind(FSceneKind)) return;
  DrawMapOverlay();
  DrawParticles();
}

void Tqel_SceneCtrl::LeaveGameMode() {
  FSceneKind = FSavedKind;
  FQuizGameRunning = false;
  // The HUD windows come back; the chat log shows its ordinary mode again.
  GameHost().QueueHudWindows(true);
  if (RestoreChatLog) RestoreChatLog();
  // The quiz's window would stay open without its game. (The bird and
  // poison games give the cursor back when they are freed.)
  if (FGameNo == 17) GameHost().CloseQuizWindow();
  FreeGameObject();
  // A practice game's weather goes with it.
  FreeWeatherManager();
  FGameEndTime = qel_NowTime;
  // The jigsaw item's game was started without a busy report.
  if (FItemGameFlag) {
    FItemGameFlag = false;
  } else {
    ReportBusyOff();
    FBoardGameFlag = false;
  }
}

void Tqel_SceneCtrl::ReportBusyOff() {
  if (qel_MsgSender) qel_MsgSender->SendPlayerOption(kBusyOption, kBusyOff);
}
