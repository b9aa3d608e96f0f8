// Sample pictures of the town services away from town: the safe box's
// code dialog, the treasure box and its skill badge, and the wish
// writer's decorations. The kiosks use the costume panel "alf001", the
// storage windows "frm004" and the wish writer "org016".
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> ServicePictures() {
  std::vector<UiPicture> out;
  const uint16_t ink = Rgb565(250, 230, 170);
  out.push_back(PanelPicture("add006", 238, 150, Rgb565(70, 60, 90)));
  UiPicture box = PanelPicture("psn001", 383, 460, Rgb565(96, 70, 40));
  FillWells(box, 68, 92, 5, 1, Rgb565(40, 28, 16));
  out.push_back(std::move(box));
  UiPicture badge = PanelPicture("advskl04", 120, 20, Rgb565(130, 90, 50));
  DrawCaption(badge, 10, 2, "聚宝盒", ink, 14);
  out.push_back(std::move(badge));
  for (const char* name : {"wish1", "wish2", "wish3"})
    out.push_back(PanelPicture(name, 60, 30, Rgb565(200, 90, 60)));
  return out;
}

}  // namespace sampledata
