// Request bodies of code 158 spelled out field by field, the calls that
// queue nothing, the servant hired once, the porter and siege notices and
// the house names in Big5.
#include <gtest/gtest.h>

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "net/qel_msg_sender_fixture.h"
#include "platform/codepage.h"

namespace {

using testsupport::Bytes;
Bytes H(int sub) {
  return Bytes().u8(158).u8(static_cast<uint32_t>(sub));
}

struct Sender158 : SenderFixture {
  void SetUp() override {
    SenderFixture::SetUp();
    ResetGBBig5Tables();
    saved = ChineseType;
    ChineseType = 1;
  }
  void TearDown() override {
    ChineseType = saved;
    SenderFixture::TearDown();
  }
  int32_t saved = 0;
};

}  // namespace

std::vector<SenderFixture::Row> SenderFixture::Rows158() {
  auto* s = sender;
  return {
      {"1", [=] { s->SendCode158Sub1(300, 2); }, H(1).u16(300).u8(2).s},
      {"2", [=] { s->SendCode158Sub2(301, 2, 5); }, H(2).u16(301).u8(2).u8(5).s},
      {"3", [=] { s->SendCode158Sub3(); }, H(3).s},
      {"4", [=] { s->SendCode158Sub4("Ann"); }, H(4).raw("Ann").s},
      {"5", [=] { s->SendCode158Sub5("Bo"); }, H(5).raw("Bo").s},
      {"6", [=] { s->SendCode158Sub6(); }, H(6).s},
      {"7", [=] { s->SendCode158Sub7(); }, H(7).s},
      {"8 auth", [=] { s->SendCode158Sub8Auth(); }, H(8).u8(1).s},
      {"8 revoke", [=] { s->SendCode158Sub8Revoke(); }, H(8).u8(2).s},
      {"9 named", [=] { s->SendCode158Sub9(3, "Shop"); }, H(9).u8(3).raw("Shop").s},
      {"9 kind alone", [=] { s->SendCode158Sub9(6, ""); }, H(9).u8(6).s},
      {"9 none", [=] { s->SendCode158Sub9(0, "ignored"); }, H(9).u8(0).s},
      {"10", [=] { s->SendCode158Sub10(2); }, H(10).u8(2).s},
      {"11", [=] { s->SendCode158Sub11(11, 5000); }, H(11).u32(11).u32(5000).s},
      {"12", [=] { s->SendCode158Sub12(300, 7, 8000, 1); },
       H(12).u16(300).u32(7).u32(8000).u8(1).s},
      {"13", [=] { s->SendCode158Sub13(); }, H(13).s},
      {"15", [=] { s->SendCode158Sub15("tax"); }, H(15).raw("tax").s},
      {"16", [=] { s->SendCode158Sub16(); }, H(16).s},
      {"17", [=] { s->SendCode158Sub17("rows"); }, H(17).raw("rows").s},
      {"18", [=] { s->SendCode158Sub18(4); }, H(18).u8(4).s},
      {"19", [=] { s->SendCode158Sub19(5); }, H(19).u8(5).s},
      {"20", [=] { s->SendCode158Sub20(); }, H(20).s},
      {"21", [=] { s->SendCode158Sub21(3, 1001, 2, 7, 6000000); },
       H(21).u8(3).u16(1001).u16(2).u8(7).u32(6000000).s},
      {"22", [=] { s->SendCode158Sub22(9); }, H(22).u8(9).s},
      {"23", [=] { s->SendCode158Sub23(1, 1001, 2, 5); }, H(23).u8(1).u16(1001).u16(2).u8(5).s},
      {"24", [=] { s->SendHouseInfoQuery(); }, H(24).s},
      {"25", [=] { s->SendCode158Sub25(300, 1); }, H(25).u16(300).u8(1).s},
      {"26", [=] { s->SendCode158Sub26(300, 1, 26, 9000); },
       H(26).u16(300).u8(1).u32(26).u32(9000).s},
      {"27", [=] { s->SendCode158Sub27(300, 4, 5, 6, 2); },
       H(27).u16(300).u8(4).u32(5).u32(6).u8(2).s},
      {"28", [=] { s->SendCode158Sub28(); }, H(28).s},
      {"29", [=] { s->SendCode158Sub29(); }, H(29).s},
      {"30", [=] { s->SendCode158Sub30(300, 1); }, H(30).u16(300).u8(1).s},
      {"31", [=] { s->SendCode158Sub31(310); }, H(31).u32(310).s},
      {"32", [=] { s->SendCode158Sub32(320); }, H(32).u32(320).s},
      {"33", [=] { s->SendCode158Sub33(); }, H(33).s},
      {"34", [=] { s->SendCode158Sub34(); }, H(34).s},
      {"35", [=] { s->SendCode158Sub35(); }, H(35).s},
      {"36", [=] { s->SendCode158Sub36(); }, H(36).s},
      {"37", [=] { s->SendPorterQuery(); }, H(37).s},
      {"38", [=] { s->SendCancelPorter(); }, H(38).s},
      {"39", [=] { s->SendCode158Sub39(4); }, H(39).u8(4).s},
      {"40", [=] { s->SendExpressDepositedQuery(); }, H(40).s},
      {"41", [=] { s->SendCode158Sub41(0x0A0B0C0D, 12); }, H(41).u32(0x0A0B0C0D).u16(12).s},
      {"42", [=] { s->SendExpressStoreRequest(); }, H(42).s},
      {"43", [=] { s->SendResourceAuthorize(2, "Ann"); }, H(43).u8(2).raw("Ann").s},
      {"44", [=] { s->SendExpressCollectRequest(); }, H(44).s},
      {"45", [=] { s->SendCode158Sub45("pick"); }, H(45).raw("pick").s},
      {"46", [=] { s->SendCode158Sub46(-1, 0x01020304, 3); },
       H(46).u32(0xFFFFFFFF).u32(0x01020304).u16(3).s},
      {"47", [=] { s->SendExpressListQuery(); }, H(47).s},
      {"48", [=] { s->SendCode158Sub48(6); }, H(48).u8(6).s},
      {"49", [=] { s->SendSkillPractice(3, 9); }, H(49).u8(3).u8(9).s},
      {"50", [=] { s->SendCode158Sub50(); }, H(50).s},
      {"51", [=] { s->SendOwlMessenger(1); }, H(51).u8(1).s},
      {"52", [=] { s->SendHireServant(); }, H(52).s},
      {"53", [=] { s->SendCode158Sub53(); }, H(53).s},
      {"54", [=] { s->SendCode158Sub54(2); }, H(54).u8(2).s},
      {"55", [=] { s->SendBookBoyRequest(2); }, H(55).u8(2).s},
      {"56", [=] { s->SendCode158Sub56(); }, H(56).s},
      {"57", [=] { s->SendCode158Sub57(); }, H(57).s},
      {"58", [=] { s->SendCode158Sub58(58); }, H(58).u32(58).s},
      {"59", [=] { s->SendCode158Sub59(1); }, H(59).u8(1).s},
      {"60", [=] { s->SendCode158Sub60(2); }, H(60).u8(2).s},
      {"61", [=] { s->SendCode158Sub61(); }, H(61).s},
      {"62", [=] { s->SendCode158Sub62(1, "wish"); }, H(62).u8(1).raw("wish").s},
      {"63", [=] { s->SendCode158Sub63(7); }, H(63).u8(7).s},
      {"64", [=] { s->SendCode158Sub64(); }, H(64).s},
      {"65", [=] { s->SendCode158Sub65(63001, 3); }, H(65).u16(63001).u8(3).s},
      {"66", [=] { s->SendCode158Sub66(63001, 2); }, H(66).u16(63001).u8(2).s},
      {"67", [=] { s->SendCode158Sub67(10001, 30); }, H(67).u32(10001).u16(30).s},
      {"68", [=] { s->SendCode158Sub68(5, 6); }, H(68).u32(5).u16(6).s},
      {"69", [=] { s->SendCode158Sub69(640, 480); }, H(69).u16(640).u16(480).s},
      {"70", [=] { s->SendSiegeRequest(70); }, H(70).s},
      {"71", [=] { s->SendSiegeRequest(71, 2); }, H(71).u8(2).s},
      {"72", [=] { s->SendCode158Sub72(); }, H(72).s},
      {"73", [=] { s->SendCode158Sub73("second"); }, H(73).raw("second").s},
      {"74", [=] { s->SendCode158Sub74("\x05\x01"); }, H(74).u8(5).u8(1).s},
      {"75", [=] { s->SendCode158Sub75(13, 300); }, H(75).u8(13).u16(300).s},
      {"77", [=] { s->SendCode158Sub77(); }, H(77).s},
      {"78", [=] { s->SendCode158Sub78(1, 2, 3); }, H(78).u16(1).u16(2).u16(3).s},
      {"79", [=] { s->SendCode158Sub79(79); }, H(79).u16(79).s},
      {"80", [=] { s->SendCode158Sub80("\x06\x01"); }, H(80).u8(6).u8(1).s},
      {"81", [=] { s->SendCode158Sub81(58495, 2, 3); }, H(81).u16(58495).u16(2).u8(3).s},
      {"82", [=] { s->SendCode158Sub82(58526, 2, 3); }, H(82).u16(58526).u16(2).u8(3).s},
      {"83", [=] { s->SendCode158Sub83(4, 58520, 2, 3); }, H(83).u16(4).u16(58520).u16(2).u8(3).s},
      {"84", [=] { s->SendCode158Sub84(5, 58522, 2, 3); }, H(84).u16(5).u16(58522).u16(2).u8(3).s},
      {"85", [=] { s->SendCode158Sub85(7); }, H(85).u8(7).s},
      {"88", [=] { s->SendCode158Sub88(63292); }, H(88).u8(63292 & 0xFF).s},
      {"89", [=] { s->SendCode158Sub89(std::string("\x02\x00", 2)); }, H(89).u8(2).u8(0).s},
      {"86", [=] { s->SendCode158(86, ""); }, H(86).s},
      {"87", [=] { s->SendCode158(87, "hunt"); }, H(87).raw("hunt").s},
  };
}

namespace {

TEST_F(Sender158, EveryRow) {
  CheckRows(Rows158());
}

TEST_F(Sender158, SendsNothing) {
  CheckQuiet({
      {"9 kind 7", [&] { sender->SendCode158Sub9(7, "x"); }},
      {"10 button 3", [&] { sender->SendCode158Sub10(3); }},
      {"39 state 2", [&] { sender->SendCode158Sub39(2); }},
      {"43 kind 3", [&] { sender->SendResourceAuthorize(3, "x"); }},
      {"51 action 0", [&] { sender->SendOwlMessenger(0); }},
      {"55 action 3", [&] { sender->SendBookBoyRequest(3); }},
      {"71 side 0", [&] { sender->SendSiegeRequest(71, 0); }},
      {"72 through the siege builder", [&] { sender->SendSiegeRequest(72); }},
      {"85 value 0", [&] { sender->SendCode158Sub85(0); }},
      {"85 value 8", [&] { sender->SendCode158Sub85(8); }},
      {"generic 85", [&] { sender->SendCode158(85, "x"); }},
  });
}

TEST_F(Sender158, NoticesAndTheServantHiredOnce) {
  std::vector<std::string> notices;
  LinkServices().AddNotice = [&](const std::string& t, int) { notices.push_back(t); };
  sender->SendCancelPorter();
  EXPECT_EQ(One(), H(38).s);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], plat::Utf8ToGbk("脚夫功能已取消"));

  // The siege flag refuses entry with a notice and sends nothing.
  LinkServices().SiegeFlag = [] { return true; };
  sender->SendSiegeRequest(70);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1], plat::Utf8ToGbk("不是总坛组织人员或开战时间无法进入"));
  sender->SendSiegeRequest(71, 1);
  EXPECT_EQ(One(), H(71).u8(1).s);

  sender->SendHireServant();
  sender->SendHireServant();
  EXPECT_EQ(Sent().size(), 1u);
  sender->SendCode158Sub53();
  sender->SendHireServant();
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(Sender158, HouseNamesInBig5ForTheSimplifiedScript) {
  ChineseType = 0;
  const std::string zhang = plat::Utf8ToGbk("张三");
  const std::string big5 = Bytes().u8(0xB1).u8(0x69).u8(0xA4).u8(0x54).s;
  sender->SendCode158Sub4(zhang);
  EXPECT_EQ(One(), H(4).raw(big5).s);
  sender->SendCode158Sub5(zhang);
  EXPECT_EQ(One(), H(5).raw(big5).s);
  sender->SendCode158Sub9(1, zhang);
  EXPECT_EQ(One(), H(9).u8(1).raw(big5).s);
}

}  // namespace
