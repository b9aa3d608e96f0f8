#include "features/tablegames/chance/online_wheel.h"

#include "features/tablegames/chance/chance_common.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sound/sound_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_info_form.h"

using namespace chance;

TQuarv_Online_Laba* qel_OnlineLaba = nullptr;

namespace {
constexpr uint8_t kWheelSubSpin = 0x80, kWheelSubAgain = 0x81, kWheelSubLeave = 0x82;
constexpr const char* kWheelSound = "labarun";
const WheelPrize kNoWheelPrize{};
}  // namespace

void TQuarv_Online_Laba::CellCorner(uint8_t cell, int32_t& x, int32_t& y) {
  static constexpr int32_t kLeftX = 325, kTopY = 160, kStep = 41;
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

const WheelPrize& TQuarv_Online_Laba::Cell(uint8_t cell) const {
  if (!qel_Role1 || cell < 1 || cell > kCells) return kNoWheelPrize;
  return qel_Role1->FWheelPrizes[cell - 1];
}

TQuarv_Online_Laba::TQuarv_Online_Laba() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  FPicBack = UiPicIndex("trbox03");
  FPicLit = UiPicIndex("trbox05");
  FPicIdle = UiPicIndex("trbox06");
  FPicCollect = UiPicIndex("trbox07");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(293 - BorderWidth, 0 - BorderWidth, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { Close(); };
  FStartButton = new Tqel_Button(this);
  FStartButton->SetBounds(136 - BorderWidth, 102 - BorderWidth, 24, 24);
  FStartButton->Picture = UiPicIndex("trbox04");
  FStartButton->OnPress = [this] { StartPressed(); };
  SetEnabled(true);
  SetVisible(true);
  qel_OnlineLaba = this;
}

TQuarv_Online_Laba::~TQuarv_Online_Laba() {
  if (qel_OnlineLaba == this) qel_OnlineLaba = nullptr;
}

void TQuarv_Online_Laba::Show() {
  ShowModal(this);
}

void TQuarv_Online_Laba::Close() {
  SendChance(kWheelSubLeave);
  if (qel_ItemInfoForm1) qel_ItemInfoForm1->SetVisible(false);
  if (qel_OnlineLaba == this) qel_OnlineLaba = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TQuarv_Online_Laba::StartPressed() {
  if (FState == kIdle && FSpin.FTarget == 0)
    SendChance(kWheelSubSpin);
  else if (FState == kStopped && FSpins == 1)
    SendChance(kWheelSubAgain);
}

void TQuarv_Online_Laba::PrizeWon(const WheelPrize& prize) {
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    if (!(Cell(cell) == prize)) continue;
    FSpin.Start(cell, qel_NowTime);
    ++FSpins;
    FState = kSpinning;
    PlaySoundEffect(kWheelSound, false);
    return;
  }
}

void TQuarv_Online_Laba::ShowCellInfo(int32_t cell) {
  if (!qel_ItemInfoForm1) return;
  if (qel_ItemInfoForm1->Visible && cell == FHoverCell) return;
  const WheelPrize& p = Cell(static_cast<uint8_t>(cell));
  if (!KnownItem(p.Item)) return;
  const bool special = GetItemSpecialClass(p.Item) == 2;
  qel_ItemInfoForm1->ShowItemInfo(p.Item, special ? 1000 : 0, special ? 10 : ItemGradeOf(p.Item),
                                  10, Top + 200, -1);
}

void TQuarv_Online_Laba::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FState == kStopped && FSpin.FTarget != 0 && ChanceInside(x, y, 432, 320, 502, 350)) Close();
}

void TQuarv_Online_Laba::Paint() {
  DrawUiPic(FPicBack, Left, Top, true);
  if (FState == kSpinning && FSpin.Step(kCells, qel_NowTime)) {
    FState = kStopped;
    StopSoundEffect(kWheelSound);
  }
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    int32_t x = 0, y = 0;
    CellCorner(cell, x, y);
    DrawIcon(x + 2, y + 2, Cell(cell).Item);
  }
  int32_t lx = 0, ly = 0;
  CellCorner(FSpin.FPos, lx, ly);
  DrawUiPic(FPicLit, lx - 1, ly - 1, true);
  if (FState == kStopped) {
    DrawUiPicRect(FPicCollect, Left + 122, Top + 170, plat::TRect{0, 0, 70, 30}, true);
    if (FSpins == 1) DrawLarge(419, 235, 0xF800, ChanceText("再玩一次"));
  } else {
    DrawUiPic(FPicIdle, Left + 122, Top + 170, true);
  }
  if (FState == kIdle) DrawLarge(482, 258, 0xF800, ChanceText("←") + ChanceBig5("啟動"));
  if (FState == kStopped && FSpin.FTarget != 0)
    DrawLarge(414, 211, 0xFE04, PrizeText(Cell(FSpin.FTarget)));
}

void TQuarv_Online_Laba::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!FActive || !Visible) return;
  Paint();
  Show();
  for (uint8_t cell = 1; cell <= kCells; ++cell) {
    int32_t x = 0, y = 0;
    CellCorner(cell, x, y);
    if (!ChanceInside(handler.MouseX, handler.MouseY, x, y, x + kCellSize, y + kCellSize)) continue;
    if (KnownItem(Cell(cell).Item))
      DrawHint(handler.MouseX + 10, handler.MouseY - 5, PrizeText(Cell(cell)));
    if (FOnCellHover) FOnCellHover(cell);
    FHoverCell = cell;
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OnlineWheelPrizes(TNetMsgReader& body) {
  if (qel_Role1) LayWheelPrizes(body, qel_Role1->FWheelPrizes);
  if (!qel_OnlineLaba) {
    auto* wheel = new TQuarv_Online_Laba();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(wheel);
  }
  TQuarv_Online_Laba* wheel = qel_OnlineLaba;
  wheel->FOnCellHover = [wheel](int32_t cell) { wheel->ShowCellInfo(cell); };
  wheel->Show();
}
