#pragma once
// The pictures of a fight at sea: the hit effects of "pic\MorvShip.mrg"
// (muzzle flash "Ammu01", the bursts "Ammu02" and "Ammu03", the splashes
// "BigW", "MinW", "SmlW", the torpedo bursts "torpedo1".."torpedo3") with
// the rain tiles "rain01".."rain05", and the wrecks and fires of
// "pic\MorvShip01.mrg" ("mwood", "bwood", "bfire3", "bfire5"). Every effect
// is a strip of frames stacked from top to bottom, colour 0 transparent.
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"

namespace sampledata {

struct SeaEffectPicture {
  const char* name;
  int32_t w, h, frames;
};
// The effect strips of each archive, in the sizes the client cuts them.
const std::vector<SeaEffectPicture>& SeaShipEffects();
const std::vector<SeaEffectPicture>& SeaSecondEffects();

std::vector<MrgEntryData> SeaShipArchiveEntries();
std::vector<MrgEntryData> SeaSecondArchiveEntries();
// The snow splash "sdrop" and burst "sdman" that join "pic\ItemNpc1.mrg".
std::vector<MrgEntryData> SnowEffectEntries();
// "dat\snowlen.dat": for each heading the distances that bound the
// elevations 15..45 of a throw, from the throw speeds of the heading's
// sector (rising with the elevation, at most 999).
std::string SnowTableFile();
void WriteSeaBattlePictures(const std::string& root);

}  // namespace sampledata
