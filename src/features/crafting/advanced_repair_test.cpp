#include "features/crafting/advanced_repair.h"

#include <gtest/gtest.h>

#include "features/crafting/crafting_fixture.h"
#include "features/growth/high_level_skill.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "tests/support/bag_drop.h"
#include "tests/support/bytes.h"
#include "testserver/repair_desk.h"
#include "windows/command/command_panel.h"
#include "windows/items/item_use.h"
#include "world/lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

RecipeRecord Recipe(uint16_t product, uint8_t grade, int32_t skillId, uint16_t level = 1) {
  return sampledata::MakeRecipe(product, grade, {}, skillId, level);
}

TEST(RepairTables, TheCrystalByKindGradeAndProduct) {
  struct Case {
    uint16_t product;
    uint8_t grade;
    int32_t skill;
    uint16_t crystal;
  } cases[] = {
      {34101, 3, 210001, 61003}, {34101, 1, 221000, 61011}, {34101, 5, 239999, 61025},
      {34101, 0, 210001, 0},     {34101, 6, 210001, 0},     {34545, 1, 250001, 16313},
      {34101, 2, 250001, 16307}, {34463, 1, 250001, 16312}, {34888, 1, 250001, 16315},
      {34889, 1, 250001, 0},     {34101, 3, 240001, 0},     {34101, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.product) + " " + std::to_string(c.skill));
    EXPECT_EQ(RepairCrystalOf(Recipe(c.product, c.grade, c.skill)), c.crystal);
  }
  EXPECT_STREQ(IceCrystalName(34545), "日冰防具修复晶");
  EXPECT_STREQ(IceCrystalName(34300), "");
}

TEST(RepairTables, TheSkillThatRepairsAProductOneself) {
  struct Case {
    uint16_t product;
    uint8_t skill;
  } cases[] = {{34101, 8}, {34210, 8}, {34363, 8}, {34364, 0}, {34221, 4}, {34888, 4},
               {34489, 0}, {34261, 2}, {34708, 2}, {34709, 0}, {30000, 0}};
  for (const Case& c : cases) EXPECT_EQ(RepairSkillOf(c.product), c.skill) << c.product;
}

TEST(RepairTables, TheArmourSeriesShareTheirFirstItemsRecipe) {
  TPelk_ComPos table(sampledata::EncodeRecipeFile({{1, Recipe(34481, 1, 250001)},
                                                   {2, Recipe(34501, 1, 250001)},
                                                   {3, Recipe(34489, 1, 0)},
                                                   {4, Recipe(34881, 1, 250001)}}));
  EXPECT_EQ(RepairRecipeNumber(table, 34481), 1);
  EXPECT_EQ(RepairRecipeNumber(table, 34488), 1);
  EXPECT_EQ(RepairRecipeNumber(table, 34489), 3) << "past the series' eight";
  EXPECT_EQ(RepairRecipeNumber(table, 34505), 2);
  EXPECT_EQ(RepairRecipeNumber(table, 34888), 4);
  EXPECT_EQ(RepairRecipeNumber(table, 34101), 0);
}

class RepairTest : public CraftingFixture {
 protected:
  static constexpr uint16_t kSword = 34103, kArmour = 34545, kPlain = 34104, kSun3 = 61003,
                            kMoon3 = 61013;
  void SetUp() override {
    CraftingFixture::SetUp();
    Recipes({{1, Recipe(kSword, 3, 210001, 20)},
             {2, Recipe(34541, 1, 250001, 5)},
             {3, Recipe(kPlain, 3, 80001, 1)}});
    for (uint16_t code : {kSword, kArmour, kPlain}) Item(code, 2, "piece").DropClass = 11;
    Item(kSun3, 20, "sun");
    Item(kMoon3, 20, "moon");
    Item(34105, 2, "plain sword");
    qel_Role1->FMoney = 100;
    qel_NoteForm->FNotices.clear();
  }
  void TearDown() override {
    if (qel_HighLevelSkillRepair) qel_HighLevelSkillRepair->Close();
    qel_MenuHandler->ProcessQueues();
    qel_HighLevelSkill->FInvitePending = 0;
    qel_HighLevelSkill->FInviteSelf = 0;
    CommandPanel().SecondTool = false;
    CraftingFixture::TearDown();
  }
  // The deal as the server opens it: repairer and customer ids.
  Tquov_HighLevelSkillRepair& Deal(int32_t repairer, int32_t second) {
    Dispatch(
        189,
        Bytes().u8(11).u32(static_cast<uint32_t>(repairer)).u32(static_cast<uint32_t>(second)).s);
    EXPECT_NE(qel_HighLevelSkillRepair, nullptr);
    return *qel_HighLevelSkillRepair;
  }
  // The customer's side: the repairer 7001 offers.
  Tquov_HighLevelSkillRepair& CustomerDeal() {
    Dispatch(189, Bytes().u8(11).u32(7001).u32(static_cast<uint32_t>(qel_Role1->FRoleId)).s);
    EXPECT_NE(qel_HighLevelSkillRepair, nullptr);
    qel_NoteForm->FNotices.clear();
    return *qel_HighLevelSkillRepair;
  }
  // The repair tool's pick lands on a man: the pick's callback runs with
  // him under the mouse.
  void PickWithTool(Tqel_Man* man, uint16_t tool = 45416) {
    SetPendingItem(tool, 3, 60, -1);
    qel_MenuHandler->Hovered = man;
    ASSERT_NE(qel_RoleSkillService, nullptr);
    qel_RoleSkillService->PickWorkTarget();
    qel_MenuHandler->Hovered = nullptr;
  }
  // A self-repair: the tool's pick on the own man, then the server's offer.
  Tquov_HighLevelSkillRepair& SelfDeal() {
    PickWithTool(OwnMan());
    return Deal(qel_Role1->FRoleId, qel_Role1->FRoleId);
  }
};

// The repair tool's pick: a man in a team is refused, anyone else (the own
// man too) is invited with the tool, and the player becomes the repairer.
TEST_F(RepairTest, TheToolsPickInvitesTheManUnlessHeIsInATeam) {
  Tqel_Man* smith = AddMan(7001, G("铁匠"));
  ASSERT_NE(smith, nullptr);
  Tqel_Group team(7001, "t");
  smith->FGroup = &team;
  Sent();
  PickWithTool(smith);
  EXPECT_EQ(TakeNotices(), G1("对方在组队状态下,无法邀请"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_HighLevelSkill->FInvitePending, 0);
  smith->FGroup = nullptr;
  PickWithTool(smith);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Bytes().u8(160).u8(11).u32(7001).u16(45416).u16(3).u8(60).s});
  EXPECT_EQ(qel_HighLevelSkill->FInvitePending, 1);
  EXPECT_EQ(qel_HighLevelSkill->FInviteSelf, 0);
  // In a team himself the repairer may still pick his own man.
  Tqel_Group own(qel_Role1->FRoleId, "o");
  OwnMan()->FGroup = &own;
  PickWithTool(OwnMan());
  EXPECT_EQ(qel_HighLevelSkill->FInviteSelf, 1);
  EXPECT_EQ(Sent().size(), 1u);
  OwnMan()->FGroup = nullptr;
}

// The customer is told who offers and the window opens on his side at
// once; the repairer's own copy opens without the notice.
TEST_F(RepairTest, TheCustomerIsToldAndTheDealOpensOnHisSide) {
  AddPlayer(7001, G("铁匠"));
  Sent();
  Dispatch(189, Bytes().u8(11).u32(7001).u32(static_cast<uint32_t>(qel_Role1->FRoleId)).s);
  EXPECT_EQ(TakeNotices(), G1("铁匠要修复你的物品"));
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(qel_HighLevelSkillRepair, nullptr);
  Tquov_HighLevelSkillRepair& w = *qel_HighLevelSkillRepair;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(qel_MenuHandler->Focused, static_cast<Tqel_GrBasic*>(w.FMoney));
  EXPECT_TRUE(w.FPay->Enabled);
  EXPECT_TRUE(w.FMoney->Editable);
  EXPECT_TRUE(w.CanGive());
  EXPECT_TRUE(w.CanPutItem());
  w.Close();
  qel_MenuHandler->ProcessQueues();

  PickWithTool(AddMan(7002, G("客人")));
  Dispatch(189, Bytes().u8(11).u32(static_cast<uint32_t>(qel_Role1->FRoleId)).u32(7002).s);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_NE(qel_HighLevelSkillRepair, nullptr);
  EXPECT_EQ(qel_MenuHandler->Focused, static_cast<Tqel_GrBasic*>(qel_HighLevelSkillRepair));
}

// The deal through the test server's repair desk, the player as the
// customer of the repairer 7001: the offer opens the window, the damaged
// sword dragged from the bag view into the repair slot and a fitting
// crystal into the crystal list reach the repairer as the desk mirrors
// them, and the repair button ends with the agreement on both sides.
TEST_F(RepairTest, ADealRunsThroughTheServersDeskToTheAgreement) {
  testserver::TRepairDesk desk;
  const int32_t own = qel_Role1->FRoleId;
  AddPlayer(7001, G("铁匠"));
  Give(kSword, 1, 7, 40);
  Give(kSun3);
  std::vector<std::string> toRepairer;
  const auto deliver = [&](int32_t from, const std::string& request) {
    for (const testserver::TTradeOut& o : desk.Answer(from, request)) {
      if (o.To == own)
        Dispatch(o.Code, o.Body);
      else
        toRepairer.push_back(std::string(1, static_cast<char>(o.Code)) + o.Body);
    }
  };
  const auto deliverSent = [&] {
    for (const std::string& request : Sent()) deliver(own, request);
  };
  deliver(7001, Bytes().u8(160).u8(11).u32(static_cast<uint32_t>(own)).u16(45416).u16(0).u8(100).s);
  ASSERT_NE(qel_HighLevelSkillRepair, nullptr);
  EXPECT_EQ(TakeNotices(), G1("铁匠要修复你的物品"));
  Tquov_HighLevelSkillRepair& w = *qel_HighLevelSkillRepair;
  const auto drag = [&](uint16_t item, TMorv_Grid& onto) {
    DropFromBag(w, *w.FBag, TMorv_Grid::TabOfItem(item), item, onto);
  };
  Sent();
  drag(kSword, *w.FSlot);
  EXPECT_EQ(w.FSlot->Record(0, 0)->ItemCode, kSword);
  deliverSent();
  drag(kSun3, *w.FCrystals);
  deliverSent();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.HelpText(), G("每一颗修复晶能修复1成 修复此物品需日系3级修复晶"));
  w.FRepair->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_HighLevelSkillRepair, nullptr);
  deliverSent();
  EXPECT_EQ(TakeNotices(), G1("对方已同意要修复"));
  EXPECT_EQ(toRepairer, (std::vector<std::string>{
                            Bytes().u8(189).u8(11).u32(7001).u32(static_cast<uint32_t>(own)).s,
                            Bytes().u8(189).u8(12).u16(kSword).u16(7).u8(40).u8(1).s,
                            Bytes().u8(189).u8(13).u16(kSun3).u16(0).u8(100).u8(1).s,
                            Bytes().u8(189).u8(17).u32(static_cast<uint32_t>(own)).u8(1).s}));
  EXPECT_FALSE(desk.DealOpen());
}

TEST_F(RepairTest, AnOfferWithANegativeSecondValueIsIgnoredBeforeAnyNotice) {
  AddPlayer(7001, G("铁匠"));
  for (int32_t repairer : {int32_t{7001}, qel_Role1->FRoleId}) {
    Dispatch(189, Bytes().u8(11).u32(static_cast<uint32_t>(repairer)).u32(0x80000000u).s);
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_EQ(qel_HighLevelSkillRepair, nullptr);
  }
}

TEST_F(RepairTest, OnTheRepairersSideNeitherMoneyNorGiftsNorThePiece) {
  PickWithTool(AddMan(7001, G("客人")));
  Tquov_HighLevelSkillRepair& w = Deal(qel_Role1->FRoleId, 7001);
  EXPECT_FALSE(w.FPay->Enabled);
  EXPECT_FALSE(w.FMoney->Editable);
  EXPECT_TRUE(w.FGiven->Locked);
  EXPECT_FALSE(w.CanGive());
  EXPECT_FALSE(w.CanPutItem());
  Sent();
  w.OfferMoney();
  EXPECT_TRUE(Sent().empty());
  // The customer's piece and gift arrive from the server.
  Dispatch(189, Bytes().u8(12).u16(kSword).u16(9).u8(40).u8(1).s);
  EXPECT_EQ(w.FSlot->Record(0, 0)->ItemCode, kSword);
  EXPECT_EQ(w.FRecipe.Product, kSword);
  Dispatch(189, Bytes().u8(15).u8(1).u16(34105).u16(0).u8(90).u8(1).s);
  EXPECT_EQ(w.FGiven->Record(0, 0)->ItemCode, 34105);
  Dispatch(189, Bytes().u8(16).u32(500).s);
  EXPECT_EQ(w.FMoney->Text, "500");
}

TEST_F(RepairTest, ThePieceMustBeADamagedAdvancedOne) {
  Tquov_HighLevelSkillRepair& w = SelfDeal();
  Sent();
  EXPECT_FALSE(w.PutItem(34105, 0, 40));
  EXPECT_FALSE(w.PutItem(kSword, 0, 100));
  EXPECT_TRUE(w.HelpText().empty()) << "an undamaged piece leaves no recipe";
  EXPECT_FALSE(w.PutItem(kPlain, 0, 40));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("此物品非进阶武器防具饰品工具 无法修复"),
                                                     G("此物品尚未损害 无法修复"),
                                                     G("此物品非进阶物品 无法修复")}));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(w.PutItem(kSword, 7, 40));
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Bytes().u8(160).u8(12).u16(kSword).u16(7).u8(40).u16(1).s});
  EXPECT_EQ(w.HelpText(), G("每一颗修复晶能修复1成 修复此物品需日系3级修复晶"));
  // The armour of a series goes by its first item's recipe.
  EXPECT_TRUE(w.PutItem(kArmour, 0, 40));
  EXPECT_EQ(w.HelpText(), G("每一颗修复晶能修复2% 修复此物品需日冰防具修复晶"));
}

TEST_F(RepairTest, CrystalsMustFitAndThirteenAreEnough) {
  Tquov_HighLevelSkillRepair& w = SelfDeal();
  EXPECT_FALSE(w.AddCrystal(kSun3, 0, 100));
  EXPECT_EQ(TakeNotices(), G1("尚未放入所要修的物品"));
  Dispatch(189, Bytes().u8(12).u16(kSword).u16(0).u8(40).u8(1).s);
  Sent();
  EXPECT_FALSE(w.AddCrystal(kMoon3, 0, 100));
  EXPECT_EQ(TakeNotices(), G1("修复所需物品不符"));
  EXPECT_TRUE(w.AddCrystal(kSun3, 0, 100));
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(13).u16(kSun3).u16(0).u8(100).s});
  for (int k = 0; k < 13; ++k) Dispatch(189, Bytes().u8(13).u16(kSun3).u16(0).u8(100).u8(1).s);
  EXPECT_FALSE(w.AddCrystal(kSun3, 0, 100));
  EXPECT_EQ(TakeNotices(), G1("修复晶已经足够"));
  Dispatch(189, Bytes().u8(14).u16(kSun3).u16(0).u8(100).s);
  EXPECT_TRUE(w.AddCrystal(kSun3, 0, 100));
  // Taking crystals or gifts back tells the server which list they left.
  Sent();
  w.ReturnItem(kSun3, 0, "RepairNeedItems", 100);
  w.ReturnItem(34105, 0, "GivenItems", 90);
  w.ReturnItem(34105, 0, "", 90);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{Bytes().u8(160).u8(14).u16(kSun3).u16(0).u8(100).s,
                                      Bytes().u8(160).u8(15).u8(2).u16(34105).u16(0).u8(90).s}));
}

TEST_F(RepairTest, ASelfRepairWithTheToolNeedsTheSkillLevel) {
  CommandPanel().SecondTool = true;
  Tquov_HighLevelSkillRepair& w = SelfDeal();
  Sent();
  w.Repair();
  EXPECT_EQ(TakeNotices(), G1("你尚未放入要修复的物品"));
  Dispatch(189, Bytes().u8(12).u16(kSword).u16(0).u8(40).u8(1).s);
  w.Repair();
  EXPECT_EQ(TakeNotices(), G1("技能等级不足.."));
  EXPECT_EQ(qel_HighLevelSkillRepair, &w);
  EXPECT_TRUE(Sent().empty());
  CommandPanel().SecondTool = false;
  w.Repair();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(17).u8(1).s});
  EXPECT_EQ(qel_HighLevelSkillRepair, nullptr);
  EXPECT_EQ(qel_HighLevelSkill->FInviteSelf, 1) << "kept until the result";
  Dispatch(189, Bytes().u8(17).u32(static_cast<uint32_t>(qel_Role1->FRoleId)).u8(1).s);
  EXPECT_EQ(TakeNotices(), G1("对方已同意要你修复"));
  EXPECT_EQ(qel_HighLevelSkill->FInviteSelf, 0);
}

TEST_F(RepairTest, MoneyBeyondThePurseIsRefusedAndOnlyNumbersAreSent) {
  Tquov_HighLevelSkillRepair& w = CustomerDeal();
  Sent();
  w.FMoney->SetText("12345678");
  w.OfferMoney();
  EXPECT_EQ(TakeNotices(), G1("你身上钱不够"));
  EXPECT_EQ(w.FMoney->Text, "0");
  for (const char* text : {"", "abc", "-5", "5x"}) {
    w.FMoney->SetText(text);
    w.OfferMoney();
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  w.FMoney->SetText("60");
  w.FPay->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(16).u32(60).s});
}

TEST_F(RepairTest, TheDealEndsByRefusalCancelOrTheOtherLeaving) {
  struct Case {
    bool repairer;
    std::string body;
    std::vector<std::string> notices;
  };
  const int32_t own = qel_Role1->FRoleId;
  const std::vector<Case> cases = {
      {false, Bytes().u8(12).u16(kSword).u16(0).u8(40).u8(0).s, G1("对方已取消要修复")},
      {false, Bytes().u8(15).u8(1).u16(1).u16(0).u8(1).u8(2).s, G1("对方已取消要修复")},
      {true, Bytes().u8(17).u32(7001).u8(2).s, G1("对方已拒绝要你修复")},
      {true, Bytes().u8(17).u32(static_cast<uint32_t>(own)).u8(2).s, {}},
      {false, Bytes().u8(17).u32(7001).u8(2).s, G1("对方已取消要修复")},
      {false, Bytes().u8(17).u32(7001).u8(3).s, G1("对方断线 停止修复")},
  };
  Tqel_Man* customer = AddMan(7001, G("客人"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.size());
    if (c.repairer) {
      PickWithTool(customer);
      Deal(own, 7001);
    } else {
      CustomerDeal();
    }
    Dispatch(189, c.body);
    EXPECT_EQ(qel_HighLevelSkillRepair, nullptr);
    EXPECT_EQ(qel_HighLevelSkill->FInvitePending, 0);
    EXPECT_EQ(TakeNotices(), c.notices);
    qel_MenuHandler->ProcessQueues();
  }
  // The close button cancels: the tool flag goes and the server is told.
  CommandPanel().SecondTool = true;
  PickWithTool(customer);
  Tquov_HighLevelSkillRepair& w = Deal(own, 7001);
  Sent();
  w.FClose->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_HighLevelSkillRepair, nullptr);
  EXPECT_FALSE(CommandPanel().SecondTool);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(17).u8(2).s});
}

}  // namespace
