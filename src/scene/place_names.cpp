// The place name of a map number: composed for the maze floors and the
// houses' floors, else looked up in the place-name ranges.
#include <algorithm>
#include <string>

#include "foundation/tables/place_tables.h"
#include "platform/codepage.h"
#include "scene/place_names_table.h"
#include "scene/scene_ctrl.h"

namespace {

struct PlaceComposedTexts {
  std::string Maze, Floor, Village, Town, FirstFloor, SecondFloor;
};

// Converted once: the source holds UTF-8, the game shows GBK.
const PlaceComposedTexts& PlaceTexts() {
  static const PlaceComposedTexts texts{plat::Utf8ToGbk("迷宫"), plat::Utf8ToGbk("层"),
                                        plat::Utf8ToGbk("村庄"), plat::Utf8ToGbk("城镇"),
                                        plat::Utf8ToGbk("1樓"),  plat::Utf8ToGbk("2樓")};
  return texts;
}

}  // namespace

std::string Tqel_SceneCtrl::GetFloorText(uint32_t map) {
  return map % 2 == 1 ? PlaceTexts().FirstFloor : PlaceTexts().SecondFloor;
}

std::string Tqel_SceneCtrl::GetPlaceName(uint32_t map) {
  const PlaceComposedTexts& t = PlaceTexts();
  if (map >= 15904 && map <= 15933) return t.Maze + std::to_string(map - 15903) + t.Floor;
  if (map >= 15935 && map <= 15949) return t.Maze + std::to_string(map - 15934) + t.Floor;
  if (map >= 23001 && map <= 23846) return t.Village + GetFloorText(map);
  if (map >= 24001 && map <= 24344) return t.Town + GetFloorText(map);
  if (map > 0xFFFF) return std::string();
  // The last range that starts at or before the map.
  const auto it = std::upper_bound(PlaceNameRanges.begin(), PlaceNameRanges.end(), map,
                                   [](uint32_t m, const PlaceNameRange& r) { return m < r.Lo; });
  if (it == PlaceNameRanges.begin()) return std::string();
  const PlaceNameRange& r = *(it - 1);
  if (map > r.Hi) return std::string();
  return r.Source == PlaceNameSource::SceneNames ? SceneNames.At(r.Position)
                                                 : PlaceNameTexts.At(r.Position);
}
