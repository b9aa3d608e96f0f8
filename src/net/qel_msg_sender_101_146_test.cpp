// Request bodies of codes 101 to 146 spelled out field by field, the calls
// that queue nothing, the byte sums of the event reports and the GM memo.
#include <gtest/gtest.h>

#include "net/gm_prison_log.h"
#include "net/qel_msg_sender_fixture.h"
#include "platform/clock.h"
#include "platform/codepage.h"

namespace {

using testsupport::Bytes;
struct Sender101 : SenderFixture {};

uint32_t ByteSum(const std::string& s) {
  uint32_t sum = 0;
  for (unsigned char c : s) sum += c;
  return sum;
}

}  // namespace

std::vector<SenderFixture::Row> SenderFixture::Rows101To146() {
  const uint8_t rebirth[7] = {1, 2, 3, 4, 5, 6, 7};
  LinkServices().MapNumber = [] { return uint16_t{1201}; };
  // The event reports: everything after the sum field, then the sum in front.
  const std::string after107 = Bytes()
                                   .u16(1201)
                                   .u32(1)
                                   .u16(77)
                                   .u8(Ck(107, 1201 + 1 + 77))
                                   .u8(0)
                                   .u32(0xFFFFFFFB)
                                   .u8(2)
                                   .u16(10)
                                   .u16(11)
                                   .u16(20)
                                   .s;
  const std::string after111 =
      Bytes().u16(1201).u32(1).u16(78).u8(Ck(111, 1201 + 1 + 78)).u16(300).s;
  return {
      {"101", [=, this] { sender->SendCode101(); }, Bytes().u8(101).s},
      {"102", [=, this] { sender->SendCode102(100000007); }, Bytes().u8(102).u32(100000007).s},
      {"103", [=, this] { sender->SendCode103("PASS", "SEC"); },
       Bytes().u8(103).u32(1).u8(4).raw("PASS").u8(3).raw("SEC").s},
      {"104", [=, this] { sender->SendCode104(40000); }, Bytes().u8(104).u32(40000).s},
      {"106", [=, this] { sender->SendCode106(3, "PW", "SEC", "tail"); },
       Bytes().u8(106).u8(3).u8(2).raw("PW").u8(3).raw("SEC").raw("tail").s},
      {"107",
       [=, this] {
         sender->SendCode107(77, -5, {10, 11}, {20});
       },
       Bytes().u8(107).u32(ByteSum(after107)).raw(after107).s},
      {"109",
       [=, this] {
         const uint32_t ids[] = {5};
         sender->SendCode109(1, ids);
       },
       Bytes().u8(109).u8(1).u32(5).s},
      {"110", [=, this] { sender->SendCode110(6, 40); },
       Bytes().u8(110).u32(1).u8(6).u8(40).u8(Ck(110, 1 + 6 + 40)).s},
      // The fish game's kind: every kind of the game end goes out.
      {"110 kind 10", [=, this] { sender->SendCode110(10, 7); },
       Bytes().u8(110).u32(1).u8(10).u8(7).u8(Ck(110, 1 + 10 + 7)).s},
      {"111", [=, this] { sender->SendCode111(78, 300); },
       Bytes().u8(111).u32(ByteSum(after111)).raw(after111).s},
      {"112/1", [=, this] { sender->SendStatusReport(); }, Bytes().u8(112).u8(1).u32(1).s},
      {"113", [=, this] { sender->SendCode113(1001, 2, 3); },
       Bytes().u8(113).u16(1001).u16(2).u8(3).s},
      {"114", [=, this] { sender->SendCode114(); }, Bytes().u8(114).s},
      {"115 days", [=, this] { sender->SendGMCommandWithDays(9001, 4, 3); },
       Bytes().u8(115).u32(9001).u8(4).u8(3).s},
      {"115 value and byte", [=, this] { sender->SendGMCommandWithValueAndByte(9001, 5, 600, 7); },
       Bytes().u8(115).u32(9001).u8(5).u16(600).u8(7).s},
      {"115 window text", [=, this] { sender->SendGMCommand(9001, 15, "hello"); },
       Bytes().u8(115).u32(9001).u8(15).raw("hello").s},
      {"115 no text", [=, this] { sender->SendGMCommand(9001, 16, ""); },
       Bytes().u8(115).u32(9001).u8(16).s},
      {"115 text", [=, this] { sender->SendGMCommandWithText(9001, 17, "t"); },
       Bytes().u8(115).u32(9001).u8(17).raw("t").s},
      {"115 value", [=, this] { sender->SendGMCommandWithValue(9001, 18, 30); },
       Bytes().u8(115).u32(9001).u8(18).u16(30).u8(1).s},
      {"117", [=, this] { sender->SendCode117(117); }, Bytes().u8(117).u32(117).s},
      {"118", [=, this] { sender->SendCode118(3); }, Bytes().u8(118).u8(3).s},
      {"119", [=, this] { sender->SendCode119(); }, Bytes().u8(119).s},
      {"121", [=, this] { sender->SendCode121(12345, 0xFFFFFFFF); },
       Bytes().u8(121).u32(12345).u32(0xFFFFFFFF).s},
      {"122", [=, this] { sender->SendCode122(); }, Bytes().u8(122).s},
      {"125", [=, this] { sender->SendDiceGameRequest(2); }, Bytes().u8(125).u8(2).s},
      {"126", [=, this] { sender->SendCode126("move"); }, Bytes().u8(126).raw("move").s},
      {"128", [=, this] { sender->SendGiveFlowers(48100, 0x01020304); },
       Bytes().u8(128).u16(48100).u16(0).u8(200).u32(0x01020304).s},
      {"130", [=, this] { sender->SendCode130({812}); }, Bytes().u8(130).u16(812).s},
      {"131",
       [=, this] {
         sender->SendCode131({813, 814});
       },
       Bytes().u8(131).u16(813).u16(814).s},
      {"132", [=, this] { sender->SendCode132(0, 17, 31); }, Bytes().u8(132).u8(0).u8(17).u8(31).s},
      {"133", [=, this] { sender->SendCode133(); }, Bytes().u8(133).s},
      {"135/1", [=, this] { sender->SendMultiDiceBet(1, 500); }, Bytes().u8(135).u8(1).u32(500).s},
      {"135/5", [=, this] { sender->SendMultiDiceBet(5, 600); }, Bytes().u8(135).u8(5).u32(600).s},
      {"135 step", [=, this] { sender->SendMultiDiceStep(3); }, Bytes().u8(135).u8(3).s},
      {"136", [=, this] { sender->SendCode136(4, "Rivals"); },
       Bytes().u8(136).u8(4).raw("Rivals").s},
      {"137", [=, this] { sender->SendCode137(2, 1, "Rivals"); },
       Bytes().u8(137).u8(2).u8(1).raw("Rivals").s},
      {"138/6", [=, this] { sender->SendCode138Sub6(6); }, Bytes().u8(138).u8(6).u32(6).s},
      {"138/10", [=, this] { sender->SendCode138Sub10(1, 2, 3); },
       Bytes().u8(138).u8(10).u16(1).u16(2).u8(3).s},
      {"138/11", [=, this] { sender->SendCode138Sub11(11); }, Bytes().u8(138).u8(11).u32(11).s},
      {"138/12", [=, this] { sender->SendCode138Sub12(12, 2); },
       Bytes().u8(138).u8(12).u32(12).u8(2).s},
      {"138/14", [=, this] { sender->SendCode138Sub14(14); }, Bytes().u8(138).u8(14).u32(14).s},
      {"138/18", [=, this] { sender->SendCode138WithSub("x"); }, Bytes().u8(138).u8(18).raw("x").s},
      {"138 caller", [=, this] { sender->SendCode138(15, "go"); },
       Bytes().u8(138).u8(15).raw("go").s},
      {"139/1", [=, this] { sender->SendRescuePrisoner(3); }, Bytes().u8(139).u8(1).u16(3).s},
      {"139/2", [=, this] { sender->SendCode139Sub2(4, 0x11223344); },
       Bytes().u8(139).u8(2).u16(4).u32(0x11223344).s},
      {"139/3", [=, this] { sender->SendCatchEnemy(5); }, Bytes().u8(139).u8(3).u32(5).s},
      {"140", [=, this] { sender->SendCode140(); }, Bytes().u8(140).s},
      {"141 choice 1", [=, this] { sender->SendCode141(rebirth, 1); },
       Bytes().u8(141).u8(1).u8(2).u8(3).u8(4).u8(5).u8(6).u8(7).s},
      {"142",
       [=, this] {
         sender->SendCode142(2, 10, 20, 3, 40, 50, 6, 7, {0x01020304, 9}, "txt");
       },
       Bytes()
           .u8(142)
           .u8(2)
           .u16(10)
           .u16(20)
           .u8(3)
           .u32(40)
           .u32(50)
           .u8(6)
           .u8(7)
           .u8(Ck(142, 10 + 20 + 3 + 40 + 50 + 6 + 7))
           .u8(2)
           .u32(0x01020304)
           .u32(9)
           .raw("txt")
           .s},
      {"143", [=, this] { sender->SendCode143(143); }, Bytes().u8(143).u32(143).s},
      {"144/2", [=, this] { sender->SendCode144Sub2(8, 1); }, Bytes().u8(144).u8(2).u32(8).u8(1).s},
      {"144 invite", [=, this] { sender->SendPartnerInvite(1, 9); },
       Bytes().u8(144).u8(1).u32(9).s},
      {"144/4", [=, this] { sender->SendCode144(4); }, Bytes().u8(144).u8(4).s},
      {"145 mode 2", [=, this] { sender->SendFaceChange(3, 4, 2); },
       Bytes().u8(145).u8(3).u8(4).u32(1).u8(Ck(145, 3 + 4 + 1)).u8(2).s},
      {"145 mode 0", [=, this] { sender->SendFaceChange(3, 4, 0); },
       Bytes().u8(145).u8(3).u8(4).u32(1).u8(Ck(145, 3 + 4 + 1)).s},
      {"146/1", [=, this] { sender->SendCode146(1, 9); }, Bytes().u8(146).u8(1).u8(9).s},
      {"146/2", [=, this] { sender->SendCode146(2, 9, -2); },
       Bytes().u8(146).u8(2).u8(9).i64(0xFFFFFFFFFFFFFFFEull).s},
  };
}

namespace {

TEST_F(Sender101, EveryRow) {
  CheckRows(Rows101To146());
}

TEST_F(Sender101, SendsNothing) {
  const std::string long256(256, 'p');
  CheckQuiet({
      {"103 password of 256", [&] { sender->SendCode103(long256, "s"); }},
      {"106 second of 256", [&] { sender->SendCode106(3, "p", long256, ""); }},
      {"107 first list of 256",
       [&] { sender->SendCode107(1, 1, std::vector<uint16_t>(256, 1), {}); }},
      {"125 sub 3", [&] { sender->SendDiceGameRequest(3); }},
      {"135 sub 2 bet", [&] { sender->SendMultiDiceBet(2, 1); }},
      {"135 step 5", [&] { sender->SendMultiDiceStep(5); }},
      {"136 sub 6", [&] { sender->SendCode136(6, "x"); }},
      {"137 answer 3", [&] { sender->SendCode137(1, 3, "x"); }},
      {"142 sub 3", [&] { sender->SendCode142(3, 0, 0, 0, 0, 0, 0, 0, {}, ""); }},
      {"144 sub 5", [&] { sender->SendCode144(5); }},
      {"146 sub 3", [&] { sender->SendCode146(3, 1); }},
  });
  // A mini-game result is held back in the special game mode and in battle.
  LinkServices().SceneKind = [] { return 2; };
  sender->SendCode110(1, 0);
  EXPECT_TRUE(Sent().empty());
  LinkServices().SceneKind = [] { return 0; };
  LinkServices().GameModeFlag = [] { return true; };
  sender->SendCode110(1, 0);
  EXPECT_TRUE(Sent().empty());
  LinkServices().GameModeFlag = [] { return false; };
  LinkServices().BattleRunning = [] { return true; };
  sender->SendCode110(1, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Sender101, EventReportsWith255EntriesAndRebirthPaths) {
  sender->SendCode107(1, 0, std::vector<uint16_t>(255, 0x0101), {});
  const std::string body = One();
  ASSERT_EQ(body.size(), 1u + 4 + 2 + 4 + 2 + 1 + 1 + 4 + 1 + 510);
  EXPECT_EQ(static_cast<uint8_t>(body[19]), 255);
  EXPECT_EQ(body[13 + 1], 1);  // value 0 counts as not negative
  const uint32_t sum = static_cast<uint8_t>(body[1]) | static_cast<uint8_t>(body[2]) << 8 |
                       static_cast<uint8_t>(body[3]) << 16 | static_cast<uint8_t>(body[4]) << 24;
  EXPECT_EQ(sum, ByteSum(body.substr(5)));

  const uint8_t v[7] = {};
  // The window's choices 2..12 become the server's 1, 3, 4, 2, 5..11; others stay.
  const int expected[][2] = {{2, 1}, {3, 3},  {4, 4},   {5, 2},   {6, 5}, {7, 6},   {8, 7},
                             {9, 8}, {10, 9}, {11, 10}, {12, 11}, {0, 0}, {13, 13}, {200, 200}};
  for (const auto& e : expected) {
    sender->SendCode141(v, static_cast<uint8_t>(e[0]));
    const std::string b = One();
    ASSERT_EQ(b.size(), 9u) << e[0];
    EXPECT_EQ(static_cast<uint8_t>(b[8]), e[1]) << e[0];
  }
}

TEST_F(Sender101, GmCommandsAreRememberedAndPrisonLogged) {
  std::vector<TGmMemo> memos;
  LinkServices().RememberGmCommand = [&](const TGmMemo& m) { memos.push_back(m); };
  sender->SendGMCommandWithValue(77, 12, 3000);
  sender->SendGMCommand(78, 15, "msg");
  ASSERT_EQ(memos.size(), 2u);
  EXPECT_EQ(memos[0].Target, 77u);
  EXPECT_EQ(memos[0].Command, 12);
  EXPECT_EQ(memos[0].Value, 3000u);
  EXPECT_EQ(memos[1].Text, "msg");
  Sent();

  // The server's name comes from the line holding the link's address only.
  const std::string ini = "Other*10.0.0.9*\r\nMain*127.0.0.1*\r\n";
  EXPECT_EQ(ServerNameForAddress(ini, "127.0.0.1"), "Main");
  EXPECT_EQ(ServerNameForAddress(ini, "10.9.9.9"), "");
  EXPECT_EQ(ServerNameForAddress(ini, ""), "");

  plat::SetLocalTimeSource([] {
    plat::LocalTimeRec t;
    t.year = 2026, t.month = 3, t.day = 4, t.hour = 5, t.minute = 6, t.second = 7;
    return t;
  });
  EXPECT_EQ(PrisonLogLine("Main", 9001, 3), "Main   ID:9001" + plat::Utf8ToGbk("    被关时间:") +
                                                "2026-03-04 05:06:07" + "3" +
                                                plat::Utf8ToGbk("    天"));
  plat::SetLocalTimeSource({});
  EXPECT_TRUE(KeepsPrisonLog(1));
  EXPECT_FALSE(KeepsPrisonLog(10001));
}

}  // namespace
