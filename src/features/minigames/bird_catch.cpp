#include "features/minigames/bird_catch.h"

#include "features/minigames/game_kit.h"
#include "features/minigames/morv_number.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/qel_cursor.h"
#include "net/wire_constants.h"

using namespace minigames;

namespace {

constexpr int32_t kBirdCageW = 110, kBirdCageH = 116;
constexpr int32_t kBirdW = 60, kBirdH = 58;
constexpr uint32_t kBirdEndMs = 3000, kBirdSecondMs = 1000, kBirdBlinkMs = 350, kBirdFlapMs = 50;
constexpr int32_t kBirdPlaySeconds = 60;
// The event game and the result that says all of its birds were caged.
constexpr int32_t kEventBirdGame = 64, kTrialBirds = 15;

void ApplyBirdCursor(int slot) {
  if (qel_Cursor) qel_Cursor->Apply(slot);
}


}  // namespace

int32_t TBird::BirdsOf(int32_t variant) {
  return variant >= 1 && variant <= 4 ? 9 * variant : 15;
}

TBird::TBird(int32_t variant, int32_t gameNumber) : FGameNumber(gameNumber) {
  constexpr int32_t kSpeeds[6] = {9, 8, 9, 10, 11, 10};
  constexpr uint16_t kBeeps[6] = {6, 7, 6, 5, 4, 4};
  const int32_t v = variant >= 1 && variant <= 5 ? variant : 2;
  FSpeed = kSpeeds[v];
  FBeepPeriod = kBeeps[v];
  // Each round's flock comes from the clock, not from whatever the program
  // drew before the game.
  ReseedGameRandom();
  LoadGameBackground(kMorvGB, "GrabBird", 640, 480, FBackground);
  FBackground.SetTransparent(true);
  FBackground.SetKeyColor(0);
  auto archive = OpenGameArchive(kMorvGame);
  FBirdSprite = LoadGamePic(archive.get(), "Bird01");
  FCageSprite = LoadGamePic(archive.get(), "Bird02");
  FNumber = std::make_unique<TMorv_Number>();
  FNumber->FX = 364;
  FNumber->FY = 24;
  const int32_t count = BirdsOf(variant);
  FBirds.assign(static_cast<size_t>(count), BirdRecord{});
  for (size_t i = 0; i < FBirds.size(); ++i) PlaceBird(i);
  FTargetCage = static_cast<uint16_t>(1 + GameRandom(4));
  FBirdsLeft = count;
  FActiveBirds = count / 3;
  qel_GameResult = count;
  FAnimTime = FSecondTime = FBlinkTime = FEndTime = qel_NowTime;
}

// The game's cursors give way to the arrow however the game is left.
TBird::~TBird() {
  ApplyBirdCursor(0);
}

void TBird::PlaceBird(size_t index) {
  BirdRecord& b = FBirds[index];
  const auto i = static_cast<int32_t>(index) + 1;
  const int32_t third = static_cast<int32_t>(FBirds.size()) / 3;
  if (i <= third) {
    b.X = GameRandom(640);
    b.Y = GameRandom(50) - 150;
  } else if (i <= 2 * third) {
    do b.X = GameRandom(800);
    while (b.X < 641);
    b.Y = GameRandom(480);
  } else {
    b.X = GameRandom(100) - 200;
    b.Y = GameRandom(480);
  }
  NewFlight(b);
}

void TBird::NewFlight(BirdRecord& b) {
  b.TargetX = GameRandom(1000) - 200;
  b.TargetY = GameRandom(700) - 150;
  b.DX = b.TargetX - b.X;
  b.DY = b.TargetY - b.Y;
  b.X0 = b.X;
  b.Y0 = b.Y;
  b.FlightStart = qel_NowTime;
  b.Direction = b.DX > 0 ? 1 : b.DX < 0 ? 2 : 3;
}

void TBird::Aim(int32_t x, int32_t y) {
  FPressX = x;
  FPressY = y;
  ApplyBirdCursor(kCursorPressed);
}

void TBird::ReleaseAt(int32_t x, int32_t y) {
  FReleaseX = x;
  FReleaseY = y;
  ApplyBirdCursor(kCursorOpen);
}

bool TBird::GrabTest(int32_t x, int32_t y) {
  TRect body;
  if (FBirdFrame <= 2)
    body = TRect{x + 14, y + 2, x + 43, y + 54};
  else if (FBirdFrame <= 4)
    body = TRect{x + 14, y + 17, x + 44, y + 62};
  else if (FBirdFrame <= 6)
    body = TRect{x + 14, y + 23, x + 42, y + 61};
  else
    body = TRect{x + 15, y + 19, x + 43, y + 50};
  if (!body.Contains(FPressX, FPressY)) return false;
  FGrabbedThisPress = true;
  ApplyBirdCursor(kCursorHolding);
  PlayGameSound("sg07");
  return true;
}

bool TBird::DropTest() {
  const int c = FTargetCage - 1;
  const TRect cage{kCageX[c], kCageY[c], kCageX[c] + kBirdCageW, kCageY[c] + kBirdCageH};
  if (!cage.Contains(FReleaseX, FReleaseY)) return false;
  --FBirdsLeft;
  uint16_t next = FTargetCage;
  while (next == FTargetCage) next = static_cast<uint16_t>(1 + GameRandom(4));
  FTargetCage = next;
  PlayGameSound("sg02");
  return true;
}

void TBird::EndGame() {
  FEnded = true;
  // The event variant tells the event itself whether every bird was caged
  // (in event kind 3 only; otherwise it closes like game 25).
  if (FGameNumber == kEventBirdGame) ReportEventGame(qel_GameResult == kTrialBirds);
  EndRunningGame();
}

void TBird::TickBird(int32_t mx, int32_t my, int32_t, int32_t) {
  if (FEnded) return;
  const auto count = static_cast<int32_t>(FBirds.size());
  if ((FBirdsLeft == 0 || FSecondsLeft <= 0) && MsPassed(FEndTime, kBirdEndMs) &&
      !FResultPending) {
    EndGame();
    return;
  }
  const bool pressed = FPressX != 0 || FPressY != 0;
  const bool released = FReleaseX != 0 || FReleaseY != 0;
  if (FBirdsLeft > 0 && FSecondsLeft >= 0 && FSecondsLeft <= kBirdPlaySeconds) {
    const int32_t caught = count - FBirdsLeft;
    if (caught + 1 == FActiveBirds && FActiveBirds < (count / 3) * 2) FActiveBirds *= 2;
    if (caught + 1 == FActiveBirds && FActiveBirds != count) FActiveBirds = count;
    for (int32_t i = 0; i < FActiveBirds && i < count; ++i) {
      BirdRecord& b = FBirds[static_cast<size_t>(i)];
      if (pressed && !b.Caged && !b.Held && !FGrabbedThisPress) b.Held = GrabTest(b.X, b.Y);
      if (released && b.Held && !b.Caged) {
        if (DropTest())
          b.Caged = true;
        else
          b.Held = false;
      }
      if (b.Caged) continue;
      if (b.Held) {
        b.X = b.X0 = mx - 23;
        b.Y = b.Y0 = my - 23;
        b.FlightStart = qel_NowTime;
        continue;
      }
      const auto d = static_cast<int32_t>(
          static_cast<double>(static_cast<int64_t>(qel_NowTime - b.FlightStart) * FSpeed) * 0.02);
      if (b.DX > 0) b.X = b.X0 + d;
      if (b.DX < 0) b.X = b.X0 - d;
      if (b.DY > 0) b.Y = b.Y0 + d;
      if (b.DY < 0) b.Y = b.Y0 - d;
      const bool arrived = (b.DX > 0 && b.X >= b.TargetX) || (b.DX < 0 && b.X <= b.TargetX) ||
                           (b.DY > 0 && b.Y >= b.TargetY) || (b.DY < 0 && b.Y <= b.TargetY);
      if (!arrived) continue;
      if (b.X < -60 || b.X > 640 || b.Y < -60 || b.Y > 530) {
        b.X = GameRandom(640);
        b.Y = GameRandom(50) - 150;
      }
      NewFlight(b);
    }
  }
  FPressX = FPressY = FReleaseX = FReleaseY = 0;
  FGrabbedThisPress = false;
}

void TBird::DrawCages() {
  if (MsPassed(FBlinkTime, kBirdBlinkMs)) {
    FBlink = FBlink == 1 ? 2 : 1;
    FBlinkTime = qel_NowTime;
  }
  for (int c = 0; c < 4; ++c) {
    const bool lit = c + 1 == FTargetCage && FBlink == 2;
    const int32_t left = lit ? kBirdCageW : 0;
    DrawGamePicRect(*FCageSprite, kCageX[c] + kGameAreaLeft, kCageY[c] + kGameAreaTop,
                    TRect{left, kBirdCageH * c, left + kBirdCageW, kBirdCageH * (c + 1)});
  }
}

void TBird::Draw() {
  if (FEnded) return;
  DrawGamePic(FBackground, kGameAreaLeft, kGameAreaTop, Keying::Off);
  if (FSecondsLeft <= kBirdPlaySeconds) FNumber->Draw(FSecondsLeft);
  DrawCages();
  if (FSecondsLeft > kBirdPlaySeconds) {
    DrawGameText(299, 204, kOutlined, kCyan, 300, 20,
                 "目标 " + std::to_string(FBirdsLeft) + " 只，预备...");
    if (MsPassed(FSecondTime, kBirdSecondMs)) {
      --FSecondsLeft;
      FSecondTime = qel_NowTime;
    }
    return;
  }
  if (FSecondsLeft < 0 && FBirdsLeft > 0)
    DrawGameText(365, 378, kOutlined, kYellow, 300, 20, "Loser!");
  DrawGameText(350, 418, kOutlined, kYellow, 300, 20,
               "剩 " + std::to_string(FBirdsLeft) + " 隻");
  if (FSecondsLeft > 0 && FBirdsLeft == 0)
    DrawGameTextWithBack(358, 378, kOutlined, kYellow, kRed, 300, 20, "Winner!");
  if (FSecondsLeft <= 0 && FBirdsLeft > 0 && FResultPending) {
    FResultPending = false;
    PlayGameSound("sg01");
    qel_GameResult = 0;
    FEndTime = qel_NowTime;
  } else if (FSecondsLeft >= 0 && FBirdsLeft == 0 && FResultPending) {
    FResultPending = false;
    PlayGameSound("sg17");
    FEndTime = qel_NowTime;
  }
  if (FBirdsLeft == 0 || FSecondsLeft < 0) return;
  if (MsPassed(FAnimTime, kBirdFlapMs)) {
    FBirdFrame = FBirdFrame >= 8 ? 1 : static_cast<uint8_t>(FBirdFrame + 1);
    FAnimTime = qel_NowTime;
  }
  for (int32_t i = 0; i < FActiveBirds && i < static_cast<int32_t>(FBirds.size()); ++i) {
    const BirdRecord& b = FBirds[static_cast<size_t>(i)];
    if (b.Caged || b.Held) continue;
    const int32_t row = b.Direction == 2 ? kBirdH : b.Direction == 1 ? 2 * kBirdH : 0;
    DrawGamePicClipped(*FBirdSprite, b.X + kGameAreaLeft, b.Y + kGameAreaTop,
                       TRect{kBirdW * (FBirdFrame - 1), row, kBirdW * FBirdFrame, row + kBirdH});
  }
  if (MsPassed(FSecondTime, kBirdSecondMs)) {
    --FSecondsLeft;
    FSecondTime = qel_NowTime;
    if (FSecondsLeft % FBeepPeriod == 0 && FSecondsLeft > 2) PlayGameSound("sg12");
  }
  if (FSecondsLeft == kBirdPlaySeconds) PlayGameSound("sg12");
  DrawBackgroundBorder(FBackground);
}
