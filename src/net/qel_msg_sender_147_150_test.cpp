// Request bodies of codes 147 to 150 spelled out field by field, the kinds
// that queue nothing, and the GM headquarters and battle-query side effects.
#include <gtest/gtest.h>

#include "net/qel_msg_sender_fixture.h"

namespace {

using testsupport::Bytes;
struct Sender147 : SenderFixture {};

}  // namespace

std::vector<SenderFixture::Row> SenderFixture::Rows147To150() {
  LinkServices().MapNumber = [] { return uint16_t{9650}; };
  return {
      {"147/0", [=, this] { sender->SendCode147(0, 5, "x"); }, Bytes().u8(147).s},
      {"147/16", [=, this] { sender->SendCode147(16); }, Bytes().u8(147).s},
      {"147/255", [=, this] { sender->SendCode147(255); }, Bytes().u8(147).s},
      {"147/1", [=, this] { sender->SendCode147(1); }, Bytes().u8(147).u8(1).s},
      {"147/2", [=, this] { sender->SendCode147(2, 0, "item"); },
       Bytes().u8(147).u8(2).raw("item").s},
      {"147/3", [=, this] { sender->SendCode147(3, 28001); },
       Bytes().u8(147).u8(3).u16(28001).u32(1).u8(Ck(147, 28001 + 1)).s},
      {"147/4", [=, this] { sender->SendCode147(4); }, Bytes().u8(147).u8(4).u16(9650).s},
      {"147/5", [=, this] { sender->SendCode147(5, 0, "\x01\x02\x03"); },
       Bytes().u8(147).u8(5).u16(9650).u8(1).u8(2).u8(3).s},
      {"147/6", [=, this] { sender->SendCode147(6, 600); }, Bytes().u8(147).u8(6).u16(600).s},
      {"147/7", [=, this] { sender->SendCode147(7); }, Bytes().u8(147).u8(7).s},
      {"147/8", [=, this] { sender->SendCode147(8, 800, "p"); },
       Bytes().u8(147).u8(8).u16(800).raw("p").s},
      {"147/9", [=, this] { sender->SendCode147(9, 0, "rest"); },
       Bytes().u8(147).u8(9).raw("rest").s},
      {"147/10", [=, this] { sender->SendCode147(10, 0, "l"); }, Bytes().u8(147).u8(10).raw("l").s},
      {"147/11", [=, this] { sender->SendCode147(11, 0, "a"); },
       Bytes().u8(147).u8(11).u8(1).raw("a").s},
      {"147/12", [=, this] { sender->SendCode147(12, 0, "b"); },
       Bytes().u8(147).u8(12).u8(1).raw("b").s},
      {"147/13", [=, this] { sender->SendCode147(13, 0, "c"); }, Bytes().u8(147).u8(13).raw("c").s},
      {"147/14", [=, this] { sender->SendCode147(14, 0, "d"); }, Bytes().u8(147).u8(14).raw("d").s},
      {"147/15", [=, this] { sender->SendCode147(15, 0, "e"); }, Bytes().u8(147).u8(15).raw("e").s},
      {"148/1", [=, this] { sender->SendCode148(1, 0x01020304); },
       Bytes().u8(148).u8(1).u32(0x01020304).s},
      {"148/2", [=, this] { sender->SendCode148(2, 55, 2); },
       Bytes().u8(148).u8(2).u32(55).u8(2).s},
      {"148/3", [=, this] { sender->SendCode148(3, 66); }, Bytes().u8(148).u8(3).u32(66).s},
      {"148/4", [=, this] { sender->SendCode148(4, 1, 2, "ignored"); }, Bytes().u8(148).u8(4).s},
      {"148/11", [=, this] { sender->SendCode148(11); }, Bytes().u8(148).u8(11).s},
      {"148/22", [=, this] { sender->SendCode148(22); }, Bytes().u8(148).u8(22).s},
      {"148/10", [=, this] { sender->SendCode148(10, 0, 7); }, Bytes().u8(148).u8(10).u8(7).s},
      {"148/12", [=, this] { sender->SendCode148(12, 120); }, Bytes().u8(148).u8(12).u32(120).s},
      {"148/23", [=, this] { sender->SendCode148(23, 230); }, Bytes().u8(148).u8(23).u32(230).s},
      {"148/14", [=, this] { sender->SendCode148(14, 0, 0, std::string("\x01\x00\x03", 3)); },
       Bytes().u8(148).u8(14).u8(1).u8(0).u8(3).s},
      {"148/15", [=, this] { sender->SendCode148(15, 0, 4); }, Bytes().u8(148).u8(15).u8(4).s},
      {"148/16", [=, this] { sender->SendCode148(16, 0, 9, std::string(1, '\x03')); },
       Bytes().u8(148).u8(16).u8(9).u8(3).s},
      {"148/17", [=, this] { sender->SendCode148(17, 0, 0, "sword"); },
       Bytes().u8(148).u8(17).raw("sword").s},
      {"148/18", [=, this] { sender->SendCode148(18, 0, 0, "Name"); },
       Bytes().u8(148).u8(18).raw("Name").s},
      {"150/0", [=, this] { sender->SendBattleWatchRequest(0, 9); }, Bytes().u8(150).u8(0).s},
      {"150/1", [=, this] { sender->SendBattleWatchRequest(1, 9); }, Bytes().u8(150).u8(1).s},
      {"150/2", [=, this] { sender->SendBattleWatchRequest(2, 0x01020304); },
       Bytes().u8(150).u8(2).u32(0x01020304).s},
      {"150/3", [=, this] { sender->SendBattleWatchRequest(3, 0x0506); },
       Bytes().u8(150).u8(3).u16(0x0506).s},
      {"150/4", [=, this] { sender->SendSelfMadeArtsRequest(4, "art"); },
       Bytes().u8(150).u8(4).raw("art").s},
      {"150/13", [=, this] { sender->SendSelfMadeArtsRequest(13, ""); }, Bytes().u8(150).u8(13).s},
  };
}

namespace {

TEST_F(Sender147, EveryRow) {
  CheckRows(
      Rows147To150());  // The map drawer's special flag turns the first byte of 11 and 12 to 0.
  LinkServices().MapSpecialFlag = [] { return true; };
  sender->SendCode147(11, 0, "a");
  EXPECT_EQ(One(), Bytes().u8(147).u8(11).u8(0).raw("a").s);
}

TEST_F(Sender147, SendsNothing) {
  std::vector<int> cleared;
  LinkServices().ClearBattleQueryFlag = [&](uint8_t sub) { cleared.push_back(sub); };
  CheckQuiet({
      {"148 kind 0", [&] { sender->SendCode148(0, 1); }},
      {"148 kind 24", [&] { sender->SendCode148(24, 1); }},
      {"150 sub 4", [&] { sender->SendBattleWatchRequest(4, 1); }},
      {"150 arts sub 3", [&] { sender->SendSelfMadeArtsRequest(3, "x"); }},
      {"150 arts sub 14", [&] { sender->SendSelfMadeArtsRequest(14, "x"); }},
  });
  EXPECT_TRUE(cleared.empty());
  sender->SendBattleWatchRequest(2, 5);
  EXPECT_EQ(cleared, std::vector<int>{2});
}

TEST_F(Sender147, GmHeadquartersRequest) {
  int marked = 0;
  LinkServices().MarkGmHqRequest = [&] { ++marked; };
  struct Case {
    int32_t scene, seconds;
    int32_t sceneAfter, secondsAfter;
    uint8_t sub;
  } cases[] = {
      {0, 0, 9602, 300, 2},       // outside 9601..9613 and no time: the defaults
      {9613, 45, 9613, 45, 3},    // the sub is the last digit
      {9601, -5, 9601, 300, 1},   // a negative time takes the default
      {9614, 600, 9602, 600, 2},  // just past the range
  };
  for (const Case& c : cases) {
    int32_t scene = c.scene, seconds = c.seconds;
    sender->SendCode149(scene, seconds);
    EXPECT_EQ(scene, c.sceneAfter);
    EXPECT_EQ(seconds, c.secondsAfter);
    EXPECT_EQ(One(), Bytes().u8(149).u8(c.sub).u16(c.secondsAfter).s) << c.scene;
  }
  EXPECT_EQ(marked, 4);
}

}  // namespace
