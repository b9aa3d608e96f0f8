// Sample pictures of the escort agency: the received-goods window with its
// collect button and the simplified-script frame of the consignment window
// (the traditional one is the inventory's "frm004"; the job list uses the
// recipe window's "Get003").
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

UiPicture AgencyWindow(const std::string& name, const char* title) {
  UiPicture p = PanelPicture(name, 411, 368, Rgb565(88, 64, 40));
  DrawCaption(p, 160, 18, title, Rgb565(250, 230, 170), 16);
  return p;
}

}  // namespace

std::vector<UiPicture> EscortPictures() {
  std::vector<UiPicture> out;
  out.push_back(AgencyWindow("get001", "镖局托运物品"));
  out.push_back(CaptionButton("get002", 50, 20, Rgb565(150, 110, 50), "领取"));
  UiPicture frame = PanelPicture("frm004s", 523, 458, Rgb565(96, 76, 54));
  DrawCaption(frame, 230, 72, "托镖", Rgb565(250, 230, 170), 16);
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t col = 0; col < 5; ++col) FillRect(frame, 77 + 40 * col, 160 + 40 * row, 40, 40, Rgb565(30, 24, 18));
  out.push_back(std::move(frame));
  return out;
}

}  // namespace sampledata
