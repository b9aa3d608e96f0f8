// Sample pictures of the small windows: the chat log's pop-up and the
// special options panel.
#include <string>
#include <vector>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> SmallWindowPictures() {
  std::vector<UiPicture> out;
  // The chat log's pop-up: five label rows of 18 pixels from y 12.
  UiPicture pop = PanelPicture("org009", 105, 109, Rgb565(200, 190, 160));
  for (int row = 1; row < 5; ++row) FillRect(pop, 6, 10 + 18 * row, 93, 1, Rgb565(150, 130, 100));
  out.push_back(std::move(pop));
  out.push_back(PanelPicture("ash004", 300, 400, Rgb565(70, 80, 110)));
  return out;
}

}  // namespace sampledata
