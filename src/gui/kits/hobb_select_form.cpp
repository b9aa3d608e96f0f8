#include "gui/kits/hobb_select_form.h"

#include <algorithm>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_common.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"

THobb_SelectForm* qel_SelectForm = nullptr;
THobb_ShowHint* qel_ShowHint = nullptr;

namespace {

constexpr uint16_t kRowColour = 0x0841;
constexpr uint16_t kTitleColour = 0x001F;
constexpr uint16_t kSelectedText = 0x07E0;
constexpr uint16_t kSelectedBack = 0xF800;
constexpr uint16_t kHintColour = 0xFFE0;

void ModalOn(Tqel_GrBasic* panel) {
  if (!qel_MenuHandler) {
    panel->SetVisible(true);
    return;
  }
  qel_MenuHandler->SetModal(true, panel);
  qel_MenuHandler->SetFocus(panel);
}

void ModalOff(Tqel_GrBasic* panel) {
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == panel)
    qel_MenuHandler->SetModal(false, panel);
}

}  // namespace

// ------------------------------------------------------------ THobb_SelectForm

THobb_SelectForm::THobb_SelectForm() {
  SetBounds(300, 200, 194, 195);
  Picture = KitPic("add001");
}

THobb_SelectForm::~THobb_SelectForm() {
  if (qel_SelectForm == this) qel_SelectForm = nullptr;
}

void THobb_SelectForm::Show(const std::vector<std::string>& texts, TChooseEvent onChoose) {
  Shown = true;
  ModalOn(this);
  Selected = 0;
  OnChoose = std::move(onChoose);
  Rows.assign(texts.size(), THobb_StrList{});
  int32_t extra = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    THobb_StrList& row = Rows[i];
    const int64_t width = 8 * static_cast<int64_t>(texts[i].size());
    row.Y = 40 + 20 * static_cast<int32_t>(i) + extra;
    if (Width < width) {
      // Two lines in the panel's width; the rows below move down.
      row.X = 12;
      row.H = 40;
      row.W = Width - 24;
      extra += 20;
    } else {
      row.X = static_cast<int32_t>((Width - width) / 2);
      row.H = 20;
      row.W = static_cast<int32_t>(width);
    }
    row.Text = texts[i];
    row.Color = kRowColour;
  }
  if (!Rows.empty()) Rows[0].Color = kTitleColour;
}

void THobb_SelectForm::Choose() {
  Shown = false;
  ModalOff(this);
  if (OnChoose) OnChoose(1, Selected);
}

void THobb_SelectForm::MouseDown(TShiftState, int32_t, int32_t) {
  if (Selected != 0) Choose();
}

void THobb_SelectForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  for (size_t i = 0; i < Rows.size(); ++i) {
    const THobb_StrList& row = Rows[i];
    const bool selected = i != 0 && static_cast<int32_t>(i) == Selected;
    qel_Chinese->DrawText(SatAdd(Left, row.X), SatAdd(Top, row.Y), 0,
                          selected ? kSelectedText : static_cast<uint16_t>(row.Color),
                          selected ? kSelectedBack : 0, row.W, 20, row.Text, *qel_BackSurface,
                          true);
  }
}

void THobb_SelectForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Shown) return;
  Paint();
  HitTestSelf(handler);
  const int64_t mx = static_cast<int64_t>(handler.MouseX) - Left;
  const int64_t my = static_cast<int64_t>(handler.MouseY) - Top;
  for (size_t i = 1; i < Rows.size(); ++i) {
    const THobb_StrList& row = Rows[i];
    if (mx >= row.X && mx < row.X + row.W && my >= row.Y && my < row.Y + row.H)
      Selected = static_cast<int32_t>(i);
  }
  Tqel_Form::PaintAndHitTest(handler);
}

// -------------------------------------------------------------- THobb_ShowHint

THobb_ShowHint::THobb_ShowHint() {
  SetBounds(242, 112, 316, 288);
  Picture = KitPic("add014");
  CloseButton = new Tqel_Button(this);
  CloseButton->SetBounds(290, 12, 16, 16);
  CloseButton->Picture = KitPic("cls002");
  CloseButton->ClickTag = 9;
  CloseButton->OnPress = [this] { Close(); };
}

THobb_ShowHint::~THobb_ShowHint() {
  if (qel_ShowHint == this) qel_ShowHint = nullptr;
}

void THobb_ShowHint::Show(const std::vector<std::string>& lines, int32_t count) {
  if (!qel_ShowHint) {
    qel_ShowHint = new THobb_ShowHint();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ShowHint);
  }
  THobb_ShowHint& h = *qel_ShowHint;
  ModalOn(&h);
  const size_t n = std::min(
      {static_cast<size_t>(std::max(0, count)), lines.size(), static_cast<size_t>(kLineCount)});
  h.FirstLine = 0;
  h.LastLine = static_cast<uint8_t>(n);
  for (size_t i = 0; i < static_cast<size_t>(kLineCount); ++i)
    h.Lines[i] = i < n ? lines[i].substr(0, kLineBytes) : std::string();
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : 0;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
  h.Left = std::clamp(mx - h.Width / 2, 0, 800 - h.Width);
  h.Top = std::clamp(my - h.Height / 2, 0, 600 - h.Height);
  h.Shown = true;
}

void THobb_ShowHint::Close() {
  Shown = false;
  ModalOff(this);
}

void THobb_ShowHint::FreeGlobal() {
  if (!qel_ShowHint) return;
  FreeWindowNow(qel_ShowHint);
}

void THobb_ShowHint::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  for (int32_t i = FirstLine; i < LastLine && i < kLineCount; ++i)
    qel_Chinese->DrawText(SatAdd(Left, 20), SatAdd(Top, 30 + 25 * i), 0, kHintColour, 0, 360, 20,
                          Lines[static_cast<size_t>(i)], *qel_BackSurface, true);
}

void THobb_ShowHint::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Shown) return;
  Paint();
  Tqel_Form::PaintAndHitTest(handler);
}
