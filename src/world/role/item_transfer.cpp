#include "world/role/item_transfer.h"

#include "foundation/tables/item_table.h"
#include "world/role/role.h"

int32_t ClearItemReservation(uint16_t code, uint16_t value, uint8_t grade) {
  Tqel_Role* role = qel_Role1;
  if (!role) return -1;
  // The kind decides the bag; bag 5 holds nothing a feature reserves.
  const uint8_t kind = GetItemRecord(code).Kind;
  const int bag = Tqel_Role::IsEquipBagKind(kind) ? 1
                  : Tqel_Role::IsBag2Kind(kind)   ? 2
                  : Tqel_Role::IsBag3Kind(kind)   ? 3
                  : Tqel_Role::IsBag4Kind(kind)   ? 4
                                                  : 0;
  if (bag == 0) return -1;
  BagEntry* entries = role->Bag(bag);
  for (int32_t i = 0; i < role->FBagLength[bag] && i < kBagSize; ++i) {
    BagEntry& e = entries[i];
    if (e.State != kStateOffered || e.ItemCode != code || e.Value != value || e.Grade != grade)
      continue;
    e.State = 0;
    return i;
  }
  return -1;
}

bool IsItemTransferable(uint16_t code, TTransferMode mode) {
  const uint8_t transferClass = GetItemRecord(code).DropClass;
  switch (mode) {
    case TTransferMode::Trade:
      return !(transferClass == 4 || transferClass == 5 || transferClass == 8 ||
               transferClass == 9 || transferClass == 12);
    case TTransferMode::Storage:
      return !(transferClass == 4 || transferClass == 5 || transferClass == 8 ||
               transferClass == 12);
  }
  return true;
}

bool IsBagSlotShown(int bag, int index) {
  // The role's usable-entry test is this very rule: a state below 16 with
  // the sale mark ignored, and no escort goods in bag 3.
  return qel_Role1 && qel_Role1->IsBagEntryUsable(bag, index);
}
