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

namespace {

// The head of an entry (sizes, palette, packed size) read with as few reads
// of the source as the entry allows: an archive read is a system call, and a
// scene's entry checks its pictures' heads by the hundred in one frame. The
// bytes the entry holds from the cursor on come in one read; a head that
// reaches past them reads on from the source as single reads would, so a
// short or damaged entry fails with the same error at the same field.
class THeadReader {
 public:
  explicit THeadReader(TEntrySource& entry) : entry_(entry), start_(entry.Position()) {
    const int64_t room = start_ >= 0 ? std::min<int64_t>(entry.Remaining(), sizeof bytes_) : 0;
    if (room > 0) {
      entry_.ReadNext(bytes_, static_cast<int32_t>(room));
      have_ = static_cast<int32_t>(room);
    }
  }
  void Read(void* out, int32_t count) {
    if (count >= 0 && count <= have_ - at_) {
      std::memcpy(out, bytes_ + at_, static_cast<size_t>(count));
      at_ += count;
      return;
    }
    Settle();
    entry_.ReadNext(out, count);
  }
  int32_t ReadInt32() {
    uint8_t b[4];
    Read(b, 4);
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                (static_cast<uint32_t>(b[2]) << 16) |
                                (static_cast<uint32_t>(b[3]) << 24));
  }
  // A head refused half-way leaves the cursor where single reads would have.
  ~THeadReader() {
    try {
      Settle();
    } catch (...) {
    }
  }
  THeadReader(const THeadReader&) = delete;
  THeadReader& operator=(const THeadReader&) = delete;
  // Leaves the source's cursor behind the bytes read so far.
  void Settle() {
    if (have_ == 0) return;
    const int64_t to = start_ + at_;
    have_ = at_ = 0;  // from here on the source reads for itself
    entry_.ReadAt(nullptr, 0, static_cast<int32_t>(to));
  }

 private:
  TEntrySource& entry_;
  int64_t start_;
  uint8_t bytes_[20 + kMaxPaletteBytes + 4];
  int32_t have_ = 0, at_ = 0;
};

}  // namespace

Tqel_Mem8bit::TEntryFields Tqel_Mem8bit::ReadFields(TEntrySource& entry, uint16_t* palette) {
  if (entry.Size() < 0) throw ERangeError();
  THeadReader head(entry);
  TEntryFields f;
  f.Width = head.ReadInt32();
  f.Height = head.ReadInt32();
  if (f.Width < 0 || f.Height < 0 || f.Width > kMaxPictureSide || f.Height > kMaxPictureSide ||
      static_cast<int64_t>(f.Width) * f.Height > kMaxPicturePixels)
    throw ERangeError();
  f.FrameWidth = head.ReadInt32();
  f.FrameHeight = head.ReadInt32();

  const int32_t paletteBytes = head.ReadInt32();
  if (paletteBytes < 0 || paletteBytes > kMaxPaletteBytes) throw ERangeError();
  uint8_t raw[kMaxPaletteBytes];
  head.Read(raw, paletteBytes);
  // Unused entries stay 0, so an index past the palette draws colour 0.
  for (int32_t i = 0; i < 256; ++i) palette[i] = 0;
  for (int32_t i = 0; i < paletteBytes / 2; ++i)
    palette[i] = static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));

  f.PackedBytes = head.ReadInt32();
  head.Settle();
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
