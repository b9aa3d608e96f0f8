#include "sampledata/bank_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> BankSampleItems() {
  return {SampleItemSpec("随身钱庄", kSamplePortableBank, 30, 500, 1, 200, "随时存取银两物品",
                         "g3701")};
}

}  // namespace sampledata
