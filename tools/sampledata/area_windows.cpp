// The sample pictures of the windows: interface pictures, guide pages, light
// masks, the bones picture and the film window's frames; the situation
// guide's pages.
#include "sampledata/area_writers.h"
#include "sampledata/film_writer.h"
#include "sampledata/sect_guide_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

void WriteWindowsArea(const std::string& base) {
  WriteUiPictures(base);
  WriteFilmArchives(base);
  WriteSectGuide(base);
}

}  // namespace sampledata
