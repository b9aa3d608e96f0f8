#include "sampledata/role_action_items.h"

namespace sampledata {

namespace {

constexpr uint8_t kBookKind = 25;
constexpr uint8_t kPlainKind = 36;     // bag 3, used as any item
constexpr uint8_t kHiddenWeapon = 6;   // bag 1
constexpr uint8_t kTokenKind = 37;     // bag 3
constexpr uint8_t kPetItemKind = 44;   // bag 3, used on the Q-pet page
constexpr uint8_t kToolKind = 35;      // bag 3, bound to its entry in a slot
constexpr uint8_t kClothesKind = 11;   // bag 2

}  // namespace

std::vector<ItemSpec> RoleActionSampleItems() {
  std::vector<ItemSpec> v;
  v.push_back(SampleItemSpec("四书集注", kReadingBook, kBookKind, 300, 1, 200, "读来增长学识的书",
                             "g3701"));
  v.push_back(SampleItemSpec("清心经", kCalmingBook, kBookKind, 600, 1, 200, "读来可除杀气",
                             "g3701"));
  v.push_back(SampleItemSpec("少林拳谱", kBoxingManual, kBookKind, 900, 1, 200,
                             "记载少林拳法的秘本", "g3701"));
  v.push_back(SampleItemSpec("太极剑谱", kArtBook, kBookKind, 1500, 1, 200, "记载一门特殊武功",
                             "g3701"));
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
  ItemSpec scroll = SampleItemSpec("回城令", kShortcutCodes[1], kTokenKind, 200, 1, 200,
                                   "随身的小物", "g4701");
  scroll.DropClass = 8;
  v.push_back(scroll);
  v.push_back(SampleItemSpec("Q宝灵果", kShortcutCodes[2], kPetItemKind, 200, 1, 200, "Q宝的食物",
                             "g4701"));
  v.push_back(SampleItemSpec("磨刀石", kBoundTool, kToolKind, 150, 2, 100, "打磨兵器用的石头",
                             "g3448"));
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
  return v;
}

}  // namespace sampledata
