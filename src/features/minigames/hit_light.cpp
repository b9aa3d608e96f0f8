#include "features/minigames/hit_light.h"

#include <algorithm>
#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sound/sound_form.h"

using namespace minigames;

THitLight* HitLight1 = nullptr;

namespace {

constexpr int32_t kHitSpotXY[THitLight::kSpots][2] = {
    {307, 43},  {307, 79},  {307, 142}, {307, 178}, {271, 214}, {271, 250}, {347, 214},
    {347, 250}, {259, 316}, {244, 370}, {231, 421}, {357, 316}, {372, 370}, {385, 421},
    {163, 193}, {196, 167}, {230, 142}, {388, 142}, {422, 167}, {455, 193}};
constexpr int32_t kLightCell = 22;

void HitText(int32_t x, int32_t y, uint16_t back, const std::string& utf8) {
  DrawGameTextWithBack(x, y, kPlain, 0x001F, back, 300, 200, utf8, false);
}

}  // namespace

THitLight::THitLight(int32_t fixedCount, int32_t shortFlag) {
  LoadGameBackground(kMorvGB, "HitBG", 640, 480, FBackground);
  FBackground.SetTransparent(true);
  FBackground.SetKeyColor(0);
  auto archive = OpenGameArchive(kMorvGame);
  FLightPic = LoadGamePic(archive.get(), "Hit01");
  FDigitPic = LoadGamePic(archive.get(), "Hit02");
  for (size_t i = 0; i < FSpots.size(); ++i) {
    FSpots[i].X = kHitSpotXY[i][0];
    FSpots[i].Y = kHitSpotXY[i][1];
    FSpots[i].FrameTime = qel_NowTime;
  }
  if (fixedCount > 0) {
    FLevelSize = FLastLevel = static_cast<uint8_t>(std::min(fixedCount, kSpots));
  } else {
    FLevelSize = 3;
    FLastLevel = shortFlag ? 7 : 11;
  }
  FFixedCount = static_cast<uint8_t>(std::max(fixedCount, 0));
  NewSequence();
  FShowTime = qel_NowTime;
  HitLight1 = this;
}

THitLight::~THitLight() {
  if (HitLight1 == this) HitLight1 = nullptr;
}

void THitLight::NewSequence() {
  FSequence.clear();
  while (FSequence.size() < FLevelSize) {
    const auto s = static_cast<uint8_t>(GameRandom(kSpots));
    if (std::find(FSequence.begin(), FSequence.end(), s) == FSequence.end()) FSequence.push_back(s);
  }
}

TRect THitLight::DigitRect(int style, int n) {
  return TRect{18 * (n - 1), style == 1 ? 0 : 18, 18 * n, style == 1 ? 18 : 36};
}

void THitLight::Aim(int32_t x, int32_t y) {
  FClickX = x;
  FClickY = y;
}

void THitLight::Tick() {
  if ((FFailed || FPassed) && MsPassed(FEndTime, kEndMs)) {
    if (!FEndAsked) {
      FEndAsked = true;
      EndRunningGame();
    }
    return;
  }
  if (!FInputOn || FInputLocked || FFailed) return;
  for (uint8_t h : FHits)
    if (HitBox(FSpots[h]).Contains(FClickX, FClickY)) FClickX = FClickY = 0;
  if (FClickX != 0 && FClickY != 0 && !FSequence.empty() && FHits.size() < FLevelSize) CheckClick();
  if (FLevelDone == static_cast<int16_t>(FLevelSize)) {
    FLevelTime = qel_NowTime;
    FInputLocked = 1;
  }
}

void THitLight::CheckClick() {
  if (FNextIndex >= FSequence.size()) return;
  const uint8_t next = FSequence[FNextIndex];
  if (HitBox(FSpots[next]).Contains(FClickX, FClickY)) {
    // The level counts as unfinished up to this hit: the 2.5 s of the
    // level's end run from here even when the lights were clicked faster
    // than their blinking, which would otherwise leave a last level that
    // never ends.
    FLevelTime = qel_NowTime;
    FHits.push_back(next);
    ++FNextIndex;
    FSpots[next].FrameTime = qel_NowTime;
    FSpots[next].Frame = 0;
    FClickX = FClickY = 0;
    StopSoundEffect("sg18");
    PlayGameSound("sg18");
    if (FHits.size() == FLevelSize) PlayGameSound("sg16");
    return;
  }
  for (const HitLightSpot& s : FSpots) {
    if (!HitBox(s).Contains(FClickX, FClickY)) continue;
    PlayGameSound("sg01");
    FFailed = 1;
    qel_GameResult = FFixedCount ? 0 : FLevelSize - 2;
    FInputLocked = 1;
    FMissX = static_cast<uint16_t>(s.X);
    FMissY = static_cast<uint16_t>(s.Y);
    FEndTime = FMissAnimTime = qel_NowTime;
  }
}

void THitLight::Draw() {
  const uint32_t now = qel_NowTime;
  DrawGamePic(FBackground, kGameAreaLeft, kGameAreaTop);
  if (FFailed) {
    const char* text = nullptr;
    if (FFixedCount)
      text = "闯关失败";
    else if (FLevelSize == 5)
      text = "只过第一关";
    else if (FLevelSize == 7)
      text = "只过第二关";
    else if (FLevelSize == 9)
      text = "只过第三关";
    else if (FLevelSize == 11)
      text = "只过第四关";
    if (text) HitText(349, 204, 0xF800, text);
  }
  if (FShown == 0) {
    if (FLevelSize == 3)
      HitText(329, 204, 0, "即将开穴，预备...!");
    else
      HitText(374, 214, 0, "开始!");
  }
  if (FShown <= FLevelSize) {
    for (size_t i = 0; i < FShown && i < FSequence.size(); ++i) {
      HitLightSpot& s = FSpots[FSequence[i]];
      if (now - s.FrameTime > kAppearStepMs && s.Frame < 6) {
        ++s.Frame;
        s.FrameTime = now;
      }
      if (s.Frame >= 1)
        DrawGamePicRect(*FLightPic, s.X + kGameAreaLeft, s.Y + kGameAreaTop,
                        TRect{kLightCell * (s.Frame - 1), 0, kLightCell * s.Frame, kLightCell});
    }
    if (now - FShowTime > kShowStepMs && !FPassed) {
      ++FShown;
      FShowTime = now;
      if (FShown <= FLevelSize) PlayGameSound("sg19");
    }
  }
  if (FShown == FLevelSize + 1 && !FInputOn) {
    FInputOn = 1;
    FClickX = FClickY = 0;
  }
  if (!FInputLocked) {
    for (uint8_t h : FHits) {
      HitLightSpot& s = FSpots[h];
      if (now - s.FrameTime > kBlinkStepMs) {
        s.Frame = static_cast<uint16_t>(s.Frame >= 6 ? 0 : s.Frame + 1);
        if (s.Frame >= 1)
          DrawGamePicRect(
              *FLightPic, s.X + kGameAreaLeft, s.Y + kGameAreaTop,
              TRect{kLightCell * (s.Frame - 1), kLightCell, kLightCell * s.Frame, 2 * kLightCell});
        if (FHits.size() < FLevelSize) {
          FLevelTime = now;
        } else if (now - FLevelTime <= kLevelShowMs) {
          if (FHits.size() == FLastLevel && !FPassed) {
            qel_GameResult = FFixedCount ? 1 : FLevelSize;
            FPassed = 1;
            PlayGameSound("sg17");
            FEndTime = now;
          }
          if (FHits.size() != FLastLevel) HitText(324, 204, 0, "下一穴关，接招...");
        } else if (!FPassed) {
          FLevelDone = static_cast<int16_t>(FHits.size());
        }
      }
    }
  } else if (FFailed) {
    DrawSequence();
  }
  if (FPassed) {
    if (!FFixedCount) HitText(345, 204, 0xF800, "恭喜完全过关");
    return;
  }
  if (FFailed) {
    if (now - FMissAnimTime > kBlinkStepMs) {
      FMissFrame = static_cast<uint16_t>(FMissFrame >= 6 ? 0 : FMissFrame + 1);
      FMissAnimTime = now;
    }
    if (FMissFrame >= 1)
      DrawGamePicRect(*FLightPic, FMissX + kGameAreaLeft, FMissY + kGameAreaTop,
                      TRect{kLightCell * (FMissFrame - 1), 2 * kLightCell, kLightCell * FMissFrame,
                            3 * kLightCell});
  }
  if (FLevelDone == static_cast<int16_t>(FLevelSize) && FLevelSize != FLastLevel &&
      now - FLevelTime > kLevelPauseMs) {
    FInputOn = 0;
    FShown = 0;
    FNextIndex = 0;
    FLevelSize = static_cast<uint16_t>(FLevelSize + 2);
    FHits.clear();
    NewSequence();
    FClickX = FClickY = 0;
    FInputLocked = 0;
    FShowTime = now;
  }
}

void THitLight::DrawSequence() {
  for (size_t i = 0; i < FSequence.size(); ++i) {
    const HitLightSpot& s = FSpots[FSequence[i]];
    const int style = i == FNextIndex ? 2 : 1;
    DrawGamePicRect(*FDigitPic, s.X + kGameAreaLeft, s.Y + kGameAreaTop,
                    DigitRect(style, static_cast<int>(i) + 1));
  }
}
