// Arbitrary bytes drawn as text in every size and style, onto a surface and
// into a picture, and measured. The first byte picks the style, the
// placement and the keying, the next two the wrap width.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_scratch.h"
#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "sampledata/font_writer.h"

namespace {

struct Setup {
  Setup() {
    folder = fuzzscratch::Folder("qel_text_fuzz");
    sampledata::WriteFontFiles(folder, 0, sampledata::FixtureFontImages());
    qel_SharePath = folder;
    qel_ChineseType = 0;
    LoadFonts();
    std::filesystem::remove_all(folder);
    qel_GlyphSlotCount[0] = 7;  // small ranges, so slots come round often
    qel_GlyphSlotCount[3] = 5;
    renderer = new Tqel_Chinese();
    qel_Chinese = renderer;
    qel_BackSurface = &surface;
    pic.SetSize(64, 48);
  }
  std::string folder;
  Tqel_Chinese* renderer = nullptr;
  plat::Surface surface{96, 64};
  Tqel_PlainPic pic;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  if (size < 3) return 0;
  const uint8_t mode = data[0];
  const int32_t wrap = static_cast<int16_t>(data[1] | (data[2] << 8));
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  const uint8_t style = mode & 3;  // 3: a style no caller passes
  const int32_t x = static_cast<int32_t>((mode >> 4) & 7) * 13 - 40;
  const int32_t y = static_cast<int32_t>(mode >> 7) * 50 - 10;
  Tqel_Chinese& r = *setup.renderer;
  const bool transparent = (mode & 8) != 0;
  r.DrawText(x, y, style, 0xFFFF, 0x0841, wrap, 15, text, setup.surface, transparent);
  r.DrawMediumText(x, y, style, 0xF800, 0, wrap, 19, text, setup.surface, transparent);
  r.DrawLargeText(x, y, style, 0x07E0, 0x1234, wrap, 24, text, setup.surface, transparent);
  r.DrawTextToPic(x, y, style, 0xFFE0, 0, wrap, 15, text, setup.pic, transparent);
  r.DrawLargeTextToPic(x, y, style, 0x001F, 0, wrap, 24, text, setup.pic, transparent);
  for (uint8_t s = 0; s < 4; ++s) {
    const int32_t w = Tqel_Chinese::TextWidthSmall(text, s) +
                      Tqel_Chinese::TextWidthMedium(text, s) +
                      Tqel_Chinese::TextWidthLarge(text, s);
    if (w < 0) __builtin_trap();
  }
  return 0;
}
