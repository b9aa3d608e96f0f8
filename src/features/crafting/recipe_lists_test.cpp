#include <gtest/gtest.h>

#include "features/crafting/crafting_fixture.h"
#include "app/holy_beast_records.h"
#include "foundation/files/resource_paths.h"
#include "windows/hud/control_form.h"
#include "tests/support/bytes.h"
#include "world/man/man_manager.h"

namespace {

using sampledata::MakeRecipe;
using sampledata::PlacedRecipe;
using testsupport::Bytes;

class RecipeListsTest : public CraftingFixture {
 protected:
  std::vector<uint16_t> Products(const TPelk_ComChooseForm2& w) {
    std::vector<uint16_t> out;
    for (uint16_t p : w.FProducts)
      if (p != 0) out.push_back(p);
    EXPECT_EQ(out.size(), w.FRecipeList->Lines.size());
    return out;
  }
  void Advanced(uint8_t group, uint8_t skill, uint16_t level) {
    qel_Role1->FAdvancedSkills[0] = {group, skill, level, 0};
  }
};

TEST_F(RecipeListsTest, ToolRangesAndTheirExtras) {
  std::vector<PlacedRecipe> r;
  int n = 1;
  // Tool 45205: 59101..59130 of an advanced sword smith (skill 8, band 20).
  for (uint16_t p : {59100, 59101, 59130, 59131})
    r.push_back({n++, MakeRecipe(p, 1, {{44151, 1}}, 200070, 5)});
  r.push_back({n++, MakeRecipe(59102, 1, {}, 200070, 5)});  // no material
  // Tool 45244: thousand 45 in (200, 362) and 58214.
  r.push_back({n++, MakeRecipe(45201, 1, {{44151, 1}}, 200070, 5)});
  r.push_back({n++, MakeRecipe(58214, 1, {}, 200070, 5)});
  r.push_back({n++, MakeRecipe(58215, 1, {}, 200070, 5)});
  Recipes(r);
  for (uint16_t p : {59100, 59101, 59130, 59131, 59102, 45201, 58214, 58215}) Item(p);
  Advanced(3, 8, 5);
  EXPECT_EQ(Products(Open(45205)), (std::vector<uint16_t>{59101, 59130}));
  EXPECT_EQ(qel_ComChooseForm2->FCursorFile, qel_SharePath + "cursor\\cur09_02.ani");
  EXPECT_EQ(Products(Open(45244)), (std::vector<uint16_t>{45201, 58214}));
  // Without the skill nothing passes.
  Advanced(3, 8, 4);
  EXPECT_TRUE(Products(Open(45205)).empty());
}

TEST_F(RecipeListsTest, CategoryListsFollowTheToolInUseAndItsAlias) {
  std::vector<PlacedRecipe> r;
  int n = 1;
  for (uint16_t p : {12501, 12601, 12699, 12700, 12801, 12999})
    r.push_back({n++, MakeRecipe(p, 1, {{44151, 1}}, 200070, 1)});
  Recipes(r);
  for (const auto& c : r) Item(c.Recipe.Product);
  Advanced(1, 8, 1);
  for (int32_t tool : {45231, 45286}) {
    qel_Role1->FToolCode = tool;
    EXPECT_EQ(Products(Open(12)), (std::vector<uint16_t>{12601, 12699, 12801, 12999})) << tool;
    EXPECT_EQ(qel_Role1->FToolCode, tool);
  }
  // Rings and necklaces list nothing for another tool.
  qel_Role1->FToolCode = 45231;
  EXPECT_TRUE(Products(Open(23)).empty());
}

TEST_F(RecipeListsTest, EventListsByTheControlBarsEventKind) {
  Recipes({{1, MakeRecipe(63881, 1, {})}, {2, MakeRecipe(63735, 1, {})}});
  Item(63881);
  Item(63735);
  ASSERT_NE(qel_ControlForm, nullptr);
  qel_ControlForm->FEventKind = 2;
  EXPECT_EQ(Products(Open(41264)), std::vector<uint16_t>{63881});
  qel_ControlForm->FEventKind = 0;
  EXPECT_TRUE(Products(Open(41264)).empty());
}

TEST_F(RecipeListsTest, HeadquartersListsReadTheEntryOfTheMap) {
  RecipeRecord own = MakeRecipe(40001, 1, {{44151, 1}});
  own.OrgId = 25003;
  RecipeRecord second = MakeRecipe(40002, 1, {{44151, 1}});
  second.OrgId = 25223;  // K = 2 x 100 + 2 x 10 + 25003, two ids: K and K - 100
  RecipeRecord lower = MakeRecipe(40003, 1, {{44151, 1}});
  lower.OrgId = 25123;
  RecipeRecord lowest = MakeRecipe(40004, 1, {{44151, 1}});
  lowest.OrgId = 25023;
  Recipes({{1, own}, {2, second}, {3, lower}, {4, lowest}});
  // Headquarters 2's holy beast on branch 2 at level 2 (message 169/51).
  Dispatch(169, Bytes().u8(51).u8(2).u8(2).u8(2).s);
  for (uint16_t map : {9602, 9607}) {
    OwnMan()->SetMap(map);
    EXPECT_EQ(Products(Open(95)), (std::vector<uint16_t>{40001, 40002, 40003})) << map;
  }
  OwnMan()->SetMap(9603);
  EXPECT_EQ(Products(Open(161)), std::vector<uint16_t>{40001});
  // A beast that was never upgraded (branch 0) leaves the own list alone.
  Dispatch(169, Bytes().u8(51).u8(2).u8(0).u8(0).s);
  OwnMan()->SetMap(9602);
  EXPECT_EQ(Products(Open(95)), std::vector<uint16_t>{40001});
}

// The entry's list follows the whole own list wherever its records lie in
// the file, and the 256 lines cut the second list's tail.
TEST_F(RecipeListsTest, TheHeadquartersSecondListComesAfterTheOwnAndIsCutAt256Lines) {
  const auto recipe = [](uint16_t product, int32_t org) {
    RecipeRecord r = MakeRecipe(product, 1, {{44151, 1}});
    r.OrgId = org;
    return r;
  };
  std::vector<PlacedRecipe> r;
  int n = 1;
  std::vector<uint16_t> own, second;
  for (uint16_t i = 0; i < 260; ++i) {
    // Ten records of the entry's list among 250 of the own list, the first
    // of them ahead of any own record.
    const bool entry = i % 26 == 0;
    const uint16_t product = static_cast<uint16_t>(40001 + i);
    r.push_back({n++, recipe(product, entry ? 25223 : 25003)});
    (entry ? second : own).push_back(product);
    Item(product);
  }
  Recipes(r);
  Dispatch(169, Bytes().u8(51).u8(2).u8(2).u8(2).s);
  OwnMan()->SetMap(9602);
  std::vector<uint16_t> expected = own;
  expected.insert(expected.end(), second.begin(), second.begin() + 6);
  const TPelk_ComChooseForm2& w = Open(95);
  EXPECT_EQ(Products(w), expected);
  EXPECT_EQ(w.FRecipeList->Lines.size(), 256u);
  Dispatch(169, Bytes().u8(51).u8(2).u8(0).u8(0).s);
}

// The scans, one list's and the headquarters' two in one pass, visit
// records 1 to 16999 of a full table: record 17000 passes both lists' tests
// and is listed by neither.
TEST_F(RecipeListsTest, TheScansStopAtRecord16999) {
  const auto recipe = [](uint16_t product, int32_t org) {
    RecipeRecord r = MakeRecipe(product, 1, {{44151, 1}});
    r.OrgId = org;
    return r;
  };
  Recipes({{1, recipe(40001, 25003)},
           {16998, recipe(58027, 25003)},
           {16999, recipe(58028, 25223)},
           {17000, recipe(58029, 25003)}});
  for (uint16_t p : {40001, 58027, 58028, 58029}) Item(p);
  EXPECT_EQ(Products(Open(45031)), (std::vector<uint16_t>{58027, 58028}));
  Dispatch(169, Bytes().u8(51).u8(2).u8(2).u8(2).s);
  OwnMan()->SetMap(9602);
  EXPECT_EQ(Products(Open(95)), (std::vector<uint16_t>{40001, 58027, 58028}));
  Dispatch(169, Bytes().u8(51).u8(2).u8(0).u8(0).s);
  EXPECT_EQ(qel_ComChooseForm2->Table().FCount, 17000);
}

TEST_F(RecipeListsTest, PracticeListsTakeTheLevelsUpToTheSkill) {
  std::vector<PlacedRecipe> r;
  for (int o = 0; o < 30; ++o)
    r.push_back({o + 1, MakeRecipe(static_cast<uint16_t>(61292 + o), 1, {}, 220080,
                                   static_cast<uint16_t>(o % 2 == 0 ? 10 * o : 40))});
  Recipes(r);
  Advanced(2, 8, 35);
  EXPECT_EQ(Products(Open(61292)), (std::vector<uint16_t>{61292, 61294}));
}

TEST_F(RecipeListsTest, FixedListsNoMaterialListsAndCursorFiles) {
  Recipes({{1, MakeRecipe(49055, 1, {{44151, 1}})}, {2, MakeRecipe(49010, 1, {{36001, 1}})}});
  const struct {
    uint16_t code;
    uint8_t noMaterials;
    size_t lines;
    const char* cursor;
    uint8_t toolKind;
  } cases[] = {
      {99, 1, 1, nullptr, 0},      {41037, 1, 1, "cursor\\cur10_02.ani", 0},
      {201, 0, 0, nullptr, 0},     {42002, 0, 13, "cursor\\cur03_02.ani", 5},
      {42003, 0, 8, "cursor\\cur09_02.ani", 6}, {42115, 0, 21, "cursor\\cur09_02.ani", 6},
      {41011, 0, 4, "cursor\\cur04_02.ani", 3},
  };
  for (const auto& c : cases) {
    qel_Role1->FToolKind = 0;
    TPelk_ComChooseForm2& w = Open(c.code);
    EXPECT_EQ(w.FNoMaterials, c.noMaterials) << c.code;
    EXPECT_EQ(w.FRecipeList->Lines.size(), c.lines) << c.code;
    if (c.cursor) {
      EXPECT_EQ(w.FCursorFile, qel_SharePath + c.cursor) << c.code;
    }
    EXPECT_EQ(qel_Role1->FToolKind, c.toolKind) << c.code;
  }
}

TEST_F(RecipeListsTest, AListHoldsAtMost256Products) {
  std::vector<PlacedRecipe> r;
  for (int i = 0; i < 300; ++i)
    r.push_back({i + 1, MakeRecipe(static_cast<uint16_t>(49100 + i), 1, {{44151, 1}})});
  Recipes(r);
  TPelk_ComChooseForm2& w = Open(41037);
  EXPECT_EQ(w.FRecipeList->Lines.size(), 256u);
  EXPECT_EQ(w.FProducts[255], 49355);
}

}  // namespace
