// The coupon slot machine: opened by a slot coupon from the bag or by the
// scene's services, pulled by its lever, spun by the server's result
// messages (190/16, 169/184, 169/151 kind 58) and its bonus (189/72).
#include <set>

#include "features/tablegames/chance/chance_fixture.h"
#include "handlers/hosts/effect_host_answers.h"

namespace chance_test {
namespace {

class CouponMachine : public ChanceFixture {
 protected:
  static constexpr uint16_t kCoupon = 41500, kMarked = 41409;
  void SetUp() override {
    ChanceFixture::SetUp();
    ItemRecord& c = Item(kCoupon, 30, 0, "幸运券");
    c.ItemClass = 1;
    c.ClassParam = 3;
    for (int i = 0; i < 9; ++i) {
      c.SpeakerData[i] = static_cast<uint16_t>(41400 + i);
      Item(static_cast<uint16_t>(41400 + i), 30, 0, "奖品");
    }
    c.SpeakerValue = kMarked;
  }
  TMorv_Laba& M() { return *qel_MorvLaba; }
  void Pull() { M().MouseDown(0, M().Left + TMorv_Laba::kWidth + 10, M().Top + 40); }
  // Frames until the result is announced; the steps each reel stopped at.
  std::array<uint16_t, 3> RunReels() {
    std::array<uint16_t, 3> stoppedAt{};
    // A rearmed machine (a bonus, the single-prize mode of an event kind)
    // is idle again rather than announced.
    for (int i = 0; i < 5000 && !M().FAnnounced && M().FBusy; ++i) {
      Frame();
      for (int r = 0; r < 3; ++r)
        if (M().FReels[r].FReelStopped && stoppedAt[r] == 0)
          stoppedAt[r] = M().FReels[r].FReelSteps;
    }
    EXPECT_TRUE(M().FAnnounced || !M().FBusy);
    return stoppedAt;
  }
  uint16_t Shown(int r) { return M().FPrizes[M().FReels[r].FStrip[M().FReels[r].FReelIndex]].Item; }
};

TEST_F(CouponMachine, ACouponOpensItsOwnMachineAndTheReelsStopOnTheResult) {
  UseWith(kCoupon);
  ASSERT_NE(qel_MorvLaba, nullptr);
  EXPECT_EQ(M().FKind, TMorv_Laba::kSingleKind);
  EXPECT_EQ(M().FTitle, G("幸运券"));
  EXPECT_EQ(M().FPrizes[4].Item, 41404);
  EXPECT_EQ(M().FMarkedItem, kMarked);
  Give(kCoupon);
  Pull();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0xA2, 0x32, kCoupon & 0xFF, kCoupon >> 8})});
  Dispatch(190, Bytes().u8(16).u16(41403).s);
  ASSERT_TRUE(M().FBusy);
  std::array<uint8_t, 3> places{};
  for (int r = 0; r < 3; ++r) places[r] = static_cast<uint8_t>(M().FReels[r].FReelStopAt - 45);
  const auto stoppedAt = RunReels();
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(stoppedAt[r], 45 + places[r]) << "reel " << r;
    EXPECT_EQ(Shown(r), 41403) << "reel " << r;
  }
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("获得") + G("奖品")});
  EXPECT_EQ(M().FPendingSingle, 41403) << "kept until the next click";
  EXPECT_TRUE(M().FLeverReady) << "the single-prize mode is rearmed at once";
  EXPECT_EQ(qel_Role1->CountIdleItems(41403), 0) << "the coupon's own prize is not added here";
  // Without a coupon the next pull is refused.
  qel_Role1->ClearInventory();
  Pull();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("拉霸券不足!")});
  EXPECT_EQ(M().FPendingSingle, 0);
}

TEST_F(CouponMachine, NoLineAndUnknownResults) {
  UseWith(kCoupon);
  ASSERT_NE(qel_MorvLaba, nullptr);
  // A result on no reel starts nothing.
  Dispatch(169, Bytes().u8(184).u16(12345).s);
  EXPECT_FALSE(M().FBusy);
  // The marked item stops the reels on three different pictures.
  Dispatch(169, Bytes().u8(184).u16(kMarked).s);
  ASSERT_TRUE(M().FBusy);
  RunReels();
  const std::set<uint16_t> shown{Shown(0), Shown(1), Shown(2)};
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_TRUE(M().FResultName.empty()) << "the marked item has no record here";
  // The claim family's kind 58 spins the machine too.
  M().MouseDown(0, 0, 0);
  Dispatch(169, Bytes().u8(151).u8(58).u16(41401).s);
  EXPECT_TRUE(M().FBusy);
}

TEST_F(CouponMachine, EventKindFourPullsByRequestAndSpinsItsBonusWithoutAsking) {
  ClientEffectHost().Open("TMorv_Laba", {4});
  ASSERT_NE(qel_MorvLaba, nullptr);
  EXPECT_EQ(M().FKind, 4);
  EXPECT_TRUE(ClientEffectHost().WindowOpen("TMorv_Laba"));
  Pull();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x88})});
  Dispatch(189, Bytes().u8(72).u16(28312).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("恭喜获得\"拉霸加码送\"一次机会")});
  Dispatch(190, Bytes().u8(16).u16(28055).s);
  EXPECT_FALSE(M().FCloseButton->Visible) << "no closing during a spin";
  RunReels();
  EXPECT_TRUE(M().FCloseButton->Visible);
  EXPECT_EQ(M().FTitle, G("拉霸加码送"));
  EXPECT_EQ(M().FPrizes[0].Item, 28312);
  Pull();
  EXPECT_TRUE(Sent().empty()) << "the bonus spins without the server";
  EXPECT_TRUE(M().FBusy);
  RunReels();
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Shown(r), 28312);
}

TEST_F(CouponMachine, EventKindsAddTheirPrizeToTheBagAndClosingHandsOverTheBonus) {
  Item(28055, 30, 0, "药");
  Item(28312, 30, 0, "加码");
  ClientEffectHost().Open("TMorv_Laba", {4});
  ASSERT_NE(qel_MorvLaba, nullptr);
  Pull();
  Sent();
  Dispatch(189, Bytes().u8(72).u16(28312).s);
  Dispatch(190, Bytes().u8(16).u16(28055).s);
  ASSERT_TRUE(M().FBusy);
  EXPECT_EQ(qel_Role1->CountIdleItems(28055), 1) << "added when the spin starts";
  RunReels();
  EXPECT_EQ(qel_Role1->CountIdleItems(28055), 1) << "added once";
  TakeNotices();
  // Closed with the bonus pending: named and added without a spin.
  M().FCloseButton->OnPress();
  EXPECT_EQ(qel_MorvLaba, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("获得") + G("加码")});
  EXPECT_EQ(qel_Role1->CountIdleItems(28312), 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CouponMachine, KindFiveShowsThePicturesMappedToTheResult) {
  Give(37279);
  ClientEffectHost().Open("TMorv_Laba", {5});
  ASSERT_NE(qel_MorvLaba, nullptr);
  std::set<uint16_t> seen;
  for (int spin = 0; spin < 40; ++spin) {
    ASSERT_TRUE(M().StartSpin(37125));
    const uint16_t shown = M().FDisplayItem;
    EXPECT_TRUE(shown == 37270 || shown == 37271) << shown;
    seen.insert(shown);
    M().FBusy = false;
  }
  EXPECT_EQ(seen.size(), 2u) << "both places come up";
  // The flag of 189/62 makes the lever close the machine.
  Dispatch(189, Bytes().u8(62).u8(1).s);
  EXPECT_EQ(qel_Role1->FSlotEventPlayed, 1);
  M().FLeverReady = true;
  Pull();
  EXPECT_EQ(qel_MorvLaba, nullptr);
}

TEST_F(CouponMachine, ReelSpeedsByPicturesPassed) {
  const std::pair<uint16_t, uint8_t> cases[] = {{1, 10},  {3, 10},  {4, 20},  {9, 30},  {12, 40},
                                                {13, 50}, {41, 50}, {42, 40}, {45, 30}, {48, 20},
                                                {51, 10}, {54, 10}, {55, 50}, {0, 50}};
  for (const auto& [steps, speed] : cases)
    EXPECT_EQ(TMorv_Laba::ReelSpeedFor(steps), speed) << steps;
}

TEST_F(CouponMachine, NoLineListsOfTheEventKinds) {
  ClientEffectHost().Open("TMorv_Laba", {7});
  ASSERT_NE(qel_MorvLaba, nullptr);
  for (uint16_t item : {28291, 28295, 28302, 0}) EXPECT_TRUE(M().IsNoLineResult(item)) << item;
  for (uint16_t item : {63035, 58181, 40332}) EXPECT_FALSE(M().IsNoLineResult(item)) << item;
  // Result 0 is a no-line result: the reels stop on three pictures.
  ASSERT_TRUE(M().StartSpin(0));
}

}  // namespace
}  // namespace chance_test
