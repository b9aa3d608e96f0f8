#include "features/minigames/ekto_flap_fly.h"

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"

using namespace minigames;

Tekto_FlapFly* ekto_FlapFly1 = nullptr;

namespace {

constexpr uint16_t kFlyVkEscape = 27, kFlyVkLeft = 37, kFlyVkUp = 38, kFlyVkRight = 39;
constexpr TRect kFlyCells[4] = {
    {0, 0, 44, 45}, {45, 0, 90, 45}, {91, 0, 134, 45}, {135, 0, 180, 45}};

void FlyText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  DrawGameTextWithBack(x, y, kOutlined, colour, 0, 640, 16, text);
}

}  // namespace

// --- a fly

void Tekto_Fly::MoveAndDraw(const Tqel_Mem8bit& picture, bool moving) {
  if (moving) {
    // Down is +y; each moving axis goes a random 0..7 px.
    static constexpr int kDx[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int kDy[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
    const uint32_t h = FHeading >= 1 && FHeading <= 8 ? FHeading : 1;
    if (kDx[h]) FX += kDx[h] * GameRandom(8);
    if (kDy[h]) FY += kDy[h] * GameRandom(8);
  }
  const auto bounce = [this] { FHeading = (FHeading + 2) % 8 + 1; };
  if (FX <= 10) {
    FX += 8;
    bounce();
  }
  if (FY <= 10) {
    FY += 8;
    bounce();
  }
  if (FX > 599) {
    FX -= 8;
    bounce();
  }
  if (FY > 149) {
    FY -= 8;
    bounce();
  }
  const int pair = FHeading >= 1 && FHeading <= 4 ? 2 : 0;
  int cell = pair;
  if (moving && !FHovering) {
    const uint32_t since = qel_NowTime - FWingTime;
    if (since >= 100) {
      FWingTime = qel_NowTime;
      return;  // the wings blur: no drawing this frame
    }
    if (since >= 50) cell = pair + 1;
  }
  DrawGamePicRect(picture, FX + kGameAreaLeft, FY + kGameAreaTop, kFlyCells[cell]);
}

void Tekto_Fly::DrawFalling(const Tqel_Mem8bit& picture) {
  FY += 3;
  if (FY > 699) return;
  const int cell = FHeading >= 1 && FHeading <= 4 ? 0 : 2;
  DrawGamePicRect(picture, FX + kGameAreaLeft, FY + kGameAreaTop, kFlyCells[cell]);
}

// --- the game

Tekto_FlapFly::Tekto_FlapFly() {
  LoadGameBackground(kMorvGB3, "FlyBG", 800, 600, FBackground);
  auto archive = OpenGameArchive(kMorvGame4);
  FManPic = LoadGamePic(archive.get(), "FlyMan");
  FManLeftPic = LoadGamePic(archive.get(), "FlyManL");
  FManUpPic = LoadGamePic(archive.get(), "FlyManU");
  FManRightPic = LoadGamePic(archive.get(), "FlyManR");
  FHitPic = LoadGamePic(archive.get(), "FlyHit");
  FStatusPic = LoadGamePic(archive.get(), "FlyShow");
  // The flies share the one picture each of them would load.
  FFlyPic = LoadGamePic(archive.get(), "FlyLR");
  Reset();
  ekto_FlapFly1 = this;
}

Tekto_FlapFly::~Tekto_FlapFly() {
  if (ekto_FlapFly1 == this) ekto_FlapFly1 = nullptr;
}

void Tekto_FlapFly::Reset() {
  FStartTime = FStabTime = qel_NowTime;
  FStabDir = 0;
  FKeyReleased = 1;
  for (Tekto_Fly& f : FFlies) {
    f.FDead = 0;
    f.FHovering = 0;
    f.FX = GameRandom(600) - 11;
    f.FY = GameRandom(150) - 11;
    f.FHeading = static_cast<uint32_t>(1 + GameRandom(8));
    f.FTurnTime = qel_NowTime;
    f.FWingTime = qel_NowTime;
  }
  FFliesLeft = kFlies;
  FLeftZone = TRect{75, 40, 113, 76};
  FUpZone = TRect{245, 7, 283, 43};
  FRightZone = TRect{475, 45, 513, 81};
}

uint32_t Tekto_FlapFly::ElapsedSeconds() const {
  return (qel_NowTime - FStartTime) / 1000;
}

void Tekto_FlapFly::EndOnce() {
  if (FEndAsked) return;
  FEndAsked = true;
  EndRunningGame();
}

void Tekto_FlapFly::Tick() {
  for (Tekto_Fly& f : FFlies) {
    if (!MsPassed(f.FTurnTime, kTurnMs)) continue;
    switch (GameRandom(4)) {
      case 0:
        f.FHovering = 0;
        break;
      case 1:
        f.FHovering = 0;
        f.FHeading = f.FHeading >= 8 ? 1 : f.FHeading + 1;
        break;
      case 2:
        f.FHovering = 0;
        f.FHeading = f.FHeading <= 1 ? 8 : f.FHeading - 1;
        break;
      default:
        f.FHovering = 1;
        break;
    }
    f.FTurnTime = qel_NowTime;
  }
}

void Tekto_FlapFly::KeyDown(uint16_t key, uint16_t) {
  if (FFliesLeft <= 0 || ElapsedSeconds() >= kPlaySeconds || !MsPassed(FStabTime, kStabGapMs) ||
      !FKeyReleased)
    return;
  if (key == kFlyVkEscape) {
    EndOnce();
    return;
  }
  const TRect* zone = nullptr;
  switch (key) {
    case kFlyVkLeft:
      FStabDir = 1;
      zone = &FLeftZone;
      break;
    case kFlyVkUp:
      FStabDir = 2;
      zone = &FUpZone;
      break;
    case kFlyVkRight:
      FStabDir = 3;
      zone = &FRightZone;
      break;
    default:
      return;
  }
  FKeyReleased = 0;
  FStabTime = qel_NowTime;
  for (Tekto_Fly& f : FFlies) {
    if (f.FDead || !Tekto_Fly::IsInZone(*zone, f.FX, f.FY)) continue;
    f.FDead = 1;
    --FFliesLeft;
    FHitZone = FStabDir;
  }
  if (FFliesLeft == 0) FDoneTime = qel_NowTime;
}

void Tekto_FlapFly::KeyUp(uint16_t key, uint16_t) {
  if ((FStabDir == 1 && key == kFlyVkLeft) || (FStabDir == 2 && key == kFlyVkUp) ||
      (FStabDir == 3 && key == kFlyVkRight))
    FKeyReleased = 1;
}

void Tekto_FlapFly::Draw() {
  DrawGamePic(FBackground, kGameAreaLeft, kGameAreaTop, Keying::Off);
  const uint32_t sinceStab = qel_NowTime - FStabTime;
  const Tqel_Mem8bit* man = FManPic.get();
  if (sinceStab < 200 && FStabDir == 1) man = FManLeftPic.get();
  if (sinceStab < 200 && FStabDir == 2) man = FManUpPic.get();
  if (sinceStab < 200 && FStabDir == 3) man = FManRightPic.get();
  DrawGamePic(*man, 179, 29);
  if (FHitZone) {
    static constexpr int32_t kHitX[4] = {0, 164, 339, 564}, kHitY[4] = {0, 59, 19, 64};
    const size_t z = static_cast<size_t>(FHitZone);
    if (sinceStab <= 100)
      DrawGamePicRect(*FHitPic, kHitX[z], kHitY[z], TRect{0, 0, 37, 36});
    else if (sinceStab <= 199)
      DrawGamePicRect(*FHitPic, kHitX[z], kHitY[z], TRect{38, 0, 76, 36});
    else
      FHitZone = 0;
  }
  for (Tekto_Fly& f : FFlies) {
    if (f.FDead)
      f.DrawFalling(*FFlyPic);
    else
      f.MoveAndDraw(*FFlyPic, !f.FHovering);
  }
  DrawGamePic(*FStatusPic, 74, 379);
  FlyText(149, 404, 0xFFE0, "* " + std::to_string(kFlies - FFliesLeft));
  DrawGameTextWithBack(494, 434, kOutlined, 0xFFE0, 0, 220, 16,
                       "游戏说明：用←键、↑键、→键将头上乱飞的苍蝇全部刺死。。", false);
  const uint32_t elapsed = ElapsedSeconds();
  if (FFliesLeft > 0) {
    if (elapsed < kPlaySeconds) {
      FlyText(79, 444, 0xFFE0, "剩余时间 : " + std::to_string(kPlaySeconds - elapsed));
    } else {
      FlyText(79, 444, 0xF800, "时间到，苍蝇功修练失败!");
      qel_GameResult = 0;
      if (elapsed >= kFailEndSeconds) EndOnce();
    }
  } else {
    FlyText(79, 444, 0xFFFF, "苍蝇功修练成功!!");
    qel_GameResult = 1;
    if ((qel_NowTime - FDoneTime) / 1000 > kWinShowSeconds) EndOnce();
  }
}
