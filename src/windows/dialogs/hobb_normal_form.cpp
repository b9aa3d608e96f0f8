#include "windows/dialogs/hobb_normal_form.h"

#include <algorithm>
#include <memory>

#include "foundation/util/frame_clock.h"
#include "platform/codepage.h"

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "windows/hud/small_buttons.h"

THobb_NormalForm* qel_HobbNormalForm = nullptr;

namespace {

std::unique_ptr<THobb_NormalForm>& OpenPanel() {
  static std::unique_ptr<THobb_NormalForm> panel;
  return panel;
}

}  // namespace

THobb_NormalForm::THobb_NormalForm(int32_t mode) : FMode(mode) {
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [] { CloseWindow(); };
  if (mode == 1) {
    SetBounds(160, 20, 480, 133);
    Picture = UiPicIndex("add009");
    FCloseButton->SetVisible(false);
  }
  SetVisible(false);
}

THobb_NormalForm::~THobb_NormalForm() {
  if (qel_HobbNormalForm == this) qel_HobbNormalForm = nullptr;
}

void THobb_NormalForm::SetPicture(const std::string& name) {
  Picture = UiPicIndex(name);
}

void THobb_NormalForm::SetText(const std::string& text, uint16_t colour, int fontType, int32_t top,
                               int32_t left) {
  FText = text;
  FTextColour = colour;
  FFontType = fontType;
  FTextTop = top;
  FTextLeft = left;
}

void THobb_NormalForm::Display() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void THobb_NormalForm::SetTextLine(int line, const std::string& text, int32_t x, int32_t y,
                                   int32_t wrap, int32_t lineHeight, uint16_t colour,
                                   uint8_t font) {
  if (line < 0 || line >= static_cast<int>(FLines.size())) return;
  TPanelLine& l = FLines[static_cast<size_t>(line)];
  l.Text = text;
  l.X = x;
  l.Y = y;
  l.Wrap = wrap;
  l.LineHeight = lineHeight;
  l.Colour = colour;
  l.Font = font;
  const int32_t cell = font == 2 ? 12 : 8;
  l.LineCount = static_cast<uint8_t>(
      std::min<int64_t>(255, static_cast<int64_t>(text.size()) * cell / std::max(1, wrap) + 1));
  l.Adjust = font == 2 ? 36 - 12 * l.LineCount : 24 - 8 * l.LineCount;
}

void THobb_NormalForm::StartCountdown(int32_t seconds) {
  FCountdown = seconds < 1 ? 0 : seconds;
  FCountdownStart = qel_NowTime;
  FLines[kCountdown].Text = plat::Utf8ToGbk("倒数") + std::to_string(FCountdown);
  FCountdownActive = true;
}

void THobb_NormalForm::DisplayQuestion(const std::string& text) {
  SetTextLine(kQuestion, "Q:" + text, 12, 32, 456, 30, 0x0841, 2);
  SetTextLine(kCountdown, std::string(), 400, 66, 64, 16, 0xF800, 2);
  StartCountdown(5);
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueHide(this);
    qel_MenuHandler->SetFocus(this);
  }
  // The banner goes by itself: it has no close button.
  FCloseButton->SetVisible(false);
}

void THobb_NormalForm::SetQuestionInfo(uint16_t number, bool doubled) {
  const std::string title = plat::Utf8ToGbk("第") + std::to_string(number) + plat::Utf8ToGbk("题");
  SetTextLine(kQuestionNumber, title, 15, -2, 128, 20, 31, 0);
  FDoubledShown = doubled;
  if (doubled)
    SetTextLine(kDoubled, plat::Utf8ToGbk("(奖励加倍)"),
                8 * static_cast<int32_t>(title.size()) + 17, -2, 128, 24, 0xFC00, 0);
  // The reward grows with the question's place in the round.
  const char* piece = number >= 1 && number <= 10    ? "20"
                      : number >= 11 && number <= 20 ? "40"
                      : number >= 21 && number <= 25 ? "60"
                      : number == 26                 ? "100"
                      : number == 27                 ? "120"
                      : number == 28                 ? "140"
                      : number == 29                 ? "160"
                      : number == 30                 ? "200"
                                                     : nullptr;
  std::string reward;
  if (piece) reward = plat::Utf8ToGbk(std::string("名声:") + piece + " 江湖历练:" + piece);
  SetTextLine(kReward, reward, 470 - 8 * static_cast<int32_t>(reward.size()), -2, 256, 20, 31, 0);
  FRewardShown = true;
}

void THobb_NormalForm::Paint() {
  if (FMode == 1) {
    // The 194-pixel picture stretched to the banner's width in three slices.
    DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, 194, 139}, true);
    DrawUiPicRect(Picture, Left + 174, Top, plat::TRect{20, 0, 194, 139}, true);
    DrawUiPicRect(Picture, Left + Width - 180, Top, plat::TRect{14, 0, 194, 139}, true);
    if (!qel_Chinese || !qel_BackSurface) return;
    for (size_t i = 0; i < FLines.size(); ++i) {
      if ((i == kDoubled && !FDoubledShown) || (i == kReward && !FRewardShown)) continue;
      const TPanelLine& l = FLines[i];
      if (l.Text.empty()) continue;
      if (l.Font == 2)
        qel_Chinese->DrawLargeText(Left + l.X, Top + l.Y, 0, l.Colour, 0, l.Wrap + l.Adjust,
                                   l.LineHeight, l.Text, *qel_BackSurface, true);
      else
        qel_Chinese->DrawText(Left + l.X, Top + l.Y, 0, l.Colour, 0, l.Wrap,
                              l.LineHeight + l.Adjust, l.Text, *qel_BackSurface, true);
    }
    return;
  }
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface || FText.empty()) return;
  int32_t cellWidth = 8, cellHeight = 15;
  FontCellSize(FFontType, cellWidth, cellHeight);
  qel_Chinese->DrawSized(FFontType, Left + FTextLeft, Top + FTextTop, 0, FTextColour, 0,
                         Width - 2 * FTextLeft, cellHeight + FLineGap, FText, *qel_BackSurface,
                         true);
}

void THobb_NormalForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (FMode == 1 && FCloseButton->Visible) FCloseButton->SetVisible(false);
  Paint();
  if (FCountdownActive && FCountdown != 0 && qel_NowTime - FCountdownStart > 1000)
    StartCountdown(FCountdown - static_cast<int32_t>((qel_NowTime - FCountdownStart) / 1000));
  if (FCountdownActive && FCountdown == 0) {
    if (qel_HobbNormalForm == this) CloseWindow();
    return;
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void THobb_NormalForm::CloseWindow() {
  std::unique_ptr<THobb_NormalForm>& panel = OpenPanel();
  if (!panel) return;
  THobb_NormalForm* p = panel.get();
  p->SetVisible(false);
  if (qel_MenuHandler) {
    if (qel_MenuHandler->ModalWindow == p) qel_MenuHandler->SetModal(false, nullptr);
    qel_MenuHandler->RemoveWindow(p);
  }
  // The close button that asked runs inside the panel: it goes once the
  // frame's queues are done.
  if (qel_MenuHandler)
    qel_MenuHandler->QueueFree(panel.release());
  else
    panel.reset();
  qel_HobbNormalForm = nullptr;
}

THobb_NormalForm& NewHobbNormalForm(int32_t mode) {
  THobb_NormalForm::CloseWindow();
  std::unique_ptr<THobb_NormalForm>& panel = OpenPanel();
  panel = std::make_unique<THobb_NormalForm>(mode);
  qel_HobbNormalForm = panel.get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(panel.get());
  return *panel;
}
