#include "features/sea/morv_boat.h"

#include <cmath>

#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "features/sea/sea_zone_edit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"
#include "world/world_services.h"

namespace {

constexpr TBoatKindInfo kBoatKinds[8] = {
    {20601, 400, 214, 114, 110, 55},  {20602, 400, 214, 114, 110, 55},
    {20603, 500, 220, 224, 110, 120}, {20604, 500, 220, 224, 110, 120},
    {20605, 600, 270, 224, 135, 130}, {20606, 600, 270, 224, 135, 130},
    {20602, 400, 214, 114, 110, 55},  {20601, 500, 214, 114, 110, 55},
};

struct TBowOffset {
  int32_t X, Y;
};
// By facing, for kinds 1, 2, 7, 8 / 3, 4 / 5, 6.
constexpr TBowOffset kBow[3][8] = {
    {{0, -34}, {-30, -25}, {-40, 0}, {-30, 25}, {0, 34}, {32, 20}, {40, 0}, {32, -20}},
    {{0, -50}, {-50, -43}, {-50, 0}, {-50, 43}, {0, 50}, {47, 30}, {50, 0}, {47, -30}},
    {{0, -66}, {-50, -48}, {-75, 0}, {-50, 48}, {0, 50}, {64, 35}, {75, 0}, {64, -35}},
};

int KindGroup(uint8_t kind) {
  if (kind == 3 || kind == 4) return 1;
  if (kind == 5 || kind == 6) return 2;
  return 0;
}

// The step of a moving boat each 100 ms: the velocity scaled, held in single
// precision and rounded half to even.
int32_t StepCoordinate(int32_t at, int32_t velocity) {
  const float next = static_cast<float>(at) + static_cast<float>(velocity) * 0.1259f;
  return static_cast<int32_t>(std::nearbyint(next));
}

constexpr uint16_t kNameWhite = 0xFFFF, kNameOrange = 0xFC00;

}  // namespace

const TBoatKindInfo* BoatKindInfo(int kind) {
  return kind >= 1 && kind <= 8 ? &kBoatKinds[kind - 1] : nullptr;
}

TMorv_Boat* TMorv_Boat::Create(int kind) {
  const TBoatKindInfo* info = BoatKindInfo(kind);
  if (!info) return nullptr;
  auto* b = new TMorv_Boat();
  b->FKind = static_cast<uint8_t>(kind);
  b->FPicture = info->Picture;
  b->FFrameInterval = info->FrameInterval;
  b->FBoxWidth = info->BoxWidth;
  b->FBoxHeight = info->BoxHeight;
  b->FAnchorX = info->AnchorX;
  b->FAnchorY = info->AnchorY;
  return b;
}

TMorv_Boat::~TMorv_Boat() {
  if (qel_BoatManager && qel_BoatManager->FOwnBoat == this) qel_BoatManager->FOwnBoat = nullptr;
}

void TMorv_Boat::SetMotionState(uint8_t state) {
  if (state == FMotion) return;
  FMotion = state;
  FFrame = 0;
}

bool TMorv_Boat::IsOwnCharactersShip() const {
  return FId != 0 && FId == sea::OwnId();
}

void TMorv_Boat::Tick() {
  const uint32_t now = qel_NowTime;
  if (IsOwnCharactersShip() && FStrikeSent == 0) {
    if (Tqel_Man* own = sea::OwnMan()) StrikeNearby(own->GetX(), own->GetY());
  }
  if (IsOwnCharactersShip() && sea::CurrentMap() == kSeaZoneMap && FSide < 2) UpdateZoneGates();
  if (FMotion == kBoatSunk) return;
  if (FMotion == kBoatMoving) {
    if (FDestX == FCourseX && FDestY == FCourseY) {
      FMotion = kBoatIdle;
      return;
    }
    Move(now);
  }
  Animate(now);
}

void TMorv_Boat::UpdateZoneGates() {
  if (!qel_BoatManager) return;
  // The passages the boats sail through, a little inside the gates' hit
  // areas.
  static const TSeaPolygon passageA({{5250, 5340}, {5460, 5460}, {5460, 5710}, {5160, 5550}});
  static const TSeaPolygon passageB({{4720, 5730}, {4940, 5850}, {4940, 6110}, {4630, 5940}});
  TMorv_BoatManager& m = *qel_BoatManager;
  bool a = false, b = false;
  for (int i = 0; i < m.FBoatHighWater && !(a && b); ++i) {
    const TMorv_Boat* boat = m.GetBoat(i);
    if (!boat) continue;
    a = a || passageA.Contains(boat->FX, boat->FY);
    b = b || passageB.Contains(boat->FX, boat->FY);
  }
  m.Zone().ShowGatesOpen(a, b);
}

void TMorv_Boat::Move(uint32_t now) {
  const uint32_t elapsed = now - FLastMoveTime;
  if (elapsed >= 100) {
    FDestX = StepCoordinate(FDestX, FVelocityX);
    FDestY = StepCoordinate(FDestY, FVelocityY);
    // A late frame catches up one step per frame.
    FLastMoveTime = now - (elapsed - 100);
    FX = FDestX;
    FY = FDestY;
  }
  if (IsOwnCharactersShip()) {
    if (Tqel_Man* own = sea::OwnMan()) {
      own->SetX(FX);
      own->SetY(FY);
    }
  }
  if (FX < 0) {
    FX = 0;
    FMotion = kBoatIdle;
  }
  if (FY < 0) {
    FY = 0;
    FMotion = kBoatIdle;
  }
  int32_t bx = 0, by = 0;
  if (GetBowPoint(bx, by) && bx >= 0 && by >= 0 && bx < kSeaMapWidth && by < kSeaMapHeight) {
    // Before land the boat waits, still moving, for the next course.
    if (sea::IsWaterAt(bx, by) || sea::IsWaterAt(FX, FY)) FVelocityX = FVelocityY = 0;
  }
  TMorv_BoatManager* m = qel_BoatManager;
  if (m && m->FOwnBoat == this && m->FRaining &&
      !(FX >= m->FRainLeft && FX < m->FRainRight && FY >= m->FRainTop && FY < m->FRainBottom))
    m->FreeRain();
}

void TMorv_Boat::Animate(uint32_t now) {
  if (FFrameInterval > 0 && now - FLastFrameTime > FFrameInterval) {
    ++FFrame;
    if (FFrame >= FFrameCount) FFrame = 0;
    FLastFrameTime = now;
  }
  if (now - FLastGlowTime > 150) {
    ++FGlowFrame;
    if (FGlowFrame > FGlowMax) FGlowFrame = 0;
    FLastGlowTime = now;
  }
}

bool SeaBowPoint(uint8_t kind, uint8_t facing, int32_t x, int32_t y, int32_t& bx, int32_t& by) {
  if (facing > 7) return false;
  const TBowOffset o = kBow[KindGroup(kind)][facing];
  bx = x + o.X;
  by = y + o.Y;
  return true;
}

int32_t SeaStepCoordinate(int32_t at, int32_t velocity) {
  return StepCoordinate(at, velocity);
}

bool TMorv_Boat::GetBowPoint(int32_t& x, int32_t& y) const {
  if (FFacing > 7) return false;
  const TBowOffset o = kBow[KindGroup(FKind)][FFacing];
  x = FX + o.X;
  y = FY + o.Y;
  return true;
}

void TMorv_Boat::SteerTo(int32_t tx, int32_t ty) {
  if (FInFort) return;
  FSteerMarkX = FCourseX;
  FSteerMarkY = FCourseY;
  SetMotionState(kBoatMoving);
  const uint8_t d = GetDir8(FX, FY, tx, ty);
  if (!qel_BoatManager || FId != qel_BoatManager->FOwnBoatId) return;
  if (tx == FSteerMarkX && ty == FSteerMarkY) return;
  const uint16_t h = GetHeadingTo(d, FX, FY, tx, ty);
  if (std::abs(int{FHeading} - int{h}) < 3) return;
  FHeading = h;
  std::string body;
  lebytes::PutU16(body, h);
  lebytes::PutU16(body, static_cast<uint16_t>(tx));
  lebytes::PutU16(body, static_cast<uint16_t>(ty));
  lebytes::PutU8(body, d);
  sea::SendShip(16, body);
  if (qel_CtrlBoat) {
    qel_CtrlBoat->FUnderWay = true;
    qel_CtrlBoat->FHints[2] = plat::Utf8ToGbk("停泊");
  }
}

void TMorv_Boat::Draw(int32_t viewX, int32_t viewY) {
  const int32_t action = FMotion == kBoatMoving ? 1 : (FMotion == kBoatIdle || FMotion == kBoatSunk ? 2 : 0);
  if (FInFort) return;
  const bool stippled = (FKind == 7 && FMotion != kBoatSunk) || FKind == 8;
  if (qel_MainRole)
    qel_MainRole->DrawNpc(FX - viewX, FY - viewY, this, FPicture, action, FFacing, FFrame,
                          qel_FrameBuffer, stippled ? 10 : 0, 0, 1, 1, 0, 0);
  if (IsSeaNight() && FMotion != kBoatSunk) DrawNightGlow(viewX, viewY);
}

void TMorv_Boat::DrawNightGlow(int32_t viewX, int32_t viewY) {
  DrawSeaNightGlow(FKind, FGlowFrame, FX, FY, viewX, viewY);
}

bool IsSeaNight() {
  const uint8_t hour = qel_SceneService ? qel_SceneService->GameHour() : 0;
  return hour < 2 || hour == 11;
}

void DrawSeaNightGlow(uint8_t kind, uint8_t glowFrame, int32_t x, int32_t y, int32_t viewX,
                      int32_t viewY) {
  const TBoatKindInfo* info = BoatKindInfo(kind);
  if (!qel_BoatManager || !info) return;
  // "AFire" for the big ships, "BFire" for the middle ones, "CFire" else.
  const int group = (kind == 5 || kind == 6) ? 1 : (kind == 3 || kind == 4) ? 2 : 3;
  const Tqel_PlainPic* glow = qel_BoatManager->GlowPicture(group, glowFrame + 1);
  // The glow is combined into the frame itself, the brighter of the two
  // pixels winning, over the ship's sprite box cut to the screen.
  Tqel_PlainPic& frame = qel_FrameBuffer;
  if (!glow || !frame.FPixels) return;
  const int32_t left = x - info->AnchorX - viewX, top = y - info->AnchorY - viewY;
  plat::TRect box{left, top, left + info->BoxWidth, top + info->BoxHeight};
  // A glow picture smaller than the box lights only what it holds.
  box.Right = std::min(box.Right, left + glow->FWidth);
  box.Bottom = std::min(box.Bottom, top + glow->FHeight);
  plat::TRect dest;
  if (!plat::IntersectRect(dest, box, plat::TRect{0, 0, 800, 600})) return;
  if (!plat::IntersectRect(dest, dest, plat::TRect{0, 0, frame.FWidth, frame.FHeight})) return;
  const plat::TRect src{dest.Left - left, dest.Top - top, dest.Right - left, dest.Bottom - top};
  BlitMax16(glow->FPixels, frame.FPixels, src, dest.Left, dest.Top, glow->FPitch, frame.FPitch);
}

void TMorv_Boat::DrawName(int32_t viewX, int32_t viewY) {
  if (!qel_Chinese || !qel_BackSurface || FName.empty()) return;
  const int32_t w = 8 * static_cast<int32_t>(FName.size());
  const int32_t x = FX - viewX - 64 + (128 - w) / 2;
  const int32_t y = FY - viewY - 20;
  // The attackers of the sea headquarters (side 2 and above) in orange.
  const uint16_t colour = FSide >= 2 ? kNameOrange : kNameWhite;
  qel_Chinese->DrawText(x, y, 0, colour, 0, 200, 15, FName, *qel_BackSurface, true);
}

void TMorv_Boat::ClickDeck() {
  if (FKind == 8 || !qel_BoatManager) return;
  if (SeaWarOn() && sea::CurrentMap() == kSeaZoneMap) return;
  if (!qel_BoatManager->FSailing || FId != qel_BoatManager->FOwnBoatId) return;
  // A crew member at his post stays there.
  if (FId != sea::OwnId() && qel_CtrlBoat &&
      (qel_CtrlBoat->FOwnAtMast || qel_CtrlBoat->FOwnAtGun || qel_CtrlBoat->FOwnInRepair))
    return TellPlayerUtf8("你不是待命人员，无法到甲板上");
  if (FKind == 1 || FKind == 2 || FKind == 7)
    qel_BoatManager->GoOnDeck(9903);
  else if (FKind >= 3 && FKind <= 6)
    qel_BoatManager->GoOnDeck(9902);
  if (qel_BoatManager->FOwnBoatBurning && !qel_BoatManager->FDeckFlamesCreated)
    qel_BoatManager->CreateBoatFires();
}

void TMorv_Boat::StrikeNearby(int32_t x, int32_t y) {
  if (FKind != 8 || !qel_BoatManager) return;
  TMorv_BoatManager& m = *qel_BoatManager;
  const auto inBox = [x, y](int32_t px, int32_t py) {
    return px >= x - 60 && px < x + 60 && py >= y - 40 && py < y + 50;
  };
  auto strike = [this](int32_t px, int32_t py) {
    if (qel_MsgSender)
      qel_MsgSender->SendCode158Sub69(static_cast<uint16_t>(px), static_cast<uint16_t>(py));
    FStrikeSent = 1;
  };
  // An attacker strikes the headquarters' mark, then a standing sluice gate,
  // before any boat.
  TSeaZone& zone = m.Zone();
  if (FSide == 2 && zone.Mark() && zone.Mark()->Contains(x, y)) return strike(x, y);
  for (int32_t i = 0; FSide == 2 && i < zone.Count(); ++i) {
    const Tquov_SeaZoneEqu* f = zone.Facility(i);
    // Each gate has only its own area.
    if (f && f->FRecord.Kind == kZoneGate && f->FRecord.Hp > 0 && f->FGate != 0 &&
        GateHitArea(f->FGate).Contains(x, y))
      return strike(x, y);
  }
  const bool sideWar = SeaWarOn() && sea::CurrentMap() == kSeaZoneMap;
  for (int i = 0; i < m.FBoatHighWater; ++i) {
    const TMorv_Boat* b = m.GetBoat(i);
    if (!b || b->FId == m.FOwnBoatId) continue;
    if (sideWar && m.FOwnBoat && b->FSide == m.FOwnBoat->FSide) continue;
    if (inBox(b->FX, b->FY)) return strike(b->FX, b->FY);
  }
  for (int i = 0; i < m.FNpcHighWater; ++i) {
    const TMorv_NpcBoat* n = m.GetNpcBoat(i);
    if (n && inBox(n->FX, n->FY)) return strike(n->FX, n->FY);
  }
}
