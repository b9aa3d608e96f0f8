// Sample pictures of the area maps: the frame "SMap001" laid over the map
// (transparent inside a border) and the four area pictures "SMap002" to
// "SMap005" in their sizes, each a land colour of its own with a road grid
// every 100 pixels, so that a screenshot shows how far the map scrolled.
// The window draws nothing of the places itself: as on a painted map, each
// place of the area lies on its picture, a white mark where the maps of the
// place begin (the own and party markers come down on it) and its name
// beside it.
#include <string>
#include <vector>

#include "features/crafting/area_map_form.h"
#include "platform/codepage.h"
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/scene_ctrl.h"

namespace sampledata {

namespace {

struct TBox {
  int32_t Left, Top, Right, Bottom;
  bool Meets(const TBox& o) const {
    return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
  }
};

// The map groups of each area (area 2 also holds map 8 of group 0).
const std::vector<int32_t>& AreaGroups(uint8_t area) {
  static const std::vector<int32_t> groups[5] = {{}, {13}, {0, 28}, {33}, {81, 82}};
  return groups[area];
}

// Each place where a map of the area begins (its point at map position 0,
// 0), named after the first map there that has a place name; a name that
// would cover one already written is left off, its mark stays.
void DrawAreaPlaces(UiPicture& p, uint8_t area) {
  std::vector<TBox> taken;
  std::vector<std::pair<int32_t, int32_t>> marked;
  for (int32_t group : AreaGroups(area))
    for (int32_t c = 0; c < 100; ++c) {
      const auto map = static_cast<uint16_t>(group * 100 + c);
      if (!THobb_MapForm::IsOnAreaMap(map)) continue;
      const TAreaPoint at = AreaPointOf(map, 0, 0);
      if (at.Area != area) continue;
      bool seen = false;
      for (const auto& m : marked) seen = seen || (m.first == at.X && m.second == at.Y);
      const std::string name = plat::GbkToUtf8(Tqel_SceneCtrl::GetPlaceName(map));
      if (seen || name.empty()) continue;
      marked.emplace_back(at.X, at.Y);
      FillRect(p, at.X + 1, at.Y + 1, kAreaPlaceMark - 2, kAreaPlaceMark - 2, Rgb565(40, 30, 20));
      FillRect(p, at.X + 3, at.Y + 3, kAreaPlaceMark - 6, kAreaPlaceMark - 6, kAreaPlaceInk);
      const TBox label{at.X + kAreaPlaceMark + 2, at.Y - 1,
                       at.X + kAreaPlaceMark + 2 + CaptionWidth(name, kAreaPlaceSize),
                       at.Y - 1 + kAreaPlaceSize + 2};
      bool free = true;
      for (const TBox& b : taken) free = free && !b.Meets(label);
      if (!free) continue;
      taken.push_back(label);
      DrawCaption(p, label.Left, label.Top, name, kAreaPlaceInk, kAreaPlaceSize);
    }
}

UiPicture AreaPicture(const char* name, int32_t w, int32_t h, uint16_t land, const char* caption,
                      uint8_t area) {
  UiPicture p{name, w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h, land)};
  const uint16_t road = Rgb565(200, 180, 120);
  for (int32_t x = 0; x < w; x += 100) FillRect(p, x, 0, 2, h, road);
  for (int32_t y = 0; y < h; y += 100) FillRect(p, 0, y, w, 2, road);
  DrawCaption(p, 40, 40, caption, Rgb565(250, 240, 200), 16);
  DrawAreaPlaces(p, area);
  return p;
}

}  // namespace

std::vector<UiPicture> AreaMapPictures() {
  std::vector<UiPicture> out;
  UiPicture frame{"SMap001", 800, 600, std::vector<uint16_t>(800 * 600, 0)};
  const uint16_t wood = Rgb565(110, 80, 50);
  FillRect(frame, 0, 0, 800, 12, wood);
  FillRect(frame, 0, 588, 800, 12, wood);
  FillRect(frame, 0, 0, 12, 600, wood);
  FillRect(frame, 788, 0, 12, 600, wood);
  out.push_back(std::move(frame));
  out.push_back(AreaPicture("SMap002", 1374, 600, Rgb565(70, 120, 70), "中原", 1));
  out.push_back(AreaPicture("SMap003", 820, 600, Rgb565(120, 110, 70), "西域", 2));
  out.push_back(AreaPicture("SMap004", 1100, 650, Rgb565(70, 100, 130), "江南", 3));
  out.push_back(AreaPicture("SMap005", 1374, 600, Rgb565(110, 90, 110), "塞外", 4));
  return out;
}

}  // namespace sampledata
