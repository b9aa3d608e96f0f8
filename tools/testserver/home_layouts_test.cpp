#include "testserver/home_layouts.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testserver::THomeLayouts;
using testsupport::Bytes;
using M = std::vector<std::pair<uint8_t, std::string>>;

TEST(HomeLayoutDesk, TheSampleHouseIsFurnishedAndItsEditedLayoutCheckedAgain) {
  THomeLayouts desk;
  const std::string furniture = desk.FurnitureBody(testserver::kSampleHouseMap);
  ASSERT_EQ(furniture.substr(0, 3), Bytes().u8(3).u8(1).u8(0).s);
  EXPECT_EQ(furniture.size(), 3 + 3 * desk.Pieces().size());
  EXPECT_EQ(desk.FurnitureBody(23002), "");
  // The stall house on lot 21: a small village house with a selling stall
  // and a cabinet.
  EXPECT_EQ(desk.FurnitureBody(testserver::kSampleStallHouseMap),
            Bytes().u8(3).u8(9).u8(0).u8(21).u8(22).u8(21).u8(1).u8(18).u8(24).s);
  EXPECT_TRUE(THomeLayouts::IsLayoutRequest(Bytes().u8(157).u8(2).s));
  EXPECT_FALSE(THomeLayouts::IsLayoutRequest(Bytes().u8(157).u8(3).s));
  EXPECT_FALSE(THomeLayouts::IsLayoutRequest(Bytes().u8(157).s));
  // A layout on the floor is kept and sent with the next entry.
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(2).u8(25).u8(20).u8(20).u8(75).u8(17).u8(18).s),
            (M{{187, Bytes().u8(2).u8(1).s}}));
  EXPECT_EQ(desk.FurnitureBody(23001),
            Bytes().u8(3).u8(1).u8(0).u8(25).u8(20).u8(20).u8(75).u8(17).u8(18).s);
  // A piece off the floor, a kind no home has, or a cut triple: refused,
  // the stored layout unchanged.
  for (const std::string& bad :
       {Bytes().u8(157).u8(2).u8(25).u8(16).u8(20).s, Bytes().u8(157).u8(2).u8(78).u8(20).u8(20).s,
        Bytes().u8(157).u8(2).u8(25).u8(20).s})
    EXPECT_EQ(desk.Answer(23001, bad), (M{{187, Bytes().u8(2).u8(2).s}}));
  EXPECT_EQ(desk.Pieces().size(), 2u);
  // The visitor's bed and board clicks are answered with their prices.
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(158).u8(34).s),
            (M{{188, Bytes().u8(39).u32(testserver::kSampleBedPrice).s}}));
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(158).u8(33).s),
            (M{{188, Bytes().u8(38).u32(testserver::kSampleBoardPrice).s}}));
  // Edit start names the map and gives the stock.
  const M start = desk.Answer(23001, Bytes().u8(157).u8(1).s);
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0].second.substr(0, 4), Bytes().u8(1).u16(23001).u8(1).s);
}

TEST(HomeLayouts, AStoragePieceOpensListsAndKeepsWhatIsStored) {
  THomeLayouts desk;
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(5).u8(2).s),
            (M{{187, Bytes().u8(5).u8(2).u8(1).s}}));
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(6).u8(2).s),
            (M{{187, Bytes().u8(6).u8(2).u16(58257).u16(0).u8(0).u16(37148).u16(0).u8(0).s}}));
  // Stored, then taken out; an item the entry does not hold is not.
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(7).u8(2).u16(44170).u16(1).u8(3).s),
            (M{{187, Bytes().u8(7).u8(2).u16(44170).u16(1).s}}));
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(8).u8(2).u16(58257).u16(0).u8(0).s),
            (M{{187, Bytes().u8(8).u8(2).u16(58257).u16(0).u8(0).s}}));
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(8).u8(2).u16(58257).u16(0).u8(0).s), M{});
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(6).u8(2).s),
            (M{{187, Bytes().u8(6).u8(2).u16(37148).u16(0).u8(0).u16(44170).u16(1).u8(3).s}}));
  // Closing and a short request answer nothing.
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(14).u8(2).s), M{});
  EXPECT_EQ(desk.Answer(23001, Bytes().u8(157).u8(7).u8(2).u16(1).s), M{});
}

}  // namespace
