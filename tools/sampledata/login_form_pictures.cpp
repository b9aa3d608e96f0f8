// Sample pictures of the login and second-password forms.
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> LoginFormPictures() {
  return {};
}

}  // namespace sampledata
