#include "features/tablegames/chance/ring_slot_machine.h"

#include "features/events/prize_pictures.h"
#include "features/tablegames/chance/chance_common.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sound/sound_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/hud/small_buttons.h"

using namespace chance;

TDosk_Laba* qel_DoskLaba = nullptr;

namespace {

constexpr uint8_t kRingSubSpin = 0x40, kRingSubCollect = 0x41, kRingSubLeave = 0x42;
constexpr uint8_t kCollectBet = 3;
constexpr int32_t kRingCellSize = 60;
constexpr int32_t kStripW = 92, kStripH = 41;
// The drawn buttons (screen): left bet, right bet, collect.
constexpr int32_t kLeftBetX = 366, kRightBetX = 524, kBetY = 132;
constexpr int32_t kCollectX = 446, kCollectY = 292;
constexpr uint16_t kRed = 0xF800, kGold = 0xFE04;
constexpr const char* kRingSound = "labarun";

// Result notices of 50/96 and 50/99 (index: result 2..4).
constexpr const char* kResultTexts[3] = {"点数不足", "资格不符", "物品种类不对"};

void ResultNotice(uint8_t result) {
  if (result >= 2 && result <= 4) PostNotice(ChanceText(kResultTexts[result - 2]));
}

}  // namespace

void TDosk_Laba::CellCorner(uint8_t cell, int32_t& x, int32_t& y) {
  static constexpr int32_t kLeftX = 254, kTopY = 32, kStep = 68;
  if (cell >= 1 && cell <= 7) {
    x = kLeftX + kStep * (cell - 1);
    y = kTopY;
  } else if (cell >= 8 && cell <= 12) {
    x = kLeftX + kStep * 6;
    y = kTopY + kStep * (cell - 7);
  } else if (cell >= 13 && cell <= 18) {
    x = kLeftX + kStep * (18 - cell);
    y = kTopY + kStep * 5;
  } else {
    x = kLeftX;
    y = kTopY + kStep * (cell >= 19 && cell <= 22 ? 23 - cell : 1);
  }
}

std::string TDosk_Laba::CellHint(uint16_t code) {
  static constexpr const char* kFixed[4] = {"娱乐币20 两", "娱乐币150 两", "娱乐币300 两",
                                            "记忆天书(空)6本"};
  if (code >= 1 && code <= 4) return ChanceText(kFixed[code - 1]);
  return ItemNameOf(code);
}

TDosk_Laba::TDosk_Laba() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  FPicBack = UiPicIndex("LabaForm");
  FPicLit = UiPicIndex("LabaB5");
  FPicFlick = UiPicIndex("LabaB6");
  FPicBoard = UiPicIndex("LabaB8");
  for (int i = 0; i < 3; ++i) FPicStrips[i] = UiPicIndex("LabaB" + std::to_string(i + 1));
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(490 - BorderWidth, 5 - BorderWidth, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { Close(); };
  FStartButton = new Tqel_Button(this);
  FStartButton->SetBounds(232 - BorderWidth, 174 - BorderWidth, 40, 40);
  FStartButton->Picture = UiPicIndex("LabaB4");
  FStartButton->OnPress = [this] { StartPressed(); };
  // The cells keep the prizes laid when the machine opened.
  if (qel_Role1) FCodes = qel_Role1->FRingPrizes;
  for (uint8_t i = 0; i < kCells; ++i)
    FCellPictures[i] = FCodes[i] == 0 ? -1 : UiPicIndex(PrizeSlotPictureName(FCodes[i]));
  SetEnabled(true);
  SetVisible(true);
  qel_DoskLaba = this;
}

TDosk_Laba::~TDosk_Laba() {
  if (qel_DoskLaba == this) qel_DoskLaba = nullptr;
}

void TDosk_Laba::Show() {
  ShowModal(this);
}

void TDosk_Laba::Close() {
  SendChance(kRingSubLeave);
  if (qel_DoskLaba == this) qel_DoskLaba = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TDosk_Laba::StartPressed() {
  if (FState == kIdle && FSpin.FTarget == 0) {
    SendChance(kRingSubSpin);
    return;
  }
  if (FState != kStopped) return;
  // With the light stopped the start button offers the double or nothing
  // on the chosen side; the confirmation sends the bet.
  if (FChoice != 1 && FChoice != 2) {
    PostNotice(ChanceText("请压选大或小"));
    return;
  }
  if (FMultiplier == 0 || FMultiplier >= kTopMultiplier) return;
  FActive = false;
  if (!OpenFeatureWindow("Tdosk_OkCancelForm", {2, 1, FChoice})) FActive = true;
}

void TDosk_Laba::PrizeChosen(uint16_t code) {
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    if (FCodes[cell - 1] != code) continue;
    FSpin.Start(cell, qel_NowTime);
    FState = kSpinning;
    PlaySoundEffect(kRingSound, false);
    return;
  }
}

void TDosk_Laba::DoubleBetAnswered(uint8_t outcome) {
  // Without a chosen side the flicker would never stop: such an answer is
  // not ours.
  if (FChoice == 0) return;
  FDoubleWon = outcome;
  FSpin.FLastStep = qel_NowTime;
  FSpin.FStartTime = qel_NowTime;
  FState = kDoubleBet;
}

void TDosk_Laba::RunDoubleBet() {
  if (qel_NowTime - FSpin.FLastStep > 200) {
    FFlick = FFlick == 1 ? 2 : 1;
    FSpin.FLastStep = qel_NowTime;
  }
  if (qel_NowTime - FSpin.FStartTime <= 3000 || FFlick != FChoice) return;
  if (FDoubleWon == 1) {
    if (FMultiplier < kTopMultiplier) FMultiplier = static_cast<uint8_t>(FMultiplier * 2);
    PlaySoundEffect("E016", false);
    PostNotice(ChanceText("赌倍成功"));
  } else {
    FMultiplier = 0;
    PlaySoundEffect("N_N_N_NO", false);
    PostNotice(ChanceText("赌倍失败"));
  }
  FDoubleWon = 0;
  FChoice = 0;
  FFlick = 1;
  FState = kStopped;
}

std::string TDosk_Laba::PrizeLine() const {
  if (FSpin.FTarget == 0) return std::string();
  const uint16_t code = FCodes[FSpin.FTarget - 1];
  std::string line = code == 1 ? ChanceText("娱乐币20 两") : ItemNameOf(code);
  if (code >= 45421 && code <= 45440) line += ChanceText("5个");
  return line + " X " + std::to_string(FMultiplier);
}

void TDosk_Laba::DrawStrip(int which, int frame, int32_t x, int32_t y) {
  DrawUiPicRect(FPicStrips[which], x, y,
                plat::TRect{kStripW * frame, 0, kStripW * (frame + 1), kStripH}, true);
}

void TDosk_Laba::Paint() {
  if (FState == kSpinning && FSpin.Step(kCells, qel_NowTime)) {
    FState = kStopped;
    StopSoundEffect(kRingSound);
  }
  if (FState == kDoubleBet) RunDoubleBet();
  DrawUiPic(FPicBack, Left, Top, true);
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    int32_t x = 0, y = 0;
    CellCorner(cell, x, y);
    DrawUiPic(FCellPictures[cell - 1], x + 2, y + 2, true);
  }
  int32_t lx = 0, ly = 0;
  CellCorner(FSpin.FPos, lx, ly);
  DrawUiPic(FPicLit, lx - 2, ly - 2, true);
  // Strips: 0 collect, 1 right bet, 2 left bet.
  if (FState == kIdle || FState == kSpinning) {
    DrawStrip(2, 0, kLeftBetX, kBetY);
    DrawStrip(1, 0, kRightBetX, kBetY);
    DrawStrip(0, 0, kCollectX, kCollectY);
  } else if (FState == kStopped || FChoice != 0) {
    DrawStrip(2, FChoice == 1 ? 0 : 1, kLeftBetX, kBetY);
    DrawStrip(1, FChoice == 2 ? 0 : 1, kRightBetX, kBetY);
    if (FState == kStopped) DrawStrip(0, 1, kCollectX, kCollectY);
  }
  if (FState == kDoubleBet) DrawUiPic(FPicFlick, FFlick == 1 ? 362 : 520, 128, true);
  if (FState == kIdle) DrawLarge(515, 205, kRed, ChanceText("←") + ChanceBig5("啟動"));
  if ((FState == kStopped || FState == kDoubleBet) && FSpin.FTarget != 0)
    DrawLarge(447, 336, kGold, PrizeLine());
  DrawUiPic(FPicBoard, Left + 98, Top + 90, true);
}

void TDosk_Laba::PaintAndHitTest(Tqel_MenuHandler& handler) {
  // Resting under the bet's question: awake again once the question went.
  if (!FActive && !OpenFeatureWindowOf("Tdosk_OkCancelForm")) FActive = true;
  if (!FActive || !Visible) return;
  Paint();
  Show();
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    int32_t x = 0, y = 0;
    CellCorner(cell, x, y);
    if (ChanceInside(handler.MouseX, handler.MouseY, x, y, x + kRingCellSize, y + kRingCellSize))
      DrawHint(x, y + 40, CellHint(FCodes[cell - 1]));
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TDosk_Laba::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FState != kStopped) return;
  if (ChanceInside(x, y, kLeftBetX, kBetY, kLeftBetX + kStripW, kBetY + kStripH)) {
    FChoice = 1;
  } else if (ChanceInside(x, y, kRightBetX, kBetY, kRightBetX + kStripW, kBetY + kStripH)) {
    FChoice = 2;
  } else if (ChanceInside(x, y, kCollectX, kCollectY, kCollectX + kStripW, kCollectY + kStripH) &&
             FMultiplier > 0) {
    SendChance(kRingSubCollect, std::string(1, static_cast<char>(kCollectBet)));
    Close();
  }
}

void RingMachineOpened(uint8_t result) {
  if (result != 1) {
    ResultNotice(result);
    return;
  }
  if (!qel_DoskLaba) {
    auto* machine = new TDosk_Laba();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(machine);
  }
  qel_DoskLaba->Show();
}

void RingMachinePurchase(uint8_t result) {
  if (result == 1)
    PostNotice(ChanceText("购买成功"));
  else
    ResultNotice(result);
}
