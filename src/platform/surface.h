#pragma once
// Display surfaces: the stand-in for the DirectDraw surfaces of the original
// platform. A surface is a software picture of 16-bit pixels in the display's
// format (RGB565, or RGB555 when the display runs in that mode) with a pitch
// of its own, an optional colour key, fills, copies with or without the key,
// and lock/unlock for direct pixel access. Surfaces live in memory and are
// never lost. The back surface is presented through the SDL display.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace plat {

// A rectangle: right and bottom exclusive, so a point on the right or
// bottom edge is outside.
struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int32_t x, int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return TRect{left, top, right, bottom};
}
// The common part of a and b; false (and an empty out) when they do not meet.
bool IntersectRect(TRect& out, const TRect& a, const TRect& b);
bool PtInRect(const TRect& r, int32_t x, int32_t y);

// What Lock gives: the first pixel and the distance in bytes between rows.
struct SurfaceLock {
  uint16_t* Bits = nullptr;
  int32_t Pitch = 0;
};

enum class KeyUse { Ignore, UseSourceKey };

class Surface {
 public:
  // A new surface is all 0. Its pixels come zeroed from the allocator, so
  // the pages of a large surface that nothing has drawn on yet cost no
  // memory and no time (start-up makes several such surfaces).
  Surface(int32_t width, int32_t height);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Bytes from one row to the next; rows are padded to a 32-byte multiple.
  int32_t Pitch() const { return pitch_; }

  void SetColorKey(uint16_t key) {
    key_ = key;
    hasKey_ = true;
  }
  void ClearColorKey() { hasKey_ = false; }
  bool HasColorKey() const { return hasKey_; }
  uint16_t ColorKey() const { return key_; }

  // Fills the whole surface, or the part of rect that lies on it.
  void Fill(uint16_t colour);
  void FillRect(const TRect& rect, uint16_t colour);

  // Copies srcRect of src so that its top-left pixel lands at (x, y), clipped
  // to both surfaces. With KeyUse::UseSourceKey and a source key set, pixels
  // equal to the key are skipped. Source and target may not be the same.
  void Draw(int32_t x, int32_t y, const Surface& src, const TRect& srcRect, KeyUse keyUse);
  void Draw(int32_t x, int32_t y, const Surface& src, KeyUse keyUse);

  // Direct pixel access. Locks nest; the pixels stay where they are.
  SurfaceLock Lock();
  void Unlock();
  bool Locked() const { return lockCount_ > 0; }

  // Read access for presenting and for tests.
  const uint16_t* Pixels() const { return pixels_.get(); }
  uint16_t PixelAt(int32_t x, int32_t y) const {
    return pixels_[static_cast<size_t>(y) * (pitch_ / 2) + x];
  }

 private:
  struct FreePixels {
    void operator()(uint16_t* p) const { std::free(p); }
  };
  int32_t width_, height_, pitch_;
  std::unique_ptr<uint16_t[], FreePixels> pixels_;
  uint16_t key_ = 0;
  bool hasKey_ = false;
  int lockCount_ = 0;
};

}  // namespace plat
