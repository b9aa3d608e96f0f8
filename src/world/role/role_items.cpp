// Inventory changes of the own role: items go into and out of the five bags
// and move between the states of an item action in progress. The client
// never decides an outcome: an entry is marked while a request is out and
// the server's answer releases the mark or removes the entry.
#include "platform/errors.h"
#include "foundation/tables/item_table.h"
#include "world/world_services.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

bool EquipPending(const Tqel_Role& r) {
  for (int s = 1; s <= 9; ++s)
    if (r.FWorn[s].State == kStateEquipPending) return true;
  return false;
}

bool UseValueIs1000(uint16_t value, uint8_t grade) {
  return (value != 3 && (value & 3) * 256 + grade == 1000) || value == 1000;
}

// Shortcut-held items of these codes also leave the shortcut bar.
bool ShortcutBag1Code(uint16_t c) {
  return c == 16013 || c == 16016 || c == 16017 || c == 16020;
}
bool ShortcutBag3Code(uint16_t c, bool withBankLetter) {
  return (c >= 45001 && c <= 45999) || (c >= 54001 && c <= 54010) || (withBankLetter && c == 48036);
}

bool IsEscortGood(uint16_t c) {
  return (c >= 47037 && c <= 47072) || (c >= 47085 && c <= 47090) || (c >= 47115 && c <= 47138) ||
         (c >= 47147 && c <= 47160);
}

}  // namespace

bool Tqel_Role::AddItem(uint16_t code, uint16_t value, uint8_t grade, uint8_t state) {
  if (code == 0) return false;  // code 0 is an empty entry, never an item
  if (GetItemSpecialClass(code) == 1 && EquipPending(*this)) return false;
  if (FItemTotal >= kMaxItems) return false;
  const int bag = BagOfItem(code);
  if (bag == 0) return false;
  BagEntry* entries = Bag(bag);
  int index = -1;
  for (int i = 0; i < FBagLength[bag]; ++i)
    if (entries[i].ItemCode == 0) {
      index = i;
      break;
    }
  const bool filledHole = index >= 0;
  if (!filledHole) {
    if (FBagLength[bag] >= kBagSize) throw ERangeError();
    index = FBagLength[bag]++;
  }
  BagEntry& e = entries[index];
  e.ItemCode = code;
  e.Value = value;
  e.Grade = grade;
  e.Loaded = 1;
  e.State = state;
  if (filledHole && bag == 3 && (code == 48012 || code == 48015) && qel_Mans && qel_Mans->MyRole)
    qel_Mans->MyRole->FBankItemIndex = index;
  ++FItemTotal;
  ++FBagItemCount[bag];
  return true;
}

bool Tqel_Role::AddPickedUpItem(uint16_t code, uint16_t value, uint8_t grade) {
  return AddItem(code, value, grade, kStatePickedUp);
}

bool Tqel_Role::RemoveItem(uint16_t code, uint16_t value, uint8_t grade, uint8_t state) {
  // Code 0 marks an empty place: a server's entry of code 0 removes nothing
  // (matching the holes would count the bags below zero).
  if (code == 0) return false;
  if (GetItemSpecialClass(code) == 1 && UseValueIs1000(value, grade) && EquipPending(*this))
    state = kStateEquipPending;
  const int bag = BagOfItem(code);
  if (bag == 0) return false;
  BagEntry* entries = Bag(bag);
  for (int i = 0; i < FBagLength[bag]; ++i) {
    BagEntry& e = entries[i];
    if (e.ItemCode != code || e.Value != value || e.Grade != grade || EntryState(e) != state)
      continue;
    e.ItemCode = 0;
    --FBagItemCount[bag];
    --FItemTotal;
    if (state == kStateInShortcut &&
        ((bag == 1 && ShortcutBag1Code(code)) || (bag == 3 && ShortcutBag3Code(code, true))))
      ClearShortcutsOfItem(code, value, i, grade);
    return true;
  }
  return false;
}

bool Tqel_Role::RemovePickedUpItem(uint16_t code, uint16_t value, uint8_t grade) {
  return RemoveItem(code, value, grade, kStatePickedUp);
}

void Tqel_Role::RemoveItems(uint16_t code, uint16_t value, uint8_t state, uint8_t grade,
                            int32_t n) {
  if (n <= 0 || code == 0) return;
  const int bag = BagOfItem(code);
  if (bag == 0) return;
  BagEntry* entries = Bag(bag);
  int32_t removed = 0;
  for (int i = 0; i < FBagLength[bag] && removed < n; ++i) {
    BagEntry& e = entries[i];
    if (e.ItemCode != code || e.Value != value || e.Grade != grade || EntryState(e) != state)
      continue;
    e.ItemCode = 0;
    --FBagItemCount[bag];
    --FItemTotal;
    ++removed;
    if (state == kStateInShortcut &&
        ((bag == 1 && ShortcutBag1Code(code)) || (bag == 3 && ShortcutBag3Code(code, false))))
      ClearShortcutsOfItem(code, value, i, grade);
  }
}

void Tqel_Role::RemoveItemsInState(uint16_t code, uint8_t state, int32_t n) {
  if (code == 0) return;
  const int bag = BagOfItem(code);
  if (bag == 0) return;
  BagEntry* entries = Bag(bag);
  int32_t removed = 0;
  for (int i = 0; i < FBagLength[bag] && removed < n; ++i) {
    BagEntry& e = entries[i];
    if (e.ItemCode != code || EntryState(e) != state) continue;
    e.ItemCode = 0;
    --FBagItemCount[bag];
    --FItemTotal;
    ++removed;
  }
}

void Tqel_Role::ChangeItemCount(uint16_t code, int32_t count, uint16_t value) {
  if (count >= 0) {
    uint16_t index = 0;
    const uint8_t grade = GetItemRecord(code, index).StandardGrade;
    // A refused add is lost; whatever refused it refuses every later one
    // too, so the rest is not tried.
    for (int32_t k = 0; k < count; ++k)
      if (!AddItem(code, value, grade, kStateIdle)) break;
    return;
  }
  const int bag = BagOfItem(code);
  if (bag == 0) return;
  BagEntry* entries = Bag(bag);
  int64_t m = -static_cast<int64_t>(count);
  int32_t removed = 0;
  for (int i = 0; i < FBagLength[bag] && m > 0; ++i) {
    BagEntry& e = entries[i];
    if (e.ItemCode != code) continue;
    const uint8_t s = EntryState(e);
    if (s == kStateIdle) {
      e.ItemCode = 0;
    } else if (s == kStateInShortcut) {
      e.ItemCode = 0;
      for (ShortcutSlot& slot : FShortcuts)
        if (slot.ItemCode == code && slot.Value == e.Value && slot.Grade == e.Grade) {
          slot.ItemCode = 0;
          break;
        }
    } else {
      continue;
    }
    --m;
    ++removed;
  }
  if (bag <= 4)
    for (int i = 0; i < FBagLength[bag] && m > 0; ++i) {
      BagEntry& e = entries[i];
      if (e.ItemCode != code || EntryState(e) != kStateOffered) continue;
      e.ItemCode = 0;
      e.State = 0;
      --m;
      ++removed;
    }
  FBagItemCount[bag] -= removed;
  FItemTotal -= removed;
}

bool Tqel_Role::TestItemCount(uint16_t code, int op, int32_t n) const {
  return TestItemCountGraded(code, op, Graded::Any, n);
}

bool Tqel_Role::TestItemCountGraded(uint16_t code, int op, Graded graded, int32_t n) const {
  int32_t c = 0;
  const int bag = BagOfItem(code);
  if (bag != 0) {
    uint16_t index = 0;
    const uint8_t standard = GetItemRecord(code, index).StandardGrade;
    for (int i = 0; i < FBagLength[bag]; ++i) {
      const BagEntry& e = Bag(bag)[i];
      if (e.ItemCode != code) continue;
      const uint8_t s = EntryState(e);
      bool counts = s == kStateIdle || s == kStateInShortcut;
      if (bag <= 2) counts = counts || s == kStateReturnedFromWorn;
      if (bag == 3) counts = counts || s == kStateToolArmed;
      if (counts && graded == Graded::StandardOnly && e.Grade != standard) counts = false;
      if (counts) ++c;
    }
  }
  for (int s = 1; s <= 9; ++s)
    if (FWorn[s].ItemCode == code) ++c;
  switch (op) {
    case 0:
      return c >= n;
    case 1:
      return c < n;
    case 2:
      return c == n;
    case 3:
      return c != n;
    default:
      return false;
  }
}

bool Tqel_Role::ReleaseState(uint16_t code, uint16_t value, uint8_t state, uint8_t grade) {
  const int bag = BagOfItem(code);
  if (bag == 0) return false;
  BagEntry* entries = Bag(bag);
  for (int i = 0; i < FBagLength[bag]; ++i) {
    BagEntry& e = entries[i];
    if (e.ItemCode == code && e.Value == value && e.Grade == grade && EntryState(e) == state) {
      e.State = static_cast<uint8_t>(e.State - state);  // keeps the priced bit
      return true;
    }
  }
  return false;
}

bool Tqel_Role::FindItem(uint16_t code, uint16_t value, uint8_t grade, int& bag, int& index) const {
  const int b = BagOfItem(code);
  if (b == 0 || b == 5) return false;
  for (int i = 0; i < FBagLength[b]; ++i) {
    const BagEntry& e = Bag(b)[i];
    if (e.ItemCode == code && e.Value == value && e.Grade == grade &&
        EntryState(e) == kStateInShortcut) {
      bag = b;
      index = i;
      return true;
    }
  }
  return false;
}

void Tqel_Role::DeleteBagEntry(int bag, int index) {
  // Bag 5 and other numbers have no entry to delete here.
  if (bag < 1 || bag > 4) return;
  if (index < 0 || index >= kBagSize) throw ERangeError();
  BagEntry& e = Bag(bag)[index];
  if (e.ItemCode == 0 || EntryState(e) != kStateIdle) return;
  e.ItemCode = 0;
  --FBagItemCount[bag];
  --FItemTotal;
}

void Tqel_Role::SetBagEntry(int bag, int index, uint16_t code, uint16_t value, uint8_t grade) {
  if (bag < 1 || bag > 4) return;
  if (index < 0 || index >= kBagSize) throw ERangeError();
  BagEntry& e = Bag(bag)[index];
  const bool wasOccupied = e.ItemCode != 0;
  e.ItemCode = code;
  e.Value = value;
  e.Grade = grade;
  e.Loaded = 1;
  if (code != 0) {
    e.State = kStateFromPouch;
  } else {
    e.State = 0;
    // Only an entry that held an item lowers the counts: emptying an empty
    // entry again must not make them drift below what the bags hold.
    if (wasOccupied) {
      --FBagItemCount[bag];
      --FItemTotal;
    }
  }
}

void Tqel_Role::SetEntryPrice(uint16_t code, uint16_t value, int32_t price, uint8_t grade) {
  const int bag = BagOfItem(code);
  if (bag == 0) return;
  for (int i = 0; i < FBagLength[bag]; ++i) {
    BagEntry& e = Bag(bag)[i];
    if (e.ItemCode == code && e.Value == value && e.Grade == grade) {
      e.State |= kBagEntryPriced;
      e.Price = price;
    }
  }
}

void Tqel_Role::RemoveItemsOfClass(uint8_t bagMask, uint8_t itemClass, uint8_t options) {
  auto qualifies = [&](uint16_t code) {
    if (code == 0) return false;
    uint16_t index = 0;
    const ItemRecord& r = GetItemRecord(code, index);
    if (r.ItemClass != itemClass) return false;
    if ((options & 1) && r.SectNumber != GetFactionId()) return false;
    return true;
  };
  static const struct {
    uint8_t bit;
    int bag;
  } bags[] = {{1, 1}, {2, 2}, {4, 3}, {8, 4}, {32, 5}};
  for (const auto& b : bags) {
    if (!(bagMask & b.bit)) continue;
    for (int i = 0; i < FBagLength[b.bag]; ++i) {
      BagEntry& e = Bag(b.bag)[i];
      if (!qualifies(e.ItemCode)) continue;
      e = BagEntry{};
      --FBagItemCount[b.bag];
      --FItemTotal;
    }
  }
  if (bagMask & 16)
    for (WaistPouchSlot& s : FWaistPouch)
      if (qualifies(s.ItemCode)) s = WaistPouchSlot{};
  if (bagMask & 128)
    for (ShortcutSlot& s : FShortcuts)
      if (qualifies(s.ItemCode)) s = ShortcutSlot{};
  if (bagMask & 64)
    for (int s = 1; s <= 9; ++s)
      if (qualifies(FWorn[s].ItemCode)) FWorn[s] = WornEntry{};
}

void Tqel_Role::FinishDropState3(uint16_t code, uint16_t value, Done done, uint8_t grade) {
  if (done == Done::Yes)
    ReleaseState(code, value, kStatePickedUp, grade);
  else
    RemoveItem(code, value, grade, kStatePickedUp);
}

void Tqel_Role::FinishDropState19(uint16_t code, uint16_t value, Done done, uint8_t grade) {
  if (done == Done::No) {
    ReleaseState(code, value, kStateDropPending, grade);
    return;
  }
  if (!RemoveItem(code, value, grade, kStateDropPending))
    RemoveItem(code, value, grade, kStateIdle);
}

bool Tqel_Role::IsBagEntryUsable(int bag, int index) const {
  if (bag < 1 || bag > 4) return false;
  if (index < 0 || index >= kBagSize) throw ERangeError();
  const BagEntry& e = Bag(bag)[index];
  if (e.ItemCode == 0 || EntryState(e) >= 16) return false;
  return !(bag == 3 && IsEscortGood(e.ItemCode));
}

bool Tqel_Role::IsBagEntrySellable(int bag, int index) const {
  if (bag < 1 || bag > 4) return false;
  if (index < 0 || index >= kBagSize) throw ERangeError();
  const BagEntry& e = Bag(bag)[index];
  if (e.ItemCode == 0 || !(e.State & kBagEntryPriced) || EntryState(e) >= 16) return false;
  if (bag == 3) {
    uint16_t i = 0;
    return GetItemRecord(e.ItemCode, i).Kind <= 39;
  }
  return true;
}
