#pragma once
// The fireworks over the map: shows of sparks launched at a screen point and
// then fixed to the map, single shows and barrages at five fixed points, as
// the server's fireworks message, the fireworks items and the marriage
// announcement start them. The map view keeps the 100 show slots; a show
// lives 99 scene ticks.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "platform/surface.h"

class TNetMsgReader;
class TClientRegistry;

// One spark of a show. Its picture is a strip of 16 frames; the last one is
// the spark fading out. A flight leaves from its origin at an angle: the
// cosine moves it sideways, the sine gives it a depth that lowers the
// ground it comes back to. Without gravity (patterns 1 and 5) it rises for
// ever; with gravity it rises, falls back to its ground and bounces on with
// half its speed and lift until the speed is gone. A mode-1 spark (pattern
// 2) first falls to its fall depth below the start.
struct TMorv_Fire {
  static constexpr int kFrames = 16;
  // A spark of kind 1..5 (picture) and pattern 1..5 (tuning) at a map
  // point; `random(n)` answers 0..n - 1. Anything else makes no picture and
  // no motion.
  template <class Random>
  void Create(uint8_t kind, uint8_t pattern, int32_t x, int32_t y, Random&& random);
  // Frame, motion and frame rectangle, at most once per 30 ms of
  // qel_NowTime; `age` is the show's (1..99).
  template <class Random>
  void Update(int32_t age, Random&& random);
  // A random frame; toward the show's end more and more sparks show the
  // last one.
  template <class Random>
  void ChooseFrame(int32_t age, Random&& random);
  // The frame at its map position minus the view origin, onto the back
  // surface.
  void Draw(int32_t viewX, int32_t viewY) const;
  // One step of the flight by the motion mode: MoveRise for mode 0,
  // MoveBounce for mode 1. True when the spark bounced and its new flight
  // needs a new angle.
  bool Step();
  bool MoveRise();
  bool MoveBounce();
  void SetFrameRect();
  // The picture cache's index of a kind's picture, -1 for none.
  static int32_t PictureOfKind(uint8_t kind);
  // A new flight from the level where the spark landed, at half speed and
  // half lift; always true (the caller picks the new angle).
  bool Bounce(int32_t level);
  // The steps both motion laws share: the distance grows by the speed and
  // the spark moves sideways and in depth. False when the speed is 0 and
  // the spark stays; else the depth term q and the lift factor k.
  bool Advance(double& q, double& k);

  int32_t OriginX = 0, OriginY = 0;
  int32_t DepthOrigin = 0;
  int32_t X = 0, Y = 0;
  int32_t Depth = 0;
  int32_t Distance = 0;
  uint8_t Frame = 0;
  uint8_t Kind = 0;
  uint8_t Pattern = 0;
  uint8_t Mode = 0;
  uint8_t Gravity = 0;
  uint8_t DepthDivisor = 0;
  int32_t FallDepth = 0;
  bool FirstFall = true;
  int32_t Angle = 0;
  int32_t Speed = 0;
  int16_t SpeedBonus = 0;
  int16_t Lift = 0;
  int32_t Picture = -1;
  uint32_t LastTick = 0;
  plat::TRect FrameRect{};
};

// The picture and frame size of a spark kind 1..5.
struct TFirePicture {
  const char* Name;
  int32_t W, H;
};
constexpr std::array<TFirePicture, 5> kFirePictures{{
    {"fre012", 36, 35},
    {"fre013", 20, 22},
    {"fre015", 20, 20},
    {"fre014", 20, 30},
    {"fre011", 42, 41},
}};
// Tuning by pattern 1..5: speed range, motion mode, gravity, fall depth,
// depth divisor, speed bonus, lift.
struct TFireRow {
  uint8_t SpeedRange, Mode, Gravity;
  int16_t FallDepth;
  uint8_t DepthDivisor;
  int16_t SpeedBonus, Lift;
};
constexpr std::array<TFireRow, 5> FireRowTable{{
    {5, 0, 0, 400, 2, 1, 1},
    {20, 1, 1, 300, 2, 1, 1},
    {20, 0, 1, 200, 2, 1, 1},
    {1, 0, 1, 200, 2, 15, 1},
    {1, 0, 0, 400, 2, 5, 5},
}};

// One show slot: kind 0 is free.
struct FireworkShow {
  int8_t Spread = 0;
  uint8_t Kind = 0;
  uint16_t Count = 0;
  std::vector<TMorv_Fire> Sparks;
};

constexpr int kFireworkShows = 100;
// Sparks of a show by kind 1..5, and the lift spread by pattern 1..5.
constexpr std::array<uint16_t, 5> kShowSparks{30, 30, 30, 40, 30};
constexpr std::array<int8_t, 5> kPatternSpread{10, 20, 5, 1, 1};
// A barrage launches while its step is below this; a single show sets the
// step past it.
constexpr int16_t kBarrageEnd = 75;
constexpr int16_t kSingleShowStep = 1000;
constexpr uint32_t kBarrageStepMs = 300;
// The barrage's five screen points, by step mod 5.
constexpr std::array<std::array<int32_t, 2>, 5> kBarragePoints{
    {{100, 100}, {600, 250}, {300, 150}, {530, 380}, {350, 300}}};

// The wedding flight: pairs of birds, A flying leftward and B rightward,
// that cross the 800 x 600 screen in three phases (world/map_view/
// wedding_flight.cpp). Points are screen pixels.
struct TBirdPair {
  int32_t AX = 0, AY = 0, BX = 0, BY = 0;
};
constexpr int32_t kFlightWidth = 800, kFlightHeight = 600;
// A bird is one 36 x 36 frame of a strip of five.
constexpr int32_t kBirdSize = 36;
constexpr int32_t kBirdFrames = 5;
constexpr uint32_t kBirdFrameMs = 100;
constexpr TBirdPair kLeadPairStart{kFlightWidth - 50, 100, 0, 100};
constexpr TBirdPair kRisingPairStart{kFlightWidth - 50, kFlightHeight, 0, kFlightHeight};
constexpr TBirdPair kEndPairStart{kFlightWidth / 2 - 18, kFlightHeight - 100, kFlightWidth / 2 - 18,
                                  kFlightHeight - 100};

// Message 177: the fireworks (sub-codes 1, 4, 5 and 6).
void HandleFireworksMessage(TNetMsgReader& body);
// Message 174's announcements that start the map's effects: sub-code 6,
// a wedding (both role ids listed: the wedding barrage, the notice, and
// the birds when one of the two in view has the wedding pet), and 13, a
// short barrage. The whole body, sub-code first.
void HandleWeddingAnnouncement(TNetMsgReader& body);
void RegisterFireworksMessages(TClientRegistry& registry);

template <class Random>
void TMorv_Fire::Create(uint8_t kind, uint8_t pattern, int32_t x, int32_t y, Random&& random) {
  Kind = kind;
  Pattern = pattern;
  OriginX = x + random(2);
  OriginY = y + random(10);
  DepthOrigin = random(10);
  // The position comes with the first update, and so does the frame
  // rectangle: until then the spark draws nothing.
  X = 0;
  Y = 0;
  Depth = 0;
  Distance = 0;
  Frame = 0;
  Angle = random(360);
  LastTick = 0;
  FrameRect = {};
  Picture = PictureOfKind(kind);
  if (pattern < 1 || pattern > FireRowTable.size()) return;
  const TFireRow& row = FireRowTable[pattern - 1];
  Mode = row.Mode;
  Gravity = row.Gravity;
  FallDepth = row.FallDepth;
  DepthDivisor = row.DepthDivisor;
  SpeedBonus = row.SpeedBonus;
  Lift = row.Lift;
  Speed = random(row.SpeedRange);
  FirstFall = true;
}

template <class Random>
void TMorv_Fire::ChooseFrame(int32_t age, Random&& random) {
  Frame = static_cast<uint8_t>(random(kFrames - 1));
  if (age + random(17) > 90) Frame = kFrames - 1;
}

template <class Random>
void TMorv_Fire::Update(int32_t age, Random&& random) {
  const uint32_t now = qel_NowTime;
  if (now - LastTick <= 30) return;
  ChooseFrame(age, random);
  if (Step()) Angle = random(360);
  SetFrameRect();
  LastTick = now;
}
