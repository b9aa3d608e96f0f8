#include "sampledata/lotto_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> LottoSampleItems() {
  struct Row {
    const char* Name;
    uint16_t Code;
    const char* Description;
  };
  // The classic secret key of the tiers' third option belongs to the
  // treasure boxes and is written with them.
  const Row rows[] = {
      {"晶化钻", 58513, "乐透头奖的奖品"},
      {"乐透奖金袋", 31081, "装着乐透奖金的布袋"},
      {"神威钻", 37151, "乐透二奖的奖品"},
      {"替身娃娃", 28205, "乐透三奖的奖品"},
  };
  std::vector<ItemSpec> v;
  for (const Row& r : rows)
    v.push_back(SampleItemSpec(r.Name, r.Code, 20, 0, 1, 200, r.Description, "g3202"));
  return v;
}

}  // namespace sampledata
