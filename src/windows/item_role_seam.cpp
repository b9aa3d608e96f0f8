#include "windows/item_role_seam.h"

#include "net/qel_msg_sender.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace itemrole {

namespace {

BagEntry* EntryAt(int bag, int index) {
  if (!qel_Role1 || bag < 1 || bag > 4 || index < 0 || index >= kBagSize) return nullptr;
  BagEntry& e = qel_Role1->Bag(bag)[index];
  return e.ItemCode == 0 ? nullptr : &e;
}

void FillSlot(int slot, int index, BagEntry& e) {
  ShortcutSlot& s = qel_Role1->FShortcuts[static_cast<size_t>(slot)];
  s.ItemCode = e.ItemCode;
  s.Value = e.Value;
  s.Grade = e.Grade;
  s.Filled = 1;
  s.BagIndex = static_cast<uint16_t>(index);
  s.BoundToEntry = 0;
  s.Page = qel_ShortcutPageService
               ? static_cast<uint8_t>(qel_ShortcutPageService->CurrentShortcutPage())
               : 1;
  e.State = kStateInShortcut;
}

}  // namespace

void UseBagItem(int type, int index, uint32_t target) {
  if (type != 3 && type != 4) return;
  BagEntry* e = EntryAt(type, index);
  if (!e) return;
  if (type == 4) e->State |= kStateUsePending;
  if (qel_MsgSender) qel_MsgSender->SendUseItem(e->ItemCode, e->Value, e->Grade, 1, target);
}

void DropBagItem(int bag, int index) {
  BagEntry* e = EntryAt(bag, index);
  if (!e) return;
  const uint8_t state = EntryState(*e);
  if (state != kStateIdle && state != kStateToolArmed) return;
  e->State = kStateDropPending;
  const Tqel_Man* own = OwnMan();
  const int32_t x = own ? own->GetX() : 0, y = own ? own->GetY() : 0;
  if (qel_MsgSender)
    qel_MsgSender->SendDropItem(e->ItemCode, e->Value, e->Grade,
                                static_cast<uint16_t>(x < 0 ? 0 : x),
                                static_cast<uint16_t>(y < 0 ? 0 : y));
}

void SetShortcutSlot(int slot, int bag, int index) {
  if (slot < 0 || slot > 7) return;
  if (BagEntry* e = EntryAt(bag, index)) FillSlot(slot, index, *e);
}

int PutIntoShortcut(int bag, int index) {
  BagEntry* e = EntryAt(bag, index);
  if (!e) return -1;
  for (int slot = 0; slot < 8; ++slot)
    if (qel_Role1->FShortcuts[static_cast<size_t>(slot)].ItemCode == 0) {
      FillSlot(slot, index, *e);
      return slot;
    }
  return -1;
}

}  // namespace itemrole
