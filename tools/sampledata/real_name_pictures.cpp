// Sample pictures of the real-name form.
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> RealNamePictures() {
  return {};
}

}  // namespace sampledata
