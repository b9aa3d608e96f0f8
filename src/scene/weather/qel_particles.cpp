#include "scene/weather/qel_particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "world/map_view/text_fireworks.h"

TParticleSystem* qel_Particles = nullptr;

namespace {

constexpr double kParticleGravity = 0.008;
constexpr double kRocketSpeed = -10.0;
constexpr double kRocketBurstZ = -250.0;
constexpr double kRocketInterval = 200.0;
constexpr double kShowerInterval = 20.0;
constexpr double kBurstLength = 400.0;
constexpr double kSparkMaxAge = 20.0;
constexpr int32_t kSparksPerShower = 50;

int32_t NearestInt(double v) {
  return static_cast<int32_t>(std::nearbyint(v));
}

// The fixed projection onto the screen: x stays, y is 0.5 y + 0.866 z.
double ScreenY(const double pos[3]) {
  return 0.5 * pos[1] + 0.866 * pos[2];
}

// Clears the system when a step or a draw fails, then lets the failure go on.
template <typename F>
void ClearingOnFailure(TParticleSystem& system, F&& f) {
  try {
    f();
  } catch (...) {
    system.Clear();
    throw;
  }
}

}  // namespace

TParticleSystem::TParticleSystem() : FRandom(std::make_unique<TSceneRandom>()) {
  for (int d = 0; d < 360; ++d) {
    const double r = d * std::numbers::pi / 180.0;
    FTrig[static_cast<size_t>(d)] = {std::cos(r), std::sin(r)};
  }
  FPool = ZeroedBlock<TParticle>(static_cast<size_t>(FCapacity));
  FFree.reserve(static_cast<size_t>(FCapacity));
  Clear();
}

TParticleSystem::~TParticleSystem() = default;

double TParticleSystem::Now() {
  return qel_NowTime / 10.0;
}

void TParticleSystem::Clear() {
  FFree.clear();
  for (int32_t i = FCapacity - 1; i >= 0; --i) FFree.push_back(i);
  FFirst = FLast = -1;
  FCount = 0;
}

int32_t TParticleSystem::Take() {
  if (FFree.empty() || FCount >= FCapacity) return -1;
  const int32_t i = FFree.back();
  FFree.pop_back();
  FPool[static_cast<size_t>(i)] = TParticle();
  ++FCount;
  return i;
}

void TParticleSystem::Give(int32_t index) {
  FFree.push_back(index);
  --FCount;
}

void TParticleSystem::AddParticle(uint16_t picKind, uint16_t colour, double x, double y, double z,
                                  double startTime, double burstZ) {
  const int32_t i = Take();
  if (i < 0) return;
  TParticle& p = FPool[static_cast<size_t>(i)];
  p.FState = kParticleWaiting;
  p.FPicKind = picKind;
  p.FColour = colour;
  p.FBase[0] = x;
  p.FBase[1] = y;
  p.FBase[2] = z;
  p.FVel[2] = kRocketSpeed;
  p.FTime = startTime;
  p.FBurstZ = burstZ;
  if (FLast >= 0)
    FPool[static_cast<size_t>(FLast)].FNext = i;
  else
    FFirst = i;
  FLast = i;
}

void TParticleSystem::SpawnBurst(int32_t x, int32_t y, int32_t size, int32_t count) {
  if (size != 0 && size != 1) return;
  const double w = size == 0 ? 400.0 : 800.0;
  const double h = size == 0 ? 150.0 : 400.0;
  // The ground point under the screen point.
  const double ox = x - w / 2;
  const double oy = 2.0 * y - h / 2;
  const double t0 = Now();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t j = i + 1;
    const int32_t d = FRandom->Next(18);
    const double u1 = FRandom->Uniform();
    const double u2 = FRandom->Uniform();
    AddParticle(static_cast<uint16_t>(j % 5 + 1), static_cast<uint16_t>(j % 4 + 1),
                ox + (d % 6) * w / 6 + 10 * u1, oy + (d / 6) * h / 3 + 10 * u2, 0.0,
                t0 + kRocketInterval * i, kRocketBurstZ);
  }
}

int32_t TParticleSystem::Emit(int32_t rocket) {
  const TParticle& r = FPool[static_cast<size_t>(rocket)];
  double c = 0;
  switch (r.FColour) {
    case 1:
      c = 0.5;
      break;
    case 2:
      c = 0.6;
      break;
    case 3:
      c = 0.7;
      break;
    case 4:
      c = 0.8;
      break;
    default:
      return rocket;
  }
  const double now = Now();
  int32_t last = rocket;
  for (int32_t i = 1; i <= kSparksPerShower; ++i) {
    const int32_t s = Take();
    if (s < 0) break;
    const TParticle& src = FPool[static_cast<size_t>(rocket)];
    TParticle& p = FPool[static_cast<size_t>(s)];
    p.FState = src.FColour;
    p.FTime = now;
    p.FBase[0] = src.FPos[0];
    p.FBase[1] = src.FPos[1];
    p.FBase[2] = src.FBurstZ;
    // A spark is drawn at its start point until its first step.
    for (int k = 0; k < 3; ++k) p.FPos[k] = p.FBase[k];
    p.FRow = static_cast<uint16_t>(i / 4);
    p.FPicKind = src.FPicKind;
    const auto& cs = FTrig[static_cast<size_t>(FRandom->Next(360))];
    p.FVel[0] = cs[0] * c;
    p.FVel[1] = cs[1] * c;
    p.FVel[2] = -c;
    TParticle& prev = FPool[static_cast<size_t>(last)];
    p.FNext = prev.FNext;
    prev.FNext = s;
    if (FLast == last) FLast = s;
    last = s;
  }
  return last;
}

void TParticleSystem::Update() {
  ClearingOnFailure(*this, [this] { Step(); });
}

void TParticleSystem::Step() {
  const double now = Now();
  int32_t prev = -1;
  int32_t i = FFirst;
  auto unlink = [&](int32_t index) {
    const int32_t next = FPool[static_cast<size_t>(index)].FNext;
    if (prev >= 0)
      FPool[static_cast<size_t>(prev)].FNext = next;
    else
      FFirst = next;
    if (FLast == index) FLast = prev;
    Give(index);
    return next;
  };
  while (i >= 0) {
    TParticle& p = FPool[static_cast<size_t>(i)];
    const double diff = now - p.FTime;
    switch (p.FState) {
      case kParticleWaiting:
        if (now > p.FTime) {
          p.FState = kParticleRising;
          p.FTime = now;
        }
        break;
      case kParticleRising: {
        const double z = p.FBase[2] + p.FVel[2] * diff;
        if (z >= p.FBurstZ) {
          p.FPos[0] = p.FBase[0];
          p.FPos[1] = p.FBase[1];
          p.FPos[2] = z;
          break;
        }
        p.FState = kParticleBursting;
        p.FTime = now;
        p.FAge = now;
        p.FPos[0] = p.FBase[0];
        p.FPos[1] = p.FBase[1];
        p.FPos[2] = p.FBurstZ;
        // The new sparks are stepped from the next frame on.
        prev = Emit(i);
        i = FPool[static_cast<size_t>(prev)].FNext;
        continue;
      }
      case kParticleBursting:
        if (diff > kShowerInterval) {
          p.FTime = now;
          const bool over = now - p.FAge > kBurstLength;
          const int32_t last = Emit(i);
          if (over) {
            // The sparks take the rocket's place in the list.
            const int32_t after = FPool[static_cast<size_t>(last)].FNext;
            const int32_t first = p.FNext;
            if (last == i) {
              i = unlink(i);
              continue;
            }
            if (prev >= 0)
              FPool[static_cast<size_t>(prev)].FNext = first;
            else
              FFirst = first;
            Give(i);
            prev = last;
            i = after;
            continue;
          }
          prev = last;
          i = FPool[static_cast<size_t>(last)].FNext;
          continue;
        }
        break;
      case 1:
      case 2:
      case 3:
      case 4: {
        p.FAge = 0.1 * diff;
        for (int k = 0; k < 3; ++k) p.FPos[k] = p.FBase[k] + p.FVel[k] * diff;
        p.FPos[2] += 0.5 * kParticleGravity * diff * diff;
        p.FVz = kParticleGravity * diff + p.FVel[2];
        if (p.FPos[2] > FGround || p.FAge > kSparkMaxAge) {
          i = unlink(i);
          continue;
        }
        break;
      }
      default:
        break;
    }
    prev = i;
    i = p.FNext;
  }
}

void TParticleSystem::Draw(int32_t cameraX, int32_t cameraY) {
  ClearingOnFailure(*this, [&] { DrawAll(cameraX, cameraY); });
  TickTextFireworks(cameraX, cameraY);
}

void TParticleSystem::TickTextFireworks(int32_t cameraX, int32_t cameraY) {
  ::TickTextFireworks(cameraX, cameraY);
}

void TParticleSystem::DrawAll(int32_t cameraX, int32_t cameraY) {
  if (!qel_CachePicDB || !qel_BackSurface || FFirst < 0) return;
  static const char* const kSparkNames[5] = {"cfb001", "cfb003", "cfb004", "cfb005", "cfb006"};
  for (size_t k = 0; k < FSparkPics.size(); ++k) FSparkPics[k] = qel_CachePicDB->IndexOfPic(kSparkNames[k]);
  FBurstPic = qel_CachePicDB->IndexOfPic("cfb002");
  const double now = Now();
  for (int32_t i = FFirst; i >= 0; i = FPool[static_cast<size_t>(i)].FNext) {
    const TParticle& p = FPool[static_cast<size_t>(i)];
    const int32_t px = NearestInt(p.FPos[0]);
    const int32_t py = NearestInt(ScreenY(p.FPos));
    if (p.FState >= 1 && p.FState <= 4) {
      if (p.FPicKind < 1 || p.FPicKind > 5) continue;
      const int32_t pic = FSparkPics[static_cast<size_t>(p.FPicKind - 1)];
      if (pic < 0) continue;
      const int32_t cellH = (p.FPicKind == 3 || p.FPicKind == 5) ? 14 : 12;
      const int32_t col = std::min(static_cast<int32_t>(p.FAge), 19);
      const plat::TRect cell{col * 12, p.FRow * cellH, col * 12 + 12, (p.FRow + 1) * cellH};
      DrawUiPicRect(pic, px - 6 - cameraX, py - 6 - cameraY, cell, true);
    } else if (p.FState == kParticleBursting && FBurstPic >= 0) {
      const int32_t col = NearestInt((now - p.FAge) / 15.0) % 8;
      const plat::TRect cell{col * 36, 0, col * 36 + 36, 36};
      DrawUiPicRect(FBurstPic, px - 18 - cameraX, py - 18 - cameraY, cell, true);
    }
  }
}
