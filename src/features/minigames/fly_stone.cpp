#include "features/minigames/fly_stone.h"

#include "features/minigames/game_kit.h"
#include "features/minigames/morv_number.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/wire_constants.h"
#include "platform/surface.h"

using namespace minigames;

namespace {

constexpr char kStoneKinds[] = "121131411311311141141211141121";
struct StoneKind {
  int32_t W, H, Surface;
};
constexpr StoneKind kStoneSizes[5] = {{168, 34, 7}, {168, 34, 7}, {188, 94, 15}, {186, 83, 24},
                                      {172, 34, 7}};
constexpr int32_t kSpikeX[17] = {12,  47,  87,  123, 159, 195, 235, 271, 308,
                                 344, 383, 419, 456, 492, 531, 568, 605};
constexpr uint32_t kStoneEndMs = 3000, kStoneSecondMs = 1000, kStoneHitMs = 1500,
                   kStoneTrapMs = 1500, kStoneTrapEndMs = 2000, kStoneRockMs = 30,
                   kStoneWalkMs = 48;
constexpr int32_t kStoneCell = 72, kStoneCellH = 84;

int32_t StoneMove(uint32_t since, int32_t speed) {
  return static_cast<int32_t>(static_cast<float>(
      static_cast<double>(static_cast<int64_t>(qel_NowTime - since) * speed) * 0.007));
}

int32_t KindAt(uint32_t positions) {
  return kStoneKinds[GameRandom(positions)] - '0';
}

}  // namespace

// --- the field

TFlyStone::TFlyStone() {
  LoadGameBackground(kMorvGB, "LightJump", 640, 480, FBackground);
  FBackground.SetTransparent(true);
  FBackground.SetKeyColor(0);
  auto archive = OpenGameArchive(kMorvGame);
  FTrunk = LoadGamePic(archive.get(), "trunk");
  FRock1 = LoadGamePic(archive.get(), "rock_01");
  FRock2 = LoadGamePic(archive.get(), "rock_02");
  FRock3 = LoadGamePic(archive.get(), "rock_03");
  FNumber = std::make_unique<TMorv_Number>();
  FNumber->FX = 86;
  FNumber->FY = 14;
  // Each round's stones come from the clock, not from whatever the program
  // drew before the game.
  ReseedGameRandom();
  for (FlyingStone& s : FStones) {
    int32_t r = 0;
    do r = GameRandom(516);
    while (r == 0);
    s.X = s.X0 = s.LeftBound = r - 150;
    s.RightBound = s.X + 250;
    s.Target = (GameRandom(100) + 1) % 2 == 0 ? s.RightBound : s.LeftBound;
    s.Y = s.Y0 = 500;
    s.Kind = KindAt(30);
    s.FrameTime = qel_NowTime;
  }
  FlyingStone& first = FStones[0];
  first.Kind = 1;
  first.Y0 = 463;
  first.DriftTime = first.RiseTime = qel_NowTime;
  FSpawnTime = FSecondTime = qel_NowTime;
}

TFlyStone::~TFlyStone() = default;

void TFlyStone::RespawnStone(int i) {
  FlyingStone& s = FStones[i];
  int32_t r = 0;
  do r = GameRandom(static_cast<uint32_t>(599 - FStoneWidth / 2 + 1));
  while (r == 0);
  s.X = s.X0 = s.LeftBound = r - 150;
  s.RightBound = s.X + 250;
  s.Target = (GameRandom(10) + 1) % 2 == 0 ? s.RightBound : s.LeftBound;
  do s.Y = GameRandom(600);
  while (s.Y <= 530);
  s.Y0 = s.Y;
  s.Kind = KindAt(24);
  s.DriftTime = s.RiseTime = qel_NowTime;
}

void TFlyStone::Tick(TPlayerJump& player) {
  if (FSecondsLeft <= 0) return;
  const uint32_t now = qel_NowTime;
  int32_t a = 0;
  do a = GameRandom(1500);
  while (a <= 1000);
  if (static_cast<int32_t>(now - static_cast<uint32_t>(a) - FSpawnTime) > 1500) {
    FSpawnTime = now;
    if (FActiveCount < 6) {
      FlyingStone& s = FStones[FActiveCount++];
      s.DriftTime = s.RiseTime = now;
    }
  }
  for (int i = 0; i < FActiveCount; ++i) {
    FlyingStone& s = FStones[i];
    const int32_t d = StoneMove(s.DriftTime, FDriftSpeed);
    if (s.X < s.Target) {
      s.Target = s.RightBound;
      s.X = s.X0 + d;
    } else {
      s.Target = s.LeftBound;
      s.X = s.X0 - d;
    }
    s.X0 = s.X;
    s.DriftTime = now;
    s.Y = s.Y0 - StoneMove(s.RiseTime, FRiseSpeed);
    if (s.Y < -150) RespawnStone(i);
    if (FSecondsLeft >= 59) {
      player.FX = player.FX0 = FStones[0].X + FStoneWidth / 2 - 42;
      player.FMoveStart = now;
    }
  }
}

void TFlyStone::Draw(TPlayerJump& player) {
  DrawGamePicRect(FBackground, 85, 44, TRect{11, 40, 629, 469});
  const uint32_t now = qel_NowTime;
  for (int i = 0; i < FActiveCount; ++i) {
    FlyingStone& s = FStones[i];
    const int32_t x = s.X + 74, y = s.Y + 4;
    switch (s.Kind) {
      case 2:
        if (MsPassed(s.FrameTime, kStoneRockMs)) {
          s.Frame = s.Frame >= 3 ? 1 : static_cast<int16_t>(s.Frame + 1);
          s.FrameTime = now;
        }
        if (s.Frame > 0)
          DrawGamePicClipped(*FRock1, x, y, TRect{0, 94 * (s.Frame - 1), 188, 94 * s.Frame});
        break;
      case 3:
        DrawGamePicClipped(*FRock2, x, y, TRect{0, 0, 186, 83});
        break;
      case 4:
        if (FOnTrapLog && MsPassed(FTrapStart, kStoneTrapMs)) {
          player.FY = player.FY0 + StoneMove(player.FMoveStart, 65);
          player.FAirborne = true;
          if (MsPassed(FTrapStart, kStoneTrapEndMs)) FOnTrapLog = false;
          DrawGamePicClipped(*FRock1, x, y, TRect{187, 0, 221, 172});
        } else {
          DrawGamePicClipped(*FTrunk, x, y, TRect{0, 34, 172, 68});
        }
        break;
      default:
        DrawGamePicClipped(*FTrunk, x, y, TRect{0, 0, 168, 34});
        break;
    }
  }
  if (MsPassed(FSecondTime, kStoneSecondMs) && FSecondsLeft >= 0 && !player.FLost) {
    --FSecondsLeft;
    FSecondTime = now;
  }
  if (FSecondsLeft <= 0 || player.FLost) {
    if (player.FLost)
      DrawGameTextWithBack(364, 244, kPlain, kBlue, kRed, 300, 20, "Loser!");
    else
      DrawGameTextWithBack(359, 244, kPlain, kBlue, kRed, 300, 20, "Winner!");
  }
}

// --- the figure

TPlayerJump::TPlayerJump(TFlyStone& field) : FField(field) {
  auto archive = OpenGameArchive(kMorvGame);
  FSprite = LoadGamePic(archive.get(), "Jump01");
  FX = FX0 = field.FStones[0].X0 + 84;
  FY = FY0 = field.FStones[0].Y0 - 75;
  FMoveStart = FAnimTime = FEndTime = qel_NowTime;
}

TPlayerJump::~TPlayerJump() = default;

void TPlayerJump::ResetOrigin() {
  FX0 = FX;
  FY0 = FY;
  FMoveStart = qel_NowTime;
}

void TPlayerJump::Tick(int32_t mouseX) {
  if (FEnded) return;
  const uint32_t now = qel_NowTime;
  const int32_t mx = mouseX >= 620 ? 620 : mouseX <= 40 ? 40 : mouseX;
  FMouseOffset = mx - FX - 42;
  if (!FLost && FField.FSecondsLeft <= 0 && FResultPending) {
    FResultPending = false;
    PlayGameSound("sg17");
    qel_GameResult = 1;
    FEndTime = now;
  } else if (FLost && FResultPending) {
    FResultPending = false;
    PlayGameSound("sg01");
    qel_GameResult = 0;
    FEndTime = now;
  }
  if (FLost || FField.FSecondsLeft <= 0) {
    if (MsPassed(FEndTime, kStoneEndMs)) {
      FEnded = true;
      EndRunningGame();
    }
    return;
  }
  const int64_t t = now - FMoveStart;
  if (FAirborne) {
    const auto d = static_cast<int32_t>(static_cast<float>(t * (FSpeed + 3) * 0.007));
    if (FMouseOffset > 0) FX = FX0 + d;
    if (FMouseOffset < 0) FX = FX0 - d;
    FFallAccel = static_cast<int16_t>(FFallAccel + 2);
    FY = FY0 + static_cast<int32_t>(static_cast<float>(t * (FSpeed + FFallAccel) * 0.007));
  } else {
    if (FField.FSecondsLeft <= 59) {
      const auto d = static_cast<int32_t>(static_cast<float>(t * FSpeed * 0.007));
      if (FMouseOffset > 0) {
        FX = FX0 + d;
        if (mx < FX + 42) FX = mx - 42;
      } else if (FMouseOffset < 0) {
        FX = FX0 - d;
        if (FX + 42 < mx) FX = mx - 42;
      }
    }
    FY += 1;
    FFallAccel = 4;
  }
  int stand = 0, pushRight = 0, pushLeft = 0;
  for (int i = 0; i < FField.FActiveCount; ++i) {
    const FlyingStone& s = FField.FStones[i];
    int32_t surface = 7;
    if (s.Kind >= 1 && s.Kind <= 4) {
      FField.FStoneWidth = kStoneSizes[s.Kind].W;
      FField.FStoneHeight = kStoneSizes[s.Kind].H;
      surface = kStoneSizes[s.Kind].Surface;
    }
    const int32_t w = FField.FStoneWidth, h = FField.FStoneHeight;
    const TRect r{s.X, s.Y - 5, s.X + w, s.Y + h};
    const bool leftFoot = r.Contains(FX + 23, FY + 72), rightFoot = r.Contains(FX + 56, FY + 72);
    if (leftFoot || rightFoot) {
      ++stand;
      FY = s.Y - 75 + surface;
      FAirborne = false;
      if (s.Kind == 4) {
        if (!FField.FOnTrapLog) {
          FField.FTrapStart = now;
          FField.FOnTrapLog = true;
        }
      } else {
        FField.FOnTrapLog = false;
        if ((s.Kind == 2 || s.Kind == 3) && MsPassed(FHitTime, kStoneHitMs)) {
          if (s.Kind == 2) FX = s.X + w;
          FHealth -= 5;
          FHitTime = now;
        }
        if (s.Target == s.RightBound &&
            TRect{s.X + w - 5, s.Y - 5, s.X + w, s.Y + h}.Contains(FX + 23, FY + 72)) {
          FY -= 15;
          FX += 30;
        } else if (s.Target == s.LeftBound &&
                   TRect{s.X, s.Y - 5, s.X + 5, s.Y + h}.Contains(FX + 56, FY + 72)) {
          FY -= 15;
          FX -= 30;
        }
      }
    }
    if (!FAirborne) {
      if (r.Contains(FX + 20, FY + 42) || r.Contains(FX + 30, FY + 24))
        ++pushRight;
      else if (r.Contains(FX + 58, FY + 42) || r.Contains(FX + 50, FY + 24))
        ++pushLeft;
    }
  }
  if (stand == 0) {
    ResetOrigin();
    FAirborne = true;
  }
  if (FAirborne && FY >= 400 && FY <= 450) PlayGameSound("sg09");
  if (pushRight > 0) FX += 5;
  if (pushLeft > 0) FX -= 5;
  if (!FAirborne && (FJumpLeft || FJumpRight)) {
    FY -= 50;
    FX += FJumpRight ? 65 : -65;
    FJumpLeft = FJumpRight = false;
    FField.FOnTrapLog = false;
  }
  for (int i = 0; i < 17; ++i) {
    const int32_t tipY = i % 2 == 0 ? 49 : 74;
    if (TRect{FX, FY + 5, FX + 44, FY + 85}.Contains(kSpikeX[i], tipY) &&
        MsPassed(FHitTime, kStoneHitMs)) {
      --FHealth;
      FHitTime = now;
    }
  }
  if (FHealth < 0 || FY < -5 || FY > 480) {
    FLost = true;
    FEndTime = now;
  }
}

void TPlayerJump::Draw() {
  if (FEnded) return;
  if (!FLost) {
    if (MsPassed(FAnimTime, kStoneWalkMs)) {
      FWalkFrame = FWalkFrame >= 6 ? 1 : static_cast<int16_t>(FWalkFrame + 1);
      FIdleFrame = FIdleFrame >= 4 ? 1 : static_cast<int16_t>(FIdleFrame + 1);
      FAnimTime = qel_NowTime;
    }
    const bool jumpAsked = FJumpLeft || FJumpRight;
    const bool running = FField.FSecondsLeft > 0;
    TRect cell;
    if (FMouseOffset > 5 && running && !jumpAsked) {
      cell = TRect{kStoneCell * (FWalkFrame - 1), 0, kStoneCell * FWalkFrame, kStoneCellH};
      if (!FFacingRight) {
        FFacingRight = true;
        FFacingLeft = false;
        ResetOrigin();
      }
    } else if (FMouseOffset < -5 && running && !jumpAsked) {
      cell = TRect{kStoneCell * (FWalkFrame - 1), kStoneCellH, kStoneCell * FWalkFrame,
                   2 * kStoneCellH};
      if (!FFacingLeft) {
        FFacingLeft = true;
        FFacingRight = false;
        ResetOrigin();
      }
    } else if (!jumpAsked) {
      cell = TRect{kStoneCell * (FIdleFrame - 1), 2 * kStoneCellH, kStoneCell * FIdleFrame,
                   3 * kStoneCellH};
    }
    if (FMouseOffset >= -5 && FMouseOffset <= 5) {
      FFacingLeft = FFacingRight = false;
      ResetOrigin();
    }
    if (!jumpAsked) {
      DrawGamePicClipped(*FSprite, FX + 74, FY + 4, cell);
    } else {
      // Both jumps may be waiting for a landing: the right pose is laid over
      // the left one, so the figure shows both.
      if (FJumpLeft)
        DrawGamePicClipped(*FSprite, FX + 74, FY + 4,
                           TRect{360, 2 * kStoneCellH, 432, 3 * kStoneCellH});
      if (FJumpRight)
        DrawGamePicClipped(*FSprite, FX + 74, FY + 4,
                           TRect{288, 2 * kStoneCellH, 360, 3 * kStoneCellH});
    }
  }
  DrawBackgroundBorder(FField.FBackground);
  DrawGamePicRect(*FField.FRock3, 85, 14, TRect{0, 0, 617, 74});
  if (FField.FSecondsLeft < 61) FField.FNumber->Draw(FField.FSecondsLeft);
}

void TPlayerJump::DrawOverlay(plat::Surface& back) {
  if (FLost || FEnded) return;
  const int32_t sx = FX + 74, sy = FY + 4;
  back.FillRect(plat::Rect(sx + 21, sy - 8, sx + 58, sy - 5), DisplayColour(255, 0, 0));
  back.FillRect(plat::Rect(sx + 21 + FHealth, sy - 8, sx + 58, sy - 5),
                DisplayColour(0xEE, 0xEE, 0xFF));
}

// --- the game

TFlyStoneGame::TFlyStoneGame() : FPlayer(FField) {}

TFlyStoneGame::~TFlyStoneGame() = default;

void TFlyStoneGame::TickMouse(int32_t x, int32_t) {
  if (FPlayer.FEnded) return;
  FField.Tick(FPlayer);
  FPlayer.Tick(x);
}

void TFlyStoneGame::Draw() {
  if (FPlayer.FEnded) return;
  FField.Draw(FPlayer);
  FPlayer.Draw();
}

void TFlyStoneGame::Jump(int which) {
  if (which == 1) FPlayer.FJumpLeft = true;
  if (which == 2) FPlayer.FJumpRight = true;
}

void TFlyStoneGame::DrawOverlay(plat::Surface& back) {
  FPlayer.DrawOverlay(back);
}
