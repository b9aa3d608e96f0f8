#include "sampledata/font_writer.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "foundation/file_keys.h"
#include "foundation/text/gb_big5.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"

#ifdef QEL_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace sampledata {

namespace {

constexpr size_t kSmall = 421140;
constexpr size_t kLarge = 1010712;
constexpr int32_t kRegion2 = 13094;

void PutRows(std::vector<uint8_t>& buf, size_t offset, const uint32_t* rows, int n, int bytes) {
  if (offset + static_cast<size_t>(n) * bytes > buf.size()) return;
  for (int r = 0; r < n; ++r)
    for (int b = 0; b < bytes; ++b) {
      uint8_t v = 0;
      for (int k = 0; k < 8; ++k)
        if (rows[r] & (1u << (b * 8 + k))) v |= static_cast<uint8_t>(0x80 >> k);
      buf[offset + static_cast<size_t>(r) * bytes + b] = v;
    }
}

// The trail's place in a Big5 row of 157: 0x40..0x7E, then 0xA1..0xFE.
int TrailIndex(uint8_t trail) {
  if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
  if (trail >= 0xA1 && trail <= 0xFE) return 63 + trail - 0xA1;
  return -1;
}

}  // namespace

int32_t Big5GlyphNumber(uint8_t lead, uint8_t trail) {
  const int t = TrailIndex(trail);
  if (t < 0) return -1;
  // Symbols A140..A3FE, then the frequent characters A440..C67E, the
  // extension block C6A1..C8FE, and the less frequent characters C940..F9FE.
  if (lead >= 0xA1 && lead <= 0xA3) return kRegion2 + 157 * (lead - 0xA1) + t;
  if ((lead >= 0xA4 && lead <= 0xC5) || (lead == 0xC6 && trail <= 0x7E))
    return 157 * (lead - 0xA4) + t;
  if (lead >= 0xC6 && lead <= 0xC8)
    return trail >= 0xA1 ? 13502 + 94 * (lead - 0xC6) + trail - 0xA1 : -1;
  if (lead >= 0xC9 && lead <= 0xF9) return 5401 + 157 * (lead - 0xC9) + t;
  return -1;
}

TFontImages BlankFontImages() {
  TFontImages f;
  f.Small.assign(kSmall, 0);
  f.Large.assign(kLarge, 0);
  return f;
}

void PutSmallHalf(TFontImages& f, uint8_t byte, const uint32_t rows[15]) {
  PutRows(f.Small, 15u * byte, rows, 15, 1);
}

void PutLargeHalf(TFontImages& f, uint8_t byte, const uint32_t rows[24]) {
  PutRows(f.Large, 48u * byte, rows, 24, 2);
}

void PutSmallFull(TFontImages& f, int32_t glyph, const uint32_t rows[15]) {
  if (glyph < 0) return;
  const size_t off = glyph < kRegion2 ? 3840 + 30u * glyph : 396660 + 30u * (glyph - kRegion2);
  PutRows(f.Small, off, rows, 15, 2);
}

void PutLargeFull(TFontImages& f, int32_t glyph, const uint32_t rows[24]) {
  if (glyph < 0) return;
  const size_t off = glyph < kRegion2 ? 12288 + 72u * glyph : 955056 + 72u * (glyph - kRegion2);
  PutRows(f.Large, off, rows, 24, 3);
}

TFontImages FixtureFontImages() {
  TFontImages f = BlankFontImages();
  for (int b = 0; b < 256; ++b) {
    uint32_t s[15] = {}, l[24] = {};
    s[0] = l[0] = 1;
    s[14] = static_cast<uint32_t>(b);
    l[23] = static_cast<uint32_t>(b);
    PutSmallHalf(f, static_cast<uint8_t>(b), s);
    PutLargeHalf(f, static_cast<uint8_t>(b), l);
  }
  for (int32_t g = 0; g <= 13909; ++g) {
    uint32_t s[15] = {}, l[24] = {};
    s[0] = l[0] = 1;
    s[14] = static_cast<uint32_t>(g) | 0x8000;
    l[23] = static_cast<uint32_t>(g) | 0x800000;
    PutSmallFull(f, g, s);
    PutLargeFull(f, g, l);  // beyond the large font's end nothing is written
  }
  return f;
}

namespace {

// The character a Big5 position shows in a script, as a code point (0: none).
// The simplified fonts keep the simplified form at the traditional
// character's Big5 position, because texts reach the fonts through the
// GB-to-Big5 table.
uint32_t CodePointAt(uint8_t lead, uint8_t trail, int scriptType) {
  std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
  std::string bytes = pair;
  const char* codec = "CP950";
  if (scriptType == 0) {
    const std::string gb = Big5ToGB(pair);
    if (gb.size() == 2 && gb != pair && static_cast<uint8_t>(gb[0]) >= 0x81 && IsGBChar(gb)) {
      bytes = gb;
      codec = "CP936";
    }
  }
  const std::string u = plat::ConvertEncoding(bytes, codec, "UTF-32LE");
  if (u.size() != 4) return 0;
  uint32_t cp = 0;
  for (int i = 3; i >= 0; --i) cp = (cp << 8) | static_cast<uint8_t>(u[i]);
  return cp == 0xFFFD || cp == '?' ? 0 : cp;
}

// A box in the cell where no font was found: still tells characters apart
// from gaps.
void BoxRows(uint32_t* rows, int w, int h) {
  for (int r = 1; r < h - 1; ++r) rows[r] = (1u << 1) | (1u << (w - 2));
  rows[1] = rows[h - 2] = ((1u << (w - 1)) - 1) & ~1u;
}

#ifdef QEL_HAVE_FREETYPE
class Renderer {
 public:
  Renderer() {
    if (FT_Init_FreeType(&lib_)) lib_ = nullptr;
  }
  ~Renderer() {
    for (FT_Face f : faces_)
      if (f) FT_Done_Face(f);
    if (lib_) FT_Done_FreeType(lib_);
  }
  // Opens a face; -1 when the file is missing.
  int Open(const char* path, int pixelSize) {
    if (!lib_) return -1;
    FT_Face face = nullptr;
    if (FT_New_Face(lib_, path, 0, &face)) return -1;
    if (face->num_fixed_sizes > 0 && !FT_IS_SCALABLE(face))
      FT_Select_Size(face, 0);
    else
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    faces_.push_back(face);
    return static_cast<int>(faces_.size()) - 1;
  }
  // Renders cp into rows of a w x h cell with the baseline at row `base`,
  // centred across the cell; false when the face lacks the character.
  bool Glyph(int face, uint32_t cp, int w, int h, int base, uint32_t* rows) {
    if (face < 0) return false;
    FT_Face f = faces_[face];
    const FT_UInt index = FT_Get_Char_Index(f, cp);
    if (!index) return false;
    // Outlines are rendered with grey levels and cut at a quarter of full
    // cover: one bit a pixel drops thin horizontal strokes ("一", "二").
    const FT_Int32 flags = FT_IS_SCALABLE(f)
                               ? FT_LOAD_RENDER
                               : FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;
    if (FT_Load_Glyph(f, index, flags)) return false;
    const FT_Bitmap& bm = f->glyph->bitmap;
    const int left = (w - static_cast<int>(bm.width)) / 2;
    const int top = base - f->glyph->bitmap_top;
    for (unsigned y = 0; y < bm.rows; ++y) {
      const int ty = top + static_cast<int>(y);
      if (ty < 0 || ty >= h) continue;
      const uint8_t* line = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      for (unsigned x = 0; x < bm.width; ++x) {
        const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (line[x >> 3] & (0x80 >> (x & 7)))
                                                            : line[x] >= 64;
        const int tx = left + static_cast<int>(x);
        if (on && tx >= 0 && tx < w) rows[ty] |= 1u << tx;
      }
    }
    return true;
  }

 private:
  FT_Library lib_ = nullptr;
  std::vector<FT_Face> faces_;
};
#endif

}  // namespace

TFontImages BuildFontImages(int scriptType) {
  TFontImages f = BlankFontImages();
#ifdef QEL_HAVE_FREETYPE
  Renderer ft;
  const int smallFull = ft.Open("/usr/share/fonts/X11/misc/wenquanyi_10pt.pcf", 13);
  const int smallHalf = ft.Open("/usr/share/fonts/X11/misc/wenquanyi_9pt.pcf", 12);
  const int largeFull = ft.Open("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 22);
  const int largeHalf = ft.Open("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 20);
  for (int b = 0x21; b < 0x7F; ++b) {
    uint32_t s[15] = {}, l[24] = {};
    if (ft.Glyph(smallHalf, static_cast<uint32_t>(b), 8, 15, 11, s))
      PutSmallHalf(f, static_cast<uint8_t>(b), s);
    if (ft.Glyph(largeHalf, static_cast<uint32_t>(b), 12, 24, 19, l))
      PutLargeHalf(f, static_cast<uint8_t>(b), l);
  }
#endif
  for (int lead = 0xA1; lead <= 0xF9; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const int32_t g = Big5GlyphNumber(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
      if (g < 0) continue;
      const uint32_t cp =
          CodePointAt(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail), scriptType);
      if (cp == 0 || cp == 0x3000) continue;  // the full-width space stays blank
      uint32_t s[15] = {}, l[24] = {};
#ifdef QEL_HAVE_FREETYPE
      if (!ft.Glyph(smallFull, cp, 16, 15, 12, s)) BoxRows(s, 16, 15);
      if (!ft.Glyph(largeFull, cp, 24, 24, 20, l)) BoxRows(l, 24, 24);
#else
      BoxRows(s, 16, 15);
      BoxRows(l, 24, 24);
#endif
      PutSmallFull(f, g, s);
      PutLargeFull(f, g, l);
    }
  }
  return f;
}

void WriteFontFiles(const std::string& rootIn, int scriptType, const TFontImages& images) {
  std::string root = rootIn;
  if (!root.empty() && root.back() != '/') root += '/';
  plat::CreateDir(root + "font");
  const char* ext = scriptType == 0 ? ".jpc" : ".twn";
  const auto write = [&](const std::string& name, const std::vector<uint8_t>& data) {
    std::string bytes(data.size(), '\0');
    for (size_t i = 0; i < data.size(); ++i)
      bytes[i] = static_cast<char>(data[i] ^ filekeys::kFontKey);
    if (!plat::WriteWholeFile(root + "font/" + name + ext, bytes))
      throw EFCreateError(root + "font/" + name + ext);
  };
  write("tatpc1", images.Small);
  write("tatpc2", images.Large);
}

void WriteFonts(const std::string& root) {
  WriteFontFiles(root, 0, BuildFontImages(0));
  WriteFontFiles(root, 1, BuildFontImages(1));
}

}  // namespace sampledata
