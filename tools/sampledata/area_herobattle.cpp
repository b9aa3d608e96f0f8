// The sample files of the team hero battle.
#include "sampledata/area_writers.h"
#include "sampledata/hero_battle_writer.h"

namespace sampledata {

void WriteHeroBattleArea(const std::string& base) {
  WriteHeroBattleTables(base);
}

}  // namespace sampledata
