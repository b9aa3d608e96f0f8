#include "sampledata/service_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> ServiceSampleItems() {
  return {
      SampleItemSpec("随身镖局", kSampleEscortKiosk, 30, 500, 1, 200, "随时托运物品", "g3701"),
      SampleItemSpec("随身物流", kSampleExpressKiosk, 30, 500, 1, 200, "随时寄放物品", "g3701"),
      SampleItemSpec("夜明珠", kSampleTreasures[0], 34, 5000, 1, 200, "可存入聚宝盒的宝物",
                     "g4402"),
      SampleItemSpec("翡翠玉", kSampleTreasures[1], 34, 5000, 1, 200, "可存入聚宝盒的宝物",
                     "g4402")};
}

}  // namespace sampledata
