#include "sampledata/event_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> EventSampleItems() {
  // Kind 20 keeps both in bag 3, where the item use finds them by number.
  return {
      SampleItemSpec("迷宫地图", 41004, 20, 100, 1, 200, "显示迷宫中已到达的区域", "g4100"),
      SampleItemSpec("新年贺卡", 37125, 20, 100, 1, 200, "打开可读新年祝福", "g3712"),
  };
}

}  // namespace sampledata
