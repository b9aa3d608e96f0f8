#include "windows/hud/tag_button.h"

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "windows/hud/control_bar_host.h"

namespace {
constexpr uint32_t kTagPressedMs = 250;
constexpr uint16_t kTagHintBack = 0xFFE0;
constexpr uint16_t kTagHintText = 0x0841;
constexpr int32_t kTagHintHeight = 19;
}  // namespace

void CommandGroupOf(int32_t id, int32_t& group, int32_t& index) {
  group = id / 1000;
  index = id - group * 1000;
  if (group == 8) group = 6;
}

Tqel_TagButton::Tqel_TagButton(Tqel_GrBasic* parent) : Tqel_Button(parent) {
  HintEnabled = true;
}

void Tqel_TagButton::SetCommand(int32_t id) {
  FCommandId = id;
  FEmpty = false;
}

void Tqel_TagButton::MakeEmpty() {
  FCommandId = -1;
  FEmpty = true;
  Picture = -1;
}

void Tqel_TagButton::SetCommandWithPicture(int32_t id) {
  FCommandId = id;
  if (id == -1) {
    MakeEmpty();
    return;
  }
  int32_t group = 0, index = 0;
  CommandGroupOf(id, group, index);
  const int32_t pic = ControlBarHost().CommandPicture(group, index);
  if (pic == -1) {
    FEmpty = true;
    Picture = -1;
    return;
  }
  Picture = pic;
  FEmpty = false;
}

void Tqel_TagButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (FEmpty) return;
  Tqel_Button::MouseDown(shift, x, y);
  if (OnCommandClick) OnCommandClick(FCommandId);
}

void Tqel_TagButton::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || FEmpty) return;
  FCarried = true;
  if (qel_MenuHandler) qel_MenuHandler->Dragged = this;
  if (qel_Cursor) {
    qel_Cursor->SetCarrying(true);
    qel_Cursor->ShowCarriedIcon = true;
  }
  if (qel_CachePicDB && Picture >= 0) qel_CachePicDB->DrawPicToCursor(Picture);
  if (OnCarryStart) OnCarryStart();
}

void Tqel_TagButton::RightMouseUp(TShiftState, int32_t, int32_t) {
  if (!FCarried) return;
  FCarried = false;
  Tqel_HoverTarget* under = nullptr;
  if (qel_MenuHandler) {
    if (qel_MenuHandler->Dragged == this) qel_MenuHandler->Dragged = nullptr;
    under = qel_MenuHandler->Hovered;
  }
  if (qel_Cursor) qel_Cursor->SetCarrying(false);
  if (OnCarryDrop) OnCarryDrop(this, under);
}

void Tqel_TagButton::ShowHint() {
  if (FEmpty || FCarried || !qel_Chinese || !qel_BackSurface) return;
  const int32_t group = FCommandId / 1000;
  if (group != 1 && group != 2 && group != 3 && group != 4 && group != 5 && group != 8) return;
  const std::string name = ControlBarHost().CommandName(FCommandId);
  if (name.empty()) return;
  const TPoint o = ParentOrigin();
  DrawCommandHint(o.X + Left, o.Y + Top, name);
}

void DrawCommandHint(int32_t x, int32_t y, const std::string& text) {
  if (text.empty() || !qel_Chinese || !qel_BackSurface) return;
  qel_BackSurface->FillRect(
      plat::Rect(x, y, x + static_cast<int32_t>(text.size()) * 8 + 4, y + kTagHintHeight),
      kTagHintBack);
  qel_Chinese->DrawText(x + 2, y + 2, 0, kTagHintText, 0, 800, kTagHintHeight, text,
                        *qel_BackSurface, true);
}

void Tqel_TagButton::Paint() {
  if (Pressed == 1 && qel_NowTime - PressTick > kTagPressedMs) Pressed = 0;
  if (Picture == -1) return;
  const TPoint o = ParentOrigin();
  int32_t x = o.X + Left, y = o.Y + Top;
  if (FCarried && qel_MenuHandler) {
    x = qel_MenuHandler->MouseX - 18;
    y = qel_MenuHandler->MouseY - 18;
  }
  DrawUiPicRect(Picture, x, y, plat::Rect(Pressed * Width, 0, Pressed * Width + Width, Height),
                true);
  if (!Caption.empty() && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(o.X + CaptionX, o.Y + CaptionY, 0, FontColor, BackColor, Width,
                          LineHeight, Caption, *qel_BackSurface, true);
}

void Tqel_TagButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TPoint o = ParentOrigin();
  const int32_t dx = handler.MouseX - (o.X + Left), dy = handler.MouseY - (o.Y + Top);
  if (dx >= 0 && dy >= 0 && dx < Width && dy < Height) handler.Hovered = this;
}
