// One NPC: its visibility rules, standing, wandering and walking, and its
// speech bubble.
#include <cmath>
#include <cstdlib>

#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "world/element_scene_view.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/npcs/npc_event_state.h"
#include "world/npcs/npcs.h"
#include "world/npcs/walk_point.h"
#include "world/world_services.h"

TNpcEventState* qel_NpcEventState = nullptr;
TStatueRankState* qel_StatueRankState = nullptr;

namespace {

uint16_t OwnMapOfNpc() {
  if (const Tqel_Man* own = OwnMan()) return own->NowMap;
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}
uint8_t KindOfScene() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}
bool Within(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}
bool AnyOf(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (s == v) return true;
  return false;
}
// The wander radius of kinds 2..5 on world maps and on the other maps.
int32_t WanderRadius(uint8_t wander, uint8_t kind) {
  static constexpr int32_t kWorld[] = {75, 110, 150, 190};
  static constexpr int32_t kOther[] = {100, 150, 200, 250};
  if (wander < 2 || wander > 5) return 75;
  if (kind == 0) return kWorld[wander - 2];
  if (kind == 1 || kind == 6 || kind == 8) return kOther[wander - 2];
  return 75;
}
bool BlockedAt(int32_t x, int32_t y) {
  switch (KindOfScene()) {
    case 0:
      return qel_MapDrawer && qel_MapDrawer->IsBlockedCell(x / 16, y / 16);
    case 1:
      return qel_ElementSceneView && qel_ElementSceneView->IsBlocked(y / 20, x / 20);
    case 6:
    case 8: {
      // The floors of homes and headquarters: the drawer's floor cell.
      if (!qel_MapDrawer) return false;
      int32_t u = 0, v = 0;
      qel_MapDrawer->MapToFloorCell(x, y, u, v);
      return qel_MapDrawer->IsFloorCellBlocked(u, v);
    }
    default:
      return false;
  }
}
// The maps the roaming NPCs of the server's placements stand on.
bool RoamingNpcMap(uint16_t map) {
  return AnyOf(map, {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 9151}) ||
         Within(map, 9350, 9352);
}
bool WarOn() {
  return qel_ControlBarState && qel_ControlBarState->WarOn();
}

}  // namespace

Tqel_NPC::Tqel_NPC() : Tqel_MapObject(TMapObjectClass::Npc) {
  FRestTime = 2600 + static_cast<int32_t>(NpcRandom(600));
}

void Tqel_NPC::CopyTableRecord() {
  const NpcRecord* r = FindNpc(FCode);
  if (!r) return;
  FSprite = FSprite2 = r->FigureCode;
  FSect = r->SectCode;
  FGoodEvil = static_cast<int16_t>(r->Value83);
}

bool Tqel_NPC::ApplySpecialRules() {
  const uint16_t map = OwnMapOfNpc();
  const int32_t c = FCode;
  if (map == 2807 && c == 38708) return true;
  if (Within(c, 55001, 55004) || Within(c, 60028, 60063)) return true;
  const TNpcEventState* events = qel_NpcEventState;
  if (Within(c, 56660, 56665)) return !events || events->SpotCounter(FCounterSlot) == 0;
  if (Within(c, 59000, 59004) || Within(c, 59011, 59024) || c == 60234 || c == 60235) {
    int32_t placeMap = 0, x = 0, y = 0;
    if (!RoamingNpcMap(map) || !events || !events->RoamingPlace(static_cast<uint16_t>(c), placeMap, x, y) ||
        placeMap != map)
      return true;
    MoveHome(x, y);
    return false;
  }
  if (Within(c, 59005, 59010)) return !events || !events->PresenceFlag(static_cast<uint16_t>(c));
  if (c == kWanderingNpc) {
    if (!events || events->AnnouncedMap() != map) return true;
    for (const TWanderPlace& place : kWanderingNpcPlaces)
      if (place.Map == map) {
        MoveHome(place.X, place.Y);
        break;
      }
    return false;
  }
  if (c == 60007) {
    return !WarOn() && ((map == 1300 && FHomeX == 320 && FHomeY == 400) ||
           (map == 2800 && FHomeX == 540 && FHomeY == 1420) ||
           (map == 3300 && FHomeX == 1000 && FHomeY == 480) ||
           (map == 8100 && FHomeX == 920 && FHomeY == 400));
  }
  // The war's region is not kept: while a war runs the NPC keeps what the
  // war messages made of it.
  if (c == 60862) return !WarOn();
  static constexpr int32_t kSwitchCodes[] = {60913, 60916, 60935, 60967, 60983, 38414};
  for (int n = 1; n <= 6; ++n)
    if (c == kSwitchCodes[n - 1]) return !events || !events->NpcSwitch(n);
  return false;
}

void Tqel_NPC::MoveHome(int32_t x, int32_t y) {
  FX = FHomeX = FStartX = FTargetX = x;
  FY = FHomeY = FStartY = FTargetY = y;
}

void Tqel_NPC::UpdateVisible() {
  const uint16_t map = OwnMapOfNpc();
  const uint8_t hour = qel_SceneService ? qel_SceneService->GameHour() : 0;
  const uint8_t step = qel_SceneService ? qel_SceneService->GameHourStep() : 0;
  FVisible = !ApplySpecialRules();
  if (FCode == 56483 && AnyOf(map, {3000, 5000, 6000, 8000})) {
    FVisible = hour <= 1;
    return;
  }
  HideTokenNpcs();
  if (AnyOf(map, {1304, 3301, 8101, 10702}) && FCode == 39035) FVisible = false;
  if (map == 2801 && FCode == 39003) FVisible = false;
  if (map == 2806 && Within(FCode, 41269, 41275)) {
    // Each stage of the event shows one of them: (code, number) of stage
    // 1..7.
    static constexpr int32_t kStageNpcs[7][2] = {{41269, 6},  {41270, 9},  {41271, 7}, {41272, 10},
                                                 {41273, 11}, {41274, 12}, {41275, 8}};
    const uint8_t stage = qel_NpcEventState ? qel_NpcEventState->Map2806Stage() : 0;
    FVisible = Within(stage, 1, 7) && kStageNpcs[stage - 1][0] == FCode &&
               kStageNpcs[stage - 1][1] == FNpcNo;
    return;
  }
  const bool lateOrEarly = hour <= 1 || hour >= 10;
  if (map == 3313 && FCode == 38536) {
    FVisible = hour == 0 && Within(step, 1, 3);
    return;
  }
  if (map == 9113 && FCode == 22085) {
    FVisible = hour == 0 && step == 0;
    return;
  }
  if (map == 3324 && FCode == 23005) {
    FVisible = hour == 8 && step == 3;
    return;
  }
  if (map == 2822 && (FNpcNo == 5 || FNpcNo == 6)) {
    FVisible = hour == 10 || hour == 11;
    return;
  }
  if (map == 5000 && Within(FNpcNo, 141, 144)) {
    FVisible = hour == 0;
    return;
  }
  if ((map == 5000 && FNpcNo == 145) || (map == 6000 && FNpcNo == 144) ||
      (map == 3000 && FNpcNo == 115)) {
    FVisible = lateOrEarly;
    return;
  }
  if (map == 15 && FCode == 26049) {
    FVisible = hour == 8;
    return;
  }
  const bool windowed = (map == 2402 && AnyOf(FNpcNo, {16, 17, 21})) ||
                        (map == 4000 && FNpcNo == 124) ||
                        AnyOf(FCode, {13009, 15013, 22026, 30024});
  if (windowed) {
    const uint8_t from = FShowFrom[3], to = FShowTo[3];
    // A window whose end is not above its start wraps past hour 11 (one
    // whose end equals its start covers the whole day).
    const bool inside = to > from ? hour >= from && hour <= to : hour >= from || hour <= to;
    if (!inside) FVisible = false;
  }
  if ((Within(FCode, 39001, 39008) || Within(FCode, 39010, 39019) || FCode == 39029 ||
       FCode == 39030) &&
      hour == 0)
    FVisible = false;
}

void Tqel_NPC::Halt() {
  FTargetX = FStartX = FX;
  FTargetY = FStartY = FY;
  FFrameTime = qel_NowTime;
  FMoving = 0;
}

void Tqel_NPC::StopHere() {
  FStartX = FTargetX = FX;
  FStartY = FTargetY = FY;
  FStopTime = qel_NowTime;
  FMoving = 0;
}

void Tqel_NPC::PickWanderTarget() {
  if (FWander == 1) {
    const bool atHome = FX == FHomeX && FY == FHomeY;
    FTargetX = atHome ? FAltX : FHomeX;
    FTargetY = atHome ? FAltY : FHomeY;
    return;
  }
  const uint8_t kind = KindOfScene();
  const int32_t r = WanderRadius(FWander, kind);
  // The home point comes from the map's NPC file and may lie at the end of
  // the range: the sum is taken wide before it becomes a map word.
  const int64_t wideX = int64_t{FHomeX} + NpcRandom(static_cast<uint32_t>(2 * r)) - r;
  const int64_t wideY = int64_t{FHomeY} + NpcRandom(static_cast<uint32_t>(2 * r)) - r;
  int32_t x = static_cast<uint16_t>(std::max<int64_t>(wideX, 0));
  int32_t y = static_cast<uint16_t>(std::max<int64_t>(wideY, 0));
  if ((x ^ y) & 1) ++x;
  if (qel_MapCtrl) {
    if (kind == 0 || kind == 1) {
      qel_MapCtrl->FindFreeSpot(x, y, 50);
    } else if (kind == 6 || kind == 8) {
      if (!qel_MapCtrl->FindDiamondSpotNear(x, y, FX, FY)) {
        x = FHomeX;
        y = FHomeY;
      }
    }
  }
  FTargetX = x;
  FTargetY = y;
}

void Tqel_NPC::Say(const std::string& text) {
  const int32_t viewX = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  FBubbleDX = FX - viewX > 400 ? -40 : 40;
  FBubbleDY = -200;
  FBubbleOn = true;
  FBubbleTime = qel_NowTime;
  FBubbleText = text;
}

void Tqel_NPC::WalkStep() {
  if (FTargetX == FStartX && FTargetY == FStartY) {
    FX = FStartX;
    FY = FStartY;
    FStopTime = qel_NowTime;
    FMoving = 0;
    return;
  }
  // A point from a map's NPC file may lie at either end of the range: the
  // distance is taken wide, and a target that far stops the walk.
  const int64_t dx = int64_t{FTargetX} - FStartX, dy = int64_t{FTargetY} - FStartY;
  if (std::abs(dx) >= 3000 || std::abs(dy) >= 3000) {
    StopHere();
    return;
  }
  int32_t x = 0, y = 0;
  WalkPoint(FStartX, FStartY, FTargetX, FTargetY, FSpeed, qel_NowTime - FFrameTime, FLeg, x, y);
  if (BlockedAt(x, y)) {
    StopHere();
    return;
  }
  FX = x;
  FY = y;
  if (x == FTargetX && y == FTargetY) {
    FStopTime = qel_NowTime;
    FMoving = 0;
    FStartX = FTargetX;
    FStartY = FTargetY;
  }
  if (qel_NowTime - FStepTime > FFrameDelay) {
    FFrame = static_cast<uint8_t>((FFrame + 1) % FFrameCount);
    FStepTime = qel_NowTime;
  }
}

void Tqel_NPC::StartWander() {
  FMoving = 1;
  PickWanderTarget();
  FStartX = FX;
  FStartY = FY;
  FFrameTime = FStopTime = qel_NowTime;
  FDir = static_cast<uint8_t>(Tqel_Man::FaceOf(FX, FY, FTargetX, FTargetY));
}

void Tqel_NPC::EndBubble() {
  FBubbleOn = false;
  FBubbleText.clear();
}
