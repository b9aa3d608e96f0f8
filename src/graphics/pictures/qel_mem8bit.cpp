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

void Tqel_Mem8bit::UnpackRows(const std::vector<uint8_t>& packed, int32_t width, int32_t height,
                              std::vector<uint8_t>& indices) {
  const size_t total = static_cast<size_t>(width) * static_cast<size_t>(height);
  indices.assign(total, 0);
  const size_t size = packed.size();
  size_t in = 0, out = 0;
  for (int32_t row = 0; row < height && out < total; ++row) {
    int64_t column = 0;
    while (column < width) {
      if (in >= size) return;  // the packed data ended early
      const uint8_t count = packed[in++];
      if (count > 0) {
        if (in >= size) return;
        const uint8_t index = packed[in++];
        const size_t n = std::min<size_t>(count, total - out);
        std::memset(indices.data() + out, index, n);
        out += n;
        column += count;
        if (out >= total) return;
      } else {
        // The rest of the row follows raw and ends it.
        size_t n = static_cast<size_t>(width - column);
        n = std::min({n, size - in, total - out});
        std::memcpy(indices.data() + out, packed.data() + in, n);
        in += n;
        out += n;
        break;
      }
    }
  }
}

void Tqel_Mem8bit::LoadFromEntry(TEntrySource& entry) {
  try {
    if (entry.Size() < 0) throw ERangeError();
    const int32_t width = ReadInt32(entry);
    const int32_t height = ReadInt32(entry);
    if (width < 0 || height < 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        static_cast<int64_t>(width) * height > kMaxPicturePixels)
      throw ERangeError();
    const int32_t frameWidth = ReadInt32(entry);
    const int32_t frameHeight = ReadInt32(entry);

    const int32_t paletteBytes = ReadInt32(entry);
    if (paletteBytes < 0 || paletteBytes > kMaxPaletteBytes) throw ERangeError();
    uint8_t raw[kMaxPaletteBytes];
    entry.ReadNext(raw, paletteBytes);
    // Unused entries stay 0, so an index past the palette draws colour 0.
    uint16_t palette[256] = {};
    for (int32_t i = 0; i < paletteBytes / 2; ++i)
      palette[i] = static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));

    const int32_t packedBytes = ReadInt32(entry);
    if (packedBytes < 0 || packedBytes > entry.Remaining()) throw EReadError();
    if (static_cast<int64_t>(width) * height > kMaxPixelsPerPackedByte * packedBytes)
      throw ERangeError();
    std::vector<uint8_t> packed(static_cast<size_t>(packedBytes));
    entry.ReadNext(packed.data(), packedBytes);

    std::vector<uint8_t> indices;
    UnpackRows(packed, width, height, indices);

    AllocPixels(width, height);
    FFrameWidth = frameWidth;
    FFrameHeight = frameHeight;
    for (size_t i = 0; i < indices.size(); ++i) FPixels[i] = palette[indices[i]];
  } catch (...) {
    FreePixels();
    FFrameWidth = FFrameHeight = 0;
    throw;
  }
}
