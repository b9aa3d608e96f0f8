#include "features/crafting/recipe_form.h"

#include <gtest/gtest.h>

#include "features/crafting/crafting_fixture.h"
#include "gui/cursor/qel_cursor.h"
#include "net/wire_constants.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "tests/support/bytes.h"
#include "windows/items/item_info_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"

namespace {

using sampledata::MakeRecipe;
using testsupport::Bytes;
using sampledata::PlacedRecipe;

constexpr uint16_t kWood = 44151, kOre = 44152, kHerb = 44153;
constexpr uint16_t kCharcoal = 44157, kSword = 12101;

uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t U32(const std::string& b, size_t at) {
  return U16(b, at) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

class RecipeFormTest : public CraftingFixture {
 protected:
  void SetUp() override {
    CraftingFixture::SetUp();
    Item(kCharcoal, 34, "木炭");
    Item(kSword, 1, "青铜剑");
    Item(kWood, 34, "松木");
    Item(kOre, 34, "铁矿");
    Item(kHerb, 34, "草药");
  }
  // The compose request's fields after the code: record, serial, check,
  // item, value, grade; the check byte verified against the key schedule.
  void ExpectCompose(const std::string& b, uint16_t record, uint16_t item = 0, uint16_t value = 0,
                     uint8_t grade = 0) {
    ASSERT_EQ(b.size(), 13u);
    EXPECT_EQ(static_cast<uint8_t>(b[0]), 27);
    EXPECT_EQ(U16(b, 1), record);
    const uint32_t serial = U32(b, 3);
    EXPECT_EQ(static_cast<uint8_t>(b[7]),
              qel_MsgSender->KeySchedule().CheckByte(27, uint64_t{record} + serial));
    EXPECT_EQ(U16(b, 8), item);
    EXPECT_EQ(U16(b, 10), value);
    EXPECT_EQ(static_cast<uint8_t>(b[12]), grade);
  }
};

TEST_F(RecipeFormTest, ComposeSendsTheRecordNumberAndClosesTheWindow) {
  Recipes({{7, MakeRecipe(kCharcoal, 1, {{kWood, 2}})}});
  Give(kWood, 2);
  TPelk_ComChooseForm2& w = Open(42001);
  Select(w, kCharcoal);
  qel_MorvForm->FItemIndex = 4;
  // A compose ends the step the work spots were pacing.
  TPelk_Work* const savedWork = qel_PelkWork;
  TPelk_Work work;
  work.FWorkState = 1;
  qel_PelkWork = &work;
  w.Compose();
  qel_PelkWork = savedWork;
  EXPECT_EQ(work.FWorkState, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ExpectCompose(sent[0], 7);
  EXPECT_EQ(qel_ComChooseForm2, nullptr);
  EXPECT_FALSE(SharedRecipeTableExists());
  EXPECT_EQ(qel_MorvForm->FItemIndex, -1);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(RecipeFormTest, EveryRefusalShowsItsNoticeAndSendsNothing) {
  RecipeRecord ranked = MakeRecipe(44160, 1, {{kWood, 1}});
  ranked.OrgRank = 3;
  Recipes({{1, MakeRecipe(kCharcoal, 1, {{kWood, 2}})},
           {2, MakeRecipe(44158, 1, {{kWood, 1}}, 1001, 10)},
           {3, MakeRecipe(44159, 1, {{kWood, 1}}, 190070, 3)},
           {4, MakeRecipe(49501, 1, {{kWood, 1}})},
           {5, ranked},
           {6, MakeRecipe(49060, 1, {{kWood, 1}})},
           {7, MakeRecipe(61544, 1, {{kWood, 1}})}});
  for (uint16_t p : {44158, 44159, 44160, 49501, 49060, 61544}) Item(p);
  Give(kWood, 1);
  struct Case {
    const char* name;
    uint16_t product;
    std::function<void()> arrange;
    const char* notice;
  } cases[] = {
      {"materials", kCharcoal, [] {}, "原料不够"},
      {"kongfu", 44158, [] {}, "技能不足"},
      {"life skill", 44159, [] {}, "技能不足"},
      {"heavy", 49501, [] { qel_Role1->FLoad = 0; }, "负重超载,无法合成"},
      {"rank", 44160, [] {}, "组织位阶不够"},
      {"beast level", 49060, [] {}, "蛟龙圣兽等级不足"},
      {"practice at 100",
       61544,
       [] { qel_Role1->FAdvancedSkills[0] = {1, 7, 100, 0}; },
       "技能等级已是最高级，无需再练习"},
      {"spirit", kCharcoal, [] { qel_Role1->FShen = 0; }, "(神不足)脑中一片混乱..."},
      {"merchant", kCharcoal, [] { OwnMan()->SetBodyFigure(12); }, "商人,不能使用此指令"},
  };
  for (const Case& c : cases) {
    qel_Role1->FShen = 200;
    if (OwnMan()) OwnMan()->SetBodyFigure(1);
    c.arrange();
    TPelk_ComChooseForm2& w = Open(99);
    w.FNoMaterials = 0;
    w.FProduct = c.product;
    w.Compose();
    EXPECT_TRUE(Sent().empty()) << c.name;
    EXPECT_EQ(TakeNotices(), G1(c.notice)) << c.name;
    EXPECT_EQ(qel_ComChooseForm2, &w) << c.name;
  }
}

// The beast products 49058..49063 need the sea beast's level, as message
// 194/4 gives it, of at least the product less 49058.
TEST_F(RecipeFormTest, BeastProductsFollowTheSeaBeastLevel) {
  Recipes({{6, MakeRecipe(49060, 1, {})}, {9, MakeRecipe(49063, 1, {})}});
  Item(49060);
  Item(49063);
  const struct {
    uint8_t level;
    uint16_t product;
    bool passes;
  } cases[] = {{1, 49060, false}, {2, 49060, true}, {4, 49063, false}, {5, 49063, true}};
  for (const auto& c : cases) {
    Dispatch(194, std::string("\x04", 1) + static_cast<char>(c.level) + std::string(8, '\0'));
    TPelk_ComChooseForm2& w = Open(99);
    w.FProduct = c.product;
    qel_NowTime += 2000;
    w.Compose();
    EXPECT_EQ(Sent().size(), c.passes ? 1u : 0u) << int{c.level} << " " << c.product;
    EXPECT_EQ(TakeNotices(), c.passes ? std::vector<std::string>{} : G1("蛟龙圣兽等级不足"))
        << int{c.level};
  }
}

TEST_F(RecipeFormTest, ASecondPressWithin1500MsDoesNothing) {
  Recipes({{3, MakeRecipe(kSword, 1, {{kOre, 1}}, 210070, 1)}});
  Give(kOre, 5);
  TPelk_ComChooseForm2& w = Open(12);
  w.FProduct = kSword;
  w.Compose();  // an advanced recipe: the window stays open
  ASSERT_EQ(Sent().size(), 1u);
  qel_NowTime += 1499;
  w.Compose();
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 2;
  w.Compose();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(RecipeFormTest, OrganisationRanks) {
  RecipeRecord r = MakeRecipe(kCharcoal, 1, {{kWood, 1}});
  r.OrgRank = 3;
  RecipeRecord r5 = MakeRecipe(44158, 1, {{kWood, 1}});
  r5.OrgRank = 5;
  Item(44158);
  Recipes({{1, r}, {2, r5}});
  Give(kWood, 3);
  qel_Role1->SetOrgId(5);
  Tqel_Organization* org = qel_Orgs->GetOrg(qel_Orgs->AddOrg(5));
  ASSERT_NE(org, nullptr);
  const struct {
    int32_t post;  // -1: not a member
    uint16_t product;
    bool passes;
  } cases[] = {{4, kCharcoal, false}, {3, kCharcoal, true}, {1, kCharcoal, true},
               {-1, kCharcoal, false}, {-1, 44158, true}};
  for (const auto& c : cases) {
    org->FMembers[0] = c.post < 0 ? 0 : kOwnId;
    org->FPosts[0] = c.post;
    TPelk_ComChooseForm2& w = Open(99);
    w.FProduct = c.product;
    qel_NowTime += 2000;
    w.Compose();
    EXPECT_EQ(Sent().size(), c.passes ? 1u : 0u) << c.post << " " << c.product;
    EXPECT_EQ(TakeNotices().empty(), c.passes) << c.post;
  }
}

TEST_F(RecipeFormTest, ResourceCharmAndAdvancedEquipmentRequests) {
  Recipes({{5, MakeRecipe(49010, 1, {})},
           {6, MakeRecipe(kSword, 1, {}, 210070, 1)},
           {8, MakeRecipe(12555, 1, {}, 210070, 1)}});
  Item(49010);
  Item(12555);
  Item(12295, 1, "旧剑");
  Item(TPelk_ComChooseForm2::kGhostCharm, 38);
  // The resource compose: 147, 3, record, serial, check.
  TPelk_ComChooseForm2* w = &Open(99);
  w->FProduct = 49010;
  w->Compose();
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 9u);
  EXPECT_EQ(sent[0].substr(0, 4), std::string("\x93\x03\x05\x00", 4));
  EXPECT_EQ(static_cast<uint8_t>(sent[0][8]),
            qel_MsgSender->KeySchedule().CheckByte(147, 5 + uint64_t{U32(sent[0], 4)}));
  EXPECT_EQ(qel_ComChooseForm2, nullptr);
  // The ghost charm is offered for an advanced recipe; OK sends 158 57
  // before the compose.
  Give(TPelk_ComChooseForm2::kGhostCharm, 1);
  qel_NowTime += 2000;
  w = &Open(99);
  w->FProduct = kSword;
  w->Compose();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("你身上有鬼首明符要使用它吗?"));
  qel_OKCancelForm->OkClick();
  sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string("\x9E\x39", 2));
  ExpectCompose(sent[1], 6);
  // 12555 of an advanced recipe asks for equipment of key 12295 and sends
  // 150 201 with the chosen piece.
  Give(12295, 1, 33, 7);
  qel_NowTime += 2000;
  w = &Open(99);
  w->FProduct = 12555;
  w->Compose();
  ASSERT_EQ(w->FChoices.size(), 1u);
  EXPECT_EQ(qel_MorvForm->FTitle, G("选择装备"));
  // The hovered piece's description stands in the top left corner and is
  // not built again while the mouse rests on its line.
  ASSERT_NE(qel_ItemInfoForm1, nullptr);
  qel_MorvForm->OnLineHover(0);
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(qel_ItemInfoForm1->Visible);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 12295);
  EXPECT_EQ(qel_ItemInfoForm1->FValue, 33);
  EXPECT_EQ(qel_ItemInfoForm1->Left, 20);
  EXPECT_EQ(qel_ItemInfoForm1->Top, 20);
  qel_ItemInfoForm1->FCode = 0;
  qel_MorvForm->OnLineHover(0);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 0) << "not built again";
  qel_MorvForm->OnLineHover(1);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 0) << "past the choices";
  EXPECT_TRUE(Sent().empty());
  w->ChoiceChosen(1);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x96\xC9\x07\x30\x21\x00\x07", 7));
}

TEST_F(RecipeFormTest, EquipmentChoiceKeys) {
  const struct {
    uint16_t product;
    int32_t skill;
    int bag;
    uint16_t key;
  } cases[] = {
      {11205, 190000, 1, 11525}, {11250, 190000, 1, 11240}, {20534, 0, 2, 20533},
      {12555, 210070, 1, 12295}, {12555, 190000, 0, 0},     {18590, 230000, 1, 18580},
      {27634, 0, 2, 27633},      {27632, 0, 0, 0},          {16205, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const TEquipmentKey k = EquipmentChoiceKey(c.product, c.skill);
    EXPECT_EQ(k.Bag, c.bag) << c.product;
    EXPECT_EQ(k.Key, c.key) << c.product;
  }
  EXPECT_TRUE(IsEquipmentChoiceProduct(12555));
  EXPECT_FALSE(IsEquipmentChoiceProduct(12100));
}

TEST_F(RecipeFormTest, TheAutomaticQuestionCountsTheScarcestMaterial) {
  Recipes({{1, MakeRecipe(kCharcoal, 1, {{kWood, 1}, {kOre, 2}, {kHerb, 3}})},
           {2, MakeRecipe(11250, 1, {{kWood, 1}})}});
  Item(11250);
  Give(kWood, 7);
  Give(kOre, 6);
  Give(kHerb, 27);
  TPelk_ComChooseForm2& w = Open(42001);
  Select(w, kCharcoal);
  w.AutoCompose();
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text,
            G("目前身上有3份原料可以合成「木炭」，你是否要系统自动帮你逐一合成？"));
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  // No materials: the short question.
  w.FNoMaterials = 1;
  w.AutoCompose();
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("你是否要系统自动帮你逐一合成？"));
  qel_OKCancelForm->CancelClick();
  // An equipment product is never composed automatically.
  w.FProduct = 11250;
  w.AutoCompose();
  EXPECT_EQ(TakeNotices(), G1("此装备无法自动合成"));
}

TEST_F(RecipeFormTest, AutomaticComposingStepsUntilTheServerRefuses) {
  Recipes({{1, MakeRecipe(kCharcoal, 1, {{kWood, 2}})}});
  Give(kWood, 6);
  TPelk_ComChooseForm2& w = Open(42001);
  Select(w, kCharcoal);
  w.AutoCompose();
  qel_OKCancelForm->OkClick();
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ExpectCompose(sent[0], 1);
  EXPECT_EQ(w.FAuto, 1);
  EXPECT_EQ(qel_Cursor->Kind, 48);
  ASSERT_TRUE(qel_SceneCtrl->FActionRunning);
  // The crafting action lasts 2500 ms; then the next step goes out.
  qel_NowTime += 2500;
  qel_SceneCtrl->Tick();
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 1;
  qel_SceneCtrl->Tick();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ExpectCompose(sent[0], 1);
  // The server's refusal ends it, with its notice.
  TakeNotices();
  Dispatch(26, std::string(1, char(41)));
  EXPECT_EQ(w.FAuto, 0);
  EXPECT_EQ(TakeNotices(), G1("等级或原料不够,无法合成"));
  qel_NowTime += 2600;
  qel_SceneCtrl->Tick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_FALSE(qel_SceneCtrl->FActionRunning);
}

TEST_F(RecipeFormTest, AnAutomaticStepUsesTheOpeningItemAgainFromItsBagEntry) {
  Recipes({{1, MakeRecipe(kCharcoal, 1, {})}});
  Item(45003, 38, "斧头");
  Give(45003, 1);
  TPelk_ComChooseForm2& w = Open(99);
  w.FProduct = kCharcoal;
  w.FAuto = 1;
  // Entry 0 is a real entry: it is used; -1 is none.
  qel_MorvForm->FItemIndex = 0;
  EXPECT_TRUE(qel_CraftingService->ContinueAutoCompose());
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 11);
  qel_MorvForm->FItemIndex = -1;
  EXPECT_TRUE(qel_CraftingService->ContinueAutoCompose());
  EXPECT_EQ(Sent().size(), 1u);
  w.FAuto = 0;
  EXPECT_FALSE(qel_CraftingService->ContinueAutoCompose());
}

TEST_F(RecipeFormTest, PouchRecordsMayUseStoredMaterialsInAnAutomaticStep) {
  Recipes({{1000, MakeRecipe(44158, 1, {{kWood, 3}})}, {1100, MakeRecipe(44159, 1, {{kWood, 3}})}});
  Item(44158);
  Item(44159);
  Give(TPelk_ComChooseForm2::kMaterialPouch, 1);
  Give(kWood, 1);
  // The stored materials come as the chest's contents (message 184, 151).
  Dispatch(184, Bytes().u8(151).u16(kWood).u16(3).s);
  TPelk_ComChooseForm2& w = Open(99);
  w.FNoMaterials = 0;
  w.FProduct = 44159;
  w.FAuto = 1;
  w.ComposeNext();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(w.FAuto, 1);
  w.FProduct = 44158;
  w.ComposeNext();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(w.FAuto, 0);
  EXPECT_EQ(TakeNotices(), G1("原料不够"));
  // The compose button refuses both: the bags hold fewer than the count.
  for (uint16_t p : {44158, 44159}) {
    qel_NowTime += 2000;
    w.FProduct = p;
    w.Compose();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(TakeNotices(), G1("原料不够")) << p;
  }
}

TEST_F(RecipeFormTest, PagingOf28And29Lines) {
  std::vector<PlacedRecipe> recipes;
  for (int i = 0; i < 29; ++i)
    recipes.push_back({i + 1, MakeRecipe(static_cast<uint16_t>(49053 + (i % 11)), 1, {{kWood, 1}})});
  // 29 distinct products of code 41037's range instead.
  recipes.clear();
  for (int i = 0; i < 29; ++i)
    recipes.push_back({i + 1, MakeRecipe(static_cast<uint16_t>(49100 + i), 1, {{kWood, 1}})});
  Recipes(recipes);
  TPelk_ComChooseForm2& w = Open(41037);
  ASSERT_EQ(w.LineCount(), 29);
  for (int i = 0; i < 5; ++i) w.NextPage();
  EXPECT_EQ(w.FPage, 2);
  w.FRecipeList->Lines.pop_back();  // 28 lines
  w.FPage = 0;
  w.FRecipeList->Selected = 3;
  for (int i = 0; i < 5; ++i) w.NextPage();
  EXPECT_EQ(w.FPage, 1);
  EXPECT_EQ(w.FRecipeList->Selected, -1);
  w.PrevPage();
  w.PrevPage();
  EXPECT_EQ(w.FPage, 0);
}

TEST_F(RecipeFormTest, ClosingLetsTheTableGoAndEndsTheToolUse) {
  Recipes({{1, MakeRecipe(kCharcoal, 1, {})}});
  TPelk_ComChooseForm2& w = Open(42001);
  EXPECT_EQ(qel_Role1->FToolKind, 1);
  EXPECT_TRUE(SharedRecipeTableExists());
  w.CloseWindow();
  EXPECT_FALSE(SharedRecipeTableExists());
  EXPECT_EQ(qel_ComChooseForm2, nullptr);
  EXPECT_EQ(qel_Role1->FToolKind, 0);
}

TEST_F(RecipeFormTest, AWindowHiddenForAnEquipmentChoiceKeepsItsTable) {
  Recipes({{1, MakeRecipe(11205, 1, {})}});
  Item(11205, 1);
  Item(11525, 1);
  Give(11525, 1);
  TPelk_ComChooseForm2& w = Open(99);
  w.FProduct = 11205;
  w.Compose();
  ASSERT_EQ(w.FChoices.size(), 1u);
  // The picker's Cancel lets the shared reference go meanwhile.
  FreeSharedRecipeTable();
  EXPECT_EQ(w.Table().RecordOf(11205), 1);
  w.ChoiceChosen(1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ExpectCompose(sent[0], 1, 11525, 0, 100);
}

TEST_F(RecipeFormTest, WhileAToolUseWaitsTheWindowNeitherPaintsNorTakesTheMouse) {
  Recipes({{1, MakeRecipe(kCharcoal, 1, {})}});
  TPelk_ComChooseForm2& w = Open(42001);
  w.SetVisible(true);
  qel_MenuHandler->MouseX = w.Left + 60;
  qel_MenuHandler->MouseY = w.Top + 60;
  ToolUseFlag = 1;
  qel_MenuHandler->Hovered = nullptr;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(qel_MenuHandler->Hovered, nullptr);
  // The result is the sixth byte: two 16-bit values and a byte come first.
  Dispatch(106, Bytes().u16(2).u16(1).u8(1).u8(2).s);
  EXPECT_EQ(ToolUseFlag, 1);
  EXPECT_EQ(TakeNotices(), G1("使用工具失败"));
  // A body cut short of the result is no answer.
  EXPECT_THROW(Dispatch(106, Bytes().u16(2).u16(2).u8(2).s), std::exception);
  EXPECT_EQ(ToolUseFlag, 1);
  EXPECT_TRUE(TakeNotices().empty());
  Dispatch(106, Bytes().u16(2).u16(2).u8(2).u8(1).s);
  EXPECT_EQ(ToolUseFlag, 0);
}

}  // namespace
