// The sample files of the world: the pictures over and around the men, the
// ground and item pictures, the flash pictures, the race and lanterns, and
// the coach and ferry routes.
#include "sampledata/area_writers.h"
#include "sampledata/cart_files_writer.h"
#include "sampledata/child_pictures_writer.h"
#include "sampledata/flash_pic_writer.h"
#include "sampledata/man_pictures_writer.h"
#include "sampledata/pet_remarks_writer.h"
#include "sampledata/race_lantern_writer.h"
#include "sampledata/world_pictures.h"

namespace sampledata {

void WriteWorldArea(const std::string& base) {
  WriteManPictureArchives(base);
  WriteChildEffectPictures(base);
  WriteGroundAndItemPictures(base);
  WriteFlashPicFiles(base);
  WriteRaceAndLanternFiles(base);
  WriteCartFiles(base);
  // The Q-pet's remarks.
  WritePetRemarks(base);
}

}  // namespace sampledata
