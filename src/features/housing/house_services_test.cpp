// The housing family's service answers through the game stage's
// dispatcher: a sale from the own stall, a night in a house's bed, the safe
// box owned, and the porter's delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/messages/game_messages.h"
#include "features/growth/high_level_skill.h"
#include "gui/cursor/qel_cursor.h"
#include "scene/scene_ctrl.h"
#include "tests/support/gbk.h"
#include "windows/lists/choice_lists_fixture.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr int32_t kBuyer = 4100;
constexpr uint16_t kSilk = 32002, kJade = 44170, kHerbs = 28007, kPill = 45007;

class HouseServicesTest : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    Item(kSilk, "Silk", 0, 30);
    Item(kJade, "Jade", 0, 30);
    Item(kHerbs, "Herbs", 0, 30);
    Item(kPill, "Pill", 0, 30);
    qel_Role1->FMoney = 100;
  }
  void Send(uint8_t sub, const std::string& rest) {
    Dispatch(188, std::string(1, static_cast<char>(sub)) + rest);
  }
  static std::string Sold(uint16_t code) { return Bytes().u16(code).u16(0).u8(0).s; }
};

TEST_F(HouseServicesTest, AStallSaleNamesTheBuyerAndEachItemAndSetsTheMoney) {
  AddPlayer(kBuyer, Gbk("王五"));
  Send(30, Bytes().u32(kBuyer).u32(2600).s + Sold(kSilk) + Sold(kJade));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("王五已成功向你买入") + "Silk Jade "});
  EXPECT_EQ(qel_Role1->FMoney, 2600u);
  // No items: the buyer's name and the text alone; an offline buyer has no name.
  Send(30, Bytes().u32(77).u32(2700).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("已成功向你买入")});
  EXPECT_EQ(qel_Role1->FMoney, 2700u);
  // Thirteen items, an item cut short, or a negative money: no notice, no money.
  std::string thirteen = Bytes().u32(kBuyer).u32(9000).s;
  for (int i = 0; i < 13; ++i) thirteen += Sold(kSilk);
  Send(30, thirteen);
  Send(30, Bytes().u32(kBuyer).u32(9000).s + Sold(kSilk) + Bytes().u16(kJade).s);
  Send(30, Bytes().u32(kBuyer).u32(0x80000000u).s + Sold(kSilk));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(qel_Role1->FMoney, 2700u);
}

TEST_F(HouseServicesTest, ABedsRestStartsTheNightAsAtAnInn) {
  Send(42, Bytes().u8(2).u32(90).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("钱不够休息失败")});
  EXPECT_EQ(qel_Role1->FMoney, 90u);
  EXPECT_EQ(stage_->FResting, 0);
  EXPECT_TRUE(Sent().empty());
  qel_NowTime = 777000;
  Send(42, Bytes().u8(1).u32(40).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("过夜休息...")});
  EXPECT_EQ(qel_Role1->FMoney, 40u);
  EXPECT_EQ(stage_->FResting, 1);
  EXPECT_EQ(stage_->FRestProgress, 1);
  EXPECT_EQ(qel_SceneCtrl->FRestStart, 777000u);
  ASSERT_NE(qel_Cursor, nullptr);
  EXPECT_EQ(qel_Cursor->Kind, kRestCursorSlot);
  EXPECT_EQ(qel_Cursor->SlotFile(kRestCursorSlot), kRestCursorFile);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 87);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 4);
}

TEST_F(HouseServicesTest, TheSafeBoxMessageLetsThePorterStoreIntoIt) {
  ASSERT_NE(qel_HighLevelSkill, nullptr);
  ASSERT_NE(qel_RoleSkillService, nullptr);
  EXPECT_FALSE(qel_RoleSkillService->HasStrongBox());
  Send(44, "");
  EXPECT_TRUE(qel_RoleSkillService->HasStrongBox());
}

TEST_F(HouseServicesTest, ThePorterBringsHisCountOfAnItem) {
  const struct {
    uint16_t code;
    int count;
    const char* name;
  } cases[] = {{kHerbs, 5, "Herbs"}, {kPill, 3, "Pill"}, {kSilk, 0, "Silk"}};
  for (const auto& c : cases) {
    const int32_t before = qel_Role1->CountItemEntries(c.code);
    Send(45, Bytes().u16(c.code).s);
    EXPECT_EQ(TakeNotices(),
              std::vector<std::string>{Gbk("脚夫帮你送来") + std::to_string(c.count) + Gbk("个") +
                                       c.name});
    EXPECT_EQ(qel_Role1->CountItemEntries(c.code), before + c.count) << c.name;
  }
  Send(45, Bytes().u8(1).s);
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
