// Scene entry and scene change: the server names the map the own man is now
// on and the scene loads it through the drawer of its kind; a battle's end
// reloads the map it was fought on; a change asked of the server is sent
// again every 20 s until the server answers.
#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sound/sound_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_bar_service.h"
#include "scene/scene_ctrl.h"
#include "world/lists/group_list.h"
#include "world/man/followers.h"
#include "world/man/man_manager.h"
#include "world/man/teleport_skill.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/housing_service.h"
#include "world/world_services.h"

TPlaceTextService* qel_PlaceTextService = nullptr;

namespace {

constexpr int kCursorPickA = 20;
constexpr int kCursorPickB = 23;
constexpr uint8_t kBusyWaiting = 2;
// Motion state 3: the own man was put on a new point by the client.
constexpr uint8_t kMotionPlaced = 3;
// The typed jump: request 155, sub-code '9'.
constexpr char kJumpCode = static_cast<char>(155);
constexpr char kJumpSub = '9';
constexpr uint8_t kJumpDirection = 4;
constexpr int32_t kWorldNpcCell = 48;
constexpr uint16_t kRaceMap = 6457;

bool IsHomeMapNumber(uint16_t map) {
  return map / 1000 == 21 || map / 1000 == 22;
}

// Rules 1, 3, 4 and 5 of the kind rule, shared by entry and battle return.
bool CommonKind(uint16_t map, uint8_t& kind) {
  if (map / 100 == 96 || map / 100 == 97) {
    kind = kSceneKindHeadquarters;
    return true;
  }
  if (map / 1000 == 23 || map / 1000 == 24) {
    kind = kSceneKindHouse;
    return true;
  }
  if (map == 1000 || map == 2000 || map == 3000 || map == 4000 ||
      (map / 1000 == 9 && !(map >= 9360 && map <= 9363))) {
    kind = kSceneKindWorld;
    return true;
  }
  return false;
}

// Reads "map-x-y" as three decimal numbers of 0..65535.
bool ParseJump(const std::string& text, uint16_t& map, uint16_t& x, uint16_t& y) {
  uint32_t v[3] = {};
  size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at >= text.size() || text[at] != '-') return false;
      ++at;
    }
    const size_t begin = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - begin < 6) {
      v[i] = v[i] * 10 + static_cast<uint32_t>(text[at] - '0');
      ++at;
    }
    if (at == begin || v[i] > 0xFFFF) return false;
  }
  if (at != text.size()) return false;
  map = static_cast<uint16_t>(v[0]);
  x = static_cast<uint16_t>(v[1]);
  y = static_cast<uint16_t>(v[2]);
  return true;
}

}  // namespace

const char* MusicOfKind(int kind) {
  switch (kind) {
    case 1:
      return "BAK001";
    case 2:
      return "SCENE1";
    case 3:
      return "sea";
    case 4:
      return "SCENE2";
    default:
      return nullptr;
  }
}

void Tqel_SceneCtrl::PlayScenePiece(const std::string& name) {
  PlayMusic(name);
}

TSceneStageHost& Tqel_SceneCtrl::NeutralStageHost() {
  static TSceneStageHost neutral;
  return neutral;
}

uint8_t Tqel_SceneCtrl::SceneKindOfMap(uint16_t map) {
  if (map / 100 == 96 || map / 100 == 97) return kSceneKindHeadquarters;
  // These two are drawn as element scenes while the kind stays 0.
  if (map == 9902 || map == 9903) return kSceneKindWorld;
  uint8_t kind = kSceneKindWorld;
  if (CommonKind(map, kind)) return kind;
  switch (map) {
    case 7000:
    case 8000:
    case 6457:
    case 8201:
    case 15046:
    case 5000:
    case 6000:
    case 7:
    case 61:
    case 109:
      return kSceneKindWorld;
    default:
      return kSceneKindElement;
  }
}

uint8_t Tqel_SceneCtrl::ReturnKindOfMap(uint16_t map) {
  uint8_t kind = kSceneKindWorld;
  if (CommonKind(map, kind)) return kind;
  switch (map) {
    case 7:
    case 61:
    case 5000:
    case 6000:
    case 7000:
    case 8000:
    case 8201:
    case 15046:
      return kSceneKindWorld;
    default:
      return kSceneKindElement;
  }
}

uint8_t Tqel_SceneCtrl::HouseStateOfKind(uint8_t k) {
  if ((k >= 3 && k <= 6) || (k >= 9 && k <= 11)) return 4;
  if (k == 12 || k == 13 || k == 17 || k == 18) return 5;
  if ((k >= 14 && k <= 16) || k == 19 || k == 20) return 7;
  if (k == 1 || k == 2 || k == 7 || k == 8) return 1;
  return 0;
}

uint16_t Tqel_SceneCtrl::HouseObjectList(uint8_t k, uint16_t map) {
  const uint8_t s = HouseStateOfKind(k);
  const bool odd = map % 2 == 1;
  struct Lists {
    uint16_t even, oddA, oddB;  // oddA for the first state, oddB for the second
    uint8_t stateA, stateB;
  };
  Lists l{};
  if (k >= 1 && k <= 6)
    l = {23002, 23004, 23001, 4, 1};
  else if (k >= 7 && k <= 11)
    l = {23038, 23006, 23037, 4, 1};
  else if (k >= 12 && k <= 16)
    l = {24002, 24003, 24001, 7, 5};
  else if (k >= 17 && k <= 20)
    l = {24026, 24007, 24025, 7, 5};
  else
    return 0;
  if (!odd) return l.even;
  if (s == l.stateA) return l.oddA;
  if (s == l.stateB) return l.oddB;
  return 0;
}

// --- entry

void Tqel_SceneCtrl::EnterScene(uint16_t map) {
  // 1. Home maps; the housing controller hears of the new map once it is
  // the current one (below).
  FHomeMap = IsHomeMapNumber(map);
  // 2. The role keeps no event-field flag (no message the client knows
  // sets it).
  // 3. The race map lines the role up at the start (it takes ground clicks,
  // the race not yet run) with its markers ready; every other map ends the
  // race state.
  if (qel_Role1) {
    Tqel_Role& role = *qel_Role1;
    if (map == kRaceMap) {
      role.FRaceJoined = 1;
      role.FRaceStarted = 0;
      role.ResetRaceMarkers();
    } else {
      role.FRaceJoined = role.FRaceStarted = role.FRaceSprint = 0;
    }
  }
  // 4. Nothing of the previous map stays on screen or pending.
  ClearParticles();
  EndOwnTeleportSkill();
  StageHost().ClearPendingMove();
  FSceneChangePending = false;
  if (qel_FrameBuffer.FPixels)
    std::fill_n(qel_FrameBuffer.FPixels,
                static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight, 0);
  // 5-6.
  const uint16_t previous = FMapNo;
  FSceneKind = SceneKindOfMap(map);
  if (qel_PlaceTextService) qel_PlaceTextService->SetPlaceText(GetPlaceName(map));
  // 7. The scene-ready wait; a role on a scheduled cart with a boat gets no
  // scene-ready message.
  FWaitSceneReady = !(qel_Role1 && qel_Role1->FGetOnCartID != 0 && qel_Role1->FBoatId != 0);
  FEnterTime = qel_NowTime;
  if (qel_Cursor) qel_Cursor->SetKind(kSceneWaitCursor);
  // 8.
  if (previous == 9000 && map == 9135)
    PostNoticeUtf8("咻~你哇的一声跌入洞内");
  // 9-10.
  FMapNo = map;
  if (FSceneKind == kSceneKindWorld) FLastWorldMap = map;
  if (qel_HousingService) qel_HousingService->SceneEntered(map, FSceneKind == kSceneKindHouse);
  LookupMapOrigin();
  // 11. Music: the player's own piece, else the kind's piece when the kind
  // changed.
  const int kind = GetMusicKind();
  std::string custom;
  if (StageHost().CustomMusic(custom)) {
    PlayScenePiece(custom);
  } else if (kind != FMusicKind) {
    if (const char* piece = MusicOfKind(kind)) PlayScenePiece(piece);
  }
  FMusicKind = kind;
  // 12-13.
  FreeWorldGroundTextures();
  if (FSceneKind == kSceneKindWorld && (map == 9902 || map == 9903)) {
    EnterSceneDirect(map);
    return;
  }
  if (FSceneKind == kSceneKindHouse) {
    EnterHouse(map);
    return;
  }
  LoadMapOfKind(map, FSceneKind);
  // 14. Map objects and the event script. A home is no house.
  if (FHomeMap) FHouseMap = false;
  LoadMapObjects(map);
  // 15. Headquarters have no NPCs or monsters of their own.
  if (FSceneKind != kSceneKindHeadquarters)
    RefillNpcsAndMonsters(FSceneKind == kSceneKindWorld ? kWorldNpcCell : kSceneCellSize);
  // 16. No message the client knows leaves a paired-action value pending on
  // the command panel, so there is nothing to mark the own man with.
  // 17.
  if (FBattleWeather == 0) ApplyWeatherOnEntry(map);
}

void Tqel_SceneCtrl::EnterHouse(uint16_t map) {
  FHouseMap = true;
  const uint8_t k = SelectHouseByMap(map);
  const uint8_t s = HouseStateOfKind(k);
  // A house shown without its objects is better than no house.
  LoadMapObjects(HouseObjectList(k, map));
  LoadHouse(map, s);
  PlaceOnHouseFloor();
}

void Tqel_SceneCtrl::PlaceOnHouseFloor() {
  int32_t w = 0, h = 0;
  FloorPlanSize(w, h);
  Tqel_Man* own = OwnMan();
  if (own && FloorPlanBlocked(own->GetX(), own->GetY()) && qel_MapCtrl) {
    // Off a walled floor cell onto the nearest free neighbour; the server
    // hears of the new point as on every other map.
    int32_t x = own->GetX(), y = own->GetY();
    qel_MapCtrl->NearestFreeDiamondCell(x, y);
    if (x != own->GetX() || y != own->GetY()) PlaceOwnMan(x, y);
  }
  CentreViewOnOwnMan(w, h);
}

void Tqel_SceneCtrl::EnterSceneDirect(uint16_t map) {
  if (!qel_SceneHandle) return;
  const std::string name = std::to_string(map);
  qel_SceneHandle->LoadScene(name);
  if (!qel_SceneHandle->HoldsScene(map)) {
    WriteRepeatedErrorLogLine("scene entry map not loaded",
                              "scene entry: map " + name + " could not be loaded; entered empty");
    ClearLoadedMap(kSceneKindElement);
  }
  Tqel_Man* own = OwnMan();
  if (own) {
    int32_t x = own->GetX(), y = own->GetY();
    qel_SceneHandle->FindFreeSpot(x, y);
    // Moved without a report: the server keeps its own point on these maps.
    if (x != own->GetX() || y != own->GetY()) {
      own->SetX(x);
      own->SetY(y);
      own->StopWalking();
    }
  }
  CentreViewOnOwnMan(qel_SceneHandle->SceneWidth(), qel_SceneHandle->SceneHeight());
}

bool Tqel_SceneCtrl::LoadMapOfKind(uint16_t map, uint8_t kind) {
  Tqel_Man* own = OwnMan();
  int32_t x = own ? own->GetX() : 0, y = own ? own->GetY() : 0;
  int32_t w = 0, h = 0;
  bool loaded = false;
  switch (kind) {
    case kSceneKindWorld:
      loaded = LoadWorldMap(map, x, y, w, h);
      break;
    case kSceneKindElement:
      if (qel_SceneHandle) {
        qel_SceneHandle->LoadScene(std::to_string(map));
        loaded = qel_SceneHandle->HoldsScene(map);
        if (loaded && IsHomeMapNumber(map)) {
          uint8_t count = 0;
          if (const std::vector<int32_t>* layout = StageHost().HomeLayout(count))
            qel_SceneHandle->ApplyHomeLayout(*layout, count);
        }
        if (!loaded) ClearLoadedMap(kind);
        qel_SceneHandle->FindFreeSpot(x, y);
        w = qel_SceneHandle->SceneWidth();
        h = qel_SceneHandle->SceneHeight();
      }
      break;
    case kSceneKindHeadquarters:
      LoadHeadquarters(map);
      loaded = FloorPlanSize(w, h);
      // Off a cell an object stands on onto the nearest free one.
      if (loaded && FloorPlanBlocked(x, y) && qel_MapCtrl) qel_MapCtrl->NearestFreeDiamondCell(x, y);
      break;
    default:
      break;
  }
  if (!loaded)
    WriteRepeatedErrorLogLine(
        "scene entry map not loaded",
        "scene entry: map " + std::to_string(map) + " could not be loaded; entered empty");
  // A man left on a blocked point could never walk off it: he is moved and
  // the server told.
  if (own && (x != own->GetX() || y != own->GetY())) PlaceOwnMan(x, y);
  CentreViewOnOwnMan(w, h);
  // The first view's ground is decoded with the scene, in the frame that
  // read it, rather than in the first frame drawn there.
  if (loaded && kind == kSceneKindElement && qel_SceneHandle && qel_MapCtrl)
    qel_SceneHandle->PrepareGround(qel_MapCtrl->FViewX, qel_MapCtrl->FViewY);
  return loaded;
}

void Tqel_SceneCtrl::ClearLoadedMap(uint8_t kind) {
  if (kind == kSceneKindElement && qel_SceneHandle) qel_SceneHandle->ClearScene();
  if (kind == kSceneKindWorld) ClearWorldMap();
}

void Tqel_SceneCtrl::PlaceOwnMan(int32_t x, int32_t y) {
  Tqel_Man* own = OwnMan();
  if (!own) return;
  // Placed standing without a stand report of its own: the server hears
  // the motion state first and then the one stand below.
  own->PlaceAt(x, y, own->FDir);
  if (qel_Mans) qel_Mans->FPathStep = -1;
  if (qel_MsgSender) {
    qel_MsgSender->SendMotionState(kMotionPlaced);
    qel_MsgSender->SendStandPosition(static_cast<uint16_t>(x), static_cast<uint16_t>(y), own->FDir);
  }
}

void Tqel_SceneCtrl::CentreViewOnOwnMan(int32_t width, int32_t height) {
  if (!qel_MapCtrl) return;
  qel_MapCtrl->SetMapSize(width, height);
  if (const Tqel_Man* own = OwnMan()) qel_MapCtrl->CenterViewOn(own->GetX(), own->GetY());
}

// --- battle

void Tqel_SceneCtrl::LeaveBattle() {
  LeaveBattleView();
}

void Tqel_SceneCtrl::ReturnFromBattle() {
  LeaveBattle();
  EndFightEffect();
  Tqel_Man* own = OwnMan();
  if (own) own->StopWalking();
  if (qel_Mans) qel_Mans->FSelectedTarget = -1;
  const uint16_t map = own ? own->NowMap : FMapNo;
  FSceneKind = ReturnKindOfMap(map);
  if (FSceneKind == kSceneKindHouse) {
    LoadHouse(map, HouseStateOfKind(SelectHouseByMap(map)));
    PlaceOnHouseFloor();
  } else {
    LoadMapOfKind(map, FSceneKind);
  }
  // 4. The horse ridden into the battle is taken up again (or left).
  if (own && own->FHorse) own->FHorse->ToggleRiding();
  // 5. A war record's own battle map leaves the map's objects as they were:
  // the NPC that started it triggers its events again.
  if (FWarMapBattle && Pelk_Event && Pelk_ObjArray && Pelk_Event->FTriggerId != 0) {
    for (TPelk_Object& o : Pelk_ObjArray->FSlots)
      if (o.Used() && o.FId == Pelk_Event->FTriggerId) {
        Pelk_Event->SetTrigger(&o);
        break;
      }
  }
  FWaitSceneReady = false;
  if (qel_Cursor && qel_Cursor->Kind == kSceneWaitCursor) qel_Cursor->SetKind(0);
  // The map is entered anew: the press that ended the battle (the click on
  // the result bar) or the rest of that click must not walk the own man
  // on the map that comes back.
  if (qel_MenuHandler) qel_MenuHandler->SceneEnterTick = qel_NowTime;
}

// --- interaction and scene change

void Tqel_SceneCtrl::ResetInteraction() {
  if (qel_Cursor) {
    if (qel_Cursor->Kind == kCursorPickA || qel_Cursor->Kind == kCursorPickB) {
      // The tool pick ends with no target: its callback is not run, and the
      // tool it held goes back to the bag, as when the player cancels it;
      // otherwise its entry would stay held on the new map.
      qel_Cursor->PickArmed = false;
      qel_Cursor->PickCallback = nullptr;
      if (qel_Role1) {
        if (qel_Cursor->Kind == kCursorPickA)
          qel_Role1->CancelToolCursor();
        else
          qel_Role1->CancelComposeCursor();
      }
    }
    qel_Cursor->Reset();
  }
  ClearEffects();
  if (qel_MenuHandler) qel_MenuHandler->Reset();
}

void Tqel_SceneCtrl::MarkSceneChangePending(uint16_t map, int16_t x, uint16_t y, uint8_t dir) {
  FChangeMap = map;
  FChangeX = x;
  FChangeY = y;
  FChangeDir = dir;
  FChangeTime = qel_NowTime;
  FSceneChangePending = true;
  if (qel_MsgSender) qel_MsgSender->SendBusyState(kBusyWaiting);
  if (Tqel_Man* own = OwnMan()) own->StopWalking();
}

void Tqel_SceneCtrl::RechangeScene() {
  const uint16_t here = OwnMan() ? OwnMan()->NowMap : FMapNo;
  const bool sameRegion = SameRegion(FChangeMap, here);
  char line[160];
  std::snprintf(line, sizeof line, "Tqel_SceneCtrl.RechangeScene(%s)! map=%d, account=%s",
                sameRegion ? "ChangeScene" : "Sd_ChangeScene", FChangeMap,
                StageHost().AccountName().c_str());
  // At most one line in 20 s: each resend is written.
  WriteLogLine(line);
  if (qel_MsgSender) qel_MsgSender->SendBusyState(kBusyWaiting);
  FChangeTime = qel_NowTime;
  if (Tqel_Man* own = OwnMan()) own->StopWalking();
  const auto x = static_cast<uint16_t>(FChangeX);
  if (sameRegion) {
    if (qel_MsgSender) qel_MsgSender->SendChangeScene(FChangeMap, x, FChangeY, FChangeDir);
  } else {
    StageHost().SendSdChangeScene(FChangeMap, x, FChangeDir, FChangeY);
  }
  // A leader takes his members along to the same map.
  const Tqel_Man* own = OwnMan();
  if (qel_Groups && qel_Groups->FOwnGroup && own && own->FIsLeader) {
    if (sameRegion)
      qel_Groups->FOwnGroup->SendMembersToScene(FChangeMap, x, FChangeDir, FChangeY);
    else
      qel_Groups->FOwnGroup->SendMembersToSdScene(FChangeMap, x, FChangeDir, FChangeY);
  }
}

void Tqel_SceneCtrl::OnJumpInput(bool confirmed, const std::string& text) {
  if (!confirmed || FSceneChangePending) return;
  uint16_t map = 0, x = 0, y = 0;
  if (!ParseJump(text, map, x, y)) return;
  FChangeMap = map;
  FChangeX = static_cast<int16_t>(x);
  FChangeY = y;
  FChangeDir = kJumpDirection;
  FChangeTime = qel_NowTime;
  if (qel_Commute)
    qel_Commute->Send(std::string{kJumpCode, kJumpSub} + PackInt16(map) + PackInt16(x) +
                      PackInt16(y));
  FSceneChangePending = true;
}
