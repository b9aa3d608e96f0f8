// The work-spot rectangles of the world's maps. A map of number m holds the
// spots m / 1000 x 5 - 4 and the four after it of each kind (a few maps have
// their own runs); the rectangles are in map pixels, right and bottom
// exclusive. The table holds the spots of the maps this world ships: the
// forest and plains maps of the first chop and fishing spots, and the
// sample world map 3000, whose orchard and stones are spots 11 (the sample
// map writer plants them inside these rectangles). Spots of maps the world
// does not have stay empty and are never found.
#include "scene/work/work_spot_table.h"

#include "scene/work/pelk_work.h"

namespace {

std::array<plat::TRect, kSpotRectCount> BuildRects() {
  std::array<plat::TRect, kSpotRectCount> rects{};
  const auto set = [&](int32_t kind, int32_t spot, plat::TRect r) {
    rects[static_cast<size_t>(SpotRectIndex(kind, spot))] = r;
  };
  set(kWorkChop, 1, plat::Rect(7500, 2731, 8120, 3248));
  set(kWorkChop, 2, plat::Rect(5125, 5020, 5670, 5580));
  set(kWorkFish, 0, plat::Rect(547, 587, 969, 939));
  set(kWorkChop, kSampleOrchardSpot, kSampleOrchard);
  set(kWorkMine, kSampleStonesSpot, kSampleStones);
  return rects;
}

}  // namespace

const std::array<plat::TRect, kSpotRectCount>& WorkSpotRects() {
  static const std::array<plat::TRect, kSpotRectCount> rects = BuildRects();
  return rects;
}
