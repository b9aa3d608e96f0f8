#include "sampledata/rules_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> RulesSampleItems() {
  std::vector<ItemSpec> v;
  // Kind 21 ages with the days (the pills of kind 20 do not).
  v.push_back(SampleItemSpec("人参汤", kTimedTonic, 21, 120, 1, kTimedTonicDays,
                             "三日内有效的补品", "g3201"));
  v.push_back(SampleItemSpec("镖局包裹", kEscortParcel, 21, 0, 1, 2, "代镖局送出的包裹", "g4701"));
  return v;
}

}  // namespace sampledata
