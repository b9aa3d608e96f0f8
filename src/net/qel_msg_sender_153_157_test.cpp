// Request bodies of codes 153 to 157 spelled out field by field, the calls
// that queue nothing, the place memory's pending slot, the ship requests'
// effect drop and the furniture names in Big5.
#include <gtest/gtest.h>

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "net/qel_msg_sender_fixture.h"
#include "platform/codepage.h"

namespace {

using testsupport::Bytes;
struct Sender153 : SenderFixture {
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

std::vector<SenderFixture::Row> SenderFixture::Rows153To157() {
  LinkServices().StudyWindowExists = [] { return true; };
  return {
      {"153/6", [=, this] { sender->SendCode153Sub6(6); }, Bytes().u8(153).u8(6).u32(6).s},
      {"153/7", [=, this] { sender->SendCode153Sub7(7); }, Bytes().u8(153).u8(7).u32(7).s},
      {"153/8", [=, this] { sender->SendCode153Sub8(8); }, Bytes().u8(153).u8(8).u32(8).s},
      {"153/9", [=, this] { sender->SendCode153Sub9(-9); },
       Bytes().u8(153).u8(9).u32(0xFFFFFFF7).s},
      {"153/10", [=, this] { sender->SendCode153Sub10("Pupil"); },
       Bytes().u8(153).u8(10).raw("Pupil").s},
      {"153/11", [=, this] { sender->SendCode153Sub11("Pupil"); },
       Bytes().u8(153).u8(11).raw("Pupil").s},
      {"153/12",
       [=, this] {
         sender->SendCode153Sub12({1200, 3});
       },
       Bytes().u8(153).u8(12).u16(1200).u16(3).s},
      {"153/13", [=, this] { sender->SendCode153Sub13("teach"); },
       Bytes().u8(153).u8(13).raw("teach").s},
      {"153/14", [=, this] { sender->SendCode153Sub14(1200, 5, 100000); },
       Bytes().u8(153).u8(14).u16(1200).u8(5).u32(100000).s},
      {"153/15", [=, this] { sender->SendCode153Sub15(); }, Bytes().u8(153).u8(15).s},
      {"153/16", [=, this] { sender->SendCode153Sub16(16, 2); },
       Bytes().u8(153).u8(16).u32(16).u8(2).s},
      {"153/17", [=, this] { sender->SendCode153Sub17(17, 1); },
       Bytes().u8(153).u8(17).u32(17).u8(1).s},
      {"153/18", [=, this] { sender->SendStudyMartialArt(1500, 2, 1000); },
       Bytes().u8(153).u8(18).u32(1500).u16(2).u16(1000).u32(1).u8(Ck(153, 1500 + 2 + 1000 + 1)).s},
      {"153/19", [=, this] { sender->SendCode153Sub19("PW", "SEC"); },
       Bytes().u8(153).u8(19).u8(2).raw("PW").u8(3).raw("SEC").s},
      {"153/20", [=, this] { sender->SendCode153Sub20(20); }, Bytes().u8(153).u8(20).u32(20).s},
      {"153/30", [=, this] { sender->SendPlaceMemoryRequest(30, 2, 14); },
       Bytes().u8(153).u8(30).u8(2).u8(14).s},
      {"153/31", [=, this] { sender->SendPlaceMemoryRequest(31, 9, 9); },
       Bytes().u8(153).u8(31).u8(0).s},
      {"153/33", [=, this] { sender->SendPlaceMemoryRequest(33, 9, 9); },
       Bytes().u8(153).u8(33).u8(0).s},
      {"153/34", [=, this] { sender->SendPlaceMemoryRequest(34, 3, 9); },
       Bytes().u8(153).u8(34).u8(3).s},
      {"153/43", [=, this] { sender->SendPlaceMemoryRequest(43, 3, 9); }, Bytes().u8(153).u8(43).s},
      {"153/36", [=, this] { sender->SendCode153Sub36("1234"); },
       Bytes().u8(153).u8(36).u8(4).raw("1234").s},
      {"153/37", [=, this] { sender->SendPorterStore("rows"); },
       Bytes().u8(153).u8(37).raw("rows").s},
      {"153/38", [=, this] { sender->SendCode153Sub38("1234", 1001, 2, 3, 1); },
       Bytes().u8(153).u8(38).u8(4).raw("1234").u16(1001).u16(2).u8(3).u8(1).s},
      {"153/39", [=, this] { sender->SendCode153Sub39(1001, 2, 3); },
       Bytes().u8(153).u8(39).u16(1001).u16(2).u8(3).s},
      {"153/40", [=, this] { sender->SendCode153Sub40(); }, Bytes().u8(153).u8(40).u8(1).s},
      {"153/44", [=, this] { sender->SendCode153Sub44("1234"); },
       Bytes().u8(153).u8(44).u8(4).raw("1234").s},
      {"153 caller", [=, this] { sender->SendCode153("\x05ticket"); },
       Bytes().u8(153).u8(5).raw("ticket").s},
      {"154", [=, this] { sender->SendCode154(154); }, Bytes().u8(154).u32(154).s},
      {"155/3", [=, this] { sender->SendCompetitionRequest(3, "race"); },
       Bytes().u8(155).u8(3).raw("race").s},
      {"155/25", [=, this] { sender->SendCompetitionRequest(25, ""); }, Bytes().u8(155).u8(25).s},
      {"155/33", [=, this] { sender->SendHqBeastQuery(33); }, Bytes().u8(155).u8(33).s},
      {"156/1", [=, this] { sender->SendShipRequest(1, "ship"); },
       Bytes().u8(156).u8(1).raw("ship").s},
      {"156/70", [=, this] { sender->SendShipRequest(70, ""); }, Bytes().u8(156).u8(70).s},
      {"157/1", [=, this] { sender->SendHomeLayoutStart(1); }, Bytes().u8(157).u8(1).s},
      {"157/4", [=, this] { sender->SendHomeLayoutStart(4); }, Bytes().u8(157).u8(4).s},
      {"157/10", [=, this] { sender->SendFurnitureGrantList(2); }, Bytes().u8(157).u8(10).u8(2).s},
      {"157/11", [=, this] { sender->SendFurnitureGrantNames(2, "Ann,Bo"); },
       Bytes().u8(157).u8(11).u8(2).raw("Ann,Bo").s},
      {"157/12", [=, this] { sender->SendFurnitureRevokeNames(2, "Ann"); },
       Bytes().u8(157).u8(12).u8(2).raw("Ann").s},
      {"157/13", [=, this] { sender->SendFurnitureRevokeAll(2); }, Bytes().u8(157).u8(13).u8(2).s},
      {"157/14", [=, this] { sender->SendHomeBoxClose(3); }, Bytes().u8(157).u8(14).u8(3).s},
      {"157/2", [=, this] { sender->SendCode157("layout"); },
       Bytes().u8(157).u8(2).raw("layout").s},
      {"157/3", [=, this] { sender->SendHomeWorkLeave(); }, Bytes().u8(157).u8(3).s},
      {"157/5", [=, this] { sender->SendHomeBoxOpen(5, 2); }, Bytes().u8(157).u8(5).u8(2).s},
      {"157/6", [=, this] { sender->SendHomeBoxOpen(6, 4); }, Bytes().u8(157).u8(6).u8(4).s},
      {"157/7", [=, this] { sender->SendHomeBoxMove(7, 1, 1001, 2, 3); },
       Bytes().u8(157).u8(7).u8(1).u16(1001).u16(2).u8(3).s},
      {"157/8", [=, this] { sender->SendHomeBoxMove(8, 1, 1001, 2, 3); },
       Bytes().u8(157).u8(8).u8(1).u16(1001).u16(2).u8(3).s},
      {"157/9 revoke", [=, this] { sender->SendFurnitureOrgRevoke(2); },
       Bytes().u8(157).u8(9).u8(2).u8(2).s},
      {"157/9 grant", [=, this] { sender->SendFurnitureOrgGrant(2); },
       Bytes().u8(157).u8(9).u8(2).u8(1).s},
  };
}

namespace {

TEST_F(Sender153, EveryRow) {
  CheckRows(Rows153To157());
}

TEST_F(Sender153, SendsNothing) {
  CheckQuiet({
      {"153/16 answer 3", [&] { sender->SendCode153Sub16(1, 3); }},
      {"153/19 of 256", [&] { sender->SendCode153Sub19(std::string(256, 'p'), "s"); }},
      {"153/36 of 256", [&] { sender->SendCode153Sub36(std::string(256, 'c')); }},
      {"153 caller empty", [&] { sender->SendCode153(""); }},
      {"155 sub 0", [&] { sender->SendCompetitionRequest(0, "x"); }},
      {"155 sub 26", [&] { sender->SendCompetitionRequest(26, "x"); }},
      {"157 argument 2", [&] { sender->SendHomeLayoutStart(2); }},
      {"157 box open 7", [&] { sender->SendHomeBoxOpen(7, 1); }},
      {"157 box move 6", [&] { sender->SendHomeBoxMove(6, 1, 1, 1, 1); }},
  });
  LinkServices().StudyWindowExists = [] { return false; };
  sender->SendStudyMartialArt(1, 1, 1);
  EXPECT_TRUE(Sent().empty()) << "153/18 without study window";
}

TEST_F(Sender153, PendingMemorySlot) {
  uint8_t pending = 4;
  LinkServices().PendingMemorySlot = [&] { return pending; };
  LinkServices().ClearPendingMemorySlot = [&] { pending = 0; };
  for (int sub : {30, 31, 32, 43}) sender->SendPlaceMemoryRequest(static_cast<uint8_t>(sub), 1, 1);
  EXPECT_TRUE(Sent().empty());
  sender->SendPlaceMemoryRequest(34, 1, 9);
  EXPECT_EQ(One(), Bytes().u8(153).u8(34).u8(0).u8(4).s);
  EXPECT_EQ(pending, 4);  // recalling keeps the slot
  sender->SendPlaceMemoryRequest(33, 1, 9);
  EXPECT_EQ(One(), Bytes().u8(153).u8(33).u8(4).s);
  EXPECT_EQ(pending, 0);
  sender->SendPlaceMemoryRequest(33, 1, 9);
  EXPECT_EQ(One(), Bytes().u8(153).u8(33).u8(0).s);
}

TEST_F(Sender153, ShipRequestsDropTheCurrentEffect) {
  int dropped = 0;
  LinkServices().DropCurrentEffect = [&] { ++dropped; };
  sender->SendShipRequest(0, "x");
  sender->SendShipRequest(71, "x");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(dropped, 2);
  sender->SendShipRequest(12, "x");
  EXPECT_EQ(One(), Bytes().u8(156).u8(12).raw("x").s);
  EXPECT_EQ(dropped, 3);
}

TEST_F(Sender153, FurnitureNamesInBig5ForTheSimplifiedScript) {
  ChineseType = 0;
  // 张三 in GBK; its traditional form 張三 in Big5 is B1 69 A4 54.
  sender->SendFurnitureGrantNames(1, plat::Utf8ToGbk("张三"));
  EXPECT_EQ(One(), Bytes().u8(157).u8(11).u8(1).u8(0xB1).u8(0x69).u8(0xA4).u8(0x54).s);
  sender->SendFurnitureRevokeNames(1, plat::Utf8ToGbk("张三"));
  EXPECT_EQ(One(), Bytes().u8(157).u8(12).u8(1).u8(0xB1).u8(0x69).u8(0xA4).u8(0x54).s);
}

}  // namespace
