// Item uses that open a window or a numbered list prompt from a bag cell:
// per code the refusal that keeps the inventory open, or the list shown and
// the inventory hidden, with nothing sent; the coupon remembered for the
// server's answer; the table game started in the scene; the checks of the
// windows still to come (guardian gods, flowers, lanterns, repair kits).
#include "gui/qel_menu_handler.h"
#include "windows/item_use_fixture.h"
#include "windows/morv_form.h"
#include "world/lists/group_list.h"
#include "world/role/guardian_gods.h"
#include "world/world_services.h"

namespace {

class TBattleOn : public TBattleRoleService {
 public:
  bool InBattle() const override { return true; }
};

class ItemWindowRowsTest : public ItemUseFixture {
 protected:
  void TearDown() override {
    qel_BattleRoleService = saved_;
    qel_GuardianGods = TGuardianGods{};
    if (OwnMan()) OwnMan()->FGroup = nullptr;
    ItemUseFixture::TearDown();
  }
  // The item alone in the bag, right-clicked with the inventory open.
  void UseAlone(uint16_t code) {
    Item(code, 30, 0, "物品");
    qel_Role1->ClearInventory();
    Give(code);
    Form().Visible = true;
    if (qel_MorvForm) qel_MorvForm->Visible = false;
    TakeNotices();
    UseFromCell(code);
    qel_MenuHandler->ProcessQueues();
  }
  void SetBattle(bool on) { qel_BattleRoleService = on ? &battle_ : saved_; }

  TBattleOn battle_;
  TBattleRoleService* saved_ = qel_BattleRoleService;
  Tqel_Group team_{1, "T"};
};

TEST_F(ItemWindowRowsTest, RefusalsKeepTheInventoryAndSendNothing) {
  struct Case {
    const char* what;
    uint16_t code;
    std::function<void()> set;
    const char* notice;
  };
  const Case cases[] = {
      {"58521 in battle", 58521, [this] { SetBattle(true); }, "战斗中不能使用此物品"},
      {"58276 in battle", 58276, [this] { SetBattle(true); }, "战斗中不能使用此物品"},
      {"58276 on map 1744", 58276, [] { qel_SceneCtrl->FMapNo = 1744; }, "特殊场景不能使用此物品"},
      {"58276 on map 1755", 58276, [] { qel_SceneCtrl->FMapNo = 1755; }, "特殊场景不能使用此物品"},
      {"63534 in a team", 63534, [this] { OwnMan()->FGroup = &team_; }, "组队状态下不可使用此物品"},
  };
  for (const Case& c : cases) {
    SetBattle(false);
    OwnMan()->FGroup = nullptr;
    qel_SceneCtrl->FMapNo = 100;
    c.set();
    UseAlone(c.code);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)}) << c.what;
    EXPECT_TRUE(Form().Visible) << c.what;
    EXPECT_FALSE(qel_MorvForm->Visible) << c.what;
    EXPECT_TRUE(Codes().empty()) << c.what;
  }
}

TEST_F(ItemWindowRowsTest, ListsOpenBehindTheHiddenInventory) {
  qel_SceneCtrl->FMapNo = 100;
  // The hundred-patch bag's menu.
  UseAlone(58276);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(Form().Visible);
  ASSERT_TRUE(qel_MorvForm->Visible);
  EXPECT_EQ(qel_MorvForm->FLines, (std::vector<std::string>{G("1.存放物品"), G("2.取出物品")}));
  // An enhancement item lists the equipment under its own code.
  UseAlone(37512);
  EXPECT_FALSE(Form().Visible);
  ASSERT_TRUE(qel_MorvForm->Visible);
  EXPECT_EQ(qel_MorvForm->FContext2, 37512);
  EXPECT_EQ(qel_MorvForm->FTitle, G("请选择武器装备"));
  // The prompts whose lists the server fills: the inventory goes.
  for (uint16_t code : {58521, 63036, 63534, 37509}) {
    UseAlone(code);
    EXPECT_TRUE(TakeNotices().empty()) << code;
    EXPECT_FALSE(Form().Visible) << code;
  }
  EXPECT_EQ(ItemUseState().LastSpecialItem, 37509);
  EXPECT_TRUE(Codes().empty()) << "no list sends before its choice";
}

TEST_F(ItemWindowRowsTest, TheTableGameItemStartsGameFifty) {
  UseAlone(58464);
  EXPECT_FALSE(Form().Visible);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindGame);
  EXPECT_EQ(qel_SceneCtrl->FGameNo, 50);
  qel_SceneCtrl->EndMiniGame();
}

TEST_F(ItemWindowRowsTest, WindowsStillToComeRunTheirChecksAndKeepTheItem) {
  // God 3 sits in place 2: its item 37188 chooses that place; god 4's item
  // finds no place and goes on to the later stages and the default.
  qel_GuardianGods.Slots[1].Kind = 3;
  UseAlone(37188);
  EXPECT_EQ(qel_GuardianGods.Current, 2);
  EXPECT_FALSE(Form().Visible);
  qel_GuardianGods.Current = 1;
  qel_GuardianGods.Slots[1].EnshrinedTime = 5;
  UseAlone(37188);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("守护神寄祀中...")});
  EXPECT_EQ(qel_GuardianGods.Current, 1) << "an enshrined god keeps the place";
  SetBattle(true);
  UseAlone(37188);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("战斗中不能使用此物品")});
  EXPECT_TRUE(Form().Visible);
  SetBattle(false);

  // A flower or lantern whose entry is busy opens nothing; a free one hides
  // the inventory. A repair kit hides it in and out of battle.
  for (uint16_t code : {40304, 58512, 40498}) {
    Item(code, 30, 0, "物品");
    qel_Role1->ClearInventory();
    Give(code, 0, 100, kStateToolArmed);
    Form().Visible = true;
    UseFromCell(code);
    qel_MenuHandler->ProcessQueues();
    EXPECT_TRUE(Form().Visible) << code << " busy";
    UseAlone(code);
    EXPECT_FALSE(Form().Visible) << code;
  }
  SetBattle(true);
  UseAlone(48041);
  EXPECT_FALSE(Form().Visible);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Codes().empty()) << "every item stays in the bag";
}

}  // namespace
