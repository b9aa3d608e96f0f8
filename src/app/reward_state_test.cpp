// The claim flags and reward counters as the server fills them through the
// competition family's claim lists (message 169, sub-code 151), and the
// tests and setters the reward windows ask.
#include "app/reward_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/dialogs/morv_form.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

class RewardState : public GameStageFixture {
 protected:
  // Sub-code 151 with claim kind k and its data.
  void Claim(uint8_t kind, const std::string& data) {
    Dispatch(169, Bytes().u8(151).u8(kind).raw(data).s);
  }
  const TRewardState& R() const { return stage_->FRewards; }
};

TEST(ClaimFlagMask, OnIsTheBitAloneOffIsEveryOtherBit) {
  const uint8_t on[] = {1, 2, 4, 8, 16, 32, 64, 128};
  const uint8_t off[] = {254, 253, 251, 247, 239, 223, 191, 127};
  for (unsigned b = 0; b < 8; ++b) {
    EXPECT_EQ(ClaimFlagMask(true, b), on[b]) << b;
    EXPECT_EQ(ClaimFlagMask(false, b), off[b]) << b;
  }
  EXPECT_EQ(ClaimFlagMask(true, 8), 0);
  EXPECT_EQ(ClaimFlagMask(false, 8), 0);
}

TEST(ClaimFlagMask, CardSlotOfSetThreeSlotFourteenIsFlag46) {
  EXPECT_EQ(CardSlotFlag(3, 14), 46);
  EXPECT_EQ(CardSlotFlag(1, 1), 1);
}

TEST_F(RewardState, OneFlagAtATimeLandsOnItsWireBit) {
  // (flag, byte, bit): flag n is bit n % 8 of byte (n - 1) / 8.
  struct Case {
    uint16_t flag;
    size_t byte;
    uint8_t bits;
  };
  for (const Case& c : {Case{8, 0, 0x01}, Case{9, 1, 0x02}, Case{16, 1, 0x01}, Case{1, 0, 0x02},
                        Case{40, 4, 0x01}, Case{33, 4, 0x02}}) {
    Claim(46, std::string(5, '\0'));
    Claim(47, Bytes().u16(c.flag).u8(1).s);
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(R().ClaimFlags40[i], i == c.byte ? c.bits : 0) << "flag " << c.flag << " byte " << i;
    EXPECT_TRUE(TestClaimFlag40(*stage_, c.flag));
    Claim(47, Bytes().u16(c.flag).u8(0).s);
    EXPECT_FALSE(TestClaimFlag40(*stage_, c.flag));
    EXPECT_EQ(R().ClaimFlags40[c.byte], 0);
  }
  // Flags 0 and past the array are never set and never change a byte.
  Claim(46, std::string(5, '\xFF'));
  for (uint16_t n : {0, 41, 65535}) {
    Claim(47, Bytes().u16(n).u8(0).s);
    EXPECT_FALSE(TestClaimFlag40(*stage_, n));
  }
  for (uint8_t b : R().ClaimFlags40) EXPECT_EQ(b, 0xFF);
}

TEST_F(RewardState, WholeArraysCopyTheirBytesAndTheOtherArraysCountTheSameWay) {
  Claim(46, Bytes().u8(0x01).u8(0x04).u8(0).u8(0).u8(0x80).s);
  EXPECT_TRUE(TestClaimFlag40(*stage_, 8));
  EXPECT_TRUE(TestClaimFlag40(*stage_, 10));  // bit 2 of byte 1
  EXPECT_TRUE(TestClaimFlag40(*stage_, 39));  // bit 7 of byte 4
  EXPECT_FALSE(TestClaimFlag40(*stage_, 9));

  std::string slots(800, '\0');
  slots[5] = 0x40;  // bit 6 of byte 5: flag 46, set 3 slot 14
  Claim(52, slots);
  EXPECT_TRUE(TestClaimFlag6400(*stage_, CardSlotFlag(3, 14)));
  EXPECT_FALSE(TestClaimFlag6400(*stage_, 45));
  Claim(53, Bytes().u16(6400).s);
  EXPECT_EQ(R().ClaimFlags6400[799], 0x01);
  EXPECT_FALSE(TestClaimFlag6400(*stage_, 6401));

  std::string sets(50, '\0');
  sets[49] = 0x01;
  Claim(54, sets);
  EXPECT_TRUE(TestClaimFlag400(*stage_, 400));
  Claim(55, Bytes().u16(17).s);
  EXPECT_TRUE(TestClaimFlag400(*stage_, 17));
  EXPECT_EQ(R().ClaimFlags400[2], 0x02);

  // A short whole array raises and copies nothing.
  EXPECT_ANY_THROW(Claim(46, std::string(4, '\xFF')));
  EXPECT_ANY_THROW(Claim(52, std::string(799, '\xFF')));
  EXPECT_ANY_THROW(Claim(54, std::string(49, '\xFF')));
  EXPECT_FALSE(TestClaimFlag40(*stage_, 1));
  EXPECT_FALSE(TestClaimFlag6400(*stage_, 1));
  EXPECT_FALSE(TestClaimFlag400(*stage_, 1));
}

TEST_F(RewardState, TheResetClearsBitsOneToThirtyTwoCountedPlainly) {
  Claim(46, std::string(5, '\xFF'));
  Claim(51, {});
  // Bits 1..32 go: flags 1..7, 9..32 and 40 (flag 8 is bit 0 of byte 0,
  // flag 40 bit 0 of byte 4); flags 8 and 33..39 stay.
  for (uint16_t n = 1; n <= 40; ++n)
    EXPECT_EQ(TestClaimFlag40(*stage_, n), n == 8 || (n >= 33 && n <= 39)) << n;
  EXPECT_EQ(stage_->FRewards.ClaimFlags40[0], 0x01);
  EXPECT_EQ(stage_->FRewards.ClaimFlags40[4], 0xFE);
  // Flag 8 set one at a time is bit 0 of the first byte and outlives a
  // later reset; flag 40 goes with it.
  Claim(46, std::string(5, '\0'));
  Claim(47, Bytes().u16(8).u8(1).s);
  EXPECT_EQ(stage_->FRewards.ClaimFlags40[0], 0x01);
  Claim(47, Bytes().u16(40).u8(1).s);
  Claim(51, {});
  EXPECT_TRUE(TestClaimFlag40(*stage_, 8));
  EXPECT_FALSE(TestClaimFlag40(*stage_, 40));
}

TEST_F(RewardState, CountersAreFilledWholeOrOneEntryAndTheFirstOfAKindIsFound) {
  Claim(48, Bytes().u8(5).u16(0).u8(5).u16(3).u8(2).u16(0x1234).u8(0).u16(0).u8(9).u16(65535).s);
  EXPECT_EQ(FindRewardCounter(*stage_, 5).Value, 0) << "the first entry of kind 5 wins";
  EXPECT_EQ(FindRewardCounter(*stage_, 2).Value, 0x1234);
  EXPECT_EQ(FindRewardCounter(*stage_, 9).Value, 65535);
  const TRewardCounter none = FindRewardCounter(*stage_, 77);
  EXPECT_EQ(none.Kind, 0);
  EXPECT_EQ(none.Value, 0);

  Claim(49, Bytes().u8(1).u8(6).u16(40).s);
  EXPECT_EQ(FindRewardCounter(*stage_, 6).Value, 40);
  EXPECT_EQ(FindRewardCounter(*stage_, 5).Value, 3) << "entry 1 became kind 6";
  // Entries outside 1..5 change nothing; a short whole list raises and
  // keeps the old entries.
  Claim(49, Bytes().u8(6).u8(8).u16(1).s);
  Claim(49, Bytes().u8(0).u8(8).u16(1).s);
  EXPECT_EQ(FindRewardCounter(*stage_, 8).Kind, 0);
  EXPECT_ANY_THROW(Claim(48, std::string(14, '\x01')));
  EXPECT_EQ(FindRewardCounter(*stage_, 6).Value, 40);
  // A missing value ends the message after the kind byte was kept.
  EXPECT_ANY_THROW(Claim(49, Bytes().u8(5).u8(11).u8(1).s));
  EXPECT_EQ(R().RewardCounters[4].Kind, 11);
}

TEST_F(RewardState, TheEventRecordAndTheEventClockPairAreKeptAsTheyCame) {
  Claim(57, Bytes().u8(1).u8(2).u8(3).u8(4).u8(5).u8(6).u8(7).s);
  EXPECT_EQ(R().EventRecord, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_ANY_THROW(Claim(57, Bytes().u8(9).u8(9).s));
  EXPECT_EQ(R().EventRecord[0], 1) << "a short record keeps the old one";
  qel_NowTime = 123456;
  // 46000.25 days as an IEEE double, little-endian.
  Claim(60, Bytes().u32(0x00000000).u32(0x40E67608).s);
  EXPECT_EQ(R().EventClockTicks, 123456u);
  EXPECT_DOUBLE_EQ(R().EventClockDate, 46000.25);
}

}  // namespace

namespace {

// Kind 46 takes its five flag bytes, then lists the special items claimed
// from what follows them.
TEST_F(RewardState, ClaimFlagsWholeThenListTheSpecialItemsClaimed) {
  ASSERT_NE(qel_MorvForm, nullptr);
  Claim(46, Bytes().u8(0x01).u8(0).u8(0).u8(0).u8(0x80).u16(37269).u8(1).u8(3).s);
  EXPECT_TRUE(TestClaimFlag40(*stage_, 8));
  EXPECT_EQ(R().ClaimFlags40[4], 0x80);
  ASSERT_TRUE(qel_MorvForm->FShown);
  EXPECT_EQ(qel_MorvForm->FTitle, plat::Utf8ToGbk("特殊物品领取纪录"));
  EXPECT_EQ(qel_MorvForm->FLines.size(), 1u);
  qel_MorvForm->CloseForm();
  // The other flag kinds open no list.
  Claim(47, Bytes().u16(3).u8(1).s);
  Claim(52, std::string(800, '\0'));
  EXPECT_FALSE(qel_MorvForm->FShown);
}

}  // namespace
