#include "features/economy/mall/shark_point.h"

#include <cstdlib>

#include "features/economy/mall/mall_widgets.h"
#include "features/economy/mall/shark_menu.h"
#include "features/economy/mall/shark_race.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

THobb_SharkPoint* qel_SharkPoint = nullptr;

namespace {

constexpr uint16_t kPointInk = 0x0841, kPointValue = 31;
constexpr uint8_t kSpendPoints = 0x12, kUsePill = 0x1D;

std::string PointGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The reset pill keeps each attribute within a band around where it
// started: up to 6/5 (7/5 for a start of 30 or less), down to 4/5 (3/5).
// Compared exactly, in fifths.
bool AboveRaiseLimit(int32_t current, int32_t start) {
  return current * 5 > start * (start > 30 ? 6 : 7);
}
bool AboveLowerLimit(int32_t current, int32_t start) {
  return current * 5 > start * (start > 30 ? 4 : 3);
}

}  // namespace

THobb_SharkPoint::THobb_SharkPoint() {
  SetBounds(250, 150, 254, 240);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackground = UiPicIndex("ash002");
  for (int32_t i = 0; i < kRows; ++i) {
    const auto arrow = [this, i](int32_t x, const char* pic) {
      auto* b = new THobb_AddButton(this);
      b->SetBounds(x, 65 + 20 * i, 15, 15);
      b->Picture = UiPicIndex(pic);
      b->Visible = true;
      b->Enabled = true;
      b->ClickTag = i;
      return b;
    };
    THobb_AddButton* raise = arrow(116, "new005");
    raise->OnTagPress = [this](int32_t row) { Raise(row); };
    THobb_AddButton* lower = arrow(136, "new006");
    lower->OnTagPress = [this](int32_t row) { Lower(row); };
    FRaiseButtons[static_cast<size_t>(i)] = raise;
    FLowerButtons[static_cast<size_t>(i)] = lower;
  }
  FCloseButton = PlaceKitButton(this, 225, 13, 16, 16, "cls002", [this] { Close(); });
  FCloseButton->ClickTag = 9;
  FOkButton = PlaceKitButton(this, 70, 200, 48, 20, "yes001", [this] { OkClick(); });
  FCancelButton = PlaceKitButton(this, 140, 200, 48, 20, "yes002", [this] { Close(); });
}

THobb_SharkPoint::~THobb_SharkPoint() {
  if (qel_SharkPoint == this) qel_SharkPoint = nullptr;
}

void THobb_SharkPoint::Open(uint8_t mode, uint8_t allowance, const std::string& itemText) {
  Visible = true;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  FSent = false;
  for (size_t i = 0; i < 4; ++i) FStart[i] = SharkRecord.Attribute(i);
  FStart[4] = SharkRecord.Bytes[TSharkRecord::kFreePoints];
  FCurrent = FStart;
  FItemText = itemText;
  FMode = mode;
  FAllowance = mode == 1 ? allowance : 0;
  FRemaining = mode == 0 ? FStart[4] : 0;
  static const char* const kTitles[3] = {"调整属性", "鲨鱼乾坤丹", "属性重整丹"};
  FTitle = mode <= 2 ? PointGbk(kTitles[mode]) : std::string();
}

void THobb_SharkPoint::Raise(int32_t row) {
  if (row < 0 || row >= kRows) return;
  const size_t i = static_cast<size_t>(row);
  if (FRemaining == 0 || FCurrent[i] >= kAttributeCeiling) return;
  if (FMode == 2 && AboveRaiseLimit(FCurrent[i], FStart[i])) return TellPlayer(PointGbk("已达调整限制"));
  --FRemaining;
  ++FCurrent[i];
}

void THobb_SharkPoint::Lower(int32_t row) {
  if (row < 0 || row >= kRows) return;
  const size_t i = static_cast<size_t>(row);
  if (FCurrent[i] <= kAttributeFloor) return TellPlayer(PointGbk("已达属性下限"));
  if (FMode == 1) {
    if (FAllowance <= FRemaining) return;
    if (FCurrent[i] <= FStart[i]) {
      int32_t moved = 0;
      for (size_t k = 0; k < FStart.size(); ++k) moved += std::abs(FCurrent[k] - FStart[k]);
      if ((2 + moved) / 2 > FAllowance) return;
    }
  } else if (FMode == 2) {
    if (!AboveLowerLimit(FCurrent[i], FStart[i])) return TellPlayer(PointGbk("已达调整限制"));
  } else if (FMode == 0) {
    // Points already placed may be taken back, nothing more.
    if (FCurrent[i] <= FStart[i]) return;
  }
  ++FRemaining;
  --FCurrent[i];
}

void THobb_SharkPoint::OkClick() {
  if (FMode == 0) {
    if (FRemaining != FStart[4]) {
      FCurrent[4] = static_cast<uint8_t>(FRemaining);
      std::string payload(1, static_cast<char>(kSpendPoints));
      for (uint8_t v : FCurrent) payload.push_back(static_cast<char>(v));
      if (qel_MsgSender) qel_MsgSender->SendCode159(payload);
      FSent = true;
    }
  } else if (FMode == 1 || FMode == 2) {
    if (FRemaining != 0) return TellPlayer(PointGbk("尚有点数未分配！"));
    std::string payload = std::string(1, static_cast<char>(kUsePill)) + FItemText;
    for (size_t i = 0; i < 4; ++i) payload.push_back(static_cast<char>(FCurrent[i]));
    if (qel_MsgSender) qel_MsgSender->SendCode159(payload);
    FSent = true;
  } else {
    FSent = true;
  }
  Close();
}

void THobb_SharkPoint::Close() {
  Visible = false;
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, nullptr);
  THobb_SharkMenu* menu = qel_SharkMenu;
  if (menu && menu->Visible && qel_MenuHandler) {
    qel_MenuHandler->SetFocus(menu);
    qel_MenuHandler->SetModal(true, menu);
  }
  // A pill whose allocation was never sent is free for another use.
  if (!FSent && menu) menu->ReleasePendingItem();
}

// Drawn under its controls, and holding the mouse inside its bounds.
void THobb_SharkPoint::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void THobb_SharkPoint::Paint() {
  if (FBackground >= 0) DrawUiPic(FBackground, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  auto& surface = *qel_BackSurface;
  const int32_t titleWidth = 12 * static_cast<int32_t>(FTitle.size());
  qel_Chinese->DrawLargeText(Left + (254 - titleWidth) / 2, Top + 20, 0, kPointValue, 0, titleWidth,
                             24, FTitle, surface, true);
  static const char* const kNames[kRows] = {"力量:", "速度:", "体力:", "爆发力:"};
  for (int32_t i = 0; i < kRows; ++i) {
    const int32_t y = Top + 65 + 20 * i;
    const size_t k = static_cast<size_t>(i);
    qel_Chinese->DrawText(Left + 18, y, 0, kPointInk, 0, 120, 12, PointGbk(kNames[i]), surface,
                          true);
    qel_Chinese->DrawText(Left + 88, y, 0, kPointValue, 0, 40, 12, std::to_string(FStart[k]),
                          surface, true);
    qel_Chinese->DrawText(Left + 168, y, 0, kPointValue, 0, 40, 12, std::to_string(FCurrent[k]),
                          surface, true);
  }
  qel_Chinese->DrawText(Left + 18, Top + 145, 0, kPointInk, 0, 120, 12, PointGbk("点数:"), surface,
                        true);
  qel_Chinese->DrawText(Left + 68, Top + 145, 0, kPointValue, 0, 40, 12, std::to_string(FRemaining),
                        surface, true);
}

void OpenSharkPoint(uint8_t mode, uint8_t allowance, const std::string& itemText) {
  if (!qel_SharkPoint) {
    qel_SharkPoint = new THobb_SharkPoint();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SharkPoint);
  }
  qel_SharkPoint->Open(mode, allowance, itemText);
}

void FreeSharkPoint() {
  THobb_SharkPoint* window = qel_SharkPoint;
  if (!window) return;
  qel_SharkPoint = nullptr;
  FreeWindowNow(window);
}
