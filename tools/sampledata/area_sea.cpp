// The sample files of the sea.
#include "sampledata/area_writers.h"
#include "sampledata/sea_battle_pictures.h"
#include "sampledata/sea_map_writer.h"
#include "sampledata/sea_zone_writer.h"
#include "sampledata/ship_sprites_writer.h"
#include "sampledata/ship_tables_writer.h"
#include "sampledata/shipyard_pictures.h"

namespace sampledata {

void WriteSeaArea(const std::string& base) {
  WriteShipTables(base);
  WriteShipSprites(base);
  WriteShipyardPictures(base);
  WriteSeaBattlePictures(base);
  WriteSeaMaps(base);
  // The sea headquarters' map, facilities and damage digits.
  WriteSeaZone(base);
}

}  // namespace sampledata
