#include "features/minigames/big_eagle.h"

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"

using namespace minigames;

namespace {

constexpr char kEagleStageDigits[] = "146752689624476924668";
struct EagleKind {
  int16_t Speed, Left, Right;
};
constexpr EagleKind kEagleKinds[10] = {{0, -10, 480},  {0, -10, 480},  {5, -10, 480},
                                       {10, -10, 480}, {15, -10, 480}, {20, -10, 480},
                                       {25, -10, 480}, {15, 350, 480}, {25, 150, 400},
                                       {15, -10, 250}};
constexpr uint32_t kEagleEndMs = 3000, kEagleStepMs = 30, kEagleSecondMs = 1000,
                   kEagleAnimMs = 50, kEagleManAnimMs = 150;
constexpr uint8_t kEagleLastStage = 19;
constexpr int32_t kEagleSide = 160, kEagleManSide = 62;

int32_t EagleMove(uint32_t since, int32_t speed) {
  return static_cast<int32_t>(
      static_cast<float>(static_cast<double>(static_cast<int64_t>(qel_NowTime - since) * speed) *
                         0.007));
}

}  // namespace

TBigEagle::TBigEagle() {
  LoadGameBackground(kMorvGB2, "m1", 640, 480, FBackground1);
  LoadGameBackground(kMorvGB2, "m2", 640, 480, FBackground2);
  LoadGameBackground(kMorvGB2, "m3", 640, 480, FBackground3);
  for (size_t i = 0; i < FStageDigits.size(); ++i)
    FStageDigits[i] = static_cast<uint8_t>(kEagleStageDigits[i] - '0');
  auto archive = OpenGameArchive(kMorvGame2);
  FEagleSprite = LoadGamePic(archive.get(), "Eagle");
  FManSprite = LoadGamePic(archive.get(), "EagleMan");
  auto frames = OpenGameArchive(kMorvGame);
  FFrameUD = LoadGamePic(frames.get(), "UDframe");
  FFrameLR = LoadGamePic(frames.get(), "LRframe");
  const int32_t heights[3] = {340, 170, 0};
  for (int i = 0; i < 3; ++i) {
    EagleRecord& e = FEagles[i];
    e.X = 250;
    e.Y = heights[i];
    e.DrawTime = e.StepTime = qel_NowTime;
  }
  FEagles[0].Ridden = true;
  LoadKinds();
  FManX = FEagles[0].X + 45;
  FManY = FEagles[0].Y + 10;
  FJumpStart = FEndTime = FSecondTime = FAnimTime = FManAnimTime = FClimbTime = qel_NowTime;
}

TBigEagle::~TBigEagle() = default;

void TBigEagle::LoadKinds() {
  for (int i = 0; i < 3; ++i) {
    FEagles[i].Kind = FStageDigits[FStage - 1 + i];
    SetKindValues(FEagles[i]);
  }
}

void TBigEagle::SetKindValues(EagleRecord& e) const {
  const EagleKind& k = kEagleKinds[e.Kind <= 9 ? e.Kind : 1];
  e.Speed = k.Speed;
  e.LeftBound = k.Left;
  e.RightBound = k.Right;
}

void TBigEagle::Press() {
  if (FRising || FFalling || FPose == kFallen || FPose == kRecovering || FClimbing) return;
  FJumpStart = qel_NowTime;
  FRising = true;
}

void TBigEagle::Tick() {
  if (FEnded) return;
  const uint32_t now = qel_NowTime;
  if ((FGameOver || FWon || FSecondsLeft < 1) && MsPassed(FEndTime, kEagleEndMs)) {
    FEnded = true;
    qel_GameResult = (FStage - 1) / 2;
    EndRunningGame();
    return;
  }
  if (FStage >= kEagleLastStage) return;
  for (int i = 0; i < 3; ++i) {
    EagleRecord& e = FEagles[i];
    SetKindValues(e);
    if (!MsPassed(e.StepTime, kEagleStepMs)) continue;
    const auto d = static_cast<float>(
        static_cast<double>(static_cast<int64_t>(now - e.DrawTime) * e.Speed) * 0.007);
    if ((FRising || FFalling) && e.Ridden) {
      const double t = now - FJumpStart;
      const auto u = static_cast<float>(t * 5.4 * 0.007 - t * t * 0.006 * 0.005);
      FManY -= static_cast<int32_t>(u);
      if (u < 0 && !FFalling) {
        FFalling = true;
        FRising = false;
      }
    }
    if (e.FlyingRight && e.X > e.RightBound) {
      e.FlyingRight = false;
      e.FlyingLeft = true;
    } else if (e.FlyingLeft && e.X < e.LeftBound) {
      e.FlyingLeft = false;
      e.FlyingRight = true;
    }
    e.X += e.FlyingLeft ? -static_cast<int32_t>(d) : static_cast<int32_t>(d);
    if (e.Ridden) {
      if (!FRising && !FFalling) FManX = e.X + 45;
      FFaceLeft = e.FlyingLeft;
      FFaceRight = e.FlyingRight;
    }
    e.StepTime = now;
    if ((FRising || FFalling) && i >= 1 && !e.Ridden) {
      const TRect catchRect{e.X + 60, e.Y + 60, e.X + 95, e.Y + 80};
      if (catchRect.Contains(FManX + 30, FManY + 42)) {
        FEagles[i - 1].Ridden = false;
        e.Ridden = true;
        FManX = e.X + 45;
        FManY = e.Y + 10;
        FRising = FFalling = false;
        PlayGameSound("sg17");
        if (i == 2) {
          FStage = FStage >= kEagleLastStage ? 1 : static_cast<uint8_t>(FStage + 2);
          LoadKinds();
          FClimbing = true;
        }
        continue;
      }
    }
    if (FFalling && e.Ridden) {
      if (FManY > 240) PlayGameSound("sg09");
      if (FManY + 20 > 480) {
        FManY = e.Y + 10;
        FFalling = FRising = false;
        FPose = kFallen;
        FJumpStart = now;
        if (--FLives == 0) {
          FGameOver = true;
          FEndTime = now;
        }
      }
    }
  }
  if (FPose == kFallen && MsPassed(FJumpStart, 1000)) FPose = kRecovering;
  if (FPose == kRecovering && MsPassed(FJumpStart, 1500)) FPose = kStanding;
  if (MsPassed(FSecondTime, kEagleSecondMs) && !FGameOver) {
    if (--FSecondsLeft < 1) {
      FGameOver = true;
      FEndTime = now;
    }
    FSecondTime = now;
  }
}

bool TBigEagle::ClimbStep() {
  if (!MsPassed(FClimbTime, kEagleStepMs)) return true;
  EagleRecord &low = FEagles[0], &mid = FEagles[1], &top = FEagles[2];
  const bool topMoves = top.Y < 340;
  if (topMoves) top.Y += EagleMove(top.DrawTime, 18);
  const auto down = [&](EagleRecord& e, int32_t stopAbove) {
    if (topMoves) {
      if (e.Y >= 480)
        e.Y = -160;
      else
        e.Y += EagleMove(e.DrawTime, 26);
    } else if (e.Y <= stopAbove) {
      e.Y += EagleMove(e.DrawTime, 26);
    }
  };
  down(low, 170);
  down(mid, 0);
  FManY = top.Y + 10;
  FClimbTime = qel_NowTime;
  if (top.Y < 340 || low.Y <= 170 || mid.Y <= 0) return true;
  FClimbing = false;
  RotateEagles();
  return false;
}

void TBigEagle::RotateEagles() {
  // The old top eagle becomes the lowest; kinds and bounds stay with the
  // places.
  const std::array<EagleRecord, 3> old = FEagles;
  const int from[3] = {2, 0, 1};
  for (int i = 0; i < 3; ++i) {
    EagleRecord& e = FEagles[i];
    const EagleRecord& o = old[from[i]];
    e.X = o.X;
    e.Y = o.Y;
    e.FlyingRight = o.FlyingRight;
    e.FlyingLeft = o.FlyingLeft;
    e.Speed = o.Speed;
    e.DrawTime = o.DrawTime;
    e.StepTime = o.StepTime;
    e.Ridden = i == 0;
  }
  FManY = FEagles[0].Y + 10;
  FFaceLeft = FEagles[0].FlyingLeft;
  FFaceRight = FEagles[0].FlyingRight;
}

void TBigEagle::DrawEagle(EagleRecord& e, bool renew) {
  const int32_t row = e.FlyingLeft ? kEagleSide : 0;
  DrawGamePicClipped(*FEagleSprite, e.X + 74, e.Y + 4,
                     TRect{kEagleSide * (FEagleFrame - 1), row, kEagleSide * FEagleFrame,
                           row + kEagleSide});
  if (renew) e.DrawTime = qel_NowTime;
  if (!e.Ridden) return;
  if (FRising)
    FPose = kRising;
  else if (FFalling)
    FPose = kFalling;
  else if (FPose != kFallen && FPose != kRecovering)
    FPose = kStanding;
}

void TBigEagle::DrawEagles() {
  if (FWon) return;
  if (FClimbing) ClimbStep();
  if (FStage >= kEagleLastStage && !FClimbing) {
    FlyOut();
    return;
  }
  for (int i = 0; i < 3; ++i)
    if (FStage < kEagleLastStage || i == 2) DrawEagle(FEagles[i], true);
}

void TBigEagle::FlyOut() {
  EagleRecord& e = FEagles[0];
  const int32_t d = EagleMove(e.DrawTime, 2);
  e.X += e.FlyingLeft ? -d : d;
  e.Y -= d;
  FManX = e.X + 45;
  FManY = e.Y + 10;
  FFaceLeft = e.FlyingLeft;
  FFaceRight = e.FlyingRight;
  if ((e.FlyingRight && e.X > 640) || (e.FlyingLeft && e.X < -160)) {
    FWon = true;
    FEndTime = qel_NowTime;
  }
  DrawEagle(e, false);
}

void TBigEagle::DrawMan() {
  int32_t left = 0, top = 0;
  switch (FPose) {
    case kStanding:
      left = FFaceLeft ? 62 : 0;
      break;
    case kRecovering:
      left = FFaceLeft ? 186 : 124;
      break;
    case kRising:
      left = FFaceLeft ? 62 : 0;
      top = 62;
      break;
    case kFalling:
      if (MsPassed(FManAnimTime, kEagleManAnimMs)) {
        FManFrame = FManFrame >= 4 ? 1 : static_cast<uint8_t>(FManFrame + 1);
        FManAnimTime = qel_NowTime;
      }
      left = kEagleManSide * (FManFrame - 1);
      top = 124;
      break;
    default:
      return;
  }
  const TRect cell{left, top, left + kEagleManSide, top + kEagleManSide};
  if (FRising || FFalling)
    DrawGamePicClipped(*FManSprite, FManX + 74, FManY + 4, cell);
  else
    DrawGamePicRect(*FManSprite, FManX + 74, FManY + 4, cell);
}

void TBigEagle::Draw() {
  if (FEnded) return;
  const Tqel_PlainPic& upper = FFirstOnTop ? FBackground1 : FBackground2;
  const Tqel_PlainPic& lower = FFirstOnTop    ? FBackground2
                               : FStage <= 16 ? FBackground1
                                              : FBackground3;
  DrawGamePicRect(upper, 74, FScrollOffset + 4, TRect{0, 0, 640, FSplit}, Keying::Off);
  DrawGamePicRect(lower, 74, 4, TRect{0, FSplit, 640, 480}, Keying::Off);
  DrawGameText(646, 434, kPlain, kCyan, 40, 20, std::to_string(FSecondsLeft));
  DrawGameText(646, 34, kPlain, kCyan, 240, 20, std::to_string(FStage / 2) + "/9");
  for (int i = 1; i <= FLives; ++i)
    DrawGamePicRect(*FManSprite, i <= 5 ? 16 * i + 74 : 16 * i - 6, i <= 5 ? 14 : 36,
                    TRect{138, 98, 155, 120});
  if (MsPassed(FAnimTime, kEagleAnimMs)) {
    FEagleFrame = FEagleFrame >= 8 ? 1 : static_cast<uint8_t>(FEagleFrame + 1);
    if (FClimbing) {
      const int32_t e = EagleMove(FAnimTime, FScrollSpeed);
      FSplit -= e;
      FScrollOffset += e;
      if (FSplit <= 0) FSplit = FStage >= kEagleLastStage ? 0 : 480;
      if (FScrollOffset >= 480) {
        FScrollOffset = 0;
        FFirstOnTop = FStage <= 16 ? static_cast<uint8_t>(!FFirstOnTop) : 0;
      }
    }
    FAnimTime = qel_NowTime;
  }
  DrawEagles();
  if (FGameOver)
    DrawGameText(294, 224, kPlain, kCyan, 300, 20, "飞出山谷，指日可待");
  else
    DrawMan();
  if (FWon) DrawGameText(350, 224, kPlain, kCyan, 300, 20, "恭喜过关");
  DrawFrameStrips(*FFrameLR, *FFrameUD);
}
