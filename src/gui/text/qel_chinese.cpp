#include "gui/text/qel_chinese.h"

#include <algorithm>
#include <cstring>

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "gui/text/qel_chinese_fonts.h"
#include "gui/text/text_runs_cache.h"
#include "graphics/pictures/keyed_runs.h"
#include "graphics/pictures/qel_graph.h"

Tqel_Chinese* qel_Chinese = nullptr;

// A glyph slot: the key it was rendered with, its own picture, and the part
// of its atlas cell that a draw shows, kept as runs of skipped and copied
// pixels for the keyed draws onto surfaces (most of a glyph cell is key, so
// the runs skip it without testing each pixel).
struct Tqel_Chinese::Slot {
  int16_t Code = -1;
  uint8_t Style = 0;
  uint16_t Back = 0;
  uint16_t Text = 0;
  uint16_t Script = 0;
  Tqel_PlainPic Pic;
  TKeyedRuns Runs;
  // Counts the glyphs rendered into the slot, so that a whole text's runs
  // can tell that a slot they were made from holds another glyph now.
  uint32_t Generation = 0;
  // The slot took its glyph for a kept text: not rendered yet.
  bool Pending = false;
  // On a range's first slot: a slot of the range took a key another slot
  // held (two scripts that share their low byte); only then may a key stand
  // in two slots of the range.
  bool SharedKeys = false;
};

struct Tqel_Chinese::GlyphRecord {
  std::vector<TGlyphUse> Uses;
  std::vector<TPlacedGlyph> Placed;
  // An opaque draw's cells, in the atlases.
  std::vector<TPlacedBlock> Blocks;
  // False once a glyph was drawn without its runs (a keyed draw) or its
  // atlas cell (an opaque one).
  bool AllRuns = true;
  int64_t X0 = 0, Y0 = 0;
};

namespace {

// The key of a glyph slot in 64 bits. The script takes its low 8 bits only,
// so a hit is checked against the slot's own fields.
uint64_t GlyphKey(int16_t code, uint8_t style, uint16_t back, uint16_t text, uint16_t script) {
  return uint64_t{static_cast<uint16_t>(code)} | (uint64_t{style} << 16) | (uint64_t{back} << 24) |
         (uint64_t{text} << 40) | (uint64_t{static_cast<uint8_t>(script)} << 56);
}

}  // namespace

int32_t qel_GlyphSlotCount[kGlyphRanges] = {100, 100, 40, 360, 200, 40};

namespace {

// Per range: cache cell and the glyph area that style 0 backs with colour.
struct RangeShape {
  int32_t cellW, cellH, glyphW, glyphH;
};
constexpr RangeShape kShapes[kGlyphRanges] = {
    {10, 17, 8, 15},  {12, 21, 10, 19}, {18, 26, 16, 24},
    {18, 17, 16, 15}, {22, 21, 20, 19}, {26, 26, 24, 24},
};

// Nearest-pixel tables that scale small glyphs to the medium size.
constexpr uint8_t kMediumRows[19] = {0, 1, 2,  2,  3,  4,  5,  6,  6, 7,
                                     8, 9, 10, 10, 11, 12, 13, 13, 14};
constexpr uint8_t kMediumHalfCols[10] = {0, 1, 1, 2, 3, 4, 5, 5, 6, 7};
constexpr uint8_t kMediumFullCols[20] = {0, 1, 2,  3,  3,  4,  5,  6,  7,  7,
                                         8, 9, 10, 11, 11, 12, 13, 14, 14, 15};

struct ShadeEntry {
  uint16_t text, shade;
};
constexpr ShadeEntry kShades[] = {
    {0xFFFF, 0x8410}, {0xF800, 0xA800}, {0x07E0, 0x0540}, {0x001F, 0x0015},
    {0xF81F, 0xA815}, {0xFD55, 0xAD55}, {0xFFE0, 0xAD60}, {0xFC00, 0xAAA0},
    {0x07FF, 0x0575}, {0xC618, 0x528A}, {0x8410, 0x528A},
};

uint16_t ShadeOf(uint16_t text) {
  for (const ShadeEntry& e : kShades)
    if (e.text == text) return e.shade;
  return text;
}

uint16_t ClampColour(int32_t c) {
  return c < 0 || c > 0xFFFE ? 0xFFFF : static_cast<uint16_t>(c);
}

// A glyph as rows of bits, bit x of a row being pixel x from the left.
struct GlyphBits {
  int32_t w = 0, h = 0;
  uint32_t rows[24] = {};
};

// Rows of `bytesPerRow` bytes, most significant bit leftmost, taken from
// buffer at offset; blank when the bytes do not all lie inside the buffer.
bool ReadRows(const std::vector<uint8_t>& buffer, size_t offset, int32_t rows, int32_t bytesPerRow,
              GlyphBits& out) {
  const size_t n = static_cast<size_t>(rows) * bytesPerRow;
  if (offset > buffer.size() || buffer.size() - offset < n) return false;
  const uint8_t* p = buffer.data() + offset;
  for (int32_t r = 0; r < rows; ++r) {
    uint32_t bits = 0;
    for (int32_t b = 0; b < bytesPerRow; ++b)
      for (int32_t k = 0; k < 8; ++k)
        if (p[b] & (0x80 >> k)) bits |= 1u << (b * 8 + k);
    out.rows[r] = bits;
    p += bytesPerRow;
  }
  return true;
}

GlyphBits SmallHalf(const TFontBuffers& f, uint8_t byte) {
  GlyphBits g;
  g.w = 8;
  g.h = 15;
  ReadRows(f.Small, kSmallHalfBytes * byte, 15, 1, g);
  return g;
}

GlyphBits LargeHalf(const TFontBuffers& f, uint8_t byte) {
  GlyphBits g;
  g.w = 16;
  g.h = 24;
  ReadRows(f.Large, kLargeHalfBytes * byte, 24, 2, g);
  return g;
}

// Glyph number from a slot code: region 2 codes carry 20000.
int32_t GlyphOfCode(int16_t code) {
  return code >= 20000 ? code - 20000 + kRegion2First : code;
}

GlyphBits SmallFull(const TFontBuffers& f, int16_t code) {
  GlyphBits g;
  g.w = 16;
  g.h = 15;
  const int32_t m = GlyphOfCode(code);
  const size_t offset = m < kRegion2First
                            ? kSmallFullStart + kSmallFullBytes * m
                            : kSmallRegion2Start + kSmallFullBytes * (m - kRegion2First);
  ReadRows(f.Small, offset, 15, 2, g);
  return g;
}

GlyphBits LargeFull(const TFontBuffers& f, int16_t code) {
  GlyphBits g;
  g.w = 24;
  g.h = 24;
  const int32_t m = GlyphOfCode(code);
  const size_t offset = m < kRegion2First
                            ? kLargeFullStart + kLargeFullBytes * m
                            : kLargeRegion2Start + kLargeFullBytes * (m - kRegion2First);
  // The large font ends inside region 2 (at glyph 13866); later numbers
  // show a "?" in the cell instead of reading past the font.
  if (!ReadRows(f.Large, offset, 24, 3, g)) {
    const GlyphBits q = LargeHalf(f, '?');
    std::copy(std::begin(q.rows), std::end(q.rows), g.rows);
  }
  return g;
}

GlyphBits Scale(const GlyphBits& s, int32_t w, const uint8_t* cols) {
  GlyphBits g;
  g.w = w;
  g.h = 19;
  for (int32_t r = 0; r < 19; ++r) {
    const uint32_t src = s.rows[kMediumRows[r]];
    uint32_t bits = 0;
    for (int32_t c = 0; c < w; ++c)
      if (src & (1u << cols[c])) bits |= 1u << c;
    g.rows[r] = bits;
  }
  return g;
}

GlyphBits BitsFor(int range, int16_t code) {
  const TFontBuffers& f = FontBuffers(qel_ChineseType == 0 ? 0 : 1);
  switch (range) {
    case 0:
      return SmallHalf(f, static_cast<uint8_t>(code));
    case 1:
      return Scale(SmallHalf(f, static_cast<uint8_t>(code)), 10, kMediumHalfCols);
    case 2:
      return LargeHalf(f, static_cast<uint8_t>(code));
    case 3:
      return SmallFull(f, code);
    case 4:
      return Scale(SmallFull(f, code), 20, kMediumFullCols);
    default:
      return LargeFull(f, code);
  }
}

int32_t CellWidth(TTextSize size, uint8_t style) {
  return kCellWidth[static_cast<int>(size)] + (style == 1 ? 1 : 0);
}

uint16_t To555(uint16_t v) {
  return static_cast<uint16_t>((((v >> 6) << 5) & 0x7FFF) | (v & 0x1F));
}

}  // namespace

int ChooseMemoryClass(int64_t freeVideoKb) {
  if (freeVideoKb > 6300) return 2;
  if (freeVideoKb > 2400) return 1;
  return 0;
}

void SetGlyphCacheClass(int memoryClass) {
  // Ranges 1, 3, 4 and 6 as the memory classes give them; the medium ranges
  // get slots too, so that medium text can be drawn at all.
  static constexpr int32_t kCounts[3][kGlyphRanges] = {
      {100, 100, 40, 360, 200, 40},
      {100, 100, 60, 500, 300, 60},
      {100, 100, 100, 800, 400, 240},
  };
  const int c = std::clamp(memoryClass, 0, 2);
  std::copy(std::begin(kCounts[c]), std::end(kCounts[c]), qel_GlyphSlotCount);
}

Tqel_Chinese::Tqel_Chinese()
    : slots_(new Slot[kGlyphSlotTotal]), textRuns_(std::make_unique<TTextRunsCache>()) {
  for (int r = 0; r < kGlyphRanges; ++r) {
    // At least one slot, never more than the range holds: a range without
    // slots would divide by zero when it takes the next slot.
    counts_[r] = std::clamp(qel_GlyphSlotCount[r], 1, kGlyphRangeCapacity[r]);
    const RangeShape& s = kShapes[r];
    const int32_t rows = (counts_[r] + kGlyphAtlasColumns - 1) / kGlyphAtlasColumns;
    atlases_[r] = std::make_unique<plat::Surface>(kGlyphAtlasColumns * s.cellW, rows * s.cellH);
    atlases_[r]->SetColorKey(0);
    // A slot's cell picture is made when a glyph first lands in it (see
    // SlotPic): most slots stay empty for the first frames, and making all
    // of them is many small zeroed blocks at start-up.
    for (int32_t i = 0; i < counts_[r]; ++i) slots_[kGlyphRangeFirst[r] + i].Code = -1;
    size_t cells = 16;
    while (cells < 4 * static_cast<size_t>(counts_[r])) cells *= 2;
    index_[r].assign(cells, -1);
    // Every empty slot has the same key; the first one answers for it.
    IndexInsert(r, SlotKey(r, 0), 0);
  }
}

Tqel_Chinese::~Tqel_Chinese() {
  if (qel_Chinese == this) qel_Chinese = nullptr;
}

void Tqel_Chinese::SetColors(int32_t textColor, int32_t backColor) {
  TextColor = ClampColour(textColor);
  BackColor = ClampColour(backColor);
  ShadeColor = ShadeOf(TextColor);
}

uint16_t Tqel_Chinese::GlyphIndex(uint8_t lead, uint8_t trail) {
  if (lead < 0x80) return kGlyphSingleByte;
  if (lead <= 0xA0) return kGlyphNotChar;
  if (trail < 0x40) return kGlyphNotChar;
  const int32_t t = trail <= 0x7E ? trail - 0x40 : trail - 0x62;
  int32_t m;
  if (lead <= 0xA3)
    m = kRegion2First + 157 * (lead - 0xA1) + t;
  else if (lead <= 0xC5 || (lead == 0xC6 && trail < 0xA1))
    m = 157 * (lead - 0xA4) + t;
  else if (lead <= 0xC8)
    m = 13502 + 94 * (lead - 0xC6) + (trail - 0xA1);
  else
    m = 5401 + 157 * (lead - 0xC9) + t;
  return static_cast<uint16_t>(m);
}

void Tqel_Chinese::GetGlyphBits(uint8_t* buffer, int kind, int32_t position) {
  const TFontBuffers& f = FontBuffers(IsSimplifiedChinese(false) ? 0 : 1);
  const std::vector<uint8_t>* src = nullptr;
  int32_t n = 0;
  switch (kind) {
    case 1:
      src = &f.Small, n = 30;
      break;
    case 2:
      src = &f.Small, n = 15;
      break;
    case 3:
      src = &f.Large, n = 72;
      break;
    case 4:
      src = &f.Large, n = 48;
      break;
    default:
      return;
  }
  const int64_t first = static_cast<int64_t>(position) - n + 1;
  if (first < 0 || static_cast<int64_t>(position) >= static_cast<int64_t>(src->size())) return;
  std::memcpy(buffer, src->data() + first, static_cast<size_t>(n));
}

bool Tqel_Chinese::CopyGlyphBits(uint8_t* buffer, int kind, int32_t number) {
  const TFontBuffers& f = FontBuffers(IsSimplifiedChinese(false) ? 0 : 1);
  if (number < 0) return false;
  const auto m = static_cast<size_t>(number);
  const bool region2 = m >= kRegion2First;
  const std::vector<uint8_t>* src = nullptr;
  size_t offset = 0, n = 0;
  switch (kind) {
    case 1:
      src = &f.Small, n = kSmallFullBytes;
      offset = region2 ? kSmallRegion2Start + n * (m - kRegion2First) : kSmallFullStart + n * m;
      break;
    case 2:
      if (m > 0xFF) return false;
      src = &f.Small, n = kSmallHalfBytes, offset = n * m;
      break;
    case 3:
      src = &f.Large, n = kLargeFullBytes;
      offset = region2 ? kLargeRegion2Start + n * (m - kRegion2First) : kLargeFullStart + n * m;
      break;
    case 4:
      if (m > 0xFF) return false;
      src = &f.Large, n = kLargeHalfBytes, offset = n * m;
      break;
    default:
      return false;
  }
  if (offset + n > src->size()) return false;
  std::memcpy(buffer, src->data() + offset, n);
  return true;
}

int32_t Tqel_Chinese::TextWidth(TTextSize size, const std::string& text, uint8_t style) {
  const int32_t c = CellWidth(size, style);
  int32_t w = 0;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    if (i + 1 >= n) {
      w += c;
      ++i;
      continue;
    }
    const uint16_t m = GlyphIndex(static_cast<uint8_t>(text[i]), static_cast<uint8_t>(text[i + 1]));
    if (m == kGlyphNotChar) {
      w += c;
      i += 2;
    } else if (m > kLastGlyph) {
      w += c;
      ++i;
    } else {
      w += 2 * c;
      i += 2;
    }
  }
  return w;
}

int32_t Tqel_Chinese::TextWidthSmall(const std::string& text, uint8_t style) {
  return TextWidth(TTextSize::Small, text, style);
}
int32_t Tqel_Chinese::TextWidthMedium(const std::string& text, uint8_t style) {
  return TextWidth(TTextSize::Medium, text, style);
}
int32_t Tqel_Chinese::TextWidthLarge(const std::string& text, uint8_t style) {
  return TextWidth(TTextSize::Large, text, style);
}

namespace {

// Whole texts keep their runs only for draws onto surfaces, where every
// glyph is a copy of its slot's runs (keyed) or of its atlas cell (opaque);
// texts, places and line heights past these bounds are drawn glyph by glyph.
bool KeptWhole(size_t bytes, int32_t x, int32_t y, int32_t lineHeight) {
  constexpr int32_t kNear = 1 << 24;
  return bytes > 0 && bytes <= 4096 && x > -kNear && x < kNear && y > -kNear && y < kNear &&
         lineHeight > -4096 && lineHeight < 4096;
}

}  // namespace

int32_t Tqel_Chinese::Layout(TTextSize size, int32_t x, int32_t y, uint8_t style, int32_t textColor,
                             int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                             std::string_view text, const Target& target) {
  // An empty text draws nothing and has nothing to lay out (a window's
  // empty lines are drawn every frame); the colours are restored as after
  // any draw.
  if (text.empty()) {
    SetColors(TextColor, BackColor);
    return y + lineHeight;
  }
  if (!target.surface || !KeptWhole(text.size(), x, y, lineHeight))
    return LayoutGlyphs(size, x, y, style, textColor, backColor, wrapWidth, lineHeight, text,
                        target, nullptr);
  const TTextRunsKey key{text,
                         wrapWidth,
                         lineHeight,
                         ClampColour(textColor),
                         ClampColour(backColor),
                         qel_ChineseType,
                         static_cast<uint8_t>(size),
                         style,
                         !target.transparent};
  const uint32_t tables = GBBig5TablesVersion();
  if (TTextRuns* kept = textRuns_->Find(key); kept && kept->Tables == tables) {
    // The text's runs stand for it whatever its glyphs' slots hold now:
    // each glyph is only looked up again when a slot it came from holds
    // another glyph, so the slots move as the glyph by glyph draw would
    // move them, and the text is not laid out again.
    if (!Current(kept->Glyphs)) LookUpAgain(*kept, style);
    TTextRunsCache::Draw(*kept, *target.surface, x, y);
    return y + kept->Next;
  }
  GlyphRecord record;
  record.X0 = x;
  record.Y0 = y;
  const int32_t next = LayoutGlyphs(size, x, y, style, textColor, backColor, wrapWidth, lineHeight,
                                    text, target, &record);
  Keep(key, record, next - y, target.transparent, tables);
  return next;
}

void Tqel_Chinese::DrawParts(int32_t x, int32_t y, uint8_t style, int32_t textColor,
                             int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                             const std::string& source, TTextPartsPlan plan,
                             plat::Surface& target) {
  const Target opaque{&target, nullptr, false};
  const uint16_t text = ClampColour(textColor), back = ClampColour(backColor);
  std::vector<TTextPart> parts;
  if (!KeptWhole(source.size(), x, y, lineHeight)) {
    plan(source, x, y, wrapWidth, lineHeight, text, back, parts);
    for (const TTextPart& p : parts)
      Layout(TTextSize::Small, p.X, p.Y, style, p.TextColor, p.BackColor, INT32_MAX, lineHeight,
             p.Text, opaque);
    return;
  }
  const TTextRunsKey key{source,
                         wrapWidth,
                         lineHeight,
                         text,
                         back,
                         qel_ChineseType,
                         static_cast<uint8_t>(TTextSize::Small),
                         style,
                         true,
                         reinterpret_cast<uintptr_t>(plan)};
  const uint32_t tables = GBBig5TablesVersion();
  if (TTextRuns* kept = textRuns_->Find(key); kept && kept->Tables == tables) {
    if (!Current(kept->Glyphs)) LookUpAgain(*kept, style);
    TTextRunsCache::Draw(*kept, target, x, y);
    return;
  }
  plan(source, x, y, wrapWidth, lineHeight, text, back, parts);
  GlyphRecord record;
  record.X0 = x;
  record.Y0 = y;
  // The parts one after another, each as its own opaque draw lays it out:
  // the whole's runs hold later cells over earlier ones, as the draws leave
  // them on the surface.
  for (const TTextPart& p : parts)
    if (!p.Text.empty())
      LayoutGlyphs(TTextSize::Small, p.X, p.Y, style, p.TextColor, p.BackColor, INT32_MAX,
                   lineHeight, p.Text, opaque, &record);
  Keep(key, record, 0, false, tables);
}

bool Tqel_Chinese::Current(const std::vector<TGlyphUse>& glyphs) const {
  return std::all_of(glyphs.begin(), glyphs.end(),
                     [&](const TGlyphUse& g) { return slots_[g.Slot].Generation == g.Generation; });
}

void Tqel_Chinese::Keep(const TTextRunsKey& key, GlyphRecord& record, int32_t next,
                        bool transparent, uint32_t tables) {
  // A glyph of the text may have taken the slot of an earlier one: then the
  // text has no runs of its own until it is drawn again.
  const bool current = record.AllRuns && Current(record.Uses);
  TTextRuns& made = textRuns_->Store(key);
  // A whole without a glyph (a text in parts whose plan gave none) is kept
  // as empty runs, which draw nothing.
  const bool composed =
      current &&
      (record.Uses.empty() || (transparent ? TTextRunsCache::Compose(made, record.Placed)
                                           : TTextRunsCache::ComposeBlocks(made, record.Blocks)));
  if (!composed) {
    textRuns_->Erase(key);
    return;
  }
  made.Next = next;
  made.Tables = tables;
  made.Glyphs = std::move(record.Uses);
}

void Tqel_Chinese::LookUpAgain(TTextRuns& kept, uint8_t style) {
  const uint16_t oldText = TextColor, oldBack = BackColor;
  const uint8_t oldStyle = Style;
  Style = style;
  for (TGlyphUse& g : kept.Glyphs) {
    if (g.TextColor != TextColor || g.BackColor != BackColor) SetColors(g.TextColor, g.BackColor);
    const int32_t index = FindOrRender(g.Range, g.Code, false);
    g.Slot = kGlyphRangeFirst[g.Range] + index;
    g.Generation = slots_[g.Slot].Generation;
  }
  SetColors(oldText, oldBack);
  Style = oldStyle;
}

const plat::Surface* Tqel_Chinese::Atlas(int range) const {
  auto& self = const_cast<Tqel_Chinese&>(*this);
  for (int32_t i = 0; i < counts_[range]; ++i)
    if (slots_[kGlyphRangeFirst[range] + i].Pending) self.RenderPending(range, i);
  return atlases_[range].get();
}

void Tqel_Chinese::RenderPending(int range, int32_t index) {
  Slot& s = slots_[kGlyphRangeFirst[range] + index];
  const uint16_t oldText = TextColor, oldBack = BackColor;
  const uint8_t oldStyle = Style;
  SetColors(s.Text, s.Back);
  Style = s.Style;
  Render(range, s, index);
  s.Pending = false;
  SetColors(oldText, oldBack);
  Style = oldStyle;
}

int32_t Tqel_Chinese::LayoutGlyphs(TTextSize size, int32_t x, int32_t y, uint8_t style,
                                   int32_t textColor, int32_t backColor, int32_t wrapWidth,
                                   int32_t lineHeight, std::string_view text, const Target& target,
                                   GlyphRecord* record) {
  ++layouts_;
  const uint16_t oldText = TextColor, oldBack = BackColor;
  const uint8_t oldStyle = Style;
  SetColors(textColor, backColor);
  Style = style;
  const int32_t c = CellWidth(size, style);
  const int32_t x0 = x;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    uint16_t m = 0xFFFF;  // none: one byte left
    if (i + 1 < n) {
      const uint16_t big5 =
          GBPairToBig5(static_cast<uint8_t>(text[i]), static_cast<uint8_t>(text[i + 1]));
      m = GlyphIndex(static_cast<uint8_t>(big5 >> 8), static_cast<uint8_t>(big5 & 0xFF));
    }
    bool full = false;
    int16_t code;
    size_t step;
    if (m == kGlyphNotChar) {
      code = '?';
      step = 2;
    } else if (m > kLastGlyph) {
      code = static_cast<uint8_t>(text[i]);
      step = 1;
    } else {
      full = true;
      code = static_cast<int16_t>(m < kRegion2First ? m : m - kRegion2First + 20000);
      step = 2;
    }
    const int32_t advance = full ? 2 * c : c;
    // Widths are compared in 64 bits: a caller's huge x must not overflow.
    if (static_cast<int64_t>(x) - x0 + advance > wrapWidth) {
      x = x0;
      y += lineHeight;
    }
    DrawGlyph(size, full, code, x, y, target, record);
    x += advance;
    i += step;
  }
  SetColors(oldText, oldBack);
  Style = oldStyle;
  return y + lineHeight;
}

int32_t Tqel_Chinese::FindOrRender(int range, int16_t code, bool render) {
  const int32_t first = kGlyphRangeFirst[range];
  const int32_t count = counts_[range];
  const uint16_t script = qel_ChineseType;
  const auto matches = [&](const Slot& s) {
    return s.Code == code && s.Style == Style && s.Back == BackColor && s.Text == TextColor &&
           s.Script == script;
  };
  const uint64_t key = GlyphKey(code, Style, BackColor, TextColor, script);
  const auto found = [&](int32_t i) {
    if (render && slots_[first + i].Pending) RenderPending(range, i);
    return i;
  };
  if (const int32_t hit = IndexFind(range, key); hit >= 0) {
    if (matches(slots_[first + hit])) return found(hit);
    // Two scripts that share their low byte: the walk decides.
    for (int32_t i = 0; i < count; ++i)
      if (matches(slots_[first + i])) return found(i);
  }
  const int32_t i = cursors_[range];
  cursors_[range] = (i + 1) % count;
  Slot& s = slots_[first + i];
  // The slot's old key now points at the next slot that holds it, if any.
  const uint64_t oldKey = SlotKey(range, i);
  const bool heldOldKey = IndexFind(range, oldKey) == i;
  if (heldOldKey) IndexErase(range, oldKey);
  s.Code = code;
  s.Style = Style;
  s.Back = BackColor;
  s.Text = TextColor;
  s.Script = script;
  ++s.Generation;
  if (heldOldKey) {
    // Only a range where two slots ever held one key can hold the old key
    // elsewhere: the walk over its slots is left out otherwise.
    const int32_t next = slots_[first].SharedKeys ? FirstSlotWithKey(range, oldKey) : -1;
    if (next >= 0) IndexInsert(range, oldKey, next);
  }
  const int32_t holder = IndexFind(range, key);
  if (holder >= 0) slots_[first].SharedKeys = true;
  if (holder < 0) {
    IndexInsert(range, key, i);
  } else if (i < holder) {
    IndexErase(range, key);
    IndexInsert(range, key, i);
  }
  s.Pending = !render;
  if (render) Render(range, s, i);
  return i;
}

uint64_t Tqel_Chinese::SlotKey(int range, int32_t slot) const {
  const Slot& s = slots_[kGlyphRangeFirst[range] + slot];
  return GlyphKey(s.Code, s.Style, s.Back, s.Text, s.Script);
}

namespace {
size_t GlyphHome(uint64_t key, size_t mask) {
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}
}  // namespace

int32_t Tqel_Chinese::IndexFind(int range, uint64_t key) const {
  const std::vector<int32_t>& cells = index_[range];
  const size_t mask = cells.size() - 1;
  for (size_t p = GlyphHome(key, mask);; p = (p + 1) & mask) {
    const int32_t slot = cells[p];
    if (slot < 0) return -1;
    if (SlotKey(range, slot) == key) return slot;
  }
}

void Tqel_Chinese::IndexInsert(int range, uint64_t key, int32_t slot) {
  std::vector<int32_t>& cells = index_[range];
  const size_t mask = cells.size() - 1;
  size_t p = GlyphHome(key, mask);
  while (cells[p] >= 0) p = (p + 1) & mask;
  cells[p] = slot;
}

// Removes key's cell and shifts later cells of its probe run back, so that
// no lookup stops early at the hole.
void Tqel_Chinese::IndexErase(int range, uint64_t key) {
  std::vector<int32_t>& cells = index_[range];
  const size_t mask = cells.size() - 1;
  size_t hole = GlyphHome(key, mask);
  while (cells[hole] >= 0 && SlotKey(range, cells[hole]) != key) hole = (hole + 1) & mask;
  if (cells[hole] < 0) return;
  for (size_t q = (hole + 1) & mask; cells[q] >= 0; q = (q + 1) & mask) {
    const size_t home = GlyphHome(SlotKey(range, cells[q]), mask);
    // The cell at q may move to the hole when the hole lies on its probe
    // path, from its home up to q.
    if (((q - home) & mask) >= ((q - hole) & mask)) {
      cells[hole] = cells[q];
      hole = q;
    }
  }
  cells[hole] = -1;
}

int32_t Tqel_Chinese::FirstSlotWithKey(int range, uint64_t key) const {
  const int32_t first = kGlyphRangeFirst[range];
  for (int32_t i = 0; i < counts_[range]; ++i) {
    const Slot& s = slots_[first + i];
    if (GlyphKey(s.Code, s.Style, s.Back, s.Text, s.Script) == key) return i;
  }
  return -1;
}

Tqel_PlainPic& Tqel_Chinese::SlotPic(int range, Slot& slot) {
  if (!slot.Pic.FAllocated) {
    slot.Pic.SetSize(kShapes[range].cellW, kShapes[range].cellH);
    slot.Pic.SetTransparent(true);
  }
  return slot.Pic;
}

void Tqel_Chinese::Render(int range, Slot& slot, int32_t index) {
  const RangeShape& shape = kShapes[range];
  Tqel_PlainPic& pic = SlotPic(range, slot);
  uint16_t* px = pic.FPixels;
  const int32_t w = pic.FWidth;
  const auto at = [&](int32_t x, int32_t y) -> uint16_t& {
    return px[static_cast<size_t>(y) * w + x];
  };
  std::fill(px, px + static_cast<size_t>(w) * pic.FHeight, Style == 1 ? BackColor : 0);
  if (Style != 1 && Style != 2)  // plain, and the styles no caller uses
    for (int32_t y = 0; y < shape.glyphH; ++y)
      for (int32_t x = 0; x < shape.glyphW; ++x) at(x, y) = BackColor;

  const GlyphBits bits = BitsFor(range, slot.Code);
  for (int32_t y = bits.h - 1; y >= 0; --y) {
    const uint32_t row = bits.rows[y];
    if (!row) continue;
    for (int32_t x = bits.w - 1; x >= 0; --x) {
      if (!(row & (1u << x))) continue;
      if (Style == 2) {
        if (at(x + 1, y + 1) != TextColor) at(x + 1, y + 1) = ShadowColor;
      } else if (Style == 1) {
        for (auto [dx, dy] : {std::pair{1, 0}, {1, 1}, {0, 1}})
          if (at(x + dx, y + dy) != TextColor) at(x + dx, y + dy) = ShadeColor;
        for (auto [dx, dy] : {std::pair{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}})
          if (at(x + dx, y + dy) == 0) at(x + dx, y + dy) = ShadowColor;
      }
      at(x, y) = TextColor;
    }
  }

  // Into the atlas cell, row by row.
  plat::Surface& atlas = *atlases_[range];
  const int32_t ax = (index % kGlyphAtlasColumns) * shape.cellW;
  const int32_t ay = (index / kGlyphAtlasColumns) * shape.cellH;
  const plat::SurfaceLock lock = atlas.Lock();
  for (int32_t y = 0; y < shape.cellH; ++y) {
    auto* dst = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(lock.Bits) +
                                            static_cast<size_t>(ay + y) * lock.Pitch) +
                ax;
    const uint16_t* src = px + static_cast<size_t>(y) * w;
    if (qel_Rgb555)
      for (int32_t x = 0; x < shape.cellW; ++x) dst[x] = To555(src[x]);
    else
      std::memcpy(dst, src, static_cast<size_t>(shape.cellW) * 2);
  }
  // The runs are taken from the atlas cell as it now stands (converted for
  // a 15-bit display), under the atlas's key, so a draw from them writes
  // what the keyed copy of the cell writes.
  const auto size = static_cast<TTextSize>(range % 3);
  const int32_t c = CellWidth(size, Style);
  const auto* cell = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(lock.Bits) +
                                                       static_cast<size_t>(ay) * lock.Pitch) +
                     ax;
  if (!slot.Runs.Encode(cell, range >= 3 ? 2 * c : c, kLineHeight[range % 3], lock.Pitch,
                        atlas.ColorKey()))
    slot.Runs.Clear();
  atlas.Unlock();
}

void Tqel_Chinese::DrawGlyph(TTextSize size, bool full, int16_t code, int32_t x, int32_t y,
                             const Target& target, GlyphRecord* record) {
  const int range = static_cast<int>(size) + (full ? 3 : 0);
  const int32_t index = FindOrRender(range, code);
  const int32_t c = CellWidth(size, Style);
  const int32_t shownW = full ? 2 * c : c;
  const int32_t shownH = kLineHeight[static_cast<int>(size)];
  const Slot& slot = slots_[kGlyphRangeFirst[range] + index];
  const bool fromRuns = target.surface && target.transparent && atlases_[range]->HasColorKey() &&
                        slot.Runs.Width() == shownW && slot.Runs.Height() == shownH;
  if (record) {
    record->AllRuns = record->AllRuns && (fromRuns || (target.surface && !target.transparent));
    if (target.surface && !target.transparent) {
      const RangeShape& shape = kShapes[range];
      const plat::Surface& atlas = *atlases_[range];
      const int32_t ax = (index % kGlyphAtlasColumns) * shape.cellW;
      const int32_t ay = (index / kGlyphAtlasColumns) * shape.cellH;
      record->Blocks.push_back(
          TPlacedBlock{atlas.Pixels() + static_cast<size_t>(ay) * (atlas.Pitch() / 2) + ax,
                       atlas.Pitch(), shownW, shownH, x - record->X0, y - record->Y0});
    }
    record->Uses.push_back(TGlyphUse{kGlyphRangeFirst[range] + index, slot.Generation, code,
                                     static_cast<uint8_t>(range), TextColor, BackColor});
    record->Placed.push_back(TPlacedGlyph{&slot.Runs, x - record->X0, y - record->Y0});
  }
  if (fromRuns) {
    // The keyed copy of the cell, from its runs, clipped as the surface
    // copy clips.
    DrawRunsClipped(slot.Runs, *target.surface, x, y);
  } else if (target.surface) {
    const RangeShape& shape = kShapes[range];
    const int32_t ax = (index % kGlyphAtlasColumns) * shape.cellW;
    const int32_t ay = (index / kGlyphAtlasColumns) * shape.cellH;
    target.surface->Draw(x, y, *atlases_[range], plat::Rect(ax, ay, ax + shownW, ay + shownH),
                         target.transparent ? plat::KeyUse::UseSourceKey : plat::KeyUse::Ignore);
  } else if (target.pic && target.pic->FPixels) {
    Slot& s = slots_[kGlyphRangeFirst[range] + index];
    Tqel_PlainPic& cell = SlotPic(range, s);
    if (target.transparent) cell.SetKeyColor(BackColor);
    target.pic->DrawRect(x, y, cell, TRect{0, 0, shownW, shownH},
                         target.transparent ? Keying::On : Keying::Off);
  }
}

int32_t Tqel_Chinese::DrawText(int32_t x, int32_t y, uint8_t style, int32_t textColor,
                               int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                               const std::string& text, plat::Surface& target, bool transparent) {
  return Layout(TTextSize::Small, x, y, style, textColor, backColor, wrapWidth, lineHeight, text,
                Target{&target, nullptr, transparent});
}

int32_t Tqel_Chinese::DrawMediumText(int32_t x, int32_t y, uint8_t style, int32_t textColor,
                                     int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                                     const std::string& text, plat::Surface& target,
                                     bool transparent) {
  return Layout(TTextSize::Medium, x, y, style, textColor, backColor, wrapWidth, lineHeight, text,
                Target{&target, nullptr, transparent});
}

int32_t Tqel_Chinese::DrawLargeText(int32_t x, int32_t y, uint8_t style, int32_t textColor,
                                    int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                                    const std::string& text, plat::Surface& target,
                                    bool transparent) {
  return Layout(TTextSize::Large, x, y, style, textColor, backColor, wrapWidth, lineHeight, text,
                Target{&target, nullptr, transparent});
}

int32_t Tqel_Chinese::DrawTextToPic(int32_t x, int32_t y, uint8_t style, int32_t textColor,
                                    int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                                    const std::string& text, Tqel_PlainPic& target,
                                    bool transparent) {
  return Layout(TTextSize::Small, x, y, style, textColor, backColor, wrapWidth, lineHeight, text,
                Target{nullptr, &target, transparent});
}

int32_t Tqel_Chinese::DrawLargeTextToPic(int32_t x, int32_t y, uint8_t style, int32_t textColor,
                                         int32_t backColor, int32_t wrapWidth, int32_t lineHeight,
                                         const std::string& text, Tqel_PlainPic& target,
                                         bool transparent) {
  return Layout(TTextSize::Large, x, y, style, textColor, backColor, wrapWidth, lineHeight, text,
                Target{nullptr, &target, transparent});
}

int32_t Tqel_Chinese::DrawSized(int fontType, int32_t x, int32_t y, uint8_t style,
                                int32_t textColor, int32_t backColor, int32_t wrapWidth,
                                int32_t lineHeight, const std::string& text, plat::Surface& target,
                                bool transparent) {
  if (fontType < 0 || fontType > 2) return y;
  return Layout(static_cast<TTextSize>(fontType), x, y, style, textColor, backColor, wrapWidth,
                lineHeight, text, Target{&target, nullptr, transparent});
}
