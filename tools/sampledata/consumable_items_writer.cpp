#include "sampledata/consumable_items_writer.h"

namespace sampledata {

const std::vector<ConsumableSample>& ConsumableSamples() {
  static const std::vector<ConsumableSample> kItems = {
      // Kinds the default by kind names, beside the sample food (18),
      // medicine (20), books (25), kind-30 books, the darts (6), materials
      // (34), stones (35) and summon tokens (38) of the other lists.
      {33101, 19, "止血散"},
      {33102, 23, "解毒丹"},
      {33103, 24, "清心丸"},
      {33104, 27, "续命膏"},
      {33105, 32, "疗伤散"},
      {33106, 33, "补气丸"},
      {33107, 44, "卡片册"},
      {16121, 34, "采集工具"},
      {45030, 35, "小鬼符"},
      // Medicines and pills the client times or caps itself.
      {28202, 20, "杀气不减丹"},
      {28203, 20, "练功丹"},
      {28204, 20, "内力练功丹"},
      {28252, 20, "回血丹"},
      {28253, 20, "回内丹"},
      {28165, 21, "快速消点丹"},
      {28176, 21, "熟练加倍丹"},
      {28322, 21, "爆击丹"},
      {28323, 21, "闪避丹"},
      {28324, 21, "悟性丹"},
      {28343, 21, "调和丹"},
      {31128, 18, "法国面包"},
      {31129, 18, "矿泉水"},
      {31142, 18, "饱足丸"},
      // Kind 30 under its use conditions.
      {28315, 30, "实战礼包"},
      {37217, 30, "百宝袋"},
      {37299, 30, "天命锤"},
      {37306, 30, "黄金锤"},
      {37307, 30, "平安符"},
      {37321, 30, "银票"},
      {37339, 30, "无极武卷"},
      {37340, 30, "无极铠卷"},
      {37589, 30, "组织令"},
      {48044, 30, "在线礼盒"},
      {58424, 30, "烟花"},
      {64819, 30, "组织礼包"},
      // The dispatch stages' plain uses, load checks and special requests.
      {28283, 33, "名声卷"},
      {28284, 33, "历练卷"},
      {28319, 33, "在线宝箱"},
      {37254, 33, "宝盒钥匙"},
      {37255, 33, "武学宝盒"},
      {63067, 33, "独行令"},
      {37174, 33, "小包裹"},
      {37182, 33, "大包裹"},
      {37170, 33, "行囊"},
      {63593, 33, "小行囊"},
      {44069, 34, "养成石"},
      {63065, 33, "商人令"},
      {31161, 33, "信号弹"},
      {37180, 33, "询问符"},
      {40386, 33, "喜帖"},
      {40420, 33, "丐帮令"},
      {40787, 33, "传音符"},
      {31062, 33, "鞭炮"},
      {48013, 33, "活动令"},
      {58449, 33, "抽奖券"},
      {37162, 33, "守护神符"},
      {28062, 33, "回城符"},
      {28199, 33, "经验丹"},
      {31134, 33, "轻盈之烟"},
      {48034, 33, "七彩玄玉"},
      {58603, 33, "绝学泥偶"},
      {63040, 33, "野外令"},
      // The little ghost's food of its three stages, and the assistant
      // panel's potions and periodic items.
      {46010, 35, "鬼灵果"},
      {46011, 35, "鬼灵花"},
      {46012, 35, "鬼灵草"},
      {31011, 20, "金创药"},
      {31165, 20, "九转丹"},
      {31906, 20, "大还丹"},
      {31094, 20, "回气散"},
      {31122, 20, "杀气丸"},
      {28254, 20, "正露丸"},
      {28196, 20, "寒冰丹"},
  };
  return kItems;
}

std::vector<ItemSpec> ConsumableSampleItems() {
  std::vector<ItemSpec> v;
  for (const ConsumableSample& s : ConsumableSamples())
    v.push_back(SampleItemSpec(s.NameUtf8, s.Code, s.Kind, 100, 1, 200, "可以使用的物品", "g3201"));
  return v;
}

}  // namespace sampledata
