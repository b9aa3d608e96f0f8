// The inventory's slot entries, the item under the mouse and the
// hundred-patch bag's button: which entry a slot shows (nothing past the
// bag), the shortcut test on the hovered item, the button shown while the
// bag is carried, its refusal on the special maps, its menu, and its hint
// box on pixels.
#include <memory>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/surface.h"
#include "scene/scene_ctrl.h"
#include "windows/items/item_form_fixture.h"
#include "windows/dialogs/morv_form.h"

namespace {

constexpr uint16_t kBagSummon = 23045;  // a bag-2 item
constexpr uint16_t kBagItem = 58276;    // the hundred-patch bag
constexpr uint16_t kBagSeal = 28285;    // never on the shortcut bar

class ItemFormBagTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    Item(kBagSummon, 12);
    Item(kBagItem, 20, 0, "百纳袋");
    Item(kBagSeal, 20);
    qel_SceneCtrl->FMapNo = 100;
    qel_Role1->ClearInventory();
  }
  bool InventoryHideQueued() const {
    const auto& q = qel_MenuHandler->HideQueue;
    return std::find(q.begin(), q.end(), qel_ItemForm1) != q.end();
  }
};

TEST_F(ItemFormBagTest, ASlotShowsTheEntryOfItsTabAndRow) {
  for (uint16_t v = 0; v < 40; ++v) Give(kBagSummon, v);
  ShowTab(2);
  Form().FTopRow[2] = 3;
  EXPECT_EQ(GetItemSlotEntry(Cell(7)).Value, 22) << "tab 2, row 3, slot 7";
  EXPECT_EQ(GetItemSlotEntry(Cell(7)).ItemCode, kBagSummon);
  // A row past the bag's 515 entries shows nothing.
  Form().FTopRow[2] = 103;
  EXPECT_EQ(GetItemSlotEntry(Cell(0)), SlotEntry{});
  Form().FTopRow[2] = 102;
  EXPECT_EQ(GetItemSlotEntry(Cell(4)), SlotEntry{}) << "entry 514 is empty";
}

TEST_F(ItemFormBagTest, TheHoveredItemAndItsShortcutTest) {
  Give(kBagSeal);
  Give(kBagItem);
  ShowTab(3);
  Cell(1).MouseEnter();
  EXPECT_EQ(Form().FHoveredItem, kBagItem);
  TakeNotices();
  EXPECT_TRUE(Form().CanHoveredItemGoOnShortcut());
  Cell(0).MouseEnter();
  EXPECT_FALSE(Form().CanHoveredItemGoOnShortcut());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此物品不能放置快捷列上")});
}

TEST_F(ItemFormBagTest, TheButtonFollowsTheBagWhenTheWindowIsShown) {
  Form().SetVisible(true);
  EXPECT_FALSE(Form().FBagButton->Visible);
  Give(kBagItem);
  Form().SetVisible(true);
  EXPECT_TRUE(Form().FBagButton->Visible);
  qel_Role1->ClearInventory();
  EXPECT_TRUE(Form().FBagButton->Visible) << "until the window's visibility is set again";
  Form().SetVisible(true);
  EXPECT_FALSE(Form().FBagButton->Visible);
}

TEST_F(ItemFormBagTest, TheButtonOpensTheBagMenuExceptOnSpecialMaps) {
  Form().BagButtonClick();
  EXPECT_FALSE(qel_MorvForm->FShown) << "no bag carried";
  Give(kBagItem);
  qel_SceneCtrl->FMapNo = 1755;
  TakeNotices();
  Form().FBagButton->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("特殊场景不能使用此物品")});
  EXPECT_FALSE(qel_MorvForm->FShown);
  EXPECT_FALSE(InventoryHideQueued());

  qel_SceneCtrl->FMapNo = 100;
  Form().FBagButton->OnPress();
  TMorv_Form& f = *qel_MorvForm;
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, G("百纳袋"));
  EXPECT_EQ(f.FLines, (std::vector<std::string>{G("1.存放物品"), G("2.取出物品")}));
  EXPECT_TRUE(InventoryHideQueued());
  Sent();
  f.OnLineClick(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({152, 175})});
}

TEST_F(ItemFormBagTest, TheHintIsAYellowBoxUnderTheButton) {
  texttest::FixtureFonts fonts;
  plat::Surface back{800, 600};
  back.Fill(0);
  qel_BackSurface = &back;
  Give(kBagItem);
  Form().SetVisible(true);
  Form().FBagButton->OnMouseEnter();
  Form().Paint();
  const int32_t left = Form().Left + Form().FBagButton->Left;
  const int32_t top = Form().Top + Form().FBagButton->Top + 38;
  int yellow = 0;
  for (int32_t y = top - 2; y < top + 22; ++y)
    for (int32_t x = left - 2; x < left + 56; ++x) {
      const bool inside = x >= left && x < left + 52 && y >= top && y < top + 19;
      if (!inside) {
        EXPECT_NE(back.PixelAt(x, y), 0xFFE0) << x << "," << y;
      }
      yellow += inside && back.PixelAt(x, y) == 0xFFE0;
    }
  EXPECT_GT(yellow, 52 * 19 / 2) << "the box, the label drawn over it";
  EXPECT_TRUE(yellow < 52 * 19) << "the label";
  Form().FBagButton->OnMouseLeave();
  back.Fill(0);
  Form().Paint();
  EXPECT_NE(back.PixelAt(left + 1, top + 1), 0xFFE0);
  qel_BackSurface = nullptr;
}

}  // namespace
