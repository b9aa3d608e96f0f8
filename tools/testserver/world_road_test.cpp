// The world road's own answers of the test server, byte by byte: the spare
// medicine beside the first, a medicine's jing (123), a won battle's loot
// (119) and experience (123), and the monsters sent back to rest (161).
#include "testserver/world_road.h"

#include <gtest/gtest.h>

#include "sampledata/battle_writer.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;
using Answers = std::vector<std::pair<uint8_t, std::string>>;
constexpr uint16_t kMedicine = sampledata::kSampleBattleMedicine;

TEST(WorldRoadAnswers, TheSpareMedicineLiesBesideTheFirst) {
  std::vector<testserver::RoleItem> items = {{31001, 0, 200}, {kMedicine, 0, 200}, {16001, 0, 200}};
  testserver::AddWorldRoadItems(items);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2].Code, kMedicine);
  EXPECT_EQ(items[3].Code, 16001);
  // A role without one gets it at the end.
  std::vector<testserver::RoleItem> none = {{31001, 0, 200}};
  testserver::AddWorldRoadItems(none);
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[1].Code, kMedicine);
}

TEST(WorldRoadAnswers, AMedicineFillsTheJingAndAWonBattleBringsLootAndExperience) {
  testserver::RoleAttributes role;
  role.JingMax = 600;
  role.Jing = 550;
  role.CombatExp = 3000000000u;
  // 11: item code, value, grade, count, serial, check, target.
  const std::string use = Bytes().u8(11).u16(kMedicine).u16(0).u8(200).u8(1).u32(1).u8(0).u32(0).s;
  EXPECT_EQ(testserver::WorldRoadUseAnswer(use, role),
            (Answers{{123, Bytes().u8(22).u8(0).u32(600).s}}));
  const std::string food = Bytes().u8(11).u16(31001).u16(0).u8(200).u8(1).u32(1).u8(0).u32(0).s;
  EXPECT_TRUE(testserver::WorldRoadUseAnswer(food, role).empty());
  EXPECT_TRUE(testserver::WorldRoadUseAnswer(use.substr(0, 2), role).empty());
  EXPECT_EQ(testserver::WorldRoadBattleRewards(role),
            (Answers{{119, Bytes().u16(kMedicine).u16(0).u8(200).u8(1).s},
                     {123, Bytes().u8(43).u8(1).u32(3000000000u + 500).s}}));
}

TEST(WorldRoadAnswers, EngagedMonstersAreSentBackToRest) {
  EXPECT_EQ(testserver::WorldRoadMonsterAnswer(Bytes().u8(130).u16(0).u16(3).s),
            (Answers{{161, Bytes().u16(0).u8(3).u32(0).u16(3).u8(3).u32(0).s}}));
  EXPECT_TRUE(testserver::WorldRoadMonsterAnswer(Bytes().u8(131).u16(0).s).empty());
  EXPECT_TRUE(testserver::WorldRoadMonsterAnswer(Bytes().u8(130).s).empty());
}

}  // namespace
