// Arbitrary bytes as the body of the unit-mark message, against a battle of
// 250 units a side, and as the bodies of the fire-gun and kite replacements
// on an own role: no read past the body, no unit outside the tables, no
// worn slot changed by a body too short for its items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/role/role.h"
#include "world/rules/battle_rules.h"
#include "world/rules/item_code_rules.h"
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
  static Tqel_Role* role = new Tqel_Role;
  qel_Role1 = role;
  role->FWorn[6] = WornEntry{12001, 1, 9, 0};
  role->FWorn[3] = WornEntry{23001, 1, 9, 0};
  ReplaceFireGun(body);
  if (size < 10 && role->FWorn[6].ItemCode != 12001) std::abort();
  ReplaceKite(body);
  if (size > 0 && size < 5 && body[0] != '\0' && role->FWorn[3].ItemCode != 23001) std::abort();
  qel_Role1 = nullptr;
  return 0;
}
