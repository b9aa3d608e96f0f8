// The storage box's deposit window, opened the way play opens it (the box
// item used from its cell, "2.存入" of its menu): its rows, the one-piece
// and the counted store with their requests against the box store's byte
// layout, the refusals, and a painted slot.
#include "windows/items/save_stuff_form.h"

#include <string>
#include <vector>

#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "tests/support/bytes.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"

namespace {

using testsupport::B;

constexpr uint16_t kLargeBox = 37123;
constexpr uint16_t kCloth = 41060;  // 0xA064

class SaveStuffFormTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    Item(kLargeBox, 20, 0, "box");
    Item(kCloth, 20, 0, "cloth");
    // The box is the first entry of bag 3; the items to store follow it.
    Give(kLargeBox);
  }
  void TearDown() override {
    FreeSaveStuffForm();
    ItemUseFixture::TearDown();
  }
  // The large box used from its cell and "2.存入" chosen.
  Tdosk_SaveStuffForm& OpenFromTheBox() {
    UseFromCell(kLargeBox);
    EXPECT_TRUE(qel_MorvForm->Visible);
    qel_MorvForm->OnLineClick(2);
    EXPECT_NE(dosk_SaveStuffForm1, nullptr);
    return *dosk_SaveStuffForm1;
  }
  // The slot that shows bag entry i of the current tab.
  static Tdosk_ItemImageForStrongBox& SlotOf(Tdosk_SaveStuffForm& f, int i) {
    return *f.FSlots[static_cast<size_t>(i % 20)];
  }
  void Number(int32_t n) {
    ASSERT_TRUE(qel_TextInputForm->FNumberAnswer);
    auto answer = qel_TextInputForm->FNumberAnswer;
    qel_TextInputForm->FNumberAnswer = nullptr;
    answer(n >= 0, n);
  }
};

TEST_F(SaveStuffFormTest, TheBoxMenuOpensTheWindowModalOnTheFirstBagWithRowsForEachBag) {
  Item(31001, 18, 0, "food");
  Give(31001, 0, 100, 0, 21);  // bag 3: 21 entries after the box
  Tdosk_SaveStuffForm& f = OpenFromTheBox();
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(f.FMode, 0);
  EXPECT_EQ(f.FBoxKind, 1) << "the large box";
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &f);
  EXPECT_EQ(f.FTab, 1);
  f.SelectTab(3);
  // 22 entries in bag 3 (the box and 21 meals): 5 rows, the last first row 4.
  EXPECT_EQ(f.FLastFirstRow[3], 4);
  EXPECT_EQ(f.FLastFirstRow[1], 0);
  f.FScrollBar->SetPosition(9);
  f.OnScroll();
  EXPECT_EQ(f.FFirstRow[3], 4);
  EXPECT_EQ(f.EntryIndex(1, 0), 21);
  EXPECT_EQ(f.EntryIndex(5, 0), -1);

  f.FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(f.Visible);
  EXPECT_FALSE(qel_StoreSinglePiece);
}

TEST_F(SaveStuffFormTest, ALeftClickStoresOnePieceAndARightClickSplitsTheNumberOverTheGrades) {
  Give(kCloth, 7, 3, 0, 12);
  Give(kCloth, 9, 5, 0, 5);
  Tdosk_SaveStuffForm& f = OpenFromTheBox();
  f.SelectTab(3);
  // Entry 1 (after the box): one piece, whatever the count asked.
  SlotOf(f, 1).MouseDown({}, 0, 0);
  EXPECT_TRUE(qel_StoreSinglePiece);
  EXPECT_EQ(Question(), G("cloth请问您愿意储存吗"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x31, 0x79, 1, 0x64, 0xA0, 7, 0, 3, 1, 0})});

  // Right click: 17 held in two grades; 14 asked gives 12 of grade 3 and 2
  // of grade 5.
  SlotOf(f, 1).RightMouseDown({}, 0, 0);
  EXPECT_FALSE(qel_StoreSinglePiece);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("您将存入cloth  请输入数量 1..17"));
  Number(14);
  EXPECT_EQ(Question(), G("cloth 请问您愿意储存吗"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x31, 0x79, 1, 0x64, 0xA0, 7, 0, 3, 12, 0, 0x64,
                                                0xA0, 9, 0, 5, 2, 0})});

  // More than held, none, a cancelled prompt, a cancelled question: nothing.
  SlotOf(f, 1).RightMouseDown({}, 0, 0);
  f.OnStoreCount(true, 18);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您没有那么多 cloth 请重新输入")});
  f.OnStoreCount(true, 0);
  f.OnStoreCount(false, 3);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &f) << "the window is modal again";
  f.OnStoreCount(true, 3);
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SaveStuffFormTest, EmptyShortcutHeldAndUnstorableEntriesAreRefused) {
  Item(40943, 41, 0, "pouch");
  ItemRecord& kept = Item(45020, 20, 0, "kept");
  (void)kept;
  ItemRecord& ticket = Item(41100, 20, 0, "ticket");
  ticket.DropClass = 10;
  ItemRecord& pet = Item(41101, 20, 0, "pet");
  pet.DropClass = 12;
  Give(kCloth, 0, 100, kStateInShortcut);
  Give(45020);
  Give(41100);
  Give(41101);
  Tdosk_SaveStuffForm& f = OpenFromTheBox();
  f.SelectTab(3);
  for (int i = 1; i <= 5; ++i) SlotOf(f, i).MouseDown({}, 0, 0);
  EXPECT_EQ(Question(), "");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>(3, G("此物品不可储存")));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SaveStuffFormTest, ASlotOffersOnlyAUsableEntryOfItsRow) {
  Give(kCloth);
  Tdosk_SaveStuffForm& f = OpenFromTheBox();
  f.SelectTab(3);
  Tdosk_ItemImageForStrongBox& empty = SlotOf(f, 7);
  Tdosk_ItemImageForStrongBox& held = SlotOf(f, 1);
  empty.Paint();
  held.Paint();
  EXPECT_TRUE(empty.DragDisabled);
  EXPECT_EQ(empty.Picture, 0);
  EXPECT_FALSE(held.DragDisabled);
  EXPECT_EQ(held.Picture, kCloth);
}

}  // namespace
