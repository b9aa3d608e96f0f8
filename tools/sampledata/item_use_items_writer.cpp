#include "sampledata/item_use_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> ItemUseSampleItems() {
  std::vector<ItemSpec> v;
  // Kind 34 (bag 4, with the materials and tools) goes from its own action
  // to the use-type step, which an item of class 0 ends.
  v.push_back(
      SampleItemSpec("乾坤诀", kTravelItem, 34, 500, 1, 200, "记忆地点或前往记忆点", "g5811"));
  // Class 1 with parameter 4: its use lists the products to choose from.
  ItemSpec voucher =
      SampleItemSpec("兑换券", kExchangeVoucher, 34, 100, 1, 200, "可换取药品一份", "g4010");
  voucher.ItemClass = 1;
  voucher.ClassParam = 4;
  for (int i = 0; i < 3; ++i) voucher.Products.emplace_back(kVoucherProducts[i], kVoucherCounts[i]);
  v.push_back(voucher);
  // Kind 34 keeps it in bag 4, after the two above, where the inventory's
  // screen roads click it without moving the cells of bag 3.
  v.push_back(
      SampleItemSpec("易容丹", kFaceChangeItem, 34, 800, 1, 200, "可改换容貌与身形", "g4075"));
  ItemSpec blade =
      SampleItemSpec("雪饮刀", kSampleGrowthBlade, 0, 5000, 8, 200, "会成长的宝刀", "g1102");
  blade.WornSlot = 6;
  v.push_back(blade);
  // Kind 34: bag 4, after the items above.
  v.push_back(SampleItemSpec("玫瑰花", kSampleFlower, 34, 100, 1, 200, "送给心上人的鲜花", "g4010"));
  // Kind 34 too: bag 4, after the rose.
  v.push_back(SampleItemSpec("武曲周天丹(小)", kSampleDrillPill, 34, 100, 1, 200, "增加武功熟练度",
                             "g4010"));
  v.push_back(SampleItemSpec("二郎神像", kSampleGodAltar, 34, 100, 1, 200, "供奉守护神", "g4010"));
  // Kind 34 too: bag 4, after the altar.
  v.push_back(SampleItemSpec("天灯", kSampleLantern, 34, 100, 1, 200, "写上愿望送给朋友的天灯", "g4093"));
  // Kind 34 too: bag 4, after the lantern.
  v.push_back(SampleItemSpec("回馈宝盒", kSampleRewardPackage, 34, 100, 1, 200,
                             "可兑换四种宝物之一", "g4010"));
  // Kind 34 too: bag 4.
  v.push_back(SampleItemSpec("雪球", kSampleSnowball, 34, 10, 1, 200, "丢向他人的雪球", "g4010"));
  return v;
}

}  // namespace sampledata
