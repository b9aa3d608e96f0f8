// Arbitrary bytes as the body of the unit-mark message, against a battle of
// 250 units a side: no read past the body, no unit outside the tables, and
// a mark only ever lands on a unit whose id the record names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/rules/battle_rules.h"
#include "world/rules/rules_test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFakeBattle* battle = [] {
    auto* b = new TFakeBattle;
    b->Count = 250;
    for (int i = 0; i < kRulesUnitSlots; ++i) {
      b->Side1[static_cast<size_t>(i)] = TFakeRulesUnit{true, 1000 + i, 0, 0, {}, {}};
      b->Side2[static_cast<size_t>(i)] = TFakeRulesUnit{true, 100000000 + 100000 * i, 0, 0, {}, {}};
    }
    return b;
  }();
  for (auto& u : battle->Side1) u.Rules = TUnitRuleState{};
  const std::string body(reinterpret_cast<const char*>(data), size);
  ApplyUnitMarks(body);
  if (size < 9) {
    for (const auto& u : battle->Side1)
      if (u.Rules.Marks[0].On) std::abort();
  }
  return 0;
}
