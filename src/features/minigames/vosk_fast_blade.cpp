#include "features/minigames/vosk_fast_blade.h"

#include <cstdio>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"

using namespace minigames;

TVosk_FastBlade* Vosk_FastBlade1 = nullptr;

namespace {

constexpr uint16_t kBladeVkLeft = 37, kBladeVkUp = 38, kBladeVkRight = 39, kBladeVkDown = 40;
constexpr int32_t kBladeCell = 50, kBladeSlotPitch = 71, kBladeSlotX = 128;
constexpr int32_t kBladeLifeWidth = 54;
constexpr int32_t kBloodW = 188, kBloodH = 204;

void BladeText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  DrawGameTextWithBack(x, y, kPlain, colour, 0xF800, 300, 20, text);
}

// The arrow a key stands for: 0 up, 1 down, 2 left, 3 right; -1 for others.
int BladeArrowOfKey(uint16_t key) {
  switch (key) {
    case kBladeVkUp:
      return 0;
    case kBladeVkDown:
      return 1;
    case kBladeVkLeft:
      return 2;
    case kBladeVkRight:
      return 3;
    default:
      return -1;
  }
}

TRect BladeCell(int arrow) {
  return TRect{kBladeCell * arrow, 0, kBladeCell * arrow + kBladeCell, kBladeCell};
}

}  // namespace

TVosk_FastBlade::TVosk_FastBlade() {
  LoadGameBackground(kMorvGB3, "QKBG", 640, 480, FBackground);
  auto archive = OpenGameArchive(kMorvGame4);
  const auto pic = [&](const char* name) { return LoadGamePic(archive.get(), name); };
  FFoeBar = pic("QKLeft");
  FOwnBar = pic("QKRight");
  FFoeStand = pic("QKPStop");
  FFoeStrike1 = pic("QKPAtck1");
  FFoeStrike2 = pic("QKPAtck2");
  FFoeGuard = pic("QKPDefe");
  FOwnStand = pic("QKNStop");
  FOwnStrike1 = pic("QKNAtck1");
  FOwnStrike2 = pic("QKNAtck2");
  FOwnGuard = pic("QKNDefe");
  FArrowPic = pic("QKBarr");
  FEnteredPic = pic("QKOarr");
  FInputBack = pic("QKInBG");
  FSlotPic = pic("QKIN");
  FBloodPic = pic("QKBlood");
  FSpinTime = FRoundTime = FFoePoseTime = qel_NowTime;
  NewArrows();
  Vosk_FastBlade1 = this;
}

TVosk_FastBlade::~TVosk_FastBlade() {
  if (Vosk_FastBlade1 == this) Vosk_FastBlade1 = nullptr;
}

void TVosk_FastBlade::NewArrows() {
  if (FStrikesLanded == kStrikesToWin || FLives == 0) {
    FSpinning = 0;
    return;
  }
  for (uint8_t& a : FArrows) a = static_cast<uint8_t>(GameRandom(4));
  FSpinning = 1;
}

void TVosk_FastBlade::ClearExchange() {
  FInputShown = FKeysOpen = FEnteredShown = FAwaitInput = FTimedOut = 0;
  FFoeStriking = FFoePose = FOwnStriking = FOwnPose = 0;
  FBloodShown = FRoundOver = 0;
  FEntered = 0;
  FPoseChanges = 0;
  FCountdown = 3.0f;
}

void TVosk_FastBlade::FoeStrikes() {
  FAwaitInput = FFoePose = FKeysOpen = FInputShown = FEnteredShown = 0;
  FFoeStriking = 1;
  FLives -= 1;
  FFoePoseTime = qel_NowTime;
}

void TVosk_FastBlade::RunTimers(int step) {
  const uint32_t now = qel_NowTime;
  switch (step) {
    case 1:
    case 2: {
      uint8_t& striking = step == 1 ? FFoeStriking : FOwnStriking;
      uint8_t& pose = step == 1 ? FFoePose : FOwnPose;
      uint32_t& poseTime = step == 1 ? FFoePoseTime : FOwnPoseTime;
      if (!MsPassed(poseTime, kPoseMs)) return;
      // Three cycles of the first and the second pose: the strike would
      // stop on each return to the first pose but goes on after the second
      // and the fourth change.
      if (pose) {
        pose = 0;
        striking = 0;
      } else {
        pose = 1;
      }
      ++FPoseChanges;
      poseTime = now;
      if (FPoseChanges == 2 || FPoseChanges == 4) striking = 1;
      return;
    }
    case 3:
      if (MsPassed(FInputTime, kInputMs)) {
        FKeysOpen = 0;
        FTimedOut = 1;
        FAwaitInput = 0;
      }
      return;
    case 4:
      if (MsPassed(FBloodTime, kBloodMs)) {
        FRoundOver = 1;
        FBloodShown = 0;
      }
      return;
    default:
      if (MsPassed(FEndTime, kEndShowMs) && !FEndAsked) {
        FEndAsked = true;
        EndRunningGame();
      }
      return;
  }
}

void TVosk_FastBlade::Tick() {
  const uint32_t now = qel_NowTime;
  if (FSpinning) {
    if (MsPassed(FSpinTime, kSpinStepMs)) {
      for (uint8_t& a : FArrows) a = static_cast<uint8_t>((a + 1) % 4);
      FSpinTime = now;
    }
    FInputTime = now;
    FAwaitInput = 1;
    FCountdownTime = now;
  }
  if (MsPassed(FRoundTime, kSpinMs)) {
    FSpinning = 0;
    FRoundTime = now;
  }
  if (FFoeStriking) RunTimers(1);
  if (FOwnStriking) RunTimers(2);
  if (FAwaitInput) {
    RunTimers(3);
    if (!FSpinning && FAwaitInput) FInputShown = 1;
  }
  if (FTimedOut) {
    FFoeStriking = 1;
    FInputShown = FEnteredShown = FKeysOpen = 0;
    FLives -= 1;
    FFoePoseTime = now;
    FTimedOut = 0;
  }
  if (FBloodShown) RunTimers(4);
  if (FRoundOver) {
    if (FStrikesLanded >= kStrikesToWin || FLives <= 0) {
      const bool won = FStrikesLanded >= kStrikesToWin;
      FOutcome = won ? 1 : 2;
      qel_GameResult = won ? 1 : 0;
      FEnded = 1;
      FFoeStriking = FOwnStriking = 0;
      FSpinning = 0;
      if (FEndPending) {
        FEndPending = 0;
        FEndTime = now;
      }
    } else {
      NewArrows();
      ClearExchange();
      FRoundTime = FFoePoseTime = now;
    }
  }
  if (FEnded) RunTimers(5);
}

void TVosk_FastBlade::KeyDown(uint16_t key, uint16_t) {
  if (!FKeysOpen || FEntered >= kArrows) return;
  const int arrow = BladeArrowOfKey(key);
  if (arrow < 0) return;
  if (arrow != FArrows[FEntered]) {
    FoeStrikes();
    return;
  }
  FEnteredArrows[FEntered] = static_cast<uint8_t>(arrow);
  ++FEntered;
  FEnteredShown = 1;
  FKeysOpen = 0;  // the next drawing opens it again: one key a frame
  if (FEntered == kArrows) {
    FAwaitInput = FKeysOpen = FInputShown = FEnteredShown = FFoeStriking = 0;
    FOwnStriking = 1;
    ++FStrikesLanded;
  }
}

void TVosk_FastBlade::DrawBars(bool foe, bool own) {
  if (foe) {
    const int32_t cut = kBladeLifeWidth * FStrikesLanded;
    if (cut < 269) DrawGamePicRect(*FFoeBar, 85 + cut, 29, TRect{cut, 0, 269, 18});
  }
  if (own && FLives > 0)
    DrawGamePicRect(*FOwnBar, 430, 29, TRect{0, 0, kBladeLifeWidth * FLives, 18});
}

void TVosk_FastBlade::DrawBlood(int32_t x, int32_t y) {
  for (int i = 0; i < 3; ++i)
    DrawGamePicRect(*FBloodPic, x, y, TRect{kBloodW * i, 0, kBloodW * (i + 1), kBloodH});
  FBloodShown = 1;
  FBloodTime = qel_NowTime;
}

void TVosk_FastBlade::Draw() {
  DrawGamePic(FBackground, kGameAreaLeft, kGameAreaTop, Keying::Off);
  DrawBars(true, true);
  if (FInputShown) {
    DrawGamePicRect(*FInputBack, kBladeSlotX, 141, TRect{0, 0, 545, 50});
    DrawGamePicRect(*FSlotPic, kBladeSlotX, 141, TRect{50, 0, 100, 50});
    FKeysOpen = 1;
    if (MsPassed(FCountdownTime, kCountdownStepMs)) {
      FCountdown -= 0.0938f;
      FCountdownTime = qel_NowTime;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(FCountdown));
    BladeText(364, 204, 0xFFE0, text);
  }
  if (FEnteredShown) {
    for (uint32_t i = 0; i < FEntered && i < kArrows; ++i) {
      const int32_t x = kBladeSlotX + kBladeSlotPitch * static_cast<int32_t>(i);
      DrawGamePicRect(*FEnteredPic, x, 141, BladeCell(FEnteredArrows[i]));
      DrawGamePicRect(*FSlotPic, x, 141, TRect{0, 0, 50, 50});
    }
    if (FEntered > 0 && FEntered < kArrows)
      DrawGamePicRect(*FSlotPic, kBladeSlotX + kBladeSlotPitch * static_cast<int32_t>(FEntered),
                      141, TRect{50, 0, 100, 50});
  }
  for (int i = 0; i < kArrows; ++i)
    DrawGamePicRect(*FArrowPic, kBladeSlotX + kBladeSlotPitch * i, 73, BladeCell(FArrows[i]));
  if (FFoeStriking) {
    if (FFoePose) {
      DrawGamePic(*FFoeStrike2, 114, 149);
      DrawGamePic(*FOwnGuard, 264, 189);
      DrawBars(false, true);
      DrawBlood(404, 194);
    } else {
      DrawGamePic(*FFoeStrike1, 124, 149);
    }
  }
  if (FOwnStriking) {
    if (FOwnPose) {
      DrawGamePic(*FOwnStrike2, 264, 189);
      DrawGamePic(*FFoeGuard, 124, 149);
      DrawBars(true, false);
      DrawBlood(194, 204);
    } else {
      DrawGamePic(*FOwnStrike1, 264, 189);
    }
  }
  if (!FFoeStriking && !(FOwnStriking && FOwnPose)) DrawGamePic(*FFoeStand, 124, 149);
  if (!FOwnStriking && !(FFoeStriking && FFoePose)) DrawGamePic(*FOwnStand, 264, 189);
  if (FOutcome == 1) BladeText(364, 204, 0x001F, "Winer!");
  if (FOutcome == 2) BladeText(364, 204, 0x001F, "Loser!");
}
