// Request bodies of codes 159 to 199 spelled out field by field, the calls
// that queue nothing, the prospecting tools' resource bases and the lotto
// draw the control bar keeps.
#include <gtest/gtest.h>

#include "net/qel_msg_sender_fixture.h"

namespace {

using testsupport::Bytes;
struct Sender159 : SenderFixture {};

Bytes H(int code, int sub) {
  return Bytes().u8(static_cast<uint32_t>(code)).u8(static_cast<uint32_t>(sub));
}

}  // namespace

std::vector<SenderFixture::Row> SenderFixture::Rows159To199() {
  auto* s = sender;
  const uint8_t six[6] = {1, 7, 13, 22, 40, 49};
  return {
      {"159/1", [=] { s->SendCode159Sub1("Swift"); }, H(159, 1).raw("Swift").s},
      {"159/2", [=] { s->SendHorseRide(2); }, H(159, 2).u8(2).s},
      {"159/3", [=] { s->SendCode159Sub3(); }, H(159, 3).s},
      {"159/4", [=] { s->SendCode159Sub4(); }, H(159, 4).s},
      {"159/5", [=] { s->SendCode159Sub5(); }, H(159, 5).s},
      {"159/6", [=] { s->SendCode159Sub6(2); }, H(159, 6).u8(2).s},
      {"159/7", [=] { s->SendCode159Sub7(1, 2, 3, 4); }, H(159, 7).u16(1).u16(2).u16(3).u16(4).s},
      {"159 caller", [=] { s->SendCode159("\x08shark"); }, H(159, 8).raw("shark").s},
      {"160/1", [=] { s->SendCode160Sub1(45257, 3, 4, 2); },
       H(160, 1).u16(45257).u16(3).u8(4).u16(59035).s},
      {"160/1 last base", [=] { s->SendCode160Sub1(45330, 0, 1, 1); },
       H(160, 1).u16(45330).u16(0).u8(1).u16(59667).s},
      {"160/2", [=] { s->SendCode160Sub2(7, 1); }, H(160, 2).u16(7).u8(1).s},
      {"160/3", [=] { s->SendCode160Sub3(12, 10001); }, H(160, 3).u16(12).u32(10001).s},
      {"160/4", [=] { s->SendSkillWork(4, 2, 1, 10, 20, 30, 5); },
       H(160, 4)
           .u32(1)
           .u8(2)
           .u8(1)
           .u16(10)
           .u16(20)
           .u16(30)
           .u8(5)
           .u8(Ck(160, 1 + 2 + 1 + 10 + 20 + 30 + 5))
           .s},
      {"160/32", [=] { s->SendSkillWork(32, 0, 0, 0, 0, 0, 0); },
       H(160, 32).u32(1).u8(0).u8(0).u16(0).u16(0).u16(0).u8(0).u8(Ck(160, 1)).s},
      {"160/6", [=] { s->SendCode160Sub6(3); }, H(160, 6).u8(3).s},
      {"160/7", [=] { s->SendCode160Sub7(77); }, H(160, 7).u16(77).s},
      {"160/8", [=] { s->SendCode160Sub8(1, 2, 3, 4); }, H(160, 8).u16(1).u16(2).u8(3).u16(4).s},
      {"160/11", [=] { s->SendCode160Sub11(11, 1001, 2, 3); },
       H(160, 11).u32(11).u16(1001).u16(2).u8(3).s},
      {"160/12", [=] { s->SendCode160Sub12(1, 2, 3, 4); }, H(160, 12).u16(1).u16(2).u8(3).u16(4).s},
      {"160/13", [=] { s->SendCode160Sub13(1, 2, 3); }, H(160, 13).u16(1).u16(2).u8(3).s},
      {"160/14", [=] { s->SendCode160Sub14(1, 2, 3); }, H(160, 14).u16(1).u16(2).u8(3).s},
      {"160/15", [=] { s->SendCode160Sub15(2, 1, 2, 3); }, H(160, 15).u8(2).u16(1).u16(2).u8(3).s},
      {"160/16", [=] { s->SendCode160Sub16(1600); }, H(160, 16).u32(1600).s},
      {"160/17", [=] { s->SendCode160Sub17(1); }, H(160, 17).u8(1).s},
      {"160/29", [=] { s->SendAlchemyStart(63001); }, H(160, 29).u16(63001).s},
      {"160/30", [=] { s->SendCode160Sub30(); }, H(160, 30).s},
      {"160/31", [=] { s->SendCode160Sub31(); }, H(160, 31).s},
      {"160 caller", [=] { s->SendCode160(50, "money"); }, H(160, 50).raw("money").s},
      {"161", [=] { s->SendFactionRequest(40, "rules"); }, H(161, 40).raw("rules").s},
      {"162/1", [=] { s->SendWordCardQuery(); }, H(162, 1).s},
      {"162/2", [=] { s->SendCode162Sub2("gift"); }, H(162, 2).raw("gift").s},
      {"162/3", [=] { s->SendCode162Sub3(4); }, H(162, 3).u8(4).s},
      {"162/5", [=] { s->SendCode162Sub5(5, 2); }, H(162, 5).u32(5).u8(2).s},
      {"162/6", [=] { s->SendCode162Sub6("ab", 3); }, H(162, 6).raw("ab").u16(3).s},
      {"162/11", [=] { s->SendCode162Sub11(-1); }, H(162, 11).u32(0xFFFFFFFF).s},
      {"162/21", [=] { s->SendCode162Sub21(six); },
       H(162, 21).u8(1).u8(7).u8(13).u8(22).u8(40).u8(49).s},
      {"162/22", [=] { s->SendCode162Sub22(10); }, H(162, 22).u16(10).s},
      {"162/23",
       [=] {
         s->SendCode162Sub23({1, 2, 3, 4, 5, 6, 7});
       },
       H(162, 23).u8(1).u8(2).u8(3).u8(4).u8(5).u8(6).u8(7).raw(std::string(42, '\0')).s},
      {"162/24",
       [=] {
         s->SendCode162Sub24({5, 9}, {1, 2, 3});
       },
       H(162, 24)
           .u8(5)
           .u8(9)
           .raw(std::string(3, '\0'))
           .u8(1)
           .u8(2)
           .u8(3)
           .raw(std::string(45, '\0'))
           .s},
      {"162/25",
       [=] {
         s->SendCode162Sub25(2, {1, 2, 3}, {10, 11, 12, 13});
       },
       H(162, 25)
           .u8(2)
           .u8(1)
           .u8(2)
           .u8(3)
           .raw(std::string(45, '\0'))
           .u8(4)
           .u8(10)
           .u8(11)
           .u8(12)
           .u8(13)
           .raw(std::string(44, '\0'))
           .s},
      {"162/25 k lowered",
       [=] {
         s->SendCode162Sub25(5, {1, 2}, {10, 11, 12, 13});
       },
       H(162, 25)
           .u8(2)
           .u8(1)
           .u8(2)
           .raw(std::string(46, '\0'))
           .u8(4)
           .u8(10)
           .u8(11)
           .u8(12)
           .u8(13)
           .raw(std::string(44, '\0'))
           .s},
      {"162/26", [=] { s->SendCode162Sub26(300, 2); }, H(162, 26).u16(300).u16(2).s},
      {"162/27", [=] { s->SendLottoPrizeQuery(300); }, H(162, 27).u16(300).s},
      {"162/29", [=] { s->SendCode162Sub29(301); }, H(162, 29).u16(301).s},
      {"162/8", [=] { s->SendCode162Byte(8); }, H(162, 8).s},
      {"163/11", [=] { s->SendCode163(11); }, H(163, 11).s},
      {"163/19", [=] { s->SendCode163(19, "x"); }, H(163, 19).raw("x").s},
      {"163/20", [=] { s->SendCode163(20, "y"); }, H(163, 20).raw("y").s},
      {"164", [=] { s->SendChildRequest(30, "kid"); }, H(164, 30).raw("kid").s},
      {"165", [=] { s->SendCode165(1); }, H(165, 1).s},
      {"166/9", [=] { s->SendCode166(9, std::string(1, '\x02')); }, H(166, 9).u8(2).s},
      {"199/3", [=] { s->SendCode199Sub3("mail"); }, H(199, 3).raw("mail").s},
      {"199/4", [=] { s->SendCode199Sub4("hi"); }, H(199, 4).raw("hi").s},
  };
}

namespace {

TEST_F(Sender159, EveryRow) {
  CheckRows(Rows159To199());
}

TEST_F(Sender159, SendsNothing) {
  CheckQuiet({
      {"159/2 mode 0", [&] { sender->SendHorseRide(0); }},
      {"159 caller empty", [&] { sender->SendCode159(""); }},
      {"160/1 unknown tool", [&] { sender->SendCode160Sub1(45204, 0, 0, 1); }},
      {"160/2 search 3", [&] { sender->SendCode160Sub2(1, 3); }},
      {"160 skill work sub 5", [&] { sender->SendSkillWork(5, 0, 0, 0, 0, 0, 0); }},
      {"160/15 kind 0", [&] { sender->SendCode160Sub15(0, 1, 2, 3); }},
      {"160/28", [&] { sender->SendCode160Sub28(); }},
      {"160 sub 0", [&] { sender->SendCode160(0, "x"); }},
      {"160 sub 51", [&] { sender->SendCode160(51, "x"); }},
      {"161 sub 0", [&] { sender->SendFactionRequest(0, "x"); }},
      {"161 sub 41", [&] { sender->SendFactionRequest(41, "x"); }},
      {"162/5 answer 0", [&] { sender->SendCode162Sub5(1, 0); }},
      {"162 byte 6", [&] { sender->SendCode162Byte(6); }},
      {"162 byte 10", [&] { sender->SendCode162Byte(10); }},
      {"162/25 empty first group", [&] { sender->SendCode162Sub25(1, {}, {1}); }},
      {"163 sub 0", [&] { sender->SendCode163(0); }},
      {"163 sub 21", [&] { sender->SendCode163(21); }},
  });
}

TEST_F(Sender159, EveryProspectingToolFindsItsBase) {
  const struct {
    uint16_t tool, base;
  } rows[] = {{45201, 59000}, {45256, 59000}, {45308, 59000}, {45202, 59033}, {45257, 59033},
              {45309, 59033}, {45203, 59066}, {45258, 59066}, {45310, 59066}, {45206, 59300},
              {45261, 59300}, {45313, 59300}, {45207, 59333}, {45262, 59333}, {45314, 59333},
              {45208, 59366}, {45263, 59366}, {45315, 59366}, {45210, 59500}, {45265, 59500},
              {45317, 59500}, {45221, 59600}, {45276, 59600}, {45328, 59600}, {45222, 59633},
              {45277, 59633}, {45329, 59633}, {45223, 59666}, {45278, 59666}, {45330, 59666}};
  for (const auto& r : rows) {
    sender->SendCode160Sub1(r.tool, 0, 0, 3);
    EXPECT_EQ(One(), H(160, 1).u16(r.tool).u16(0).u8(0).u16(r.base + 3u).s) << r.tool;
  }
}

TEST_F(Sender159, LottoDrawKeptByTheControlBar) {
  uint16_t kept = 0;
  LinkServices().SetLottoDrawNumber = [&](uint16_t d) { kept = d; };
  sender->SendLottoPrizeQuery(12);
  EXPECT_EQ(kept, 0);
  sender->SendCode162Sub29(13);
  EXPECT_EQ(kept, 13);
  EXPECT_EQ(Sent().size(), 2u);
}

}  // namespace
