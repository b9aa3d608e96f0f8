#include <gtest/gtest.h>

#include "foundation/util/ktime.h"
#include "world/man/own_role_timers.h"
#include "world/role/role_actions_fixture.h"

namespace {

using roleactions::RoleActionWorld;

constexpr uint16_t kPracticePill = 28203, kInnerPracticePill = 28204;

class RolePills : public RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    Item(kPracticePill, 20, 1, "pill");
    Item(kInnerPracticePill, 20, 1, "inner pill");
  }
  void Save(int page, int slot, uint16_t code, uint16_t value, uint8_t grade) {
    Page(page)[slot] = ShortcutSlot{code, value, grade, 1, 0, 0, static_cast<uint8_t>(page)};
  }
  std::vector<std::string> Notices() {
    auto out = notices.lines;
    notices.lines.clear();
    return out;
  }
};

TEST_F(RolePills, APillOnTheThirdPageIsFoundByTurningTwice) {
  Save(3, 4, kPracticePill, 77, 5);
  Save(3, 6, kInnerPracticePill, 1, 1);  // the page keeps an item: the bar stays
  shortcutpages::Load();
  role.FAutoPill1 = true;
  role.AutoUsePill1();
  EXPECT_EQ(shortcutpages::Current(), 3);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& b = sent[0];
  ASSERT_EQ(b.size(), 16u);
  EXPECT_EQ(static_cast<uint8_t>(b[0]), 11);
  EXPECT_EQ(static_cast<uint8_t>(b[1]) | static_cast<uint8_t>(b[2]) << 8, kPracticePill);
  EXPECT_EQ(static_cast<uint8_t>(b[3]), 77);
  EXPECT_EQ(static_cast<uint8_t>(b[5]), 0);
  EXPECT_EQ(static_cast<uint8_t>(b[6]), 1);
  EXPECT_EQ(static_cast<uint8_t>(b[12]), 5);  // the slot's grade byte as the target
  EXPECT_TRUE(role.FStopwatch3->FRunning);
  EXPECT_EQ(role.FStopwatch3->FLengthSeconds, 7200);
  EXPECT_EQ(role.FShortcuts[4].ItemCode, 0);
  EXPECT_TRUE(role.FAutoPill1);
  EXPECT_EQ(Notices(), std::vector<std::string>{Gbk("「练功丹」药效开始")});
}

// The inner-power pill's automatic use, reached from the cave's timers,
// posts the same texts as the training pill's.
TEST_F(RolePills, TheInnerPowerPillsAutomaticUsePostsTheTrainingPillTexts) {
  role.FAutoPill2 = true;
  RunOwnRoleTimers(13001);
  EXPECT_FALSE(role.FAutoPill2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(role.FStopwatch4->FRunning);
  EXPECT_EQ(Notices(), std::vector<std::string>{Gbk("停止,自动使用「练功丹」")});
  Save(1, 2, kInnerPracticePill, 9, 1);
  shortcutpages::Load();
  role.FAutoPill2 = true;
  RunOwnRoleTimers(13001);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(role.FStopwatch4->FRunning);
  EXPECT_EQ(Notices(), std::vector<std::string>{Gbk("「练功丹」药效开始")});
}

TEST_F(RolePills, TheTimersUseThePillInTheCaveAndStopOutside) {
  Save(1, 0, kPracticePill, 1, 1);
  shortcutpages::Load();
  role.FAutoPill1 = true;
  RunOwnRoleTimers(13001);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(role.FStopwatch3->FRunning);
  Notices();
  // While the timer runs nothing more is used.
  RunOwnRoleTimers(13001);
  EXPECT_TRUE(Sent().empty());
  // Outside the cave the automatic use ends, and the running pill with it.
  RunOwnRoleTimers(1000);
  EXPECT_FALSE(role.FAutoPill1);
  EXPECT_FALSE(role.FStopwatch3->FRunning);
  EXPECT_EQ(Notices(), (std::vector<std::string>{Gbk("停止,自动使用「练功丹」"),
                                                 Gbk("离开练功山洞，「练功丹」药效结束")}));
}

}  // namespace
