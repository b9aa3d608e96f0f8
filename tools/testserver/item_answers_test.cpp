// The test server's side of the own role's item actions: the pouch moves
// answered with message 184, the scripted role values, and the requests of
// study, healing, marriage booking, work steps and the skill fields logged
// field by field.
#include "testserver/item_answers.h"

#include <gtest/gtest.h>

#include "net/wire_constants.h"
#include "testserver/role_script.h"
#include "testserver/testserver.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

TEST(ServerItemAnswers, PouchMovesAreConfirmedWithTheirRecord) {
  const std::string put = Bytes().u8(152).u8(14).u16(31001).u16(5).u8(100).s;
  const std::string take = Bytes().u8(152).u8(15).u16(44151).u16(2).u8(80).s;
  using Answers = std::vector<std::pair<uint8_t, std::string>>;
  EXPECT_EQ(testserver::ItemAnswer(put, 7),
            (Answers{{184, Bytes().u8(18).u16(31001).u16(5).u8(100).s}}));
  EXPECT_EQ(testserver::ItemAnswer(take, 7),
            (Answers{{184, Bytes().u8(19).u16(44151).u16(2).u8(80).s}}));
  // A cut body and the other sub-codes of 152 get no answer here.
  EXPECT_TRUE(testserver::ItemAnswer(put.substr(0, 6), 7).empty());
  EXPECT_TRUE(testserver::ItemAnswer(Bytes().u8(152).u8(8).u16(1).u16(2).u8(3).s, 7).empty());
}

TEST(ServerItemAnswers, PutOnIsConfirmedOrRefusedWithSlot255AndEntryFillsPouchAndChest) {
  using Answers = std::vector<std::pair<uint8_t, std::string>>;
  const std::string equip = Bytes().u8(21).u8(6).u16(11001).u16(1).u8(90).s;
  EXPECT_EQ(testserver::ItemAnswer(equip, 7),
            (Answers{{23, Bytes().u32(7).u8(6).u16(11001).u16(1).u8(90).s}}));
  EXPECT_EQ(testserver::ItemAnswer(equip, 7, true),
            (Answers{{23, Bytes().u32(7).u8(255).u16(11001).u16(1).u8(90).s}}));
  EXPECT_EQ(testserver::ItemAnswer(Bytes().u8(22).u8(6).s, 7),
            (Answers{{24, Bytes().u32(7).u8(6).s}}));
  EXPECT_EQ(testserver::EntryPouchAndChest(),
            (Answers{{184, Bytes().u8(17).u16(32001).u16(0).u8(200).s},
                     {184, Bytes().u8(151).u16(32001).u16(5).u16(32003).u16(3).s}}));
}

TEST(ServerItemAnswers, TheRoleScriptLowersJingAndSetsOneFieldOfEachSkillGroup) {
  const auto step = testserver::RoleScriptStep();
  ASSERT_EQ(step.size(), 2u);
  EXPECT_EQ(step[0].first, 123);
  EXPECT_EQ(step[0].second, Bytes().u8(22).u8(0).u32(60).s);
  EXPECT_EQ(step[1].first, 118);
  EXPECT_EQ(step[1].second, Bytes()
                                .u8(100)
                                .u8(2)
                                .u8(1)
                                .u8(0)
                                .u32(44)
                                .u8(181)
                                .u8(3)
                                .u8(3)
                                .u8(0)
                                .u32(9876)
                                .u8(190)
                                .u8(4)
                                .u8(2)
                                .u8(0)
                                .u32(4321)
                                .u8(100)
                                .u8(0)
                                .u8(3)
                                .u8(0)
                                .u32(0)
                                .s);
}

TEST(ServerItemAnswers, RoleActionRequestsAreLoggedFieldByField) {
  struct Case {
    std::string body;
    const char* line;
  } cases[] = {
      {Bytes().u8(96).u16(35041).u16(0).u8(200).s,
       "96 use-readable item=35041 second=0 item-byte=200"},
      {Bytes().u8(138).u8(1).s, "138/1 book-wedding"},
      {Bytes().u8(152).u8(14).u16(31001).u16(5).u8(100).s,
       "152/14 pouch-put item=31001 value=5 grade=100"},
      {Bytes().u8(152).u8(15).u16(31001).u16(5).u8(100).s,
       "152/15 pouch-take item=31001 value=5 grade=100"},
      {wire::SkillFieldRequest(100), "116/100 skill-field-ask"},
      {wire::SkillFieldRequest(181), "116/181 skill-field-ask"},
      {wire::SkillFieldRequest(190), "116/190 skill-field-ask extra=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(testserver::DescribeRequest(c.body), c.line);
}

}  // namespace
