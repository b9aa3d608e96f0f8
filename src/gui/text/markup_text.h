#pragma once
// List texts with inline colour commands: a block "[[[" Name=Value ...
// "]]]" changes the text or background colour for what follows on the
// line. DrawMarkupText draws such a text on the back surface, applying the
// blocks as it goes; StripMarkup removes them (for measuring, hints and
// copies).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The settings a block may hold.
enum class TCommandType : uint8_t { FontColor = 0, BackColor = 1 };

// The named colours a setting may take, in their order.
constexpr int kColorTypeCount = 23;
struct TColorTypeEntry {
  const char* Name;
  uint16_t Rgb565;
};
extern const TColorTypeEntry kColorTypes[kColorTypeCount];

// The colour of a TColorType name (ASCII case ignored); none for another.
std::optional<uint16_t> ColorTypeByName(std::string_view name);

// Draws text at (x, y) on the back surface in the cells of the font type,
// wrapping at wrapWidth pixels, starting in the given colours. A block with
// a colour name that is not a TColorType ends the drawing there; a "[[["
// without a later "]]]" is no block and is drawn as it stands.
void DrawMarkupText(int32_t x, int32_t y, int32_t wrapWidth, const std::string& text,
                    uint8_t fontType, uint16_t backColor, uint16_t textColor);

// The text with every block from "[[[" through the next "]]]" removed; a
// "]]]" without an earlier "[[[" stays.
std::string StripMarkup(const std::string& text);
