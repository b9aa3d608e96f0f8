// Sample pictures of the event windows that no other window brings: the
// maze map and its eighteen sections, the greeting card, the quiz window
// and its tier marks, the quiz exchange's panel, quantity field and
// exchange button.
#include <string>
#include <vector>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> EventWindowPictures() {
  std::vector<UiPicture> out = {
      PanelPicture("maze", 420, 320, Rgb565(60, 80, 60)),
      PanelPicture("Beatify", 376, 251, Rgb565(170, 40, 40)),
      PanelPicture("ash006", 500, 400, Rgb565(210, 200, 170)),
      PanelPicture("clrball3", 500, 399, Rgb565(90, 110, 150)),
      // Also the alchemy furnace's progress frame, which reads it 302 x 26.
      SolidPicture("Life05", 302, 26, Rgb565(40, 40, 40)),
      ButtonPicture("ash007", 11, 9, Rgb565(200, 200, 200), ButtonMark::None),
      ButtonPicture("ash008", 11, 9, Rgb565(200, 200, 200), ButtonMark::Cross),
      CaptionButton("famark24", 70, 30, Rgb565(150, 110, 60), "兑换", 2),
  };
  // The sections reached: one block each, shaded by its row.
  for (int n = 1; n <= 18; ++n) {
    const auto shade = static_cast<uint8_t>(120 + 40 * ((n - 1) / 6));
    out.push_back(SolidPicture("maze_" + std::to_string(n), 50, 80, Rgb565(shade, 200, 90)));
  }
  return out;
}

}  // namespace sampledata
