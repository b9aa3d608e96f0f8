#include "platform/input_map.h"

#include <SDL.h>

#include <algorithm>

#include "platform/codepage.h"

namespace plat {
namespace {
constexpr uint16_t kShift = 0x01, kAlt = 0x02, kCtrl = 0x04, kLeft = 0x08, kRight = 0x10,
                   kMiddle = 0x20, kDouble = 0x40;

struct KeyPair {
  int32_t sdl;
  uint16_t vk;
};
const KeyPair kKeys[] = {
    {SDLK_BACKSPACE, 0x08},    {SDLK_TAB, 0x09},         {SDLK_RETURN, 0x0D},
    {SDLK_KP_ENTER, 0x0D},     {SDLK_LSHIFT, 0x10},      {SDLK_RSHIFT, 0x10},
    {SDLK_LCTRL, 0x11},        {SDLK_RCTRL, 0x11},       {SDLK_LALT, 0x12},
    {SDLK_RALT, 0x12},         {SDLK_PAUSE, 0x13},       {SDLK_CAPSLOCK, 0x14},
    {SDLK_ESCAPE, 0x1B},       {SDLK_SPACE, 0x20},       {SDLK_PAGEUP, 0x21},
    {SDLK_PAGEDOWN, 0x22},     {SDLK_END, 0x23},         {SDLK_HOME, 0x24},
    {SDLK_LEFT, 0x25},         {SDLK_UP, 0x26},          {SDLK_RIGHT, 0x27},
    {SDLK_DOWN, 0x28},         {SDLK_PRINTSCREEN, 0x2C}, {SDLK_INSERT, 0x2D},
    {SDLK_DELETE, 0x2E},       {SDLK_KP_MULTIPLY, 0x6A}, {SDLK_KP_PLUS, 0x6B},
    {SDLK_KP_MINUS, 0x6D},     {SDLK_KP_PERIOD, 0x6E},   {SDLK_KP_DIVIDE, 0x6F},
    {SDLK_NUMLOCKCLEAR, 0x90}, {SDLK_SCROLLLOCK, 0x91},  {SDLK_SEMICOLON, 0xBA},
    {SDLK_EQUALS, 0xBB},       {SDLK_COMMA, 0xBC},       {SDLK_MINUS, 0xBD},
    {SDLK_PERIOD, 0xBE},       {SDLK_SLASH, 0xBF},       {SDLK_BACKQUOTE, 0xC0},
    {SDLK_LEFTBRACKET, 0xDB},  {SDLK_BACKSLASH, 0xDC},   {SDLK_RIGHTBRACKET, 0xDD},
    {SDLK_QUOTE, 0xDE},
};

int32_t Clamp(int32_t v, int32_t hi) {
  return std::clamp<int32_t>(v, 0, hi);
}
}  // namespace

uint16_t VirtualKeyOf(int32_t sdlKey) {
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<uint16_t>('A' + (sdlKey - SDLK_a));
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<uint16_t>('0' + (sdlKey - SDLK_0));
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
    return static_cast<uint16_t>(0x70 + (sdlKey - SDLK_F1));
  if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
    return static_cast<uint16_t>(0x61 + (sdlKey - SDLK_KP_1));
  if (sdlKey == SDLK_KP_0) return 0x60;
  for (const KeyPair& k : kKeys)
    if (k.sdl == sdlKey) return k.vk;
  return 0;
}

uint16_t ShiftStateOf(uint16_t m) {
  uint16_t s = 0;
  if (m & KMOD_SHIFT) s |= kShift;
  if (m & KMOD_ALT) s |= kAlt;
  if (m & KMOD_CTRL) s |= kCtrl;
  return s;
}

int MouseButtonOf(uint8_t b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

std::string TypedTextToGbk(const std::string& utf8) {
  // Character by character, so that one character GBK lacks does not spoil
  // the rest of the text.
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t n = lead < 0x80         ? 1
               : (lead >> 5) == 6  ? 2
               : (lead >> 4) == 14 ? 3
               : (lead >> 3) == 30 ? 4
                                   : 1;
    n = std::min(n, utf8.size() - i);
    const std::string ch = utf8.substr(i, n);
    i += n;
    if (n == 1 && lead >= 0x80) continue;  // a stray byte
    std::string gbk = ConvertEncoding(ch, "UTF-8", "GBK");
    if (ch != "?" && gbk.find('?') != std::string::npos) continue;
    // The client holds and draws GB text; a character of GBK's extension
    // (most traditional forms) has no glyph, so it is typed as its
    // simplified form, which the traditional script draws traditional.
    if (gbk.size() == 2 &&
        (static_cast<uint8_t>(gbk[0]) < 0xA1 || static_cast<uint8_t>(gbk[1]) < 0xA1))
      gbk = LCMapStringA(kLocaleChinesePRC, LCMAP_SIMPLIFIED_CHINESE, gbk);
    out += gbk;
  }
  return out;
}

void DispatchInputEvent(const InputEvent& e, InputSink& sink) {
  const uint16_t mods = ShiftStateOf(e.modifiers);
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
      uint16_t key = VirtualKeyOf(e.key);
      if (key == 0) return;
      if (e.kind == InputEvent::Kind::KeyDown)
        sink.KeyDown(key, mods);
      else
        sink.KeyUp(key, mods);
      return;
    }
    case InputEvent::Kind::Text:
      for (char c : TypedTextToGbk(e.text)) sink.KeyPress(c);
      return;
    case InputEvent::Kind::MouseMove:
      sink.MouseMove(mods, Clamp(e.x, 799), Clamp(e.y, 599));
      return;
    case InputEvent::Kind::MouseDown:
    case InputEvent::Kind::MouseUp: {
      const int button = MouseButtonOf(e.button);
      if (button < 0) return;
      const uint16_t buttonBit = button == 0 ? kLeft : button == 1 ? kRight : kMiddle;
      const int32_t x = Clamp(e.x, 799), y = Clamp(e.y, 599);
      if (e.kind == InputEvent::Kind::MouseDown) {
        // A second press in quick succession is a double click first, then
        // a press marked as double.
        if (e.clicks >= 2 && button == 0) {
          sink.DblClick();
          sink.MouseDown(button, mods | buttonBit | kDouble, x, y);
        } else {
          sink.MouseDown(button, mods | buttonBit, x, y);
        }
      } else {
        sink.MouseUp(button, mods, x, y);
      }
      return;
    }
    case InputEvent::Kind::MouseWheel:
      return;
  }
}

namespace {
// Without a video subsystem (headless runs) SDL has no clipboard; the text
// is kept here so that copy and paste still meet inside the program.
std::string& HeadlessClipboard() {
  static std::string text;
  return text;
}
}  // namespace

std::string ClipboardText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return HeadlessClipboard();
  if (!SDL_HasClipboardText()) return std::string();
  char* text = SDL_GetClipboardText();
  if (!text) return std::string();
  std::string utf8(text);
  SDL_free(text);
  return TypedTextToGbk(utf8);
}

void SetClipboardText(const std::string& gbk) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    HeadlessClipboard() = gbk;
    return;
  }
  SDL_SetClipboardText(GbkToUtf8(gbk).c_str());
}

}  // namespace plat
