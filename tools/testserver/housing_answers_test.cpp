#include "testserver/housing_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "tests/support/gbk.h"

namespace {

using testserver::THousingDesk;
using testsupport::Bytes;

constexpr int32_t kOwn = 1234;

std::string Record(int32_t owner, uint8_t lot, uint8_t style, const std::string& sign = "") {
  std::string r = Bytes()
                      .u32(static_cast<uint32_t>(owner))
                      .u32(0)
                      .u8(lot)
                      .u8(style)
                      .u8(1)
                      .u8(1)
                      .u8(0)
                      .str8(sign)
                      .s;
  r.resize(30, '\0');
  return r;
}

TEST(HousingDesk, TheVillageListsItsSoldLots) {
  THousingDesk desk;
  EXPECT_EQ(desk.LotListBody(21000),
            Bytes().u8(16).u16(21000).s + Record(testserver::kSampleLotOwner, 5, 0) +
                Record(testserver::kSampleHouseOwner, 7, 3) +
                Record(testserver::kSampleHouseOwner, 21, 9, testsupport::Gbk("武器店")));
  EXPECT_EQ(desk.LotListBody(22006), Bytes().u8(16).u16(22006).s);
  EXPECT_EQ(desk.LotListBody(3300), "");
}

TEST(HousingDesk, BuyingAndBuildingAnswerWithTheLotsUpdate) {
  THousingDesk desk;
  using M = std::vector<std::pair<uint8_t, std::string>>;
  // Lot 5 is sold; lot 4 costs 1,000,000.
  EXPECT_EQ(desk.Answer(kOwn, 1500000, Bytes().u8(158).u8(1).u16(21000).u8(5).s),
            (M{{188, Bytes().u8(1).u16(21000).u8(5).u8(2).u32(1500000).s}}));
  EXPECT_EQ(desk.Answer(kOwn, 1500000, Bytes().u8(158).u8(1).u16(21000).u8(4).s),
            (M{{188, Bytes().u8(1).u16(21000).u8(4).u8(1).u32(500000).s},
               {188, Bytes().u8(34).u16(21000).s + Record(kOwn, 4, 0)}}));
  EXPECT_EQ(desk.Answer(kOwn, 0, Bytes().u8(158).u8(24).s),
            (M{{188, Bytes().u8(31).u16(21000).u8(4).u8(0).s}}));
  // Style 7 does not suit lot 4; style 3 costs 3,600,000 down, more than
  // the 500,000 left.
  EXPECT_EQ(desk.Answer(kOwn, 0, Bytes().u8(158).u8(2).u16(21000).u8(4).u8(7).s),
            (M{{188, Bytes().u8(2).u16(21000).u8(4).u8(7).u8(2).u32(500000).s}}));
  EXPECT_EQ(desk.Answer(kOwn, 0, Bytes().u8(158).u8(2).u16(21000).u8(4).u8(3).s),
            (M{{188, Bytes().u8(2).u16(21000).u8(4).u8(3).u8(3).u32(500000).s}}));
  // Someone else's lot.
  EXPECT_EQ(desk.Answer(kOwn, 0, Bytes().u8(158).u8(2).u16(21000).u8(5).u8(3).s),
            (M{{188, Bytes().u8(2).u16(21000).u8(5).u8(3).u8(1).u32(500000).s}}));
  THousingDesk rich;
  rich.Answer(kOwn, 9000000, Bytes().u8(158).u8(1).u16(21000).u8(4).s);
  EXPECT_EQ(rich.Answer(kOwn, 0, Bytes().u8(158).u8(2).u16(21000).u8(4).u8(3).s),
            (M{{188, Bytes().u8(2).u16(21000).u8(4).u8(3).u8(0).u32(4400000).s},
               {188, Bytes().u8(34).u16(21000).s + Record(kOwn, 4, 3)}}));
  EXPECT_EQ(rich.Answer(kOwn, 0, Bytes().u8(158).u8(13).s),
            (M{{188, Bytes().u8(14).u16(0).u8(0).u8(5).s}}));
}

TEST(HousingDesk, AStallListsItsGoodsAndAPurchaseIsDone) {
  THousingDesk desk;
  using M = std::vector<std::pair<uint8_t, std::string>>;
  // Each entry: code, value, grade, price.
  const std::string goods = Bytes().u8(24).s + Bytes().u16(58257).u16(0).u8(0).u32(1200).s +
                            Bytes().u16(37148).u16(0).u8(0).u32(3500).s +
                            Bytes().u16(44170).u16(0).u8(0).u32(8800).s;
  EXPECT_EQ(desk.Answer(kOwn, 0, Bytes().u8(158).u8(20).s), (M{{188, goods}}));
  EXPECT_EQ(desk.Answer(kOwn, 0, Bytes().u8(158).u8(23).u8(1).u16(58257).u16(0).u8(0).s),
            (M{{188, Bytes().u8(28).s}}));
  // A buying stall: key 1 wants two of 44170 for 9,000.
  EXPECT_EQ(desk.Answer(kOwn, 0, Bytes().u8(158).u8(16).s),
            (M{{188, Bytes().u8(17).u8(1).u16(44170).u16(2).u32(9000).s}}));
}

TEST(HousingDesk, AGrantedLotIsTheRolesUnlessTaken) {
  THousingDesk desk;
  desk.GrantLot(kOwn, 21000, 20);
  desk.GrantLot(kOwn, 21000, 5);   // sold to another
  desk.GrantLot(kOwn, 21000, 24);  // no such lot
  const std::vector<testserver::THomeLot>& lots = desk.Lots().at(21000);
  ASSERT_EQ(lots.size(), 4u);
  EXPECT_EQ(lots.back().LotNo, 20);
  EXPECT_EQ(lots.back().Owner, kOwn);
  EXPECT_EQ(lots.back().Style, 0);
  EXPECT_EQ(lots[0].Owner, testserver::kSampleLotOwner);
}

}  // namespace
