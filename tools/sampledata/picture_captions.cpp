#include "sampledata/picture_captions.h"

#include <iterator>
#include <vector>

#ifdef QEL_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace sampledata {

namespace {

constexpr const char* kCaptionFont = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

// Code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<uint32_t> CodePoints(const std::string& utf8) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<uint8_t>(utf8[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra && i + extra >= utf8.size()) extra = 0;
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

#ifdef QEL_HAVE_FREETYPE
// The WenQuanYi bitmap faces by their em size in pixels: drawn for the small
// captions, where an outline face rendered to one bit a pixel loses thin
// strokes.
struct BitmapFace {
  int32_t em;
  const char* path;
};
constexpr BitmapFace kBitmapFaces[] = {{12, "/usr/share/fonts/X11/misc/wenquanyi_9pt.pcf"},
                                       {13, "/usr/share/fonts/X11/misc/wenquanyi_10pt.pcf"},
                                       {15, "/usr/share/fonts/X11/misc/wenquanyi_11pt.pcf"},
                                       {16, "/usr/share/fonts/X11/misc/wenquanyi_12pt.pcf"}};

// The caption faces, opened once for the whole run (null where a font is
// missing).
struct CaptionFaces {
  FT_Library lib = nullptr;
  FT_Face outline = nullptr;
  FT_Face bitmaps[std::size(kBitmapFaces)] = {};
  CaptionFaces() {
    if (FT_Init_FreeType(&lib) != 0) {
      lib = nullptr;
      return;
    }
    if (FT_New_Face(lib, kCaptionFont, 0, &outline) != 0) outline = nullptr;
    for (size_t i = 0; i < std::size(kBitmapFaces); ++i) {
      if (FT_New_Face(lib, kBitmapFaces[i].path, 0, &bitmaps[i]) != 0 ||
          bitmaps[i]->num_fixed_sizes < 1) {
        if (bitmaps[i]) FT_Done_Face(bitmaps[i]);
        bitmaps[i] = nullptr;
        continue;
      }
      FT_Select_Size(bitmaps[i], 0);
    }
  }
  ~CaptionFaces() {
    for (FT_Face f : bitmaps)
      if (f) FT_Done_Face(f);
    if (outline) FT_Done_Face(outline);
    if (lib) FT_Done_FreeType(lib);
  }
  // The bitmap face of the largest em not above pixelSize, for sizes up to
  // 16; else the outline face set to pixelSize.
  FT_Face For(int32_t pixelSize) {
    if (pixelSize <= 16)
      for (size_t i = std::size(kBitmapFaces); i-- > 0;)
        if (bitmaps[i] && (kBitmapFaces[i].em <= pixelSize || i == 0)) return bitmaps[i];
    if (outline) FT_Set_Pixel_Sizes(outline, 0, static_cast<FT_UInt>(pixelSize));
    return outline;
  }
};

CaptionFaces& Faces() {
  static CaptionFaces faces;
  return faces;
}

// Renders (or only measures, when picture is null) a caption.
int32_t Render(UiPicture* picture, int32_t x, int32_t y, const std::string& utf8, uint16_t colour,
               int32_t pixelSize) {
  FT_Face face = Faces().For(pixelSize);
  int32_t pen = 0;
  if (face) {
    const bool bitmap = !FT_IS_SCALABLE(face);
    const int32_t ascender = static_cast<int32_t>(face->size->metrics.ascender >> 6);
    // Outlines are rendered with grey levels and cut at a quarter of full
    // cover, so that a thin stroke between two pixel rows stays whole.
    const FT_Int32 flags =
        bitmap ? FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME : FT_LOAD_RENDER;
    for (uint32_t cp : CodePoints(utf8)) {
      if (FT_Load_Char(face, cp, flags)) continue;
      const FT_GlyphSlot g = face->glyph;
      if (picture) {
        const FT_Bitmap& bm = g->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
          const uint8_t* line = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
          for (unsigned col = 0; col < bm.width; ++col) {
            const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                ? (line[col >> 3] & (0x80 >> (col & 7))) != 0
                                : line[col] >= 64;
            if (on)
              PutPixel(*picture, x + pen + g->bitmap_left + static_cast<int32_t>(col),
                       y + ascender - g->bitmap_top + static_cast<int32_t>(row), colour);
          }
        }
      }
      pen += static_cast<int32_t>(g->advance.x >> 6);
    }
  }
  return pen;
}
#endif

}  // namespace

void DrawCaption(UiPicture& picture, int32_t x, int32_t y, const std::string& utf8, uint16_t colour,
                 int32_t pixelSize) {
#ifdef QEL_HAVE_FREETYPE
  Render(&picture, x, y, utf8, colour, pixelSize);
#else
  (void)picture, (void)x, (void)y, (void)utf8, (void)colour, (void)pixelSize;
#endif
}

int32_t CaptionWidth(const std::string& utf8, int32_t pixelSize) {
#ifdef QEL_HAVE_FREETYPE
  return Render(nullptr, 0, 0, utf8, 0, pixelSize);
#else
  (void)utf8;
  return pixelSize * static_cast<int32_t>(CodePoints(utf8).size());
#endif
}

UiPicture CaptionButton(const std::string& name, int32_t width, int32_t height, uint16_t face,
                        const std::string& utf8, int32_t frames) {
  UiPicture strip{name, width * frames, height,
                  std::vector<uint16_t>(static_cast<size_t>(width) * frames * height, face)};
  const uint16_t light = Rgb565(240, 240, 230), dark = Rgb565(40, 40, 48),
                 grey = Rgb565(128, 128, 128);
  const int32_t size = height >= 24 ? 16 : 12;
  const int32_t tx = (width - CaptionWidth(utf8, size)) / 2;
  const int32_t ty = (height - size) / 2 - 1;
  for (int32_t f = 0; f < frames; ++f) {
    const int32_t x0 = f * width;
    const uint16_t topLeft = f == 1 ? dark : light, bottomRight = f == 1 ? light : dark;
    for (int32_t x = 0; x < width; ++x) {
      PutPixel(strip, x0 + x, 0, topLeft);
      PutPixel(strip, x0 + x, height - 1, bottomRight);
    }
    for (int32_t y = 0; y < height; ++y) {
      PutPixel(strip, x0, y, topLeft);
      PutPixel(strip, x0 + width - 1, y, bottomRight);
    }
    UiPicture cell{"", width - 2, height - 2,
                   std::vector<uint16_t>(static_cast<size_t>(width - 2) * (height - 2))};
    const int32_t shift = f == 1 ? 1 : 0;
    DrawCaption(cell, tx - 1 + shift, ty - 1 + shift, utf8, f == 2 ? grey : Rgb565(16, 16, 24),
                size);
    for (int32_t y = 0; y < cell.height; ++y)
      for (int32_t x = 0; x < cell.width; ++x)
        if (const uint16_t c = cell.pixels[static_cast<size_t>(y) * cell.width + x])
          PutPixel(strip, x0 + 1 + x, 1 + y, c);
  }
  return strip;
}

}  // namespace sampledata
