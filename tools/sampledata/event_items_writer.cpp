#include "sampledata/event_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> EventSampleItems() {
  // Kind 20 keeps both in bag 3, where the item use finds them by number.
  return {
      SampleItemSpec("迷宫地图", 41004, 20, 100, 1, 200, "显示迷宫中已到达的区域", "g4100"),
      SampleItemSpec("新年贺卡", 37125, 20, 100, 1, 200, "打开可读新年祝福", "g3712"),
      // The carts a headquarters siege attacker may take in.
      SampleItemSpec("攻城车", 48038, 20, 3000, 1, 1, "攻打总坛城门用", "g4803"),
      SampleItemSpec("强弩车", 48039, 20, 3000, 1, 1, "攻打总坛守军用", "g4803"),
  };
}

}  // namespace sampledata
