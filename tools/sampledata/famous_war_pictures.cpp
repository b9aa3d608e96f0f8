// Sample pictures of the famous-sect war's window that no other window
// brings: the member slot frame, the four corners, the title pieces in
// both scripts, the battlefield arrows and pictures, and the camp buttons
// (the camp emblems are the headquarters' own).
#include <string>
#include <vector>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> FamousWarPictures() {
  std::vector<UiPicture> out = {
      FramePicture("market06", 170, 34, 2, Rgb565(200, 170, 90)),
      SolidPicture("Scene1750", 90, 60, Rgb565(40, 110, 50)),
      SolidPicture("Scene1751", 90, 60, Rgb565(190, 220, 240)),
      ButtonPicture("seaf25", 10, 11, Rgb565(200, 180, 80), ButtonMark::None),
      ButtonPicture("seaf26", 10, 11, Rgb565(200, 180, 80), ButtonMark::None),
      CaptionButton("seaf74", 29, 29, Rgb565(160, 60, 40), "", 2),
  };
  for (int i = 1; i <= 4; ++i)
    out.push_back(SolidPicture("bullet0" + std::to_string(i), 33, 36, Rgb565(180, 140, 60)));
  const char* const titles[4] = {"名", "门", "之", "战"};
  for (int i = 0; i < 4; ++i)
    for (const char* script : {"", "s"}) {
      UiPicture t = PanelPicture("Famous" + std::to_string(i + 1) + script, 90, 50,
                                 Rgb565(120, 40, 30));
      DrawCaption(t, 30, 14, titles[i], Rgb565(250, 220, 120), 22);
      out.push_back(std::move(t));
    }
  return out;
}

}  // namespace sampledata
