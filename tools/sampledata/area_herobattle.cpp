// The sample files of the team hero battle.
#include "sampledata/area_writers.h"
#include "sampledata/hero_battle_field_writer.h"
#include "sampledata/hero_battle_writer.h"

namespace sampledata {

void WriteHeroBattleArea(const std::string& base) {
  WriteHeroBattleTables(base);
  WriteHeroBattleFieldPictures(base);
}

}  // namespace sampledata
