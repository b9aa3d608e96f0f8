// The sample files of the battle.
#include "sampledata/area_writers.h"
#include "sampledata/battle_writer.h"
#include "sampledata/kf_effects_writer.h"

namespace sampledata {

void WriteBattleArea(const std::string& base) {
  WriteBattleData(base);
  WriteKongFuEffects(base);
}

}  // namespace sampledata
