#pragma once
// What the widget kits share: the picture number of a UI picture by name,
// and the rounding their scroll and path arithmetic uses (halves to the
// even neighbour).
#include <cmath>
#include <cstdint>
#include <string>

#include "graphics/caches/qel_cache_pic_db.h"

// -1 without the cache, for an empty name or a picture it lacks.
inline int32_t KitPic(const std::string& name) {
  return qel_CachePicDB && !name.empty() ? qel_CachePicDB->IndexOfPic(name) : -1;
}

inline int32_t RoundHalfEven(double v) {
  return static_cast<int32_t>(std::nearbyint(v));
}
