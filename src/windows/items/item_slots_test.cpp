// The inventory's slots in the game stage: which entries a cell shows and
// lets go, the pop-up once per rest of the mouse, the Ctrl+click link into
// the chat line with its refusals, and the equipment slot's name.
#include "windows/items/item_slots.h"

#include "gui/qel_back_surface.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_form_fixture.h"
#include "world/lists/group_list.h"
#include "windows/items/item_info_form.h"

namespace {

constexpr uint16_t kSlotFood = 31001;
constexpr uint16_t kSlotBound = 15901;  // a bound weapon: no links

class ItemSlotsTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    Item(kSlotFood, 18);
    Item(kSlotBound, 4);
    ASSERT_NE(qel_ControlForm, nullptr);
    ASSERT_NE(qel_ItemInfoForm1, nullptr);
    qel_ControlForm->Visible = true;
    qel_ControlForm->FChatEditor->Visible = true;
    qel_ControlForm->FChatEditor->SetText("");
  }
  // A press and release on a cell without moving: the window lies under
  // the mouse when the button comes up.
  void Click(Tqel_ItemImage& cell, TShiftState shift) {
    cell.MouseDown(shift, 0, 0);
    qel_MenuHandler->Hovered = &Form();
    cell.MouseUp(0, 0, 0);
  }
};

TEST_F(ItemSlotsTest, OnlyACarriedEntryShowsAndDrags) {
  Give(kSlotFood);
  Give(kSlotFood, 1, 100, kStateDropPending);
  ShowTab(3);
  EXPECT_EQ(GetItemSlotEntry(Cell(1)), (SlotEntry{kSlotFood, 1, 100, kStateDropPending}));
  Cell(0).Paint();
  Cell(1).Paint();
  EXPECT_FALSE(Cell(0).DragDisabled);
  EXPECT_EQ(Cell(0).Picture, kSlotFood);
  EXPECT_TRUE(Cell(1).DragDisabled);
  EXPECT_EQ(Cell(1).Picture, 0);
  // Resting on the busy cell opens no pop-up.
  Cell(1).MouseEnter();
  qel_NowTime += 1000;
  Cell(1).Paint();
  EXPECT_FALSE(qel_ItemInfoForm1->Visible);
  // A cell without a window shows nothing.
  Tqel_ItemImage loose;
  EXPECT_EQ(GetItemSlotEntry(loose), SlotEntry{});
}

TEST_F(ItemSlotsTest, ThePopUpOpensOnceAfterTheMouseRests) {
  Give(kSlotFood, 0, 200);
  ShowTab(3);
  Cell(0).MouseEnter();
  qel_NowTime += kSlotHintDelayMs;
  Cell(0).Paint();
  EXPECT_NE(qel_MenuHandler->Popup, qel_ItemInfoForm1) << "not before 400 ms have passed";
  qel_NowTime += 1;
  Cell(0).Paint();
  EXPECT_EQ(qel_MenuHandler->Popup, qel_ItemInfoForm1);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, kSlotFood);
  qel_MenuHandler->SetPopup(nullptr);
  qel_NowTime += 5000;
  Cell(0).Paint();
  EXPECT_EQ(qel_MenuHandler->Popup, nullptr) << "once per rest";
  Cell(0).MouseLeave();
  Cell(0).MouseEnter();
  qel_NowTime += 401;
  Cell(0).Paint();
  EXPECT_EQ(qel_MenuHandler->Popup, qel_ItemInfoForm1);
  Cell(0).MouseLeave();
  EXPECT_EQ(qel_MenuHandler->Popup, nullptr);
}

TEST_F(ItemSlotsTest, CtrlClickPutsALinkIntoTheChatLineUnlessRefused) {
  Give(kSlotFood, 0x0102, 7);
  Give(kSlotBound, 0, 1);
  ShowTab(3);
  Cell(0).Paint();
  Click(Cell(0), ssCtrl);
  Tqel_Editor& editor = *qel_ControlForm->FChatEditor;
  ASSERT_EQ(editor.LinkCount, 1);
  EXPECT_EQ(editor.Links[0].Bytes.substr(0, 5), std::string("\x19\x79\x02\x01\x07", 5));
  ShowTab(1);
  Cell(0).Paint();
  Click(Cell(0), ssCtrl);
  EXPECT_EQ(editor.LinkCount, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此类物品无法使用此功能")});
  // Without Ctrl, or with the chat line hidden, nothing goes in.
  ShowTab(3);
  Cell(0).Paint();
  Click(Cell(0), 0);
  editor.Visible = false;
  Click(Cell(0), ssCtrl);
  EXPECT_EQ(editor.LinkCount, 1);
  EXPECT_TRUE(Sent().empty()) << "a click is no drop";
}

// A summon item pressed in its cell asks the server where items may be
// used, unless the team refuses: a member never, the leader not in battle.
TEST_F(ItemSlotsTest, ASummonItemIsRefusedToATeamMemberAndToTheLeaderInBattle) {
  static constexpr uint16_t kSummon = 23045;
  Item(kSummon, 0);
  qel_Role1->ClearInventory();
  Give(kSummon, 7, 100);
  const int bag = Tqel_Role::BagOfItem(kSummon);
  ShowTab(bag);
  Tqel_Man& own = *OwnMan();
  const auto press = [this] {
    EXPECT_EQ(GetItemSlotEntry(Cell(0)).ItemCode, kSummon);
    Cell(0).Paint();
    Cell(0).MouseDown(0, 0, 0);
    return std::pair{TakeNotices(), Sent().size()};
  };
  using Result = std::pair<std::vector<std::string>, size_t>;
  qel_SceneCtrl->FMapNo = 1307;
  EXPECT_EQ(press(), (Result{{G("此场景无法使用此物品")}, 0u})) << "not a map for items";
  qel_SceneCtrl->FMapNo = 1303;
  EXPECT_EQ(press(), (Result{{G("要求召唤询问讯息已送出")}, 1u}));
  qel_Role1->FGetOnCartID = 101;
  EXPECT_EQ(press(), (Result{{G("坐马车时无法使用此物品")}, 0u}));
  qel_Role1->FGetOnCartID = 0;
  Tqel_Group team(own.FRoleID + 1, "t");
  own.FGroup = &team;
  EXPECT_EQ(press(), (Result{{G("队员无法使用此物品")}, 0u}));
  Tqel_Group led(own.FRoleID, "t");
  own.FGroup = &led;
  EXPECT_EQ(press(), (Result{{G("要求召唤询问讯息已送出")}, 1u}));
  StartBattle(1);
  ShowTab(bag);
  EXPECT_EQ(press(), (Result{{G("战斗中无法使用此物品")}, 0u}));
  own.FGroup = nullptr;
}

TEST_F(ItemSlotsTest, AnEmptyEquipmentSlotNamesItselfOnlyUnderTheMouse) {
  texttest::FixtureFonts fonts;
  plat::Surface frame(800, 600);
  plat::Surface* const saved = qel_BackSurface;
  qel_BackSurface = &frame;
  Tqel_EquipImage& helmet = *Form().FEquipSlots[0];  // slot 1 at (150+322, 30+129)
  const TRect r = helmet.ScreenRect();
  auto drawn = [&](int32_t mx, int32_t my) {
    qel_BackSurface->Fill(0);
    qel_MenuHandler->MouseX = mx;
    qel_MenuHandler->MouseY = my;
    helmet.Paint();
    int red = 0;
    for (int32_t y = r.Top; y < r.Top + 30; ++y)
      for (int32_t x = r.Left; x < r.Left + 40; ++x)
        red += qel_BackSurface->PixelAt(x, y) == 0xF800;
    return red;
  };
  EXPECT_GT(drawn(r.Left + 39, r.Top + 39), 20) << "inside the 40 x 40 square";
  EXPECT_EQ(drawn(r.Left + 40, r.Top + 5), 0);
  EXPECT_EQ(drawn(r.Left - 1, r.Top + 5), 0);
  qel_BackSurface = saved;
}

}  // namespace
