#include "foundation/tables/common_data.h"

#include <gtest/gtest.h>

#include "foundation/tables/number_tables.h"
#include "platform/codepage.h"

namespace {

TEST(CommonData, SectLookups) {
  struct Case {
    int code;
    const char* name;
    int index;
  } cases[] = {{25, "古墓派", 1},     {36, "灵鹫宫", 2}, {10, "少林派", 8}, {13, "逍遥派", 16},
               {101, "江湖武学", 17}, {0, "", 0},        {100, "", 0},      {-5, "", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetSectIndex(c.code), c.index) << c.code;
    EXPECT_EQ(GetSectName(c.code), plat::Utf8ToGbk(c.name)) << c.code;
  }
  EXPECT_EQ(SectNames.Count(), 17);
}

TEST(CommonData, ServerGroups) {
  std::pair<int, int> cases[] = {{1, 1},   {100, 1}, {101, 2}, {200, 2}, {201, 3},
                                 {301, 4}, {400, 4}, {401, 0}, {0, 0},   {-7, 0}};
  for (auto [id, group] : cases) EXPECT_EQ(GetServerGroup(id), group) << id;
}

TEST(CommonData, RequiredSecretBooks) {
  std::pair<int, int> cases[] = {{33553, 57237}, {33557, 57241}, {33635, 57253}, {33742, 57254},
                                 {33813, 57280}, {57862, 57198}, {57900, 57236}, {57701, 57001},
                                 {57702, 57004}, {57856, 57157}, {57858, 57194}, {57860, 57196},
                                 {57857, 0},     {57861, 0},     {33558, 0},     {0, 0}};
  for (auto [code, book] : cases) EXPECT_EQ(GetRequiredSecretBook(code), book) << code;
}

TEST(CommonData, ItemCodeRules) {
  EXPECT_TRUE(IsUnexchangeableSecretBook(57003));
  EXPECT_TRUE(IsUnexchangeableSecretBook(57058));
  EXPECT_TRUE(IsUnexchangeableSecretBook(57163));
  EXPECT_FALSE(IsUnexchangeableSecretBook(57001));
  EXPECT_FALSE(IsEquipPosition(0));
  EXPECT_TRUE(IsEquipPosition(1));
  EXPECT_TRUE(IsEquipPosition(9));
  EXPECT_FALSE(IsEquipPosition(10));
  EXPECT_EQ(ToItemCode(0x12345678), 0x5678);
  EXPECT_EQ(ToItemCode(-1), 0xFFFF);
}

TEST(CommonData, HeadquartersGear) {
  EXPECT_EQ(SectHqGear.Count(1), 2);
  EXPECT_EQ(SectHqGear.Row(1), (std::vector<int32_t>{24064, 24116}));
  EXPECT_EQ(SectHqGear.Row(16), (std::vector<int32_t>{24128, 24129}));
  EXPECT_EQ(SectHqGear.Count(17), 0);
  EXPECT_EQ(SectHqGear.Count(18), 0);
  EXPECT_EQ(SectHqGear.Count(19), 0);
  // The headquarters-equipment test: the sect rows or the prize gear.
  auto isHqGear = [](int code) {
    return SectHqGear.Contains(code) || IsPrizeGear(static_cast<uint16_t>(code));
  };
  EXPECT_TRUE(isHqGear(24129));
  EXPECT_FALSE(isHqGear(24127));
  EXPECT_TRUE(isHqGear(12847));
  EXPECT_FALSE(isHqGear(0));

  TSectHqGear gear;
  gear.Append(0, 1);
  gear.Append(19, 1);
  gear.Append(18, 777);
  EXPECT_EQ(gear.Count(18), 1);
  EXPECT_TRUE(gear.Contains(777));
  EXPECT_FALSE(gear.Contains(1));
}

}  // namespace
