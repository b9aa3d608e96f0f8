// Sample pictures of the area maps: the frame "SMap001" laid over the map
// (transparent inside a border) and the four area pictures "SMap002" to
// "SMap005" in their sizes, each a land colour of its own with a road grid
// every 100 pixels, so that a screenshot shows how far the map scrolled.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

UiPicture AreaPicture(const char* name, int32_t w, int32_t h, uint16_t land, const char* caption) {
  UiPicture p{name, w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h, land)};
  const uint16_t road = Rgb565(200, 180, 120);
  for (int32_t x = 0; x < w; x += 100) FillRect(p, x, 0, 2, h, road);
  for (int32_t y = 0; y < h; y += 100) FillRect(p, 0, y, w, 2, road);
  DrawCaption(p, 40, 40, caption, Rgb565(250, 240, 200), 16);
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
  out.push_back(AreaPicture("SMap002", 1374, 600, Rgb565(70, 120, 70), "中原"));
  out.push_back(AreaPicture("SMap003", 820, 600, Rgb565(120, 110, 70), "西域"));
  out.push_back(AreaPicture("SMap004", 1100, 650, Rgb565(70, 100, 130), "江南"));
  out.push_back(AreaPicture("SMap005", 1374, 600, Rgb565(110, 90, 110), "塞外"));
  return out;
}

}  // namespace sampledata
