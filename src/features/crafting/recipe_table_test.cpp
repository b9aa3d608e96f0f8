#include "features/crafting/recipe_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/recipe_writer.h"
#include "tests/support/bytes.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"

namespace {

using sampledata::EncodeRecipeFile;
using sampledata::MakeRecipe;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The writer against the record's byte figure: every field at its offset.
TEST(RecipeFileTest, TheWriterPutsEveryFieldAtItsOffset) {
  RecipeRecord r = MakeRecipe(0x1234, 7, {{0x2001, 0x01020304}, {0x2002, 5}}, 210070, 20);
  r.Materials[4] = {0x2005, 9};
  r.Skills[1] = {190020, 5};
  r.OrgId = 27001;
  r.OrgRank = 3;
  r.NoCharmQuestion = 1;
  const std::string b = sampledata::EncodeRecipeRecord(r);
  ASSERT_EQ(b.size(), 55u);
  const auto u8 = [&](size_t at) { return static_cast<uint8_t>(b[at]); };
  const auto u16 = [&](size_t at) { return u8(at) | u8(at + 1) << 8; };
  const auto i32 = [&](size_t at) { return static_cast<int32_t>(u16(at) | u16(at + 2) << 16); };
  EXPECT_EQ(u16(0), 0x1234);
  EXPECT_EQ(u16(2), 0x2001);
  EXPECT_EQ(i32(4), 0x01020304);
  EXPECT_EQ(u16(8), 0x2002);
  EXPECT_EQ(i32(10), 5);
  EXPECT_EQ(u16(26), 0x2005);
  EXPECT_EQ(i32(28), 9);
  EXPECT_EQ(u8(32), 7);
  EXPECT_EQ(i32(34), 210070);
  EXPECT_EQ(u16(38), 20);
  EXPECT_EQ(i32(40), 190020);
  EXPECT_EQ(u16(44), 5);
  EXPECT_EQ(i32(46), 27001);
  EXPECT_EQ(u16(50), 3);
  EXPECT_EQ(u8(52), 1);
  // And the reader takes the same record back.
  const RecipeRecord back = ParseRecipeRecord(reinterpret_cast<const uint8_t*>(b.data()));
  EXPECT_EQ(back.Product, 0x1234);
  EXPECT_EQ(back.Materials[0].Count, 0x01020304);
  EXPECT_EQ(back.Skills[1].Id, 190020);
  EXPECT_EQ(back.OrgRank, 3);
  EXPECT_EQ(back.NoCharmQuestion, 1);
}

TEST(RecipeTableTest, RecordCountsAndTheIndex) {
  const std::string two = EncodeRecipeFile({{1, MakeRecipe(100, 1, {})}, {2, MakeRecipe(200, 1, {})}});
  ASSERT_EQ(two.size(), 110u);
  struct Case {
    const char* name;
    std::string bytes;
    int32_t count;
  } cases[] = {
      {"110 bytes", two, 2},
      {"54 bytes", two.substr(0, 54), 0},
      {"a trailing partial record", two + std::string(30, '\x07'), 2},
      {"empty", std::string(), 0},
  };
  for (const Case& c : cases) {
    const TPelk_ComPos t(c.bytes);
    EXPECT_EQ(t.FCount, c.count) << c.name;
  }
  // The last record of a product wins; product 0 is counted, not indexed.
  const TPelk_ComPos t(EncodeRecipeFile({{1, MakeRecipe(500, 1, {})},
                                         {2, MakeRecipe(0, 9, {})},
                                         {3, MakeRecipe(500, 2, {})}}));
  EXPECT_EQ(t.FCount, 3);
  EXPECT_EQ(t.RecordOf(500), 3);
  EXPECT_EQ(t.RecipeOf(500).Level, 2);
  EXPECT_EQ(t.RecordOf(0), 0);
  EXPECT_EQ(t.RecordOf(501), 0);
  EXPECT_EQ(t.Record(0).Product, 0);
  EXPECT_EQ(t.Record(4).Product, 0);
}

TEST(RecipeTableTest, AFileLongerThanTheTableKeepsItsFirst17000Records) {
  std::vector<sampledata::PlacedRecipe> many = {{17000, MakeRecipe(300, 1, {})},
                                                {17001, MakeRecipe(301, 1, {})}};
  const TPelk_ComPos t(EncodeRecipeFile(many));
  EXPECT_EQ(t.FCount, 17000);
  EXPECT_EQ(t.RecordOf(300), 17000);
  EXPECT_EQ(t.RecordOf(301), 0);
}

// The file is read in pieces of whole records: records on both sides of a
// piece's edge, a file longer than the table and a trailing partial record
// come out as the same bytes held whole give them.
TEST(RecipeTableTest, TheFileReadInPiecesGivesTheTableOfItsBytes) {
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  std::vector<sampledata::PlacedRecipe> many;
  for (int32_t n : {1, 1023, 1024, 1025, 1026, 2048, 2049, 16999, 17000, 17001}) {
    RecipeRecord r = MakeRecipe(static_cast<uint16_t>(20000 + n), static_cast<uint8_t>(n % 7),
                                {{44151, n}, {44152, 2}}, 190070 + n, 3);
    r.OrgId = 25000 + n;
    r.NoCharmQuestion = static_cast<uint8_t>(n % 2);
    many.push_back({n, r});
  }
  const std::string bytes = EncodeRecipeFile(many) + std::string(30, '\x07');
  std::filesystem::create_directories(qel_SharePath + "dat");
  ASSERT_TRUE(plat::WriteWholeFile(qel_SharePath + "dat/cmpnent.dat", bytes));
  const TPelk_ComPos fromFile;
  const TPelk_ComPos fromBytes(bytes);
  ASSERT_EQ(fromFile.FCount, 17000);
  ASSERT_EQ(fromBytes.FCount, 17000);
  for (int32_t n = 1; n <= 17000; ++n) {
    const RecipeRecord& a = fromFile.Record(n);
    const RecipeRecord& b = fromBytes.Record(n);
    ASSERT_EQ(a.Product, b.Product) << n;
    ASSERT_EQ(a.Level, b.Level) << n;
    ASSERT_EQ(a.Materials[0].Count, b.Materials[0].Count) << n;
    ASSERT_EQ(a.Materials[1].Item, b.Materials[1].Item) << n;
    ASSERT_EQ(a.Skills[0].Id, b.Skills[0].Id) << n;
    ASSERT_EQ(a.Skills[0].Level, b.Skills[0].Level) << n;
    ASSERT_EQ(a.OrgId, b.OrgId) << n;
    ASSERT_EQ(a.NoCharmQuestion, b.NoCharmQuestion) << n;
  }
  EXPECT_EQ(fromFile.RecordOf(20000 + 1024), 1024);
  EXPECT_EQ(fromFile.RecordOf(20000 + 1025), 1025);
  EXPECT_EQ(fromFile.RecipeOf(20000 + 1025).Materials[0].Count, 1025);
  EXPECT_EQ(fromFile.RecipeOf(20000 + 1025).OrgId, 25000 + 1025);
  EXPECT_EQ(fromFile.RecordOf(20000 + 17000), 17000);
  EXPECT_EQ(fromFile.RecordOf(20000 + 17001), 0);
}

// The file as it may be found: empty, shorter than a record, with a
// trailing partial record, longer than the table, or a folder in its place.
// The table keeps the whole records that fit, every field of a record read
// where the record lies, and says what it did not take.
TEST(RecipeTableTest, TheFileAsFoundOnDisk) {
  RecipeRecord full = MakeRecipe(0x9876, 9, {{0x2001, -5}, {0x2002, 70000}}, 230075, 33);
  full.Materials[4] = {0x2005, 0x7FFFFFFF};
  full.Skills[1] = {250031, 0xFFFF};
  full.OrgId = -2;
  full.OrgRank = 0x8001;
  full.NoCharmQuestion = 0xFF;
  const std::string two = EncodeRecipeFile({{1, MakeRecipe(100, 1, {})}, {2, full}});
  const std::string longer =
      EncodeRecipeFile({{17000, MakeRecipe(300, 1, {})}, {17001, MakeRecipe(301, 1, {})}});
  struct Case {
    const char* name;
    std::string bytes;
    bool folder;
    int32_t count;
    const char* said;  // what the load writes to standard error, if anything
  } cases[] = {
      {"an empty file", "", false, 0, nullptr},
      {"54 bytes", two.substr(0, 54), false, 0, nullptr},
      {"two records and a partial one", two + std::string(54, '\x07'), false, 2, nullptr},
      {"17001 records", longer, false, 17000, "17001 records, only 17000 read"},
      {"a folder of the file's name", "", true, 0, "dat\\cmpnent.dat not found!"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    testsupport::UseDataFolder(dir);
    std::filesystem::create_directories(dir.path() / "dat");
    if (c.folder)
      std::filesystem::create_directories(dir.path() / "dat/cmpnent.dat");
    else
      ASSERT_TRUE(plat::WriteWholeFile(dir.str() + "dat/cmpnent.dat", c.bytes)) << c.name;
    testing::internal::CaptureStderr();
    const TPelk_ComPos t;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.FCount, c.count) << c.name;
    if (c.said)
      EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    else
      EXPECT_EQ(said, "") << c.name;
    EXPECT_EQ(t.Record(c.count + 1).Product, 0) << c.name;
    EXPECT_EQ(t.RecordOf(0x9876), c.count == 2 ? 2 : 0) << c.name;
    EXPECT_EQ(t.RecordOf(300), c.count == 17000 ? 17000 : 0) << c.name;
    EXPECT_EQ(t.RecordOf(301), 0) << c.name;
  }
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  std::filesystem::create_directories(dir.path() / "dat");
  ASSERT_TRUE(plat::WriteWholeFile(dir.str() + "dat/cmpnent.dat", two));
  const TPelk_ComPos t;
  const RecipeRecord r = t.Record(2);
  EXPECT_EQ(r.Product, 0x9876);
  EXPECT_EQ(r.Materials[0].Item, 0x2001);
  EXPECT_EQ(r.Materials[0].Count, -5);
  EXPECT_EQ(r.Materials[1].Item, 0x2002);
  EXPECT_EQ(r.Materials[1].Count, 70000);
  EXPECT_EQ(r.Materials[2].Count, 0);
  EXPECT_EQ(r.Materials[4].Item, 0x2005);
  EXPECT_EQ(r.Materials[4].Count, 0x7FFFFFFF);
  EXPECT_EQ(r.Level, 9);
  EXPECT_EQ(r.Skills[0].Id, 230075);
  EXPECT_EQ(r.Skills[0].Level, 33);
  EXPECT_EQ(r.Skills[1].Id, 250031);
  EXPECT_EQ(r.Skills[1].Level, 0xFFFF);
  EXPECT_EQ(r.OrgId, -2);
  EXPECT_EQ(r.OrgRank, 0x8001);
  EXPECT_EQ(r.NoCharmQuestion, 0xFF);
  EXPECT_EQ(t.Record(1).Product, 100);
  EXPECT_EQ(t.Record(1).Skills[1].Id, 0);
}

TEST(RecipeTableTest, AMissingFileLeavesAnEmptyTable) {
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  const TPelk_ComPos t;
  EXPECT_EQ(t.FCount, 0);
  EXPECT_EQ(t.RecordOf(44157), 0);
}

TEST(RecipeTableTest, DescriptionLines) {
  auto& item = qel_ItemTable[1];
  item = ItemRecord{};
  item.Code = 44151;
  item.Name.Assign(G("松木"));
  qel_ItemCodeIndex[44151] = 1;
  RecipeRecord full = MakeRecipe(12101, 1, {{44151, 2}, {44151, 3}}, 210070, 20);
  full.Skills[1] = {190020, 5};
  full.OrgId = 27001;
  full.OrgRank = 3;
  RecipeRecord noMaterials = MakeRecipe(12102, 4, {}, 1905, 7);
  RecipeRecord skillLevel0 = MakeRecipe(12103, 2, {{44151, 1}});
  skillLevel0.Skills[1] = {190020, 5};
  RecipeRecord rankWithoutOrg = MakeRecipe(12104, 1, {});
  rankWithoutOrg.OrgRank = 3;
  RecipeRecord orgWithoutRank = MakeRecipe(12105, 1, {});
  orgWithoutRank.OrgId = 27001;
  RecipeRecord resource = MakeRecipe(49010, 1, {{36001, 500}, {44014, 5}});
  const TPelk_ComPos t(EncodeRecipeFile({{1, full},
                                         {2, noMaterials},
                                         {3, skillLevel0},
                                         {4, rankWithoutOrg},
                                         {5, orgWithoutRank},
                                         {6, resource}}));
  const std::string pad(10, ' ');
  EXPECT_EQ(RecipeDescription(t, 12101),
            (std::vector<std::string>{G("1 级"), G("需要原料: 松木x2"), pad + G("松木x3"),
                                      G("需要技能: 进阶铸剑(日)20"), pad + G("织布 5"),
                                      G("组织位阶: 3")}));
  EXPECT_EQ(RecipeDescription(t, 12102),
            (std::vector<std::string>{G("4 级"), G("需要技能: 恒山医术 7")}));
  EXPECT_EQ(RecipeDescription(t, 12103), (std::vector<std::string>{G("2 级"), G("需要原料: 松木x1")}));
  EXPECT_EQ(RecipeDescription(t, 12104), std::vector<std::string>{G("1 级")});
  EXPECT_EQ(RecipeDescription(t, 12105), std::vector<std::string>{G("1 级")});
  EXPECT_EQ(RecipeDescription(t, 49010),
            (std::vector<std::string>{G("1 级"), G("需要原料: 金钱x500"), pad + G("钢铁x5")}));
  EXPECT_TRUE(RecipeDescription(t, 9999).empty());
  qel_ItemTable[1] = ItemRecord{};
  qel_ItemCodeIndex[44151] = 0;
}

TEST(RecipeTableTest, RequirementNames) {
  const struct {
    int32_t id;
    const char* name;
    const char* separator;
  } cases[] = {
      {210070, "进阶铸剑", "(日)"}, {220010, "进阶工匠", "(月)"}, {230100, "进阶厨师", "(星)"},
      {190020, "织布", " "},       {200000, "进阶伐木", " "},   {240090, "进阶捕鱼", " "},
      {250030, "三阶裁缝", " "},   {100081, "基本毒术", " "},   {100091, "基本医术", " "},
      {1906, "慈悲疗法", " "},     {1001, "", " "},             {190110, "", " "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RequirementName(c.id), G(c.name)) << c.id;
    EXPECT_EQ(RequirementSeparator(c.id), G(c.separator)) << c.id;
  }
}

}  // namespace
