#include "sampledata/world_pictures.h"

#include "sampledata/ground_pictures.h"
#include "sampledata/item_pictures.h"

namespace sampledata {

void WriteGroundAndItemPictures(const std::string& root) {
  WriteGroundPictures(root);
  WriteItemPictures(root);
}

}  // namespace sampledata
