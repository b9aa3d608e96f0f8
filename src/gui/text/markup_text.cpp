#include "gui/text/markup_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"

const TColorTypeEntry kColorTypes[kColorTypeCount] = {
    {"Black", 0x0000},     {"NearBlack", 0x0841},  {"White", 0xFFFF},      {"Red", 0xF800},
    {"DarkRed", 0xA800},   {"Green", 0x07E0},      {"DarkGreen", 0x0540},  {"Blue", 0x001F},
    {"DarkBlue", 0x0015},  {"Purple", 0xF81F},     {"DarkPurple", 0xA815}, {"Pink", 0xFD55},
    {"DarkPink", 0xAD55},  {"Yellow", 0xFFE0},     {"DarkYellow", 0xAD60}, {"Gold", 0xFE04},
    {"Orange", 0xFC00},    {"DarkOrange", 0xAAA0}, {"Sky", 0x07FF},        {"DarkSky", 0x0575},
    {"LightGray", 0xC618}, {"Gray", 0x8410},       {"DarkGray", 0x528A},
};

namespace {

constexpr const char* kOpen = "[[[";
constexpr const char* kClose = "]]]";
// The text style of markup lines: the shaded style on a filled background.
constexpr uint8_t kMarkupStyle = 1;

bool SameAscii(std::string_view a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    const auto la = static_cast<unsigned char>(a[i]), lb = static_cast<unsigned char>(b[i]);
    if ((la >= 'A' && la <= 'Z' ? la + 32 : la) != (lb >= 'A' && lb <= 'Z' ? lb + 32 : lb))
      return false;
  }
  return i == a.size() && b[i] == '\0';
}

// Where the renderer leaves off after drawing a text: it walks the text by
// characters (a byte of 0x80 or above with a byte after it takes two cells)
// and wraps before a glyph that would pass the wrap width, measured from
// the line's start x0.
struct TPen {
  int32_t X0, X, Y, Wrap, LineHeight, Cell;
};

// Adds the parts of text at the pen in the colours and moves the pen to its
// end. Each line's part is drawn by itself, so text that starts in the
// middle of a line wraps back to the line's start, not to where it started.
void AddPiece(TPen& pen, std::string_view text, uint16_t textColor, uint16_t backColor,
              std::vector<TTextPart>& parts) {
  size_t start = 0;
  int32_t segmentX = pen.X;
  const auto flush = [&](size_t end) {
    if (end > start)
      parts.push_back(
          TTextPart{segmentX, pen.Y, textColor, backColor, text.substr(start, end - start)});
    start = end;
  };
  size_t i = 0;
  while (i < text.size()) {
    const bool full = static_cast<uint8_t>(text[i]) >= 0x80 && i + 1 < text.size();
    const int32_t advance = full ? 2 * pen.Cell : pen.Cell;
    if (static_cast<int64_t>(pen.X) - pen.X0 + advance > pen.Wrap) {
      flush(i);
      pen.X = pen.X0;
      pen.Y = SatAdd(pen.Y, pen.LineHeight);
      segmentX = pen.X;
    }
    pen.X = SatAdd(pen.X, advance);
    i += full ? 2 : 1;
  }
  flush(text.size());
}

// Applies one block's settings; false when a colour name is unknown.
bool ApplyBlock(std::string_view block, uint16_t& textColor, uint16_t& backColor) {
  size_t from = 0;
  while (from <= block.size()) {
    size_t to = block.find(' ', from);
    if (to == std::string_view::npos) to = block.size();
    const std::string_view part = block.substr(from, to - from);
    from = to + 1;
    const size_t eq = part.find('=');
    const std::string_view name = part.substr(0, eq);
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
    const bool font = SameAscii(name, "FontColor"), back = SameAscii(name, "BackColor");
    if (!font && !back) continue;
    const std::optional<uint16_t> colour = ColorTypeByName(value);
    if (!colour) return false;
    (font ? textColor : backColor) = *colour;
  }
  return true;
}

// The renderer's parts of a markup text: the pieces between its blocks,
// each line of a piece by itself, in the colours the blocks before it set.
// The renderer keeps the whole, so a line drawn again is not parsed again.
void PlanMarkup(std::string_view text, int32_t x, int32_t y, int32_t wrapWidth, int32_t lineHeight,
                uint16_t textColor, uint16_t backColor, std::vector<TTextPart>& parts) {
  // The renderer draws markup lines in its small cells, a pixel wider in the
  // shaded style.
  TPen pen{x, x, y, wrapWidth, lineHeight, kCellWidth[0] + 1};
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find(kOpen, at);
    const size_t close = text.find(kClose, at);
    if (open == std::string_view::npos || close == std::string_view::npos || open >= close) {
      AddPiece(pen, text.substr(at), textColor, backColor, parts);
      return;
    }
    if (open > at) AddPiece(pen, text.substr(at, open - at), textColor, backColor, parts);
    const std::string_view block = text.substr(open + 3, close - open - 3);
    at = close + 3;
    if (!ApplyBlock(block, textColor, backColor)) return;
  }
}

}  // namespace

std::optional<uint16_t> ColorTypeByName(std::string_view name) {
  for (const TColorTypeEntry& e : kColorTypes)
    if (SameAscii(name, e.Name)) return e.Rgb565;
  return std::nullopt;
}

void DrawMarkupText(int32_t x, int32_t y, int32_t wrapWidth, const std::string& text,
                    uint8_t fontType, uint16_t backColor, uint16_t textColor) {
  if (text.empty() || !qel_Chinese || !qel_BackSurface) return;
  int32_t cellWidth = 8, lineHeight = 15;
  FontCellSize(fontType, cellWidth, lineHeight);
  qel_Chinese->DrawParts(x, y, kMarkupStyle, textColor, backColor, wrapWidth, lineHeight, text,
                         &PlanMarkup, *qel_BackSurface);
}

std::string StripMarkup(const std::string& text) {
  std::string out = text;
  // Always from the start: a removal may join the ends around it into a new
  // marker, and a stray "]]]" before the first "[[[" ends the work.
  for (;;) {
    const size_t open = out.find(kOpen);
    const size_t close = out.find(kClose);
    if (open == std::string::npos || close == std::string::npos || open >= close) return out;
    out.erase(open, close + 3 - open);
  }
}
