#include "graphics/pictures/qel_mem8bit.h"

#include <algorithm>
#include <cstring>

#include "graphics/pictures/entry_source.h"
#include "platform/errors.h"

namespace {

constexpr int32_t kMaxPaletteBytes = 512;
// A pair of packed bytes expands to at most 255 pixels, a raw byte to one:
// no entry can describe more than 128 pixels per packed byte.
constexpr int64_t kMaxPixelsPerPackedByte = 128;

}  // namespace

bool Tqel_Mem8bit::IsKeyColorAt(int32_t x, int32_t y, uint16_t colour) const {
  return Tqel_MemSur::IsKeyColorAt(x, y, colour);
}

namespace {

// The one walk over packed rows, for index output and for colour output:
// put(out, index, n) writes a run of one index, copy(out, bytes, n) a raw
// stretch. Returns how many pixels were written, from the start.
template <typename Put, typename Copy>
size_t WalkPackedRows(const std::vector<uint8_t>& packed, int32_t width, int32_t height,
                      const Put& put, const Copy& copy) {
  const size_t total = static_cast<size_t>(width) * static_cast<size_t>(height);
  const size_t size = packed.size();
  size_t in = 0, out = 0;
  for (int32_t row = 0; row < height && out < total; ++row) {
    int64_t column = 0;
    while (column < width) {
      if (in >= size) return out;  // the packed data ended early
      const uint8_t count = packed[in++];
      if (count > 0) {
        if (in >= size) return out;
        const uint8_t index = packed[in++];
        const size_t n = std::min<size_t>(count, total - out);
        put(out, index, n);
        out += n;
        column += count;
        if (out >= total) return out;
      } else {
        // The rest of the row follows raw and ends it.
        size_t n = static_cast<size_t>(width - column);
        n = std::min({n, size - in, total - out});
        copy(out, packed.data() + in, n);
        in += n;
        out += n;
        break;
      }
    }
  }
  return out;
}

}  // namespace

void Tqel_Mem8bit::UnpackRows(const std::vector<uint8_t>& packed, int32_t width, int32_t height,
                              std::vector<uint8_t>& indices) {
  indices.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  uint8_t* to = indices.data();
  WalkPackedRows(
      packed, width, height,
      [to](size_t at, uint8_t index, size_t n) { std::memset(to + at, index, n); },
      [to](size_t at, const uint8_t* bytes, size_t n) { std::memcpy(to + at, bytes, n); });
}

namespace {

// Runs of one colour are most of a scene picture (its keyed background):
// four pixels a store.
void FillPixels(uint16_t* to, size_t n, uint16_t colour) {
  const uint64_t four = colour * uint64_t{0x0001000100010001};
  size_t i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(to + i, &four, sizeof four);
  for (; i < n; ++i) to[i] = colour;
}

}  // namespace

Tqel_Mem8bit::TEntryFields Tqel_Mem8bit::ReadFields(TEntrySource& entry, uint16_t* palette) {
  if (entry.Size() < 0) throw ERangeError();
  TEntryFields f;
  f.Width = ReadInt32(entry);
  f.Height = ReadInt32(entry);
  if (f.Width < 0 || f.Height < 0 || f.Width > kMaxPictureSide || f.Height > kMaxPictureSide ||
      static_cast<int64_t>(f.Width) * f.Height > kMaxPicturePixels)
    throw ERangeError();
  f.FrameWidth = ReadInt32(entry);
  f.FrameHeight = ReadInt32(entry);

  const int32_t paletteBytes = ReadInt32(entry);
  if (paletteBytes < 0 || paletteBytes > kMaxPaletteBytes) throw ERangeError();
  uint8_t raw[kMaxPaletteBytes];
  entry.ReadNext(raw, paletteBytes);
  // Unused entries stay 0, so an index past the palette draws colour 0.
  for (int32_t i = 0; i < 256; ++i) palette[i] = 0;
  for (int32_t i = 0; i < paletteBytes / 2; ++i)
    palette[i] = static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));

  f.PackedBytes = ReadInt32(entry);
  if (f.PackedBytes < 0 || f.PackedBytes > entry.Remaining()) throw EReadError();
  if (static_cast<int64_t>(f.Width) * f.Height > kMaxPixelsPerPackedByte * f.PackedBytes)
    throw ERangeError();
  return f;
}

Tqel_Mem8bit::TEntryFields Tqel_Mem8bit::CheckEntry(TEntrySource& entry) {
  uint16_t palette[256];
  return ReadFields(entry, palette);
}

void Tqel_Mem8bit::LoadFromEntry(TEntrySource& entry) {
  try {
    uint16_t palette[256];
    const TEntryFields f = ReadFields(entry, palette);
    std::vector<uint8_t> packed(static_cast<size_t>(f.PackedBytes));
    entry.ReadNext(packed.data(), f.PackedBytes);

    // The rows expand straight into colours: scene entries load dozens of
    // these pictures in one frame, and an index picture between packed data
    // and colours doubled the memory each pixel passed through.
    AllocPixels(f.Width, f.Height);
    FFrameWidth = f.FrameWidth;
    FFrameHeight = f.FrameHeight;
    uint16_t* to = FPixels;
    const size_t written = WalkPackedRows(
        packed, f.Width, f.Height,
        [to, &palette](size_t at, uint8_t index, size_t n) { FillPixels(to + at, n, palette[index]); },
        [to, &palette](size_t at, const uint8_t* bytes, size_t n) {
          for (size_t k = 0; k < n; ++k) to[at + k] = palette[bytes[k]];
        });
    // Pixels the packed data never reached show index 0.
    const size_t total = static_cast<size_t>(f.Width) * static_cast<size_t>(f.Height);
    if (written < total && palette[0] != 0) FillPixels(to + written, total - written, palette[0]);
  } catch (...) {
    FreePixels();
    FFrameWidth = FFrameHeight = 0;
    throw;
  }
}
