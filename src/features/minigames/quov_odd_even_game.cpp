#include "features/minigames/quov_odd_even_game.h"

#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "scene/scene_ctrl.h"

using namespace minigames;

namespace {

constexpr uint32_t kDiceStepMs = 200, kDiceResultMs = 3000;
// The closing requests of the lobby's games: 152/190 (table, 3), 152/22 (5, 0).
constexpr uint8_t kLeaveTableSub = 190, kLeaveTableKind = 3;
constexpr uint8_t kLobbySub = 22;

bool InDiceRect(const TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

void DrawUiPic(int32_t pic, int32_t x, int32_t y) {
  if (qel_CachePicDB && pic >= 0 && qel_FrameBuffer.FPixels)
    qel_CachePicDB->DrawToPic(pic, qel_FrameBuffer, x, y, PicKeying::Transparent);
}

void DiceText(const std::string& utf8) {
  DrawGameText(330, 90, kOutlined, kYellow, 300, 24, utf8);
}

}  // namespace

Tquov_OddEvenGame::Tquov_OddEvenGame() {
  LoadGameBackground(kGambleB2, "BG2", 800, 600, FBackground);
  const bool s = SimplifiedScript();
  {
    auto dice = OpenGameArchive(kGamble2);
    for (int i = 0; i < 6; ++i) FDiePics[i] = LoadGamePic(dice.get(), std::to_string(i + 1));
    for (int n = 0; n <= 12; ++n)
      FRollPics[n] = LoadGamePic(dice.get(), (n <= 9 ? "10" : "1") + std::to_string(n));
    FThrowPic = LoadGamePic(dice.get(), s ? "Throw1s" : "Throw1");
    FThrowDownPic = LoadGamePic(dice.get(), s ? "Throw2s" : "Throw2");
  }
  auto buttons = OpenGameArchive(kGamble1);
  FLeavePic = LoadGamePic(buttons.get(), s ? "Leaveas" : "Leavea");
  FLeaveDownPic = LoadGamePic(buttons.get(), s ? "Leavebs" : "Leaveb");
  const std::string suffix = s ? "s" : "";
  FOddPic = UiPicIndex("gbl001" + suffix);
  FOddOnPic = UiPicIndex("gbl002" + suffix);
  FEvenPic = UiPicIndex("gbl003" + suffix);
  FEvenOnPic = UiPicIndex("gbl004" + suffix);
  // The dice of each game come from a generator started at its clock.
  ReseedGameRandom();
}

Tquov_OddEvenGame::~Tquov_OddEvenGame() = default;

void Tquov_OddEvenGame::MouseDown(int button, uint16_t /*shift*/, int32_t x, int32_t y) {
  // While the cup shakes only the leave button counts: a press that
  // restarted the step count would keep the cup shaking for ever, the
  // result shown only after a press that happened to follow a wrap.
  if (FRolling) {
    if (button == 0 && InDiceRect(kLeaveRect, x, y)) {
      FLeavePressed = true;
      FLeave = true;
    }
    return;
  }
  FSteps = 0;
  if (button != 0) return;
  if (InDiceRect(kThrowRect, x, y)) {
    FThrowPressed = true;
    FThrowRequested = true;
  }
  if (InDiceRect(kLeaveRect, x, y)) {
    FLeavePressed = true;
    FLeave = true;
  }
  if (InDiceRect(kOddRect, x, y)) {
    FOddSelected = true;
    FEvenSelected = false;
    FChoice = 0;
    FChoiceMade = true;
  }
  if (InDiceRect(kEvenRect, x, y)) {
    FEvenSelected = true;
    FOddSelected = false;
    FChoice = 1;
    FChoiceMade = true;
  }
}

void Tquov_OddEvenGame::Draw() {
  DrawGamePic(FBackground, 0, 0, Keying::Off);
  DrawGamePic(FThrowPressed ? *FThrowDownPic : *FThrowPic, 200, 420);
  DrawGamePic(FLeavePressed ? *FLeaveDownPic : *FLeavePic, 480, 420);
  DrawUiPic(FOddSelected ? FOddOnPic : FOddPic, 150, 80);
  DrawUiPic(FEvenSelected ? FEvenOnPic : FEvenPic, 150, 150);

  if (FThrowRequested && FChoiceMade) FRolling = true;
  if (FRolling) {
    FRollTimer.Start();
    if (FRollTimer.IsTimeUp(kDiceStepMs)) {
      ++FRollFrame;
      ++FSteps;
      if (FRollFrame >= kRollSteps) {
        FRollFrame = 0;
        FThrowRequested = false;
        FDie1 = static_cast<int32_t>(wire::Random(6));
        FDie2 = static_cast<int32_t>(wire::Random(6));
      }
    }
  } else if (FSteps != kRollSteps) {
    DiceText("请选择单或双");
  }
  if (FRollFrame >= 1 && FRollFrame <= 12) {
    DrawGamePic(*FRollPics[FRollFrame], 300, 0);
  } else if (FSteps == kRollSteps) {
    FRolling = false;
    DrawGamePic(*FDiePics[FDie1], 390, 230);
    DrawGamePic(*FDiePics[FDie2], 420, 205);
    if (IsEvenSum() == FChoice) {
      qel_GameResult = 1;
      DiceText("你赢了");
    } else {
      qel_GameResult = 0;
      DiceText("你输了");
    }
    if (!FResultShown) {
      FResultTime = qel_NowTime;
      FResultShown = true;
    }
  }
  if (FResultShown && qel_NowTime - FResultTime > kDiceResultMs) {
    Close();
    return;
  }
  if (FLeave) Close();
}

void Tquov_OddEvenGame::Close() {
  if (qel_MsgSender) {
    const uint8_t table = qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
    qel_MsgSender->SendCode152(kLeaveTableSub,
                               {static_cast<char>(table), static_cast<char>(kLeaveTableKind)});
    qel_MsgSender->SendCode152(kLobbySub, std::string("\x05\x00", 2));
  }
  EndRunningGame();
}
