#include "foundation/tables/home_tables.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::Bytes;

TEST(HomeTables, HouseMapsOfLotsAndBack) {
  struct Row {
    int32_t land;
    int lot;
    uint16_t floor1;
  };
  for (const Row& r : {Row{21001, 3, 23105}, Row{22006, 22, 24643}, Row{21000, 7, 23013},
                       Row{21009, 23, 23945}, Row{22000, 1, 24001}}) {
    EXPECT_EQ(HouseMapOfLot(r.land, r.lot), r.floor1) << r.land << "/" << r.lot;
    for (uint16_t m : {r.floor1, static_cast<uint16_t>(r.floor1 + 1)}) {
      EXPECT_EQ(LandMapOfHouseMap(m), r.land) << m;
      EXPECT_EQ(LotOfHouseMap(m), r.lot) << m;
    }
  }
  // Lot numbers 0 and 24 count as lot 1.
  EXPECT_EQ(HouseMapOfLot(21001, 0), 23101);
  EXPECT_EQ(HouseMapOfLot(21001, 24), 23101);
  EXPECT_EQ(LandMapOfHouseMap(25001), 0);
  EXPECT_EQ(LandMapOfHouseMap(21000), 0);
  // A town map whose number ends like a house map's is none.
  EXPECT_EQ(LandMapOfHouseMap(3300), 0);
  EXPECT_EQ(LandMapOfHouseMap(43301), 0);
}

TEST(HomeTables, DoorsTownsFirstThenVillages) {
  ASSERT_EQ(HouseDoorTable().size(), 45u);
  struct Row {
    bool town;
    int lot;
    int32_t x, y;
  };
  for (const Row& r :
       {Row{true, 1, 2274, 385}, Row{true, 22, 2456, 2069}, Row{false, 1, 3058, 311},
        Row{false, 7, 214, 689}, Row{false, 20, 1960, 813}, Row{false, 23, 496, 1325}}) {
    TLotDoor d;
    ASSERT_TRUE(LotDoor(r.town, r.lot, d)) << r.lot;
    EXPECT_EQ(d.X, r.x) << r.lot;
    EXPECT_EQ(d.Y, r.y) << r.lot;
  }
  EXPECT_EQ(HouseDoorTable()[22].X, 3058);  // the first village door
  TLotDoor d;
  EXPECT_FALSE(LotDoor(true, 23, d));
  EXPECT_FALSE(LotDoor(false, 0, d));
  EXPECT_FALSE(LotDoor(false, 24, d));
}

TEST(HomeTables, LotGroupsTakeTheirStylesOnly) {
  for (int s = 1; s <= 20; ++s) {
    EXPECT_EQ(StyleFitsLot(21000, 19, s), s >= 7 && s <= 11) << s;
    EXPECT_EQ(StyleFitsLot(22003, 12, s), s >= 12 && s <= 16) << s;
    EXPECT_EQ(StyleFitsLot(21004, 18, s), s >= 1 && s <= 6) << s;
    EXPECT_EQ(StyleFitsLot(22006, 13, s), s >= 17) << s;
    EXPECT_FALSE(StyleFitsLot(22006, 23, s)) << s;
    EXPECT_FALSE(StyleFitsLot(9000, 1, s)) << s;
  }
  EXPECT_EQ(HomeLotIndex(21000, 1), 1);
  EXPECT_EQ(HomeLotIndex(22000, 1), 185);
  EXPECT_EQ(HomeLotIndex(22006, 22), 384);
  EXPECT_EQ(HomeLotIndex(22006, 23), 0);
}

TEST(HomeTables, StylePictureCells) {
  struct Row {
    int style;
    int32_t left, top;
  };
  for (const Row& r : {Row{1, 0, 0}, Row{7, 1020, 0}, Row{8, 0, 113}, Row{14, 1020, 113},
                       Row{15, 0, 226}, Row{20, 850, 226}}) {
    const TLotRect c = HomeStyleCell(r.style);
    EXPECT_EQ(c.Left, r.left) << r.style;
    EXPECT_EQ(c.Top, r.top) << r.style;
    EXPECT_EQ(c.Right - c.Left, 170);
    EXPECT_EQ(c.Bottom - c.Top, 113);
  }
}

TEST(HomeTables, RawLotEntryFieldByField) {
  // owner, renter, lot, style, door 1, door 2, extra, sign length, 16 bytes
  const std::string sign = testsupport::Gbk("招牌");
  std::string raw = Bytes().u32(0x01020304).u32(77).u8(5).u8(9).u8(1).u8(2).u8(7).str8(sign).s;
  raw.resize(kRawLotEntryBytes, 'x');
  PlotRecord e = ParseRawLotEntry(reinterpret_cast<const uint8_t*>(raw.data()));
  EXPECT_EQ(e.OwnerId, 0x01020304);
  EXPECT_EQ(e.RenterId, 77);
  EXPECT_EQ(e.LotNo, 5);
  EXPECT_EQ(e.Style, 9);
  EXPECT_EQ(e.Door1, 1);
  EXPECT_EQ(e.Door2, 2);
  EXPECT_EQ(e.ExtraState, 7);
  EXPECT_EQ(e.Sign, sign);
  // A length past the field's 16 bytes reads the 16 only.
  raw[13] = static_cast<char>(200);
  e = ParseRawLotEntry(reinterpret_cast<const uint8_t*>(raw.data()));
  EXPECT_EQ(e.Sign.size(), 16u);
}

}  // namespace
