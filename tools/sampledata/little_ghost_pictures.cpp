// Sample pictures of the little ghost's window: its portrait frame, the two
// bands of "sghost03" (the upper one behind the hunger bar), the bar itself,
// and the discard and rename buttons in both script variants. The
// background "sghost01", the grid's "market03" and the scroll bar's
// pictures are written with the windows that share them.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> LittleGhostPictures() {
  std::vector<UiPicture> out;
  UiPicture frame = PanelPicture("sghost02", 130, 155, Rgb565(40, 30, 50));
  FillRect(frame, 6, 6, 118, 143, Rgb565(20, 16, 28));
  out.push_back(std::move(frame));
  UiPicture bands = PanelPicture("sghost03", 175, 67, Rgb565(90, 60, 60));
  FillRect(bands, 2, 39, 171, 26, Rgb565(30, 20, 20));  // the hunger bar's well
  out.push_back(std::move(bands));
  UiPicture bar = PanelPicture("sghost04", 167, 22, Rgb565(220, 120, 40));
  out.push_back(std::move(bar));
  // The discard and rename buttons (pad008, pad022) are the pet window's
  // pictures, which the ghost's window shares.
  return out;
}

}  // namespace sampledata
