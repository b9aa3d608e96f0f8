// The reservation release, the transfer classes and the shown-entry rule
// that the item-moving features share.
#include "world/role/item_transfer.h"

#include "platform/errors.h"
#include "world/role/role_test_support.h"

namespace {

class ItemTransfer : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    Item(1001, 3);    // bag 1
    Item(2001, 12);   // bag 2
    Item(3001, 20);   // bag 3
    Item(4001, 34);   // bag 4
    Item(5001, 41);   // bag 5: no reservation there
    Item(47040, 25);  // escort goods, bag 3
  }
  void Put(uint16_t code, uint16_t value, uint8_t grade, uint8_t state) {
    ASSERT_TRUE(role->AddItem(code, value, grade, state));
  }
};

TEST_F(ItemTransfer, AReleaseFreesTheLowestReservedTwinOnlyOneACall) {
  Put(3001, 5, 9, 0);                 // 0: free twin
  Put(3001, 5, 9, kStateInShortcut);  // 1: held in a shortcut
  Put(3001, 5, 9, kStateOffered);     // 2
  Put(3001, 6, 9, kStateOffered);     // 3: another value
  Put(3001, 5, 8, kStateOffered);     // 4: another grade
  Put(3001, 5, 9, kStateOffered);     // 5
  EXPECT_EQ(ClearItemReservation(3001, 5, 9), 2);
  EXPECT_EQ(role->Bag(3)[2].State, 0);
  EXPECT_EQ(role->Bag(3)[5].State, kStateOffered) << "one entry a call";
  EXPECT_EQ(ClearItemReservation(3001, 5, 9), 5);
  EXPECT_EQ(ClearItemReservation(3001, 5, 9), -1);
  EXPECT_EQ(role->Bag(3)[1].State, kStateInShortcut);
  EXPECT_EQ(role->Bag(3)[0].State, 0);
  EXPECT_EQ(role->Bag(3)[3].State, kStateOffered);
  EXPECT_EQ(role->Bag(3)[4].State, kStateOffered);
  // Every bag of bags 1..4 is searched by the item's kind; bag 5 never.
  for (uint16_t code : {1001, 2001, 4001}) {
    Put(code, 1, 1, kStateOffered);
    EXPECT_EQ(ClearItemReservation(code, 1, 1), 0) << code;
  }
  Put(5001, 1, 1, kStateOffered);
  EXPECT_EQ(ClearItemReservation(5001, 1, 1), -1);
  EXPECT_EQ(role->Bag(5)[0].State, kStateOffered);
}

TEST_F(ItemTransfer, TheTransferClassesRefuseByMode) {
  struct Case {
    uint8_t transferClass;
    bool trade, storage;
  } cases[] = {{0, true, true},   {4, false, false}, {5, false, false}, {8, false, false},
               {9, false, true},  {10, true, true},  {11, true, true},  {12, false, false},
               {13, true, true}};
  ItemRecord& record = Item(1006, 3);
  for (const Case& c : cases) {
    record.DropClass = c.transferClass;
    EXPECT_EQ(IsItemTransferable(1006, TTransferMode::Trade), c.trade) << int{c.transferClass};
    EXPECT_EQ(IsItemTransferable(1006, TTransferMode::Storage), c.storage)
        << int{c.transferClass};
    EXPECT_TRUE(IsItemTransferable(1006, static_cast<TTransferMode>(7))) << "no other mode refuses";
  }
}

TEST_F(ItemTransfer, ShownEntriesHaveACodeAStateBelow16AndAreNoEscortGoods) {
  Put(3001, 0, 1, 0);                    // 0 shown
  Put(3001, 0, 1, 0x80);                 // 1 sale-marked, shown
  Put(3001, 0, 1, 16);                   // 2
  Put(3001, 0, 1, kStateInShortcut);     // 3
  Put(3001, 0, 1, kStateOffered);        // 4
  Put(47040, 0, 1, 0);                   // 5 escort goods
  Put(3001, 0, 1, 0);                    // 6, then emptied
  ASSERT_TRUE(role->RemoveItem(3001, 0, 1, 0));  // empties entry 0
  Put(3001, 0, 1, 0);                    // refills entry 0
  role->Bag(3)[6].ItemCode = 0;
  const bool shown[] = {true, true, false, false, false, false, false};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(IsBagSlotShown(3, i), shown[i]) << i;
  Put(4001, 0, 1, 0);
  EXPECT_TRUE(IsBagSlotShown(4, 0));
  EXPECT_FALSE(IsBagSlotShown(5, 0));
  EXPECT_FALSE(IsBagSlotShown(0, 0));
  EXPECT_THROW(IsBagSlotShown(3, kBagSize), ERangeError);
}

}  // namespace
