#include "features/assistant/assistant_widgets.h"

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"

namespace assistui {

void DrawText(int32_t x, int32_t y, const std::string& gbk, uint16_t colour) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, 600, 16, gbk, *qel_BackSurface, true);
}

void DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t fill, uint16_t border) {
  if (!qel_BackSurface || w <= 0 || h <= 0) return;
  qel_BackSurface->FillRect(plat::Rect(x, y, x + w, y + h), border);
  if (w > 2 && h > 2)
    qel_BackSurface->FillRect(plat::Rect(x + 1, y + 1, x + w - 1, y + h - 1), fill);
}

}  // namespace assistui

using namespace assistui;

// ------------------------------------------------------------- check box

TAssistCheckBox::TAssistCheckBox(Tqel_GrBasic* parent, int32_t x, int32_t y,
                                 const std::string& caption)
    : Tqel_GrBasic(parent) {
  Caption = caption;
  SetBounds(x, y, 18 + 8 * static_cast<int32_t>(caption.size()), 16);
  SetEnabled(true);
  SetVisible(true);
}

void TAssistCheckBox::Paint() {
  const TPoint o = ParentOrigin();
  const int32_t x = o.X + Left, y = o.Y + Top;
  DrawBox(x, y + 2, 12, 12, Enabled ? kWhite : kFaceGrey, kShadowGrey);
  if (Checked) DrawBox(x + 3, y + 5, 6, 6, kBlack, kBlack);
  DrawText(x + 16, y, Caption, Enabled ? kBlack : kShadowGrey);
}

void TAssistCheckBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

void TAssistCheckBox::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled) return;
  Checked = !Checked;
  if (OnClick) OnClick();
}

// ---------------------------------------------------------------- button

TAssistButton::TAssistButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w,
                             const std::string& caption)
    : Tqel_GrBasic(parent) {
  Caption = caption;
  SetBounds(x, y, w, 20);
  SetEnabled(true);
  SetVisible(true);
}

void TAssistButton::Paint() {
  const TPoint o = ParentOrigin();
  const int32_t x = o.X + Left, y = o.Y + Top;
  DrawBox(x, y, Width, Height, kFaceGrey, kShadowGrey);
  const int32_t textWidth = 8 * static_cast<int32_t>(Caption.size());
  DrawText(x + (Width - textWidth) / 2, y + 2, Caption, Enabled ? kBlack : kShadowGrey);
}

void TAssistButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

void TAssistButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (Enabled && OnPress) OnPress();
}

// ------------------------------------------------------------ number box

TAssistEdit::TAssistEdit(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w,
                         const std::string& text)
    : Tqel_Editor(parent) {
  SetBounds(x, y, w, 18);
  SetNumericOnly(1);
  SetMaxLength(9);
  SetFontColor(kBlack);
  SetText(text);
  SetEnabled(true);
  SetVisible(true);
}

void TAssistEdit::Paint() {
  const TPoint o = ParentOrigin();
  DrawBox(o.X + Left, o.Y + Top, Width, Height, kWhite, kShadowGrey);
  Tqel_Editor::Paint();
}

// ---------------------------------------------------------------- choice

TAssistChoice::TAssistChoice(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w)
    : Tqel_GrBasic(parent) {
  SetBounds(x, y, w, FClosedHeight);
  SetEnabled(true);
  SetVisible(true);
}

void TAssistChoice::Select(int32_t index) {
  ItemIndex = index >= 0 && index < static_cast<int32_t>(Entries.size()) ? index : -1;
}

void TAssistChoice::SetDropped(bool dropped) {
  Dropped = dropped && !Entries.empty();
  SetBounds(Left, Top, Width,
            FClosedHeight + (Dropped ? kRowHeight * static_cast<int32_t>(Entries.size()) : 0));
}

int32_t TAssistChoice::RowAt(int32_t screenY) const {
  if (!Dropped) return -1;
  const TPoint o = ParentOrigin();
  const int32_t dy = screenY - (o.Y + Top + FClosedHeight);
  if (dy < 0) return -1;
  const int32_t row = dy / kRowHeight;
  return row < static_cast<int32_t>(Entries.size()) ? row : -1;
}

void TAssistChoice::Paint() {
  const TPoint o = ParentOrigin();
  const int32_t x = o.X + Left, y = o.Y + Top;
  DrawBox(x, y, Width, FClosedHeight, kWhite, kShadowGrey);
  if (ItemIndex >= 0) DrawText(x + 3, y + 1, Entries[static_cast<size_t>(ItemIndex)], kBlack);
  DrawBox(x + Width - 14, y + 2, 12, FClosedHeight - 4, kFaceGrey, kShadowGrey);
  DrawText(x + Width - 12, y + 1, "v", kBlack);
  if (!Dropped) return;
  const int32_t top = y + FClosedHeight;
  DrawBox(x, top, Width, kRowHeight * static_cast<int32_t>(Entries.size()), kWhite, kShadowGrey);
  for (size_t i = 0; i < Entries.size(); ++i) {
    const int32_t rowY = top + kRowHeight * static_cast<int32_t>(i);
    const bool selected = static_cast<int32_t>(i) == ItemIndex;
    if (selected) DrawBox(x + 1, rowY, Width - 2, kRowHeight, kSelectBlue, kSelectBlue);
    DrawText(x + 3, rowY, Entries[i], selected ? kWhite : kBlack);
  }
}

void TAssistChoice::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

void TAssistChoice::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled) return;
  if (!Dropped) {
    SetDropped(true);
    return;
  }
  const int32_t row = qel_MenuHandler ? RowAt(qel_MenuHandler->MouseY) : -1;
  SetDropped(false);
  if (row < 0 || row == ItemIndex) return;
  ItemIndex = row;
  if (OnChange) OnChange();
}

// ------------------------------------------------------------------ tree

TAssistTree::TAssistTree(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t h)
    : Tqel_GrBasic(parent) {
  SetBounds(x, y, w, h);
  SetEnabled(true);
  SetVisible(true);
}

int32_t TAssistTree::RowAt(int32_t screenY) const {
  const TPoint o = ParentOrigin();
  const int32_t dy = screenY - (o.Y + Top + 2);
  if (dy < 0 || dy >= Height - 2) return -1;
  const int32_t row = dy / kRowHeight;
  return row < static_cast<int32_t>(Nodes.size()) ? row : -1;
}

void TAssistTree::Paint() {
  const TPoint o = ParentOrigin();
  const int32_t x = o.X + Left, y = o.Y + Top;
  DrawBox(x, y, Width, Height, Enabled ? kWhite : kFaceGrey, kShadowGrey);
  const int32_t rows = (Height - 4) / kRowHeight;
  for (int32_t i = 0; i < static_cast<int32_t>(Nodes.size()) && i < rows; ++i) {
    const TNode& n = Nodes[static_cast<size_t>(i)];
    const int32_t rowY = y + 2 + kRowHeight * i;
    const int32_t indent = n.Child ? 24 : 6;
    if (i == Selected)
      DrawBox(x + indent - 2, rowY, Width - indent, kRowHeight, kSelectBlue, kSelectBlue);
    DrawText(x + indent, rowY, n.Text, i == Selected ? kWhite : kBlack);
  }
}

void TAssistTree::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

void TAssistTree::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || !qel_MenuHandler) return;
  const int32_t row = RowAt(qel_MenuHandler->MouseY);
  if (row >= 0) Selected = row;
}

void TAssistTree::DblClick() {
  if (Enabled && Selected >= 0 && OnDblClick) OnDblClick();
}
