#include "features/sea/morv_npc_boat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "features/sea/boat_manager.h"
#include "features/sea/morv_boat.h"
#include "features/sea/sea_world.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "platform/le_bytes.h"

namespace {

// From each patrol area 1..12, the five it may go on to.
constexpr uint8_t kNextAreas[12][5] = {
    {6, 8, 10, 11, 12}, {8, 9, 10, 11, 12}, {7, 9, 10, 11, 12}, {5, 7, 9, 10, 11},
    {4, 6, 8, 11, 12},  {1, 5, 7, 9, 10},   {3, 4, 6, 8, 12},   {1, 2, 5, 7, 9},
    {2, 3, 4, 6, 8},    {1, 2, 3, 4, 6},    {1, 2, 3, 4, 5},    {1, 2, 3, 5, 7},
};

// For each direction to the target, the lower distance bound of the
// elevations 15..45; the rows are searched in order, not bisected.
constexpr uint16_t kCannonReach[8][31] = {
    {70, 74, 81, 82, 89, 91, 98, 100, 108, 109, 117, 123, 126, 133, 134, 190,
     194, 202, 206, 210, 278, 283, 288, 289, 290, 351, 356, 357, 360, 361, 396},
    {130, 133, 136, 132, 134, 138, 139, 142, 145, 147, 148, 151, 154, 154, 153, 204,
     210, 209, 214, 215, 279, 281, 278, 281, 282, 341, 338, 340, 340, 343, 441},
    {283, 284, 289, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 303, 304, 403,
     405, 406, 407, 408, 500, 502, 503, 504, 505, 548, 557, 559, 561, 562, 605},
    {210, 212, 209, 217, 214, 212, 209, 208, 214, 211, 210, 207, 204, 212, 208, 283,
     277, 274, 270, 276, 353, 348, 341, 348, 342, 406, 398, 392, 384, 389, 459},
    {70, 73, 69, 79, 76, 83, 82, 90, 100, 97, 94, 104, 101, 111, 109, 156,
     167, 163, 173, 170, 232, 227, 239, 235, 247, 295, 289, 293, 298, 292, 307},
    {198, 204, 202, 201, 198, 204, 202, 201, 199, 196, 193, 200, 197, 196, 192, 262,
     258, 254, 261, 257, 339, 334, 329, 323, 318, 377, 370, 364, 371, 364, 425},
    {304, 307, 309, 311, 310, 316, 313, 319, 316, 322, 319, 323, 322, 326, 323, 430,
     427, 429, 426, 427, 527, 519, 521, 521, 515, 582, 581, 573, 570, 569, 618},
    {129, 133, 135, 137, 140, 143, 144, 147, 150, 152, 155, 157, 159, 161, 160, 217,
     219, 221, 223, 224, 293, 291, 294, 296, 298, 358, 354, 359, 361, 355, 465},
};

// The aim of each shot: the table's elevation 8 times in 10, ten degrees
// lower or higher once each.
constexpr char kAimChoice[] = "1131112111";

int32_t Random(int32_t n) {
  return qel_BoatManager ? qel_BoatManager->Random(n) : 0;
}

// A coordinate strictly between l and r; an area one pixel wide has none
// inside, and takes its edge.
int32_t Between(int32_t l, int32_t r) {
  if (r - l <= 0) return 0;
  if (r - l == 1) return l;
  return l + 1 + Random(r - l - 1);
}

bool FitsWord(int32_t v) {
  return v >= 0 && v <= 65535;
}

}  // namespace

TMorv_NpcBoat* TMorv_NpcBoat::Create(int kind) {
  if (kind < 1 || kind > 6) return nullptr;
  auto* b = new TMorv_NpcBoat();
  b->FKind = static_cast<uint8_t>(kind);
  b->FPicture = BoatKindInfo(kind)->Picture;
  return b;
}

bool TMorv_NpcBoat::IsDrivenHere() const {
  return FTargetId != 0 && FTargetId == sea::OwnId();
}

void TMorv_NpcBoat::BuildPatrolAreas() {
  const int32_t L = FNearRect.Left, T = FNearRect.Top, R = FNearRect.Right, B = FNearRect.Bottom;
  const int32_t gw = (R - L) / 4, gh = (B - T) / 4, W4 = 4 * gw, H4 = 4 * gh;
  for (int i = 1; i <= 4; ++i) FAreas[i - 1] = {L + gw * (i - 1), T, L + gw * i, T + gh};
  FAreas[4] = {L, T + gh, L + gw, T + 2 * gh};
  FAreas[5] = {L + 3 * gw, T + gh, L + W4, T + 2 * gh};
  FAreas[6] = {L, T + 2 * gh, L + gw, T + 3 * gh};
  FAreas[7] = {L + 3 * gw, T + 2 * gh, L + W4, T + 3 * gh};
  for (int j = 9; j <= 12; ++j) FAreas[j - 1] = {L + gw * (j - 9), T + 3 * gh, L + gw * (j - 8), T + H4};
  for (TSeaRect& a : FAreas) {
    if (a.Left < 0) a.Left = 0;
    if (a.Top < 0) a.Top = 0;
    if (a.Right > 12799) a.Right = 12750;
    if (a.Bottom > 9599) a.Bottom = 9550;
  }
}

void TMorv_NpcBoat::SteerTo(int32_t tx, int32_t ty) {
  FCourseX = tx;
  FCourseY = ty;
  FMoveStartX = FX;
  FMoveStartY = FY;
  if (FMotion != kBoatMoving) {
    FMotion = kBoatMoving;
    FFrame = 0;
  }
  const uint8_t d = GetDir8(FX, FY, tx, ty);
  FHeading = GetHeadingTo(d, FX, FY, tx, ty);
  if (!FitsWord(tx) || !FitsWord(ty)) return;
  std::string body;
  lebytes::PutI32(body, FId);
  lebytes::PutU16(body, FHeading);
  lebytes::PutU16(body, static_cast<uint16_t>(tx));
  lebytes::PutU16(body, static_cast<uint16_t>(ty));
  lebytes::PutU8(body, d);
  sea::SendShip(60, body);
}

bool TMorv_NpcBoat::ChooseCourse() {
  if (FTargetInZone) {
    const TMorv_Boat* target = qel_BoatManager ? qel_BoatManager->BoatById(FTargetId) : nullptr;
    if (!target) return false;
    const int32_t bx = target->FX, by = target->FY;
    if (std::abs(bx - FX) < 100 && std::abs(by - FY) < 100) {
      // Too close: on past the target to its far side.
      FCourseX = FX <= bx ? bx + 100 : bx - 100;
      FCourseY = by >= FY ? by + 100 : by - 100;
    } else {
      FCourseX = bx;
      FCourseY = by;
    }
    return true;
  }
  const uint8_t area = FCurrentArea >= 1 && FCurrentArea <= 12 ? FCurrentArea : 12;
  const uint8_t next = kNextAreas[area - 1][Random(5)];
  const TSeaRect& a = FAreas[next - 1];
  FCourseX = Between(a.Left, a.Right);
  FCourseY = Between(a.Top, a.Bottom);
  FCurrentArea = next;
  FLastDecisionTime = qel_NowTime;
  return true;
}

void TMorv_NpcBoat::ScanTargets() {
  TMorv_BoatManager* m = qel_BoatManager;
  const int size = std::min<int>(FSizeClass, 3);
  const int hunted = m ? m->IndexOfBoat(FTargetId) : -1;
  if (const TMorv_Boat* b = m ? m->GetBoat(hunted) : nullptr)
    for (int s = 0; s < size; ++s) {
      FTargetX[0][s] = b->FX;
      FTargetY[0][s] = b->FY;
    }
  int slot = 1;
  for (int i = 0; m && i < m->FBoatHighWater && slot < 3; ++i) {
    const TMorv_Boat* b = m->GetBoat(i);
    if (i == hunted || !b || !FZoneRect.Contains(b->FX, b->FY)) continue;
    for (int s = 0; s < size; ++s) {
      FTargetX[slot][s] = b->FX;
      FTargetY[slot][s] = b->FY;
    }
    ++slot;
  }
  FVolley = 1;
  FVolleysDone = 0;
  FLastScanTime = qel_NowTime;
}

void TMorv_NpcBoat::FireVolley() {
  const int shot = FVolley - 1;
  for (int s = 0; s < 3 && shot >= 0 && shot < 3; ++s) {
    if (FSizeClass < FVolley) break;
    int32_t& x = FTargetX[s][shot];
    int32_t& y = FTargetY[s][shot];
    if (x == 0 && y == 0) continue;
    const int32_t e = ChooseElevation(x, y);
    if (e != -1 && FitsWord(x) && FitsWord(y)) {
      std::string body;
      lebytes::PutI32(body, FId);
      lebytes::PutU16(body, static_cast<uint16_t>(x));
      lebytes::PutU16(body, static_cast<uint16_t>(y));
      lebytes::PutU8(body, static_cast<uint8_t>(e));
      lebytes::PutU8(body, 3);
      sea::SendShip(62, body);
      x = y = 0;
    }
  }
  ++FVolley;
  if (FVolley > FSizeClass) FVolleysDone = 1;
  FLastVolleyTime = qel_NowTime;
}

int32_t TMorv_NpcBoat::ChooseElevation(int32_t tx, int32_t ty) const {
  const char c = kAimChoice[Random(10)];
  const double dx = static_cast<double>(FX) - tx, dy = static_cast<double>(FY) - ty;
  const double dist = std::nearbyint(std::sqrt(dx * dx + dy * dy));
  const uint16_t* row = kCannonReach[GetDir8(FX, FY, tx, ty) & 7];
  for (int i = 15; i <= 44; ++i) {
    if (row[i - 15] <= dist && dist < row[i - 14]) {
      const int32_t e = c == '2' ? i - 10 : c == '3' ? i + 10 : i;
      return std::clamp(e, 15, 85);
    }
  }
  return -1;
}

void TMorv_NpcBoat::Tick() {
  const uint32_t now = qel_NowTime;
  const uint32_t elapsed = now - FLastMoveTime;
  if (FMotion == kBoatSunk) return;
  if (FMotion == kBoatMoving) {
    if (elapsed >= 100) {
      FX = SeaStepCoordinate(FX, FVelocityX);
      FY = SeaStepCoordinate(FY, FVelocityY);
      FLastMoveTime = now - (elapsed - 100);
    }
    if (FX < 0) {
      FX = 0;
      FMotion = kBoatIdle;
    }
    if (FY < 0) {
      FY = 0;
      FMotion = kBoatIdle;
    }
    bool blocked = false;
    int32_t bx = 0, by = 0;
    if (SeaBowPoint(FKind, FFacing, FX, FY, bx, by) && bx >= 0 && by >= 0 && bx < kSeaMapWidth &&
        by < kSeaMapHeight && (sea::IsWaterAt(bx, by) || sea::IsWaterAt(FX, FY))) {
      FVelocityX = FVelocityY = 0;
      blocked = true;
    }
    if (IsDrivenHere() && now - FLastDecisionTime > 4000) {
      if (blocked) {
        // Aground: home, where the server's table puts it.
        const ServerShipRecord* home = qel_BoatManager ? qel_BoatManager->ServerShip(FId) : nullptr;
        if (home && home->HomeX != FCourseX && home->HomeY != FCourseY) {
          SteerTo(home->HomeX, home->HomeY);
          FLastDecisionTime = now;
        }
      } else if (!(IsInNearRect(FX, FY) && (FVelocityX != 0 || FVelocityY != 0))) {
        if (ChooseCourse()) {
          SteerTo(FCourseX, FCourseY);
          FLastDecisionTime = now;
        } else {
          FMotion = kBoatIdle;
        }
      }
    }
  }
  const TBoatKindInfo* info = BoatKindInfo(FKind);
  if (info && info->FrameInterval > 0 && now - FLastFrameTime > info->FrameInterval) {
    ++FFrame;
    if (FFrame >= FFrameCount) FFrame = 0;
    FLastFrameTime = now;
  }
  if (IsDrivenHere()) {
    if (now - FLastScanTime > 8000) ScanTargets();
    if (FVolleysDone == 0 && now - FLastVolleyTime > 1000) FireVolley();
  }
  if (now - FLastGlowTime > 150) {
    FGlowFrame = FGlowFrame ? 0 : 1;
    FLastGlowTime = now;
  }
}

void TMorv_NpcBoat::Draw(int32_t viewX, int32_t viewY) {
  if (FMotion == kBoatSunk && qel_NowTime - FSinkTime > 4000) {
    FGone = 1;
    return;
  }
  const int32_t action = FMotion == kBoatMoving ? 1 : 2;
  if (qel_MainRole)
    qel_MainRole->DrawNpc(FX - viewX, FY - viewY, this, FPicture, action, FFacing, FFrame,
                          qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
  if (IsSeaNight() && FMotion != kBoatSunk)
    DrawSeaNightGlow(FKind, FGlowFrame, FX, FY, viewX, viewY);
}

void TMorv_NpcBoat::DrawName(int32_t viewX, int32_t viewY) {
  if (!qel_BackSurface) return;
  DrawUiPic(UiPicIndex("seaf78"), FX - viewX - 14, FY - viewY - 120, true);
  if (!qel_Chinese || FName.empty()) return;
  const int32_t w = 8 * static_cast<int32_t>(FName.size());
  qel_Chinese->DrawText(FX - viewX - 64 + (128 - w) / 2, FY - viewY - 20, 0, 0xFFFF, 0, 200, 15,
                        FName, *qel_BackSurface, true);
}
