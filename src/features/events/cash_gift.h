#pragma once
// The cash-gift shower: red envelopes, money and gift bags fall from 600
// pixels above onto the spots the server names and, as each lands, become
// ordinary ground items there that players can pick up. One shower at a
// time; the map view steps and draws it after its overlays.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/caches/surface_copy.h"
#include "platform/surface.h"
#include "world/world_services.h"

// Screen offsets of a displacement (a, b) in the ground plane at height h,
// rounded to the nearest whole number, halves to the even neighbour.
int32_t ProjectX(double a, double b, double h);
int32_t ProjectY(double a, double b, double h);

class TMorv_CashGift {
 public:
  enum TState : uint8_t { Flying = 0, Landed = 1, Arc = 2 };
  // The fall of the money kinds (4-6) ends in an arc: it rises with lift
  // per ms and falls back with kGravity per ms squared.
  static constexpr double kGravity = 3e-5;
  // random(n) draws 0..n-1.
  template <typename Random>
  TMorv_CashGift(uint8_t kind, Random&& random);
  // The money kinds' arc: it ends at (x, y), and the straight fall ends
  // where the arc begins.
  void InitArc(uint16_t x, uint16_t y);
  void Update();
  void Draw(int32_t viewX, int32_t viewY) const;
  // The frame size of a kind; kind 7 has none (its whole picture is drawn).
  static std::array<int32_t, 2> FrameSize(uint8_t kind);

  int32_t FIndex = 0;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FArcTargetX = 0, FArcTargetY = 0;
  int32_t FPicture = -1;
  int32_t FSpeed = 0;
  uint32_t FStartTick = 0, FLastFrameTick = 0, FArcStartTick = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint8_t FFrame = 0, FFrameCount = 5;
  uint16_t FFrameDelay = 60;
  uint8_t FState = Flying;
  plat::TRect FFrameRect{};
  uint8_t FKind = 1;
  uint16_t FItemCode = 0;
  int32_t FLandingPicture = -1;
  double FDirX = 0, FDirY = 0;
  double FLift = 0.05;

 private:
  void Init(uint8_t kind, uint32_t speedDraw, uint32_t degrees);
};

class TMorv_LetCashGift : public TCashGiftShowService {
 public:
  // More records than this make the start fail before any gift falls.
  static constexpr size_t kMaxGifts = 60;
  static constexpr int32_t kFallHeight = 600;
  TMorv_LetCashGift();
  ~TMorv_LetCashGift() override;

  // The shower's kind (1 envelopes, 2 money, 3 gift bags; any other counts
  // as 1) and its 6-byte records: item, x, y. Raises on a cut record or a
  // 61st record, leaving the shower empty.
  void Start(uint8_t kind, const std::string& records);
  void Tick();
  void DrawGifts(int32_t viewX, int32_t viewY);
  void FreeAll();
  void FreeGift(size_t index);

  // The map view's frame: step, then draw (which frees a finished shower).
  void Step() override { Tick(); }
  void Draw(int32_t viewX, int32_t viewY) override { DrawGifts(viewX, viewY); }

  int32_t FGiftCount = 0;
  uint8_t FFinished = 0;
  std::vector<std::unique_ptr<TMorv_CashGift>> FGifts;

 private:
  ServiceSlot<TCashGiftShowService> FSlot{qel_CashGiftShowService, this};
};

// The shower that falls, null when none.
extern TMorv_LetCashGift* Morv_LetCashGift1;

// Message 184 sub 4 (the kind byte and the records): a shower starts unless
// one falls.
void StartCashGiftShower(const std::string& rest);
// A scene change: the gifts still falling go without landing.
void CashGiftSceneChange();
// The game stage ends: the shower goes with it.
void FreeCashGiftShower();

// ------------------------------------------------------------ templates

template <typename Random>
TMorv_CashGift::TMorv_CashGift(uint8_t kind, Random&& random) {
  const uint32_t speed = static_cast<uint32_t>(random(50));
  const uint32_t degrees = static_cast<uint32_t>(random(360));
  Init(kind, speed, degrees);
}
