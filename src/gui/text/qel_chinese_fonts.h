#pragma once
// The bitmap fonts of the text renderer: one small (8/16 x 15) and one large
// (12/24 x 24) font per script, both ordered like Big5, held as module state
// and reloaded when the player switches scripts. Only the current script's
// buffers are held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sizes of the unscrambled fonts and where their parts start.
constexpr size_t kSmallFontSize = 421140;
constexpr size_t kLargeFontSize = 1010712;
constexpr size_t kSmallHalfBytes = 15;  // 8 x 15, one byte a row
constexpr size_t kSmallFullBytes = 30;  // 16 x 15, two bytes a row
constexpr size_t kSmallFullStart = 3840;
constexpr size_t kSmallRegion2Start = 396660;
constexpr size_t kLargeHalfBytes = 48;  // 16 x 24 bits, two bytes a row
constexpr size_t kLargeFullBytes = 72;  // 24 x 24, three bytes a row
constexpr size_t kLargeFullStart = 12288;
constexpr size_t kLargeRegion2Start = 955056;
// Glyph numbers: region 1 is 0..13093, region 2 from 13094.
constexpr uint16_t kRegion2First = 13094;
constexpr uint16_t kLastGlyph = 13909;

// 0 the simplified font files (".jpc"), 1 the traditional ones (".twn").
extern uint16_t qel_ChineseType;

// The buffers of one script type (empty when not loaded).
struct TFontBuffers {
  std::vector<uint8_t> Small;
  std::vector<uint8_t> Large;
};
const TFontBuffers& FontBuffers(uint16_t type);

// File names, relative to the resource folder.
std::string SmallFontFileName(uint16_t type);
std::string LargeFontFileName(uint16_t type);

// Module start: the script type from the setting ("ChineseType" not 0 gives
// 1), then LoadFonts.
void InitChineseFonts();
// Releases the other type's buffers, reads and unscrambles the current
// type's two files. A missing file raises EFOpenError, a short one
// EReadError; the program's start stops on either.
void LoadFonts();
// Switches the script, reloads the fonts and stores the choice in the setting.
void SetChineseType(uint16_t type);
// Module shutdown.
void ReleaseFonts();
