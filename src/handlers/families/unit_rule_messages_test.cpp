// The own role's rule messages through the program's own dispatch: the
// special arts' low-cost switches, the saved pages cleared, the pending
// actions cancelled in the cities and on the battle grounds of mode 19.
#include <gtest/gtest.h>

#include "handlers/game_stage_fixture.h"
#include "scene/scene_ctrl.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

class RuleMessagesTest : public GameStageFixture {};

TEST_F(RuleMessagesTest, LowCostSwitchesFollowTheValueByte) {
  const struct {
    uint8_t value;
    uint8_t flag1, flag2;
  } steps[] = {{1, 1, 0}, {3, 1, 1}, {2, 0, 1}, {9, 0, 1}, {4, 0, 0}};
  for (const auto& s : steps) {
    Dispatch(169, std::string{char(47), static_cast<char>(s.value)});
    EXPECT_EQ(stage_->FLowCostFlag1, s.flag1) << int(s.value);
    EXPECT_EQ(stage_->FLowCostFlag2, s.flag2) << int(s.value);
  }
  ASSERT_NE(qel_StageValueService, nullptr);
  stage_->FLowCostFlag2 = 1;
  EXPECT_TRUE(qel_StageValueService->LowCostOn());
}

TEST_F(RuleMessagesTest, CancelPendingActionsAlwaysTellsTheServer) {
  const std::string cancelled{char(160), char(25)};
  qel_Mans->MyRole->SetMap(1300);
  Sent();
  Dispatch(50, Bytes().u8(45).u8(1).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{cancelled}) << "nothing in progress, still sent";
  qel_Mans->MyRole->SetMap(1301);
  Dispatch(50, Bytes().u8(45).u8(1).s);
  EXPECT_TRUE(Sent().empty()) << "outside the four cities";
  // Entering a battle ground of mode 19 cancels as well.
  Dispatch(8, Bytes().u16(17011).u16(100).u16(100).u8(0).s);
  const auto sent = Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), cancelled), sent.end());
}

TEST_F(RuleMessagesTest, ClearingPageItemsEmptiesTheSavedSlots) {
  ASSERT_NE(qel_Role1, nullptr);
  gameSet_->FShortcutPage = 1;
  // Page 5's third slot, written as the page switch saves a page.
  ShortcutSlot* page5 = shortcutpages::Slots(5);
  ASSERT_NE(page5, nullptr);
  page5[2] = ShortcutSlot{3001, 1, 1, 1, 0, 0, 5};
  // The own war match opens (32), then the own character joins its camp
  // (34).
  const std::string bodies[] = {std::string("\x20\x01\x04\x2c\x01", 5),
                                std::string("\x22\x01\x07\0\0\0\x01", 7)};
  for (const std::string& body : bodies) {
    page5[2].ItemCode = 3001;
    Dispatch(50, body);
    EXPECT_EQ(page5[2].ItemCode, 0) << int(body[0]);
  }
}

// Scene ready on a sect's home grounds lends its equipment to a member who
// holds none; the towns take it back; the switch and the home map decide.
TEST_F(RuleMessagesTest, SectEquipmentIsLentAtHomeAndGivenBackInTown) {
  ASSERT_NE(qel_Factions, nullptr);
  qel_Role1->SetFactionId(15);
  const std::string lend = Bytes().u8(155).u8(9).u16(15).s;
  const std::string giveBack = Bytes().u8(155).u8(10).u16(15).s;
  auto readyOn = [&](uint16_t map) {
    qel_SceneCtrl->FMapNo = map;
    qel_SceneCtrl->FWaitSceneReady = true;
    Sent();
    Dispatch(49, std::string());
    return Sent();
  };
  auto has = [](const std::vector<std::string>& sent, const std::string& body) {
    return std::find(sent.begin(), sent.end(), body) != sent.end();
  };
  EXPECT_FALSE(has(readyOn(1713), lend)) << "the sect's switch is off";
  qel_Factions->SetSectSwitch(15, true);
  EXPECT_FALSE(has(readyOn(1710), lend)) << "another sect's home";
  EXPECT_TRUE(has(readyOn(1713), lend));
  // Holding a piece of the equipment: nothing more is lent, and a town
  // takes it back.
  qel_Role1->Bag(1)[0] = BagEntry{15073, 1, 100, 0, 0, 0};
  qel_Role1->FBagLength[1] = 1;
  EXPECT_FALSE(has(readyOn(1713), lend));
  EXPECT_TRUE(has(readyOn(2100), giveBack));
}

}  // namespace
