// Sample pictures of the role creation form and its month and day pop-ups.
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> RoleFormPictures() {
  return {};
}

}  // namespace sampledata
