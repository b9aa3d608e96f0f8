#include "features/minigames/dosk_want_cake.h"

#include <string>

#include "features/minigames/game_kit.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/wire_constants.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"

using namespace minigames;

namespace {

constexpr int32_t kCakeLine = 30, kCakeWrap = 300, kIntroWrap = 260;
constexpr int32_t kTokenShownMs = 3000, kIntroMs = 5000, kFeedbackMs = 400, kClosingMs = 3000;

void CakeText(int32_t x, int32_t y, uint16_t colour, const std::string& utf8,
              int32_t wrap = kCakeWrap) {
  DrawGameText(x, y, kOutlined, colour, wrap, kCakeLine, utf8);
}

int32_t CakeRandom(uint32_t n) {
  return static_cast<int32_t>(wire::Random(n));
}

}  // namespace

TDOSK_WantCake::TDOSK_WantCake() {
  LoadGameBackground(kMorvGB3, "cakebg", 640, 480, FBackground);
  auto archive = OpenGameArchive(kMorvGame4);
  FOpenPic = LoadGamePic(archive.get(), "cakeopen");
  FMissPic = LoadGamePic(archive.get(), "miss");
  FStartPic = LoadGamePic(archive.get(), "start");
  FTokenPic = LoadGamePic(archive.get(), SimplifiedScript() ? "tokenGB" : "token");
  for (int k = 0; k < 6; ++k)
    FCakePics[k] = LoadGamePic(archive.get(), "cake" + std::to_string(k + 1));
  if (qel_SceneCtrl) qel_SceneCtrl->GameHost().QueueHudWindows(false);
  FStartTick = plat::TickMs();
}

TDOSK_WantCake::~TDOSK_WantCake() = default;

TRect TDOSK_WantCake::CellRect(int cell) {
  const int32_t c = (cell - 1) / 4, r = (cell - 1) % 4;
  return TRect{135 + 100 * c, 85 + 100 * r, 200 + 100 * c, 130 + 100 * r};
}

bool TDOSK_WantCake::TokenIn(int cell) {
  for (int factor = 1; factor <= 4; ++factor)
    if (cell == factor * (1 + CakeRandom(5))) return true;
  return false;
}

void TDOSK_WantCake::MouseDown(int button, uint16_t /*shift*/, int32_t x, int32_t y) {
  if (!FInputOn || FState == 2 || button != 0) return;
  for (int cell = 1; cell <= 24; ++cell) {
    const TRect r = CellRect(cell);
    if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) continue;
    FShowFeedback = true;
    FFeedback = true;
    if (FTriesLeft > 0 && --FTriesLeft == 0) {
      qel_GameResult = 0;
      FState = 2;
    }
    if (TokenIn(cell)) {
      FFound = true;
      qel_GameResult = 1;
      FState = 2;
    }
  }
}

void TDOSK_WantCake::Draw() {
  if (FState == 2) {
    FEnding = true;
    FEndTimer.Start();
    if (FEndTimer.IsTimeUp(kClosingMs)) {
      EndRunningGame();
      return;
    }
  }
  DrawBoard();
  if (FEnding) CakeText(351, 25, kGreen, "游戏即将结束");
  // Unsigned: a wrap of the platform tick during the game changes nothing.
  const uint32_t elapsed = plat::TickMs() - FStartTick;
  if (FIntro) {
    DrawIntro(elapsed);
  } else {
    if (static_cast<int64_t>(kTimeLimit) * 1000 - elapsed <= 0) {
      // A time-out leaves the result the effect runner set (0).
      FState = 2;
      CakeText(351, 25, kGreen, "游戏即将结束");
      FEndTimer.Start();
      if (FEndTimer.IsTimeUp(kClosingMs)) {
        EndRunningGame();
        return;
      }
    }
    if (FState == 0) {
      CakeText(591, 25, kYellow,
               "剩余时间:" + std::to_string(kTimeLimit - static_cast<int32_t>(elapsed / 1000)));
      CakeText(351, 25, kGreen, "剩余次数:" + std::to_string(FTriesLeft));
    }
  }
  if (FShowFeedback) DrawFeedback();
  if (FFound) DrawFound();
}

void TDOSK_WantCake::DrawBoard() {
  DrawGamePic(FBackground, 100, 0);
  FFrame = FFrame >= 6 ? 1 : FFrame + 1;
  for (int32_t c = 0; c < 6; ++c)
    for (int32_t r = 0; r < 4; ++r) {
      int32_t k = CakeRandom(FFrame);
      if (k == 0) k = 1;
      DrawGamePic(*FCakePics[k - 1], 10 + 100 * c, -50 + 100 * r);
    }
}

void TDOSK_WantCake::DrawIntro(uint32_t elapsed) {
  FIntroTimer.Start();
  DrawGamePic(*FOpenPic, 300, 160);
  CakeText(361, 20, kRed, "找烧饼:");
  // The game's own words: they promise 20 seconds though the limit gives
  // the player 100.
  CakeText(271, 50, kBlue, "玩家需于 20 秒内找到", kIntroWrap);
  if (FTokenTimer.IsTimeUp(kTokenShownMs)) FShowToken = false;
  if (FShowToken)
    DrawGamePic(*FTokenPic, 380, 100);
  else
    DrawGamePic(*FStartPic, 280, 220);
  CakeText(591, 25, kYellow,
           "倒数开始:" + std::to_string(kTimeLimit - static_cast<int32_t>(elapsed / 1000) - 100));
  if (FIntroTimer.IsTimeUp(kIntroMs)) {
    FIntro = false;
    FInputOn = true;
  }
}

void TDOSK_WantCake::DrawFeedback() {
  FFeedbackTimer.Start();
  if (FFeedback) {
    DrawGamePic(*FOpenPic, 300, 160);
    DrawGamePic(*FMissPic, 300, 200);
  }
  if (FFeedbackTimer.IsTimeUp(kFeedbackMs)) {
    FShowFeedback = false;
    FFeedback = false;
  }
}

void TDOSK_WantCake::DrawFound() {
  DrawGamePic(*FOpenPic, 300, 160);
  DrawGamePic(*FTokenPic, 380, 100);
  CakeText(351, 55, kYellow, "找到了玄铁令");
}
