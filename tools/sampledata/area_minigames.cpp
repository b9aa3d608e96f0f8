// The sample files of the skill mini-games.
#include "sampledata/area_writers.h"
#include "sampledata/minigame_pictures.h"

namespace sampledata {

void WriteMiniGamesArea(const std::string& base) { WriteMiniGameArchives(base); }

}  // namespace sampledata
