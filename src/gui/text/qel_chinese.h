#pragma once
// The text renderer: every text of the client is drawn here from the bitmap
// fonts. Texts are GBK; the fonts are in Big5 order, so each two-byte
// character goes through the GB-to-Big5 table and becomes a glyph number.
// A rendered glyph is kept in a slot of a round-robin glyph cache, keyed by
// (code, style, colours, script), and copied into an atlas surface, so that a
// glyph drawn before costs one scan of its range and one colour-keyed copy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

// Not included: the picture header brings a TRect that clashes with the
// widgets' own.
class Tqel_PlainPic;
class TTextRunsCache;
struct TTextRuns;
struct TTextRunsKey;
struct TGlyphUse;
struct TPlacedGlyph;

// One part of a text drawn in parts (DrawParts): its bytes, its colours and
// where its first glyph goes.
struct TTextPart {
  int32_t X = 0, Y = 0;
  uint16_t TextColor = 0, BackColor = 0;
  std::string_view Text;
};

// Lays a source text out in parts from the origin (x, y), the wrap width,
// the line height and the starting colours; the parts' texts point into
// source. It must decide the parts from these alone, and place them the
// same way from any origin, since a whole drawn before is not laid out
// again.
using TTextPartsPlan = void (*)(std::string_view source, int32_t x, int32_t y, int32_t wrapWidth,
                                int32_t lineHeight, uint16_t textColor, uint16_t backColor,
                                std::vector<TTextPart>& parts);

// The three text sizes (font types 0, 1 and 2 of the widgets).
enum class TTextSize : uint8_t { Small = 0, Medium = 1, Large = 2 };

// Cell width (plain style), line height of each size.
constexpr int32_t kCellWidth[3] = {8, 10, 12};
constexpr int32_t kLineHeight[3] = {15, 19, 24};

// The six ranges of glyph slots: small, medium and large half-width, then
// small, medium and large full-width.
constexpr int kGlyphRanges = 6;
constexpr int32_t kGlyphSlotTotal = 1740;
constexpr int32_t kGlyphRangeFirst[kGlyphRanges] = {0, 100, 200, 300, 1100, 1500};
constexpr int32_t kGlyphRangeCapacity[kGlyphRanges] = {100, 100, 100, 800, 400, 240};
constexpr int32_t kGlyphAtlasColumns = 20;

// Slots in use per range, set by the shell from the memory class before it
// creates the renderer (class 0 until then).
extern int32_t qel_GlyphSlotCount[kGlyphRanges];
// Memory class from free video memory in KB: above 6300 is 2, above 2400 is 1.
int ChooseMemoryClass(int64_t freeVideoKb);
void SetGlyphCacheClass(int memoryClass);

// Glyph number for a lead/trail pair: 0..13093 region 1, 13094..13909
// region 2, 0xFFDC a single-byte character, 0xFFFE not a character.
constexpr uint16_t kGlyphSingleByte = 0xFFDC;
constexpr uint16_t kGlyphNotChar = 0xFFFE;

class Tqel_Chinese {
 public:
  Tqel_Chinese();
  ~Tqel_Chinese();
  Tqel_Chinese(const Tqel_Chinese&) = delete;
  Tqel_Chinese& operator=(const Tqel_Chinese&) = delete;

  // Each returns the y of the line below the last line drawn. Colours
  // outside 0..0xFFFE become 0xFFFF.
  int32_t DrawText(int32_t x, int32_t y, uint8_t style, int32_t textColor, int32_t backColor,
                   int32_t wrapWidth, int32_t lineHeight, const std::string& text,
                   plat::Surface& target, bool transparent);
  int32_t DrawMediumText(int32_t x, int32_t y, uint8_t style, int32_t textColor, int32_t backColor,
                         int32_t wrapWidth, int32_t lineHeight, const std::string& text,
                         plat::Surface& target, bool transparent);
  int32_t DrawLargeText(int32_t x, int32_t y, uint8_t style, int32_t textColor, int32_t backColor,
                        int32_t wrapWidth, int32_t lineHeight, const std::string& text,
                        plat::Surface& target, bool transparent);
  // Draws the small-size text that plan lays out in parts, each part as
  // DrawText draws it opaque in style, in the part's colours and with no
  // wrap of its own (the plan breaks the lines). The whole is kept as one
  // text: drawn again with the same source and settings, it is one copy of
  // its runs and plan is not asked again.
  void DrawParts(int32_t x, int32_t y, uint8_t style, int32_t textColor, int32_t backColor,
                 int32_t wrapWidth, int32_t lineHeight, const std::string& source,
                 TTextPartsPlan plan, plat::Surface& target);
  int32_t DrawTextToPic(int32_t x, int32_t y, uint8_t style, int32_t textColor, int32_t backColor,
                        int32_t wrapWidth, int32_t lineHeight, const std::string& text,
                        Tqel_PlainPic& target, bool transparent);
  int32_t DrawLargeTextToPic(int32_t x, int32_t y, uint8_t style, int32_t textColor,
                             int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                             const std::string& text, Tqel_PlainPic& target, bool transparent);
  // Draws in the size of a font type (0, 1, 2); another type draws nothing
  // and returns y.
  int32_t DrawSized(int fontType, int32_t x, int32_t y, uint8_t style, int32_t textColor,
                    int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                    const std::string& text, plat::Surface& target, bool transparent);

  // Width of the text on one line; style 1 adds a pixel per cell.
  static int32_t TextWidthSmall(const std::string& text, uint8_t style);
  static int32_t TextWidthMedium(const std::string& text, uint8_t style);
  static int32_t TextWidthLarge(const std::string& text, uint8_t style);
  static int32_t TextWidth(TTextSize size, const std::string& text, uint8_t style);

  static uint16_t GlyphIndex(uint8_t lead, uint8_t trail);
  static uint16_t GlyphIndexOf(uint8_t lead, uint8_t trail) { return GlyphIndex(lead, trail); }
  // Copies raw glyph bytes: kind 1: 30 bytes of the small font, 2: 15 of the
  // small, 3: 72 of the large, 4: 48 of the large; position is the offset of
  // the last byte. Nothing is copied for another kind or a position whose
  // bytes are not all inside the font.
  static void GetGlyphBits(uint8_t* buffer, int kind, int32_t position);
  // The bitmap of a double-byte glyph by its number (kind 1: 15 rows of 2
  // bytes, kind 3: 24 rows of 3) or of a single-byte character by its code
  // (kind 2: 15 rows of 1 byte, kind 4: 24 rows of 2), from the fonts of the
  // script in use, rows top down, the leftmost dot in the top bit. False,
  // the buffer untouched, for another kind or a glyph outside the font.
  static bool CopyGlyphBits(uint8_t* buffer, int kind, int32_t number);

  void SetColors(int32_t textColor, int32_t backColor);

  uint16_t TextColor = 0xFFFF;
  uint16_t BackColor = 0;
  const uint16_t ShadowColor = 0x1082;
  uint16_t ShadeColor = 0x8410;
  uint8_t Style = 0;

  // For tests: the atlas of a range (null when the range has no slots),
  // with every glyph its slots hold rendered into it, and how many slots of
  // a range were rendered so far.
  const plat::Surface* Atlas(int range) const;
  int32_t Cursor(int range) const { return cursors_[range]; }
  // How many texts were laid out glyph by glyph: a text drawn again as it
  // was (its place aside) is not laid out again.
  uint64_t Layouts() const { return layouts_; }

 private:
  struct Slot;
  struct Target {
    plat::Surface* surface = nullptr;
    Tqel_PlainPic* pic = nullptr;
    bool transparent = false;
  };

  // What a glyph by glyph draw records for the whole text's runs.
  struct GlyphRecord;

  int32_t Layout(TTextSize size, int32_t x, int32_t y, uint8_t style, int32_t textColor,
                 int32_t backColor, int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                 const Target& target);
  // The layout glyph by glyph; with record, each glyph drawn is noted.
  int32_t LayoutGlyphs(TTextSize size, int32_t x, int32_t y, uint8_t style, int32_t textColor,
                       int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                       std::string_view text, const Target& target, GlyphRecord* record);
  // Keeps what record noted of a text drawn glyph by glyph as the whole
  // text's runs under key, when every glyph still stands in its slot.
  void Keep(const TTextRunsKey& key, GlyphRecord& record, int32_t next, bool transparent,
            uint32_t tables);
  void DrawGlyph(TTextSize size, bool full, int16_t code, int32_t x, int32_t y,
                 const Target& target, GlyphRecord* record);
  // The slot of a glyph in the current style and colours: a slot that
  // holds it, else the one under the cursor, which takes it. Without
  // render, a slot that takes the glyph renders it only when its picture
  // is first needed (RenderPending): a kept text's lookups move the slots
  // as its layout would, without drawing glyphs nobody copies.
  int32_t FindOrRender(int range, int16_t code, bool render = true);
  void RenderPending(int range, int32_t index);
  // Whether every glyph slot of a text still holds the glyph it held.
  bool Current(const std::vector<TGlyphUse>& glyphs) const;
  // A kept text's glyphs looked up again in the text's style, each in the
  // colours it was drawn in.
  void LookUpAgain(TTextRuns& kept, uint8_t style);
  // The first slot of a range whose key is key, found by walking the range;
  // -1 when none.
  int32_t FirstSlotWithKey(int range, uint64_t key) const;
  // The slot's cell picture, made on first use.
  Tqel_PlainPic& SlotPic(int range, Slot& slot);
  uint64_t SlotKey(int range, int32_t slot) const;
  // The open-addressing table of a range: each key held by a slot maps to
  // the first slot that holds it.
  int32_t IndexFind(int range, uint64_t key) const;
  void IndexInsert(int range, uint64_t key, int32_t slot);
  void IndexErase(int range, uint64_t key);
  void Render(int range, Slot& slot, int32_t index);

  std::unique_ptr<Slot[]> slots_;
  // Per range: a slot's packed key (code, style, colours, script) to the
  // first slot that holds it, so a lookup does not walk up to 800 slots.
  // Linear probing over a power-of-two table at most a quarter full; a cell
  // holds a slot index or -1, and the key is the slot's own.
  std::vector<int32_t> index_[kGlyphRanges];
  int32_t cursors_[kGlyphRanges] = {};
  int32_t counts_[kGlyphRanges] = {};
  std::unique_ptr<plat::Surface> atlases_[kGlyphRanges];
  // Keyed draws of whole texts onto surfaces (see text_runs_cache.h).
  std::unique_ptr<TTextRunsCache> textRuns_;
  uint64_t layouts_ = 0;
};

// The one renderer; null before the display surfaces are made.
extern Tqel_Chinese* qel_Chinese;
