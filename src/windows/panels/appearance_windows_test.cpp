// The appearance window and the costume list in the game stage: the arrow
// buttons' ranges and skips, the thumbs' snapping, merchant ranges, the
// third rebirth's figure numbers and the request per mode; the costume
// list's click areas, its OK held back until an entry is chosen, the
// female list sent as the male one's tail, the child's request; the
// castration page handing over to the password confirmation.
#include "gui/cursor/qel_cursor.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "windows/command/command_form.h"
#include "windows/panels/costume_forms.h"
#include "windows/panels/face_off_form.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/option_forms.h"
#include "world/man/children.h"

namespace {

class AppearanceWindowsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    for (uint16_t code : {40759, 40785, 48018, 58012, 58016}) Item(code, 30, 0, "变装");
    Look(1, 1);
  }
  void TearDown() override {
    if (qel_FaceOffForm1) qel_FaceOffForm1->CloseWindow();
    if (qel_CutBBInfoForm1) qel_CutBBInfoForm1->CloseWindow();
    if (qel_CastrateInfo1) qel_CastrateInfo1->CloseWindow();
    qel_MenuHandler->ProcessQueues();
    if (qel_DeleteRoleForm) {
      qel_MenuHandler->RemoveWindow(qel_DeleteRoleForm);
      delete qel_DeleteRoleForm;
    }
    ItemUseFixture::TearDown();
  }
  void Look(uint8_t kind, uint8_t body) {
    OwnMan()->Player()->FFigureKind = kind;
    OwnMan()->Player()->FBodyFigure = body;
  }
  Tzuvy_FaceOffForm& Opened(uint8_t face, uint8_t figure, uint8_t mode = 1) {
    if (qel_FaceOffForm1) qel_FaceOffForm1->CloseWindow();
    qel_MenuHandler->ProcessQueues();
    OpenFaceOffForm(face, figure, mode);
    return *qel_FaceOffForm1;
  }
  void UseAlone(uint16_t code) {
    qel_Role1->ClearInventory();
    Give(code, 0, 9);
    ShowTab(3);
    TakeNotices();
    Cell(0).RightMouseDown(0, 0, 0);
  }
};

TEST_F(AppearanceWindowsTest, ArrowsStayInTheirRangesAndSkipTheMissingFigures) {
  Tzuvy_FaceOffForm& w = Opened(4, 4);
  EXPECT_FALSE(w.FFaceUp->Enabled) << "face 4 is the male maximum";
  EXPECT_TRUE(w.FFaceDown->Enabled);
  w.FigureUp();
  EXPECT_EQ(w.FFigure, 6);
  w.FigureDown();
  EXPECT_EQ(w.FFigure, 4);
  Tzuvy_FaceOffForm& f = Opened(128, 132);
  EXPECT_FALSE(f.FFaceDown->Enabled) << "face 128 is the female base";
  f.FigureDown();
  EXPECT_EQ(f.FFigure, 130);
  // The figure thumb dragged to the place of value 5 shows 4, and its
  // release snaps it to 4's place.
  Tzuvy_FaceOffForm& g = Opened(1, 1);
  g.FFigureThumb->MoveTo(248 + (299 - 248) * 4 / 7 + 1);
  EXPECT_EQ(g.FFigure, 4);
  g.PlaceFigureThumb();
  EXPECT_EQ(g.FFigureThumb->Left, 248 + (299 - 248) * 3 / 7);
  g.FFaceThumb->MoveTo(138);
  EXPECT_EQ(g.FFace, 4);
  EXPECT_FALSE(g.FFaceUp->Enabled);
}

TEST_F(AppearanceWindowsTest, AMerchantKeepsToTheMerchantRanges) {
  Look(12, 12);
  Tzuvy_FaceOffForm& w = Opened(12, 12);
  for (int i = 0; i < 20; ++i) {
    w.FaceUp();
    w.FigureUp();
  }
  EXPECT_EQ(w.FFace, 14);
  EXPECT_EQ(w.FFigure, 18);
  for (int i = 0; i < 20; ++i) {
    w.FaceDown();
    w.FigureDown();
  }
  EXPECT_EQ(w.FFace, 11);
  EXPECT_EQ(w.FFigure, 11);
  EXPECT_EQ(Tzuvy_FaceOffForm::PortraitOf(13).Group, 4);
  EXPECT_EQ(Tzuvy_FaceOffForm::PortraitOf(13).Number, 5);
  EXPECT_EQ(Tzuvy_FaceOffForm::PortraitOf(139).Number, 3);
  EXPECT_EQ(Tzuvy_FaceOffForm::PortraitOf(130).Number, 3);
}

TEST_F(AppearanceWindowsTest, TheRequestCarriesTheModeAndTheRebirthFigures) {
  struct Case {
    uint8_t mode;
    bool rebirth;
    uint8_t figure;
    std::string tail;  // the bytes after the check byte
    uint8_t sentFigure;
  };
  const Case cases[] = {
      {0, false, 3, "", 3},
      {1, false, 3, "\x01", 3},
      {3, true, 3, "\x01", 3},
      {1, true, 12, "\x01", 23},
  };
  for (const Case& c : cases) {
    qel_Role1->FThirdTurnDone = c.rebirth ? 1 : 0;
    Tzuvy_FaceOffForm& w = Opened(2, c.figure, c.mode);
    Sent();
    w.Confirm();
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // 145, figure, face, serial (4 bytes), check byte, then the mode.
    ASSERT_EQ(sent[0].size(), 8u + c.tail.size()) << int(c.mode);
    EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 145);
    EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), c.sentFigure);
    EXPECT_EQ(static_cast<uint8_t>(sent[0][2]), 2);
    EXPECT_EQ(sent[0].substr(8), c.tail);
    EXPECT_EQ(qel_FaceOffForm1, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
  // Opened with figure 22 after the rebirth, the window shows figure 1.
  qel_Role1->FThirdTurnDone = 1;
  EXPECT_EQ(Opened(1, 22).FFigure, 1);
  // Cancel in the rebirth's mode takes the rebirth back; in mode 1 it sends
  // nothing and changes nothing.
  Opened(1, 1, 1).Cancel();
  EXPECT_EQ(qel_Role1->FThirdTurnDone, 1);
  EXPECT_TRUE(Sent().empty());
  Opened(1, 1, 3).Cancel();
  EXPECT_EQ(qel_Role1->FThirdTurnDone, 0);
}

TEST_F(AppearanceWindowsTest, TheItemOpensTheWindowUnlessTheLeadersTokenIsHeld) {
  Look(2, 2);
  UseAlone(40759);
  ASSERT_NE(qel_FaceOffForm1, nullptr);
  EXPECT_EQ(qel_FaceOffForm1->FFace, 2);
  EXPECT_EQ(qel_FaceOffForm1->FMode, 1);
  EXPECT_TRUE(qel_MenuHandler->Modal);
  qel_FaceOffForm1->CloseWindow();
  qel_MenuHandler->ProcessQueues();
  qel_Role1->ClearInventory();
  Give(40785);
  Give(40759);
  ShowTab(3);
  TakeNotices();
  Cell(1).RightMouseDown(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请先卸下盟主令牌")});
  EXPECT_EQ(qel_FaceOffForm1, nullptr);
}

TEST_F(AppearanceWindowsTest, CostumeEntriesAreClickedInTheirAreasAndOkWaitsForAChoice) {
  OpenCostumeList(1, 0);
  Tquov_CutBBInfoForm& w = *qel_CutBBInfoForm1;
  struct Case {
    uint8_t list;
    int32_t entry;
    TRect area;
  };
  // Two-byte names: "樵夫" is 4 bytes, "牧童" 4, "白猿" 4, "庙祝" 4.
  const Case cases[] = {
      {1, 1, TRect{80, 120, 128, 136}},  {2, 8, TRect{80, 295, 128, 311}},
      {2, 9, TRect{190, 120, 238, 136}}, {4, 1, TRect{80, 120, 116, 136}},
      {4, 9, TRect{225, 120, 273, 136}}, {5, 1, TRect{80, 105, 128, 121}},
  };
  for (const Case& c : cases) {
    w.FList = c.list;
    EXPECT_EQ(w.EntryArea(c.entry), c.area) << int(c.list) << " " << c.entry;
  }
  w.FList = 1;
  EXPECT_FALSE(w.FOkButton->Enabled) << "no choice yet";
  w.FOkButton->MouseDown(0, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "no choice 0 is sent";
  w.MouseDown(0, w.Left + 300, w.Top + 20);
  EXPECT_EQ(w.FChoice, 0) << "a click outside keeps the choice";
  w.MouseDown(0, w.Left + 90, w.Top + 125 + 25);
  EXPECT_EQ(w.FChoice, 2);
  EXPECT_TRUE(w.FOkButton->Enabled);
}

TEST_F(AppearanceWindowsTest, TheFemaleListIsSentAsTheMaleListsTailAndTheItemLeavesTheBag) {
  qel_Role1->FSex = 1;
  UseAlone(48018);
  ASSERT_NE(qel_CutBBInfoForm1, nullptr);
  Tquov_CutBBInfoForm& w = *qel_CutBBInfoForm1;
  EXPECT_EQ(w.FList, 7) << "a male character gets the second list";
  w.MouseDown(0, w.Left + 85, w.Top + 95 + 75 + 2);
  ASSERT_EQ(w.FChoice, 3);
  w.Confirm();
  // Request 152, 150: list byte 7, choice 3 + 7, the item's grade.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x98\x96\x07\x0A\x09", 5)});
  EXPECT_EQ(qel_Role1->Bag(3)[0].ItemCode, 0) << "the used item left the bag";
  qel_MenuHandler->ProcessQueues();

  // A costume for the own child: request 152, 176; the own bags stay.
  qel_Role1->ClearInventory();
  Give(58012, 0, 200);
  OpenCostumeList(1, 10);
  qel_CutBBInfoForm1->FChoice = 1;
  qel_CommandForm->FPending.Grade = 200;
  qel_CutBBInfoForm1->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x98\xB0\x02\x01\xC8", 5)});
  EXPECT_EQ(qel_Role1->Bag(3)[0].ItemCode, 58012);
}

TEST_F(AppearanceWindowsTest, TheCastrationPageHandsOverToThePasswordConfirmation) {
  OpenCastrateInfoWindow();
  ASSERT_NE(qel_CastrateInfo1, nullptr);
  EXPECT_TRUE(qel_MenuHandler->Modal);
  qel_CastrateInfo1->FOkButton->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_CastrateInfo1, nullptr);
  ASSERT_NE(qel_DeleteRoleForm, nullptr);
  EXPECT_EQ(qel_DeleteRoleForm->FKind, 4);
  EXPECT_TRUE(qel_DeleteRoleForm->Visible);
}

}  // namespace

TEST_F(AppearanceWindowsTest, AnOpenWindowGoesWithTheGameStage) {
  Look(2, 2);
  UseAlone(40759);
  ASSERT_NE(qel_FaceOffForm1, nullptr);
  // The game stage ends with the window still open: the next stage (or a
  // later test's manager) must not find a window of a manager gone.
  stage_.reset();
  qel_StageCtrl = nullptr;
  EXPECT_EQ(qel_FaceOffForm1, nullptr);
}
