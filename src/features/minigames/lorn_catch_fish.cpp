#include "features/minigames/lorn_catch_fish.h"

#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/qel_cursor.h"
#include "platform/clock.h"
#include "platform/cursor_file.h"

using namespace minigames;

TLorn_CatchFishHandle* Lorn_CatchFishHandle1 = nullptr;

namespace {

constexpr const char* kFishBackgrounds = "pic\\CatchBG.mrg";
constexpr const char* kFishPictures = "pic\\CatchPic.mrg";
constexpr int32_t kFarW = 44, kFarH = 66, kSwimW = 119, kSwimH = 65;
constexpr int32_t kCursorSize = 32, kHandW = 620, kHandH = 200;
constexpr int32_t kStrikeW = 306, kStrikePitch = 171, kStrikeH = 169;
constexpr int32_t kColW = 200, kColH = 302, kWaterW = 238, kWaterH = 410, kSnowW = 800,
                  kSnowH = 525;

TRect FishFrame(int32_t column, int32_t row, int32_t w, int32_t h) {
  return TRect{column * w, row * h, column * w + w, row * h + h};
}

// A new direction other than the fish's own.
void TurnFish(TLorn_CatchFishHandle::TFish& f) {
  int32_t d = f.FDir;
  while (d == f.FDir) d = GameRandom(4);
  f.FDir = d;
}

}  // namespace

TLorn_CatchFishHandle::TLorn_CatchFishHandle() {
  LoadGameBackground(kFishBackgrounds, "FishBG", 800, 600, FBackground);
  FArchive = OpenGameArchive(kFishPictures);
  for (int i = 0; i < kGaugeMax; ++i)
    FGaugePics[static_cast<size_t>(i)] = LoadFishPic(i <= 9    ? "FishRed"
                                                     : i <= 18 ? "Yellow"
                                                               : "green");
  FWaterPic = LoadFishPic("WaterFall");
  FCursorPic = LoadFishPic("Cursor");
  FCursor2Pic = LoadFishPic("Cursor2");
  FHandPic = LoadFishPic("FishHand");
  FStrikePic = LoadFishPic("FishKF");
  FCatchPic = LoadFishPic("FishCol");
  FEmptyPic = LoadFishPic("EmptyCol");
  FSnowPic = LoadFishPic("snow");
  FTablePic = LoadFishPic("Table");
  FTableBGPic = LoadFishPic("TableBG");
  FLeftPic = LoadFishPic("FishLeft");
  FLeft2Pic = LoadFishPic("FishLeft2");
  plat::SetOsCursorHidden(true);
  FStartTick = plat::TickMs();
  Lorn_CatchFishHandle1 = this;
}

TLorn_CatchFishHandle::~TLorn_CatchFishHandle() {
  if (Lorn_CatchFishHandle1 == this) Lorn_CatchFishHandle1 = nullptr;
  if (qel_Cursor) qel_Cursor->Apply(0);
  plat::SetOsCursorHidden(false);
}

std::unique_ptr<Tqel_Mem8bit> TLorn_CatchFishHandle::LoadFishPic(const char* name) {
  return LoadGamePic(FArchive.get(), name);
}

void TLorn_CatchFishHandle::SpawnFar(int32_t lane) {
  TFish f;
  f.FPic = LoadFishPic("FishFar");
  f.FX = 100 * lane + 234;
  f.FY = 280;
  f.FAlive = true;
  f.FInterval = 5 + GameRandom(100);
  f.FLane = lane;
  FFarFish.push_back(std::move(f));
  ++FFarAlive;
}

// A near or big fish comes up in the lane of far fish k, at its pace.
TLorn_CatchFishHandle::TFish TLorn_CatchFishHandle::FishFromFar(size_t k, const char* picture) {
  TFish f;
  f.FPic = LoadFishPic(picture);
  f.FX = 100 * FFarFish[k].FLane + 234;
  f.FY = 320;
  f.FAlive = true;
  f.FInterval = FFarFish[k].FInterval;
  f.FLane = FFarFish[k].FLane;
  f.FDir = GameRandom(4);
  return f;
}

void TLorn_CatchFishHandle::SpawnNear(size_t k) {
  FNearFish.push_back(FishFromFar(k, "FishNear"));
  ++FNearAlive;
}

void TLorn_CatchFishHandle::SpawnBig(size_t k) {
  FBigFish.push_back(FishFromFar(k, "NearFish2"));
  ++FBigAlive;
}

void TLorn_CatchFishHandle::TurnNear(size_t i) {
  TurnFish(FNearFish[i]);
}

void TLorn_CatchFishHandle::TurnBig(size_t i) {
  TurnFish(FBigFish[i]);
}

void TLorn_CatchFishHandle::MoveSwimmer(TFish& f, int32_t sideways, int32_t upDown,
                                        void (TLorn_CatchFishHandle::*turn)(size_t), size_t i) {
  f.FTimer.Start();
  if (f.FTimer.IsTimeUp(static_cast<uint32_t>(f.FInterval))) {
    ++f.FStep;
    ++f.FDescent;
    if (f.FStep > 10) {
      f.FStep = 0;
      f.FDescent = 0;
      (this->*turn)(i);
    }
  }
  switch (f.FDir) {
    case 0:
      f.FX += sideways;
      break;
    case 1:
      f.FY += upDown;
      break;
    case 2:
      f.FX -= sideways;
      break;
    default:
      f.FY -= upDown;
      break;
  }
  if (f.FX > 699) {
    f.FX -= 20;
    (this->*turn)(i);
  }
  if (f.FX <= 40) {
    f.FX += 20;
    (this->*turn)(i);
  }
  if (f.FY > 449) {
    f.FY -= 20;
    (this->*turn)(i);
  }
  if (f.FY <= 320) {
    f.FY += 20;
    (this->*turn)(i);
  }
}

void TLorn_CatchFishHandle::StartCatch() {
  FCatchOn = true;
  FCatchFrame = 0;
  FCatchX = FReleaseX - 90;
  FCatchY = FReleaseY - 260;
}

void TLorn_CatchFishHandle::StartEmpty() {
  FEmptyOn = true;
  FEmptyFrame = 0;
  FEmptyX = FReleaseX - 90;
  FEmptyY = FReleaseY - 260;
}

void TLorn_CatchFishHandle::StartStrike(int32_t x, int32_t y) {
  FHandOn = FStrikeOn = true;
  FHandFrame = FStrikeFrame = 0;
  FStrikeX = x;
  FStrikeY = y - 20;
}

void TLorn_CatchFishHandle::SpawnIfRoom() {
  if (!FOver && FNearAlive + FFarAlive < 10) SpawnFar(GameRandom(4));
}

void TLorn_CatchFishHandle::Update() {
  FSpawnTimer.Start();
  if (FPressing && FGauge <= kGaugeMax - 1) ++FGauge;
  if (FHandOn && ++FHandFrame > 5) {
    FHandOn = false;
    FHandFrame = 0;
  }
  if (FStrikeOn && ++FStrikeFrame > 6) {
    FStrikeOn = false;
    FStrikeFrame = 0;
    if (FHit)
      StartCatch();
    else
      StartEmpty();
  }
  FCursorTimer.Start();
  if (FCursorTimer.IsTimeUp(200)) FCursorFrame = (FCursorFrame + 1) % 5;
  if (FEmptyOn) {
    FEmptyTimer.Start();
    if (FEmptyTimer.IsTimeUp(100) && ++FEmptyFrame > 5) {
      FEmptyOn = false;
      FEmptyFrame = 0;
    }
  }
  if (FCatchOn) {
    FCatchTimer.Start();
    if (FCatchTimer.IsTimeUp(100) && ++FCatchFrame > 5) {
      FCatchOn = false;
      FCatchFrame = 0;
    }
  }
  FWaterTimer.Start();
  if (FWaterTimer.IsTimeUp(200)) FWaterFrame = (FWaterFrame + 1) % 4;

  // A far fish that turns hands its lane to the near or the big list.
  for (size_t k = 0; k < FFarFish.size(); ++k) {
    TFish& f = FFarFish[k];
    if (!f.FAlive) continue;
    f.FTimer.Start();
    if (!f.FTimer.IsTimeUp(static_cast<uint32_t>(f.FInterval))) continue;
    ++f.FStep;
    ++f.FDescent;
    if (f.FStep < 10) continue;
    f.FAlive = false;
    f.FPic.reset();
    --FFarAlive;
    if (GameRandom(5) != 0)
      SpawnNear(k);
    else
      SpawnBig(k);
  }
  for (size_t i = 0; i < FNearFish.size(); ++i)
    if (FNearFish[i].FAlive) MoveSwimmer(FNearFish[i], 25, 8, &TLorn_CatchFishHandle::TurnNear, i);
  for (size_t i = 0; i < FBigFish.size(); ++i)
    if (FBigFish[i].FAlive) MoveSwimmer(FBigFish[i], 35, 12, &TLorn_CatchFishHandle::TurnBig, i);
  FSnowTimer.Start();
  if (FSnowTimer.IsTimeUp(150)) FSnowFrame = (FSnowFrame + 1) % 3;
}

void TLorn_CatchFishHandle::MouseDown(int /*button*/, uint16_t /*shift*/, int32_t /*x*/,
                                      int32_t /*y*/) {
  FPressing = true;
}

bool TLorn_CatchFishHandle::StrikeList(std::vector<TFish>& list, int32_t& alive, int32_t& caught,
                                       int32_t sidewaysRight, int32_t x, int32_t y) {
  for (TFish& f : list) {
    if (!f.FAlive) continue;
    const bool sideways = f.FDir == 0 || f.FDir == 2;
    const TRect r = sideways ? TRect{f.FX + 30, f.FY + 20, f.FX + sidewaysRight, f.FY + 40}
                             : TRect{f.FX + 40, f.FY + 12, f.FX + 70, f.FY + 45};
    FReleaseX = x;
    FReleaseY = y;
    if (!r.Contains(x, y)) {
      FHit = false;
      continue;
    }
    f.FAlive = false;
    f.FPic.reset();
    --alive;
    ++caught;
    FGauge = 0;
    FHit = true;
    return true;
  }
  return false;
}

void TLorn_CatchFishHandle::MouseUpAt(int32_t x, int32_t y) {
  if (FOver) return;
  FPressing = false;
  if (FGauge <= kGaugeArmed || !(FCatchRect1.Contains(x, y) || FCatchRect2.Contains(x, y))) {
    FGauge = 0;
    return;
  }
  StartStrike(x, y);
  FHit = false;
  FReleaseX = x;
  FReleaseY = y;
  // Near fish can be struck only once both the near and the big list have
  // held a fish: until the first big fish has come down, a strike at a near
  // fish comes up empty. Big fish can always be caught.
  if (!FNearFish.empty() && !FBigFish.empty() &&
      StrikeList(FNearFish, FNearAlive, FFishCaught, 91, x, y))
    return;
  if (StrikeList(FBigFish, FBigAlive, FBigCaught, 90, x, y)) return;
  FGauge = 0;
}

void TLorn_CatchFishHandle::Draw() {
  Update();
  if (FSpawnTimer.IsTimeUp(kSpawnMs)) SpawnIfRoom();

  DrawGamePic(FBackground, 0, 0, Keying::Off);
  DrawGamePicRect(*FWaterPic, 220, -70, FishFrame(0, FWaterFrame, kWaterW, kWaterH), Keying::Off);
  DrawGamePic(*FTableBGPic, 567, 10);
  DrawGamePic(*FTablePic, 564, 2);
  for (int32_t i = 0; i < FGauge && i < kGaugeMax; ++i)
    DrawGamePic(*FGaugePics[static_cast<size_t>(i)], 572 + 10 * i, 10);
  for (const TFish& f : FFarFish)
    if (f.FAlive && f.FPic)
      DrawGamePicRect(*f.FPic, f.FX, f.FY + 4 * f.FDescent, FishFrame(0, f.FStep, kFarW, kFarH));
  for (const auto* list : {&FNearFish, &FBigFish})
    for (const TFish& f : *list)
      if (f.FAlive && f.FPic)
        DrawGamePicRect(*f.FPic, f.FX, f.FY, FishFrame(f.FStep, f.FDir, kSwimW, kSwimH));
  int32_t mx = 0, my = 0;
  MouseOnScreen(mx, my);
  DrawGamePicRect(FGauge < 19 ? *FCursorPic : *FCursor2Pic, mx - 16, my - 16,
                  FishFrame(0, FCursorFrame, kCursorSize, kCursorSize));
  if (FEmptyOn)
    DrawGamePicRect(*FEmptyPic, FEmptyX, FEmptyY, FishFrame(0, FEmptyFrame, kColW, kColH));
  if (FCatchOn)
    DrawGamePicRect(*FCatchPic, FCatchX, FCatchY, FishFrame(0, FCatchFrame, kColW, kColH));
  if (FHandOn) DrawGamePicRect(*FHandPic, FHandX, FHandY, FishFrame(0, FHandFrame, kHandW, kHandH));
  if (FStrikeOn)
    DrawGamePicRect(
        *FStrikePic, FStrikeX, FStrikeY,
        TRect{0, FStrikeFrame * kStrikePitch, kStrikeW, FStrikeFrame * kStrikePitch + kStrikeH});
  DrawGamePic(*FLeftPic, 605, 117);
  DrawGamePic(*FLeft2Pic, 605, 173);
  DrawGamePicRect(*FSnowPic, 0, 0, FishFrame(0, FSnowFrame, kSnowW, kSnowH));
  DrawGameText(644, 130, kOutlined, kYellow, 200, 30, "X " + std::to_string(FFishCaught));
  DrawGameText(644, 185, kOutlined, kYellow, 200, 30, "X " + std::to_string(FBigCaught));

  // Unsigned differences of the millisecond count stay right across its wrap.
  const uint32_t played = plat::TickMs() - FStartTick;
  if (played >= static_cast<uint32_t>(FTimeLimit) * 1000) {
    FOver = true;
    FEndTimer.Start();
    if (FEndTimer.IsTimeUp(kEndMs)) return EndRunningGame();
  }
  if (FOver) {
    DrawGameText(591, 70, kOutlined, kYellow, 200, 30, "剩余时间:0");
    return;
  }
  DrawGameText(591, 70, kOutlined, kYellow, 200, 30,
               "剩余时间:" + std::to_string(FTimeLimit - static_cast<int32_t>(played / 1000)));
}
