#pragma once
// The game stage as the program builds it, with the crafting service its
// world installs, a recipe file written by the sample-data writer into the
// stage's data folder, and item records of the tests' own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "features/crafting/category_picker.h"
#include "features/crafting/recipe_form.h"
#include "foundation/tables/item_table.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/recipe_writer.h"
#include "world/crafting_service.h"
#include "world/role/role.h"

class CraftingFixture : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_CraftingService, nullptr);
    ASSERT_NE(qel_Role1, nullptr);
    FreeSharedRecipeTable();
    savedCount_ = qel_ItemCount;
    qel_NowTime += 10000;
    qel_Role1->FShen = 200;
    qel_Role1->FShenMax = 200;
    ToolUseFlag = 0;
  }
  void TearDown() override {
    for (uint16_t code : codes_) {
      qel_ItemTable[qel_ItemCodeIndex[code]] = ItemRecord{};
      qel_ItemCodeIndex[code] = 0;
    }
    qel_ItemCount = savedCount_;
    GameStageFixture::TearDown();
    FreeSharedRecipeTable();
  }
  void Recipes(const std::vector<sampledata::PlacedRecipe>& recipes) {
    std::filesystem::create_directories(qel_SharePath + "dat");
    ASSERT_TRUE(plat::WriteWholeFile(qel_SharePath + "dat/cmpnent.dat",
                                     sampledata::EncodeRecipeFile(recipes)));
  }
  ItemRecord& Item(uint16_t code, uint8_t kind = 34, const char* name = "item") {
    const auto index = static_cast<uint16_t>(savedCount_ + 1 + codes_.size());
    ItemRecord& r = qel_ItemTable[index];
    r = ItemRecord{};
    r.Code = code;
    r.Kind = kind;
    r.StandardGrade = 100;
    r.Weight = 1;
    r.Name.Assign(plat::Utf8ToGbk(name));
    qel_ItemCodeIndex[code] = index;
    qel_ItemCount = index;
    codes_.push_back(code);
    return r;
  }
  void Give(uint16_t code, int n = 1, uint16_t value = 0, uint8_t grade = 100) {
    if (qel_ItemCodeIndex[code] == 0) Item(code);
    for (int i = 0; i < n; ++i) ASSERT_TRUE(qel_Role1->AddItem(code, value, grade, 0));
  }
  // The recipe window of a list code, opened by the program's opener.
  TPelk_ComChooseForm2& Open(uint16_t code) {
    qel_CraftingService->OpenForTool(code);
    EXPECT_NE(qel_ComChooseForm2, nullptr);
    return *qel_ComChooseForm2;
  }
  // Selects the line of a product as a click on it does.
  void Select(TPelk_ComChooseForm2& w, uint16_t product) {
    for (int32_t i = 0; i < 256; ++i)
      if (w.FProducts[static_cast<size_t>(i)] == product) {
        w.FPage = i / TPelk_ComChooseForm2::kPageLines;
        w.FRecipeList->Selected = i % TPelk_ComChooseForm2::kPageLines;
        w.ShowRecipe(i, product);
        return;
      }
    ADD_FAILURE() << product << " is not listed";
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
  static std::vector<std::string> G1(const char* utf8) { return {plat::Utf8ToGbk(utf8)}; }

  std::vector<uint16_t> codes_;
  uint16_t savedCount_ = 0;
};
