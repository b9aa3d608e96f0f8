#include "testserver/stall_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace testserver {
namespace {

using testsupport::Bytes;
using testsupport::Hex;

constexpr int32_t kStallOwner = 10003, kStallBuyer = 10006;
const std::vector<int32_t> kStallInGame{kStallOwner, kStallBuyer};

std::string StallReq(uint8_t sub, const Bytes& payload = Bytes()) {
  return Bytes().u8(160).u8(sub).raw(payload.s).s;
}

// Each message as "<to> <hex>"; messages of another code than 189 as
// "<to> <code>:<hex>".
std::vector<std::string> StallSent(const TTradeMessages& m) {
  std::vector<std::string> out;
  for (const TTradeOut& o : m)
    out.push_back(std::to_string(o.To) + " " +
                  (o.Code == 189 ? "" : std::to_string(o.Code) + ":") + Hex(o.Body));
  return out;
}

std::string PurseTo(int32_t role, uint32_t money) {
  return std::to_string(role) + " 123:" + Hex(Bytes().u8(60).u8(1).u32(money).s);
}

std::string StallTo(int32_t role, const Bytes& body) {
  return std::to_string(role) + " " + Hex(body.s);
}

// A scripted man's stall answers a press on each of its goods with that
// good's record (189/28: code, value, count left, price item, its count,
// money), and nothing once it is closed or for a slot it does not hold.
TEST(StallDesk, AScriptedMansStallAnswersPressesOnItsGoodsUntilItCloses) {
  constexpr int32_t kKeeper = 31391;
  TStallDesk desk;
  desk.OpenStall(kKeeper, {{44151, 0, 200, 40, 0, 0, 25}, {44170, 3, 0, 2, 30001, 4, 900}});
  EXPECT_EQ(StallSent(desk.Answer(kStallBuyer, StallReq(47, Bytes().u32(kKeeper).u8(1)),
                                  kStallInGame)),
            std::vector<std::string>{
                StallTo(kStallBuyer, Bytes().u8(28).u16(44151).u16(0).u16(40).u16(0).u16(0).u32(25))});
  EXPECT_EQ(StallSent(desk.Answer(kStallBuyer, StallReq(47, Bytes().u32(kKeeper).u8(2)),
                                  kStallInGame)),
            std::vector<std::string>{StallTo(
                kStallBuyer, Bytes().u8(28).u16(44170).u16(3).u16(2).u16(30001).u16(4).u32(900))});
  EXPECT_TRUE(desk.Answer(kStallBuyer, StallReq(47, Bytes().u32(kKeeper).u8(3)), kStallInGame)
                  .empty());
  desk.CloseStall(kKeeper);
  EXPECT_EQ(desk.StallOf(kKeeper), nullptr);
  EXPECT_TRUE(desk.Answer(kStallBuyer, StallReq(47, Bytes().u32(kKeeper).u8(1)), kStallInGame)
                  .empty());
}

TEST(StallDesk, APricedStallSetUpIsShownToEveryoneAndASaleReachesBothSides) {
  TStallDesk desk;
  const uint32_t kPurse = desk.PurseOf(kStallBuyer);
  ASSERT_EQ(desk.PurseOf(kStallOwner), kPurse);
  EXPECT_EQ(StallSent(desk.Answer(
                kStallOwner, StallReq(20, Bytes().u16(44151).u16(0).u8(200).u16(3)), kStallInGame)),
            std::vector<std::string>{
                StallTo(kStallOwner, Bytes().u8(22).u16(44151).u16(0).u8(200).u16(3))});
  EXPECT_EQ(StallSent(desk.Answer(kStallOwner,
                                  StallReq(22, Bytes().u16(44151).u16(0).u16(0).u16(0).u32(25)),
                                  kStallInGame)),
            std::vector<std::string>{StallTo(kStallOwner, Bytes().u8(24).u16(44151).u16(0).u8(1))});
  EXPECT_EQ(
      StallSent(desk.Answer(kStallOwner, StallReq(23, Bytes().u8(2).raw("hi")), kStallInGame)),
      std::vector<std::string>{StallTo(kStallOwner, Bytes().u8(25).u8(2).u8(1))});
  const Bytes record =
      Bytes().u8(26).u32(kStallOwner).u8(1).u8(0).u8(1).u8(1).u16(44151).u8(1).str8("hi");
  EXPECT_EQ(StallSent(desk.Answer(kStallOwner, StallReq(24), kStallInGame)),
            (std::vector<std::string>{StallTo(kStallOwner, record), StallTo(kStallBuyer, record)}));
  // The buyer presses the good, then buys 5 of the 3 left.
  EXPECT_EQ(StallSent(desk.Answer(kStallBuyer, StallReq(47, Bytes().u32(kStallOwner).u8(1)),
                                  kStallInGame)),
            std::vector<std::string>{StallTo(
                kStallBuyer, Bytes().u8(28).u16(44151).u16(0).u16(3).u16(0).u16(0).u32(25))});
  EXPECT_EQ(
      StallSent(desk.Answer(kStallBuyer, StallReq(27, Bytes().u32(kStallOwner).u8(1).u16(5)),
                            kStallInGame)),
      (std::vector<std::string>{StallTo(kStallOwner, Bytes().u8(29).u8(1).u16(44151).u16(0).u16(3)),
                                StallTo(kStallBuyer, Bytes().u8(29).u8(2).u16(44151).u16(0).u16(3)),
                                StallTo(kStallBuyer, Bytes().u8(30).u32(kStallOwner).u8(1)),
                                StallTo(kStallOwner, Bytes().u8(30).u32(kStallOwner).u8(1)),
                                PurseTo(kStallBuyer, kPurse - 75), PurseTo(kStallOwner, kPurse + 75)}));
  EXPECT_EQ(StallSent(desk.Answer(kStallOwner, StallReq(25), kStallInGame)),
            (std::vector<std::string>{StallTo(kStallOwner, Bytes().u8(27).u32(kStallOwner)),
                                      StallTo(kStallBuyer, Bytes().u8(27).u32(kStallOwner))}));
}

TEST(StallDesk, ThePortableStallAnswersWithItsOwnSubCodesAndCashBox) {
  TStallDesk desk;
  EXPECT_EQ(StallSent(desk.Answer(
                kStallOwner, StallReq(41, Bytes().u16(44170).u16(0).u8(200).u16(2)), kStallInGame)),
            std::vector<std::string>{
                StallTo(kStallOwner, Bytes().u8(42).u16(44170).u16(0).u8(200).u16(2))});
  EXPECT_EQ(StallSent(desk.Answer(kStallOwner, StallReq(50, Bytes().u32(200)), kStallInGame)),
            std::vector<std::string>{
                StallTo(kStallOwner, Bytes().u8(53).u32(kSamplePortableCash - 200))});
  EXPECT_TRUE(desk.Answer(kStallOwner, StallReq(50, Bytes().u32(999999)), kStallInGame).empty());
  // A buy from no stall fails for the buyer alone.
  EXPECT_EQ(
      StallSent(
          desk.Answer(kStallBuyer, StallReq(48, Bytes().u32(555).u8(1).u16(1)), kStallInGame)),
      std::vector<std::string>{StallTo(kStallBuyer, Bytes().u8(49).u8(2).u16(0).u16(0).u16(0))});
}

TEST(StallDesk, EnteringShowsTheBlacksmithsStallAndGivesTheStallItemsOnce) {
  TStallDesk desk;
  const std::vector<std::string> entered = StallSent(desk.Entered(kStallBuyer));
  ASSERT_EQ(entered.size(), 7u);
  EXPECT_EQ(entered[0], StallTo(kStallBuyer, Bytes().u8(33).u16(kSampleCommerceLevel).u32(0)));
  const std::string gift = std::to_string(kStallBuyer) + " 119:";
  EXPECT_EQ(entered[2], gift + Hex(Bytes().u16(58257).u16(0).u8(200).u8(1).s));
  EXPECT_EQ(entered[3], gift + Hex(Bytes().u16(37148).u16(0).u8(200).u8(1).s));
  EXPECT_EQ(entered[4], gift + Hex(Bytes().u16(kStallSampleGoods).u16(0).u8(200).u8(1).s));
  EXPECT_EQ(entered[5], StallTo(kStallBuyer, Bytes().u8(53).u32(kSamplePortableCash)));
  EXPECT_EQ(entered[6].substr(0, std::to_string(kStallBuyer).size() + 15),
            StallTo(kStallBuyer, Bytes().u8(26).u32(kStallKeeperId)));
  EXPECT_EQ(StallSent(desk.Entered(kStallBuyer)).size(), 4u) << "the items are given once";
}

TEST(StallDesk, APurchaseStopsAtWhatTheBuyersPurseAndTheStockPay) {
  TStallDesk desk;
  const uint32_t purse = desk.PurseOf(kStallBuyer);
  // The blacksmith's 30 pine wood at 20 each: a purse of 2.5 billion pays
  // for all that is asked, up to the stock.
  std::vector<std::string> sent = StallSent(desk.Answer(
      kStallBuyer, StallReq(27, Bytes().u32(kStallKeeperId).u8(1).u16(2)), kStallInGame));
  EXPECT_EQ(sent, (std::vector<std::string>{
                      StallTo(kStallKeeperId, Bytes().u8(29).u8(1).u16(44151).u16(0).u16(2)),
                      StallTo(kStallBuyer, Bytes().u8(29).u8(2).u16(44151).u16(0).u16(2)),
                      PurseTo(kStallBuyer, purse - 40), PurseTo(kStallKeeperId, purse + 40)}));
  EXPECT_EQ(desk.PurseOf(kStallBuyer), purse - 40);
  // The portable stall's sale pays into its cash box, which its owner is
  // told.
  desk.Answer(kStallOwner, StallReq(41, Bytes().u16(44170).u16(0).u8(200).u16(4)), kStallInGame);
  desk.Answer(kStallOwner, StallReq(43, Bytes().u16(44170).u16(0).u16(0).u16(0).u32(1000)),
              kStallInGame);
  desk.Answer(kStallOwner, StallReq(45, Bytes().u8(1).u8(1)), kStallInGame);
  sent = StallSent(desk.Answer(kStallBuyer, StallReq(48, Bytes().u32(kStallOwner).u8(1).u16(1)),
                               kStallInGame));
  EXPECT_EQ(sent, (std::vector<std::string>{
                      StallTo(kStallOwner, Bytes().u8(49).u8(1).u16(44170).u16(0).u16(1)),
                      StallTo(kStallBuyer, Bytes().u8(49).u8(2).u16(44170).u16(0).u16(1)),
                      PurseTo(kStallBuyer, purse - 1040),
                      StallTo(kStallOwner, Bytes().u8(53).u32(kSamplePortableCash + 1000))}));
}

TEST(StallDesk, ABuyerWhosePurseCannotPayForOneUnitGetsTheFailure) {
  TStallDesk desk;
  desk.Answer(kStallOwner, StallReq(20, Bytes().u16(44170).u16(0).u8(200).u16(2)), kStallInGame);
  desk.Answer(kStallOwner, StallReq(22, Bytes().u16(44170).u16(0).u16(0).u16(0).u32(4000000000u)),
              kStallInGame);
  desk.Answer(kStallOwner, StallReq(24), kStallInGame);
  const uint32_t purse = desk.PurseOf(kStallBuyer);
  ASSERT_LT(purse, 4000000000u);
  EXPECT_EQ(StallSent(desk.Answer(kStallBuyer,
                                  StallReq(27, Bytes().u32(kStallOwner).u8(1).u16(1)),
                                  kStallInGame)),
            std::vector<std::string>{
                StallTo(kStallBuyer, Bytes().u8(29).u8(2).u16(44170).u16(0).u16(0))});
  EXPECT_EQ(desk.PurseOf(kStallBuyer), purse);
  ASSERT_NE(desk.StallOf(kStallOwner), nullptr);
  EXPECT_EQ(desk.StallOf(kStallOwner)->Goods[0].Count, 2) << "nothing sold";
}

}  // namespace
}  // namespace testserver
