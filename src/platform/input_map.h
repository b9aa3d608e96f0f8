#pragma once
// Turns the main window's SDL input into what the client's input handlers
// expect: Windows virtual-key codes, the shift-state bits (Shift 1, Alt 2,
// Ctrl 4, left 8, right 16, middle 32, double 64), mouse buttons 0 left,
// 1 right, 2 middle, and typed text as single GBK bytes, a double-byte
// character arriving as its two bytes in order.
#include <cstdint>
#include <string>

#include "platform/display.h"

namespace plat {

// Where the mapped events go (the stage controller's bound input slots).
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void KeyDown(uint16_t& key, uint16_t shift) = 0;
  virtual void KeyUp(uint16_t& key, uint16_t shift) = 0;
  virtual void KeyPress(char ch) = 0;
  virtual void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) = 0;
  virtual void MouseUp(int button, uint16_t shift, int32_t x, int32_t y) = 0;
  virtual void MouseMove(uint16_t shift, int32_t x, int32_t y) = 0;
  virtual void DblClick() = 0;
};

// The virtual-key code of an SDL key code; 0 for keys without one.
uint16_t VirtualKeyOf(int32_t sdlKey);
// The shift-state bits of SDL modifier flags.
uint16_t ShiftStateOf(uint16_t sdlModifiers);
// 0 left, 1 right, 2 middle; -1 for other buttons.
int MouseButtonOf(uint8_t sdlButton);
// UTF-8 text to the client's GB bytes; characters GBK lacks are dropped and
// characters outside GB's main set become their simplified form.
std::string TypedTextToGbk(const std::string& utf8);

// Maps one event and calls the sink. Mouse points are clamped to the
// 800x600 screen.
void DispatchInputEvent(const InputEvent& event, InputSink& sink);

// The system clipboard as GBK text; empty when it holds no text.
std::string ClipboardText();
// Puts GBK text on the system clipboard as plain text.
void SetClipboardText(const std::string& gbk);

}  // namespace plat
