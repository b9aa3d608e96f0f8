#include "features/events/cash_gift.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "net/net_common.h"
#include "net/wire_constants.h"
#include "platform/errors.h"
#include "world/ground/ground_items.h"

TMorv_LetCashGift* Morv_LetCashGift1 = nullptr;

namespace {

// The projection of the ground plane and the height onto the screen.
constexpr double kPlaneScale = 3.7418, kHeightScale = 3.94;
// The grade of the items the gifts become on the ground.
constexpr uint8_t kLandedGrade = 200;

struct TGiftKind {
  const char* Picture;
  int32_t BaseSpeed;
  int32_t W, H;
};
constexpr TGiftKind kKinds[8] = {
    {"rmo001", 70, 35, 25},  // (unused 0: counts as kind 1)
    {"rmo001", 70, 35, 25},  {"rmo003", 70, 75, 30},  {"rmo002", 70, 100, 65},
    {"wpa001", 300, 20, 24}, {"wpa002", 300, 23, 20}, {"wpa003", 300, 23, 20},
    {"ThreeF", 150, 0, 0},
};

const TGiftKind& KindOf(uint8_t kind) {
  return kKinds[kind <= 7 ? kind : 0];
}

bool IsMoneyKind(uint8_t kind) {
  return kind >= 4 && kind <= 6;
}

// A random order of 0..n-1, drawn by repeating Random(n) and keeping each
// value not drawn before. A generator stuck on a few values cannot hold
// the frame: after a generous number of draws the rest follow in order.
std::vector<size_t> RandomOrder(size_t n) {
  std::vector<size_t> order;
  std::vector<bool> drawn(n, false);
  for (size_t tries = 0; order.size() < n && tries < 100000; ++tries) {
    const size_t v = wire::Random(static_cast<uint32_t>(n));
    if (v < n && !drawn[v]) {
      drawn[v] = true;
      order.push_back(v);
    }
  }
  for (size_t v = 0; v < n; ++v)
    if (!drawn[v]) order.push_back(v);
  return order;
}

}  // namespace

int32_t ProjectX(double a, double b, double /*h*/) {
  return static_cast<int32_t>(std::nearbyint(kPlaneScale * a - kPlaneScale * b));
}

int32_t ProjectY(double a, double b, double h) {
  return static_cast<int32_t>(std::nearbyint(kPlaneScale * a + kPlaneScale * b - kHeightScale * h));
}

// ------------------------------------------------------------ one gift

std::array<int32_t, 2> TMorv_CashGift::FrameSize(uint8_t kind) {
  const TGiftKind& k = KindOf(kind);
  return {k.W, k.H};
}

void TMorv_CashGift::Init(uint8_t kind, uint32_t speedDraw, uint32_t degrees) {
  FKind = kind >= 1 && kind <= 7 ? kind : 1;
  const TGiftKind& k = KindOf(FKind);
  FPicture = UiPicIndex(k.Picture);
  FSpeed = k.BaseSpeed + static_cast<int32_t>(speedDraw);
  FLandingPicture = UiPicIndex("rmo001");
  const double d = degrees * std::numbers::pi / 180.0;
  FDirX = std::cos(d) * 0.01;
  FDirY = std::sin(d) * 0.01;
  FLift = 0.05;
  // The first frame shows before the first animation step.
  if (FKind != 7) FFrameRect = plat::TRect{0, 0, k.W, k.H};
}

void TMorv_CashGift::InitArc(uint16_t x, uint16_t y) {
  const double t = 2 * FLift / kGravity;
  FArcTargetX = x;
  FArcTargetY = y;
  // An origin left of or above the map has no straight fall to it: the
  // fall ends on the map's edge instead, and the arc still ends on its spot.
  FTargetX = std::max(0, x - ProjectX(t * FDirX, t * FDirY, 0));
  FTargetY = std::max(0, y - ProjectY(t * FDirX, t * FDirY, 0));
}

void TMorv_CashGift::Update() {
  const uint32_t now = qel_NowTime;
  if (FState == Flying) {
    const int32_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
    if (dx == 0 && dy == 0) {
      FState = Landed;
    } else {
      const double dist = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
      const int64_t e = static_cast<int64_t>(now - FStartTick);
      const float div = static_cast<float>(2000.0 * dist);
      const float qx = static_cast<float>(static_cast<int64_t>(dx) * FSpeed * e) / div;
      const float qy = static_cast<float>(static_cast<int64_t>(dy) * FSpeed * e) / div;
      FX = static_cast<int32_t>(std::trunc(FStartX + qx));
      FY = static_cast<int32_t>(std::trunc(FStartY + qy));
      if ((FX + FY) % 2 != 0) ++FX;
      // The target is reached on each axis once passed, after the parity
      // step, so that an odd spot is still met exactly.
      if ((FStartX <= FTargetX && FTargetX <= FX) || (FStartX >= FTargetX && FTargetX >= FX))
        FX = FTargetX;
      if ((FStartY <= FTargetY && FTargetY <= FY) || (FStartY >= FTargetY && FTargetY >= FY))
        FY = FTargetY;
      if (FX == FTargetX && FY == FTargetY) {
        if (IsMoneyKind(FKind)) {
          FState = Arc;
          FArcStartTick = now;
        } else {
          FState = Landed;
        }
      }
    }
  } else if (FState == Arc) {
    const double e = static_cast<double>(now - FArcStartTick);
    const double a = e * FDirX, b = e * FDirY, h = FLift * e - kGravity * e * e;
    FX = FTargetX + ProjectX(a, b, h);
    FY = FTargetY + ProjectY(a, b, h);
    if (h < 0) {
      FState = Landed;
      FX = FArcTargetX;
      FY = FArcTargetY;
    }
  }
  // The big envelopes show as the small one for their last 100 pixels.
  if (FKind >= 1 && FKind <= 3 && FTargetY - FY < 100) {
    FKind = 1;
    FPicture = FLandingPicture;
  }
  if (FFrameDelay != 0 && now - FLastFrameTick > FFrameDelay) {
    FLastFrameTick = now;
    if (++FFrame >= FFrameCount) FFrame = 0;
    if (FKind != 7) {
      const auto [w, h] = FrameSize(FKind);
      FFrameRect = plat::TRect{w * FFrame, 0, w * FFrame + w, h};
    }
  }
}

void TMorv_CashGift::Draw(int32_t viewX, int32_t viewY) const {
  if (!qel_CachePicDB || !qel_BackSurface || FPicture < 0) return;
  if (FKind == 7)
    qel_CachePicDB->DrawPic(FPicture, *qel_BackSurface, FX - viewX, FY - viewY,
                            PicKeying::Transparent);
  else
    qel_CachePicDB->DrawPicRect(FPicture, *qel_BackSurface, FX - viewX, FY - viewY, FFrameRect,
                                PicKeying::Transparent);
}

// ------------------------------------------------------------ the shower

TMorv_LetCashGift::TMorv_LetCashGift() = default;

TMorv_LetCashGift::~TMorv_LetCashGift() {
  if (Morv_LetCashGift1 == this) Morv_LetCashGift1 = nullptr;
}

void TMorv_LetCashGift::Start(uint8_t kind, const std::string& records) {
  struct TSpot {
    uint16_t Code;
    int32_t X, Y;
  };
  std::vector<TSpot> spots;
  TNetMsgReader in(records);
  while (!in.AtEnd()) {
    if (spots.size() == kMaxGifts) throw ERangeError("cash-gift shower: more than 60 gifts");
    TSpot s;
    s.Code = in.ReadWord();
    s.X = in.ReadWord();
    s.Y = in.ReadWord();
    spots.push_back(s);
  }
  const size_t n = spots.size();
  FGiftCount = static_cast<int32_t>(n);
  FGifts.clear();
  FGifts.resize(n);
  const std::vector<size_t> order = RandomOrder(n);
  if (kind < 1 || kind > 3) kind = 1;
  const uint32_t now = qel_NowTime;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t giftKind = kind == 1   ? static_cast<uint8_t>(1 + i % 3)
                             : kind == 2 ? static_cast<uint8_t>(4 + i % 3)
                                         : 7;
    auto g = std::make_unique<TMorv_CashGift>(giftKind, [](uint32_t m) { return wire::Random(m); });
    g->FIndex = static_cast<int32_t>(i);
    g->FX = spots[order[i]].X;
    g->FY = std::max(0, spots[order[i]].Y - kFallHeight);
    g->FItemCode = spots[i].Code;
    if (kind == 2) {
      g->InitArc(static_cast<uint16_t>(spots[i].X), static_cast<uint16_t>(spots[i].Y));
    } else {
      g->FTargetX = spots[i].X;
      g->FTargetY = spots[i].Y;
    }
    g->FState = TMorv_CashGift::Flying;
    g->FStartX = g->FX;
    g->FStartY = g->FY;
    g->FFrame = 0;
    g->FFrameCount = 5;
    g->FFrameDelay = 60;
    g->FLastFrameTick = now;
    g->FStartTick = now;
    FGifts[i] = std::move(g);
  }
}

void TMorv_LetCashGift::Tick() {
  int32_t gone = 0;
  for (size_t i = 0; i < FGifts.size(); ++i) {
    TMorv_CashGift* g = FGifts[i].get();
    if (!g) {
      ++gone;
      continue;
    }
    g->Update();
    if (g->FState == TMorv_CashGift::Landed) {
      if (qel_GdItemManager)
        qel_GdItemManager->AddGroundItem(g->FItemCode, 0, static_cast<uint16_t>(g->FX),
                                         static_cast<uint16_t>(g->FY), kLandedGrade);
      FreeGift(i);
    }
  }
  if (gone == FGiftCount) {
    FreeAll();
    FFinished = 1;
  }
}

void TMorv_LetCashGift::DrawGifts(int32_t viewX, int32_t viewY) {
  for (const auto& g : FGifts)
    if (g) g->Draw(viewX, viewY);
  // The map view holds the shower only for this call: a finished one goes.
  if (FFinished) delete this;
}

void TMorv_LetCashGift::FreeAll() {
  for (auto& g : FGifts) g.reset();
}

void TMorv_LetCashGift::FreeGift(size_t index) {
  if (index < FGifts.size()) FGifts[index].reset();
}

void StartCashGiftShower(const std::string& rest) {
  if (Morv_LetCashGift1) return;
  TNetMsgReader in(rest);
  const uint8_t kind = in.ReadByte();
  Morv_LetCashGift1 = new TMorv_LetCashGift();
  // A start that raises leaves an empty shower, which ends at the next
  // frame.
  Morv_LetCashGift1->Start(kind, in.ReadRest());
}

void CashGiftSceneChange() {
  if (Morv_LetCashGift1) Morv_LetCashGift1->FreeAll();
}

void FreeCashGiftShower() {
  delete Morv_LetCashGift1;
  Morv_LetCashGift1 = nullptr;
}
