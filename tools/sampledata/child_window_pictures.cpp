// Sample pictures of the own child's windows: the command menu's button,
// the item pages' panel, the sale list's well and the scroll strip beside
// the lists, and the portraits of a boy and a girl.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> ChildWindowPictures() {
  std::vector<UiPicture> out;
  out.push_back(ButtonPicture("Child01", 93, 42, Rgb565(120, 90, 150), ButtonMark::None));
  UiPicture items = PanelPicture("home15", 619, 418, Rgb565(100, 80, 70));
  FillRect(items, 70, 110, 480, 210, Rgb565(60, 48, 40));
  out.push_back(std::move(items));
  UiPicture sale = PanelPicture("advskl02", 85, 164, Rgb565(40, 36, 30));
  FillWells(sale, 4, 4, 2, 4, Rgb565(20, 18, 14));
  out.push_back(std::move(sale));
  out.push_back(PanelPicture("itmscrl", 27, 168, Rgb565(80, 70, 60)));
  // Portraits: look 1..3 of a boy, 1..3 of a girl (look - 127).
  for (int n = 1; n <= 3; ++n) {
    UiPicture boy = PanelPicture("hbd10" + std::to_string(n), 80, 100, Rgb565(70, 110, 170));
    FillRect(boy, 25, 20, 30, 30, Rgb565(240, 200, 160));
    out.push_back(std::move(boy));
    UiPicture girl = PanelPicture("hgd10" + std::to_string(n), 80, 100, Rgb565(190, 90, 140));
    FillRect(girl, 25, 20, 30, 30, Rgb565(240, 200, 160));
    out.push_back(std::move(girl));
  }
  return out;
}

}  // namespace sampledata
