// The shown children: their list, the moves the server and their parents
// give them, the appear/vanish effect and the frame's tick.
#include "world/man/children.h"

#include <algorithm>
#include <cmath>

#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/lists/player_list.h"
#include "world/lists/world_helpers.h"
#include "world/man/city_kids.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/path/ground_view.h"
#include "world/sea_service.h"
#include "world/world_services.h"

TMorv_ChildManager* qel_Children = nullptr;
TChildWindowService* qel_ChildWindowService = nullptr;

namespace {

constexpr uint32_t kChildSpeechLife = 2000;
constexpr uint32_t kChildRouteReportMs = 300000;
constexpr int kChildEffectSteps = 24;
constexpr int32_t kChildSpot = 60;
constexpr int32_t kChildSceneSpot = 90;
constexpr int32_t kChildCoachSpot = 40;
constexpr int32_t kChildNameBytes = 16;

std::string ChildShortText(const uint8_t* p, size_t capacity) {
  const size_t n = std::min<size_t>(p[0], capacity);
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}

uint16_t ChildSceneMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

Tqel_Man* ChildParentMan(int32_t childId) {
  if (!qel_Mans) return nullptr;
  return qel_Mans->GetMan(qel_Mans->IndexOfMan(RoleIdOfChild(childId)));
}

// A spot around (x, y), or (x, y) itself when none is free.
void ChildSpotOr(int32_t x, int32_t y, int32_t distance, uint8_t direction, int32_t& outX,
                 int32_t& outY) {
  if (!FindFreeSpotAround(x, y, distance, direction, outX, outY)) {
    outX = x;
    outY = y;
  }
}

std::string ChildText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void SetPlayerHasChild(int32_t roleId, uint8_t flag) {
  if (!qel_Players) return;
  if (Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)))
    p->FChildFlag = flag;
}

int32_t ChildElapsed(uint32_t since) {
  const int32_t e = static_cast<int32_t>(qel_NowTime - since);
  return e > 0 ? e : 0;
}

}  // namespace

TChildRecord ReadChildRecord(const uint8_t* p) {
  TChildRecord r;
  r.Id = lebytes::I32(p, 0);
  r.Look = p[4];
  r.Face = p[5];
  for (int k = 0; k < 3; ++k) r.Worn[static_cast<size_t>(k)] = lebytes::U16(p, 6 + 2 * k);
  r.Name = ChildShortText(p + 12, kChildNameBytes);
  r.State = p[29];
  r.WorkTool = lebytes::U16(p, 30);
  r.WorkSlot = p[32];
  r.X = lebytes::U16(p, 33);
  r.Y = lebytes::U16(p, 35);
  r.CreatureFigure = lebytes::U16(p, 37);
  return r;
}

// --- one child

TMorv_ChildMan::TMorv_ChildMan() : Tqel_MapObject(TMapObjectClass::ChildMan) {
  FFrameTime = qel_NowTime;
}

void TMorv_ChildMan::SetName(const std::string& name) {
  FName = name.substr(0, kChildNameBytes);
}

void TMorv_ChildMan::SetAction(uint8_t action, uint8_t frame, uint16_t interval,
                               uint8_t frameCount) {
  if (FAction == action) return;
  FAction = action;
  FFrame = frame;
  FFrameInterval = interval;
  FFrameCount = frameCount;
}

void TMorv_ChildMan::LoadFromRecord(const TChildRecord& rec) {
  SetName(rec.Name);
  FLook = rec.Look;
  FFace = rec.Face;
  FState = rec.State;
  for (size_t k = 0; k < 3; ++k) FWorn[k].Code = rec.Worn[k];
  FDirection = 4;
  ChildSpotOr(rec.X, rec.Y, kChildSpot, 4, FX, FY);
  FTargetX = FStartX = FX;
  FTargetY = FStartY = FY;
  FMapId = ChildSceneMap();
  if (rec.CreatureFigure != 0) {
    FAsNpc = 1;
    if (const NpcRecord* npc = FindNpc(rec.CreatureFigure))
      FNpcSprite = static_cast<uint16_t>(npc->FigureCode);
  }
}

void TMorv_ChildMan::PlaceAt(int32_t x, int32_t y, uint8_t direction) {
  FTargetX = FX = FStartX = x;
  FTargetY = FY = FStartY = y;
  FMoveStartTime = qel_NowTime;
  SetAction(kChildStanding, 0, 100, 8);
  FDirection = direction;
}

void TMorv_ChildMan::WalkTo(int32_t x, int32_t y) {
  FTargetX = x;
  FTargetY = y;
  FStartX = FX;
  FStartY = FY;
  FMoveStartTime = qel_NowTime;
  SetAction(kChildWalking, 0, 100, 8);
  FDirection = static_cast<uint8_t>(DirectionTo(FStartX, FStartY, x, y));
}

void TMorv_ChildMan::BoatWalkTo(int32_t x, int32_t y) {
  FTargetX = x;
  FTargetY = y;
  FStartX = FBoatX;
  FStartY = FBoatY;
  FMoveStartTime = qel_NowTime;
  SetAction(kChildWalking, 0, 100, 8);
  FDirection = static_cast<uint8_t>(DirectionTo(FStartX, FStartY, x, y));
}

void TMorv_ChildMan::StartJump(int32_t x0, int32_t y0, int32_t tx, int32_t ty) {
  if (tx == FX && ty == FY) return;
  FX = FStartX = x0;
  FY = FStartY = y0;
  FTargetX = tx;
  FTargetY = ty;
  FMoveStartTime = qel_NowTime;
  FDirection = static_cast<uint8_t>(DirectionTo(x0, y0, tx, ty));
  const TGroundVec g =
      qel_GroundView
          ? qel_GroundView->ViewToWorld({static_cast<float>(x0), static_cast<float>(y0), 0})
          : TGroundVec{};
  const TGroundVec l =
      qel_GroundView
          ? qel_GroundView->ViewToWorld({static_cast<float>(tx), static_cast<float>(ty), 0})
          : TGroundVec{};
  const double ox = l.X - g.X, oy = l.Y - g.Y;
  const double o = std::sqrt(ox * ox + oy * oy);
  // A leap of no length (from its own target, or with no ground view to
  // measure it) would divide by zero: the child is put there instead.
  if (!qel_GroundView || o == 0) {
    PlaceAt(tx, ty, FDirection);
    return;
  }
  const double r = std::sqrt(o * 0.008 / 0.866);
  FJumpVZ = static_cast<float>(-r * 1.732 / 2);
  FJumpVX = static_cast<float>(r * ox / (2 * o));
  FJumpVY = static_cast<float>(r * oy / (2 * o));
  FJumpTime = static_cast<int32_t>(-2.0 * FJumpVZ * 5 / 0.024);
  FJumpX0 = g.X;
  FJumpY0 = g.Y;
  FJumpZ0 = 0;
  FAction = kChildJumping;
}

void TMorv_ChildMan::StepAnimation(uint32_t delay) {
  if (FFrameInterval == 0 || qel_NowTime - FFrameTime <= delay) return;
  FFrameTime = qel_NowTime;
  if (++FFrame >= FFrameCount) FFrame = 0;
}

void TMorv_ChildMan::StepWalk(int32_t& x, int32_t& y) {
  if (FTargetX == FStartX && FTargetY == FStartY) {
    FAction = kChildStanding;
    if (IsCityWalking()) NextRouteStep();
    return;
  }
  int32_t nx = 0, ny = 0;
  WalkSegmentPoint(FStartX, FStartY, FTargetX, FTargetY, FSpeed, ChildElapsed(FMoveStartTime), nx,
                   ny);
  x = nx;
  y = ny;
  if (nx == FTargetX && ny == FTargetY) {
    FAction = kChildStanding;
    if (IsCityWalking()) NextRouteStep();
  }
}

void TMorv_ChildMan::StepJump() {
  const float t = static_cast<float>(ChildElapsed(FMoveStartTime));
  const float gx = t * FJumpVX / 5 + FJumpX0;
  const float gy = t * FJumpVY / 5 + FJumpY0;
  const float z = t * FJumpVZ / 5 + FJumpZ0 + 0.004f * t * t / 25;
  if (z > 0 || !qel_GroundView) {
    FX = FTargetX;
    FY = FTargetY;
    FAction = kChildStanding;
    return;
  }
  const TGroundVec v = qel_GroundView->WorldToView({gx, gy, z});
  FX = static_cast<int32_t>(std::trunc(v.X));
  FY = static_cast<int32_t>(std::trunc(v.Y));
  if ((FX + FY) % 2 != 0) ++FX;
}

bool TMorv_ChildMan::TickEffect() {
  if (FEffectShade == 255) return true;
  const uint32_t now = qel_NowTime;
  if (now - FEffectTime > FEffectInterval) {
    if (++FEffectStep >= kChildEffectSteps) {
      FEffectStep = 0;
      switch (FEffectMode) {
        case kChildEffectRestartRoute:
          RestartRoute();
          FEffect = 0;
          break;
        case kChildEffectComeBack:
          FEffect = 0;
          break;
        case kChildEffectVanish:
          FShown = 0;
          // The list frees the child after its loop: freeing it here would
          // pull the child out from under its own tick.
          if (FOwner) FOwner->FRemoveAfterTick.push_back(FChildId);
          return false;
        default:
          break;
      }
    }
    if (FEffectStep % 6 == 0) {
      if (FEffectMode == kChildEffectRestartRoute || FEffectMode == kChildEffectVanish) {
        FEffectShade = static_cast<uint8_t>(FEffectShade + 10);
        if (FEffectShade >= 40) FEffectShade = 255;
      } else if (FEffectMode == kChildEffectComeBack && FEffectShade > 0) {
        FEffectShade = static_cast<uint8_t>(FEffectShade - 10);
      }
    }
    FEffectTime = now;
  }
  if (now - FSpinTime > 50) {
    FDirection = static_cast<uint8_t>((FDirection + 1) % 8);
    FSpinTime = now;
  }
  return true;
}

void TMorv_ChildMan::Tick() {
  const uint32_t now = qel_NowTime;
  uint32_t delay = FFrameInterval;
  if (FAction == kChildStanding || FAction == 5)
    delay = FFrameInterval + 50u;
  else if (FAction == kChildWalking)
    delay = static_cast<uint32_t>(FWalkFrameDelay);
  else if (FAction == kChildJumping)
    delay = 50;
  StepAnimation(delay);
  if (IsCityWalking() && FOwner && FOwner->IsOwnChild(*this) &&
      now - FRouteReportTime > kChildRouteReportMs) {
    FAction = kChildStanding;
    if (qel_MsgSender) qel_MsgSender->SendChildRequest(29, std::string());
    FRouteReportTime = now;
    return;
  }
  switch (FAction) {
    case kChildStanding:
      if (FEffect != 0 && !TickEffect()) return;
      break;
    case kChildWalking:
      StepWalk(FX, FY);
      break;
    case kChildJumping:
      StepJump();
      break;
    default:
      break;
  }
  if (FSpeaking != 0 && now - FSpeechTime > kChildSpeechLife) {
    FSpeaking = 0;
    FSpeechText.clear();
  }
}

void TMorv_ChildMan::TickAtSea() {
  uint32_t delay = FFrameInterval;
  if (FAction == kChildStanding)
    delay = FFrameInterval + 50u;
  else if (FAction == kChildWalking)
    delay = static_cast<uint32_t>(FWalkFrameDelay);
  StepAnimation(delay);
  if (FAction == kChildWalking) StepWalk(FBoatX, FBoatY);
}

// --- the list

TMorv_ChildManager::TMorv_ChildManager() = default;
TMorv_ChildManager::~TMorv_ChildManager() {
  if (qel_Children == this) qel_Children = nullptr;
}

int32_t TMorv_ChildManager::OwnChildId() const {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? ChildIdOfRole(own->FRoleID) : 0;
}

int TMorv_ChildManager::IndexOfChild(int32_t childId) const {
  for (int i = 0; i < FCount; ++i)
    if (FChildren[static_cast<size_t>(i)] && FChildren[static_cast<size_t>(i)]->FChildId == childId)
      return i;
  return -1;
}

TMorv_ChildMan* TMorv_ChildManager::GetChild(int index) const {
  if (index < 0 || index >= FCount) return nullptr;
  return FChildren[static_cast<size_t>(index)].get();
}

int TMorv_ChildManager::FirstFreeSlot() const {
  for (int i = 0; i < kMaxChildren; ++i)
    if (!FChildren[static_cast<size_t>(i)]) return i;
  return -1;
}

int TMorv_ChildManager::AddChild(int32_t childId) {
  if (IndexOfChild(childId) >= 0) return -1;
  const int slot = FirstFreeSlot();
  // A full list drops the newcomer.
  if (slot < 0) return -1;
  ++FLiveCount;
  if (slot == FCount) ++FCount;
  auto child = std::make_unique<TMorv_ChildMan>();
  child->SetId(childId);
  child->FOwner = this;
  if (childId == OwnChildId()) FOwnChild = child.get();
  FChildren[static_cast<size_t>(slot)] = std::move(child);
  return slot;
}

void TMorv_ChildManager::RemoveChild(int32_t childId) {
  const int slot = IndexOfChild(childId);
  if (slot < 0) return;
  --FLiveCount;
  if (FChildren[static_cast<size_t>(slot)].get() == FOwnChild) {
    FOwnChild = nullptr;
    ClearOwnChildItems();
  } else if (childId == OwnChildId()) {
    ClearOwnChildItems();
  }
  FChildren[static_cast<size_t>(slot)].reset();
  while (FCount > 0 && !FChildren[static_cast<size_t>(FCount - 1)]) --FCount;
}

void TMorv_ChildManager::ClearExceptOwn() {
  int ownSlot = -1;
  for (int i = 0; i < kMaxChildren; ++i) {
    auto& c = FChildren[static_cast<size_t>(i)];
    if (!c) continue;
    if (c.get() == FOwnChild) {
      ownSlot = i;
      continue;
    }
    c.reset();
  }
  FLiveCount = ownSlot >= 0 ? 1 : 0;
  FCount = ownSlot + 1;
}

int TMorv_ChildManager::AddOrUpdateChild(const TChildRecord& rec) {
  int slot = AddChild(rec.Id);
  if (slot >= 0) {
    TMorv_ChildMan& c = *FChildren[static_cast<size_t>(slot)];
    c.LoadFromRecord(rec);
    c.SetAction(kChildStanding, 0, 100, 8);
  } else {
    slot = IndexOfChild(rec.Id);
    if (slot < 0) return -1;  // the list is full
    TMorv_ChildMan& c = *FChildren[static_cast<size_t>(slot)];
    c.FState = rec.State;
    c.FLook = rec.Look;
    c.FFace = rec.Face;
  }
  if (Tqel_Man* parent = ChildParentMan(rec.Id)) parent->FHasChild = true;
  return slot;
}

void TMorv_ChildManager::ReadChildList(const std::string& body) {
  const auto* p = reinterpret_cast<const uint8_t*>(body.data());
  for (size_t at = 0; at + kChildRecordSize <= body.size(); at += kChildRecordSize) {
    const TChildRecord rec = ReadChildRecord(p + at);
    if (rec.State == kChildCityWalkA || rec.State == kChildCityWalkB) continue;
    const int slot = AddOrUpdateChild(rec);
    if (qel_Kids) qel_Kids->StoreKidFromChild(rec);
    SetPlayerHasChild(RoleIdOfChild(rec.Id), 1);
    if (rec.State == kChildWorking && slot >= 0) {
      TMorv_ChildMan& c = *FChildren[static_cast<size_t>(slot)];
      c.FWorkSlot = rec.WorkSlot;
      c.FWorkTool = static_cast<int16_t>(rec.WorkTool);
      c.StartWork();
    }
  }
}

void TMorv_ChildManager::SetChildName(int32_t childId, const std::string& name) {
  if (TMorv_ChildMan* c = GetChild(IndexOfChild(childId))) c->SetName(name);
}

void TMorv_ChildManager::SetChildWornItem(int32_t childId, uint16_t code, uint8_t slotKind,
                                          uint8_t grade, uint16_t value) {
  TMorv_ChildMan* c = GetChild(IndexOfChild(childId));
  if (!c) return;
  int k = -1;
  if (slotKind == 1) k = 0;
  if (slotKind == 3) k = 1;
  if (slotKind == 6) k = 2;
  if (k < 0) return;
  c->FWorn[static_cast<size_t>(k)] = {code, value, grade};
}

TMorv_ChildMan* TMorv_ChildManager::ChildOfRole(int32_t roleId) const {
  return GetChild(IndexOfChild(ChildIdOfRole(roleId)));
}

int TMorv_ChildManager::ShowChildOfMan(int32_t childId, int slot) {
  if (slot == -1) slot = IndexOfChild(childId);
  TMorv_ChildMan* c = GetChild(slot);
  if (!c) {
    // Not shown yet: the kid table rebuilds it beside its parent.
    if (qel_Kids) qel_Kids->ShowKidOfPlayer(RoleIdOfChild(childId), -1);
    return IndexOfChild(childId);
  }
  if (qel_Mans) {
    const int manIndex = qel_Mans->IndexOfMan(RoleIdOfChild(childId));
    if (Tqel_Man* parent = qel_Mans->GetMan(manIndex)) {
      int32_t x = 0, y = 0;
      ChildSpotOr(parent->FX, parent->FY, kChildSpot, parent->FDir, x, y);
      c->PlaceAt(x, y, c->FDirection);
      if (parent->FCartID != 0) {
        PlaceChildBehindMan(manIndex, -1);
      } else if (parent->FBoatID != 0) {
        c->FBoatID = parent->FBoatID;
        c->FBoatX = parent->FBoatX;
        c->FBoatY = parent->FBoatY;
      }
    }
  }
  c->FMapId = ChildSceneMap();
  return slot;
}

void TMorv_ChildManager::PlaceChildBehindMan(int manIndex, int32_t cartId) {
  Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(manIndex) : nullptr;
  if (!man) return;
  TMorv_ChildMan* c = ChildOfRole(man->FRoleID);
  if (!c || c->FState != kChildWithParent) return;
  int32_t x = 0, y = 0;
  ChildSpotOr(man->FX, man->FY, kChildCoachSpot, man->FDir, x, y);
  c->PlaceAt(x, y, 4);
  c->FCartID = cartId == -1 ? man->FCartID : cartId;
}

void TMorv_ChildManager::SetChildOnBoat(int32_t roleId, int32_t value) {
  if (TMorv_ChildMan* c = ChildOfRole(roleId)) c->FBoatID = value;
}

void TMorv_ChildManager::SetChildBoatPosition(int32_t roleId, int32_t x, int32_t y) {
  if (TMorv_ChildMan* c = ChildOfRole(roleId))
    ChildSpotOr(x, y, kChildSpot, 6, c->FBoatX, c->FBoatY);
}

void TMorv_ChildManager::ChildBoatMove(uint8_t mode, int32_t roleId, int32_t x, int32_t y,
                                       uint8_t direction) {
  TMorv_ChildMan* c = ChildOfRole(roleId);
  if (!c) return;
  if (mode == 1) {
    int32_t sx = 0, sy = 0;
    ChildSpotOr(x, y, kChildSpot, direction, sx, sy);
    c->BoatWalkTo(sx, sy);
  } else {
    c->FBoatX = x;
    c->FBoatY = y;
  }
}

void TMorv_ChildManager::ChildWalkTo(int32_t childId, int32_t x, int32_t y, uint8_t direction) {
  TMorv_ChildMan* c = GetChild(IndexOfChild(childId));
  if (!c || !c->FShown || c->FState != kChildWithParent) return;
  int32_t sx = 0, sy = 0;
  ChildSpotOr(x, y, kChildSpot, direction, sx, sy);
  c->WalkTo(sx, sy);
}

void TMorv_ChildManager::ChildJump(int32_t roleId, int32_t tx, int32_t ty) {
  TMorv_ChildMan* c = ChildOfRole(roleId);
  if (c && c->FState == kChildWithParent) c->StartJump(c->FX, c->FY, tx, ty);
}

void TMorv_ChildManager::SetChildSpeed(int32_t roleId, int32_t speed) {
  TMorv_ChildMan* c = ChildOfRole(roleId);
  if (c && !c->IsCityWalking()) c->FSpeed = speed;
}

void TMorv_ChildManager::StartEffect(int slot, uint8_t mode) {
  TMorv_ChildMan* c = GetChild(slot);
  if (!c) return;
  LoadEffectPictures();
  const uint32_t now = qel_NowTime;
  c->FEffect = 2;
  c->FEffectStep = 0;
  c->FSpinTime = c->FEffectTime = now;
  c->FEffectInterval = 100;
  if (mode == kChildEffectRestartRoute || mode == kChildEffectVanish) {
    c->FEffectShade = 0;
    c->FEffectMode = mode;
    c->FSpeed = 260;
    c->FRouteReportTime = now;
  } else {
    c->FEffectShade = 40;
    c->FEffectMode = kChildEffectComeBack;
    c->FShown = 1;
    if (const Tqel_Man* parent = ChildParentMan(c->FChildId)) c->FSpeed = parent->GetMoveSpeed();
  }
}

void TMorv_ChildManager::EnterScene(uint16_t map) {
  ClearExceptOwn();
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (FOwnChild && FOwnChild->FState == kChildWithParent && own) {
    int32_t x = 0, y = 0;
    ChildSpotOr(own->FX, own->FY, kChildSceneSpot, own->FDir, x, y);
    FOwnChild->PlaceAt(x, y, FOwnChild->FDirection);
    FOwnChild->FMapId = map;
    FOwnChild->FSpeed = own->GetMoveSpeed();
  }
  if (qel_Kids) qel_Kids->ShowCityKids();
}

// --- message 191's state changes

void TMorv_ChildManager::SetChildState(int32_t childId, uint8_t state) {
  // The city's record follows whether or not the child is in view.
  if (qel_Kids) qel_Kids->SetKidState(childId, state);
  const int slot = IndexOfChild(childId);
  TMorv_ChildMan* c = GetChild(slot);
  if (!c) return;
  c->FState = state;
  if (state == kChildCityWalkA || state == kChildCityWalkB)
    StartEffect(slot, kChildEffectRestartRoute);
  else if (state == kChildWorking && c == FOwnChild)
    c->StartWork();
}

void TMorv_ChildManager::ChildComesBack(int32_t childId) {
  if (qel_Kids) qel_Kids->SetKidState(childId, kChildWithParent);
  int slot = IndexOfChild(childId);
  TMorv_ChildMan* c = GetChild(slot);
  if (!c) {
    slot = ShowChildOfMan(childId, -1);
    c = GetChild(slot);
    if (!c) return;
    if (c->IsCityWalking()) StartEffect(slot, kChildEffectComeBack);
  } else if (c->IsCityWalking()) {
    StartEffect(slot, kChildEffectComeBack);
    ShowChildOfMan(childId, slot);
  }
  if (c->FState == kChildWorking) c->StopWork();
  c->FState = kChildWithParent;
  if (Tqel_Man* parent = ChildParentMan(childId)) parent->FHasChild = true;
}

void TMorv_ChildManager::ChildLeaves(int32_t childId) {
  RemoveChild(childId);
  SetPlayerHasChild(RoleIdOfChild(childId), 0);
}

void TMorv_ChildManager::StopChildWork(int32_t childId) {
  // As with any state, the city's record follows a child out of view too.
  if (qel_Kids) qel_Kids->SetKidState(childId, kChildWorkStopped);
  TMorv_ChildMan* c = GetChild(IndexOfChild(childId));
  if (!c) return;
  if (c->FState == kChildWorking) c->StopWork();
  c->FState = kChildWorkStopped;
  if (qel_WorkSpotService) qel_WorkSpotService->ClearWorkClick();
  FSkillKind = 0;
  if (c == FOwnChild)
    PostNotice(ChildText("工具或种子用完，小孩停止做技能"));
}

void TMorv_ChildManager::SetOwnChildState(uint8_t state) {
  if (FOwnChild) FOwnChild->FState = state;
  if (qel_Kids) qel_Kids->SetKidState(OwnChildId(), kChildWorkStopped);
}

// --- the frame

void TMorv_ChildManager::Tick() {
  // While the world is shown at sea the children walk their boat positions.
  const bool atSea = qel_SeaService && qel_SeaService->SeaMode();
  for (int i = 0; i < FCount; ++i) {
    TMorv_ChildMan* c = FChildren[static_cast<size_t>(i)].get();
    if (!c) continue;
    try {
      if (atSea)
        c->TickAtSea();
      else
        c->Tick();
    } catch (...) {
      // One child's failing tick does not stop the others.
    }
  }
  for (int32_t id : FRemoveAfterTick) RemoveChild(id);
  FRemoveAfterTick.clear();
  if (qel_Kids) qel_Kids->ExpireKids();
  StepOwnChildPath();
}
