// The control bar's shortcut slots in the game stage: what a slot shows and
// lets go, its gates in their order, how it finds and lets go of the bag
// entry of its item, the codes that act differently from a slot, and its
// default by kind.
#include "windows/items/item_use_slot.h"

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_use_fixture.h"
#include "windows/items/item_info_form.h"
#include "windows/items/item_use_actions.h"
#include "windows/hud/shortcut_image.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/shortcut_pages.h"

namespace {

constexpr uint16_t kFood = 31001;       // kind 18: a medicine
constexpr uint16_t kStone = 58494;      // kind 30; the slot's merchant gate only
constexpr uint16_t kGuildTool = 33788;  // kind 30; the inventory's merchant gate only
constexpr uint16_t kManual = 57001;     // a martial-art manual
constexpr uint16_t kSmoke = 31134;      // used in the bag, nothing from a slot
constexpr uint16_t kFame = 28283;       // stage A: a rule the slot never asks
constexpr uint16_t kScroll = 28314;     // kind 30, always allowed
constexpr uint16_t kDart = 16001;       // kind 6, a thrown weapon
constexpr uint16_t kBuddha = 63024;     // an effect item, 58638's rule from a slot
constexpr uint16_t kTicket = 40787;     // request 152, 4

class ShortcutSlotTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    ItemRecord& food = Item(kFood, 18);
    food.ItemClass = 1;
    food.EffectCode1 = 40;
    food.EffectCode2 = 52;
    food.EffectValue2 = 30;
    Item(kStone, 30);
    Item(kGuildTool, 30);
    Item(kManual, 25);
    Item(kSmoke, 18);
    ItemRecord& fame = Item(kFame, 30);
    fame.ItemClass = 1;
    Item(kScroll, 30);
    Item(kDart, 6);
    ItemRecord& buddha = Item(kBuddha, 30);
    buddha.ItemClass = 6;
    Item(kTicket, 30);
    ASSERT_NE(qel_ControlForm, nullptr);
    qel_SceneCtrl->FMapNo = 100;
    qel_Role1->FSatiety = 0;
  }
};

TEST_F(ShortcutSlotTest, TheBarsSlotsAreSlotWidgetsThatShowTheirBoundItem) {
  for (int n = 0; n < 8; ++n) {
    auto* s =
        dynamic_cast<Tqel_ShortCutImage*>(qel_ControlForm->FShortcutSlots[static_cast<size_t>(n)]);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ClickTag, n);
    EXPECT_EQ(s->GetBounds(), (TRect{190 + 42 * n, -62, 226 + 42 * n, -26}));
  }
  Bind(kFood, 2);
  Slot(2).Paint();
  Slot(3).Paint();
  EXPECT_EQ(Slot(2).Picture, kFood);
  EXPECT_FALSE(Slot(2).DragDisabled);
  EXPECT_EQ(Slot(3).Picture, 0);
  EXPECT_TRUE(Slot(3).DragDisabled) << "an empty slot is not dragged";
  // While dragged, the window manager draws the icon at the mouse.
  Slot(2).MouseDown(0, 0, 0);
  qel_MenuHandler->DraggedIconPicture = 0;
  Slot(2).Paint();
  EXPECT_EQ(qel_MenuHandler->DraggedIconPicture, kFood);
  Slot(2).MouseUp(0, 0, 0);
}

TEST_F(ShortcutSlotTest, ThePopUpOpensAfterTheMouseRestsOnABoundSlot) {
  Bind(kFood, 1);
  Slot(1).MouseEnter();
  qel_NowTime += 400;
  Slot(1).Paint();
  EXPECT_NE(qel_MenuHandler->Popup, qel_ItemInfoForm1);
  qel_NowTime += 1;
  Slot(1).Paint();
  EXPECT_EQ(qel_MenuHandler->Popup, qel_ItemInfoForm1);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, kFood);
  Slot(1).MouseLeave();
  EXPECT_EQ(qel_MenuHandler->Popup, nullptr);
}

TEST_F(ShortcutSlotTest, ARightClickUsesTheBoundEntryAndEmptiesTheSlot) {
  Bind(kFood, 0);
  qel_ItemForm1->SetVisible(true);
  Slot(0).RightMouseDown(0, 0, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Request 11: item 31001, value 0, target 0, count 1, grade 100.
  EXPECT_EQ(sent[0].substr(0, 6), std::string("\x0B\x19\x79\x00\x00\x64", 6));
  EXPECT_EQ(SlotCode(), 0);
  EXPECT_NE(EntryState(qel_Role1->Bag(3)[0]), kStateInShortcut);
  EXPECT_TRUE(qel_ItemForm1->Visible) << "a use from a slot never hides the inventory";
}

TEST_F(ShortcutSlotTest, ASlotWhoseItemLeftTheBagsIsClearedWithoutARequest) {
  Bind(kFood, 0);
  qel_Role1->Bag(3)[0].ItemCode = 0;  // sold meanwhile
  Slot(0).RightMouseDown(0, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SlotCode(), 0);
}

TEST_F(ShortcutSlotTest, GatesRefuseInTheirOrder) {
  Tqel_Man& own = *OwnMan();
  RunGateCases(
      {
          {"plain medicine", [] {}, kFood, {}, {11}},
          {"a mini-game runs", [] { qel_SceneCtrl->FSceneKind = kSceneKindGame; }, kFood, {}, {}},
          {"special map",
           [] { qel_SceneCtrl->FMapNo = 1742; },
           kFood,
           {"特殊场景不能使用此指令"},
           {}},
          // The inventory refuses these maps too; the slot does not.
          {"inventory-only map", [] { qel_SceneCtrl->FMapNo = 15904; }, kFood, {}, {11}},
          {"quiz",
           [] {
             qel_SceneCtrl->FMapNo = 3300;
             qel_Role1->FQuizActive = 1;
           },
           kFood,
           {"「智力大挑战活动尚未结束」"},
           {}},
          {"too full",
           [] { qel_Role1->FSatiety = 71; },
           kFood,
           {"饱食度太高，无法食用", "使用条件不符"},
           {}},
          {"prison", [&] { own.NowMap = 1802; }, kFood, {"狱中不能使用任何物品"}, {}},
          {"merchant, slot list",
           [&] { own.Player()->FFigureKind = 12; },
           kStone,
           {"商人,不能使用此指令"},
           {}},
          {"merchant, inventory list only",
           [&] { own.Player()->FFigureKind = 12; },
           kGuildTool,
           {},
           {}},
          {"a manual is never read from a slot", [] {}, kManual, {}, {}},
          {"coma", [] { qel_Role1->FStatus[9] = 31; }, kFood, {"昏迷状态下无法使用"}, {}},
      },
      [this](uint16_t item) {
        Bind(item);
        Slot(0).RightMouseDown(0, 0, 0);
      });
}

TEST_F(ShortcutSlotTest, TheSlotsOwnDispatchAndDefaultByKind) {
  struct Row {
    const char* what;
    uint16_t item;
    std::vector<int> requests;
    bool slotEmptied;
  };
  const std::vector<Row> rows = {
      // Used from the bag; nothing from a slot.
      {"light smoke", kSmoke, {}, false},
      // Stage A's fame check is skipped: the default by kind, use-type 1.
      {"stage A code", kFame, {11}, true},
      // Kind 30 items the conditions allow: found, emptied and used.
      {"kind 30", kScroll, {11}, true},
      // Kind 6 outside a battle: nothing.
      {"thrown weapon", kDart, {}, false},
      // An effect item: the rule of 58638, no effect step.
      {"63024", kBuddha, {11}, true},
      // A special request finds the entry first.
      {"request 152 sub 4", kTicket, {152}, true},
  };
  for (const Row& r : rows) {
    Bind(r.item);
    TakeNotices();
    Slot(0).RightMouseDown(0, 0, 0);
    EXPECT_EQ(Codes(), r.requests) << r.what;
    EXPECT_EQ(SlotCode() == 0, r.slotEmptied) << r.what;
  }
  // The manual that a slot never reads is read from the bag.
  EXPECT_TRUE(IsSlotDispatchCode(57001));
  EXPECT_FALSE(IsSlotDispatchCode(kFame));
}

// The crit pill 28322 runs in a timed slot of the life skills: while it
// works a second one is refused and an elixir from a slot asks first; the
// server's end of the slot frees both.
TEST_F(ShortcutSlotTest, AnElixirFromASlotAsksFirstWhileAPillWorks) {
  constexpr uint16_t kElixir = 58372, kPill = 28322;
  Item(kElixir, 30);
  Item(kPill, 22, 0, "爆击丹");
  const auto elixirFromSlot = [this](bool asked) {
    Bind(kElixir);
    TakeNotices();
    Slot(0).RightMouseDown(0, 0, 0);
    if (asked) {
      EXPECT_EQ(Question(), G("爆击丹 使用中确定要使用吗?"));
      EXPECT_TRUE(Sent().empty()) << "nothing before the answer";
      Yes();
    } else {
      EXPECT_EQ(Question(), "");
    }
    EXPECT_EQ(Codes(), std::vector<int>{11}) << "the entry is used";
    EXPECT_EQ(SlotCode(), 0);
  };
  const auto pillFromCell = [this] {
    qel_Role1->ClearInventory();
    Give(kPill);
    TakeNotices();
    UseFromCell(kPill);
  };
  {
    SCOPED_TRACE("no pill works");
    elixirFromSlot(false);
  }
  {
    SCOPED_TRACE("the pill taken");
    pillFromCell();
    EXPECT_EQ(Codes(), std::vector<int>{11});
    pillFromCell();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("爆击丹药效中...")});
    EXPECT_TRUE(Sent().empty());
    elixirFromSlot(true);
  }
  {
    SCOPED_TRACE("the pill's slot ended by the server");
    Dispatch(188, std::string{95, 16, 0});
    elixirFromSlot(false);
    pillFromCell();
    EXPECT_EQ(Codes(), std::vector<int>{11}) << "the pill may be taken again";
  }
}

TEST_F(ShortcutSlotTest, DroppingASlotOnACellUnbindsAndTwoSlotsSwap) {
  Bind(kFood, 0);
  Give(kScroll);
  qel_Role1->SetShortcutSlot(1, 3, 1);
  Slot(0).Paint();
  Slot(1).Paint();
  // A slot that still names another page is filed under the page shown.
  qel_Role1->FShortcuts[1].Page = 9;
  qel_ControlForm->ShortcutSlotDrop(&Slot(0), &Slot(1));
  EXPECT_EQ(SlotCode(0), kScroll);
  EXPECT_EQ(SlotCode(1), kFood);
  const int page = shortcutpages::Current();
  EXPECT_EQ(qel_Role1->FShortcuts[0].Page, page);
  EXPECT_EQ(qel_Role1->FShortcuts[1].Page, page);
  EXPECT_EQ(Slot(0).Picture, kScroll);
  ShowTab(3);
  qel_ControlForm->ShortcutSlotDrop(&Slot(1), &Cell(0));
  EXPECT_EQ(SlotCode(1), 0);
  EXPECT_EQ(qel_Role1->Bag(3)[0].ItemCode, kFood) << "the item stays in its bag";
  EXPECT_EQ(EntryState(qel_Role1->Bag(3)[0]), kStateIdle);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
