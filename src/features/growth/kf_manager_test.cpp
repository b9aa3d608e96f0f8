#include "features/growth/kf_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "features/growth/kf_effect.h"
#include "graphics/archive/kongfu_archives.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "world/role/role.h"

namespace {

// An attribute record laid out by hand at the offsets of the file format.
std::string AtrRecord(int32_t id, uint8_t k1, uint8_t k2, uint8_t k3, float a, float b, float c,
                      uint8_t listKind, uint8_t drillKind, uint8_t listFlag) {
  std::string r(77, '\0');
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<char>((id >> (8 * i)) & 0xFF);
  r[4] = 9;
  r[7] = static_cast<char>(k1);
  r[8] = static_cast<char>(k2);
  r[9] = static_cast<char>(k3);
  std::memcpy(r.data() + 28, &a, 4);
  std::memcpy(r.data() + 32, &b, 4);
  std::memcpy(r.data() + 36, &c, 4);
  r[64] = static_cast<char>(0x34);
  r[65] = static_cast<char>(0x12);
  r[72] = static_cast<char>(listKind);
  r[73] = static_cast<char>(drillKind);
  r[76] = static_cast<char>(listFlag);
  return r;
}

std::string Count(size_t n) {
  return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
}

std::string NameRecord(int32_t id, const char* utf8) {
  std::string r(35, '\0');
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<char>((id >> (8 * i)) & 0xFF);
  const std::string gbk = plat::Utf8ToGbk(utf8);
  r[4] = static_cast<char>(gbk.size());
  r.replace(5, gbk.size(), gbk);
  return r;
}

std::string U(const std::string& gbk) {
  return plat::GbkToUtf8(gbk);
}

class ArtTables : public ::testing::Test {
 protected:
  void SetUp() override {
    kf.ReadNames(Count(2) + NameRecord(1022, "降龙掌") + NameRecord(3898, "八卦掌"));
    kf.ReadAttributes(Count(3) + AtrRecord(1022, 1, 14, 0, 2.0f, 1.1f, 5.0f, 3, 4, 0) +
                      AtrRecord(3898, 6, 0, 0, 1.0f, 1.0f, 0.0f, 1, 0, 1) +
                      AtrRecord(2203, 6, 6, 0, 1.0f, 2.0f, 1.0f, 0, 2, 0));
    CustomSkillRecord own;
    own.Id = 10005;
    own.BaseKind = 1;
    own.Name = plat::Utf8ToGbk("自创拳");
    kf.FCustomSkills.push_back(own);
  }
  TLorn_KFManager kf;
};

TEST_F(ArtTables, NamesByTheDigitsOfTheId) {
  struct Case {
    int32_t id;
    const char* name;
  } cases[] = {
      {1022, "降龙掌"},
      {102205, "降龙掌"},  // an effect id names its art
      {550412, "黯然销魂掌之心惊肉跳"},
      {552116, "西毒杖法之龙蛇飞动"},
      {552117, "西毒杖法之万蛇汹涌"},
      {550016, ""},  // group 00 has fifteen moves
      {550602, ""},  // group 06 takes moves 1, 6 and 11 only
      {550611, "大金刚掌"},
      {550809, "野球拳之布"},
      {552305, "冰蚕神掌之天寒地坼"},  // the fourth name also at positions 4 and 5
      {552304, "冰蚕神掌之天寒地坼"},
      {552306, "冰蚕神掌之天凝地闭"},
      {550101, "独孤九剑奥义之破剑式"},  // each group starts at its own place
      {551805, "石头"},
      {552001, "棒打双犬"},
      {552201, "杨家霸王枪之霸王解甲"},
      {552415, "大金刚掌之万佛朝宗"},
      {552905, "神人无功"},
      {552916, ""},
      {10005, "自创拳"},
      {1000503, "自创拳"},  // a self-created art's effect id
      {123, ""},
      {12345678, ""},
      {-1022, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(U(kf.GetSkillName(c.id)), c.name) << c.id;
}

TEST_F(ArtTables, AttributeRowsAreReadAtTheirOffsets) {
  const int32_t row = kf.IndexOfSkill(1022);
  ASSERT_EQ(row, 0);
  const KFAtrRecord* r = kf.AttributeRow(row);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->BattleClass, 9);
  EXPECT_EQ(r->Kinds, (std::array<uint8_t, 3>{1, 14, 0}));
  EXPECT_EQ(r->BattleValue, 0x1234);
  EXPECT_DOUBLE_EQ(kf.GetSkillValue(1022, 0), 7.0);
  EXPECT_NEAR(kf.GetSkillValue(102207, 2), 2.0 * 1.1f * 1.1f + 5.0, 1e-6);
  EXPECT_EQ(kf.GetListKind(1022), 3);
  EXPECT_EQ(kf.GetDrillKind(1022), 4);
  EXPECT_EQ(kf.GetListFlag(3898), 1);
  EXPECT_EQ(kf.IndexOfSkill(389801), 1);
  // A self-created art answers with the row it was built on.
  EXPECT_EQ(kf.IndexOfSkill(10005), 1);
  EXPECT_EQ(kf.IndexOfSkill(1000502), 1);
  EXPECT_EQ(kf.GetCustomSkillKind(10005), 2);
  EXPECT_EQ(kf.GetCustomSkillKind(10006), 0);
}

TEST_F(ArtTables, IdsThatNameNothingGiveTheDefaults) {
  for (const int32_t id : {123, 12345678}) {
    EXPECT_EQ(kf.IndexOfSkill(id), -1);
    EXPECT_EQ(kf.GetDrillKind(id), 3);
    EXPECT_EQ(kf.GetListFlag(id), 7);
    EXPECT_EQ(kf.GetListKind(id), 0);
    EXPECT_EQ(kf.GetSkillValue(id, 1), -1);
  }
  // An art the table lacks.
  EXPECT_EQ(kf.IndexOfSkill(4444), -1);
  EXPECT_EQ(kf.GetDrillKind(4444), 0);
  EXPECT_EQ(kf.GetListFlag(4444), 0);
}

// The display start sizes the effect picture cache by the machine's
// memory class and empties the study lists.
TEST(ArtTableFile, TheDisplayStartSizesThePictureCacheByTheMemoryClass) {
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  plat::SetMessageBoxLogger([](const std::string&) {});
  Tqel_GameSet* const savedSet = qel_GameSet;
  Tqel_GameSet options;
  qel_GameSet = &options;
  Tqel_CachePictures* const savedCache = qel_CachePictures;
  qel_CachePictures = nullptr;
  const std::pair<uint8_t, int32_t> classes[] = {
      {0, 8 << 20}, {1, 10 << 20}, {2, 16 << 20}, {3, 30 << 20}};
  for (const auto& [memoryClass, budget] : classes) {
    options.Option(kMemoryClassOption) = memoryClass;
    TLorn_KFManager kf;
    kf.FSectArts[0] = {1022, 5};
    kf.FArtValueSlots[3].Id = 1022;
    kf.Create();
    ASSERT_NE(qel_CachePictures, nullptr);
    EXPECT_EQ(qel_CachePictures->FBudget, budget) << int{memoryClass};
    EXPECT_EQ(kf.FSectArts[0].Id, 0);
    EXPECT_EQ(kf.FArtValueSlots[3].Id, 0);
  }
  delete qel_CachePictures;
  qel_CachePictures = savedCache;
  qel_GameSet = savedSet;
  KongFuArchives().Close();
  plat::SetMessageBoxLogger({});
}

TEST(ArtTableFile, AShortFileKeepsItsWholeRecords) {
  TLorn_KFManager kf;
  const std::string one = AtrRecord(1500, 2, 0, 0, 1, 1, 1, 0, 0, 0);
  // Five rows promised, one and a half present.
  EXPECT_EQ(kf.ReadAttributes(Count(5) + one + one.substr(0, 40)), 1u);
  EXPECT_EQ(kf.IndexOfSkill(1500), 0);
  EXPECT_EQ(kf.ReadAttributes(std::string(1, '\x01')), 0u);
  EXPECT_EQ(kf.IndexOfSkill(1500), -1);
}

// The manager's start in a data folder that lacks its files: the learning
// table's absence is put in a box on every client, each missing effect
// archive only on a tester's (the own role's debug flag), in file order.
TEST(ArtTableFile, MissingFilesAreNamedInMessageBoxes) {
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  plat::CreateDir(dir.str() + "dat");
  plat::CreateDir(dir.str() + "pic");
  std::vector<std::string> boxes;
  plat::SetMessageBoxLogger([&](const std::string& t) { boxes.push_back(t); });
  Tqel_Role role;
  Tqel_Role* const savedRole = qel_Role1;
  qel_Role1 = &role;
  KongFuArchives().Close();
  {
    TLorn_KFManager kf;
    kf.Create();
    // Asked again, the missing table is not told twice.
    EXPECT_EQ(kf.LearnRecord(1022), nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"no KFLearn.dat"});
  }
  KongFuArchives().Close();
  boxes.clear();
  role.FGmFlag = 1;
  // Two archives present: only the others are named.
  plat::WriteWholeFile(dir.str() + "dat/KKF2.dat", "");
  plat::WriteWholeFile(dir.str() + "pic/KongFu.mrg", "");
  {
    TLorn_KFManager kf;
    kf.Create();
  }
  std::vector<std::string> expected = {"no KFLearn.dat", "No KKF.dat"};
  for (int k = 3; k <= 10; ++k) expected.push_back("No KKF" + std::to_string(k) + ".dat");
  for (int k = 2; k <= 9; ++k) expected.push_back("No Kongfu" + std::to_string(k) + ".mrg");
  EXPECT_EQ(boxes, expected);
  KongFuArchives().Close();
  qel_Role1 = savedRole;
  plat::SetMessageBoxLogger({});
}

}  // namespace
