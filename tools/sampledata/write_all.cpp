#include <filesystem>

#include "sampledata/area_writers.h"
#include "sampledata/record_bytes.h"
#include "sampledata/sampledata.h"

namespace sampledata {

void WriteAll(const std::string& root) {
  std::filesystem::create_directories(root);
  // The foundation goes first: the client matches folder names without
  // regard to case, so the first writer into a folder ("Dat") names it.
  // Add a writer to its area's list, not here.
  for (void (*area)(const std::string&) :
       {&WriteFoundationArea, &WriteGraphicsArea, &WriteGuiArea, &WriteAppArea, &WriteWindowsArea,
        &WriteWorldArea, &WriteSceneArea, &WriteBattleArea, &WriteCraftingArea,
        &WriteSeaArea, &WriteMiniGamesArea, &WriteHeroBattleArea})
    area(WithSlash(root));
}

}  // namespace sampledata
