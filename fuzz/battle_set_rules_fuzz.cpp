// Reads arbitrary bytes as a battle set's rule records, for the first
// byte's area.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/tables/battle_set_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TBattleRules rules;
  std::string problem;
  ReadBattleSetRules(bytes, size > 0 ? data[0] : 0, rules, problem);
  return 0;
}
