// The crew post window: the labels of a ship's masts, gun decks and repair
// rooms, the drop-down that loses a post once a crew member holds it, the
// request of OK with the captain's own posts, and the way on to setting out
// (before departure) or back to the sea (from the panel's command).
#include <gtest/gtest.h>

#include "features/sea/crew_posts.h"
#include "features/sea/sea_fixture.h"
#include "features/sea/sea_invitation.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"

namespace {

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class CrewPosts : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    AddPlayer(kOwnId, "me");
    AddPlayer(20, "ann");
    AddPlayer(21, "bo");
  }
  void TearDown() override {
    if (qel_AllotWork) qel_AllotWork->CloseWindow();
    SeaFixture::TearDown();
  }
  // A kind-3 ship with masts 12 and 13, guns 21..23 and repair room 51,
  // boarded on the world map; ann and bo come aboard.
  void BoardWithCrew() {
    const std::string parts = Bytes()
                                  .u8(4).u8(12).u8(100).u8(5).u8(13).u8(100)
                                  .u8(7).u8(21).u8(10).u8(8).u8(22).u8(10).u8(9).u8(23).u8(10)
                                  .u8(10).u8(51).u8(10)
                                  .s;
    Sea(Bytes().u8(30).u32(kOwnId).u8(3).str8("flag").raw(parts).s);
    Sea(Bytes().u8(33).u8(2).u16(60).s);
    ASSERT_NE(qel_InvitManGetOnShip, nullptr);
    Sea(Bytes().u8(18).u32(20).s);
    Sea(Bytes().u8(18).u32(21).s);
  }
  // OK in the invitation window with guests goes on to the posts.
  void OpenBeforeDeparture() {
    BoardWithCrew();
    qel_InvitManGetOnShip->FOkButton->OnPress();
    ASSERT_NE(qel_AllotWork, nullptr);
  }
  TMorv_AllotWork& W() { return *qel_AllotWork; }
  void Choose(int slot, const char* label) {
    W().FPostButtons[static_cast<size_t>(slot)]->MouseDown(ssLeft, 2, 2);
    ASSERT_EQ(W().FOpenSlot, slot);
    const auto& free = W().FFreeList;
    const auto it = std::find(free.begin(), free.end(), G(label));
    ASSERT_NE(it, free.end()) << label;
    W().ChoosePost(static_cast<int32_t>(it - free.begin()));
  }
  std::vector<std::string> Utf8(const std::vector<std::string>& gbk) {
    std::vector<std::string> out;
    for (const auto& s : gbk) out.push_back(plat::GbkToUtf8(s));
    return out;
  }
};

TEST_F(CrewPosts, LabelsAndTheirCodes) {
  const struct {
    uint8_t code;
    const char* label;
  } cases[] = {{1, "第一桅杆"},  {5, "第五桅杆"},   {10, "第一炮舱"}, {16, "第七炮舱"},
               {20, "第一修复室"}, {26, "第七修复室"}, {0, ""},        {6, ""},
               {9, ""},          {17, ""},          {19, ""},       {27, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(plat::GbkToUtf8(PostLabel(c.code)), c.label) << int(c.code);
    if (*c.label) {
      EXPECT_EQ(PostCodeOfLabel(PostLabel(c.code)), c.code);
    }
  }
  EXPECT_EQ(PostCodeOfLabel(G("待命")), 0);
  EXPECT_EQ(PostCodeOfLabel(G("第十一桅杆")), 0);
}

TEST_F(CrewPosts, TwoMastsThreeGunsAndARepairRoomGiveSevenLabels) {
  OpenBeforeDeparture();
  const std::vector<std::string> full{"第一桅杆", "第二桅杆", "第一炮舱", "第二炮舱",
                                      "第三炮舱", "第一修复室", "待命"};
  EXPECT_EQ(Utf8(W().FFullList), full);
  EXPECT_EQ(Utf8(W().FFreeList), full);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_AllotWork);
  EXPECT_EQ(W().FCloseButton, nullptr);  // before departure only OK ends it
  EXPECT_NE(W().FPostButtons[2], nullptr);
  EXPECT_NE(W().FPostButtons[3], nullptr);
  EXPECT_EQ(W().FPostButtons[4], nullptr);
  EXPECT_EQ(W().GunDeckPartName(1), qel_CtrlBoat->GetPartName(21));
}

TEST_F(CrewPosts, AChosenPostLeavesTheDropDownUntilReset) {
  OpenBeforeDeparture();
  Choose(2, "第二炮舱");
  EXPECT_EQ(plat::GbkToUtf8(W().FLabels[2]), "第二炮舱");
  EXPECT_EQ(W().FPop->FCount, 6);
  EXPECT_EQ(Utf8(W().FFreeList),
            (std::vector<std::string>{"第一桅杆", "第二桅杆", "第一炮舱", "第三炮舱", "第一修复室", "待命"}));
  // Standby is never taken away.
  Choose(3, "待命");
  EXPECT_EQ(W().FFreeList.size(), 6u);
  Choose(3, "第一炮舱");
  EXPECT_EQ(W().FFreeList.size(), 5u);
  W().FResetButton->OnPress();
  EXPECT_EQ(W().FFreeList.size(), 7u);
  EXPECT_TRUE(W().FLabels[2].empty());
}

TEST_F(CrewPosts, OkSendsTheCrewsPostsThenTheCaptainsAndAsksToSetOut) {
  OpenBeforeDeparture();
  Choose(2, "第二炮舱");
  Choose(3, "第一桅杆");
  Sent();
  W().FOkButton->OnPress();
  // ann gun deck 2 (11), bo mast 1 (1); the captain takes the first mast,
  // gun deck and repair room still free: mast 2, gun deck 1, repair room 1.
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{
                                "9C 0F 14 00 00 00 0B 15 00 00 00 01 07 00 00 00 02 07 00 00 00 0A "
                                "07 00 00 00 14"});
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(plat::GbkToUtf8(qel_OKCancelForm->FPrompt.Text), "确定要出海吗？");
  EXPECT_EQ(qel_OKCancelForm->FTag, 0);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 12 01"});
  EXPECT_EQ(qel_AllotWork, nullptr);
}

TEST_F(CrewPosts, AtSeaTheAssignCommandOpensItAndOkClosesIt) {
  BoardWithCrew();
  qel_InvitManGetOnShip->CloseWindow();
  // Reply 20: ann stands by (an empty box, sent as nothing), bo holds a
  // second repair room this ship does not have.
  Sea(Bytes().u8(20).u8(1).u32(20).u8(0).u32(21).u8(21).s);
  qel_CtrlBoat->DoCommand(5);
  ASSERT_NE(qel_AllotWork, nullptr);
  EXPECT_EQ(W().FKind, 2);
  EXPECT_NE(W().FCloseButton, nullptr);
  EXPECT_TRUE(W().FLabels[2].empty());
  EXPECT_EQ(plat::GbkToUtf8(W().FLabels[3]), "第二修复室");
  Sent();
  W().FOkButton->OnPress();
  // bo's label is not among this ship's posts: sent as nothing; the free
  // list still holds every post, so the captain takes the first of each.
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{
                                "9C 0F 07 00 00 00 01 07 00 00 00 0A 07 00 00 00 14"});
  EXPECT_EQ(qel_AllotWork, nullptr);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
}

}  // namespace
