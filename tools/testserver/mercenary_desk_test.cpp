// The mercenary merchant's answers byte for byte: a hire paid and kept,
// the fifth and the unaffordable refused, the list, a claim with the
// active number, a dismissal that moves the active one down, the order and
// the values of the one following.
#include "testserver/mercenary_desk.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testserver::TMercenaryDesk;
using testsupport::Bytes;

std::string Hire(uint8_t number, const std::string& name) {
  return Bytes().u8(151).u8(1).u8(number).raw(name).s;
}

TEST(MercenaryDesk, HiresAreKeptListedClaimedOrderedAndDismissed) {
  TMercenaryDesk desk;
  using M = TMercenaryDesk::TMessages;
  EXPECT_EQ(desk.Answer(Hire(2, "Tiger"), 10000),
            (M{{183, Bytes().u8(1).u8(0).u8(1).u32(5000).raw("Tiger").s}}));
  // 5000 of the 10000 are left: the 6000 one is refused.
  EXPECT_EQ(desk.Answer(Hire(3, "Wolf"), 10000),
            (M{{183, Bytes().u8(1).u8(0).u8(2).u32(5000).raw("Wolf").s}}));
  EXPECT_EQ(desk.Answer(Hire(1, "Ox"), 10000),
            (M{{183, Bytes().u8(1).u8(0).u8(1).u32(2000).raw("Ox").s}}));
  const std::string tiger =
      Bytes().u8(2).u8(5).raw("Tiger").u8(4).u32(320).u32(300).u32(300).u8(0).s;
  const std::string ox = Bytes().u8(1).u8(2).raw("Ox").u8(2).u32(48).u32(200).u32(200).u8(0).s;
  EXPECT_EQ(desk.Answer(Bytes().u8(151).u8(3).s, 10000),
            (M{{183, Bytes().u8(3).u8(2).raw(tiger).raw(ox).s}}));
  // The second is claimed: the list closes the window, the active number follows.
  EXPECT_EQ(desk.Answer(Bytes().u8(151).u8(4).u8(2).s, 10000),
            (M{{183, Bytes().u8(7).u8(2).raw(tiger).raw(ox).s}, {183, Bytes().u8(4).u8(2).s}}));
  EXPECT_TRUE(desk.Answer(Bytes().u8(151).u8(4).u8(3).s, 10000).empty()) << "no third";
  EXPECT_EQ(desk.Answer(Bytes().u8(151).u8(6).u8(5).s, 10000),
            (M{{183, Bytes().u8(6).u8(5).u8(1).s}}));
  EXPECT_EQ(desk.Answer(Bytes().u8(151).u8(26).s, 10000),
            (M{{183, Bytes().u8(8).u8(2).u32(48).u32(200).u32(200).s}}));
  EXPECT_EQ(desk.Answer(Bytes().u8(151).u8(5).u8(1).s, 10000),
            (M{{183, Bytes().u8(5).u8(1).u8(1).s}}));
  EXPECT_EQ(desk.Active(), 1);
  EXPECT_EQ(desk.Answer(Bytes().u8(151).u8(5).u8(4).s, 10000),
            (M{{183, Bytes().u8(5).u8(4).u8(2).s}}));
  ASSERT_EQ(desk.Hired().size(), 1u);
  EXPECT_EQ(desk.Hired()[0].Mode, 5);
  // The list dialog's longer 151/4 and the pets' codes are not the desk's.
  EXPECT_FALSE(TMercenaryDesk::IsMercenaryRequest(Bytes().u8(151).u8(4).u8(2).u16(1).raw("x").s));
  EXPECT_FALSE(TMercenaryDesk::IsMercenaryRequest(Bytes().u8(151).u8(7).u8(1).s));
}

}  // namespace
