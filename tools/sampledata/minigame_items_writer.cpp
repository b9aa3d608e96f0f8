#include "sampledata/minigame_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> MiniGameSampleItems() {
  return {SampleItemSpec("拼图宝盒", kJigsawBoxItem, 30, 200, 1, 200,
                         "打开是一幅打散的拼图，拼成后宝盒即用掉", "g3202"),
          SampleItemSpec("剪纸", kCuttingPaperItem, 30, 50, 1, 200, "一叠剪纸用的红纸", "g3202")};
}

}  // namespace sampledata
