#include "windows/hud/small_buttons.h"

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "windows/hud/control_bar_host.h"

std::array<uint8_t, 3> qel_RegionFlags{1, 1, 0};

namespace {
constexpr uint32_t kSmallPressMs = 250;
constexpr uint16_t kHintBack = 0xFFE0, kHintInk = 0x0841;

bool SmallInside(const TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// The window a widget belongs to: its top-level ancestor.
Tqel_GrBasic* OwnerWindow(Tqel_GrBasic* w) {
  while (w && w->Parent) w = w->Parent;
  return w;
}

bool AnyRegionFlag() {
  for (uint8_t f : qel_RegionFlags)
    if (f) return true;
  return false;
}

bool EventLink() {
  return ControlBarHost().RestrictedLink();
}
bool CrossLink() {
  return ControlBarHost().CrossServerLink();
}
}  // namespace

void DrawYellowHint(int32_t x, int32_t y, const std::string& hint) {
  if (!qel_BackSurface) return;
  const auto width = static_cast<int32_t>(8 * hint.size() + 4);
  qel_BackSurface->FillRect(plat::Rect(x, y, x + width, y + 19), kHintBack);
  if (qel_Chinese)
    qel_Chinese->DrawText(x + 2, y + 2, 0, kHintInk, 0, width, 19, hint, *qel_BackSurface, true);
}

// ------------------------------------------------------------ Tqel_DlgButton

Tqel_DlgButton::Tqel_DlgButton(Tqel_GrBasic* parent) : Tqel_Button(parent) {
  SetBounds(182, -20, 76, 20);
  FontColor = 0xFFE0;
  Picture = -1;
  if (EventLink() || !CrossLink()) {
    const char* names[] = {"千里传音", "传音入密", "轻声细语", "门派交谈",
                           "组织交谈", "队伍交谈", "好友交谈", "客服中心"};
    for (size_t i = 0; i < 8; ++i) FChannelCaptions[i] = plat::Utf8ToGbk(names[i]);
    if (ControlBarHost().GameMaster()) FChannelCaptions[8] = plat::Utf8ToGbk("天外飞仙");
  } else {
    const char* names[] = {"千里传音", "桌频交谈", "队伍交谈"};
    for (size_t i = 0; i < 3; ++i) FChannelCaptions[i] = plat::Utf8ToGbk(names[i]);
  }
  SetCaption(FChannelCaptions[0]);
}

int32_t Tqel_DlgButton::NextChannel(int32_t channel) {
  int32_t n = channel + 1;
  if (n >= (ControlBarHost().GameMaster() ? 9 : 8)) n = 0;
  if (CrossLink() && !EventLink() && n >= 3) n = 0;
  if (AnyRegionFlag() && n >= 7) n = 0;
  return n < 0 ? 0 : n;
}

void Tqel_DlgButton::MouseDown(TShiftState, int32_t, int32_t) {
  FChannel = NextChannel(FChannel);
  SetCaption(FChannelCaptions[static_cast<size_t>(FChannel)]);
  // The editor of the button's own window takes the focus: the control
  // bar's, or the hero-battle bar's while that bar replaces it.
  Tqel_GrBasic* window = OwnerWindow(this);
  if (qel_MenuHandler && FChatEditor && window && window->Visible)
    qel_MenuHandler->SetFocus(FChatEditor);
  if (OnChannelChanged) OnChannelChanged(FChannel);
}

void Tqel_DlgButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (SmallInside(ScreenRect(), handler.MouseX, handler.MouseY)) handler.Hovered = this;
}

// ---------------------------------------------------------- Tqel_CloseButton

Tqel_CloseButton::Tqel_CloseButton(Tqel_GrBasic* parent) : Tqel_Button(parent) {
  Tag = 9;
}

void Tqel_CloseButton::Paint() {
  if (PressedFrameEnded() && !FLeavesWindowOpen && qel_MenuHandler) {
    if (Tqel_GrBasic* window = OwnerWindow(this); window != this)
      qel_MenuHandler->QueueHide(window);
  }
  DrawFrame(true);
}

// ----------------------------------------------------------- Tqel_CardButton

void Tqel_CardButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || Pressed == 1) return;
  PressTick = qel_NowTime;
  Pressed = 1;
  if (FOnCardClick) FOnCardClick(ClickTag);
}

void Tqel_CardButton::ShowHint() {
  const TRect r = ScreenRect();
  DrawYellowHint(r.Left, r.Top, Hint);
}

// ---------------------------------------------------------- TMorv_CartButton

void TMorv_CartButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || Pressed == 1) return;
  PressTick = qel_NowTime;
  Pressed = 1;
  if (OnPress) OnPress();
  if (FOnTagClick) FOnTagClick(ClickTag);
}

void TMorv_CartButton::Paint() {
  PressedFrameEnded();
  if (Picture == -1) return;
  DrawFrame(true);
}

void TMorv_CartButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TRect r = ScreenRect();
  if (!SmallInside(r, handler.MouseX, handler.MouseY)) return;
  if (UiPicOpaqueAt(Picture, handler.MouseX - r.Left + Pressed * Width, handler.MouseY - r.Top))
    handler.Hovered = this;
  if (!Caption.empty() && qel_Chinese && qel_BackSurface) {
    const TPoint o = ParentOrigin();
    qel_Chinese->DrawText(o.X + CaptionX, o.Y + CaptionY + 30, 0, kHintInk, 0, 100, 15, Caption,
                          *qel_BackSurface, true);
  }
}

void TMorv_CartButton::ShowHint() {
  const TRect r = ScreenRect();
  DrawYellowHint(r.Left, r.Top, Hint);
}

// ----------------------------------------------------------- Tqel_WugonLabel

Tqel_WugonLabel::Tqel_WugonLabel(Tqel_GrBasic* parent) : Tqel_Label(parent) {
  Transparent = 1;
  FontColor = FNormalColor;
}

void Tqel_WugonLabel::SetSelected(bool on) {
  FSelected = on ? 1 : 0;
  FontColor = on ? FSelectedColor : FNormalColor;
}

void Tqel_WugonLabel::MouseEnter() {
  FontColor = FHoverColor;
  BackColor = FHoverBackColor;
  Transparent = 0;
  Tqel_Label::MouseEnter();
}

void Tqel_WugonLabel::MouseLeave() {
  FontColor = FSelected ? FSelectedColor : FNormalColor;
  BackColor = 0;
  Transparent = 1;
  Tqel_Label::MouseLeave();
}

void Tqel_WugonLabel::MouseDown(TShiftState, int32_t, int32_t) {
  if (FOnLabelClick) FOnLabelClick(ClickTag);
}

TRect Tqel_WugonLabel::HitRect() const {
  const TPoint o = ParentOrigin();
  const int32_t x = o.X + Left, y = o.Y + Top;
  const int32_t lines = static_cast<int32_t>(Caption.size()) > FColumns ? 2 : 1;
  return TRect{x, y, x + 8 * FColumns, y + 15 * lines};
}

void Tqel_WugonLabel::Paint() {
  if (!qel_Chinese || !qel_BackSurface) return;
  const TPoint o = ParentOrigin();
  const int32_t x = o.X + Left, y = o.Y + Top;
  qel_Chinese->DrawText(x + CaptionX, y + CaptionY, 0, FontColor, BackColor, 8 * FColumns, 15,
                        Caption, *qel_BackSurface, Transparent != 0);
  if (FSelected && FMarkPicture >= 0) DrawUiPic(FMarkPicture, x - 12, y, true);
}

void Tqel_WugonLabel::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (!SmallInside(HitRect(), handler.MouseX, handler.MouseY)) return;
  const bool inBattle = handler.Host && handler.Input.Battle().InBattle();
  if (inBattle && !Hint.empty() && qel_Chinese && qel_BackSurface) {
    const TPoint o = ParentOrigin();
    qel_Chinese->DrawText(o.X + Left + CaptionX + 8 * FColumns, o.Y + Top + CaptionY, 0, kHintInk,
                          kHintBack, 100, 15, Hint, *qel_BackSurface, Transparent != 0);
  }
  handler.Hovered = this;
}
