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
  const Answers withPack = testserver::EntryPouchAndChest(true);
  ASSERT_EQ(withPack.size(), 3u);
  EXPECT_EQ(withPack[0],
            (std::pair<uint8_t, std::string>{119, Bytes().u16(40943).u16(0).u8(200).u8(1).s}));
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

// The requests of the inventory's item uses and lists that the server only
// logs, as the item-use and list tables spell their bodies.
TEST(ServerItemAnswers, ItemUseAndListRequestsAreLoggedFieldByField) {
  struct Case {
    std::string body;
    const char* line;
  } cases[] = {
      {Bytes().u8(49).u8(140).s, "49/140 guardian-place"},
      {Bytes().u8(49).u8(184).u16(15001).u16(4).u8(90).s,
       "49/184 weapon-socket item=15001 value=4 grade=90"},
      {Bytes().u8(49).u8(185).u8(3).u8(2).u16(15001).u16(0).u8(100).s,
       "49/185 weapon-exchange class=3 effect=2 item=15001 value=0 grade=100"},
      {Bytes().u8(49).u8(187).u8(2).u16(11001).u16(7).u8(80).u16(37416).s,
       "49/187 socket-or-inlay action=2 item=11001 value=7 grade=80 list=37416"},
      {Bytes().u8(49).u8(191).u16(37513).u16(11001).u16(7).u8(80).s,
       "49/191 enhance list=37513 item=11001 value=7 grade=80"},
      {Bytes().u8(152).u8(3).u8(5).s, "152/3 festival-item kind=5"},
      {Bytes().u8(152).u8(4).s, "152/4 item-152-4"},
      {Bytes().u8(152).u8(8).u16(37180).u16(1).u8(200).s,
       "152/8 item-ask item=37180 value=1 grade=200"},
      {Bytes().u8(155).u8(53).u16(23045).u16(9).u8(3).s,
       "155/53 summon-ask item=23045 value=9 grade=3"},
      {Bytes().u8(159).u8(57).u16(11001).u16(7).u8(80).u8(2).s,
       "159/57 repair item=11001 value=7 grade=80 kind=2"},
      {Bytes().u8(163).u8(1).s, "163/1 sect-copy-book"},
      {Bytes().u8(163).u8(14).u32(1234).u8(5).s, "163/14 find-player player=1234 grade=5"},
      {Bytes().u8(163).u8(19).u8(2).u32(57701).s, "163/19 book-exchange mode=2 book=57701"},
  };
  for (const Case& c : cases) EXPECT_EQ(testserver::DescribeRequest(c.body), c.line);
}

}  // namespace
