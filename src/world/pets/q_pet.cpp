#include "world/pets/q_pet.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "world/lists/world_helpers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/man_pictures.h"
#include "world/map_view/map_ctrl.h"
#include "world/path/find_path.h"
#include "world/path/walk_cells.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

// Follow offsets of a kind: (x, y) on each side by the scene kinds they
// apply to, and the back offset.
struct SideOffset {
  int32_t x, y;
};
struct PetKindRow {
  int32_t kind, sprite;
  // Coin 1: scene kind 0, kinds 1/6, kind 8, other kinds.
  SideOffset one0, one16, one8, oneOther;
  // Coin 0: kinds 1/6/8 and the others.
  SideOffset zeroIn, zeroOther;
  int32_t backIn, backOther;  // kinds 1/6/8, the others
};

// One row per kind. "1/6/8" rows put kind 8 with 1 and 6; "1/6" rows leave
// it with the others.
constexpr PetKindRow kPetKinds[] = {
    {52001, 20504, {-20, -45}, {-20, -17}, {-20, -17}, {-20, -45}, {20, 10}, {20, 10}, 10, 10},
    {52002, 20502, {-18, -45}, {-18, -17}, {-18, -17}, {-18, -45}, {18, 10}, {18, 10}, 10, 10},
    {52003, 20500, {-15, -50}, {-15, -15}, {-15, -15}, {-15, -50}, {15, 5}, {15, 5}, 15, 15},
    {52004, 20501, {-15, -75}, {-15, -15}, {-15, -15}, {-15, -75}, {15, 5}, {15, -25}, 25, 40},
    {52005, 20503, {-18, -45}, {-18, -17}, {-18, -17}, {-18, -45}, {18, 5}, {18, 5}, 20, 20},
    {52006, 20505, {-25, -60}, {-25, -20}, {-25, -20}, {-25, -60}, {25, 15}, {25, 15}, 25, 25},
    {52007, 20506, {-15, -80}, {-15, -20}, {-15, -20}, {-15, -80}, {15, 5}, {15, -26}, 25, 40},
    {52008, 20511, {-20, -45}, {-20, -17}, {-20, -17}, {-20, -45}, {20, 10}, {20, 10}, 10, 10},
    {52009, 20507, {-20, -50}, {-20, -17}, {-20, -50}, {-20, -50}, {20, 5}, {20, 5}, 10, 10},
    {52010, 20508, {-20, -45}, {-20, -17}, {-20, -45}, {-20, -45}, {20, 10}, {20, 10}, 10, 10},
    {52011, 20509, {-20, -45}, {-20, -17}, {-20, -45}, {-20, -45}, {20, 10}, {20, 10}, 10, 10},
    {52012, 20510, {-30, -30}, {-25, -17}, {-25, -45}, {-25, -45}, {30, -30}, {30, -30}, -10, -10},
    {52013, 20512, {-25, -35}, {-20, -35}, {-20, -35}, {-25, -35}, {23, -35}, {23, -35}, 20, 20},
    {52014, 20513, {-20, -45}, {-20, -17}, {-20, -45}, {-20, -45}, {20, 10}, {20, 10}, 10, 10},
    {52015, 20514, {-20, -18}, {-20, -17}, {-20, -18}, {-20, -18}, {20, 10}, {20, 10}, 10, 10},
    {52016, 20515, {-20, -45}, {-20, -17}, {-20, -45}, {-20, -45}, {20, 10}, {20, 10}, 10, 10},
    {52017, 20516, {-20, -58}, {-20, -30}, {-20, -45}, {-20, -45}, {20, 10}, {20, 10}, 10, 10},
    {52018, 20517, {-20, -45}, {-20, -17}, {-20, -45}, {-20, -45}, {20, 10}, {20, 10}, 10, 10},
    // No coin: the same place on both sides.
    {52019, 20518, {15, -25}, {30, 20}, {30, 20}, {15, -25}, {30, 20}, {15, -25}, 25, 40},
};

const PetKindRow* RowOf(int32_t kind) {
  for (const PetKindRow& r : kPetKinds)
    if (r.kind == kind) return &r;
  return nullptr;
}

uint8_t SceneKind() {
  return CurrentSceneKind();
}

bool InSceneKinds168(uint8_t k) {
  return k == 1 || k == 6 || k == 8;
}

uint16_t SceneMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

// Rounds to the nearest integer, halves to even.
int64_t RoundHalfEven(double v) {
  return static_cast<int64_t>(std::nearbyint(v));
}

}  // namespace

int32_t PetSpriteOfKind(int32_t kind) {
  // A kind outside the table has no figure: -1, which no portrait draws.
  const PetKindRow* r = RowOf(kind);
  return r ? r->sprite : -1;
}

Tzuvy_Pet::Tzuvy_Pet(Tqel_Man* owner) : Tqel_MapObject(TMapObjectClass::Pet), FOwner(owner) {
  Reset();
}

void Tzuvy_Pet::Reset() {
  FSprite = 0;
  FX = FY = FStartX = FStartY = FTargetX = FTargetY = 0;
  FMoving = false;
  FDir = 0;
  Tameness = Satiety = Fatigue = Learning = Strength = Stamina = Speed = MoodValue = Mood =
      GrowthPoints = 0;
  Growth = 0;
  std::fill(std::begin(SkillValues), std::end(SkillValues), 0);
  FFrame = 0;
  FFrameCount = 8;
  FStandDelay = 120;
  FBubbleOn = false;
  FBubbleText.clear();
  FSideX = FSideY = 30;
  FCareTime = qel_NowTime;
  FCarePeriod = 120000;
  FJobTimer = 0;
  FJobTimerIdle = true;
}

bool Tzuvy_Pet::CoinSide() {
  static std::minstd_rand coin(12345);
  return (coin() & 1) != 0;
}

void Tzuvy_Pet::SetKind(int32_t kind) {
  FKind = kind;
  const PetKindRow* r = RowOf(kind);
  if (!r) return;
  FSprite = r->sprite;
  const uint8_t scene = SceneKind();
  const bool in = InSceneKinds168(scene);
  SideOffset side;
  if (CoinSide()) {
    side = scene == 0                   ? r->one0
           : (scene == 1 || scene == 6) ? r->one16
           : scene == 8                 ? r->one8
                                        : r->oneOther;
  } else {
    side = in ? r->zeroIn : r->zeroOther;
  }
  FSideX = side.x;
  FSideY = side.y;
  FBackY = in ? r->backIn : r->backOther;
}

void Tzuvy_Pet::FollowMan(int32_t x, int32_t y) {
  const int32_t a = FSideX, b = FSideY, c = FBackY;
  const uint8_t scene = SceneKind();
  const uint8_t d = FOwner ? FOwner->FDir : 4;
  int32_t tx = x, ty = y;
  if (scene == 0) {
    switch (d) {
      case 0:
        tx = x - 2 * a;
        ty = y - 3 * c / 2;
        break;
      case 1:
      case 5:
        tx = x - a;
        ty = y + b;
        break;
      case 2:
      case 6:
        ty = y + b;
        break;
      case 3:
      case 7:
        tx = x + a;
        ty = y + b;
        break;
      default:
        tx = x - 2 * a;
        ty = y - c;
        break;
    }
  } else if (InSceneKinds168(scene)) {
    switch (d) {
      case 0:
        tx = x - 3 * a;
        ty = y - 3 * c / 2;
        break;
      case 1:
      case 5:
        tx = x - 2 * a;
        ty = y + 2 * b;
        break;
      case 2:
      case 6:
        ty = y + 3 * b;
        break;
      case 3:
      case 7:
        tx = x + 2 * a;
        ty = y + 2 * b;
        break;
      default:
        tx = x - 3 * a;
        ty = y - c;
        break;
    }
  }
  SetStepTarget(tx, ty);
}

void Tzuvy_Pet::SetStepTarget(int32_t x, int32_t y) {
  // Targets are 16-bit map points.
  x = std::clamp(x, 0, 65535);
  y = std::clamp(y, 0, 65535);
  const uint8_t scene = SceneKind();
  if (qel_MapCtrl) {
    if (scene == 0 || scene == 1) {
      qel_MapCtrl->FindFreeSpotNear(x, y, 50);
    } else if (scene == 6 || scene == 8) {
      const Tqel_Man* own = OwnMan();
      if (!qel_MapCtrl->FindDiamondSpotNear(x, y, own ? own->FX : x, own ? own->FY : y))
        qel_MapCtrl->NearestFreeDiamondCell(x, y);
    }
  }
  FTargetX = x;
  FTargetY = y;
  FStartX = FX;
  FStartY = FY;
  FWalkClock = qel_NowTime;
  FDir = static_cast<uint8_t>(DirectionTo(FX, FY, FTargetX, FTargetY));
  FMoving = true;
}

void Tzuvy_Pet::Stop() {
  FTargetX = FStartX = FX;
  FTargetY = FStartY = FY;
  FWalkClock = qel_NowTime;
  FMoving = false;
}

int32_t Tzuvy_Pet::OwnerSpeed() const {
  return FOwner ? FOwner->GetGroupSpeed() : 260;
}

void Tzuvy_Pet::StepTowardsTarget() {
  const int64_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
  if (dx == 0 && dy == 0) {
    FMoving = false;
    return;
  }
  if (dx < -3000 || dx > 2999 || dy < -3000 || dy > 2999) {
    FX = FTargetX;
    FY = FTargetY;
    FMoving = false;
    return;
  }
  const int64_t s = OwnerSpeed() + 40;
  const int64_t t = qel_NowTime - FWalkClock;
  const double dist = std::sqrt(static_cast<double>(dx * dx + dy * dy));
  int64_t nx = RoundHalfEven(static_cast<double>(dx * s * t) / (dist * 2000) + FStartX);
  int64_t ny = RoundHalfEven(static_cast<double>(dy * s * t) / (dist * 2000) + FStartY);
  if ((nx + ny) % 2 != 0) ++nx;
  nx = dx > 0 ? std::min<int64_t>(nx, FTargetX) : std::max<int64_t>(nx, FTargetX);
  ny = dy > 0 ? std::min<int64_t>(ny, FTargetY) : std::max<int64_t>(ny, FTargetY);
  bool rebase = false;
  // The pet only ever moves on towards its target.
  if ((dx > 0 && nx < FX) || (dx < 0 && nx > FX))
    rebase = true;
  else
    FX = static_cast<int32_t>(nx);
  if ((dy > 0 && ny < FY) || (dy < 0 && ny > FY))
    rebase = true;
  else
    FY = static_cast<int32_t>(ny);
  if (rebase) {
    FStartX = FX;
    FStartY = FY;
    FWalkClock = qel_NowTime;
  }
  if (FX == FTargetX && FY == FTargetY) FMoving = false;
}

void Tzuvy_Pet::Tick() {
  CareTick();
  if (FMoving) StepTowardsTarget();
  const int32_t s = OwnerSpeed() + 40;
  const uint32_t delay = FMoving ? static_cast<uint32_t>(26000 / std::max(s, 1))
                                 : static_cast<uint32_t>(std::max(FStandDelay, 0));
  if (FStandDelay != 0 && qel_NowTime - FFrameTime > delay) {
    FFrameTime = qel_NowTime;
    if (++FFrame >= FFrameCount) FFrame = 0;
  }
  if (FBubbleOn && qel_NowTime - FBubbleTime > 2000) {
    FBubbleOn = false;
    FBubbleText.clear();
  }
  const uint8_t scene = SceneKind();
  if ((scene == 0 || scene == 1) && FOut && !FGone && !FMoving) {
    static constexpr int8_t kAhead[8][2] = {{0, -30}, {-40, -30}, {-40, 0}, {-40, 30},
                                            {0, 30},  {40, 30},   {40, 0},  {40, -30}};
    WanderTo(FX + kAhead[FDir & 7][0], FY + kAhead[FDir & 7][1]);
  }
}

void Tzuvy_Pet::WanderTo(int32_t x, int32_t y) {
  const bool scene = SceneKind() == 1;
  const int32_t c = scene ? 20 : 16;
  Tqel_FindPath* f = scene ? qel_ScenePath : qel_MapPath;
  const int32_t originCol = qel_MapCtrl ? qel_MapCtrl->FViewX / c : 0;
  const int32_t originRow = qel_MapCtrl ? qel_MapCtrl->FViewY / c : 0;
  const int32_t pc = FX / c - originCol, pr = FY / c - originRow;
  const int32_t tc = x / c - originCol, tr = y / c - originRow;
  if (pc == tc && pr == tr) {
    SetStepTarget(x, y);
    return;
  }
  const int32_t limit = scene ? 15 : 19;
  if (pc < 3 || pr < 3 || pc > limit || pr > limit) {
    FGone = true;
    return;
  }
  if (!f) {
    SetStepTarget(x, y);
    return;
  }
  const uint8_t kind = scene ? kWalkKindScene : kWalkKindWorld;
  for (int32_t r = 0; r < f->Height(); ++r)
    for (int32_t col = 0; col < f->Width(); ++col)
      f->SetCell(col, r, IsWalkCellBlocked(kind, originCol + col, originRow + r) ? -1 : 0);
  f->TraceLine(pc, pr, tr, tc);
  const int32_t line = f->PathLength();
  const TPathCell end = line > 0 ? f->PathCell(line - 1) : TPathCell{};
  if (line >= 2 && end.Col == tc && end.Row == tr) {
    SetStepTarget(x, y);
    return;
  }
  if (f->GetCell(tc, tr) == -1) {
    FGone = true;
    if (line >= 2) SetStepTarget(x, y);
    return;
  }
  if (f->FindPath(pc, pr, tr, tc)) {
    f->MakeTurns();
    SetStepTarget(x, y);
  } else if (line >= 2) {
    SetStepTarget(x, y);
  }
}

void Tzuvy_Pet::Draw(int32_t viewX, int32_t viewY) {
  if (!FTraining && FOut) SendJobDueWhenDue();
  if (FX - viewX > 900 || FX - viewX < -100 || FY - viewY > 600 || FY - viewY < 0) FGone = true;
  if (!FOut) FGone = false;
  if ((FGone && FOut) || FTraining) return;
  if (FReturning) PlaceReturning();
  if (!FOwner) return;
  if (StateIconKind(*FOwner) == 10) return;
  if (!FOwner->IsOwnMan && FOwner->FHideNew == 1 && qel_NowTime - FOwner->FHideTime < 2000) return;
  if (const Tqel_Man* own = OwnMan(); own && own->NowMap >= 17011 && own->NowMap <= 17090) return;
  // A pet of an owner in ghost form would not be drawn, but no message of
  // the protocol puts a man in ghost form.
  if (!qel_MainRole || !qel_FrameBuffer.FPixels) return;
  const int32_t action = FMoving ? 1 : 2;
  const int32_t x = FX - viewX, y = FY - viewY;
  const uint8_t scene = SceneKind();
  const uint16_t mapGroup = SceneMap() / 1000;
  const bool small = scene == 0 || (InSceneKinds168(scene) && (mapGroup == 21 || mapGroup == 22));
  if (scene == 0 || InSceneKinds168(scene)) {
    if (small)
      qel_MainRole->DrawNpcSmall(x, y, this, FSprite, action, FDir, FFrame, qel_FrameBuffer, 0, 0,
                                 1, 1, 0, 0);
    else
      qel_MainRole->DrawNpc(x, y, this, FSprite, action, FDir, FFrame, qel_FrameBuffer, 0, 0, 1, 1,
                            0, 0);
  }
  // Kinds 52009 and 52010 glow by their growth: 20 px above the foot point
  // on the ground map, 50 px in an element scene (the scene kinds whose
  // mode keeps the glow).
  if (FSprite == 20507 || FSprite == 20508) {
    const int32_t growth = IsOwnPet() && qel_Role1 ? qel_Role1->GetPetGrowth() : Growth;
    if (scene == 0)
      DrawGrowthGlow(GetPetGrowthTier(growth), x, y - 20);
    else if (scene == 1)
      DrawGrowthGlow(GetPetGrowthTier(growth), x, y - 50);
  }
}

void Tzuvy_Pet::DrawGrowthGlow(int tier, int32_t x, int32_t y) {
  const Tqel_Man* own = OwnMan();
  if (tier == 0 || !own || SceneMap() != own->NowMap || !qel_LightMap.FPixels) return;
  // The glow pairs are the men's aura halos, lit into the light map.
  const TManPictures* pictures = qel_Mans ? qel_Mans->FPictures.get() : nullptr;
  const Tqel_PlainPic* glow = pictures ? pictures->AuraPicture(tier, FFrame) : nullptr;
  if (!glow || !glow->FPixels) return;
  const int32_t left = x - glow->FWidth / 2, top = y - glow->FHeight / 2;
  plat::TRect dest;
  if (!plat::IntersectRect(dest, plat::TRect{left, top, left + glow->FWidth, top + glow->FHeight},
                           plat::TRect{0, 0, qel_LightMap.FWidth, qel_LightMap.FHeight}))
    return;
  const plat::TRect src{dest.Left - left, dest.Top - top, dest.Right - left, dest.Bottom - top};
  BlitMaxDoubled16(glow->FPixels, qel_LightMap.FPixels, src, dest.Left, dest.Top, glow->FPitch,
                   qel_LightMap.FPitch);
}

int Tzuvy_Pet::GetPetGrowthTier(int32_t growth) {
  if (growth > 99999) return 2;
  if (growth > 79999) return 3;
  if (growth > 39999) return 4;
  if (growth > 9999) return 1;
  return 0;
}

void Tzuvy_Pet::DrawBubble(int32_t viewX, int32_t viewY) {
  if (!FBubbleText.empty() && qel_Chinese && qel_BackSurface) {
    const int32_t left = FX + FBubbleDX - viewX, top = FY + FBubbleDY - viewY;
    qel_Chinese->DrawText(left + 10, top + 8, 0, 0x07FF, 0, 128, 18, FName, *qel_BackSurface, true);
    qel_Chinese->DrawText(left + 6, top + 26, 0, 0xFFFF, 0, 168, 18, FBubbleText, *qel_BackSurface,
                          true);
  }
  if (IsOwnPet()) DrawReturnFace(viewX, viewY);
}

void Tzuvy_Pet::DrawLabels(int32_t viewX, int32_t viewY) {
  const bool own = IsOwnPet();
  const int32_t satiety = own && qel_Role1 ? qel_Role1->GetPetSatiety() : 100;
  FNameColor = satiety <= 30 ? 0xF800 : satiety <= 50 ? 0xFFE0 : 0x07E0;
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t x = FX - viewX - 4 * static_cast<int32_t>(FName.size());
  const int32_t y = FY - viewY;
  qel_Chinese->DrawText(x, y - 68, 0, FNameColor, 0, 200, 15, FName, *qel_BackSurface, true);
  if (!own) return;
  const int32_t fatigue = qel_Role1 ? qel_Role1->GetPetFatigue() : 0;
  qel_Chinese->DrawText(x, y - 108, 0, 0xFFE0, 0, 200, 15,
                        plat::Utf8ToGbk("饱食度") + std::to_string(satiety), *qel_BackSurface,
                        true);
  qel_Chinese->DrawText(x, y - 88, 0, 0xFFE0, 0, 200, 15,
                        plat::Utf8ToGbk("疲劳值") + std::to_string(fatigue), *qel_BackSurface,
                        true);
}
