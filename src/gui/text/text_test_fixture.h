#pragma once
// Test fonts for everything that draws text: the fixture fonts of the
// sample-data writer (each glyph spells its own number in its bottom row),
// written to a temporary resource folder and loaded as the simplified
// script, plus a renderer. Decoders read back which glyph was drawn where.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/text/common_ini.h"
#include "foundation/files/resource_paths.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "sampledata/font_writer.h"
#include "tests/support/temp_dir.h"

namespace texttest {

class FixtureFonts {
 public:
  FixtureFonts() : oldShare_(qel_SharePath) {
    static const sampledata::TFontImages images = sampledata::FixtureFontImages();
    sampledata::WriteFontFiles(dir_.str(), 0, images);
    sampledata::WriteFontFiles(dir_.str(), 1, images);
    qel_SharePath = dir_.str();
    ChineseType = 0;
    qel_ChineseType = 0;
    LoadFonts();
    renderer_ = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer_.get();
  }
  ~FixtureFonts() {
    renderer_.reset();
    ReleaseFonts();
    qel_SharePath = oldShare_;
  }
  Tqel_Chinese& R() { return *renderer_; }
  const testsupport::TempDir& Dir() const { return dir_; }

 private:
  testsupport::TempDir dir_;
  std::string oldShare_;
  std::unique_ptr<Tqel_Chinese> renderer_;
};

// The number spelled by `bits` pixels of colour c from (x, y) to the right.
inline uint32_t ReadNumber(const plat::Surface& s, int x, int y, int bits, uint16_t c) {
  uint32_t v = 0;
  for (int i = 0; i < bits; ++i)
    if (s.PixelAt(x + i, y) == c) v |= 1u << i;
  return v;
}

// The byte of a small half-width glyph drawn with its top-left at (x, y);
// -1 when no glyph origin is there.
inline int SmallHalfAt(const plat::Surface& s, int x, int y, uint16_t c) {
  if (s.PixelAt(x, y) != c) return -1;
  return static_cast<int>(ReadNumber(s, x, y + 14, 8, c));
}

// The glyph number of a small full-width glyph at (x, y); -1 when none.
inline int SmallFullAt(const plat::Surface& s, int x, int y, uint16_t c) {
  if (s.PixelAt(x, y) != c) return -1;
  const uint32_t v = ReadNumber(s, x, y + 14, 16, c);
  return v & 0x8000 ? static_cast<int>(v & 0x7FFF) : -1;
}

}  // namespace texttest
