// Arbitrary bytes as an editor's text (a chat line with item links), then
// typed and edited key by key, painted between the steps. The carets must
// stay inside their texts whatever arrives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::Surface surface(128, 40);
  static Tqel_Chinese* renderer = new Tqel_Chinese();  // no fonts: blank glyphs
  qel_Chinese = renderer;
  qel_BackSurface = &surface;
  if (size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  Tqel_Editor e;
  e.SetFontType(data[0] % 3);
  e.SetAlignment(data[0] & 0x80 ? 2 : 0);
  e.SetMaxLength(data[1] & 0x3F);
  e.SetNumericOnly((data[0] >> 3) & 1);
  e.SetBounds(0, 0, 40 + (data[1] >> 1), 20);
  e.Focused = true;
  e.SetText(text);
  e.Paint();
  for (size_t i = 0; i < text.size() && i < 200; ++i) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b < 0x30) {
      uint16_t key = static_cast<uint16_t>(b + 8);  // Backspace .. Delete and more
      e.KeyDown(key, 0);
    } else {
      e.KeyPress(b);
    }
    if (e.Caret < 0 || e.Caret > e.DisplayLength || e.TextCaret < 0 || e.TextCaret > e.TextLength ||
        e.LinkCount > 5)
      __builtin_trap();
    e.Paint();
  }
  return 0;
}
