#include "graphics/sprites/dravmem8bit.h"

#include <algorithm>

#include "graphics/sprites/dye_tables.h"

int32_t SpriteHitX = 0;
int32_t SpriteHitY = 0;

namespace {

// The checker and dye table a dye number stands for: dyes 11..19 are dyes
// 1..9 drawn half transparent, 31..38 the dyes 21..28; 10 and 20 are half
// transparent without a dye. The table is null for "no dye".
struct DyeChoice {
  int32_t checker;
  const uint16_t* table;
};

DyeChoice ChooseDye(int32_t checker, int32_t dye) {
  int32_t used = dye;
  if (dye >= 10 && dye <= 20) {
    checker = 1;
    used = dye % 10;
  } else if (dye >= 31) {
    checker = 1;
    used = dye % 10 + 20;
  }
  return {checker, used == 0 ? nullptr : DyeTable(used)};
}

// One row at full size. Pixel c is left transparent under the checker when
// c + phase is even.
void ExpandRow(uint16_t* out, const uint8_t* in, int32_t width, const uint16_t* palette,
               const uint16_t* dye, bool checker, int32_t phase) {
  if (!checker) {
    if (dye)
      for (int32_t c = 0; c < width; ++c) out[c] = dye[palette[in[c]]];
    else
      for (int32_t c = 0; c < width; ++c) out[c] = palette[in[c]];
    return;
  }
  for (int32_t c = 0; c < width; ++c) {
    if (((c + phase) & 1) == 0)
      out[c] = 0;
    else
      out[c] = dye ? dye[palette[in[c]]] : palette[in[c]];
  }
}

int32_t Reduced(int32_t side) {
  return side < 2 ? 0 : side - (side + 3) / 4;
}

}  // namespace

void Tdravmem8bit::SetCapacity(int32_t width, int32_t height) {
  if (width < 0 || height < 0) width = height = 0;
  const int64_t bytes = int64_t{width} * height * 2 + 8;
  CapacityWidth = width;
  CapacityHeight = height;
  if (storage_ && bytes == BufferSize) return;
  // Zeroed pages from calloc: a frame touches only the rows it expands.
  storage_ = ZeroedBlock<uint16_t>(static_cast<size_t>(bytes / 2));
  Buffer = storage_.get();
  BufferSize = static_cast<int32_t>(bytes);
  Clear();
}

bool Tdravmem8bit::Fits(int32_t width, int32_t height) const {
  return Buffer && width >= 0 && height >= 0 &&
         int64_t{width} * height <= int64_t{CapacityWidth} * CapacityHeight;
}

bool Tdravmem8bit::ExpandFrame(int32_t x, int32_t y, int32_t checker, int32_t width, int32_t height,
                               const uint8_t* frame, const uint16_t* palette, int32_t dye) {
  if (!Fits(width, height) || (checker != 0 && checker != 1) || dye < 0 || dye > kDyeTableCount ||
      !frame || !palette) {
    Clear();
    return false;
  }
  Width = width;
  Height = height;
  Expand(x, y, checker, frame, palette, dye);
  return true;
}

bool Tdravmem8bit::ExpandFrameSmall(int32_t x, int32_t y, int32_t checker, int32_t width,
                                    int32_t height, const uint8_t* frame, const uint16_t* palette,
                                    int32_t dye) {
  if (!Fits(width, height) || (checker != 0 && checker != 1) || dye < 0 || dye > kDyeTableCount ||
      !frame || !palette) {
    Clear();
    return false;
  }
  Width = width;
  Height = height;
  ExpandSmall(x, y, checker, frame, palette, dye);
  return Width > 0 && Height > 0;
}

void Tdravmem8bit::Expand(int32_t x, int32_t y, int32_t checker, const uint8_t* frame,
                          const uint16_t* palette, int32_t dye) {
  const DyeChoice choice = ChooseDye(checker, dye);
  for (int32_t r = 0; r < Height; ++r) {
    ExpandRow(Buffer + static_cast<size_t>(r) * Width, frame + static_cast<size_t>(r) * Width,
              Width, palette, choice.table, choice.checker == 1, (r + x + y) & 1);
  }
}

// The three-quarter form takes the same dye choice as the full one, so a
// figure drawn half transparent stays half transparent when it is small;
// under the checker the colours are left undyed, as the small form always
// does for a caller's checker.
void Tdravmem8bit::ExpandSmall(int32_t x, int32_t y, int32_t checker, const uint8_t* frame,
                               const uint16_t* palette, int32_t dye) {
  const DyeChoice choice = ChooseDye(checker, dye);
  const bool halfTransparent = choice.checker == 1;
  const uint16_t* table = halfTransparent ? nullptr : choice.table;
  const int32_t srcWidth = Width;
  const int32_t outWidth = Reduced(Width);
  const int32_t outHeight = Reduced(Height);
  uint16_t* out = Buffer;
  int32_t rOut = 0;
  for (int32_t r = 0; r < Height && rOut < outHeight; ++r) {
    if (r % 4 == 0) continue;
    const uint8_t* in = frame + static_cast<size_t>(r) * srcWidth;
    const int32_t phase = (rOut + x + y) & 1;
    int32_t cOut = 0;
    for (int32_t c = 0; c < srcWidth && cOut < outWidth; ++c) {
      if (c % 4 == 0) continue;
      uint16_t px;
      if (halfTransparent && ((cOut + phase) & 1) == 0)
        px = 0;
      else
        px = table ? table[palette[in[c]]] : palette[in[c]];
      out[cOut++] = px;
    }
    out += outWidth;
    ++rOut;
  }
  Width = outWidth;
  Height = outHeight;
}

void Tdravmem8bit::DrawTo(int32_t x, int32_t y, const void* owner, Keying keyed,
                          Tqel_PlainPic& target) {
  if (Width <= 0 || Height <= 0 || !Buffer) return;
  Surface.FWidth = Width;
  Surface.FHeight = Height;
  Surface.FPitch = 2 * Width;
  Surface.FPixels = Buffer;
  Surface.FAllocated = false;
  Surface.SetTransparent(keyed == Keying::On);
  if (keyed == Keying::On) Surface.SetKeyColor(0);
  target.DrawAndHitTest(owner, SpriteHitX, SpriteHitY, x, y, Surface, keyed);
}

bool Tdravmem8bit::DrawFrame(uint64_t serial, int32_t frameIndex, bool small, int32_t x, int32_t y,
                             int32_t checker, int32_t width, int32_t height, const uint8_t* frame,
                             const uint16_t* palette, int32_t dye, const void* owner,
                             Tqel_PlainPic& target) {
  const auto expand = [&] {
    return small ? ExpandFrameSmall(x, y, checker, width, height, frame, palette, dye)
                 : ExpandFrame(x, y, checker, width, height, frame, palette, dye);
  };
  const bool valid = Fits(width, height) && (checker == 0 || checker == 1) && dye >= 0 &&
                     dye <= kDyeTableCount && frame && palette;
  if (!valid || serial == 0) {
    if (!expand()) return false;
    DrawTo(x, y, owner, Keying::On, target);
    return true;
  }
  // Under the checker every other pixel is left out by the position's
  // parity, so the two parities are two entries.
  const DyeChoice choice = ChooseDye(checker, dye);
  const ExpandedFrameKey key{
      serial, frameIndex, palette,
      dye,    small,      static_cast<uint8_t>(choice.checker == 1 ? 1 + ((x + y) & 1) : 0)};
  const TKeyedRuns* runs = Runs.Find(key);
  if (!runs) {
    if (!expand()) return false;
    runs = Runs.Store(key, Buffer, Width, Height);
    if (!runs) {
      DrawTo(x, y, owner, Keying::On, target);
      return true;
    }
  }
  target.DrawRunsAndHitTest(owner, SpriteHitX, SpriteHitY, x, y, *runs);
  return true;
}

void Tdravmem8bit::CopyToBitmap(Tqel_MemSur& bitmap, Keying keyed) {
  if (!bitmap.FPixels || !Buffer) return;
  const int32_t rows = std::min(Height, bitmap.FHeight);
  const int32_t cols = std::min(Width, bitmap.FWidth);
  for (int32_t r = 0; r < rows; ++r) {
    const uint16_t* in = Buffer + static_cast<size_t>(r) * Width;
    uint16_t* out = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(bitmap.FPixels) +
                                                static_cast<size_t>(r) * bitmap.FPitch);
    for (int32_t c = 0; c < cols; ++c)
      if (keyed == Keying::Off || in[c] != 0) out[c] = in[c];
  }
}
