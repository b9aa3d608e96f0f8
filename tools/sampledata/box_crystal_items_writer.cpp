#include "sampledata/box_crystal_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> BoxCrystalSampleItems() {
  std::vector<ItemSpec> v;
  // Kind 34 keeps these in bag 4 (the crystals' bag), after the items the
  // screen roads click there.
  const char* const boxes[3] = {"小型置物箱", "大型置物箱", "特大型置物箱"};
  for (int i = 0; i < 3; ++i)
    v.push_back(SampleItemSpec(boxes[i], static_cast<uint16_t>(kSmallStorageBox + i), 34, 1000, 2,
                               200, "物品存放于物流中心", "g3712"));
  const char* const crystals[kSampleCrystalCount] = {"红晶", "橙晶", "黄晶", "绿晶",
                                                     "蓝晶", "靛晶", "紫晶", "白晶",
                                                     "黑晶", "金晶", "银晶"};
  for (int i = 0; i < kSampleCrystalCount; ++i)
    v.push_back(SampleItemSpec(crystals[i], static_cast<uint16_t>(kFirstSampleCrystal + i), 34,
                               300, 1, 200, "可用水晶锤敲打", "g4407"));
  v.push_back(
      SampleItemSpec("晶化石", kCrystalliseStone, 34, 800, 1, 200, "可将武器晶化", "g6301"));
  // The multi-tool is used from bag 3 (kind 20) when a profession is
  // chosen.
  v.push_back(SampleItemSpec("万用工具", kMultiTool, 20, 500, 3, 200, "可当各种职业工具使用",
                             "g4803"));
  return v;
}

}  // namespace sampledata
