// Any bytes as a markup line: drawn in every font type at any wrap width
// and place, stripped, and drawn again stripped. The first byte picks the
// font type and the place, the next two the wrap width. Stripping never
// grows a text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_scratch.h"
#include "foundation/files/resource_paths.h"
#include "gui/text/markup_text.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "sampledata/font_writer.h"

namespace {

struct MarkupSetup {
  MarkupSetup() {
    const std::string folder = fuzzscratch::Folder("qel_markup_fuzz");
    sampledata::WriteFontFiles(folder, 0, sampledata::FixtureFontImages());
    qel_SharePath = folder;
    qel_ChineseType = 0;
    LoadFonts();
    std::filesystem::remove_all(folder);
    renderer = new Tqel_Chinese();
    qel_Chinese = renderer;
    qel_BackSurface = &surface;
  }
  Tqel_Chinese* renderer = nullptr;
  plat::Surface surface{120, 80};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MarkupSetup setup;
  if (size < 3) return 0;
  const uint8_t mode = data[0];
  const int32_t wrap = static_cast<int16_t>(data[1] | (data[2] << 8));
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  const int32_t x = static_cast<int32_t>((mode >> 2) & 7) * 17 - 30;
  const int32_t y = static_cast<int32_t>(mode >> 5) * 11 - 20;
  const auto fontType = static_cast<uint8_t>(mode & 3);  // 3: no such type
  DrawMarkupText(x, y, wrap, text, fontType, 0, 0xFFFF);
  const std::string plain = StripMarkup(text);
  if (plain.size() > text.size()) std::abort();
  DrawMarkupText(x, y, wrap, plain, fontType, 0x0841, 0xF800);
  return 0;
}
