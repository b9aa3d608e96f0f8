// The pet keeper's windows as play meets them: the keeper's service opens
// the shop on its fourteen kinds, a click selects one and shows its price,
// Buy sends the kind's number; the server's pet list (183 sub 12) opens the
// boarded-pet list with each pet's values after its stay and its fee, and
// Claim sends the shown record or refuses for want of money.
#include "features/pets/pet_shop_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/pets/pet_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "platform/errors.h"
#include "scene/events/pelk_event_class.h"

namespace {

using namespace pettest;

// Calendar values: year, month 1..12, day 1..30.
int32_t Calendar(int32_t year, int32_t month, int32_t day) {
  return year * 34560 + (month - 1) * 2880 + (day - 1) * 96;
}

class PetShopTest : public PetWindowFixture {
 protected:
  void SetUp() override {
    PetWindowFixture::SetUp();
    savedClock_ = qel_GameClockCount;
    for (uint16_t kind : {52001, 52011, 52019}) {
      ItemRecord& r = items_.Add(kind);
      r.Price = kind - 50000;
      r.StandardGrade = 200;
    }
  }
  void TearDown() override {
    qel_GameClockCount = savedClock_;
    PetWindowFixture::TearDown();
  }
  void RunKeeperService() {
    TPelk_Effect e;
    e.FType = 19;
    e.FValueA = 38;
    qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  }
  uint32_t savedClock_ = 0;
};

TEST(PetBoarding, DaysFeesAndBonusesOfAStay) {
  const uint32_t saved = qel_GameClockCount;
  qel_GameClockCount = static_cast<uint32_t>(Calendar(3, 4, 5));
  const int32_t boarded = Calendar(3, 3, 20);
  EXPECT_EQ(PetBoardedDays(boarded, Calendar(3, 4, 5)), 15);
  EXPECT_EQ(PetBoardedDays(Calendar(2, 12, 30), Calendar(3, 1, 1)), 1);
  EXPECT_EQ(PetBoardedDays(Calendar(3, 4, 6), Calendar(3, 4, 5)), -1);
  EXPECT_EQ(Tzuvy_PetListForm::ClaimFee(boarded), 150);
  EXPECT_EQ(Tzuvy_PetListForm::ClaimFee(Calendar(4, 1, 1)), -1);
  const struct {
    int32_t tameness, shown;
  } tameness[] = {{30, 45}, {45, 50}, {60, 60}};
  for (const auto& t : tameness)
    EXPECT_EQ(Tzuvy_PetListForm::ShownTameness(t.tameness, boarded), t.shown) << t.tameness;
  EXPECT_EQ(Tzuvy_PetListForm::ShownMood(40, boarded), 0);   // 55
  EXPECT_EQ(Tzuvy_PetListForm::ShownMood(5, boarded), 3);    // 20
  EXPECT_EQ(Tzuvy_PetListForm::ShownMood(90, boarded), 2);   // kept
  // A date after today brings nothing either way.
  EXPECT_EQ(Tzuvy_PetListForm::ShownTameness(30, Calendar(4, 1, 1)), 30);
  qel_GameClockCount = saved;
}

TEST_F(PetShopTest, TheKeeperOpensTheShopAndBuySendsTheKindsNumber) {
  qel_Role1->FMoney = 1234;
  RunKeeperService();
  ASSERT_NE(zuvy_PetStoreForm1, nullptr);
  Tzuvy_PetStoreForm& w = *zuvy_PetStoreForm1;
  ASSERT_EQ(zuvy_PetStore1->Rows.size(), 14u);
  EXPECT_EQ(zuvy_PetStore1->Rows[6].Code, 52011);
  EXPECT_EQ(zuvy_PetStore1->Rows[6].Price, 2011);
  EXPECT_EQ(w.FMoneyLabel->Caption, "1234");
  Frame();
  // The seventh picture: second row, second column.
  Press(qel_input::kButtonLeft, *w.FSlots[6]);
  EXPECT_EQ(w.FSelection, 7);
  EXPECT_EQ(w.FPriceLabel->Caption, "2011");
  EXPECT_EQ(w.FPortrait.Figure, 20509);
  Sent();
  Press(qel_input::kButtonLeft, *w.FBuyButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(7).u8(1).u8(11).s});
  Frame();
  EXPECT_FALSE(w.Visible);

  // The last kind, reached by scrolling one row down.
  RunKeeperService();
  w.FScroll.Down();
  w.SelectEntry(13);
  w.BuyClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(7).u8(1).u8(19).s});
  // Nothing selected: the window closes without a request.
  RunKeeperService();
  w.SelectEntry(2);
  w.ClearClick();
  w.BuyClick();
  EXPECT_TRUE(Sent().empty());
  Frame();

  EXPECT_FALSE(w.Visible);
  // The server's answer: the pet takes the first free record and follows;
  // the money is what the server says.
  Dispatch(183, Bytes().u8(10).u8(0).u8(1).u32(900).s);
  EXPECT_EQ(qel_Role1->FPetIndex, 1);
  EXPECT_EQ(qel_Role1->FMoney, 900u);
  EXPECT_EQ(LastNotice(), G("购买Q宝成功!"));
  Dispatch(183, Bytes().u8(10).u8(0).u8(2).u32(800).s);
  EXPECT_EQ(qel_Role1->FMoney, 800u);
  EXPECT_EQ(LastNotice(), G("购买Q宝失败!"));
  EXPECT_THROW(Dispatch(183, Bytes().u8(10).u8(0).u8(1).u16(9).s), ERangeError);
  EXPECT_EQ(qel_Role1->FPetIndex, 1);
  // With a pet beside the player the keeper refuses.
  GivePet();
  RunKeeperService();
  Frame();
  EXPECT_FALSE(w.Visible);
}

TEST_F(PetShopTest, TheServersPetListOpensTheBoardedPetsAndClaims) {
  qel_GameClockCount = static_cast<uint32_t>(Calendar(3, 4, 5));
  TPetFields a;
  a.name = "Ami";
  a.tameness = 30;
  TPetFields b;
  b.name = "Bo";
  b.kind = 52011;
  // Two records in care, boarded on 3/20 of the same year.
  std::string list = Bytes().u8(12).u8(2).s;
  for (const TPetFields* p : {&a, &b}) {
    std::string r = ListRecord(*p);
    const std::string date = Bytes().u32(static_cast<uint32_t>(Calendar(3, 3, 20))).s;
    // The boarding date sits before the seven skill values.
    r.replace(r.size() - 28 - 4, 4, date);
    list += r;
  }
  qel_Role1->FMoney = 149;
  Dispatch(183, list);
  ASSERT_NE(zuvy_PetListForm1, nullptr);
  Tzuvy_PetListForm& w = *zuvy_PetListForm1;
  EXPECT_EQ(w.FCount, 2);
  EXPECT_EQ(w.FIndex, 1);
  EXPECT_EQ(w.FPortrait.Figure, PetSpriteOfKind(52006));
  EXPECT_EQ(Tzuvy_PetListForm::ClaimFee(qel_Role1->FPets[1].BoardedAt), 150);
  Frame();
  Press(qel_input::kButtonLeft, *w.FNextButton);
  EXPECT_EQ(w.FIndex, 2);
  Press(qel_input::kButtonLeft, *w.FNextButton);
  EXPECT_EQ(w.FIndex, 2) << "no third record";
  // 149 money for a fee of 150: refused, and the window closes.
  Sent();
  Press(qel_input::kButtonLeft, *w.FClaimButton);
  EXPECT_EQ(LastNotice(), G("银两不足,无法领取Q宝"));
  EXPECT_TRUE(Sent().empty());
  qel_Role1->FMoney = 150;
  Dispatch(183, list);
  w.NextClick();
  w.ClaimClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(11).u8(2).s});
  // Sub 22 fills the records without a window.
  Frame();
  EXPECT_FALSE(w.Visible);
  list[0] = 22;
  Dispatch(183, list);
  Frame();
  EXPECT_FALSE(w.Visible);
}

}  // namespace
