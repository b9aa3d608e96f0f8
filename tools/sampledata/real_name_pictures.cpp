// Sample pictures of the real-name form: its panel, the editors' field
// picture and the two-frame OK and Cancel buttons, in both script variants.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> RealNamePictures() {
  std::vector<UiPicture> out;
  for (const std::string suffix : {"", "s"}) {
    // Wider than the window: the form draws its right-hand columns again
    // further right.
    out.push_back(PanelPicture("add002" + suffix, 260, 240, Rgb565(200, 180, 140)));
    // The editors draw it 10 pixels left of themselves.
    out.push_back(FramePicture("cwugon26" + suffix, 162, 32, 2, Rgb565(90, 70, 40)));
    out.push_back(CaptionButton("m9_001" + suffix, 48, 20, Rgb565(200, 110, 80), "取消"));
    out.push_back(CaptionButton("m9_002" + suffix, 48, 20, Rgb565(200, 160, 60), "确定"));
  }
  return out;
}

}  // namespace sampledata
