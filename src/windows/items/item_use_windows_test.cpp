// Item uses that open a window or a numbered list prompt from a bag cell:
// per code the refusal that keeps the inventory open, or the list shown and
// the inventory hidden, with nothing sent; the coupon remembered for the
// server's answer; the table game started in the scene; the checks of the
// windows still to come (guardian gods, flowers, lanterns, repair kits).
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/dialogs/feature_windows.h"
#include "features/social/friends/flower_form.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "world/lists/group_list.h"
#include "world/role/guardian_gods.h"
#include "world/world_services.h"
#include "world/growth_service.h"
#include "foundation/files/effect_table.h"
#include "sampledata/effect_file_writer.h"
#include "world/role/effect_manager.h"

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
  EXPECT_TRUE(qel_SceneCtrl->FItemGameFlag);
  Codes();
  // The item's game ends quietly: no result and no busy report go out.
  qel_SceneCtrl->EndMiniGame();
  EXPECT_NE(qel_SceneCtrl->FSceneKind, kSceneKindGame);
  EXPECT_FALSE(qel_SceneCtrl->FItemGameFlag);
  EXPECT_TRUE(Codes().empty());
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
    if (code != 40498) {
      // Every flower, the later ones too, opens the flower window with it.
      ASSERT_NE(qel_GiveFlowerForm, nullptr) << code;
      EXPECT_EQ(qel_GiveFlowerForm->FFlowerItem, code);
      EXPECT_TRUE(qel_GiveFlowerForm->Visible) << code;
    }
  }
  SetBattle(true);
  UseAlone(48041);
  EXPECT_FALSE(Form().Visible);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Codes().empty()) << "every item stays in the bag";
}

TEST_F(ItemWindowRowsTest, FeatureWindowRowsRefuseBeforeTheirWindow) {
  struct Case {
    const char* what;
    uint16_t code;
    std::function<void()> set;
    const char* notice;
    bool hides;
  };
  const auto poison = [](uint16_t level) { qel_Role1->FSpecialSkills[8].Level = level; };
  const Case cases[] = {
      {"37116 with no ancient weapon", 37116, [] {}, "请先装备上古武器", false},
      {"37125 in battle", 37125, [this] { SetBattle(true); }, "战斗中不能使用", false},
      {"58423 in battle", 58423, [this] { SetBattle(true); }, "战斗中不能使用", false},
      {"58204 in battle", 58204, [this] { SetBattle(true); }, "战斗中不能使用", false},
      {"58518 in battle", 58518, [this] { SetBattle(true); }, "战斗中不能使用此物品", false},
      {"58519 in battle", 58519, [this] { SetBattle(true); }, "战斗中不能使用此物品", false},
      {"58257 without a trade level", 58257, [] {}, "商道等级不足", false},
      {"48012 on map 1744", 48012, [] { qel_SceneCtrl->FMapNo = 1744; }, "特殊场景不能使用此物品",
       false},
      {"48015 on map 1755", 48015, [] { qel_SceneCtrl->FMapNo = 1755; }, "特殊场景不能使用此物品",
       false},
      {"45016 below poison level 20", 45016, [&] { poison(19); }, "基本毒术需达20级以上", true},
      {"45030 below poison level 20", 45030, [&] { poison(19); },
       "基毒等级未达二十级，不能饲养小鬼", true},
  };
  for (const Case& c : cases) {
    SetBattle(false);
    qel_SceneCtrl->FMapNo = 100;
    poison(0);
    c.set();
    UseAlone(c.code);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)}) << c.what;
    EXPECT_EQ(Form().Visible, !c.hides) << c.what;
    EXPECT_TRUE(Codes().empty()) << c.what;
  }
  SetBattle(false);
  poison(0);
}

TEST_F(ItemWindowRowsTest, FeatureWindowsNotYetRegisteredHideTheInventoryAndKeepTheItem) {
  qel_SceneCtrl->FMapNo = 100;
  qel_Role1->FSpecialSkills[8].Level = 20;
  for (uint16_t code : {37368, 37148, 45016, 45030, 45032, 58204, 58256}) {
    UseAlone(code);
    EXPECT_TRUE(TakeNotices().empty()) << code;
    EXPECT_FALSE(Form().Visible) << code;
    EXPECT_EQ(qel_Role1->CountItemEntries(code), 1) << code << " stays in the bag";
  }
  EXPECT_TRUE(Codes().empty());
  qel_Role1->FSpecialSkills[8].Level = 0;

  // A bank note hands the bank window its entry.
  Item(48015, 30, 0, "银票");
  Item(40270, 30, 0, "娃娃");
  qel_Role1->ClearInventory();
  Give(40270);
  Give(48015);
  Form().Visible = true;
  UseFromCell(48015);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(Form().Visible);
  EXPECT_EQ(OwnMan()->FBankItemIndex, 1);

  // The maze map: the window manager's maze-map flag, the inventory hidden.
  qel_MenuHandler->MazeMapOpenedByKey = false;
  UseAlone(41004);
  EXPECT_TRUE(qel_MenuHandler->MazeMapOpenedByKey);
  EXPECT_FALSE(Form().Visible);
  qel_MenuHandler->MazeMapOpenedByKey = false;
}

TEST_F(ItemWindowRowsTest, FeatureWindowsAreMadeByClassNameOnceAndShownModal) {
  EXPECT_EQ(OpenFeatureWindow("TNoSuchFeatureForm", {1, 2}), nullptr);
  Tqel_Form* w = OpenFeatureWindow("TMorv_OKCancelForm");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(w));
  EXPECT_TRUE(w->Visible);
  EXPECT_TRUE(qel_MenuHandler->Modal);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, static_cast<Tqel_HoverTarget*>(w));
  EXPECT_EQ(OpenFeatureWindowOf("TMorv_OKCancelForm"), w);
  EXPECT_EQ(OpenFeatureWindow("TMorv_OKCancelForm"), w) << "a second ask finds the same window";
  EXPECT_EQ(OpenFeatureWindow("TMorv_OKCancelForm", {}, TFeatureOpen::OnlyIfAbsent), nullptr);
  qel_MenuHandler->SetModal(false, nullptr);
  qel_MenuHandler->RemoveWindow(w);
  delete w;
  EXPECT_EQ(OpenFeatureWindowOf("TMorv_OKCancelForm"), nullptr) << "a freed window is forgotten";
}

// Effect items (use-type 6) by the kind of the effect their action field
// names: a missing effect is refused, kind 12 opens the training window
// with the inventory hidden, another kind is used and hides the inventory.
TEST_F(ItemWindowRowsTest, EffectItemsActByTheirEffectsKind) {
  sampledata::SampleEffect drill;
  drill.Id = 501;
  drill.Kind = 12;
  sampledata::SampleEffect plain;
  plain.Id = 502;
  plain.Kind = 3;
  TEffectTBManager table;
  table.LoadFromBytes(sampledata::EncodeEffectFile({drill, plain}), "test");
  TEffectManager* saved = EffectManager1;
  EffectManager1 = new TEffectManager(&table, [] { return int64_t{0}; });
  struct {
    uint16_t code;
    int32_t effect;
    const char* notice;
    std::vector<int> requests;
    bool training;
  } cases[] = {
      {33101, 0, "效果添加失败", {}, false},
      {33102, 999, "效果添加失败", {}, false},
      {33103, 501, nullptr, {}, true},
      {33104, 502, nullptr, {11}, false},
  };
  for (const auto& c : cases) {
    ItemRecord& r = Item(c.code, 30, 0, "物品");
    r.ItemClass = 6;
    r.ClassParam = c.effect;
    qel_Role1->ClearInventory();
    Give(c.code);
    Form().Visible = true;
    TakeNotices();
    UseFromCell(c.code);
    qel_MenuHandler->ProcessQueues();
    std::vector<std::string> notices;
    if (c.notice) notices.push_back(G(c.notice));
    EXPECT_EQ(TakeNotices(), notices) << c.code;
    EXPECT_EQ(Codes(), c.requests) << c.code;
    EXPECT_EQ(Form().Visible, c.notice != nullptr) << c.code << ": the inventory";
    Tqel_GrBasic* training = qel_GrowthService ? qel_GrowthService->TrainingWindow() : nullptr;
    EXPECT_EQ(training != nullptr && training->Visible, c.training) << c.code;
    if (training) training->Visible = false;
  }
  delete EffectManager1;
  EffectManager1 = saved;
}

TEST_F(ItemWindowRowsTest, TheLearningPointItemOfAnotherFigureGoesOnToItsKind) {
  // 48035 converts for merchant figures only; anyone else is told so and
  // the item is used as its kind says (a plain use here).
  Item(48035, 30, 0, "转换符").ItemClass = 1;
  qel_Role1->ClearInventory();
  Give(48035);
  OwnMan()->SetBodyFigure(20);
  TakeNotices();
  Sent();
  UseFromCell(48035);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("使用条件不符")});
  EXPECT_TRUE(Question().empty());
  EXPECT_EQ(Codes(), std::vector<int>{11});
}

TEST_F(ItemWindowRowsTest, InnerCoreItemsOpenThePanelByTheTokenTheInventorySawOpening) {
  Item(62803, 30, 0, "令牌");
  for (uint16_t code = 37309; code <= 37313; ++code) Item(code, 30, 0, "内丹");
  const std::string query("\x31\xAF\x02", 3);
  struct Case {
    const char* what;
    uint16_t code;
    bool tokenAtOpening, tokenAfter;
    int32_t mode;
  } cases[] = {
      {"no token", 37309, false, false, 3},
      {"token carried", 37313, true, true, 4},
      {"token come after the window opened", 37311, false, true, 3},
      {"token gone after the window opened", 37310, true, false, 4},
  };
  for (const Case& c : cases) {
    THobb_NormalForm::CloseWindow();
    qel_Role1->ClearInventory();
    Give(c.code);
    if (c.tokenAtOpening) Give(62803);
    Form().Open();
    if (c.tokenAfter && !c.tokenAtOpening) Give(62803);
    if (!c.tokenAfter && c.tokenAtOpening) qel_Role1->ClearInventory(), Give(c.code);
    Sent();
    UseFromCell(c.code);
    qel_MenuHandler->ProcessQueues();
    ASSERT_NE(NormalPanel, nullptr) << c.what;
    EXPECT_EQ(NormalPanel->FMode, c.mode) << c.what;
    EXPECT_EQ(Sent(), std::vector<std::string>{query}) << c.what;
    EXPECT_FALSE(Form().Visible) << c.what << ": the inventory makes way";
    EXPECT_EQ(qel_Role1->CountItemEntries(c.code), 1) << c.what << ": the item stays";
  }
  // On the cross-server link the items do nothing at all.
  THobb_NormalForm::CloseWindow();
  qel_Commute->FCrossServer = true;
  qel_Role1->ClearInventory();
  Give(37312);
  Form().Open();
  Sent();
  UseFromCell(37312);
  qel_MenuHandler->ProcessQueues();
  qel_Commute->FCrossServer = false;
  EXPECT_EQ(NormalPanel, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Form().Visible);
}

}  // namespace
