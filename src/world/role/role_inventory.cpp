// Inventory queries and bag housekeeping of the own role: counts over the
// five bags and worn slots, item requirements, wear bands, closing the gaps
// of the bags and keeping shortcut references on the entries they stand for.
#include <cstring>

#include "platform/errors.h"
#include "foundation/tables/item_table.h"
#include "world/world_services.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"

namespace {

const ItemRecord& RecordOf(uint16_t code) {
  uint16_t index = 0;
  const ItemRecord& r = GetItemRecord(code, index);
  if (index >= kItemTableSize) throw ERangeError();
  return r;
}

bool IdleForCount(int bag, const BagEntry& e) {
  const uint8_t s = EntryState(e);
  return s == kStateIdle || (bag == 3 && s == kStateToolArmed);
}

}  // namespace

int Tqel_Role::BagOfItem(uint16_t code) {
  return BagOfKind(RecordOf(code).Kind);
}

int32_t Tqel_Role::CountAllItems() const {
  int32_t n = 0;
  for (int s = 1; s <= 9; ++s)
    if (FWorn[s].ItemCode != 0) ++n;
  for (int b = 1; b <= 5; ++b) n += FBagItemCount[b];
  return n;
}

int32_t Tqel_Role::CountItemsBag1To4() const {
  int32_t n = 0;
  for (int s = 1; s <= 9; ++s)
    if (FWorn[s].ItemCode != 0) ++n;
  for (int b = 1; b <= 4; ++b) n += FBagItemCount[b];
  return n;
}

int32_t Tqel_Role::CountItemEntries(uint16_t code) const {
  const int bag = BagOfItem(code);
  if (bag == 0) return 0;
  int32_t n = 0;
  for (int i = 0; i < FBagLength[bag]; ++i)
    if (Bag(bag)[i].ItemCode == code) ++n;
  return n;
}

int32_t Tqel_Role::CountIdleItems(uint16_t code) const {
  const int bag = BagOfItem(code);
  if (bag == 0 || bag == 5) return 0;
  int32_t n = 0;
  for (int i = 0; i < FBagLength[bag]; ++i) {
    const BagEntry& e = Bag(bag)[i];
    if (e.ItemCode == code && IdleForCount(bag, e)) ++n;
  }
  return n;
}

uint16_t Tqel_Role::CountExactItems(uint16_t code, uint16_t value, uint8_t grade) const {
  const int bag = BagOfItem(code);
  if (bag == 0 || bag == 5) return 0;
  uint16_t n = 0;
  for (int i = 0; i < FBagLength[bag]; ++i) {
    const BagEntry& e = Bag(bag)[i];
    if (e.ItemCode == code && e.Value == value && e.Grade == grade && IdleForCount(bag, e)) ++n;
  }
  return n;
}

uint16_t Tqel_Role::CountGradeItems(uint16_t code, uint8_t grade) const {
  const int bag = BagOfItem(code);
  if (bag == 0 || bag == 5) return 0;
  uint16_t n = 0;
  for (int i = 0; i < FBagLength[bag]; ++i) {
    const BagEntry& e = Bag(bag)[i];
    if (e.ItemCode == code && e.Grade == grade && IdleForCount(bag, e)) ++n;
  }
  return n;
}

int32_t Tqel_Role::CountCarriedEntries(Bag5 bag5) const {
  int32_t n = 0;
  const int last = bag5 == Bag5::Exclude ? 4 : 5;
  for (int b = 1; b <= last; ++b)
    for (int i = 0; i < FBagLength[b]; ++i) {
      const BagEntry& e = Bag(b)[i];
      const uint8_t s = EntryState(e);
      if (e.ItemCode != 0 && (s < 16 || s == kStateInShortcut || s == kStateOffered)) ++n;
    }
  for (int s = 1; s <= 9; ++s)
    if (FWorn[s].ItemCode != 0) ++n;
  return n;
}

uint8_t Tqel_Role::GetBag5ItemGrade(uint16_t code) const {
  if (BagOfItem(code) != 5) return 0;
  for (int i = 0; i < FBagLength[5]; ++i)
    if (FBag5[i].ItemCode == code) return FBag5[i].Grade;
  return 0;
}

bool Tqel_Role::HoldsTimedStateItem() const {
  for (int i = 0; i < FBagLength[3]; ++i) {
    const BagEntry& e = FBags[2][i];
    if (e.ItemCode == 40333 && (EntryState(e) == 0 || EntryState(e) >= 16)) return true;
  }
  return false;
}

int16_t Tqel_Role::GetWearBand(uint16_t code) const {
  const BagEntry* found = nullptr;
  for (int b : {3, 5}) {
    for (int i = 0; i < FBagLength[b] && !found; ++i)
      if (Bag(b)[i].ItemCode == code) found = &Bag(b)[i];
    if (found) break;
  }
  if (!found) return -1;
  const uint8_t standard = RecordOf(code).StandardGrade;
  // An item without a standard grade has nothing to wear down from; it
  // counts as unworn rather than dividing by zero.
  if (standard == 0) return 0;
  const double r = static_cast<double>(found->Grade) / standard;
  if (r > 0.66) return 0;
  if (r > 0.33) return 1;
  return 2;
}

bool Tqel_Role::MeetsItemRequirements(uint16_t code) const {
  const ItemRecord& r = RecordOf(code);
  if (r.ReqSex != 0 && r.ReqSex != FSex) return false;
  if (r.ReqKongfuId != 0) {
    for (int i = 0; i < FKongfuCount && i < 50; ++i)
      if (FKongfu[i].KongfuId == r.ReqKongfuId) {
        if (FKongfu[i].Level < r.ReqKongfuLevel) return false;
        break;
      }
  }
  const int32_t f = r.ReqCode;
  if (f == 0) return true;
  if (f < 0) throw ERangeError();
  const int index = (f / 10) % 100;
  const int kind = f % 10;
  if (kind != 1 && kind != 2) return true;
  if (index >= 15) throw ERangeError();
  if (kind == 1) return FSpecialSkills[index].Level >= r.ReqValue;
  return FSpecialSkills[index].Exp >= r.ReqValue;
}

void Tqel_Role::CompactBags() {
  for (int b = 1; b <= 5; ++b) {
    BagEntry* bag = Bag(b);
    int next = 0;
    while (next < FBagLength[b] && bag[next].ItemCode != 0) ++next;
    if (next >= FBagLength[b]) continue;
    for (int i = next + 1; i < FBagLength[b]; ++i) {
      if (bag[i].ItemCode == 0) continue;
      const BagEntry moved = bag[i];
      bag[next] = moved;
      bag[i].ItemCode = 0;
      if ((b == 1 || b == 3) && moved.State == kStateInShortcut) {
        // Saved and live shortcut slots name their entry by index; follow it.
        int lastPage = -1;
        for (int page = 1; page <= kShortcutPageCount; ++page) {
          ShortcutSlot* saved = shortcutpages::Slots(page);
          if (!saved) break;
          for (int k = 0; k < 8; ++k) {
            ShortcutSlot& s = saved[k];
            if (s.ItemCode == moved.ItemCode && s.Value == moved.Value && s.Grade == moved.Grade &&
                s.BagIndex == i) {
              s.BagIndex = static_cast<uint16_t>(next);
              lastPage = page;
            }
          }
        }
        if (lastPage != -1 && lastPage == shortcutpages::Current())
          for (ShortcutSlot& s : FShortcuts)
            if (s.ItemCode == moved.ItemCode && s.Value == moved.Value && s.Grade == moved.Grade &&
                s.BagIndex == i) {
              s.BagIndex = static_cast<uint16_t>(next);
              break;
            }
      }
      ++next;
    }
    FBagLength[b] = next;
  }
}

void Tqel_Role::CompactKongfuSlots() {
  for (int i = 0; i <= 48; ++i) {
    if (FKongfu[i].KongfuId != 0) continue;
    for (int j = i + 1; j < 50; ++j)
      if (FKongfu[j].KongfuId != 0) {
        FKongfu[i] = FKongfu[j];
        FKongfu[j] = KongfuSlot{};
        break;
      }
  }
}

void Tqel_Role::ClearPricedMarks() {
  for (int b = 1; b <= 5; ++b)
    for (int i = 0; i < FBagLength[b]; ++i) Bag(b)[i].State &= 0x7F;
}

void Tqel_Role::SetItemValue(uint16_t code, uint16_t oldValue, uint16_t newValue, uint8_t grade) {
  WornEntry& weapon = FWorn[6];
  if (weapon.ItemCode == code && weapon.Value == oldValue && weapon.Grade == grade) {
    weapon.Value = newValue;
    return;
  }
  const int bag = BagOfItem(code);
  if (bag == 0) return;
  for (int i = 0; i < FBagLength[bag]; ++i) {
    BagEntry& e = Bag(bag)[i];
    if (e.ItemCode == code && e.Value == oldValue && e.Grade == grade) {
      e.Value = newValue;
      return;
    }
  }
}

void Tqel_Role::DecrementShortcutGrade(uint16_t code, uint16_t value, uint8_t grade) {
  for (ShortcutSlot& s : FShortcuts) {
    if (s.ItemCode != code || s.Value != value || s.Grade != grade) continue;
    if (s.Grade == 1)
      s.ItemCode = 0;
    else
      --s.Grade;
  }
}

void Tqel_Role::RefreshShortcutSlot(uint8_t slot) {
  if (slot == 255) return;
  if (slot > 7) throw ERangeError();
  ShortcutSlot& s = FShortcuts[slot];
  // A bound slot follows its bag-3 entry; an index outside the bag (a page
  // written by an older layout) leaves the slot as saved.
  if (s.BoundToEntry == 0 || s.BagIndex >= FBagLength[3]) return;
  BagEntry& e = FBags[2][s.BagIndex];
  s.ItemCode = e.ItemCode;
  s.Value = e.Value;
  s.Grade = e.Grade;
  s.Filled = 1;
  e.State = kStateInShortcut;
}
