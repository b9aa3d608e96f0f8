#pragma once
// Fireworks over the world view: rockets that wait, rise, burst into showers
// of sparks and fall back under gravity. Positions are in scene pixels with
// x to the right, y into the ground plane and z vertical (negative is up);
// time is counted in units of 10 ms.
//
// Particles live in a fixed pool of FCapacity records linked into one list
// by index, so a frame of 5000 sparks allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/util/lazy_tables.h"
#include "scene/weather/scene_random.h"

// Particle states (FState): 1..4 a spark of that colour.
enum : uint16_t {
  kParticleRising = 5,
  kParticleBursting = 6,
  kParticleWaiting = 7,
};

struct TParticle {
  uint16_t FPicKind = 0;
  uint16_t FRow = 0;
  uint16_t FState = 0;
  uint16_t FColour = 0;
  double FPos[3] = {0, 0, 0};
  double FVz = 0;
  double FBase[3] = {0, 0, 0};
  double FVel[3] = {0, 0, 0};
  double FTime = 0;
  double FAge = 0;
  double FBurstZ = 0;
  int32_t FNext = -1;  // pool index of the next particle, -1 at the tail
};

class TParticleSystem {
 public:
  static constexpr int32_t kCapacity = 5000;

  TParticleSystem();
  ~TParticleSystem();
  TParticleSystem(const TParticleSystem&) = delete;
  TParticleSystem& operator=(const TParticleSystem&) = delete;

  void Clear();
  // Appends a waiting rocket; nothing when the pool is full.
  void AddParticle(uint16_t picKind, uint16_t colour, double x, double y, double z,
                   double startTime, double burstZ);
  // Schedules count rockets, one every 2 s, over the burst area (size 0:
  // 400 x 150, size 1: 800 x 400) around the scene point (x, y). Other sizes
  // schedule nothing.
  void SpawnBurst(int32_t x, int32_t y, int32_t size, int32_t count);
  // One step of every particle (first thing in the scene tick).
  void Update();
  // Every spark and bursting rocket onto the back surface.
  void Draw(int32_t cameraX, int32_t cameraY);
  // qel_NowTime / 10.
  static double Now();
  // Steps the text-fireworks shows (after the sparks, so that the letters
  // stand over them).
  void TickTextFireworks(int32_t cameraX, int32_t cameraY);

  void SetRandom(std::unique_ptr<TSceneRandom> random) { FRandom = std::move(random); }

  // The live particles in list order (tests and the benchmark look at them).
  template <typename F>
  void ForEach(F&& f) const {
    for (int32_t i = FFirst; i >= 0; i = FPool[static_cast<size_t>(i)].FNext)
      f(FPool[static_cast<size_t>(i)]);
  }

  double FGround = -100.0;
  int32_t FCount = 0;
  int32_t FCapacity = kCapacity;
  int32_t FFirst = -1, FLast = -1;
  std::array<std::array<double, 2>, 360> FTrig{};
  // Interface-cache indexes of the spark pictures of kinds 1..5 and of the
  // burst picture, looked up by name at each draw (-1 while missing), since
  // the cache may be rebuilt between frames.
  std::array<int32_t, 5> FSparkPics{-1, -1, -1, -1, -1};
  int32_t FBurstPic = -1;

 private:
  // A zeroed record from the pool; -1 when the pool is empty.
  int32_t Take();
  void Give(int32_t index);
  // The sparks of a rocket, linked after it; returns the last one made (the
  // rocket itself when none).
  int32_t Emit(int32_t rocket);
  void Step();
  void DrawAll(int32_t cameraX, int32_t cameraY);

  // Zeroed pages: Take writes a record before it is used, so the pool costs
  // nothing until fireworks come.
  std::unique_ptr<TParticle[], FreeDeleter> FPool;
  std::vector<int32_t> FFree;
  std::unique_ptr<TSceneRandom> FRandom;
};

// The particle system of the game stage, made and freed by the scene
// controller (nil outside the game stage).
extern TParticleSystem* qel_Particles;
