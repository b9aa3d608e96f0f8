// A Q-pet trade as both sides meet it: the server's messages open the trade
// window on the owner's or the buyer's side, the buyer picks items in the
// offer window and offers them, the server's adds and removes move them out
// of and back into the bags, money and confirmations show, and the trade
// completes or is cancelled.
#include "features/pets/pet_trade_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "features/pets/pet_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"

namespace {

using namespace pettest;

constexpr int32_t kPartner = 50123;

std::string TradeOpen(int32_t starter, int32_t partner, uint16_t kind = 52006) {
  return Bytes()
      .u8(27)
      .u32(static_cast<uint32_t>(starter))
      .u32(static_cast<uint32_t>(partner))
      .u8(60)
      .u32(1200)
      .u8(70).u8(20).u8(11).u8(12).u8(13).u8(14).u8(20).u8(1).u8(3)
      .u16(kind)
      .raw("Mimi")
      .s;
}

std::string Offered(uint8_t mode, std::vector<std::vector<int>> entries) {
  Bytes b;
  b.u8(28).u32(0).u8(mode);
  for (const auto& e : entries)
    b.u16(static_cast<uint16_t>(e[0])).u16(static_cast<uint16_t>(e[1])).u8(static_cast<uint8_t>(e[2])).u8(0);
  return b.s;
}

class PetTradeTest : public PetWindowFixture {
 protected:
  void SetUp() override {
    PetWindowFixture::SetUp();
    qel_GameSet->Option(75) = 1;
    const int slot = qel_Players->AddPlayer(kPartner);
    qel_Players->GetPlayer(slot)->SetName("Lin");
    for (uint16_t code : {30001, 30002, 30003}) {
      ItemRecord& r = items_.Add(code);
      r.Kind = kFoodItemKind;
      r.DropClass = 1;
    }
    items_.Add(52011).StandardGrade = 200;
  }
  int32_t Held(uint16_t code) { return qel_Role1->CountItemEntries(code); }
};

TEST_F(PetTradeTest, TheBuyerOffersItemsAndACancelReturnsThem) {
  qel_Role1->AddItem(30001, 0, 5, 0);
  qel_Role1->AddItem(30002, 0, 0, 0);
  Dispatch(183, TradeOpen(kPartner, qel_Role1->FRoleId));
  ASSERT_NE(zuvy_PetTradeForm1, nullptr);
  Tzuvy_PetTradeForm& w = *zuvy_PetTradeForm1;
  EXPECT_EQ(w.FSide, 2);
  EXPECT_EQ(w.FOwnerName, "Lin");
  EXPECT_EQ(w.FSick, 1);
  EXPECT_EQ(w.FMood, 3);  // mood value 20
  EXPECT_EQ(w.FPortrait.Figure, PetSpriteOfKind(52006));
  Frame();

  // The offer window: one item picked (reserved, out of the bag grid), then
  // offered as 24 entries.
  Press(qel_input::kButtonLeft, *w.FOfferButton);
  ASSERT_NE(w.FOfferForm, nullptr);
  Tzuvy_ItemSelectForm& o = *w.FOfferForm;
  o.SelectTab(3);
  EXPECT_TRUE(o.Pick(3, 0));
  EXPECT_EQ(qel_Role1->Bag(3)[0].State, 21);
  Sent();
  o.OfferClick();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  Bytes expected;
  expected.u8(151).u8(23).u8(1).u16(30001).u16(0).u8(5).u8(1);
  for (int i = 1; i < 24; ++i) expected.u16(0).u16(0).u8(0).u8(1);
  EXPECT_EQ(sent[0], expected.s);
  EXPECT_EQ(qel_Role1->Bag(3)[0].State, 0) << "the reservation ends with the offer";
  Frame();

  // The server adds it: it leaves the buyer's bag; a right click withdraws.
  Dispatch(183, Offered(1, {{30001, 0, 5}}));
  EXPECT_EQ(w.FItemCount, 1);
  EXPECT_EQ(Held(30001), 0);
  w.PetSlotRightPressed(*w.FSlots[0]);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(23).u8(2).u16(30001).u16(0).u8(5).u8(1).s});
  Dispatch(183, Bytes().u8(29).u32(0).u32(700).s);
  EXPECT_EQ(w.FMoneyLabel->Caption, "700");
  Dispatch(183, Bytes().u8(31).u8(1).u32(kPartner).s);
  EXPECT_EQ(w.FChangesAllowed, 0);
  EXPECT_EQ(LastNotice(), "Lin" + G("已经确认交易"));
  Dispatch(183, Bytes().u8(31).u8(3).u32(kPartner).s);
  EXPECT_EQ(w.FChangesAllowed, 1);

  // Cancelled: the offered item comes back.
  Dispatch(183, Bytes().u8(31).u8(0).u32(kPartner).s);
  EXPECT_EQ(Held(30001), 1);
  EXPECT_EQ(LastNotice(), G("交易取消"));
  Frame();
  EXPECT_FALSE(w.Visible);
}

TEST_F(PetTradeTest, ARightClickWithdrawsAnOfferOnlyBeforeAConfirm) {
  qel_Role1->AddItem(30001, 0, 5, 0);
  Dispatch(183, TradeOpen(kPartner, qel_Role1->FRoleId));
  ASSERT_NE(zuvy_PetTradeForm1, nullptr);
  Tzuvy_PetTradeForm& w = *zuvy_PetTradeForm1;
  Dispatch(183, Offered(1, {{30001, 0, 5}}));
  Frame();
  Sent();

  // The partner confirmed: the click does nothing at all, the window stays modal.
  Dispatch(183, Bytes().u8(31).u8(1).u32(kPartner).s);
  ASSERT_EQ(qel_MenuHandler->ModalWindow, &w);
  Press(qel_input::kButtonRight, *w.FSlots[0]);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);

  // Withdrawn: the offer again open, the click asks to withdraw and lets
  // the rest of the screen be used.
  Dispatch(183, Bytes().u8(31).u8(3).u32(kPartner).s);
  Press(qel_input::kButtonRight, *w.FSlots[0]);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Bytes().u8(151).u8(23).u8(2).u16(30001).u16(0).u8(5).u8(1).s});
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
}

TEST_F(PetTradeTest, TheOwnerGivesThePetAndIsPaid) {
  GivePet();
  qel_Role1->FMoney = 100;
  Sent();
  Dispatch(183, TradeOpen(qel_Role1->FRoleId, kPartner));
  ASSERT_NE(zuvy_PetTradeForm1, nullptr);
  Tzuvy_PetTradeForm& w = *zuvy_PetTradeForm1;
  EXPECT_EQ(w.FSide, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(151).u8(23).u8(1).u16(52006).u16(0).u8(0).u8(1).s});
  EXPECT_EQ(w.FPartnerName, "Lin");
  // The owner offers no money or items.
  w.MoneyClick();
  EXPECT_EQ(LastNotice(), G("拥有Q宝的交易方,无法使用此按钮!"));
  w.OfferClick();
  EXPECT_EQ(w.FOfferForm, nullptr);
  Frame();

  // Five items: three rows, eight in all.
  Dispatch(183, Offered(1, {{30001, 0, 0}, {30002, 0, 0}, {30003, 0, 0}, {30001, 1, 0}, {30002, 1, 0}}));
  EXPECT_EQ(w.FOfferScroll.Rows, 8);
  // The arrows scroll to the last occupied row and carry the thumb along
  // its track (136 to 289).
  const struct {
    Tqel_Button* arrow;
    int32_t top, thumb;
  } steps[] = {{w.FOffersDownButton, 1, 212},
               {w.FOffersDownButton, 2, 289},
               {w.FOffersDownButton, 2, 289},
               {w.FOffersUpButton, 1, 212}};
  for (const auto& step : steps) {
    Press(qel_input::kButtonLeft, *step.arrow);
    EXPECT_EQ(w.FOfferScroll.Top, step.top);
    EXPECT_EQ(w.FOfferThumb->Top, step.thumb);
  }
  EXPECT_EQ(Held(30001), 0) << "the owner's bags do not hold the buyer's offer";
  Dispatch(183, Offered(1, {{52006, 0, 0}}));
  EXPECT_EQ(w.FPetCount, 1);
  Dispatch(183, Bytes().u8(29).u32(0).u32(500).s);
  Dispatch(183, Bytes().u8(30).s);
  EXPECT_EQ(qel_Role1->FMoney, 600u);
  EXPECT_EQ(Held(30001), 2);
  EXPECT_EQ(LastNotice(), G("完成Q宝交易!"));
  // The pet leaves as abandoned, and the box reports the trade.
  Dispatch(183, Bytes().u8(15).u8(1).s);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(w.FTradePending, 0);
  Frame();
}

TEST_F(PetTradeTest, ATradeOpensOnlyWithItsOptionAndWholeBodies) {
  qel_GameSet->Option(75) = 0;
  Dispatch(183, TradeOpen(kPartner, qel_Role1->FRoleId));
  EXPECT_EQ(zuvy_PetTradeForm1, nullptr);
  qel_GameSet->Option(75) = 1;
  EXPECT_THROW(Dispatch(183, TradeOpen(kPartner, qel_Role1->FRoleId).substr(0, 12)), ERangeError);
  EXPECT_EQ(zuvy_PetTradeForm1, nullptr);
  EXPECT_THROW(Dispatch(183, Bytes().u8(27).u32(0xFFFFFFFF).s), ERangeError);
  Dispatch(183, Bytes().u8(31).u8(4).s);
  EXPECT_EQ(LastNotice(), G("对方可拥有的Q宝数量已满,无法进行Q宝交易"));
}

}  // namespace
