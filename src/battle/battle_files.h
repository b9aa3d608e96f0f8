#pragma once
// The battle's own data files. A battle set is named after the map whose
// battle areas it fights on (the battle map without its two area digits);
// the behaviour records of its units are the entry of the behaviour archive
// named after the set's file. The sample data writes its entries by the
// same name.
#include <cstdint>
#include <string>

#include "foundation/tables/battle_set_rules.h"

inline constexpr const char* kBattleBehaviourArchive = "rol\\Beh.mrg";

// The archive entry of a battle set file: the name between the last
// backslash and the dot.
inline std::string BattleSetEntryName(const std::string& battleSetFile) {
  const size_t slash = battleSetFile.find_last_of('\\');
  std::string name = slash == std::string::npos ? battleSetFile : battleSetFile.substr(slash + 1);
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}
