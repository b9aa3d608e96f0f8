#include "features/minigames/poison_pot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "features/minigames/game_kit.h"
#include "features/minigames/morv_number.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/qel_cursor.h"
#include "net/wire_constants.h"

using namespace minigames;

namespace {

struct PoisonSpot {
  int32_t X, Y;
};
constexpr PoisonSpot kPoisonSpots[6] = {{0, 0}, {103, 155}, {508, 23}, {293, 225}, {132, 405},
                                         {580, 317}};
// The spots joined to each spot by a path.
constexpr uint8_t kPoisonPaths[6][4] = {{}, {2, 3}, {1, 3}, {1, 2, 4, 5}, {3, 5}, {3, 4}};
constexpr int kPoisonPathCount[6] = {0, 2, 2, 4, 2, 2};

struct PoisonKind {
  int16_t Speed;
  int32_t BoxX, BoxY, BoxW, BoxH;
  int32_t RowLeft, RowRight;
};
constexpr PoisonKind kPoisonKinds[5] = {{40, 6, 6, 55, 35, 120, 180},
                                        {38, 17, 16, 54, 31, 0, 60},
                                        {40, 24, 19, 34, 29, 360, 420},
                                        {42, 17, 21, 57, 24, 240, 300},
                                        {44, 13, 24, 58, 19, 480, 540}};
// The wanted kinds' weights: 10, 7, 4, 3 and 2 out of 26.
constexpr char kPoisonWanted[] = "0113001234012000123401210";
constexpr uint32_t kPoisonEndMs = 3000, kPoisonSecondMs = 1000, kPoisonAnimMs = 150,
                   kPoisonStepMs = 60, kPoisonHopRestMs = 250;
constexpr int32_t kPoisonHalfW = 46, kPoisonHalfH = 30;
constexpr int32_t kPoisonCellW = 92, kPoisonCellH = 60;

int32_t PoisonAlong(int32_t from, int32_t v, float d, float length) {
  const auto step = static_cast<int32_t>(std::fabs(static_cast<float>(v) * d) / length);
  return v > 0 ? from + step : v < 0 ? from - step : from;
}

}  // namespace

TPoison::TPoison() {
  LoadGameBackground(kMorvGB, "PoisonBG", 640, 480, FBackground);
  auto archive = OpenGameArchive(kMorvGame);
  FCreatures = LoadGamePic(archive.get(), "Poison01");
  FScenery = LoadGamePic(archive.get(), "Poison02");
  FPot = LoadGamePic(archive.get(), "Poison03");
  FCursor = LoadGamePic(archive.get(), "Poison04");
  FFrameUD = LoadGamePic(archive.get(), "UDframe");
  FFrameLR = LoadGamePic(archive.get(), "LRframe");
  FNumber = std::make_unique<TMorv_Number>();
  FNumber->FX = 84;
  FNumber->FY = 14;
  for (int kind = 0; kind < 5; ++kind) {
    PoisonCreature& c = FCreatureList[kind];
    StandAtSpot(c, static_cast<uint8_t>(1 + GameRandom(5)));
    ChooseNextSpot(kind);
    c.Hidden = true;
    c.Rising = true;
    c.Speed = kPoisonKinds[kind].Speed;
    c.LegStart = c.RestStart = qel_NowTime;
  }
  NewWave();
  ChooseWanted();
  FAnimTime = FSecondTime = FRestEnd = FPotTime = FCursorTime = FEndTime = qel_NowTime;
}

// The game hid the system cursor: it comes back however the game is left.
TPoison::~TPoison() {
  if (qel_Cursor) qel_Cursor->Apply(0);
}

void TPoison::StandAtSpot(PoisonCreature& c, uint8_t spot) {
  c.SpotNow = spot;
  c.X = c.X0 = kPoisonSpots[spot].X - kPoisonHalfW;
  c.Y = c.Y0 = c.HopY = kPoisonSpots[spot].Y - kPoisonHalfH;
}

void TPoison::ChooseNextSpot(int kind) {
  PoisonCreature& c = FCreatureList[kind];
  const uint8_t from = c.SpotNow;
  c.SpotNext = kPoisonPaths[from][GameRandom(static_cast<uint32_t>(kPoisonPathCount[from]))];
  c.TargetX = kPoisonSpots[c.SpotNext].X;
  c.TargetY = kPoisonSpots[c.SpotNext].Y;
  const bool right = from == 1 || from == 4 ||
                     (from == 3 && (c.SpotNext == 2 || c.SpotNext == 5));
  c.FaceRight = right;
  c.FaceLeft = !right;
}

void TPoison::NewWave() {
  FWaveSize = static_cast<uint8_t>(1 + GameRandom(4));
  FWave.clear();
  while (FWave.size() < FWaveSize) {
    const auto kind = static_cast<uint8_t>(GameRandom(5));
    if (std::find(FWave.begin(), FWave.end(), kind) == FWave.end()) FWave.push_back(kind);
  }
  std::sort(FWave.begin(), FWave.end());
  for (uint8_t kind : FWave) {
    FCreatureList[kind].Hidden = false;
    FCreatureList[kind].LegStart = qel_NowTime;
  }
}

void TPoison::ChooseWanted() {
  uint8_t next = FWanted;
  while (next == FWanted) {
    const int32_t position = std::max(GameRandom(26), 1);
    next = static_cast<uint8_t>(kPoisonWanted[position - 1] - '0');
  }
  FWanted = next;
}

bool TPoison::CrossedMidLine(int32_t x, int32_t y, uint8_t next, uint8_t current) {
  const int32_t cx = x + kPoisonHalfW, cy = y + kPoisonHalfH;
  switch (current * 10 + next) {
    case 12:
      return cx > 300;
    case 21:
      return cx < 300;
    case 13:
      return cx > 208 || cy > 185;
    case 31:
      return cx < 208 || cy < 185;
    case 32:
      return cx > 387 || cy <= 160;
    case 23:
      return cx < 387 || cy > 161;
    case 34:
      return cx < 208 || cy > 328;
    case 43:
      return cx > 208 || cy < 328;
    case 35:
      return cx > 448 || cy > 298;
    case 53:
      return cx < 448 || cy < 298;
    case 45:
      return cx > 350;
    case 54:
      return cx < 350;
    default:
      return false;
  }
}

TRect TPoison::HitBox(int kind) const {
  const PoisonCreature& c = FCreatureList[kind];
  const PoisonKind& k = kPoisonKinds[kind];
  const int32_t top = kind == 0 ? c.HopY : c.Y;
  return TRect{c.X + k.BoxX, top + k.BoxY, c.X + k.BoxX + k.BoxW, top + k.BoxY + k.BoxH};
}

bool TPoison::GrabTest(int kind) const {
  return HitBox(kind).Contains(FPressX, FPressY);
}

bool TPoison::DropTest(int32_t x, int32_t y, int kind) const {
  return kPot.Contains(x, y) && kind == FWanted;
}

void TPoison::PressAt(int32_t x, int32_t y) {
  FPressX = x;
  FPressY = y;
  FPressed = true;
}

void TPoison::ReleaseAt(int32_t x, int32_t y) {
  FReleaseX = x;
  FReleaseY = y;
  FPressed = false;
}

void TPoison::StepCreature(int kind) {
  PoisonCreature& c = FCreatureList[kind];
  if (c.Hidden || c.Caught) return;
  const uint32_t now = qel_NowTime;
  const PoisonKind& k = kPoisonKinds[kind];
  if ((FPressX != 0 || FPressY != 0) && !c.Grabbed && !FGrabbedThisTick && GrabTest(kind)) {
    c.Grabbed = FGrabbedThisTick = FHolding = true;
    FHeldKind = static_cast<uint16_t>(kind);
    FCursorState = 3;
    PlayGameSound("sg06");
  }
  if (FReleaseX != 0 && FReleaseY != 0 && c.Grabbed) {
    FHeldKind = kNoneHeld;
    FCursorState = 1;
    FHolding = false;
    if (DropTest(FReleaseX, FReleaseY, kind)) {
      PlayGameSound("sg08");
      c.Caught = c.Hidden = true;
      c.Grabbed = false;
      StandAtSpot(c, c.SpotNext);
      FScore = static_cast<int16_t>(FScore + kind + 1);
      ++FWaveDone;
      ChooseWanted();
      return;
    }
    c.Grabbed = false;
    c.X = c.X0 = FReleaseX - k.BoxW / 2;
    c.Y = c.Y0 = c.HopY = FReleaseY - k.BoxH / 2;
    c.TargetX = FReleaseX + GameRandom(50) - 25;
    c.TargetY = FReleaseY - GameRandom(100) - 20;
    c.LegStart = now;
  }
  if (c.Grabbed) return;
  if (kind == 0 && c.Resting) {
    if (!MsPassed(c.RestStart, kPoisonHopRestMs)) return;
    c.Resting = false;
    FRestEnd = now;
  }
  if (kind == 1 || kind == 2) {
    if (!c.Resting && CrossedMidLine(c.X, c.Y, c.SpotNext, c.SpotNow)) {
      c.Resting = true;
      c.RestStart = now;
    }
    if (c.Resting && now - c.RestStart < (kind == 1 ? 300u : 150u)) {
      c.X0 = c.X;
      c.Y0 = c.Y;
      c.LegStart = now;
      return;
    }
  }
  const auto d = static_cast<float>(static_cast<double>(
                     static_cast<int64_t>(now - c.LegStart) * c.Speed) * 0.007);
  int32_t v = 0, w = 0;
  if (kind == 0) {
    v = c.TargetX - c.X - kPoisonHalfW;
    w = c.TargetY - c.Y - kPoisonHalfH;
    const auto length = static_cast<float>(std::sqrt(static_cast<double>(v) * v + static_cast<double>(w) * w));
    if (length > 0) {
      c.X = PoisonAlong(c.X, v, d, length);
      c.Y = PoisonAlong(c.Y, w, d, length);
      const auto e = static_cast<float>(static_cast<double>(
                         static_cast<int64_t>(now - c.LegStart) * 40) * 0.007);
      const auto lift = static_cast<int32_t>(std::fabs(static_cast<float>(w) * e) / length);
      if (w != 0 && c.Rising) {
        c.HopY -= static_cast<int32_t>(e);
        c.HopY -= lift;
        if (c.Y - c.HopY > 35) {
          c.Rising = false;
          c.Falling = true;
        }
      } else if (w != 0 && c.Falling) {
        c.HopY += static_cast<int32_t>(e) + lift;
        if (c.HopY > c.Y) {
          c.Falling = false;
          c.Rising = true;
          c.Resting = true;
          c.RestStart = now;
        }
      }
    }
  } else {
    v = c.TargetX - c.X0 - kPoisonHalfW;
    w = c.TargetY - c.Y0 - kPoisonHalfH;
    const auto length = static_cast<float>(std::sqrt(static_cast<double>(v) * v + static_cast<double>(w) * w));
    if (length > 0) {
      c.X = PoisonAlong(c.X0, v, d, length);
      c.Y = PoisonAlong(c.Y0, w, d, length);
      c.HopY = c.Y;
    }
  }
  const bool arrived = (v >= 0 && c.X + kPoisonHalfW >= c.TargetX) ||
                       (v <= 0 && c.TargetX >= c.X + kPoisonHalfW) ||
                       (w >= 0 && c.Y + kPoisonHalfH >= c.TargetY) ||
                       (w <= 0 && c.TargetY >= c.Y + kPoisonHalfH);
  if (!arrived) return;
  StandAtSpot(c, c.SpotNext);
  c.Hidden = true;
  c.LegStart = now;
  ++FWaveDone;
}

void TPoison::TickMouse(int32_t, int32_t) {
  if (FEnded) return;
  if (FSecondsLeft < 1 && MsPassed(FEndTime, kPoisonEndMs)) {
    FEnded = true;
    EndRunningGame();
    return;
  }
  if (FSecondsLeft <= 0) return;
  for (uint8_t kind : FWave) {
    StepCreature(kind);
    const PoisonCreature& c = FCreatureList[kind];
    if (c.Hidden) continue;
    if (kind == 0 && FSecondsLeft % 4 == 0) PlayGameSound("sg14");
    if ((kind == 1 || kind == 2) && !c.Resting) PlayGameSound("sg20");
    if (kind == 3 && FSecondsLeft % 6 == 0 && FSecondsLeft != 60) PlayGameSound("sg15");
    if (kind == 4 && FSecondsLeft % 7 == 0 && FSecondsLeft != 60) PlayGameSound("sg10");
  }
  if (FPressed && !FHolding) {
    FCursorState = 2;
    FPressed = false;
  } else if (FHolding) {
    FCursorState = 3;
  } else {
    FPressX = 0;
  }
  FPressY = FReleaseX = FReleaseY = 0;
  FGrabbedThisTick = false;
}

void TPoison::DrawWanted() {
  DrawGamePicRect(*FPot, 411, 389, TRect{525, 0, 605, 80});
  const int32_t row = kPoisonKinds[FWanted].RowLeft;
  DrawGamePicRect(*FCreatures, 409, 394, TRect{0, row, kPoisonCellW, row + kPoisonCellH});
}

// The pot glows while the wanted creature is held over it: five frames, one
// every step.
void TPoison::DrawPotGlow() {
  if (MsPassed(FPotTime, kPoisonStepMs)) {
    FPotFrame = FPotFrame >= 4 ? 0 : static_cast<int16_t>(FPotFrame + 1);
    FPotTime = qel_NowTime;
  }
  DrawGamePicRect(*FPot, 309, 374, TRect{105 * FPotFrame, 0, 105 * FPotFrame + 105, 94});
}

void TPoison::DrawCreature(int kind) {
  PoisonCreature& c = FCreatureList[kind];
  const PoisonKind& k = kPoisonKinds[kind];
  const int32_t row = c.FaceLeft ? k.RowLeft : k.RowRight;
  if (kind != 0) {
    const int32_t f = FAnimFrame;
    DrawGamePicClipped(*FCreatures, c.X + 74, c.Y + 4,
                       TRect{(f - 1) * kPoisonCellW, row, f * kPoisonCellW, row + kPoisonCellH});
    return;
  }
  int32_t column = 276;
  if (c.Rising) column = c.Resting ? 0 : qel_NowTime - FRestEnd <= 100 ? 92 : 184;
  DrawGamePicClipped(*FCreatures, c.X + 74, c.HopY + 4,
                     TRect{column, row, column + kPoisonCellW, row + kPoisonCellH});
  c.LegStart = qel_NowTime;
}

void TPoison::DrawCursor(int32_t x, int32_t y) {
  int32_t left = 384;
  if (FCursorState == 2 || FCursorState == 3) {
    const int16_t cells = FCursorState == 2 ? 5 : 3;
    if (MsPassed(FCursorTime, kPoisonStepMs)) {
      FCursorTime = qel_NowTime;
      if (++FCursorFrame >= cells) {
        FCursorFrame = 0;
        FCursorState = 1;
      }
    }
    if (FCursorState != 1) left = FCursorFrame * 64 + (FCursorState == 3 ? 192 : 0);
  }
  DrawGamePicRect(*FCursor, x + 49, y - 21, TRect{left, 0, left + 64, 64});
}

void TPoison::DrawMouse(int32_t mx, int32_t my) {
  if (FEnded) return;
  DrawGamePic(FBackground, 74, 4, Keying::Off);
  FNumber->Draw(FSecondsLeft);
  DrawWanted();
  if (MsPassed(FSecondTime, kPoisonSecondMs) && FSecondsLeft > 0) {
    --FSecondsLeft;
    FSecondTime = qel_NowTime;
    if (FSecondsLeft == 0) FEndTime = qel_NowTime;
  }
  if (MsPassed(FAnimTime, kPoisonAnimMs)) {
    FAnimFrame = FAnimFrame >= 4 ? 1 : static_cast<int16_t>(FAnimFrame + 1);
    FAnimTime = qel_NowTime;
  }
  if (FSecondsLeft > 0)
    for (int kind = 0; kind < 5; ++kind) {
      const PoisonCreature& c = FCreatureList[kind];
      if (!c.Hidden && !c.Caught && !c.Grabbed) DrawCreature(kind);
    }
  if (FWaveDone >= FWaveSize) {
    FWaveDone = 0;
    NewWave();
    for (uint8_t kind : FWave) {
      PoisonCreature& c = FCreatureList[kind];
      ChooseNextSpot(kind);
      c.Rising = true;
      c.Falling = c.Caught = c.Resting = c.Hidden = c.Grabbed = false;
      c.LegStart = c.RestStart = qel_NowTime;
    }
  }
  DrawGamePicRect(*FPot, 309, 374, TRect{0, 0, 105, 94});
  if (FHeldKind == FWanted && kPot.Contains(mx, my)) DrawPotGlow();
  constexpr int32_t kSceneryX[5] = {114, 210, 438, 100, 476};
  constexpr int32_t kSceneryY[5] = {69, 62, 15, 221, 221};
  for (int i = 0; i < 5; ++i)
    DrawGamePicRect(*FScenery, kSceneryX[i], kSceneryY[i], TRect{227 * i, 0, 227 * i + 227, 252});
  DrawGameTextWithBack(494, 424, kOutlined, 0xFFFF, kBlue, 300, 20,
                       "获得" + std::to_string(FScore) + " 点", false);
  if (FSecondsLeft < 1) {
    DrawGameTextWithBack(344, 204, kOutlined, 0xFFFF, kRed, 300, 20, "Time is up!");
    qel_GameResult = FScore;
    FReleaseX = FReleaseY = 0;
  }
  DrawFrameStrips(*FFrameLR, *FFrameUD);
  DrawCursor(mx, my);
}
