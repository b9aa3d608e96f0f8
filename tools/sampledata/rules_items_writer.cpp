#include "sampledata/rules_items_writer.h"

#include "sampledata/role_action_items.h"

namespace sampledata {

namespace {

constexpr uint8_t kRulesAgeingKind = 21;  // bag 3; the pills of kind 20 do not age
constexpr uint8_t kRulesBookKind = 25;
constexpr uint8_t kRulesTokenKind = 37;  // bag 3
constexpr uint8_t kRulesClothesKind = 11;  // bag 2

}  // namespace

std::vector<ItemSpec> RulesSampleItems() {
  std::vector<ItemSpec> v;
  v.push_back(SampleItemSpec("人参汤", kTimedTonic, kRulesAgeingKind, 120, 1, kTimedTonicDays,
                             "三日内有效的补品", "g3201"));
  v.push_back(SampleItemSpec("镖局包裹", kEscortParcel, kRulesAgeingKind, 0, 1, 2, "代镖局送出的包裹",
                             "g4701"));
  v.push_back(SampleItemSpec("腊肉", kSpoilingFood, kRulesAgeingKind, 40, 1, kSpoilingFoodGrade,
                             "放久了会腐坏", "g3102"));
  v.push_back(SampleItemSpec("流云掌秘笈", kRankedManual, kRulesBookKind, 5000, 1, 200,
                             "记载流云掌的秘笈", "g3701"));
  v.push_back(SampleItemSpec("九转神功秘笈", kSimpleManual, kRulesBookKind, 5000, 1, 200,
                             "记载九转神功的秘笈", "g3701"));
  v.push_back(SampleItemSpec("武学残卷", kArtBookOf3809, kRulesBookKind, 3000, 1, 200,
                             "记载一门上乘武学", "g3701"));
  v.push_back(SampleItemSpec("门派卷轴", kSectScroll, kRulesBookKind, 3000, 1, 200,
                             "门派绝学的卷轴", "g3701"));
  v.push_back(SampleItemSpec("门派信物", kSectScrollToken, kRulesTokenKind, 0, 1, 200,
                             "可代替卷轴的资质要求", "g2209"));
  v.push_back(SampleItemSpec("武林卷轴", kExperienceScroll, kRulesBookKind, 3000, 1, 200,
                             "历练深厚者可读", "g3701"));
  const char* uniformNames[] = {"门派统一头巾", "门派统一外袍"};
  for (size_t i = 0; i < std::size(kUniforms); ++i) {
    ItemSpec s = SampleItemSpec(uniformNames[i], kUniforms[i], kRulesClothesKind, 0, 2, 200,
                                "门派统一装备", "g2209");
    s.WornSlot = SampleWornSlot(kUniforms[i]);
    v.push_back(s);
  }
  ItemSpec pendant = SampleItemSpec("灵犀佩", kWidePendant, kRulesClothesKind, 2000, 1, 200,
                                    "佩戴后能察觉更远处的人物", "g2209");
  pendant.WornSlot = kWidePendantSlot;
  v.push_back(pendant);
  return v;
}

}  // namespace sampledata
