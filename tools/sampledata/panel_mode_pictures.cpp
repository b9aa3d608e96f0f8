// Sample pictures of the multi-mode panel's other pages: the inner core's
// two backgrounds with a well for the pill, its six action buttons, the
// enhancement's level pip (dark left half, lit right half). The equipment
// preview uses the inventory's background and tabs.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

UiPicture CoreBackground(const char* name, int32_t w, int32_t h) {
  UiPicture p = PanelPicture(name, w, h, Rgb565(60, 40, 70));
  // One even tone under the lines and buttons, for the screenshots' checks.
  FillRect(p, 4, 40, w - 8, h - 44, Rgb565(60, 40, 70));
  FillRect(p, 0, 0, w, 4, Rgb565(150, 110, 60));
  FillRect(p, 0, h - 4, w, 4, Rgb565(150, 110, 60));
  FillRect(p, 55, 95, 44, 44, Rgb565(25, 18, 30));  // the pill's well
  DrawCaption(p, 16, 12, "内丹", Rgb565(240, 220, 160), 16);
  return p;
}

}  // namespace

std::vector<UiPicture> PanelModePictures() {
  std::vector<UiPicture> out;
  out.push_back(CoreBackground("Back001", 401, 260));
  out.push_back(CoreBackground("Back002", 450, 300));
  const std::pair<const char*, const char*> buttons[] = {{"Btn201", "修炼"}, {"Btn202", "存蓄"},
                                                         {"Btn203", "聚劲"}, {"Btn204", "卸劲"},
                                                         {"Btn209", "定性珠"}, {"Btn210", "菩提珠"}};
  for (const auto& [name, caption] : buttons)
    out.push_back(CaptionButton(name, 77, 29, Rgb565(120, 80, 40), caption));
  UiPicture pip{"Suit002", 38, 20, std::vector<uint16_t>(38 * 20, Rgb565(50, 50, 60))};
  FillRect(pip, 19, 0, 19, 20, Rgb565(250, 200, 40));
  FillRect(pip, 0, 0, 1, 20, 0);
  FillRect(pip, 37, 0, 1, 20, 0);
  out.push_back(std::move(pip));
  return out;
}

}  // namespace sampledata
