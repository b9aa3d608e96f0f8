// The backgrounds of the list dialog's sect, ship and family lists: plain
// panels of the lists' sizes, each in a tone of its own so a shot tells
// them apart.
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> SectListPictures() {
  return {
      PanelPicture("sghost01", 500, 379, Rgb565(70, 40, 40)),   // pardon, warnings, punishments
      PanelPicture("cwugon7", 264, 180, Rgb565(200, 190, 160)), // pregnancy dates
      PanelPicture("seaf06", 335, 436, Rgb565(30, 60, 90)),     // a ship's equipment for sale
      // ("add003" of the nursery, the battle assist and the resource place,
      // and "child02" of the midwife and the child work come with the
      // command panel's pictures.)
  };
}

}  // namespace sampledata
