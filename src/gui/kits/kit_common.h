#pragma once
// What the widget kits share: the picture number of a UI picture by name,
// and the rounding their scroll and path arithmetic uses (halves to the
// even neighbour).
#include <cmath>
#include <cstdint>
#include <string>

#include "graphics/caches/qel_cache_pic_db.h"

inline int32_t KitPic(const std::string& name) {
  return UiPicIndex(name);
}

inline int32_t RoundHalfEven(double v) {
  return static_cast<int32_t>(std::nearbyint(v));
}
