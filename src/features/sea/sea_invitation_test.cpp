// The captain's invitation window: opened by the supplies of a ship that
// carries guests, its places by ship kind, the guests the sailing panel's
// replies add and remove, the pick of a player to invite with its refusals,
// sending guests off, and OK on to setting out.
#include <gtest/gtest.h>

#include "features/sea/sea_fixture.h"
#include "features/sea/sea_invitation.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_world.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_input_rules.h"
#include "gui/widgets/qel_button.h"
#include "world/man/followers.h"
#include "world/man/man.h"

namespace {

class SeaInvitations : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    AddPlayer(kOwnId, "me");
    AddMan(kOwnId, "me");
  }
  void TearDown() override {
    if (qel_InvitManGetOnShip) qel_InvitManGetOnShip->CloseWindow();
    SeaFixture::TearDown();
  }
  // On the world map (scene kind 0) reply 33 goes straight on to the
  // invitations for ships that carry guests.
  void BoardAndOffer(uint8_t kind) {
    BoardOwnShip(kind);
    Sea(Bytes().u8(33).u8(2).u16(40).s);
  }
  TMorv_InvitManGetOnShip& W() { return *qel_InvitManGetOnShip; }
  // The map pick as the player makes it: the mouse rests on the object and
  // presses outside every window.
  void PickOnMap(Tqel_HoverTarget* target) {
    qel_MenuHandler->Hovered = target;
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 20, 20);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 20, 20);
  }
  void ClickPickText() { W().MouseDown(ssLeft, W().Left + 30, W().Top + 60); }
};

TEST_F(SeaInvitations, PlacesFollowTheShipKind) {
  const struct {
    uint8_t kind;
    bool window;
    uint8_t places;
  } cases[] = {{1, false, 0}, {2, true, 1}, {3, true, 3}, {4, true, 4},
               {5, true, 6},  {6, true, 6}, {7, true, 1}, {8, true, 0}};
  for (const auto& c : cases) {
    BoardAndOffer(c.kind);
    EXPECT_EQ(qel_InvitManGetOnShip != nullptr, c.window) << int(c.kind);
    if (qel_InvitManGetOnShip) {
      EXPECT_EQ(W().FPlaces, c.places) << int(c.kind);
      EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_InvitManGetOnShip);
      W().CloseWindow();
    } else {
      EXPECT_EQ(plat::GbkToUtf8(qel_OKCancelForm->FPrompt.Text), "确定要出海吗？");
      qel_OKCancelForm->CancelClick();
    }
  }
}

TEST_F(SeaInvitations, TheSuppliesOfAGuestShipLeadToTheInvitations) {
  Map(9853);
  qel_Role1->FMoney = 100000;
  BoardOwnShip(3);
  Sea(Bytes().u8(33).u8(2).u16(60).s);
  ASSERT_NE(qel_SeaSupply, nullptr);
  qel_SeaSupply->FOkButton->OnPress();
  ASSERT_NE(qel_InvitManGetOnShip, nullptr);
  EXPECT_EQ(W().FPlaces, 3);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
}

TEST_F(SeaInvitations, GuestsComeAndGoWithThePanelsReplies) {
  AddPlayer(20, "ann");
  AddPlayer(21, "bo");
  BoardAndOffer(3);
  Sea(Bytes().u8(16).u32(20).u8(1).s);  // accepted
  Sea(Bytes().u8(16).u32(22).u8(2).s);  // refused
  Sea(Bytes().u8(18).u32(21).s);        // came aboard
  EXPECT_EQ(W().FGuests, (std::vector<std::string>{"ann", "bo"}));
  Sea(Bytes().u8(19).u32(21).s);
  EXPECT_EQ(W().FGuests, (std::vector<std::string>{"ann"}));
  // A click on a guest asks to send him off; yes sends 156/29 and the name
  // stays until he has left.
  Sent();
  W().MouseDown(ssLeft, W().Left + 50, W().Top + 85);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(plat::GbkToUtf8(qel_OKCancelForm->FPrompt.Text), "你是否要请ann下船？");
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 1D 14 00 00 00"});
  EXPECT_EQ(W().FGuests.size(), 1u);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_InvitManGetOnShip);
  // The second button sends every listed guest off at once.
  W().AddGuest("bo");
  W().AddGuest("gone");
  W().FDismissButton->OnPress();
  EXPECT_EQ(ShipRequests(), (std::vector<std::string>{"9C 1D 14 00 00 00", "9C 1D 15 00 00 00"}));
  EXPECT_TRUE(W().FGuests.empty());
  ASSERT_NE(qel_InvitManGetOnShip, nullptr);
}

TEST_F(SeaInvitations, OkWithoutGuestsAsksToSetOut) {
  for (const bool yes : {false, true}) {
    BoardAndOffer(2);
    Sent();
    W().FOkButton->OnPress();
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FTag, 927);
    if (yes) {
      qel_OKCancelForm->OkClick();
      // The captain alone takes the first mast, gun deck and repair room.
      EXPECT_EQ(ShipRequests(),
                (std::vector<std::string>{"9C 0F 07 00 00 00 01 07 00 00 00 0A 07 00 00 00 14", "9C 12 01"}));
    } else {
      qel_OKCancelForm->CancelClick();
      EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 12 02"});
    }
    EXPECT_EQ(qel_InvitManGetOnShip, nullptr);
  }
}

TEST_F(SeaInvitations, APickedPlayerIsCheckedBeforeTheInvitation) {
  BoardAndOffer(3);
  Tqel_Man* other = AddMan(30, "cy");
  struct Case {
    const char* what;
    std::function<void(Tqel_Man&)> set;
    uint8_t ownFigure;
    const char* notice;  // nullptr: invited
  } cases[] = {
      {"pet", [](Tqel_Man& m) { m.AttachPet(3, "cat"); }, 1, "宠物不能带上船"},
      {"escort", [](Tqel_Man& m) { m.AttachCar(1); }, 1, "运镖不能上船"},
      {"horse", [](Tqel_Man& m) { m.FHorse = std::make_unique<Tqel_Horse>(m); }, 1, "带马不能上船"},
      {"plain, merchant captain", [](Tqel_Man&) {}, 12, "只能邀请商人"},
      {"merchant, plain captain", [](Tqel_Man& m) { m.SetBodyFigure(140); }, 1, "不能邀请商人"},
      {"two merchants", [](Tqel_Man& m) { m.SetBodyFigure(11); }, 18, nullptr},
      {"plain", [](Tqel_Man&) {}, 1, nullptr},
  };
  for (const Case& c : cases) {
    other->DetachPet();
    other->DetachCar();
    other->FHorse.reset();
    other->SetBodyFigure(1);
    c.set(*other);
    sea::OwnMan()->SetBodyFigure(c.ownFigure);
    ClickPickText();
    EXPECT_FALSE(W().Visible) << c.what;
    EXPECT_EQ(qel_Cursor->Kind, 6) << c.what;
    Sent();
    const size_t notices = Notices().size();
    PickOnMap(other);
    EXPECT_TRUE(W().Visible) << c.what;
    if (c.notice) {
      EXPECT_TRUE(ShipRequests().empty()) << c.what;
      EXPECT_EQ(LastNotice(), c.notice) << c.what;
    } else {
      EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 0D 1E 00 00 00"}) << c.what;
      EXPECT_EQ(Notices().size(), notices) << c.what;
    }
  }
  // The own character, or nothing at all, sends nothing.
  for (Tqel_HoverTarget* target : {static_cast<Tqel_HoverTarget*>(sea::OwnMan()),
                                   static_cast<Tqel_HoverTarget*>(nullptr)}) {
    ClickPickText();
    Sent();
    PickOnMap(target);
    EXPECT_TRUE(ShipRequests().empty());
    EXPECT_TRUE(W().Visible);
  }
}

TEST_F(SeaInvitations, AnExplodedShipSailsAlone) {
  BoardAndOffer(8);
  W().AddGuest("ann");
  ClickPickText();
  EXPECT_TRUE(W().Visible);
  W().MouseDown(ssLeft, W().Left + 50, W().Top + 85);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  // The buttons still work: OK with a guest goes on (to the posts).
  W().FOkButton->OnPress();
  EXPECT_EQ(qel_InvitManGetOnShip, nullptr);
}

}  // namespace
