// The server's request log: every body a builder makes decodes under the
// catalogue with no byte left and its checks holding; lines name each field;
// secrets never appear, also when the request is malformed.
#include <gtest/gtest.h>

#include <string>

#include "net/battle_wire.h"
#include "net/ground_probe.h"
#include "net/qel_msg_sender_fixture.h"
#include "testserver/request_catalogue.h"
#include "testserver/testserver.h"

namespace {

using testsupport::Bytes;

std::string Str16(const std::string& t) {
  return std::string{static_cast<char>(t.size()), '\0'} + t;
}

TEST(ServerRequestLog, SecretsAppearByLengthOnly) {
  const std::string p = "pw7secretA", s = "pw7secondB", n = "zqxjkvbnmwC";
  const std::string id = "11010519491231002x";
  struct Case {
    const char* what;
    std::string body;
    const char* shows;  // a field that must be there
  } cases[] = {
      {"login", "\x01" + std::string(1, '\0') + Str16("hero") + Str16(p) + Str16("1.0.0.0"),
       "1/0 login account=\"hero\" password=<10 bytes> version=\"1.0.0.0\""},
      {"real name", "\x01\x01" + Str16(n) + Str16(id), "name=<11 bytes> id-number=<18 bytes>"},
      {"change password", "\x14" + Str16(p) + Str16(s) + Str16(s),
       "current=<10 bytes> new=<10 bytes> second=<10 bytes>"},
      {"delete role", "\x33\x01" + std::string(1, static_cast<char>(p.size())) + p + s,
       "password=<10 bytes> second=<10 bytes>"},
      {"set passwords", "\x58" + Str16(p) + Str16(s), "password=<10 bytes> second=<10 bytes>"},
      {"dissolve", "\x4F\x02" + p, "password=<10 bytes>"},
      {"merge", Bytes().u8(79).u8(5).u32(1).raw(p).s, "value=1 password=<10 bytes>"},
      {"betray", Bytes().u8(103).u32(9).str8(p).str8(s).s, "password=<10 bytes> second=<10 bytes>"},
      {"confirm", Bytes().u8(106).u8(3).str8(p).str8(s).raw("t").s, "second=<10 bytes>"},
      {"castration", Bytes().u8(152).u8(13).str8(p).str8(s).s, "second=<10 bytes>"},
      {"leave master", Bytes().u8(153).u8(19).str8(p).str8(s).s, "second=<10 bytes>"},
      {"safe box", Bytes().u8(153).u8(36).str8(p).s, "code=<10 bytes>"},
      {"safe box take", Bytes().u8(153).u8(38).str8(p).u16(1).u16(2).u8(3).u8(4).s,
       "code=<10 bytes> item=1"},
      {"safe box stop", Bytes().u8(153).u8(44).str8(s).s, "code=<10 bytes>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string whole = testserver::DescribeRequest(k.body);
    EXPECT_NE(whole.find(k.shows), std::string::npos) << whole << " / " << k.shows;
    // Every cut of the request, too: a malformed one shows nothing of it.
    for (size_t cut = 0; cut <= k.body.size(); ++cut) {
      const std::string line = testserver::DescribeRequest(k.body.substr(0, cut));
      for (const std::string& secret : {p, s, n, id}) {
        for (size_t len = 4; len <= secret.size(); ++len)
          ASSERT_EQ(line.find(secret.substr(0, len)), std::string::npos)
              << "cut " << cut << ": " << line;
      }
    }
  }
}

TEST(ServerRequestLog, LinesFieldByField) {
  struct Case {
    std::string body;
    const char* line;
  } cases[] = {
      {std::string("\x18\x6F\x1D\x03\x00\x05\xC1\xA2\x07\x00\xFF\x4A\x03\x00", 14),
       "24 entry fixed-a=204143 entry-byte=5 fixed-b=500417 token=215807"},
      {std::string("\x19\x01\xE8\x0C\x04Wind\x04Gale", 14) +
           std::string("\x07\x07\x07\x07\x07\x06\x06\x03\x04\x07\x0F", 11),
       "25/1 enter-game-new-role birthplace=3304 name=\"Wind\" nickname=\"Gale\" "
       "attributes=[7,7,7,7,7,6,6] face=3 figure=4 month=7 day=15"},
      {std::string("\x19\x02", 2), "25/2 enter-game role-name=\"\""},
      {std::string("\x20\x01Wind", 6), "32/1 role-name name=\"Wind\""},
      {Bytes().u8(158).u8(41).u32(0x0A0B0C0D).u16(12).s,
       "158/41 logistics-deposit key=168496141 count=12"},
      // The options window with every switch off: pair 14 is sent inverted.
      {Bytes().u8(36).u8(7).u8(2).u8(6).u8(2).u8(3).u8(2).u8(4).u8(2).u8(8).u8(2).u8(10).u8(2).u8(11).u8(2).u8(12).u8(2).u8(13).u8(2).u8(14).u8(1).u8(15).u8(2).u8(16).u8(2).s,
       "36/7 player-options spar-call=2 join-battle=2 join-org=2 join-party=2 skill-title=2 "
       "battle-skills=2 treasure-mail=2 treasure-watch=2 master=2 npc-skill=1 porter=2 "
       "safe-trade=2"},
      {Bytes().u8(36).u8(7).u8(1).s, "36/7 player-option value=1"},
      {Bytes().u8(147).s, "147 bare"},
      {Bytes().u8(151).u8(45).raw("gh").u8(7).u8(8).s,
       "151/45 ghost-battle data=\"gh\" first=7 second=8"},
      {Bytes().u8(162).u8(21).u8(1).u8(7).u8(13).u8(22).u8(40).u8(49).s,
       "162/21 lotto-ticket numbers=[1,7,13,22,40,49]"},
      {Bytes().u8(193).u8(3).u8(2).u32(9).u32(4).u16(12).u32(100).u32(200).s,
       "193/3 assistant-travel constant=9 index=4 scene=12 x=100 y=200"},
      {Bytes().u8(193).u8(6).u8(2).s, "193/6 mall-catalogue"},
      {Bytes().u8(170).s, "170 keep-alive"},
      {Bytes().u8(98).u8(12).u32(1).u8(9).s, "98/12 inner-force serial=1 check=9"},
      {Bytes().u8(2).u8(7).u8(1).raw("LINK1").raw("\x01x").s,
       "2/7 channel-chat links=1 text=hex:01 78"},
      // What item use sends: the ship's signal, a special item, the pet's
      // food, a tool item, an exchange choice and a sea item.
      {Bytes().u8(152).u8(10).u16(48009).u16(3).u8(7).s,
       "152/10 ship-signal item=48009 value=3 grade=7"},
      {Bytes().u8(152).u8(150).u8(12).u8(0).u8(200).s,
       "152/150 special-item kind=12 zero=0 grade=200"},
      // A costume chosen for the own child: list 7 as 6 + 1, choice 3 + 7.
      {Bytes().u8(152).u8(176).u8(7).u8(10).u8(100).s,
       "152/176 child-item list=7 choice=10 grade=100"},
      {Bytes().u8(155).u8(64).u16(29017).u16(5).s, "155/64 pet-food item=29017 count=5"},
      {Bytes().u8(158).u8(74).u8(2).u8(1).s, "158/74 tool-item kind=2 flag=1"},
      {Bytes().u8(162).u8(51).u16(40100).u8(3).s, "162/51 exchange-choice item=40100 line=3"},
      {Bytes().u8(166).u8(9).u8(2).s, "166/9 sea-item kind=2"},
      // The list dialog's choices and the two pair choosers.
      {Bytes().u8(155).u8(56).u8(8).s, "155/56 treasure-reward choice=8"},
      {Bytes().u8(49).u8(72).u8(4).s, "49/72 island-voyage island=4"},
      {Bytes().u8(49).u8(120).u8(1).u16(30001).u16(2).u8(100).u8(1).s,
       "49/120 logistics-take-one box=1 item=30001 value=2 grade=100 count=1"},
      {Bytes().u8(49).u8(120).u8(1).u16(30001).u16(2).u8(100).u16(5).s,
       "49/120 logistics-take box=1 item=30001 value=2 grade=100 count=5"},
      {Bytes().u8(49).u8(126).u16(44078).u16(44080).s,
       "49/126 crystal-change source=44078 target=44080"},
      {Bytes().u8(49).u8(106).u8(0).u16(41051).u16(7).s,
       "49/106 material-store item=41051 count=7"},
      {Bytes().u8(49).u8(162).u8(7).u8(2).u8(5).u16(28300).s,
       "49/162 skill-raise key=7 tier=2 extra=5 item=28300"},
      {Bytes().u8(163).u8(18).u16(58239).u16(0).u8(200).u8(4).s,
       "163/18 tool-group voucher=58239 zero=0 grade=200 group=4"},
      {Bytes().u8(160).u8(45).u8(3).u8(12).s, "160/45 stall-look carpet=3 figure=12"},
      // What ends the role's actions and asks for the sect's equipment.
      {Bytes().u8(160).u8(25).s, "160/25 actions-cancelled"},
      {Bytes().u8(152).u8(6).s, "152/6 cursor-action-cancelled"},
      {Bytes().u8(155).u8(9).u16(15).s, "155/9 sect-equipment-lend sect=15"},
      {Bytes().u8(155).u8(10).u16(15).s, "155/10 sect-equipment-return sect=15"},
      // The ground probe's answer: a walk of the walk's own layout.
      {wire::GroundProbeAnswer(), "6 walk ground-probe-answer"},
      // Malformed and unknown bodies: code, sub-code and length only.
      {Bytes().u8(158).u8(41).u32(1).s, "158/41 malformed, 6 bytes"},
      {Bytes().u8(250).u8(1).raw("zz").s, "250/1 unknown, 4 bytes"},
      {Bytes().u8(147).u8(3).s, "147/3 malformed, 2 bytes"},
      {std::string(), "empty request"},
  };
  for (const Case& c : cases) EXPECT_EQ(testserver::DescribeRequest(c.body), c.line);
}

// What the NPC services send: their one-request entries, the challenges,
// the weapon steps with their serials and the rival picked for a test.
TEST(ServerRequestLog, NpcServiceRequestsFieldByField) {
  struct Case {
    std::string body;
    const char* line;
  } cases[] = {
      {Bytes().u8(49).u8(8).s, "49/8 npc-service-112"},
      {Bytes().u8(49).u8(12).u8(3).s, "49/12 npc-service-126 choice=3"},
      {Bytes().u8(49).u8(57).u16(0x0456).s, "49/57 weapon-growth serial=1110"},
      {Bytes().u8(49).u8(117).u16(515).s, "49/117 ancient-weapon serial=515"},
      {Bytes().u8(49).u8(179).u8(1).u32(16909060).s, "49/179 test-rival role=16909060"},
      {Bytes().u8(49).u8(180).u8(3).u8(2).s, "49/180 npc-service-180 kind=3 value=2"},
      {Bytes().u8(49).u8(180).u8(1).s, "49/180 npc-service-180 kind=1"},
      {Bytes().u8(49).u8(182).u8(1).s, "49/182 challenge-222 value=1"},
      {Bytes().u8(155).u8(8).u32(101).s, "155/8 sect-tournament sect=101"},
      {Bytes().u8(155).u8(41).s, "155/41 npc-service-127"},
      {Bytes().u8(209).u8(1).u8(4).s, "209/1 rest-battle kind=4"},
      {Bytes().u8(209).u8(15).s, "209/15 npc-service-157"},
      {Bytes().u8(49).u8(28).u8(3).u16(28172).s, "49/28 sect-war-npc action=3 item=28172"},
      {Bytes().u8(49).u8(35).u8(1).u8(2).s, "49/35 wcg-camp camp=1 slot=2"},
      // A rival without its marker byte is not a rival.
      {Bytes().u8(49).u8(179).u8(2).u32(5).s, "49/179 malformed, 7 bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(testserver::DescribeRequest(c.body), c.line);
}

TEST(ServerRequestLog, GameAnnouncementsAndTheAcceptedOfferByName) {
  EXPECT_EQ(testserver::DescribeRequest(Bytes().u8(138).u8(15).s), "138/15 mini-game-start");
  EXPECT_EQ(testserver::DescribeRequest(Bytes().u8(138).u8(19).s), "138/19 mini-game-end");
  EXPECT_EQ(testserver::DescribeRequest(Bytes().u8(87).u8(3).u32(7).u8(2).s),
            "87/3 event-accept serial=7 check=2");
  EXPECT_EQ(testserver::DescribeRequest(Bytes().u8(87).u8(1).u32(7).u8(2).s),
            "87/1 event-report serial=7 check=2");
}

TEST(ServerRequestLog, CatalogueCoversEveryCodeOnce) {
  // The rows of one code stand together, in rising code order.
  int last = 0;
  for (const testserver::TRequestRow& r : testserver::RequestCatalogue()) {
    EXPECT_GE(r.Code, last) << r.Name;
    last = r.Code;
    EXPECT_NE(testserver::DescribeRequest(std::string(1, static_cast<char>(r.Code))), "");
  }
}

struct CatalogueAgainstBuilders : SenderFixture {};

// Every body a builder makes, as the per-range tables spell it, decodes
// under the server's table with no byte left, its check bytes and byte sums
// holding under the keys it was built with.
TEST_F(CatalogueAgainstBuilders, EveryBodyDecodesAndChecks) {
  // Each table is built right before it runs: a table may set the hooks
  // its rows read.
  using Table = std::vector<Row> (SenderFixture::*)();
  const Table tables[] = {&SenderFixture::Rows49To100,  &SenderFixture::Rows101To146,
                          &SenderFixture::Rows147To150, &SenderFixture::Rows151To152,
                          &SenderFixture::Rows153To157, &SenderFixture::Rows158,
                          &SenderFixture::Rows159To199};
  size_t count = 0;
  for (Table table : tables) {
    for (const Row& r : (this->*table)()) {
      r.build();
      const std::string body = One();
      EXPECT_EQ(body, r.expected) << r.name;
      const std::string line = testserver::DescribeRequest(body, &link.KeySchedule());
      EXPECT_TRUE(testserver::RequestChecksHold(line)) << r.name << ": " << line;
      ++count;
    }
  }
  EXPECT_GT(count, 300u);
  // A check byte made under other keys is seen.
  wire::TWireKeySchedule other;
  other.Seed(0x12345678u);
  bool anyBad = false;
  for (uint32_t store = 0; store < 40 && !anyBad; ++store) {
    sender->SendOpenStore(static_cast<uint16_t>(store));
    anyBad = !testserver::RequestChecksHold(testserver::DescribeRequest(One(), &other));
  }
  EXPECT_TRUE(anyBad);
}

// Battle orders, which the catalogue leaves to the battle's own table: the
// order's name, sequence, unit and fields, the check byte under the keys;
// an order of the wrong length stays unknown.
TEST(ServerRequestLog, BattleOrdersByTheBattlesTable) {
  wire::TWireKeySchedule keys;
  keys.Seed(0x5EED1234u);
  const std::string move = Bytes().u8(211).u32(5).u8(0).u8(0).u8(22).u8(16).s;
  const uint8_t check = battlewire::BattleCheckByte(keys, 5 + 22 + 16);
  EXPECT_EQ(testserver::DescribeRequest(move + char(check), &keys),
            "211 own-move seq=5 flag=0 unit=0 major=22 minor=16 check=ok");
  const std::string bad = testserver::DescribeRequest(move + char(check + 1), &keys);
  EXPECT_EQ(bad, "211 own-move seq=5 flag=0 unit=0 major=22 minor=16 check=bad");
  EXPECT_FALSE(testserver::RequestChecksHold(bad));
  const std::string action =
      Bytes().u8(215).u32(9).u8(0).u8(0).u32(801001).u16(0).u8(22).u8(16).u8(22).u8(17).u8(0).s;
  EXPECT_EQ(testserver::DescribeRequest(action),
            "215 action seq=9 flag=0 unit=0 actionCode=801001 artLevel=0 actionMajor=22 "
            "actionMinor=16 targetMajor=22 targetMinor=17");
  EXPECT_EQ(testserver::DescribeRequest(move), "211/5 unknown, 9 bytes");
}

// The list dialog's line requests, as the server's log names them.
TEST(ServerRequestLog, TheListDialogsLineRequestsByName) {
  struct Case {
    std::string body;
    const char* line;
  };
  const Case cases[] = {
      {Bytes().u8(153).u8(42).u32(30021).s, "153/42 sect-trainee-expel member=30021"},
      {Bytes().u8(161).u8(5).s, "161/5 sect-punishments-accepted"},
      {Bytes().u8(161).u8(15).u32(30022).s, "161/15 sect-pardon member=30022"},
      {Bytes().u8(161).u8(19).s, "161/19 sect-item-list"},
      {Bytes().u8(161).u8(35).u32(30021).s, "161/35 sect-expel-vote member=30021"},
      {Bytes().u8(164).u8(4).u8(2).s, "164/4 guardian choice=2"},
      {Bytes().u8(152).u8(153).u16(1201).u16(1).s, "152/153 medicine-take item=1201 count=1"},
      {Bytes().u8(152).u8(175).s, "152/175 hundred-bag"},
      {Bytes().u8(156).u8(27).s, "156/27 harbour-sell"},
      {Bytes().u8(156).u8(66).s, "156/66 harbour-buy"},
      {Bytes().u8(49).u8(133).s, "49/133 play-time-query"},
      {Bytes().u8(49).u8(181).s, "49/181 offline-study-query"},
      {Bytes().u8(181).u8(33).u32(0).u16(0).s, "181/33 practice-check zeros=[]"},
  };
  for (const Case& c : cases) EXPECT_EQ(testserver::DescribeRequest(c.body), c.line);
}

}  // namespace
