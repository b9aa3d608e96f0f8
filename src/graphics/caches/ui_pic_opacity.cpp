#include "graphics/caches/ui_pic_opacity.h"

#include <unordered_map>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_graph.h"

namespace {

// A picture's pixels are the same for as long as its cache lives (they are
// read from the same archive entry each time it is loaded), so whether any
// of them is the key is worked out once per picture and cache.
struct KeyFreeMemo {
  const Tqel_CachePicDB* cache = nullptr;
  std::unordered_map<int32_t, bool> keyFree;
};

KeyFreeMemo& Memo() {
  static KeyFreeMemo memo;
  return memo;
}

bool NoKeyPixel(const uint16_t* pixels, size_t count) {
  // Or-ing the test of a whole block lets the compiler keep it wide.
  constexpr size_t kBlock = 64;
  size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    bool zero = false;
    for (size_t k = 0; k < kBlock; ++k) zero |= pixels[i + k] == 0;
    if (zero) return false;
  }
  for (; i < count; ++i)
    if (pixels[i] == 0) return false;
  return true;
}

}  // namespace

bool UiPicDrawsWhole(const Tqel_CachePicDB& cache, int32_t pic, PicKeying keying, int32_t& width,
                     int32_t& height) {
  if (pic < 0 || pic >= cache.End() || static_cast<size_t>(pic) >= cache.FPics.size()) return false;
  const UiPicRecord& rec = cache.FPics[static_cast<size_t>(pic)];
  if (rec.PixelData < 0 || rec.Slot < 0 || static_cast<size_t>(rec.Slot) >= cache.FSlots.size())
    return false;
  const UiPicSlot& slot = cache.FSlots[static_cast<size_t>(rec.Slot)];
  if (slot.Pic != pic || slot.Use < 0 || slot.Width <= 0 || slot.Height <= 0) return false;
  if (keying == PicKeying::Transparent) {
    if (qel_Rgb555) return false;
    KeyFreeMemo& memo = Memo();
    if (memo.cache != &cache) {
      memo.cache = &cache;
      memo.keyFree.clear();
    }
    auto it = memo.keyFree.find(pic);
    if (it == memo.keyFree.end())
      it = memo.keyFree
               .emplace(pic, NoKeyPixel(cache.SlotPixels(rec.Slot),
                                        static_cast<size_t>(slot.Width) * slot.Height))
               .first;
    if (!it->second) return false;
  }
  width = slot.Width;
  height = slot.Height;
  return true;
}

void ForgetUiPicOpacity(const Tqel_CachePicDB* cache) {
  KeyFreeMemo& memo = Memo();
  if (memo.cache == cache) {
    memo.cache = nullptr;
    memo.keyFree.clear();
  }
}
