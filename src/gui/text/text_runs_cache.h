#pragma once
// Whole texts drawn keyed onto surfaces, kept as one set of runs each: the
// runs of a text's glyphs composed in the order the renderer draws them,
// so that a label or a chat line drawn again every frame costs one keyed
// copy instead of a glyph lookup and a copy per character. An entry says
// which glyph slots it was made from (and their generations): it stands for
// the text only while every one of them still holds what it held.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/pictures/keyed_runs.h"
#include "platform/surface.h"

// Everything a text's look depends on besides the glyph slots.
struct TTextRunsKey {
  std::string_view Text;
  int32_t WrapWidth = 0, LineHeight = 0;
  uint16_t TextColor = 0, BackColor = 0, Script = 0;
  uint8_t Size = 0, Style = 0;
  // Drawn with its cells' backgrounds (the surface copy without the key).
  bool Opaque = false;
  // The plan that laid a text drawn in parts out (0 for a text drawn whole).
  uintptr_t Plan = 0;
};

// A glyph slot and the generation it had when the text was composed, and
// the glyph it holds for the text (its range and code), so that a kept
// text can look its glyphs up again without laying itself out.
struct TGlyphUse {
  int32_t Slot;
  uint32_t Generation;
  int16_t Code = 0;
  uint8_t Range = 0;
  // The colours it was drawn in (a text drawn in parts has several).
  uint16_t TextColor = 0, BackColor = 0;
};

// A glyph as the text places it: its runs, at x, y from the text's origin.
struct TPlacedGlyph {
  const TKeyedRuns* Runs;
  int64_t X, Y;
};

// A glyph's whole cell as an opaque draw copies it: w x h pixels from
// Pixels (Pitch bytes a row), at x, y from the text's origin.
struct TPlacedBlock {
  const uint16_t* Pixels;
  int32_t Pitch, W, H;
  int64_t X, Y;
};

struct TTextRuns {
  TKeyedRuns Runs;
  // The runs' first row, from the text's origin (a negative line height
  // stacks lines upwards).
  int32_t Top = 0;
  // What the layout returns, from the origin's y.
  int32_t Next = 0;
  // The code tables' version the glyph numbers were taken under.
  uint32_t Tables = 0;
  std::vector<TGlyphUse> Glyphs;
  uint64_t Used = 0;
};

class TTextRunsCache {
 public:
  // Texts kept at most; past it the older half by last use goes.
  static constexpr size_t kMaxTexts = 2048;

  TTextRunsCache();
  ~TTextRunsCache();
  TTextRunsCache(const TTextRunsCache&) = delete;
  TTextRunsCache& operator=(const TTextRunsCache&) = delete;

  // The entry of key (marked as used now), or null.
  TTextRuns* Find(const TTextRunsKey& key);
  // A fresh entry for key, replacing one it had.
  TTextRuns& Store(const TTextRunsKey& key);
  void Erase(const TTextRunsKey& key);
  size_t Size() const;

  // Composes the glyphs into entry's runs, later glyphs over earlier ones;
  // false (the entry left empty) when the text is too large to keep.
  static bool Compose(TTextRuns& entry, const std::vector<TPlacedGlyph>& glyphs);
  // The same for an opaque draw: every pixel of every cell is copied, later
  // cells over earlier ones, whatever its value.
  static bool ComposeBlocks(TTextRuns& entry, const std::vector<TPlacedBlock>& blocks);
  // The keyed copy of entry's runs with the text's origin at x, y, clipped
  // to the target.
  static void Draw(const TTextRuns& entry, plat::Surface& target, int32_t x, int32_t y);

 private:
  struct Map;
  std::unique_ptr<Map> map_;
  uint64_t clock_ = 0;
};

// The keyed copy of runs with their top-left at x, y, clipped to the target
// (in 64 bits: a caller's point may lie far off).
void DrawRunsClipped(const TKeyedRuns& runs, plat::Surface& target, int64_t x, int64_t y);
