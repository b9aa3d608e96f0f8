// Feeding the sacred beast: the beast window's feed button opens the
// feeding window with bag 4's feedable items; a chosen item asks how many,
// at most the bag's entries of it; a wrong or cancelled amount brings the
// window back with a notice, a right one sends A6 05 with code and amount.
#include <gtest/gtest.h>

#include <vector>

#include "features/sea/sea_beast.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"
#include "windows/items/item_use_fixture.h"
#include "gui/text/qel_editor.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/sea_service.h"

namespace {

class SeaFeedingTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    for (int kind = 0; kind < 256 && bag4Kind_ < 0; ++kind)
      if (Tqel_Role::BagOfKind(static_cast<uint8_t>(kind)) == 4) bag4Kind_ = kind;
    ASSERT_GE(bag4Kind_, 0);
    Item(59001, static_cast<uint8_t>(bag4Kind_), 0, "龙鱼");
    Item(40002, static_cast<uint8_t>(bag4Kind_), 0, "杂物");
    ItemRecord& fed = Item(40003, static_cast<uint8_t>(bag4Kind_), 0, "灵草");
    fed.EffectCode1 = 8002;
    qel_Role1->ClearInventory();
    Give(59001, 0, 100, 0, 2);
    Give(40002);
    Give(40003);
  }
  void TearDown() override {
    if (qel_FeedStBeastForm) qel_FeedStBeastForm->CloseFeeding();
    if (qel_FeedStBeast) qel_FeedStBeast->CloseBeast();
    ItemUseFixture::TearDown();
  }
  int bag4Kind_ = -1;
};

TEST_F(SeaFeedingTest, AChosenItemIsFedUpToItsBagEntries) {
  ASSERT_NE(qel_SeaService, nullptr);
  qel_SeaService->OpenBeastWindow();
  ASSERT_NE(qel_FeedStBeast, nullptr);
  TakeBeastData(std::string("\x01\x00\x01\x00\x00\x00\x00\x00\x00", 9));
  int32_t l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(qel_FeedStBeast->FeedButtonArea(l, t, r, b));
  qel_FeedStBeast->MouseDown(TShiftState{}, l + 1, t + 1);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_FeedStBeast, nullptr) << "the beast window gives way";
  ASSERT_NE(qel_FeedStBeastForm, nullptr);
  TVOLM_FeedStBeastForm& w = *qel_FeedStBeastForm;
  EXPECT_TRUE(w.Visible);
  // The feedable entries in bag order: both 59001 and the one by its effect.
  std::vector<uint16_t> shown;
  for (const TGridItem& item : w.FGrid->TabLists[0])
    if (item.ItemCode != 0) shown.push_back(item.ItemCode);
  EXPECT_EQ(shown, (std::vector<uint16_t>{59001, 59001, 40003}));
  Sent();
  struct Case {
    bool ok;
    int32_t amount;
    const char* sent;  // nullptr: the notice and the window again
  } cases[] = {
      {true, 3, nullptr}, {true, 0, nullptr}, {false, -1, nullptr}, {true, 2, "A6 05 79 E6 02 00"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(qel_FeedStBeastForm, nullptr);
    qel_FeedStBeastForm->ChooseItem(59001);
    EXPECT_FALSE(qel_FeedStBeastForm->Visible);
    EXPECT_EQ(qel_FeedStBeastForm->FChosenCount, 2);
    TakeNotices();
    // The player's answer in the number dialog: at most five characters,
    // typed into an empty editor.
    ASSERT_NE(qel_TextInputForm, nullptr);
    Tqel_Editor& editor = *qel_TextInputForm->FEditor;
    EXPECT_TRUE(editor.Text.empty());
    for (char ch : std::string("123456")) editor.KeyPress(static_cast<uint8_t>(ch));
    EXPECT_EQ(editor.Text, "12345");
    qel_TextInputForm->FEditor->SetText(c.amount >= 0 ? std::to_string(c.amount) : std::string());
    if (c.ok) {
      qel_TextInputForm->OkClick();
    } else {
      qel_TextInputForm->CancelClick();
    }
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(editor.MaxLength, 16) << "the dialog's own length again";
    const auto sent = Sent();
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(testsupport::Hex(sent[0]), c.sent);
      EXPECT_EQ(qel_FeedStBeastForm, nullptr);
    } else {
      EXPECT_TRUE(sent.empty()) << c.amount;
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请输入正确数量")}) << c.amount;
      EXPECT_TRUE(qel_FeedStBeastForm->Visible) << c.amount;
    }
  }
}

// The grid is made again from bag 4 at every paint: an entry given while the
// window is open shows at the next frame with its own state, and the window
// keeps itself the modal one.
TEST_F(SeaFeedingTest, TheGridFollowsTheBagAtEveryPaint) {
  ASSERT_NE(qel_SeaService, nullptr);
  qel_SeaService->OpenBeastWindow();
  TakeBeastData(std::string("\x01\x00\x01\x00\x00\x00\x00\x00\x00", 9));
  int32_t l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(qel_FeedStBeast->FeedButtonArea(l, t, r, b));
  qel_FeedStBeast->MouseDown(TShiftState{}, l + 1, t + 1);
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(qel_FeedStBeastForm, nullptr);
  TVOLM_FeedStBeastForm& w = *qel_FeedStBeastForm;
  Give(40003, 7, 50, 3);
  qel_MenuHandler->SetModal(false, &w);
  w.PaintAndHitTest(*qel_MenuHandler);
  std::vector<uint16_t> shown;
  uint8_t state = 0;
  for (const TGridItem& item : w.FGrid->TabLists[0]) {
    if (item.ItemCode == 0) continue;
    shown.push_back(item.ItemCode);
    if (item.ItemCode == 40003 && item.Value == 7) state = item.State;
  }
  EXPECT_EQ(shown, (std::vector<uint16_t>{59001, 59001, 40003, 40003}));
  EXPECT_EQ(state, 3);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
}

}  // namespace
