// Adding, removing, compacting and finding items across the five bags.
#include "world/role/role_test_support.h"

#include "platform/errors.h"
#include "world/role/shortcut_pages.h"

namespace {

class RoleItems : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    Item(1001, 3);    // bag 1
    Item(2001, 12);   // bag 2
    Item(3001, 20);   // bag 3
    Item(4001, 34);   // bag 4
    Item(5001, 41);   // bag 5
    Item(4801, 48);   // no bag
    Item(45001, 25);  // bag 3, shortcut-held kind
    Item(48036, 25);  // bag 3
  }
  int Len(int b) const { return role->FBagLength[b]; }
  int Count(int b) const { return role->FBagItemCount[b]; }
};

TEST_F(RoleItems, ItemsGoIntoTheBagOfTheirKind) {
  for (uint16_t c : {1001, 2001, 3001, 4001, 5001}) EXPECT_TRUE(role->AddItem(c, 7, 9, 0));
  EXPECT_FALSE(role->AddItem(4801, 7, 9, 0));  // kind 48 belongs to no bag
  for (int b = 1; b <= 5; ++b) {
    EXPECT_EQ(Len(b), 1) << b;
    EXPECT_EQ(Count(b), 1) << b;
  }
  EXPECT_EQ(role->FItemTotal, 5);
  const BagEntry& e = role->Bag(5)[0];
  EXPECT_EQ(e.ItemCode, 5001);
  EXPECT_EQ(e.Value, 7);
  EXPECT_EQ(e.Grade, 9);
  EXPECT_EQ(e.Loaded, 1);
  EXPECT_EQ(role->CountAllItems(), 5);
  EXPECT_EQ(role->CountItemsBag1To4(), 4);
}

TEST_F(RoleItems, TheLimitOf515CountsAllFiveBagsTogether) {
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(role->AddItem(1001, 0, 1, 0));
  for (int i = 0; i < 214; ++i) ASSERT_TRUE(role->AddItem(5001, 0, 1, 0));
  EXPECT_EQ(role->FItemTotal, 514);
  EXPECT_TRUE(role->AddItem(3001, 0, 1, 0));
  EXPECT_FALSE(role->AddItem(3001, 0, 1, 0));
  EXPECT_EQ(role->FItemTotal, 515);
  EXPECT_EQ(Len(3), 1);
  // A large count stops at the limit without trying the rest.
  role->ChangeItemCount(2001, 1000000000, 0);
  EXPECT_EQ(Count(2), 0);
}

TEST_F(RoleItems, AnAddFillsTheLowestHoleBeforeAppending) {
  for (int i = 0; i < 10; ++i) role->AddItem(3001, static_cast<uint16_t>(i), 1, 0);
  EXPECT_TRUE(role->RemoveItem(3001, 3, 1, 0));
  EXPECT_EQ(Count(3), 9);
  role->AddItem(3001, 77, 1, 0);
  EXPECT_EQ(role->Bag(3)[3].Value, 77);
  EXPECT_EQ(Len(3), 10);
}

TEST_F(RoleItems, ChangeItemCountRemovesIdleAndShortcutEntriesAndTheirSlot) {
  Item(3002, 20, 1, 50);
  for (int i = 0; i < 3; ++i) role->AddItem(3002, 0, 50, 0);
  role->AddItem(3002, 1, 50, kStateInShortcut);
  role->AddItem(3002, 2, 50, kStateUsePending);  // not removable by count
  role->FShortcuts[2] = ShortcutSlot{3002, 1, 50, 1, 3, 0, 0};
  role->ChangeItemCount(3002, -5, 0);
  EXPECT_EQ(Count(3), 1);
  EXPECT_EQ(role->FItemTotal, 1);
  EXPECT_EQ(role->FShortcuts[2].ItemCode, 0);
  EXPECT_EQ(role->Bag(3)[4].ItemCode, 3002);
  // A positive count adds with the item's standard grade.
  role->ChangeItemCount(3002, 2, 9);
  EXPECT_EQ(role->Bag(3)[0].Grade, 50);
  EXPECT_EQ(role->Bag(3)[0].Value, 9);
}

TEST_F(RoleItems, StatesAreReleasedFoundAndCounted) {
  role->AddItem(3001, 5, 6, kStateInShortcut);
  role->Bag(3)[0].State |= kBagEntryPriced;
  int bag = 0, index = -1;
  EXPECT_TRUE(role->FindItem(3001, 5, 6, bag, index));
  EXPECT_EQ(bag, 3);
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(role->ReleaseState(3001, 5, kStateInShortcut, 6));
  EXPECT_EQ(role->Bag(3)[0].State, kBagEntryPriced);  // priced and idle
  EXPECT_FALSE(role->FindItem(3001, 5, 6, bag, index));
  EXPECT_TRUE(role->IsBagEntrySellable(3, 0));
  EXPECT_TRUE(role->IsBagEntryUsable(3, 0));
  EXPECT_FALSE(role->IsBagEntryUsable(5, 0));
}

TEST_F(RoleItems, TestItemCountAddsWornSlotsAndComparesByOperator) {
  role->FWorn[6] = WornEntry{1001, 0, 1, kStateEquipPending};
  EXPECT_TRUE(role->TestItemCount(1001, 0, 1));
  EXPECT_TRUE(role->TestItemCount(1001, 2, 1));
  EXPECT_FALSE(role->TestItemCount(1001, 1, 1));
  EXPECT_TRUE(role->TestItemCount(1001, 3, 2));
  EXPECT_FALSE(role->TestItemCount(1001, 9, 0));
  role->FWorn[1] = WornEntry{4801, 0, 1, 0};
  EXPECT_TRUE(role->TestItemCount(4801, 2, 1));  // no bag: only the worn slot counts
}

TEST_F(RoleItems, DropAndPickUpEndings) {
  role->AddItem(1001, 1, 1, 0);
  role->FinishDropState19(1001, 1, Tqel_Role::Done::Yes, 1);  // no entry in 19: the idle one goes
  EXPECT_EQ(Count(1), 0);
  role->AddPickedUpItem(1001, 2, 2);
  role->FinishDropState3(1001, 2, Tqel_Role::Done::Yes, 2);
  EXPECT_EQ(role->Bag(1)[0].State, 0);
  role->AddPickedUpItem(1001, 3, 3);
  role->FinishDropState3(1001, 3, Tqel_Role::Done::No, 3);
  EXPECT_EQ(Count(1), 1);
}

TEST_F(RoleItems, ShortcutHeldRemovalClearsTheBarOnlyForRemoveItem) {
  Tqel_GameSet set;
  qel_GameSet = &set;
  set.FShortcutPage = 1;
  role->AddItem(48036, 1, 1, kStateInShortcut);
  role->AddItem(48036, 1, 1, kStateInShortcut);
  // The slots stand for the second entry, which RemoveItem finds after
  // RemoveItems took the first. Page 1 is written through the page slots
  // the page switch saves into.
  ShortcutSlot* page1 = shortcutpages::Slots(1);
  ASSERT_NE(page1, nullptr);
  page1[0] = ShortcutSlot{48036, 1, 1, 1, 1, 0, 1};
  role->FShortcuts[0] = ShortcutSlot{48036, 1, 1, 1, 1, 0, 1};
  role->RemoveItems(48036, 1, kStateInShortcut, 1, 1);
  EXPECT_EQ(role->FShortcuts[0].ItemCode, 48036);
  EXPECT_TRUE(role->RemoveItem(48036, 1, 1, kStateInShortcut));
  EXPECT_EQ(role->FShortcuts[0].ItemCode, 0);
  EXPECT_EQ(page1[0].ItemCode, 0);
}

TEST_F(RoleItems, CompactBagsClosesGapsAndShortcutsFollowTheirEntry) {
  Tqel_GameSet set;
  qel_GameSet = &set;
  set.FShortcutPage = 1;
  for (int i = 0; i < 8; ++i) role->AddItem(3001, static_cast<uint16_t>(i), 1, 0);
  role->Bag(3)[7].State = kStateInShortcut;
  for (int i : {0, 1, 3, 4, 6}) role->DeleteBagEntry(3, i);
  ShortcutSlot* page1 = shortcutpages::Slots(1);
  ASSERT_NE(page1, nullptr);
  page1[4] = ShortcutSlot{3001, 7, 1, 1, 7, 1, 1};
  role->FShortcuts[4] = ShortcutSlot{3001, 7, 1, 1, 7, 1, 1};
  role->CompactBags();
  EXPECT_EQ(Len(3), 3);
  EXPECT_EQ(Count(3), 3);
  EXPECT_EQ(role->Bag(3)[0].Value, 2);
  EXPECT_EQ(role->Bag(3)[1].Value, 5);
  EXPECT_EQ(role->Bag(3)[2].Value, 7);
  EXPECT_EQ(role->Bag(3)[3].ItemCode, 0);
  EXPECT_EQ(page1[4].BagIndex, 2);
  EXPECT_EQ(role->FShortcuts[4].BagIndex, 2);
  // Trailing holes are cut off; a bag without holes keeps its length.
  role->AddItem(1001, 0, 1, 0);
  role->AddItem(1001, 1, 1, 0);
  role->DeleteBagEntry(1, 1);
  role->CompactBags();
  EXPECT_EQ(Len(1), 1);
}

TEST_F(RoleItems, QueriesOverBagsAndRecords) {
  Item(40333, 20);
  role->AddItem(5001, 0, 44, 0);
  EXPECT_EQ(role->CountIdleItems(5001), 0);  // bag-5 items never count idle
  EXPECT_EQ(role->GetBag5ItemGrade(5001), 44);
  EXPECT_EQ(role->CountItemEntries(5001), 1);
  role->AddItem(40333, 0, 1, kStateUsePending);
  EXPECT_TRUE(role->HoldsTimedStateItem());
  Item(3100, 20, 1, 60);
  EXPECT_EQ(role->GetWearBand(3100), -1);
  role->AddItem(3100, 0, 30, 0);
  EXPECT_EQ(role->GetWearBand(3100), 1);
  role->Bag(3)[1].Grade = 19;
  EXPECT_EQ(role->GetWearBand(3100), 2);
  Item(3101, 20, 1, 0);  // no standard grade: no division by zero
  role->AddItem(3101, 0, 5, 0);
  EXPECT_EQ(role->GetWearBand(3101), 0);
}

TEST_F(RoleItems, ItemRequirements) {
  ItemRecord& r = Item(1100, 1);
  r.ReqKongfuId = 1906;
  r.ReqKongfuLevel = 10;
  EXPECT_TRUE(role->MeetsItemRequirements(1100));  // an unknown kongfu does not fail
  role->FKongfuCount = 1;
  role->FKongfu[0] = KongfuSlot{0, 9, 0, 1906};
  EXPECT_FALSE(role->MeetsItemRequirements(1100));
  r.ReqKongfuId = 0;
  r.ReqCode = 51;  // basic skill 5, level
  r.ReqValue = 30;
  role->FSpecialSkills[5].Level = 29;
  EXPECT_FALSE(role->MeetsItemRequirements(1100));
  role->FSpecialSkills[5].Level = 30;
  EXPECT_TRUE(role->MeetsItemRequirements(1100));
  r.ReqCode = 152;  // skill 15 does not exist
  EXPECT_THROW(role->MeetsItemRequirements(1100), ERangeError);
  r.ReqSex = 2;
  role->FSex = 1;
  EXPECT_FALSE(role->MeetsItemRequirements(1100));
}

TEST_F(RoleItems, SpecialClassOneIsRefusedWhileAnEquipIsPending) {
  Item(11178, 1);
  role->FWorn[3].State = kStateEquipPending;
  EXPECT_FALSE(role->AddItem(11178, 0, 1, 0));
  role->FWorn[3].State = 0;
  EXPECT_TRUE(role->AddItem(11178, 0, 1, 0));
}

TEST_F(RoleItems, ShortcutGradeAndRefresh) {
  role->FShortcuts[0] = ShortcutSlot{3001, 1, 1, 1, 0, 0, 0};
  role->FShortcuts[1] = ShortcutSlot{3001, 1, 2, 1, 0, 0, 0};
  role->DecrementShortcutGrade(3001, 1, 1);
  EXPECT_EQ(role->FShortcuts[0].ItemCode, 0);
  role->DecrementShortcutGrade(3001, 1, 2);
  EXPECT_EQ(role->FShortcuts[1].Grade, 1);
  role->AddItem(3001, 8, 8, kBagEntryPriced);
  role->FShortcuts[3] = ShortcutSlot{0, 0, 0, 0, 0, 1, 0};
  role->RefreshShortcutSlot(3);
  EXPECT_EQ(role->FShortcuts[3].ItemCode, 3001);
  EXPECT_EQ(role->Bag(3)[0].State, kStateInShortcut);
  EXPECT_THROW(role->RefreshShortcutSlot(8), ERangeError);
}

TEST_F(RoleItems, RemoveItemsOfClassClearsTheChosenPlaces) {
  Item(1200, 1).ItemClass = 3;
  role->AddItem(1200, 0, 1, 0);
  role->FWorn[2] = WornEntry{1200, 0, 1, 0};
  role->FShortcuts[1].ItemCode = 1200;
  role->RemoveItemsOfClass(1 | 64, 3, 0);
  EXPECT_EQ(Count(1), 0);
  EXPECT_EQ(role->FWorn[2].ItemCode, 0);
  EXPECT_EQ(role->FShortcuts[1].ItemCode, 1200);  // not selected by the mask
}

// While an equip is pending, taking out a special-class-1 item of use value
// 1000 matches the entry waiting in state 18, not the state asked for.
TEST_F(RoleItems, ASpecialClassOneRemovalOfUseValue1000MatchesThePendingEquip) {
  Item(11178, 1);
  struct {
    uint16_t value;
    uint8_t grade;
    bool pending;          // a worn slot waits for an equip
    uint8_t removedState;  // which of the two entries goes
  } cases[] = {
      {7, 232, true, kStateEquipPending},  // (7 and 3) * 256 + 232 = 1000
      {1000, 1, true, kStateEquipPending},
      {3, 232, true, kStateIdle},  // value 3 never gives 1000
      {7, 232, false, kStateIdle},
      {7, 231, true, kStateIdle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << "/" << int(c.grade) << "/" << c.pending);
    role->ClearInventory();
    ASSERT_TRUE(role->AddItem(11178, c.value, c.grade, kStateIdle));
    ASSERT_TRUE(role->AddItem(11178, c.value, c.grade, kStateEquipPending));
    role->FWorn[5].State = c.pending ? kStateEquipPending : 0;
    EXPECT_TRUE(role->RemoveItem(11178, c.value, c.grade, kStateIdle));
    EXPECT_EQ(role->Bag(1)[0].ItemCode == 0, c.removedState == kStateIdle);
    EXPECT_EQ(role->Bag(1)[1].ItemCode == 0, c.removedState == kStateEquipPending);
    EXPECT_EQ(role->CountItemEntries(11178), 1);
    EXPECT_EQ(role->FItemTotal, 1);
  }
}

// A portable bank item that fills a hole of bag 3 tells the own man where
// it lies; one that is appended does not.
TEST_F(RoleItems, ABankItemFillingAHoleOfBag3IsTheOwnMansBankEntry) {
  Item(48012, 25);
  Item(48015, 25);
  for (int i = 0; i < 4; ++i) role->AddItem(3001, static_cast<uint16_t>(i), 1, 0);
  Own().FBankItemIndex = -7;
  ASSERT_TRUE(role->AddItem(48012, 0, 1, 0));  // appended at 4
  EXPECT_EQ(Own().FBankItemIndex, -7);
  ASSERT_TRUE(role->RemoveItem(3001, 2, 1, 0));
  ASSERT_TRUE(role->AddItem(48015, 0, 1, 0));  // fills the hole at 2
  EXPECT_EQ(role->Bag(3)[2].ItemCode, 48015);
  EXPECT_EQ(Own().FBankItemIndex, 2);
  ASSERT_TRUE(role->RemoveItem(3001, 1, 1, 0));
  ASSERT_TRUE(role->AddItem(3001, 9, 1, 0));  // another item in a hole changes nothing
  EXPECT_EQ(Own().FBankItemIndex, 2);
}

// Deleting or overwriting entries works on bags 1 to 4 only, and an entry
// that is already empty does not lower the counts again.
TEST_F(RoleItems, DeleteAndSetBagEntryKeepTheCountsWithTheirEntries) {
  ASSERT_TRUE(role->AddItem(5001, 1, 1, 0));
  ASSERT_TRUE(role->AddItem(1001, 1, 1, 0));
  role->DeleteBagEntry(5, 0);
  role->SetBagEntry(5, 0, 0, 1, 1);
  EXPECT_EQ(role->Bag(5)[0].ItemCode, 5001);
  EXPECT_EQ(Count(5), 1);
  role->SetBagEntry(1, 0, 0, 1, 1);
  EXPECT_EQ(role->Bag(1)[0].ItemCode, 0);
  EXPECT_EQ(role->Bag(1)[0].Loaded, 1);
  role->SetBagEntry(1, 0, 0, 1, 1);
  role->DeleteBagEntry(1, 0);
  EXPECT_EQ(Count(1), 0);
  EXPECT_EQ(role->FItemTotal, 1);
  role->SetBagEntry(1, 0, 1001, 4, 4);  // a written item waits as from the pouch
  EXPECT_EQ(EntryState(role->Bag(1)[0]), kStateFromPouch);
  role->DeleteBagEntry(1, 0);  // not idle: stays
  EXPECT_EQ(role->Bag(1)[0].ItemCode, 1001);
}

}  // namespace
