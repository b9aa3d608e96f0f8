#include "sampledata/life_skill_items_writer.h"

#include <string>

namespace sampledata {

std::vector<ItemSpec> LifeSkillSampleItems() {
  std::vector<ItemSpec> v;
  for (uint16_t code = 45201; code <= 45358; ++code) {
    if (code == 45307) continue;  // the rules' pendant
    v.push_back(SampleItemSpec("进阶工具", code, 18, 300, 2, 200, "进阶技能的工具", "g4520"));
  }
  for (uint16_t code = 59601; code <= 59603; ++code)
    v.push_back(SampleItemSpec("拨日草种子", code, 34, 20, 1, 200, "农夫种植的种子", "g5960"));
  // Ores of the resource areas: the own mine's sun ore and the moon ore of
  // the townsman's mine.
  v.push_back(SampleItemSpec("日烁石", 59001, 34, 40, 2, 200, "采矿得到的矿石", "g5900"));
  v.push_back(SampleItemSpec("月雨石", 59040, 34, 60, 2, 200, "采矿得到的矿石", "g5900"));
  for (uint16_t start : {63182, 63292, 63402})
    for (uint16_t code = start; code < start + 10; ++code)
      v.push_back(SampleItemSpec("修练书", code, 34, 100, 1, 200, "采矿修练书", "g6318"));
  // The small life-skill windows: food for the campfire's grill (bag 4),
  // a sun repair box whose grade byte counts its uses, a post-office job
  // item (bag 3).
  v.push_back(SampleItemSpec("生鱼", 44051, 34, 10, 1, 200, "可以烤来吃", "g4405"));
  v.push_back(SampleItemSpec("生鸡", 44052, 34, 12, 1, 200, "可以烤来吃", "g4405"));
  v.push_back(SampleItemSpec("日光宝盒", kRepairBoxItem, 30, 2000, 1, 3, "修复日系装备", "g4809"));
  v.push_back(SampleItemSpec("驿站信件", 47080, 20, 0, 1, 200, "送到驿站的信", "g4708"));
  return v;
}

}  // namespace sampledata
