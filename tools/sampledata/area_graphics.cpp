// The sample sprite and sound archives.
#include "sampledata/area_writers.h"
#include "sampledata/man_overlay_sprites_writer.h"
#include "sampledata/pet_sprites_writer.h"
#include "sampledata/sound_writers.h"
#include "sampledata/sprite_writers.h"

namespace sampledata {

void WriteGraphicsArea(const std::string& base) {
  WriteSpriteFiles(base);
  WriteSoundArchives(base);
  WritePetSprites(base);
  WriteManOverlaySprites(base);
}

}  // namespace sampledata
