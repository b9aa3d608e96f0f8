// Request bodies of codes 151 and 152 spelled out field by field, the subs
// and modes that queue nothing, the pet texts the stage keeps, the sky
// lantern's theme in Big5 and the catch count's mask.
#include <gtest/gtest.h>

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "net/qel_msg_sender_fixture.h"
#include "platform/codepage.h"

namespace {

using testsupport::Bytes;
struct Sender151 : SenderFixture {
  void SetUp() override {
    SenderFixture::SetUp();
    ResetGBBig5Tables();
    saved = ChineseType;
    ChineseType = 1;  // traditional: texts go as they are
  }
  void TearDown() override {
    ChineseType = saved;
    SenderFixture::TearDown();
  }
  int32_t saved = 0;
};

}  // namespace

std::vector<SenderFixture::Row> SenderFixture::Rows151To152() {
  return {
      {"151/1", [=, this] { sender->SendCode151Sub1(10, "Guard"); },
       Bytes().u8(151).u8(1).u8(10).raw("Guard").s},
      {"151/2", [=, this] { sender->SendCode151Sub2(); }, Bytes().u8(151).u8(2).s},
      {"151/3", [=, this] { sender->SendCode151Sub3(); }, Bytes().u8(151).u8(3).s},
      {"151/4", [=, this] { sender->SendCode151Sub4(2); }, Bytes().u8(151).u8(4).u8(2).s},
      {"151/4 list", [=, this] { sender->SendMercenaryListChoice(0, 300, "t"); },
       Bytes().u8(151).u8(4).u8(2).u16(300).raw("t").s},
      {"151/6 list", [=, this] { sender->SendMercenaryListChoice(1, 5, "ignored"); },
       Bytes().u8(151).u8(6).u8(5).s},
      {"151/5", [=, this] { sender->SendCode151Sub5(3); }, Bytes().u8(151).u8(5).u8(3).s},
      {"151/7 buy", [=, this] { sender->SendPetStoreRequest(1, 4); },
       Bytes().u8(151).u8(7).u8(1).u8(4).s},
      {"151/7 take", [=, this] { sender->SendPetStoreRequest(2, 4); },
       Bytes().u8(151).u8(7).u8(2).s},
      {"151/8", [=, this] { sender->SendPetRename("Mimi"); }, Bytes().u8(151).u8(8).raw("Mimi").s},
      {"151/9", [=, this] { sender->SendPetClaim(); }, Bytes().u8(151).u8(9).s},
      {"151/10", [=, this] { sender->SendPetDeposit(); }, Bytes().u8(151).u8(10).s},
      {"151/11", [=, this] { sender->SendCode151Sub11(1); }, Bytes().u8(151).u8(11).u8(1).s},
      {"151/12", [=, this] { sender->SendCode151Sub12(0); }, Bytes().u8(151).u8(12).u8(0).s},
      {"151/13", [=, this] { sender->SendCode151Sub13(54001); },
       Bytes().u8(151).u8(13).u16(54001).s},
      {"151/14", [=, this] { sender->SendCode151Sub14(); }, Bytes().u8(151).u8(14).s},
      {"151/15", [=, this] { sender->SendCode151Sub15(54009); },
       Bytes().u8(151).u8(15).u16(54009).s},
      {"151/16", [=, this] { sender->SendCode151Sub16(); }, Bytes().u8(151).u8(16).s},
      {"151/17", [=, this] { sender->SendCode151Sub17(); }, Bytes().u8(151).u8(17).s},
      {"151/18", [=, this] { sender->SendCode151Sub18("\x01\x02"); },
       Bytes().u8(151).u8(18).u8(1).u8(2).s},
      {"151/19", [=, this] { sender->SendPetHeal(); }, Bytes().u8(151).u8(19).s},
      {"151/20", [=, this] { sender->SendPetRest(); }, Bytes().u8(151).u8(20).s},
      {"151/21", [=, this] { sender->SendCode151Sub21(21); }, Bytes().u8(151).u8(21).u32(21).s},
      {"151/22", [=, this] { sender->SendCode151Sub22(0); }, Bytes().u8(151).u8(22).u8(0).s},
      {"151/23", [=, this] { sender->SendCode151Sub23(2, "offer\x01"); },
       Bytes().u8(151).u8(23).u8(2).raw("offer").u8(1).s},
      {"151/24", [=, this] { sender->SendCode151Sub24(24000); },
       Bytes().u8(151).u8(24).u32(24000).s},
      {"151/25", [=, this] { sender->SendCode151Sub25(); }, Bytes().u8(151).u8(25).s},
      {"151/26", [=, this] { sender->SendMercenaryInfoQuery(); }, Bytes().u8(151).u8(26).s},
      {"151/27", [=, this] { sender->SendPetTrainSkill(std::string(1, '\0')); },
       Bytes().u8(151).u8(27).u8(0).s},
      {"151/28", [=, this] { sender->SendPetBankRequest(28, "list1", 0); },
       Bytes().u8(151).u8(28).raw("list1").s},
      {"151/29", [=, this] { sender->SendPetBankRequest(29, "list2", 0); },
       Bytes().u8(151).u8(29).raw("list2").s},
      {"151/31", [=, this] { sender->SendPetBankRequest(31, "", 3100); },
       Bytes().u8(151).u8(31).u32(3100).s},
      {"151/32", [=, this] { sender->SendPetBankRequest(32, "", -1); },
       Bytes().u8(151).u8(32).u32(0xFFFFFFFF).s},
      {"151/30 action 1", [=, this] { sender->SendPetLifeSkillRequest(1, 5, "item"); },
       Bytes().u8(151).u8(30).u8(1).raw("item").s},
      {"151/30 action 5", [=, this] { sender->SendPetLifeSkillRequest(5, 5, "Ann"); },
       Bytes().u8(151).u8(30).u8(5).u32(5).raw("Ann").s},
      {"151/30 action 6", [=, this] { sender->SendPetLifeSkillRequest(6, 6, "x"); },
       Bytes().u8(151).u8(30).u8(6).u32(6).s},
      {"151/33", [=, this] { sender->SendCode151Sub33(); }, Bytes().u8(151).u8(33).s},
      {"151/34", [=, this] { sender->SendCode151Sub34(); }, Bytes().u8(151).u8(34).s},
      {"151/35", [=, this] { sender->SendCode151Sub35(); }, Bytes().u8(151).u8(35).s},
      {"151/44", [=, this] { sender->SendCode151(44); }, Bytes().u8(151).u8(44).s},
      {"151/45", [=, this] { sender->SendCode151(45, "gh", 7, 8); },
       Bytes().u8(151).u8(45).raw("gh").u8(7).u8(8).s},
      {"151/46", [=, this] { sender->SendCode151(46); }, Bytes().u8(151).u8(46).s},
      {"151/40", [=, this] { sender->SendLittleGhostText(40, "hi"); },
       Bytes().u8(151).u8(40).raw("hi").s},
      {"151/42", [=, this] { sender->SendLittleGhostText(42, "yo"); },
       Bytes().u8(151).u8(42).raw("yo").s},
      {"151/41", [=, this] { sender->SendLittleGhostGone(); }, Bytes().u8(151).u8(41).s},
      {"151/43", [=, this] { sender->SendLittleGhostFeed(1001, 2, 3); },
       Bytes().u8(151).u8(43).u16(1001).u16(2).u8(3).s},
      {"152/1 short theme", [=, this] { sender->SendSkyLantern(9, 2, "wish"); },
       Bytes().u8(152).u8(1).u32(9).u16(2).raw("wish    ").s},
      {"152/1 7 bytes", [=, this] { sender->SendSkyLantern(9, 2, "wishing"); },
       Bytes().u8(152).u8(1).u32(9).u16(2).raw("wishing").s},
      {"152/1 8 bytes", [=, this] { sender->SendSkyLantern(9, 2, "wishes!!"); },
       Bytes().u8(152).u8(1).u32(9).u16(2).raw("wishes!!").s},
      {"152/13", [=, this] { sender->SendCode152Sub13("PW", "SEC"); },
       Bytes().u8(152).u8(13).u8(2).raw("PW").u8(3).raw("SEC").s},
      {"152/41", [=, this] { sender->SendMahjongMove(41, 5, "ignored"); },
       Bytes().u8(152).u8(41).u8(3).u8(5).s},
      {"152/44", [=, this] { sender->SendMahjongMove(44, 5, "\x09"); },
       Bytes().u8(152).u8(44).u8(3).u8(5).u8(9).s},
      {"152/60", [=, this] { sender->SendCode152Sub60(1, 2, 3, 4, 0); },
       Bytes().u8(152).u8(60).u8(1).u8(2).u8(3).u8(4).u8(0).s},
      {"152/61", [=, this] { sender->SendCode152Sub61(1); }, Bytes().u8(152).u8(61).u8(1).s},
      {"152/62", [=, this] { sender->SendCode152Sub62(1, 2); },
       Bytes().u8(152).u8(62).u8(1).u8(2).s},
      {"152/63", [=, this] { sender->SendCode152Sub63(0, 2); },
       Bytes().u8(152).u8(63).u8(0).u8(2).s},
      {"152/65", [=, this] { sender->SendCode152Sub65(1, 1); },
       Bytes().u8(152).u8(65).u8(1).u8(1).s},
      {"152/66", [=, this] { sender->SendCode152Sub66(1, 5, 40, 85); },
       Bytes().u8(152).u8(66).u8(1).u8(5).u8(40).u8(85).s},
      {"152/80", [=, this] { sender->SendGoMove(3, 2, 1, 18, 0); },
       Bytes().u8(152).u8(80).u8(3).u8(2).u8(1).u8(18).u8(0).s},
      {"152/81", [=, this] { sender->SendGoRequest81(3, 1); },
       Bytes().u8(152).u8(81).u8(3).u8(1).s},
      {"152/82", [=, this] { sender->SendGoRequest82(3, 1, 2, 0); },
       Bytes().u8(152).u8(82).u8(3).u8(1).u8(2).u8(0).s},
      {"152/83", [=, this] { sender->SendGoRequest83(3, 2); },
       Bytes().u8(152).u8(83).u8(3).u8(2).s},
      {"152/110", [=, this] { sender->SendGobangMove(4, 1, 2, 9, 9); },
       Bytes().u8(152).u8(110).u8(4).u8(1).u8(2).u8(9).u8(9).s},
      {"152/111", [=, this] { sender->SendGobangRequest111(4, 2); },
       Bytes().u8(152).u8(111).u8(4).u8(2).u8(3).u8(0).s},
      {"152/112", [=, this] { sender->SendGobangRequest112(4, 1); },
       Bytes().u8(152).u8(112).u8(4).u8(1).s},
      {"152/113", [=, this] { sender->SendGobangRequest113(4, 1, 2, 9, 9, 3); },
       Bytes().u8(152).u8(113).u8(4).u8(1).u8(2).u8(9).u8(9).u8(3).s},
      {"152/150", [=, this] { sender->SendSpecialItemUse(std::string("\x09\x00\x04", 3)); },
       Bytes().u8(152).u8(150).u8(9).u8(0).u8(4).s},
      {"152/170", [=, this] { sender->SendCode152Sub170(); }, Bytes().u8(152).u8(170).s},
      {"152/176", [=, this] { sender->SendChildItemUse(std::string("\x01\x00\x02", 3)); },
       Bytes().u8(152).u8(176).u8(1).u8(0).u8(2).s},
      {"152/3", [=, this] { sender->SendCode152(3, "pay"); }, Bytes().u8(152).u8(3).raw("pay").s},
      {"152/4 no payload", [=, this] { sender->SendCode152(4, "pay"); }, Bytes().u8(152).u8(4).s},
      {"152/6 no payload", [=, this] { sender->SendCode152(6); }, Bytes().u8(152).u8(6).s},
      {"152/22", [=, this] { sender->SendCode152(22, ""); }, Bytes().u8(152).u8(22).s},
      {"152/190", [=, this] { sender->SendCode152(190, "x"); }, Bytes().u8(152).u8(190).raw("x").s},
      {"152/193", [=, this] { sender->SendCode152(193, "y"); }, Bytes().u8(152).u8(193).raw("y").s},
  };
}

namespace {

TEST_F(Sender151, EveryRow) {
  CheckRows(Rows151To152());
}

TEST_F(Sender151, SendsNothing) {
  std::vector<Quiet> rows = {
      {"151/1 kind 11", [&] { sender->SendCode151Sub1(11, "x"); }},
      {"151/4-6 mode 2", [&] { sender->SendMercenaryListChoice(2, 1, "x"); }},
      {"151/7 mode 0", [&] { sender->SendPetStoreRequest(0, 1); }},
      {"151/7 mode 3", [&] { sender->SendPetStoreRequest(3, 1); }},
      {"151/22 answer 3", [&] { sender->SendCode151Sub22(3); }},
      {"151/23 kind 3", [&] { sender->SendCode151Sub23(3, "x"); }},
      {"151/28-32 sub 30", [&] { sender->SendPetBankRequest(30, "x", 1); }},
      {"151/28-32 sub 27", [&] { sender->SendPetBankRequest(27, "x", 1); }},
      {"151/30 action 0", [&] { sender->SendPetLifeSkillRequest(0, 1, "x"); }},
      {"151/30 action 7", [&] { sender->SendPetLifeSkillRequest(7, 1, "x"); }},
      {"151/44-46 sub 43", [&] { sender->SendCode151(43); }},
      {"151/44-46 sub 47", [&] { sender->SendCode151(47); }},
      {"151 ghost text sub 41", [&] { sender->SendLittleGhostText(41, "x"); }},
      {"152/1 theme of 9 bytes", [&] { sender->SendSkyLantern(1, 1, "123456789"); }},
      {"152/13 of 256", [&] { sender->SendCode152Sub13(std::string(256, 'p'), "s"); }},
      {"152 mahjong 42", [&] { sender->SendMahjongMove(42, 1); }},
      {"152 mahjong 54", [&] { sender->SendMahjongMove(54, 1); }},
  };
  for (int sub : {0, 1, 7, 13, 30, 89, 164, 170, 176, 194, 255}) {
    rows.push_back({"generic 152",
                    [this, sub] { sender->SendCode152(static_cast<uint8_t>(sub), "payload"); }});
  }
  CheckQuiet(rows);
}

TEST_F(Sender151, PetTextsKeptByTheStage) {
  std::vector<std::string> bank(3);
  std::string lifeSkill = "before";
  LinkServices().SetPetBankText = [&](int which, const std::string& t) { bank[which] = t; };
  LinkServices().SetPetLifeSkillText = [&](const std::string& t) { lifeSkill = t; };
  sender->SendPetBankRequest(28, "first", 0);
  sender->SendPetBankRequest(29, "second", 0);
  sender->SendPetBankRequest(31, "not kept", 5);
  EXPECT_EQ(bank[1], "first");
  EXPECT_EQ(bank[2], "second");
  sender->SendPetLifeSkillRequest(6, 1, "not kept");
  EXPECT_EQ(lifeSkill, "before");
  sender->SendPetLifeSkillRequest(5, 1, "Ann");
  EXPECT_EQ(lifeSkill, "Ann");
  EXPECT_EQ(Sent().size(), 5u);
}

TEST_F(Sender151, SkyLanternThemeInBig5ForTheSimplifiedScript) {
  ChineseType = 0;
  // 天灯 in GBK; its traditional form 天燈 in Big5 is A4 D1 BF 4F.
  sender->SendSkyLantern(7, 1, plat::Utf8ToGbk("天灯"));
  EXPECT_EQ(One(),
            Bytes().u8(152).u8(1).u32(7).u16(1).u8(0xA4).u8(0xD1).u8(0xBF).u8(0x4F).raw("    ").s);
}

TEST_F(Sender151, CatchCountTravelsMasked) {
  LinkServices().OwnRoleId = [] { return 10001u; };
  LinkServices().OwnMoney = [] { return 123456u; };
  sender->SendCatchResult(42);
  const std::string b = One();
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b.substr(0, 2), Bytes().u8(152).u8(163).s);
  const uint8_t mask = static_cast<uint8_t>(b[2]);
  EXPECT_EQ(mask, wire::CatchMask(10001, 123456));
  const uint16_t sent = static_cast<uint8_t>(b[3]) | static_cast<uint8_t>(b[4]) << 8;
  EXPECT_NE(sent, 42);  // never the count in the clear
  EXPECT_EQ(sent, 42 ^ wire::kCatchCountKey ^ (mask * 0x0101));
  EXPECT_EQ(wire::DecodeCatchCount(sent, mask), 42);
}

}  // namespace
