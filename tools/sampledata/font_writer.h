#pragma once
// Writer of the client's bitmap fonts "font\tatpc1" (small) and
// "font\tatpc2" (large), ".jpc" for the simplified script and ".twn" for the
// traditional one. Glyphs are placed by their Big5 code; their shapes come
// from the WenQuanYi fonts of the system (bitmap song for the small size,
// Zen Hei for the large one) through FreeType.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// Unscrambled font images: 421140 and 1010712 bytes.
struct TFontImages {
  std::vector<uint8_t> Small;
  std::vector<uint8_t> Large;
};

// Where each glyph of a Big5 code lies: the glyph number, or -1 when the
// pair is not placed in the fonts.
int32_t Big5GlyphNumber(uint8_t lead, uint8_t trail);

// Blank images of the right sizes.
TFontImages BlankFontImages();
// Glyph setters: rows of bits, bit x of a row being pixel x from the left.
void PutSmallHalf(TFontImages& f, uint8_t byte, const uint32_t rows[15]);
void PutLargeHalf(TFontImages& f, uint8_t byte, const uint32_t rows[24]);
void PutSmallFull(TFontImages& f, int32_t glyph, const uint32_t rows[15]);
void PutLargeFull(TFontImages& f, int32_t glyph, const uint32_t rows[24]);

// A test fixture whose glyphs tell who they are: every glyph has its
// top-left pixel set, and its bottom row spells its own number in binary
// (bit x of the number at pixel x): the byte value for half-width glyphs,
// the glyph number for full-width ones (plus 0x8000 on small ones, whose
// bottom row is 16 pixels wide, so that glyph 0 is not blank).
TFontImages FixtureFontImages();

// Readable fonts for a script type (0 simplified, 1 traditional), rendered
// from the installed WenQuanYi fonts; boxes where no font is found.
TFontImages BuildFontImages(int scriptType);

// Scrambles and writes root/font/tatpc1.<ext> and tatpc2.<ext>.
void WriteFontFiles(const std::string& root, int scriptType, const TFontImages& images);
// Both scripts' readable fonts under root.
void WriteFonts(const std::string& root);

}  // namespace sampledata
