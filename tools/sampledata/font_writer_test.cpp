// The sample fonts and captions keep every stroke of their source fonts: a
// glyph rendered one bit a pixel can lose a thin stroke that falls between
// two pixel rows, which shows as a broken character in the demo. Each glyph
// is measured against the source font rendered with grey levels at the same
// size, whose ink no stroke can escape.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/gb_big5.h"
#include "platform/codepage.h"
#include "sampledata/font_writer.h"
#include "sampledata/picture_captions.h"

#ifdef QEL_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace {

#ifdef QEL_HAVE_FREETYPE

constexpr const char* kOutlineFont = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
constexpr const char* kSmallFont = "/usr/share/fonts/X11/misc/wenquanyi_10pt.pcf";

// A few hundred common characters: every ninth of the first level of GB's
// main set, as GB pairs.
std::vector<std::string> CommonCharacters() {
  std::vector<std::string> out;
  int n = 0;
  for (int lead = 0xB0; lead <= 0xD7; ++lead)
    for (int trail = 0xA1; trail <= 0xFE; ++trail)
      if (n++ % 9 == 0 && !(lead == 0xD7 && trail > 0xF9))
        out.push_back({static_cast<char>(lead), static_cast<char>(trail)});
  return out;
}

uint32_t CodePoint(const std::string& gb) {
  const std::string u = plat::ConvertEncoding(gb, "GBK", "UTF-32LE");
  if (u.size() != 4) return 0;
  uint32_t cp = 0;
  for (int i = 3; i >= 0; --i) cp = (cp << 8) | static_cast<uint8_t>(u[i]);
  return cp;
}

// A source font: the ink of a character at a size, in pixels (grey levels
// summed for outlines, set bits for bitmap faces); -1 when missing.
class Source {
 public:
  explicit Source(const char* path) {
    if (FT_Init_FreeType(&lib_) != 0) return;
    if (FT_New_Face(lib_, path, 0, &face_) != 0) face_ = nullptr;
  }
  ~Source() {
    if (face_) FT_Done_Face(face_);
    if (lib_) FT_Done_FreeType(lib_);
  }
  bool ok() const { return face_ != nullptr; }
  double Ink(uint32_t cp, int pixelSize) {
    if (FT_IS_SCALABLE(face_))
      FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    else
      FT_Select_Size(face_, 0);
    const FT_UInt index = FT_Get_Char_Index(face_, cp);
    if (!index || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP)) return -1;
    const FT_Bitmap& bm = face_->glyph->bitmap;
    double ink = 0;
    for (unsigned y = 0; y < bm.rows; ++y)
      for (unsigned x = 0; x < bm.width; ++x) {
        const uint8_t* line = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        ink += bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((line[x >> 3] >> (7 - (x & 7))) & 1)
                                                   : line[x] / 255.0;
      }
    return ink;
  }

 private:
  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
};

int Bits(const std::vector<uint8_t>& image, size_t offset, size_t bytes) {
  int n = 0;
  for (size_t i = 0; i < bytes; ++i) n += std::popcount(image[offset + i]);
  return n;
}

TEST(FontWriter, CommonCharactersKeepTheInkOfTheirSourceFont) {
  Source small(kSmallFont), outline(kOutlineFont);
  if (!small.ok() || !outline.ok()) GTEST_SKIP() << "the WenQuanYi fonts are not installed";
  ResetGBBig5Tables();
  const sampledata::TFontImages f = sampledata::BuildFontImages(0);
  const std::vector<std::string> chars = CommonCharacters();
  ASSERT_GT(chars.size(), 300u);
  int checked = 0;
  for (const std::string& gb : chars) {
    const uint32_t cp = CodePoint(gb);
    // Where the client finds the glyph: through its GB-to-Big5 table.
    const std::string big5 = GBToBig5(gb, true);
    const int32_t g =
        sampledata::Big5GlyphNumber(static_cast<uint8_t>(big5[0]), static_cast<uint8_t>(big5[1]));
    if (cp == 0 || g < 0 || g >= 13094) continue;
    const double smallInk = small.Ink(cp, 13), largeInk = outline.Ink(cp, 22);
    if (smallInk <= 0 || largeInk <= 0) continue;
    ++checked;
    // The small size copies its bitmap face; the large one renders the
    // outline, which may shift a stroke's edge but never drop the stroke.
    const int smallBits = Bits(f.Small, 3840 + 30u * static_cast<size_t>(g), 30);
    const int largeBits = Bits(f.Large, 12288 + 72u * static_cast<size_t>(g), 72);
    EXPECT_EQ(smallBits, smallInk) << plat::GbkToUtf8(gb) << " small";
    EXPECT_GT(largeBits, 0.85 * largeInk) << plat::GbkToUtf8(gb) << " large";
  }
  EXPECT_GT(checked, 300);
}

// Captions of the sample pictures, the characters the demo showed broken
// among them, at every size the pictures use.
TEST(FontWriter, CaptionsKeepEveryStroke) {
  Source outline(kOutlineFont);
  if (!outline.ok()) GTEST_SKIP() << "the WenQuanYi fonts are not installed";
  std::vector<std::string> texts = {"再", "姓", "输", "暗", "码", "剩", "余", "点", "数"};
  const std::vector<std::string> common = CommonCharacters();
  for (size_t i = 0; i < common.size(); i += 4) texts.push_back(plat::GbkToUtf8(common[i]));
  for (int size : {12, 14, 16, 18, 20, 24}) {
    for (const std::string& text : texts) {
      sampledata::UiPicture p{"", 40, 40, std::vector<uint16_t>(40 * 40, 0)};
      sampledata::DrawCaption(p, 4, 4, text, 0xFFFF, size);
      int drawn = 0;
      for (uint16_t px : p.pixels) drawn += px != 0;
      const double ink = outline.Ink(CodePoint(plat::Utf8ToGbk(text)), size);
      // Small sizes come from the bitmap faces, a little smaller than the
      // outline at the same size; a lost stroke costs far more.
      EXPECT_GT(drawn, 0.7 * ink) << text << " at " << size;
    }
  }
}

#endif

}  // namespace
