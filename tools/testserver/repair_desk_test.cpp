#include "testserver/repair_desk.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/support/bytes.h"

namespace {

using namespace testserver;
using testsupport::Bytes;

std::string Invite(int32_t target) {
  return Bytes().u8(160).u8(11).u32(static_cast<uint32_t>(target)).u16(45416).u16(0).u8(100).s;
}

using TOut = std::tuple<int32_t, uint8_t, std::string>;
std::vector<TOut> Flat(const TTradeMessages& m) {
  std::vector<TOut> out;
  for (const TTradeOut& o : m) out.emplace_back(o.To, o.Code, o.Body);
  return out;
}

// Repairer 5 and customer 9: the deal opens for both, each change goes to
// the other with its acceptance, and the repair's agreement to both.
TEST(RepairDesk, ADealBetweenTwoIsMirroredAndEndsForBoth) {
  TRepairDesk desk;
  const std::string opened = Bytes().u8(11).u32(5).u32(9).s;
  EXPECT_EQ(Flat(desk.Answer(5, Invite(9))),
            (std::vector<TOut>{{5, 189, opened}, {9, 189, opened}}));
  EXPECT_EQ(Flat(desk.Answer(9, Bytes().u8(160).u8(12).u16(34103).u16(7).u8(40).u16(1).s)),
            (std::vector<TOut>{{5, 189, Bytes().u8(12).u16(34103).u16(7).u8(40).u8(1).s}}));
  EXPECT_EQ(Flat(desk.Answer(5, Bytes().u8(160).u8(13).u16(61003).u16(0).u8(100).s)),
            (std::vector<TOut>{{9, 189, Bytes().u8(13).u16(61003).u16(0).u8(100).u8(1).s}}));
  EXPECT_EQ(Flat(desk.Answer(5, Bytes().u8(160).u8(14).u16(61003).u16(0).u8(100).s)),
            (std::vector<TOut>{{9, 189, Bytes().u8(14).u16(61003).u16(0).u8(100).s}}));
  EXPECT_EQ(Flat(desk.Answer(9, Bytes().u8(160).u8(15).u8(1).u16(1).u16(2).u8(3).s)),
            (std::vector<TOut>{{5, 189, Bytes().u8(15).u8(1).u16(1).u16(2).u8(3).u8(1).s}}));
  EXPECT_EQ(Flat(desk.Answer(9, Bytes().u8(160).u8(16).u32(60).s)),
            (std::vector<TOut>{{5, 189, Bytes().u8(16).u32(60).s}}));
  // A third player has no part in it.
  EXPECT_EQ(Flat(desk.Answer(4, Bytes().u8(160).u8(16).u32(60).s)), std::vector<TOut>{});
  const std::string agreed = Bytes().u8(17).u32(5).u8(1).s;
  EXPECT_EQ(Flat(desk.Answer(5, Bytes().u8(160).u8(17).u8(1).s)),
            (std::vector<TOut>{{9, 189, agreed}, {5, 189, agreed}}));
  EXPECT_FALSE(desk.DealOpen());
}

TEST(RepairDesk, WithoutADealChangesAreRefusedAndCancelTellsTheOther) {
  TRepairDesk desk;
  EXPECT_EQ(Flat(desk.Answer(9, Bytes().u8(160).u8(13).u16(61003).u16(0).u8(100).s)),
            (std::vector<TOut>{{9, 189, Bytes().u8(13).u16(61003).u16(0).u8(100).u8(0).s}}));
  EXPECT_EQ(Flat(desk.Answer(9, Bytes().u8(160).u8(17).u8(2).s)), std::vector<TOut>{});
  desk.Answer(5, Invite(9));
  EXPECT_EQ(Flat(desk.Answer(9, Bytes().u8(160).u8(17).u8(2).s)),
            (std::vector<TOut>{{5, 189, Bytes().u8(17).u32(9).u8(2).s}}));
  // A self-repair opens once and mirrors nothing.
  EXPECT_EQ(Flat(desk.Answer(5, Invite(5))),
            (std::vector<TOut>{{5, 189, Bytes().u8(11).u32(5).u32(5).s}}));
  EXPECT_EQ(Flat(desk.Answer(5, Bytes().u8(160).u8(12).u16(34103).u16(7).u8(40).u16(1).s)),
            std::vector<TOut>{});
  EXPECT_TRUE(desk.Answer(5, Bytes().u8(160).u8(12).u16(1).s).empty());
}

}  // namespace
