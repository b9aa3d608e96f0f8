#include <gtest/gtest.h>

#include "world/role/role_actions_fixture.h"

namespace {

using roleactions::RoleActionWorld;

class RoleShortcuts : public RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    Item(3001, 20, 1, "pill");
    Item(3002, 20, 1, "tea");
    Item(45010, 35, 1, "hoe");
    Item(45005, 35, 1, "rod");
    Item(48005, 20, 1, "token");
    Item(48036, 20, 1, "letter");
    Item(54001, 20, 1, "seal");
    Item(11178, 1, 1, "ring");
    Item(9999, 20, 1, "filler");
  }
  // Fills every slot of saved page p with a filler item.
  void FillPage(int p) {
    for (int k = 0; k < 8; ++k)
      Page(p)[k] = ShortcutSlot{9999, 1, 1, 1, 0, 0, static_cast<uint8_t>(p)};
  }
  // Fills every saved page and loads the current one.
  void FillAllPages() {
    for (int p = 1; p <= kShortcutPageCount; ++p) FillPage(p);
    shortcutpages::Load();
  }
};

TEST_F(RoleShortcuts, PutTakesTheFirstFreeSlotAndBindsToolsToTheirEntry) {
  const struct {
    uint16_t code;
    uint8_t bound;
  } rows[] = {{3001, 0}, {45010, 1}, {45005, 0}, {48005, 1}};
  int expected = 0;
  for (const auto& r : rows) {
    const int index = Add(r.code, 7, 2);
    ASSERT_EQ(role.PutIntoShortcut(3, index), expected) << r.code;
    const ShortcutSlot& s = role.FShortcuts[static_cast<size_t>(expected)];
    EXPECT_EQ(s.ItemCode, r.code);
    EXPECT_EQ(s.Value, 7);
    EXPECT_EQ(s.Grade, 2);
    EXPECT_EQ(s.Filled, 1);
    EXPECT_EQ(s.BagIndex, index);
    EXPECT_EQ(s.Page, 1);
    EXPECT_EQ(s.BoundToEntry, r.bound) << r.code;
    EXPECT_EQ(role.Bag(3)[index].State, kStateInShortcut);
    EXPECT_EQ(Page(1)[expected].ItemCode, r.code);
    EXPECT_EQ(Page(1)[expected].BagIndex, index);
    ++expected;
  }
  // Entries outside the bag or empty ones are refused.
  EXPECT_EQ(role.PutIntoShortcut(3, 400), -1);
  EXPECT_EQ(role.PutIntoShortcut(5, 0), -1);
}

TEST_F(RoleShortcuts, AFullPageTurnsToTheNextOne) {
  for (int i = 0; i < 8; ++i)
    ASSERT_EQ(role.PutIntoShortcut(3, Add(3001, static_cast<uint16_t>(i))), i);
  const int ninth = Add(3002);
  EXPECT_EQ(role.PutIntoShortcut(3, ninth), 0);
  EXPECT_EQ(set.FShortcutPage, 2);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 3002);
  EXPECT_EQ(role.FShortcuts[0].Page, 2);
  EXPECT_EQ(role.FShortcuts[1].ItemCode, 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Page(1)[k].ItemCode, 3001);  // saved on the turn
  EXPECT_EQ(Page(2)[0].ItemCode, 3002);
}

TEST_F(RoleShortcuts, OnTheLastPageTheFirstSavedGapIsUsedAndNoRoomGivesMinusOne) {
  set.FShortcutPage = 50;
  FillAllPages();
  const int index = Add(3001);
  EXPECT_EQ(role.PutIntoShortcut(3, index), -1);  // every page full
  EXPECT_EQ(set.FShortcutPage, 50);
  EXPECT_EQ(role.Bag(3)[index].State, 0);

  Page(3)[5] = ShortcutSlot{};
  Page(7)[0] = ShortcutSlot{};
  EXPECT_EQ(role.PutIntoShortcut(3, index), 5);
  EXPECT_EQ(set.FShortcutPage, 3);
  EXPECT_EQ(role.FShortcuts[5].ItemCode, 3001);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 9999);  // page 3 was loaded
  EXPECT_EQ(Page(3)[5].ItemCode, 3001);
  EXPECT_EQ(Page(50)[0].ItemCode, 9999);
}

TEST_F(RoleShortcuts, PageFiftyHoldsItsOwnSlots) {
  set.FShortcutPage = 50;
  const int index = Add(54001);
  ASSERT_EQ(role.PutIntoShortcut(3, index), 0);
  EXPECT_EQ(Page(50)[0].ItemCode, 54001);
  EXPECT_EQ(Page(50)[0].Page, 50);
  shortcutpages::Next();
  EXPECT_EQ(set.FShortcutPage, 1);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 0);
  // The entry leaves the bags while page 1 shows: page 50's slot goes, and
  // the bar shows page 50 where it was, now empty, so it turns on to 1.
  ASSERT_TRUE(role.RemoveItem(54001, 1, 1, kStateInShortcut));
  EXPECT_EQ(Page(50)[0].ItemCode, 0);
  EXPECT_EQ(set.FShortcutPage, 1);
  EXPECT_TRUE(role.AreShortcutsEmpty());
}

TEST_F(RoleShortcuts, SetReplacesTheSlotAndReleasesWhatItHeld) {
  const int a = Add(3001);
  const int b = Add(48036, 4, 4);
  role.PutIntoShortcut(3, a);
  role.SetShortcutSlot(0, 3, b);
  EXPECT_EQ(role.Bag(3)[a].State, 0);
  EXPECT_EQ(role.Bag(3)[b].State, kStateInShortcut);
  const ShortcutSlot& s = role.FShortcuts[0];
  EXPECT_EQ(s.ItemCode, 48036);
  EXPECT_EQ(s.BoundToEntry, 1);
  EXPECT_EQ(s.BagIndex, b);
  EXPECT_EQ(Page(1)[0].ItemCode, 48036);
  EXPECT_EQ(Page(1)[0].BagIndex, b);
  role.SetShortcutSlot(8, 3, a);  // no such slot
  EXPECT_EQ(role.Bag(3)[a].State, 0);
}

TEST_F(RoleShortcuts, ClearFreesABoundEntryDirectlyOnlyInExactlyStateTwenty) {
  const int tool1 = Add(45010, 1, 1);
  const int tool2 = Add(45010, 1, 1);
  role.PutIntoShortcut(3, tool2);
  role.PutIntoShortcut(3, Add(3001));  // keeps the page from emptying
  role.Bag(3)[tool1].State = kStateInShortcut;
  role.ClearShortcutSlot(0);
  EXPECT_EQ(role.Bag(3)[tool2].State, 0);
  EXPECT_EQ(role.Bag(3)[tool1].State, kStateInShortcut);
  // Priced, the bound entry is not exactly 20: the first entry in state 20
  // of the same item is released instead.
  role.PutIntoShortcut(3, tool2);
  role.Bag(3)[tool2].State = kStateInShortcut | kBagEntryPriced;
  role.ClearShortcutSlot(0);
  EXPECT_EQ(role.Bag(3)[tool1].State, 0);
  EXPECT_EQ(role.Bag(3)[tool2].State, kStateInShortcut | kBagEntryPriced);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 0);
  EXPECT_EQ(role.FShortcuts[0].BagIndex, 0);
  EXPECT_EQ(set.FShortcutPage, 1);
  role.ClearShortcutSlot(-1);
  role.ClearShortcutSlot(8);
}

TEST_F(RoleShortcuts, ClearingTheLastSlotTurnsThePage) {
  Page(2)[3] = ShortcutSlot{3002, 1, 1, 1, 0, 0, 2};
  role.PutIntoShortcut(3, Add(3001));
  role.ClearShortcutSlot(0);
  EXPECT_EQ(set.FShortcutPage, 2);
  EXPECT_EQ(role.FShortcuts[3].ItemCode, 3002);
  EXPECT_EQ(Page(1)[0].ItemCode, 0);
}

TEST_F(RoleShortcuts, AnItemLeavingTheBagsIsClearedOnItsOwnPage) {
  const int a = Add(54001, 1, 1);
  role.PutIntoShortcut(3, a);
  role.PutIntoShortcut(3, Add(3001));
  shortcutpages::Next();
  role.PutIntoShortcut(3, Add(3002));
  ASSERT_EQ(set.FShortcutPage, 2);
  // A bag-index mismatch does not match on the saved page.
  EXPECT_EQ(role.ClearSavedShortcut(54001, 1, a + 1, 1), -1);
  EXPECT_EQ(Page(1)[0].ItemCode, 54001);

  ASSERT_TRUE(role.RemoveItem(54001, 1, 1, kStateInShortcut));
  EXPECT_EQ(set.FShortcutPage, 1);  // the bar shows the page the item was on
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 0);
  EXPECT_EQ(role.FShortcuts[1].ItemCode, 3001);
  EXPECT_EQ(Page(1)[0].ItemCode, 0);
  EXPECT_EQ(Page(1)[0].Value, 0);
  EXPECT_EQ(Page(2)[0].ItemCode, 3002);  // page 2 was saved before the switch
  // On the current page the saved half answers the page and the live slot
  // is cleared by its rule.
  role.PutIntoShortcut(3, Add(48036, 2, 2));
  ASSERT_TRUE(role.RemoveItem(48036, 2, 2, kStateInShortcut));
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 0);
  EXPECT_EQ(Page(1)[0].ItemCode, 0);
  EXPECT_EQ(set.FShortcutPage, 1);
}

TEST_F(RoleShortcuts, RemoveSavedShortcutsCountsOnlyTheSelectedCopyOfASpecialItem) {
  const int r1 = Add(11178, 3, 232);
  const int r2 = Add(11178, 3, 231);
  Page(2)[1] = ShortcutSlot{11178, 3, 232, 1, static_cast<uint16_t>(r1), 0, 2};
  Page(4)[6] = ShortcutSlot{11178, 3, 231, 1, static_cast<uint16_t>(r2), 0, 4};
  Page(4)[0] = ShortcutSlot{3001, 1, 1, 1, 0, 0, 4};
  role.Bag(1)[r1].State = kStateInShortcut;
  role.Bag(1)[r2].State = kStateInShortcut;
  window.SelCode = 11178;
  window.SelValue = 3;
  window.SelGrade = 231;
  cursor.ItemSlot = 2;
  role.RemoveSavedShortcuts(11178, 1);
  EXPECT_EQ(Page(2)[1].ItemCode, 11178);
  EXPECT_EQ(Page(4)[6].ItemCode, 0);
  EXPECT_EQ(role.Bag(1)[r2].State, 0);
  EXPECT_EQ(role.Bag(1)[r1].State, kStateInShortcut);
  EXPECT_EQ(set.FShortcutPage, 4);
  EXPECT_EQ(role.FShortcuts[6].ItemCode, 0);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 3001);
  EXPECT_EQ(cursor.ItemSlot, -1);
  EXPECT_EQ(role.FRefillPage, 4);

  // An ordinary item: every copy counts, up to n; fewer leave the last page
  // current.
  Page(9)[2] = ShortcutSlot{3002, 5, 5, 1, 0, 0, 9};
  Page(12)[2] = ShortcutSlot{3002, 6, 6, 1, 0, 0, 12};
  role.RemoveSavedShortcuts(3002, 5);
  EXPECT_EQ(Page(9)[2].ItemCode, 0);
  EXPECT_EQ(Page(12)[2].ItemCode, 0);
  EXPECT_EQ(set.FShortcutPage, 50);
}

TEST_F(RoleShortcuts, SwapExchangesSlotsAndStampsTheCurrentPage) {
  set.FShortcutPage = 6;
  role.FShortcuts[1] = ShortcutSlot{45010, 1, 1, 1, 3, 1, 2};
  role.FShortcuts[4] = ShortcutSlot{3001, 2, 2, 1, 0, 0, 9};
  cursor.ItemSlot = 4;
  cursor.Carrying = true;
  role.SwapShortcutSlots(1, 4);
  EXPECT_EQ(role.FShortcuts[1].ItemCode, 3001);
  EXPECT_EQ(role.FShortcuts[4].ItemCode, 45010);
  EXPECT_EQ(role.FShortcuts[4].BoundToEntry, 1);
  EXPECT_EQ(role.FShortcuts[1].Page, 6);
  EXPECT_EQ(role.FShortcuts[4].Page, 6);
  EXPECT_FALSE(cursor.Carrying);  // the bound slot was being dragged
  role.SwapShortcutSlots(1, 8);
  EXPECT_EQ(role.FShortcuts[1].ItemCode, 3001);
}

TEST_F(RoleShortcuts, SavedSlotClearAndResetWithTheirBounds) {
  const int a = Add(3001);
  role.Bag(3)[a].State = kStateInShortcut;
  Page(5)[2] = ShortcutSlot{3001, 1, 1, 1, static_cast<uint16_t>(a), 0, 5};
  role.ClearSavedShortcutAt(5, 2);  // not the current page: the entry is released
  EXPECT_EQ(role.Bag(3)[a].State, 0);
  EXPECT_EQ(Page(5)[2].ItemCode, 0);
  EXPECT_EQ(role.FRefillPage, 5);
  role.ClearSavedShortcutAt(51, 0);
  role.ClearSavedShortcutAt(0, 0);
  role.ClearSavedShortcutAt(1, 8);
  role.FShortcuts[7] = ShortcutSlot{3001, 1, 1, 1, 2, 1, 1};
  role.ResetShortcutSlot(7);
  EXPECT_TRUE(role.AreShortcutsEmpty());
  role.ResetShortcutSlot(8);
}

TEST_F(RoleShortcuts, AClearedBoundSlotStaysEmptyWhenItsPageIsLoadedAgain) {
  // Bag 3 holds an item at index 0 and the tool, bound, further on.
  const int pill = Add(3001);
  const int tool = Add(45010);
  ASSERT_EQ(pill, 0);
  ASSERT_EQ(role.PutIntoShortcut(3, tool), 0);
  ASSERT_EQ(role.FShortcuts[0].BoundToEntry, 1);
  role.RemoveSavedShortcuts(45010, 1);
  shortcutpages::Next();
  shortcutpages::Prev();
  // Page 1 again: the cleared slot must not take up the entry at index 0.
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 0);
  EXPECT_EQ(Page(1)[0].BoundToEntry, 0);
  EXPECT_EQ(role.Bag(3)[pill].State, 0);
  EXPECT_EQ(role.Bag(3)[tool].State, 0);
}

TEST_F(RoleShortcuts, CompactBagsFollowsEntriesOnEveryPage) {
  for (int i = 0; i < 4; ++i) Add(3001, static_cast<uint16_t>(i));
  role.Bag(3)[3].State = kStateInShortcut;
  role.DeleteBagEntry(3, 0);
  Page(50)[7] = ShortcutSlot{3001, 3, 1, 1, 3, 0, 50};
  role.CompactBags();
  EXPECT_EQ(Page(50)[7].BagIndex, 2);
}

TEST_F(RoleShortcuts, PageOperationsStopOutsideOneToFifty) {
  role.FShortcuts[0] = ShortcutSlot{3001, 1, 1, 1, 0, 0, 0};
  set.FShortcutPage = 51;
  shortcutpages::Save();
  shortcutpages::Next();
  shortcutpages::Prev();
  EXPECT_EQ(set.FShortcutPage, 51);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 3001);
  EXPECT_EQ(role.PutIntoShortcut(3, Add(3002)), -1);
  set.FShortcutPage = 0;
  shortcutpages::Load();
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 3001);
  EXPECT_EQ(shortcutpages::Slots(0), nullptr);
  EXPECT_EQ(shortcutpages::Slots(51), nullptr);
  EXPECT_EQ(shortcutpages::Slots(50), set.FSavedShortcuts[49]);
  // A bound slot whose index lies outside bag 3 is loaded as saved.
  set.FShortcutPage = 1;
  Page(2)[0] = ShortcutSlot{45010, 1, 1, 1, 400, 1, 2};
  shortcutpages::Next();
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 45010);
  EXPECT_EQ(role.FShortcuts[0].BagIndex, 400);
}

}  // namespace
