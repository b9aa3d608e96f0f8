#include "sampledata/pet_items_writer.h"

#include <string>

namespace sampledata {

std::vector<ItemSpec> PetSampleItems() {
  std::vector<ItemSpec> v;
  static constexpr const char* kKinds[19] = {"小狐狸", "小白兔", "小乌龟", "小黄狗", "小花猫",
                                             "小猴子", "小松鼠", "小企鹅", "猫头鹰", "小熊猫",
                                             "小老虎", "小狮子", "小刺猬", "小蝙蝠", "小绵羊",
                                             "小鸭子", "小农夫", "小书生", "小飞龙"};
  // A pet's item rides in bag 5 (kind 40), where the sample role carries
  // its pet 52003.
  for (int k = 0; k < 19; ++k)
    v.push_back(SampleItemSpec(kKinds[k], static_cast<uint16_t>(kFirstPetKindItem + k), 40, 5000, 1,
                               200, "可爱的Q宝", "g4402"));
  static constexpr const char* kFoods[17] = {
      "综合饲料", "胡萝卜",   "小鱼干", "肉骨头",   "鲜鱼", "竹笋", "香蕉", "野果", "宠物药丸",
      "宠物补品", "营养饲料", "生肉",   "高级饲料", "青草", "谷粒", "虫子", "蜂蜜"};
  for (int k = 0; k < 17; ++k)
    v.push_back(SampleItemSpec(kFoods[k], static_cast<uint16_t>(kFirstPetFoodItem + k), 33, 50, 1,
                               200, "Q宝的饲料", "g4010"));
  v.push_back(
      SampleItemSpec("宠物背包", kPetBagExtension, 34, 800, 1, 200, "让Q宝多带些东西", "g4402"));
  return v;
}

}  // namespace sampledata
