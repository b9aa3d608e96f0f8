#include "sampledata/role_action_items.h"

namespace sampledata {

namespace {

constexpr uint8_t kBookKind = 25;
constexpr uint8_t kPlainKind = 36;    // bag 3, used as any item
constexpr uint8_t kHiddenWeapon = 6;  // bag 1
constexpr uint8_t kTokenKind = 37;    // bag 3
constexpr uint8_t kPetItemKind = 44;  // bag 3, used on the Q-pet page
constexpr uint8_t kToolKind = 35;     // bag 3, bound to its entry in a slot
constexpr uint8_t kClothesKind = 11;  // bag 2
constexpr uint8_t kWeaponKind = 1;    // bag 1
constexpr uint8_t kSeedKind = 45;     // bag 4
constexpr uint8_t kTaskKind = 41;     // bag 5

}  // namespace

std::vector<ItemSpec> RoleActionSampleItems() {
  std::vector<ItemSpec> v;
  v.push_back(SampleItemSpec("四书集注", kReadingBook, kBookKind, 300, 1, 200, "读来增长学识的书",
                             "g3701"));
  v.push_back(
      SampleItemSpec("清心经", kCalmingBook, kBookKind, 600, 1, 200, "读来可除杀气", "g3701"));
  v.push_back(SampleItemSpec("少林拳谱", kBoxingManual, kBookKind, 900, 1, 200,
                             "记载少林拳法的秘本", "g3701"));
  v.push_back(
      SampleItemSpec("太极剑谱", kArtBook, kBookKind, 1500, 1, 200, "记载一门特殊武功", "g3701"));
  // The learning-point items can never be dropped, each under another
  // drop class.
  const char* points[] = {"学识锦囊", "修为宝匣", "悟道玉简", "传功玉牌"};
  const uint8_t pointClasses[] = {5, 9, 12, 4};
  for (size_t i = 0; i < 4; ++i) {
    ItemSpec s = SampleItemSpec(points[i], kPointItems[i], kPlainKind, 0, 1, 200,
                                "可以存放学习点数", "g5001");
    s.DropClass = pointClasses[i];
    v.push_back(s);
  }
  v.push_back(SampleItemSpec("柳叶飞刀", kThrowingKnife, kHiddenWeapon, 80, 1, 100,
                             "可以掷出的暗器", "g1101"));
  // The first of the shortcut codes is one of the table's built-in items.
  ItemSpec scroll =
      SampleItemSpec("回城令", kShortcutCodes[1], kTokenKind, 200, 1, 200, "随身的小物", "g4701");
  scroll.DropClass = 8;
  v.push_back(scroll);
  v.push_back(SampleItemSpec("Q宝灵果", kShortcutCodes[2], kPetItemKind, 200, 1, 200, "Q宝的食物",
                             "g4701"));
  v.push_back(
      SampleItemSpec("磨刀石", kBoundTool, kToolKind, 150, 2, 100, "打磨兵器用的石头", "g3448"));
  v.push_back(SampleItemSpec("护身符", kBoundItem, kTokenKind, 500, 1, 200, "保平安的符", "g4701"));
  const char* set[] = {"玄铁盔", "玄铁甲", "玄铁戒", "玄铁护腕", "玄铁靴", "玄铁披风", "玄铁腰带"};
  for (size_t i = 0; i < 7; ++i) {
    ItemSpec s = SampleItemSpec(set[i], kSetOnePieces[i], kClothesKind, 2000, 3, 150,
                                "玄铁套装的一件", "g2101");
    s.WornSlot = kSetOneSlots[i];
    s.Effects[0] = 42;  // defence
    s.Effects[1] = 12;
    v.push_back(s);
  }
  const char* tools[] = {"斧头", "钓竿", "磨刀石", "锄头"};
  for (size_t i = 0; i < 4; ++i) {
    if (kAutoWorkTools[i] == kBoundTool) continue;  // written above
    v.push_back(SampleItemSpec(tools[i], kAutoWorkTools[i], kToolKind, 200, 3, 100, "工作用的工具",
                               "g4001"));
  }
  v.push_back(SampleItemSpec("柴刀", kOrchardAxe, kToolKind, 200, 3, 100, "砍柴用的刀", "g4001"));
  v.push_back(
      SampleItemSpec("锅铲", kComposeTool, kToolKind, 200, 2, 100, "烹饪用的工具", "g4001"));
  v.push_back(
      SampleItemSpec("草绳", kBusyWorkItem, kSeedKind, 20, 1, 200, "绑扎用的草绳", "g4501"));
  v.push_back(SampleItemSpec("稻种", kRiceSeed, kSeedKind, 15, 1, 200, "可以种植的种子", "g4501"));
  const char* sectNames[] = {"少林禅杖", "武当长剑", "峨嵋刺",   "丐帮竹棒", "华山剑",
                             "明教刀",   "少林僧帽", "武当道袍", "峨嵋戒",   "丐帮护腕",
                             "华山靴",   "明教披风", "门派腰带"};
  for (size_t i = 0; i < 13; ++i) {
    const bool weapon = i < 6;
    ItemSpec s = SampleItemSpec(sectNames[i], kSectItems[i], weapon ? kWeaponKind : kClothesKind, 0,
                                3, 200, "门派弟子的装备", weapon ? "g1101" : "g2101");
    s.WornSlot = SampleWornSlot(kSectItems[i]);
    s.DropClass = 8;
    v.push_back(s);
  }
  const struct {
    const char* name;
    uint16_t code;
  } gear[] = {{"火铳", kGun},
              {"烈焰刀", kAttributeWeapon},
              {"盟主宝剑", kContestRestricted[0]},
              {"统一战袍", kContestRestricted[1]}};
  for (const auto& g : gear) {
    const bool weapon = g.code < 20000;
    ItemSpec s = SampleItemSpec(g.name, g.code, weapon ? kWeaponKind : kClothesKind, 3000, 4, 150,
                                "比武用的装备", weapon ? "g1101" : "g2101");
    s.WornSlot = weapon ? 6 : 3;
    v.push_back(s);
  }
  v.push_back(
      SampleItemSpec("镖银", kEscortGoods[0], kTokenKind, 0, 5, 200, "押运的镖银", "g4701"));
  v.push_back(SampleItemSpec("镖货", kEscortGoods[1], kTaskKind, 0, 5, 200, "押运的货物", "g5001"));
  return v;
}

uint8_t SampleWornSlot(uint16_t code) {
  if (code < 20000) return 6;
  for (size_t i = 0; i < 7; ++i)
    if (kSetOnePieces[i] / 1000 == code / 1000) return kSetOneSlots[i];
  return 0;
}

}  // namespace sampledata
