#pragma once
// The base of every widget of the client's own GUI: a rectangle of the
// 800x600 back surface with colours, flags, texts and child widgets. Drawing
// and hit testing are one pass (PaintAndHitTest): a widget under the window
// manager's mouse point writes itself into the manager's Hovered, and the one
// drawn last wins. Input events act on what the last frame claimed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/util/qel_zorder_list.h"
#include "gui/qel_hover_target.h"
#include "platform/surface.h"

class Tqel_MenuHandler;
class Tqel_WidgetStream;

// Held modifier keys and mouse buttons, passed through unchanged from the
// main window's input events.
using TShiftState = uint16_t;
constexpr TShiftState ssShift = 0x01;
constexpr TShiftState ssAlt = 0x02;
constexpr TShiftState ssCtrl = 0x04;
constexpr TShiftState ssLeft = 0x08;
constexpr TShiftState ssRight = 0x10;
constexpr TShiftState ssMiddle = 0x20;
constexpr TShiftState ssDouble = 0x40;

// An event bound to its receiver; an unassigned one is skipped.
using TNotifyEvent = std::function<void()>;

// Sums of coordinates read from records may pass the i32 range; they stop
// at its ends instead of wrapping.
inline int32_t SatAdd(int64_t a, int64_t b, int64_t c = 0) {
  const int64_t v = a + b + c;
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

// Widgets use the blitters' rectangle, so a window that blits needs no
// conversion.
using plat::TRect;

class Tqel_GrBasic : public Tqel_HoverTarget {
 public:
  explicit Tqel_GrBasic(Tqel_GrBasic* parent = nullptr);
  // Children go first, last to first; then the widget leaves its parent.
  ~Tqel_GrBasic() override;

  // --- virtual operations
  virtual int32_t GetTag() { return Tag; }
  virtual void SetVisible(bool value);
  virtual void SetTag(int32_t value) { Tag = value; }
  virtual void Paint() = 0;
  virtual void PaintAndHitTest(Tqel_MenuHandler& handler) = 0;
  virtual void ShowHint() {}
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void DblClick() {}
  virtual void MouseDown(TShiftState, int32_t, int32_t) {}
  virtual void MouseUp(TShiftState, int32_t, int32_t) {}
  virtual void RightMouseDown(TShiftState, int32_t, int32_t) {}
  virtual void RightMouseUp(TShiftState, int32_t, int32_t) {}
  virtual void MouseDrag(TShiftState, int32_t, int32_t) {}
  virtual void MouseHover() {}
  virtual void KeyDown(uint16_t& /*key*/, TShiftState) {}
  virtual void KeyUp(uint16_t& /*key*/, TShiftState) {}
  virtual void LoadFromStream(Tqel_WidgetStream& stream);
  virtual void SaveToStream(Tqel_WidgetStream& stream);
  virtual int32_t AddChild(Tqel_GrBasic* child);
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  virtual void Reserved() {}
  virtual bool Contains(const Tqel_HoverTarget* target);
  // Where this widget's children measure their Left and Top from: its own
  // corner on the screen; a window measures from its client area.
  virtual TPoint ChildOrigin();

  // --- plain operations
  void RemoveChild(Tqel_GrBasic* child);
  TRect GetBounds() const { return TRect{Left, Top, SatAdd(Left, Width), SatAdd(Top, Height)}; }
  void SetLeft(int32_t v) { Left = v < 0 ? 0 : v; }
  void SetTop(int32_t v) { Top = v < 0 ? 0 : v; }
  void SetWidth(int32_t v) { Width = v < 0 ? 0 : v; }
  void SetHeight(int32_t v) { Height = v < 0 ? 0 : v; }
  void SetBackColor(uint16_t c) { BackColor = c; }
  void SetFontColor(uint16_t c) { FontColor = c; }
  void SetEnabled(bool v) { Enabled = v; }
  void SetShowHint(bool v) { HintEnabled = v; }
  void SetHint(const std::string& text) { Hint = text; }
  void SetCaption(const std::string& text) { Caption = text; }
  // Clearing the focus reaches the direct children only, without calls.
  void SetFocused(bool value);

  // The client origin of the parent (a window's GetClientOrigin), (0, 0)
  // for a widget without parent.
  TPoint ParentOrigin() const;
  // The widget's rectangle in screen pixels.
  TRect ScreenRect() const;

  Tqel_GrBasic* Parent = nullptr;
  Tqel_ZOrderList Children;
  int32_t ChildCount = 0;
  int32_t Picture = 0;
  uint8_t Transparent = 0;
  int32_t BorderWidth = 0;
  int32_t ClickTag = 0;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  uint16_t BackColor = 0;
  uint16_t FontColor = 0;
  bool Enabled = false;
  bool HintEnabled = false;
  bool Visible = false;
  bool Focused = false;
  int32_t Tag = 0;
  std::string Hint;
  std::string Caption;
  int32_t CaptionX = 0;
  int32_t CaptionY = 0;
  uint16_t CaptionColor = 0;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  // Steps 3 and 4 of the paint contract: claims Hovered when the manager's
  // mouse point lies in the screen rectangle and the extra test passed.
  void HitTestSelf(Tqel_MenuHandler& handler, bool extraTest = true);

 private:
  uint32_t reserved_ = 0;  // the record's reserved field, kept as read
};
