#include "features/minigames/pelk_hos.h"

#include <algorithm>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/qel_cursor.h"
#include "net/wire_constants.h"

using namespace minigames;

namespace {

constexpr int32_t kHosBedX[4] = {44, 212, 352, 506};
constexpr int32_t kHosGhostY[4] = {231, 228, 227, 229};
constexpr int32_t kHosLook[4] = {0, 1, 1, 2};
constexpr uint32_t kHosEndMs = 3000;
// The cursor index that hides the system cursor, and the arrow's.
constexpr int kHosNoCursor = -1, kHosArrow = 0;

}  // namespace

TPelk_Hos::TPelk_Hos() {
  LoadGameBackground(kMorvGB3, "HosBack", 640, 480, FBackground);
  auto archive = OpenGameArchive(kMorvGame3);
  const char* living[3] = {"PMLeft", "PMMid", "PMMRight"};
  const char* dead[3] = {"SKL", "SKM", "SKR"};
  for (int i = 0; i < 3; ++i) {
    FLiving[i] = LoadGamePic(archive.get(), living[i]);
    FDead[i] = LoadGamePic(archive.get(), dead[i]);
  }
  FGhost = LoadGamePic(archive.get(), "Ghost");
  FAngel = LoadGamePic(archive.get(), "Angel");
  FJar = LoadGamePic(archive.get(), "PosCan");
  FNeedle = LoadGamePic(archive.get(), "Sword");
  FLifeBar = LoadGamePic(archive.get(), "LifeBar");
  auto frames = OpenGameArchive(kMorvGame);
  FFrameUD = LoadGamePic(frames.get(), "UDframe");
  FFrameLR = LoadGamePic(frames.get(), "LRframe");
  for (int i = 0; i < 4; ++i) {
    HosPatient& p = FPatients[i];
    p.Look = kHosLook[i];
    p.Health = 200 - GameRandom(20);
    p.Frame = GameRandom(6);
    p.X = kHosBedX[i];
    p.GhostY = kHosGhostY[i];
  }
  for (HosAngel& a : FAngels) {
    a.Bed = GameRandom(4);
    a.X = kHosBedX[a.Bed];
    a.Y = -200 - GameRandom(20);
    a.Frame = GameRandom(7);
    a.State = kIdle;
  }
  FStartTime = FLastTick = FEndTime = qel_NowTime;
  if (qel_Cursor) qel_Cursor->Apply(kHosNoCursor);
}

TPelk_Hos::~TPelk_Hos() {
  if (qel_Cursor) qel_Cursor->Apply(kHosArrow);
}

TRect TPelk_Hos::PatientRect(int i) const {
  const HosPatient& p = FPatients[i];
  const int32_t w = FLiving[p.Look]->FWidth;
  return TRect{p.X + 69, p.GhostY - 1, p.X + w + 79, p.GhostY + 99};
}

TRect TPelk_Hos::AngelRect(const HosAngel& a) {
  return TRect{a.X + 69, a.Y - 1, a.X + 144, a.Y + 99};
}

void TPelk_Hos::Decide() {
  if (!FDecided) {
    FDecided = true;
    FEndTime = qel_NowTime;
    if (qel_NowTime - FStartTime > kPlayMs - 1) {
      qel_GameResult = 1;
    } else {
      FLost = true;
      qel_GameResult = 0;
    }
  }
  if (qel_Cursor) qel_Cursor->Apply(kHosArrow);
  if (!FEnded && qel_NowTime - FEndTime > kHosEndMs) {
    FEnded = true;
    EndRunningGame();
  }
}

void TPelk_Hos::Tick() {
  if (FEnded) return;
  const uint32_t now = qel_NowTime;
  if (!FTicked) {
    FTicked = true;
    FLastTick = now;
  }
  if (now - FStartTime > kPlayMs) Decide();
  if (FEnded) return;
  FLevel = static_cast<int32_t>((now - FStartTime) / 10000 + 1);
  bool anyAlive = false;
  for (HosPatient& p : FPatients) {
    const int32_t h = p.Health;
    if (h > 0) anyAlive = true;
    if (p.StepTime == 0) p.StepTime = now;
    if (p.Health > 0 && !FDecided && now - p.StepTime > 100) {
      p.Health -= static_cast<int32_t>((now - p.StepTime) / 100);
      p.StepTime = now;
    }
    if (p.Health <= 0 && h > 0) {
      p.Health = 0;
      p.Frame = 0;
      p.StepTime = now;
    } else if (p.Health <= 0) {
      if (now - p.StepTime > 200 && p.GhostY > -100) {
        p.GhostY -= 15;
        p.StepTime = now;
        p.Frame = (p.Frame + 1) % 6;
      }
    } else if (now - p.StepTime > 50) {
      p.Frame = (p.Frame + 1) % 6;
    }
  }
  if (!anyAlive) Decide();
  if (FEnded) return;
  for (HosAngel& a : FAngels) {
    if (a.State == kComingDown) {
      a.Y += static_cast<int32_t>((now - FLastTick) / 10);
      if (a.Y > 214 && !FDecided) {
        a.State = kIdle;
        --FActiveAngels;
        FPatients[a.Bed].Health = 0;
      }
    }
    if (FActiveAngels < FLevel) {
      HosAngel& next = FAngels[GameRandom(20)];
      if (next.State == kIdle && GameRandom(100) < FLevel &&
          (FPatients[next.Bed].Health > 0 || FDecided)) {
        next.Y = -90;
        next.State = kComingDown;
        ++FActiveAngels;
      }
    }
    a.Frame = (a.Frame + 1) % 7;
  }
  FLastTick = now;
}

void TPelk_Hos::Mouse(int32_t x, int32_t y, int button) {
  if (FEnded) return;
  if (button == 1) {
    FTool = (FTool + 1) % 2;
    return;
  }
  if (button != 0) return;
  for (int i = 0; i < 4; ++i) {
    if (!PatientRect(i).Contains(x, y)) continue;
    HosPatient& p = FPatients[i];
    if (FTool == kNeedle)
      p.Health = 0;
    else if (p.Health >= 1 && p.Health <= 179)
      p.Health = std::min(p.Health + 30, 200);
  }
  if (FTool != kNeedle) return;
  for (HosAngel& a : FAngels)
    if (a.State == kComingDown && AngelRect(a).Contains(x, y)) {
      a.State = kIdle;
      --FActiveAngels;
    }
}

void TPelk_Hos::DrawPatients() {
  for (const HosPatient& p : FPatients) {
    if (p.Health != 0) {
      const Tqel_Mem8bit& pic = *FLiving[p.Look];
      DrawGamePicRect(pic, p.X + 74, 232, TRect{0, 90 * p.Frame, pic.FWidth, 90 * p.Frame + 90});
      continue;
    }
    DrawGamePic(*FDead[p.Look], p.X + 79, 232);
    // Only the angels are cut to the game area: the rising ghost stays
    // whole up to the screen's top edge.
    if (p.GhostY >= -99)
      DrawGamePicRect(*FGhost, p.X + 79, p.GhostY + 4,
                      TRect{0, 90 * p.Frame, FGhost->FWidth, 90 * p.Frame + 90});
  }
}

void TPelk_Hos::DrawAngels() {
  for (const HosAngel& a : FAngels)
    if (a.State == kComingDown && a.Y + 4 >= -90)
      DrawGamePicClipped(*FAngel, a.X + 74, a.Y + 4,
                         TRect{0, 90 * a.Frame, FAngel->FWidth, 90 * a.Frame + 90});
}

void TPelk_Hos::DrawHealthBars() {
  for (const HosPatient& p : FPatients)
    if (p.Health != 0)
      DrawGamePicRect(*FLifeBar, p.X + 74, 304,
                      TRect{0, 0, static_cast<int32_t>(p.Health / 200.0 * 50), 5});
}

void TPelk_Hos::DrawTool() {
  int32_t mx = 0, my = 0;
  MouseOnScreen(mx, my);
  if (FTool == kJar) {
    FToolFrame = (FToolFrame + 1) % 4;
    const int32_t w = FJar->FWidth;
    DrawGamePicRect(*FJar, mx - w / 2, my - 35, TRect{0, 70 * FToolFrame, w, 70 * FToolFrame + 70});
  } else {
    FToolFrame = (FToolFrame + 1) % 2;
    const int32_t w = FNeedle->FWidth;
    DrawGamePicRect(*FNeedle, mx - w / 2, my - 25,
                    TRect{0, 50 * FToolFrame, w, 50 * FToolFrame + 50});
  }
}

void TPelk_Hos::Draw() {
  if (FEnded) return;
  DrawGamePic(FBackground, 74, 4, Keying::Off);
  DrawGameSmallText(488, 400, kPlain, kYellow, 200, 20, "1.按滑鼠右键切换针与药罐");
  DrawGameSmallText(488, 420, kPlain, kYellow, 200, 20, "2.用针赶走天使");
  DrawGameSmallText(488, 440, kPlain, kYellow, 200, 20, "3.用药罐医治病患");
  DrawPatients();
  DrawAngels();
  DrawHealthBars();
  if (!FDecided) {
    DrawTool();
    const auto left = 60 - static_cast<int32_t>((qel_NowTime - FStartTime) / 1000);
    DrawGameText(380, 400, kPlain, kRed, 100, 20, std::to_string(left));
  } else if (qel_NowTime % 2 == 0) {
    if (FLost) {
      DrawGameText(380, 200, kPlain, kRed, 100, 20, "Loser");
    } else {
      DrawGameText(380, 200, kPlain, kYellow, 100, 20, "Winner");
      DrawGameText(300, 300, kPlain, kYellow, 100, 20, "Score:");
    }
  }
  DrawFrameStrips(*FFrameLR, *FFrameUD);
}
