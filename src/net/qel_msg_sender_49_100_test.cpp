// Request bodies of codes 49 to 100 spelled out field by field, the calls
// that queue nothing, and what the builders change elsewhere.
#include <gtest/gtest.h>

#include "net/qel_msg_sender_fixture.h"
#include "platform/codepage.h"

namespace {

using testsupport::Bytes;
struct Sender49 : SenderFixture {};

}  // namespace

std::vector<SenderFixture::Row> SenderFixture::Rows49To100() {
  const std::string long255(255, 'n');
  return {
      {"49/1", [=, this] { sender->SendCode49(1, 0x01020304); },
       Bytes().u8(49).u8(1).u32(0x01020304).s},
      {"49/2", [=, this] { sender->SendCode49(2, 7); }, Bytes().u8(49).u8(2).u32(7).s},
      {"49/170 fetch", [=, this] { sender->SendMailBoxRequest(1); },
       Bytes().u8(49).u8(170).u8(1).s},
      {"49/170 event", [=, this] { sender->SendMailBoxRequest(3); },
       Bytes().u8(49).u8(170).u8(3).s},
      {"49/170/2/1 new confession", [=, this] { sender->SendConfessionMail(1); },
       Bytes().u8(49).u8(170).u8(2).u8(1).s},
      {"49/170/2/2 reply", [=, this] { sender->SendConfessionMail(2); },
       Bytes().u8(49).u8(170).u8(2).u8(2).s},
      {"49/170/2 poor", [=, this] { sender->SendCode49Sub170Sub2(); },
       Bytes().u8(49).u8(170).u8(2).s},
      {"50", [=, this] { sender->SendCode50("goods"); }, Bytes().u8(50).raw("goods").s},
      {"51/1", [=, this] { sender->SendCode51Sub1("pw", "second"); },
       Bytes().u8(51).u8(1).u8(2).raw("pw").raw("second").s},
      {"51/1 at 255", [=, this] { sender->SendCode51Sub1(long255, ""); },
       Bytes().u8(51).u8(1).u8(255).raw(long255).s},
      {"52", [=, this] { sender->SendCode52(); }, Bytes().u8(52).s},
      {"53", [=, this] { sender->SendCode53(3, 1001, 2, 9, 4, 11999999); },
       Bytes()
           .u8(53)
           .u8(3)
           .u16(1001)
           .u16(2)
           .u8(9)
           .u8(4)
           .u32(11999999)
           .u8(Ck(53, 1001 + 2 + 9 + 4 + 11999999))
           .s},
      {"54", [=, this] { sender->SendCode54(2, 5000); },
       Bytes().u8(54).u8(2).u32(5000).u8(Ck(54, 5000)).s},
      {"55/255", [=, this] { sender->SendCode55Sub255("head", "body"); },
       Bytes().u8(55).u8(255).raw("headbody").s},
      {"56", [=, this] { sender->SendCode56(); }, Bytes().u8(56).s},
      {"58", [=, this] { sender->SendCode58(0); }, Bytes().u8(58).u8(0).s},
      {"59", [=, this] { sender->SendCode59(); }, Bytes().u8(59).s},
      {"60", [=, this] { sender->SendCode60(47001, 3, 5); },
       Bytes().u8(60).u16(47001).u16(3).u8(5).u32(1).u8(Ck(60, 47001 + 3 + 5 + 1)).s},
      {"61", [=, this] { sender->SendCode61("bob", 1001, 2, 3, 4); },
       Bytes().u8(61).u8(3).raw("bob").u16(1001).u16(2).u8(3).u8(4).s},
      {"62", [=, this] { sender->SendCode62(); }, Bytes().u8(62).s},
      {"63", [=, this] { sender->SendCode63("chosen"); },
       Bytes().u8(63).u8(Ck(63, 6)).raw("chosen").s},
      {"64", [=, this] { sender->SendCode64(6); }, Bytes().u8(64).u8(6).s},
      {"65", [=, this] { sender->SendCode65(47100, 0, 1); },
       Bytes().u8(65).u16(47100).u16(0).u8(1).u32(1).u8(Ck(65, 47100 + 0 + 1 + 1)).s},
      {"66", [=, this] { sender->SendCode66(std::string("\x00\x02\x05", 3)); },
       Bytes().u8(66).u8(0).u8(2).u8(5).s},
      {"67", [=, this] { sender->SendTakeJob(1, 0x0A0B0C0D); },
       Bytes().u8(67).u8(1).u32(0x0A0B0C0D).u32(1).u8(Ck(67, 0x0A0B0C0Du + 1)).s},
      {"68", [=, this] { sender->SendCode68(68); }, Bytes().u8(68).u32(68).s},
      {"69", [=, this] { sender->SendCode69("Org"); }, Bytes().u8(69).raw("Org").s},
      {"70", [=, this] { sender->SendCode70("rules"); }, Bytes().u8(70).raw("rules").s},
      {"71", [=, this] { sender->SendCode71(71); }, Bytes().u8(71).u32(71).s},
      {"72 online", [=, this] { sender->SendCode72(72, 3, "ignored"); },
       Bytes().u8(72).u32(72).u8(3).s},
      {"72 offline", [=, this] { sender->SendCode72(0, 5, "Ann"); },
       Bytes().u8(72).u32(0).u8(5).raw("Ann").s},
      {"73/1", [=, this] { sender->SendCode73Sub1(100); }, Bytes().u8(73).u8(1).u32(100).s},
      {"73/2", [=, this] { sender->SendCode73Sub2(200); }, Bytes().u8(73).u8(2).u32(200).s},
      {"77", [=, this] { sender->SendCode77(77, "Elder"); }, Bytes().u8(77).u32(77).raw("Elder").s},
      {"78", [=, this] { sender->SendCode78(78); }, Bytes().u8(78).u32(78).s},
      {"79/0", [=, this] { sender->SendCode79(0, 79); }, Bytes().u8(79).u8(0).u32(79).s},
      {"79/1", [=, this] { sender->SendCode79(1, 79); }, Bytes().u8(79).u8(1).u32(79).s},
      {"79/2", [=, this] { sender->SendCode79Sub2("secret"); },
       Bytes().u8(79).u8(2).raw("secret").s},
      {"79/4", [=, this] { sender->SendOrgMergeRequest(4, 0, "Other"); },
       Bytes().u8(79).u8(4).raw("Other").s},
      {"79/5", [=, this] { sender->SendOrgMergeRequest(5, -3, "pw"); },
       Bytes().u8(79).u8(5).u32(0xFFFFFFFD).raw("pw").s},
      {"79/6", [=, this] { sender->SendOrgMergeRequest(6, 9, "ignored"); },
       Bytes().u8(79).u8(6).u32(9).s},
      {"79/7", [=, this] { sender->SendOrgMemberListQuery(); }, Bytes().u8(79).u8(7).s},
      {"80 id", [=, this] { sender->SendExpelGangMember(80, "x"); }, Bytes().u8(80).u32(80).s},
      {"80 name", [=, this] { sender->SendExpelGangMember(0, "Ann"); },
       Bytes().u8(80).u32(0).raw("Ann").s},
      {"81", [=, this] { sender->SendOrgRankRuleQuery(3); }, Bytes().u8(81).u8(3).s},
      {"82", [=, this] { sender->SendCode82(2); }, Bytes().u8(82).u8(2).s},
      {"83", [=, this] { sender->SendCode83(7); }, Bytes().u8(83).u8(7).s},
      {"84", [=, this] { sender->SendCode84(); }, Bytes().u8(84).s},
      {"85", [=, this] { sender->SendCode85("mail"); }, Bytes().u8(85).raw("mail").s},
      {"86/1", [=, this] { sender->SendCode86Sub1(); }, Bytes().u8(86).u8(1).s},
      {"86/9", [=, this] { sender->SendBillboardQuery(9); }, Bytes().u8(86).u8(9).s},
      {"87/1", [=, this] { sender->SendCode87Sub1(); },
       Bytes().u8(87).u8(1).u32(1).u8(Ck(87, 1)).s},
      {"87/2", [=, this] { sender->SendCode87Sub2(); },
       Bytes().u8(87).u8(2).u32(1).u8(Ck(87, 1)).s},
      {"87/3", [=, this] { sender->SendEventAccept(); },
       Bytes().u8(87).u8(3).u32(1).u8(Ck(87, 1)).s},
      {"87/4", [=, this] { sender->SendCode87Sub4(); },
       Bytes().u8(87).u8(4).u32(1).u8(Ck(87, 1)).s},
      {"87/5", [=, this] { sender->SendCode87Sub5(); },
       Bytes().u8(87).u8(5).u32(1).u8(Ck(87, 1)).s},
      {"87/6", [=, this] { sender->SendCode87Sub6(); },
       Bytes().u8(87).u8(6).u32(1).u8(Ck(87, 1)).s},
      {"88", [=, this] { sender->SendCode88("New Pass", "SEC 2"); },
       Bytes().u8(88).str16("newpass").str16("sec2").s},
      {"90 start", [=, this] { sender->SendCode90(1, 2, 3, 400, 500, 6); },
       Bytes()
           .u8(90)
           .u32(1)
           .u8(1)
           .u8(2)
           .u8(3)
           .u16(400)
           .u16(500)
           .u8(6)
           .u8(Ck(90, 1 + 1 + 2 + 3 + 400 + 500 + 6))
           .s},
      {"90 stop", [=, this] { sender->SendCode90(3, 2, 3, 400, 500, 6); },
       Bytes().u8(90).u32(1).u8(3).u8(0).u8(0).u16(0).u16(0).u8(0).u8(Ck(90, 1 + 3)).s},
      {"91", [=, this] { sender->SendCode91(20, 30001); }, Bytes().u8(91).u8(20).u16(30001).s},
      {"92", [=, this] { sender->SendCode92(1, 2, 28001, 4, 5); },
       Bytes()
           .u8(92)
           .u32(1)
           .u8(1)
           .u8(2)
           .u16(28001)
           .u16(4)
           .u8(5)
           .u8(Ck(92, 1 + 1 + 2 + 28001 + 4 + 5))
           .s},
      {"93", [=, this] { sender->SendChangeScene(1201, 300, 400, 5); },
       Bytes()
           .u8(93)
           .u16(1201)
           .u16(300)
           .u16(400)
           .u8(5)
           .u32(1)
           .u8(Ck(93, 1201 + 300 + 400 + 5 + 1))
           .s},
      {"95", [=, this] { sender->SendCode95(45002, 60, 1); },
       Bytes().u8(95).u16(45002).u16(60).u8(1).s},
      {"96", [=, this] { sender->SendCode96(20001, 2, 3); },
       Bytes().u8(96).u16(20001).u16(2).u8(3).s},
      {"97", [=, this] { sender->SendSelectMartialArt(4, 1200); },
       Bytes().u8(97).u8(4).u16(1200).s},
      {"98 with value", [=, this] { sender->SendInnerForceAction(12, 77); },
       Bytes().u8(98).u8(12).u32(1).u8(Ck(98, 1)).u32(77).s},
      {"98 value 0", [=, this] { sender->SendInnerForceAction(13, 0); },
       Bytes().u8(98).u8(13).u32(1).u8(Ck(98, 1)).s},
      {"99", [=, this] { sender->SendCode99(1300, 2, 0); },
       Bytes().u8(99).u16(1300).u8(2).u32(1).u8(Ck(99, 1300 + 2 + 1)).u16(0).s},
      {"100", [=, this] { sender->SendCode100("Wu", 50000); },
       Bytes().u8(100).u8(2).raw("Wu").u32(50000).s},
  };
}

namespace {

TEST_F(Sender49, EveryRow) {
  CheckRows(Rows49To100());
}

TEST_F(Sender49, SendsNothing) {
  const std::string long256(256, 'p');
  CheckQuiet({
      {"49 answer 3", [&] { sender->SendCode49(3, 1); }},
      {"49/170 kind 2", [&] { sender->SendMailBoxRequest(2); }},
      {"51/1 text of 256", [&] { sender->SendCode51Sub1(long256, "s"); }},
      {"61 name of 256", [&] { sender->SendCode61(long256, 1, 2, 3, 4); }},
      {"64 kind 1", [&] { sender->SendCode64(1); }},
      {"64 kind 7", [&] { sender->SendCode64(7); }},
      {"72 rank 1", [&] { sender->SendCode72(5, 1, ""); }},
      {"72 rank 6", [&] { sender->SendCode72(5, 6, ""); }},
      {"79 answer 2", [&] { sender->SendCode79(2, 5); }},
      {"79 step 3", [&] { sender->SendOrgMergeRequest(3, 0, "x"); }},
      {"79 step 7", [&] { sender->SendOrgMergeRequest(7, 0, "x"); }},
      {"81 list 0", [&] { sender->SendOrgRankRuleQuery(0); }},
      {"82 command 3", [&] { sender->SendCode82(3); }},
      {"90 step 4", [&] { sender->SendCode90(4, 0, 0, 0, 0, 0); }},
      {"91 plot 21", [&] { sender->SendCode91(21, 1); }},
      {"92 step 3", [&] { sender->SendCode92(1, 3, 0, 0, 0); }},
      {"94 without study window", [&] { sender->SendCode94(1, 2, 3); }},
      {"100 name of 256", [&] { sender->SendCode100(long256, 1); }},
  });
}

TEST_F(Sender49, SideEffects) {
  // 49/170/2 asks for letters when no item 37280 is carried and money is 100000 or more.
  LinkServices().OwnMoney = [] { return 100000u; };
  int carried = 0;
  LinkServices().CarriedItemCount = [&](uint16_t item) { return item == 37280 ? carried : 0; };
  sender->SendCode49Sub170Sub2();
  EXPECT_EQ(One(), Bytes().u8(49).u8(170).u8(1).s);
  carried = 1;
  sender->SendCode49Sub170Sub2();
  EXPECT_EQ(One(), Bytes().u8(49).u8(170).u8(2).s);

  // 94 goes out while the study window exists.
  LinkServices().StudyWindowExists = [] { return true; };
  sender->SendCode94(1500, 3, 4);
  EXPECT_EQ(One(), Bytes().u8(94).u16(1500).u16(3).u16(4).u32(1).u8(Ck(94, 1500 + 3 + 4 + 1)).s);

  // 95 lets the own role record the kind of the item first.
  uint16_t recorded = 0;
  LinkServices().RecordUsedItemKind = [&](uint16_t item) { recorded = item; };
  sender->SendCode95(45013, 60, 2);
  EXPECT_EQ(recorded, 45013);
  Sent();

  // 97 puts the slot through the special-art table.
  LinkServices().SpecialArtSlot = [](uint8_t slot, int16_t art) {
    return art == 5509 ? uint8_t{3} : slot;
  };
  sender->SendSelectMartialArt(7, 5509);
  EXPECT_EQ(One(), Bytes().u8(97).u8(3).u16(5509).s);

  // 99 with a window value frees the training window after sending.
  bool freed = false;
  LinkServices().FreeTrainingWindow = [&] { freed = true; };
  sender->SendCode99(1300, 1, 0);
  Sent();
  EXPECT_FALSE(freed);
  sender->SendCode99(1300, 1, 9);
  EXPECT_EQ(One(), Bytes().u8(99).u16(1300).u8(1).u32(1).u8(Ck(99, 1300 + 1 + 1)).u16(9).s);
  EXPECT_TRUE(freed);
}

TEST_F(Sender49, OfflineTrainingEndsTheGame) {
  std::vector<std::string> order;
  LinkServices().TrainingWindowOffline = [] { return true; };
  LinkServices().MarkGameEndOnDisconnect = [&] { order.push_back("mark"); };
  LinkServices().CloseLink = [&] {
    order.push_back("close after " + std::to_string(link.FNormalQueue.size()) + " queued");
  };
  sender->SendCode99(1400, 2, 5);
  EXPECT_EQ(order, (std::vector<std::string>{"mark", "close after 2 queued"}));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Bytes().u8(49).u8(131).u16(1400).s);
  EXPECT_EQ(sent[1], Bytes().u8(5).s);
}

}  // namespace
