#include "features/crafting/category_picker.h"

#include <gtest/gtest.h>

#include "features/crafting/crafting_fixture.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"

namespace {

using sampledata::MakeRecipe;

class CategoryPickerTest : public CraftingFixture {
 protected:
  TPelk_ComChooseForm1& Picker(uint16_t tool) {
    qel_CraftingService->OpenPickerForTool(tool);
    EXPECT_NE(qel_ComChooseForm1, nullptr);
    return *qel_ComChooseForm1;
  }
};

TEST_F(CategoryPickerTest, TheSixSetsAndTheirCodes) {
  const struct {
    uint16_t tool;
    uint8_t kind;
    size_t lines;
    uint8_t lastCode;
    uint8_t toolKind;
  } cases[] = {
      {41002, 0, 6, 18, 8}, {45337, 1, 5, 26, 0}, {45352, 2, 2, 24, 0},
      {45415, 3, 5, 111, 0}, {45437, 4, 6, 106, 8}, {45420, 5, 2, 113, 0},
  };
  for (const auto& c : cases) {
    qel_Role1->FToolKind = 0;
    TPelk_ComChooseForm1& p = Picker(c.tool);
    EXPECT_EQ(p.FKind, c.kind) << c.tool;
    ASSERT_EQ(p.FCategoryList->Lines.size(), c.lines) << c.tool;
    p.ChooseLine(static_cast<int32_t>(c.lines) - 1);
    EXPECT_EQ(p.FCategory, c.lastCode) << c.tool;
    EXPECT_EQ(qel_Role1->FToolKind, c.toolKind) << c.tool;
  }
  // Set 3 is the armour lines with codes 107 on.
  TPelk_ComChooseForm1& p = Picker(45435);
  p.ChooseLine(0);
  EXPECT_EQ(p.FCategory, 107);
  EXPECT_EQ(p.FCategoryList->Lines[0], G("帽"));
  // Both accessory sets show the ring and necklace words, the first as the
  // category label.
  for (uint16_t tool : {45246, 45440}) {
    TPelk_ComChooseForm1& a = Picker(tool);
    EXPECT_EQ(a.FCategoryList->Lines, (std::vector<std::string>{G("戒子"), G("项炼")})) << tool;
    EXPECT_EQ(a.FCategoryLabel->Caption, G("戒子")) << tool;
  }
}

TEST_F(CategoryPickerTest, AnUnknownToolKeepsCategory25AndOkOpensIt) {
  Recipes({{1, MakeRecipe(25101, 1, {{44151, 1}})}});
  TPelk_ComChooseForm1& p = Picker(45999);
  EXPECT_TRUE(p.FCategoryList->Lines.empty());
  EXPECT_EQ(p.FCategory, 25);
  p.Confirm();
  EXPECT_EQ(qel_ComChooseForm1, nullptr);
  ASSERT_NE(qel_ComChooseForm2, nullptr);
  EXPECT_EQ(qel_ComChooseForm2->FListCode, 25);
  // OK keeps the table for the recipe window.
  EXPECT_TRUE(SharedRecipeTableExists());
}

TEST_F(CategoryPickerTest, CancelLetsTheTableGoAndEndsTheToolUse) {
  TPelk_ComChooseForm1& p = Picker(41002);
  EXPECT_EQ(qel_Role1->FToolKind, 8);
  EXPECT_TRUE(SharedRecipeTableExists());
  p.FListOpen = 1;
  p.Cancel();
  EXPECT_FALSE(SharedRecipeTableExists());
  EXPECT_EQ(p.FListOpen, 0);
  EXPECT_EQ(qel_ComChooseForm1, nullptr);
  EXPECT_EQ(qel_Role1->FToolKind, 0);
}

TEST_F(CategoryPickerTest, TheOpenDropDownTakesTheClicksOverOk) {
  TPelk_ComChooseForm1& p = Picker(45006);
  p.SetVisible(true);
  // A point on OK that the open list covers.
  qel_MenuHandler->MouseX = p.Left + 70;
  qel_MenuHandler->MouseY = p.Top + 100;
  qel_MenuHandler->Hovered = nullptr;
  p.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_NE(qel_MenuHandler->Hovered, static_cast<Tqel_HoverTarget*>(p.FCategoryList));
  p.ToggleList();
  qel_MenuHandler->Hovered = nullptr;
  p.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(qel_MenuHandler->Hovered, static_cast<Tqel_HoverTarget*>(p.FCategoryList));
  p.ToggleList();
  EXPECT_EQ(p.FListOpen, 0);
}

}  // namespace
