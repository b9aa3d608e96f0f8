// The fireworks over the map: the show slots of the map view, their sparks,
// the barrages and the server's fireworks message.
#include "world/map_view/map_fireworks.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/frame_clock.h"
#include "foundation/util/saturating.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "net/net_common.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/text_fireworks.h"

namespace {

// The particles that go up before a small text show.
constexpr int32_t kTextShowBurst = 8;

bool InOneToFive(uint8_t v) {
  return v >= 1 && v <= 5;
}

}  // namespace

int32_t TMorv_Fire::PictureOfKind(uint8_t kind) {
  if (!qel_CachePicDB || kind < 1 || kind > kFirePictures.size()) return -1;
  return qel_CachePicDB->IndexOfPic(kFirePictures[kind - 1].Name);
}

void TMorv_Fire::SetFrameRect() {
  if (Kind < 1 || Kind > kFirePictures.size()) return;
  const TFirePicture& p = kFirePictures[Kind - 1];
  FrameRect = plat::TRect{p.W * Frame, 0, p.W * Frame + p.W, p.H};
}

bool TMorv_Fire::Step() {
  return Mode == 0 ? MoveRise() : MoveBounce();
}

bool TMorv_Fire::Advance(double& q, double& k) {
  if (Speed == 0) return false;
  // Speed and lift come from the server: the flight's sums are held to the
  // 32-bit range rather than wrapping.
  Distance = SatAdd32(Distance, Speed);
  const double angle = static_cast<double>(Angle);
  X = SatAdd32(OriginX, SaturateFromDouble(std::cos(angle) * Distance));
  Depth = SatAdd32(DepthOrigin, SaturateFromDouble(std::sin(angle) * Distance));
  // The depth lowers (or raises) the ground the spark comes back to.
  q = DepthDivisor != 0 ? (static_cast<double>(Depth) - DepthOrigin) / DepthDivisor : 0.0;
  k = static_cast<double>(Lift) / Speed + 1.0;
  return true;
}

bool TMorv_Fire::MoveRise() {
  double q = 0, k = 0;
  if (!Advance(q, k)) return false;
  const double d = Distance, v = Speed;
  Y = SaturateFromDouble(OriginY - d * k - d * d * Gravity / (-2.0 * v * v) + q);
  Angle = SatAdd32(Angle, 5);
  const int32_t ground = SaturateFromDouble(OriginY + q);
  if (Y > ground) return Bounce(ground);
  return false;
}

bool TMorv_Fire::MoveBounce() {
  double q = 0, k = 0;
  if (!Advance(q, k)) return false;
  const double d = Distance, v = Speed;
  // This law takes the whole part of the fall, cut toward zero.
  Y = SaturateFromDouble(OriginY - d * k - std::trunc(d * d * Gravity / (-2.0 * v * v)) + q);
  if (FirstFall) {
    const int32_t deep = SaturateFromDouble(OriginY + q + FallDepth);
    if (Y < deep) return false;
    FirstFall = false;
    return Bounce(deep);
  }
  const int32_t ground = SaturateFromDouble(OriginY + q);
  if (Y > ground) return Bounce(ground);
  return false;
}

bool TMorv_Fire::Bounce(int32_t level) {
  Y = level;
  OriginY = level;
  OriginX = X;
  Distance = 0;
  Speed /= 2;
  Lift = static_cast<int16_t>(Lift / 2);
  return true;
}

void TMorv_Fire::Draw(int32_t viewX, int32_t viewY) const {
  if (Picture < 0 || !qel_CachePicDB || !qel_BackSurface) return;
  qel_CachePicDB->DrawPicRect(Picture, *qel_BackSurface, X - viewX, Y - viewY, FrameRect,
                              PicKeying::Transparent);
}

int32_t Tqel_MapCtrl::EffectRandom(int32_t n) {
  if (n < 1) return 0;
  return static_cast<int32_t>(FEffectRandom() % static_cast<uint32_t>(n));
}

void Tqel_MapCtrl::LaunchFireworks(int32_t x, int32_t y, uint8_t kind, uint8_t pattern) {
  if (!InOneToFive(kind) || !InOneToFive(pattern)) return;
  // The point comes from the server: one far off every map is held at an
  // edge that leaves the sparks' flight room in 32 bits.
  constexpr int32_t kFarEdge = 1 << 20;
  x = std::clamp(x, -kFarEdge, kFarEdge);
  y = std::clamp(y, -kFarEdge, kFarEdge);
  int slot = 0;
  while (slot < kFireworkShows && FShows[slot].Kind != 0) ++slot;
  if (slot == kFireworkShows) return;
  FireworkShow& show = FShows[slot];
  show.Kind = kind;
  show.Count = kShowSparks[kind - 1];
  show.Spread = kPatternSpread[pattern - 1];
  // The slot keeps its sparks' room from show to show.
  show.Sparks.resize(show.Count);
  auto random = [this](int32_t n) { return EffectRandom(n); };
  for (TMorv_Fire& spark : show.Sparks) {
    spark = TMorv_Fire{};
    spark.Create(kind, pattern, x + FViewX, y + FViewY, random);
    spark.Speed += spark.SpeedBonus;
    spark.Lift = static_cast<int16_t>(spark.Lift + EffectRandom(show.Spread));
    if (spark.Mode != 0) spark.Lift = static_cast<int16_t>(spark.Lift - 10);
  }
  FShowAge[slot] = 1;
}

void Tqel_MapCtrl::TickFireworks() {
  if (!FFireworksOn || FBarrageStep < 1) return;
  auto random = [this](int32_t n) { return EffectRandom(n); };
  bool allIdle = true;
  for (int slot = 0; slot < kFireworkShows; ++slot) {
    FireworkShow& show = FShows[slot];
    int16_t& age = FShowAge[slot];
    if (age <= 0) continue;
    allIdle = false;
    if (age >= 100) {
      show.Sparks.clear();
      show.Kind = 0;
      age = 0;
      continue;
    }
    if (show.Kind != 0)
      for (TMorv_Fire& spark : show.Sparks) spark.Update(age, random);
    ++age;
  }
  if (allIdle) FFireworksOn = false;
}

void Tqel_MapCtrl::DrawFireworks() {
  for (int slot = 0; slot < kFireworkShows; ++slot) {
    const FireworkShow& show = FShows[slot];
    if (FShowAge[slot] < 1 || FShowAge[slot] > 99 || show.Kind == 0) continue;
    for (const TMorv_Fire& spark : show.Sparks) spark.Draw(FViewX, FViewY);
  }
}

void Tqel_MapCtrl::LaunchBarrageFirework() {
  if (FWeddingFirst) {
    LaunchFireworks(kBarragePoints[0][0], kBarragePoints[0][1], 5, 2);
    FWeddingFirst = false;
    return;
  }
  const int s = ((FBarrageStep % 5) + 5) % 5;
  const uint8_t r = static_cast<uint8_t>(1 + EffectRandom(5));
  static constexpr std::array<uint8_t, 5> kKinds{5, 2, 3, 1, 4};
  LaunchFireworks(kBarragePoints[s][0], kBarragePoints[s][1], kKinds[s], s == 0 ? 2 : r);
}

void Tqel_MapCtrl::LaunchFestivalFirework(uint8_t style) {
  if (style < 1 || style > 3) return;
  const int s = ((FBarrageStep % 5) + 5) % 5;
  // Kinds of each style for the steps 0..2 and 3..4.
  static constexpr std::array<std::array<uint8_t, 2>, 3> kKinds{{{2, 3}, {4, 5}, {1, 4}}};
  LaunchFireworks(kBarragePoints[s][0], kBarragePoints[s][1], kKinds[style - 1][s < 3 ? 0 : 1], 2);
}

void Tqel_MapCtrl::RunFireworks() {
  if (!FFireworksOn) return;
  if (FBarrageStep < kBarrageEnd) {
    if (FFireworkStyle >= 1 && FFireworkStyle <= 3)
      LaunchFestivalFirework(FFireworkStyle);
    else
      LaunchBarrageFirework();
    if (qel_NowTime - FBarrageTime > kBarrageStepMs) {
      ++FBarrageStep;
      FBarrageTime = qel_NowTime;
    }
  }
  DrawFireworks();
}

void HandleFireworksMessage(TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  Tqel_MapCtrl* map = qel_MapCtrl;
  if (map) map->FFireworkStyle = 0;
  switch (sub) {
    case 1: {
      const int32_t x = body.ReadInt32(), y = body.ReadInt32();
      const uint8_t kind = body.ReadByte(), pattern = body.ReadByte();
      if (!map) return;
      map->FBarrageStep = kSingleShowStep;
      map->FFireworksOn = true;
      // The server names a map point; shows are launched at screen points.
      map->LaunchFireworks(SatSub32(x, map->FViewX), SatSub32(y, map->FViewY), kind, pattern);
      return;
    }
    case 4:
    case 5:
    case 6: {
      uint8_t style = 0;
      if (sub == 5) {
        body.ReadInt32();
        body.ReadInt32();
        body.ReadByte();
        style = body.ReadByte();
      }
      if (!map) return;
      if (sub == 6) style = static_cast<uint8_t>(1 + map->EffectRandom(3));
      // The barrage's shows tick from its first step, 300 ms on.
      map->FBarrageStep = 0;
      map->FBarrageTime = qel_NowTime;
      map->FFireworkStyle = style;
      map->FFireworksOn = true;
      return;
    }
    case 2: {
      const int32_t x = body.ReadInt32(), y = body.ReadInt32();
      const uint8_t colour = body.ReadByte();
      body.ReadByte();
      LaunchTextFirework(x, y, 1, colour, kTextShowBurst, body.ReadRest());
      return;
    }
    case 3: {
      const std::string text = body.ReadRest();
      const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
      if (!own) return;
      LaunchTextFirework(own->GetX(), own->GetY(), 2, 5, LargeTextFireworkBurst(text.size()), text);
      return;
    }
    default:
      body.ReadRest();
      return;
  }
}

namespace {

void HandleMessage177(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HandleFireworksMessage(body);
}

void HandleWeddingMessage174(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  HandleWeddingAnnouncement(body);
}

}  // namespace

void RegisterFireworksMessages(TClientRegistry& registry) {
  registry.AddRoute(177, &HandleMessage177, "HandleMessage177");
  registry.AddGameStageEnd(FreeTextFireworks);
  // The wedding family's other sub-codes are the social area's.
  registry.AddSubRoute(174, 6, 6, &HandleWeddingMessage174, "HandleWeddingMessage174");
  registry.AddSubRoute(174, 13, 13, &HandleWeddingMessage174, "HandleWeddingMessage174");
}
