// What the server's value updates write into the own role: single values
// by attribute code, a status counter or an equipped art, one field of a
// skill record, equipment wear, the skill loss of leaving a sect, and the
// automatic work's end when the tools run out.
#include "foundation/tables/item_table.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/role_values.h"
#include "world/world_services.h"

namespace {

void WearChatLine(const std::string& text) {
  if (qel_NoticeLogService) qel_NoticeLogService->AddChatLine(text, 11, 1, -1);
}

std::string WornItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

}  // namespace

TBattleRoleService* qel_BattleRoleService = nullptr;

void Tqel_Role::SetStatusOrKongfuKind(uint8_t code, uint8_t index, int64_t value) {
  if (code == 62) {
    if (index >= std::size(FStatus) || !StoreIfInRange(FStatus[index], value)) throw ERangeError();
    UpdateStatusLook();
  } else if (code == 85) {
    if (index >= std::size(FEquippedKongfu) || !StoreIfInRange(FEquippedKongfu[index], value))
      throw ERangeError();
  } else {
    return;
  }
  MarkBattleOfRoleChange();
}

void Tqel_Role::ApplyEquipmentWear(uint16_t code, uint16_t value, uint8_t oldGrade,
                                   uint8_t newGrade) {
  if (newGrade >= 1 && newGrade <= 5) {
    PostNotice(WornItemName(code) + plat::Utf8ToGbk(" 快要损坏"), 1);
    WearChatLine(WornItemName(code) + plat::Utf8ToGbk(" 快要损坏"));
  }
  bool found = false;
  for (int s = 1; s <= 9 && !found; ++s) {
    WornEntry& w = FWorn[static_cast<size_t>(s)];
    if (w.State == kStateEquipPending || w.ItemCode != code || w.Value != value ||
        w.Grade != oldGrade)
      continue;
    found = true;
    if (newGrade > 0)
      w.Grade = newGrade;
    else
      w.ItemCode = 0;
  }
  if (!found) {
    const int bag = BagOfItem(code);
    if (bag == 1 || bag == 2) {
      for (int i = 0; i < FBagLength[bag] && !found; ++i) {
        BagEntry& e = Bag(bag)[i];
        if (e.ItemCode != code || e.Value != value || e.Grade != oldGrade ||
            EntryState(e) != kStateReturnedFromWorn)
          continue;
        found = true;
        if (newGrade > 0) {
          e.Grade = newGrade;
        } else {
          e.ItemCode = e.Value = 0;
          e.Grade = e.State = 0;
          --FBagItemCount[bag];
          --FItemTotal;
        }
      }
    }
  }
  if (!found || newGrade != 0) return;
  const bool inBattle = qel_BattleRoleService && qel_BattleRoleService->InBattle();
  PostNotice(plat::Utf8ToGbk("!$*!") + WornItemName(code) + plat::Utf8ToGbk("损坏"), 2);
  WearChatLine(WornItemName(code) + plat::Utf8ToGbk(inBattle ? " 在战斗中损坏" : "损坏"));
  uint16_t index = 0;
  const uint8_t slot = GetItemRecord(code, index).WornSlot;
  if (qel_Mans && qel_Mans->MyRole) ClearManEffectSlot(qel_Mans->MyRole, slot);
  if (inBattle && slot == 6) qel_BattleRoleService->UpdateCommandTable();
}

void Tqel_Role::RemoveItemCount(uint16_t code, uint16_t value, int32_t n) {
  if (n > 0) ChangeItemCount(code, -n, value);
}

int32_t Tqel_Role::CountShortcutHeld(uint16_t code) const {
  // Only bags 1..4 hold entries bound to a shortcut slot.
  const int bag = BagOfItem(code);
  if (bag == 0 || bag == 5) return 0;
  int32_t n = 0;
  for (int i = 0; i < FBagLength[bag]; ++i) {
    const BagEntry& e = Bag(bag)[i];
    if (e.ItemCode == code && EntryState(e) == kStateInShortcut) ++n;
  }
  return n;
}

// --- the worn slots as the server confirms them (messages 23 and 24)

bool Tqel_Role::IsSectItem(uint16_t code) {
  static constexpr uint16_t kSectItems[] = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                            22055, 23032, 24026, 25045, 26062, 27123};
  for (uint16_t c : kSectItems)
    if (c == code) return true;
  return false;
}

bool Tqel_Role::IsSectWeapon(uint16_t code) {
  static constexpr uint16_t kSectWeapons[] = {11128, 12122, 13062, 14050, 15073, 18057};
  for (uint16_t c : kSectWeapons)
    if (c == code) return true;
  return false;
}

void Tqel_Role::WearSectItem(uint16_t code, uint16_t value, uint8_t grade, uint8_t slot) {
  if (code == 0 || slot < 1 || slot > 9) return;
  FWorn[slot] = WornEntry{code, value, grade, 0};
  RemoveItem(code, value, grade, kStateIdle);
}

namespace {
// The worn items changed: the life-skill bonuses they give are counted again.
void RecountWornBonuses() {
  if (!qel_RoleSkillService) return;
  // Gem mode 0: the worn gems count as they are.
  qel_RoleSkillService->RecalcEquipBonuses(false);
  qel_RoleSkillService->RecalcRateBonuses(false);
}
}  // namespace

void Tqel_Role::ConfirmWornSlot(uint8_t slot, uint16_t code, uint8_t grade, uint16_t value) {
  if (slot < 1 || slot > 9) return;
  WornEntry& w = FWorn[slot];
  if (w.ItemCode == code && w.Value == value && w.Grade == grade) {
    w.State = 0;
    RecountWornBonuses();
  }
  const bool useValue1000 =
      (w.Value != 3 && (w.Value & 3) * 256 + w.Grade == 1000) || w.Value == 1000;
  if (GetItemSpecialClass(code) == 1 && useValue1000) {
    w.Value = value;
    w.Grade = grade;
    w.State = 0;
  }
}

void Tqel_Role::ReturnRefusedEquip(uint16_t code, uint16_t value, uint8_t grade) {
  for (int s = 1; s <= 9; ++s) {
    WornEntry& w = FWorn[static_cast<size_t>(s)];
    if (w.State != kStateEquipPending || w.ItemCode != code || w.Value != value || w.Grade != grade)
      continue;
    w = WornEntry{};
    AddItem(code, value, grade, kStateIdle);
    return;
  }
}

void Tqel_Role::ConfirmUnequip(uint8_t slot) {
  ConfirmReturnedEquip(slot);
  RecountWornBonuses();
}

void Tqel_Role::ConfirmReturnedEquip(uint8_t slot) {
  for (int bag : {1, 2})
    for (int i = 0; i < FBagLength[bag]; ++i) {
      BagEntry& e = Bag(bag)[i];
      if (e.ItemCode == 0 || EntryState(e) != kStateReturnedFromWorn) continue;
      uint16_t index = 0;
      if (GetItemRecord(e.ItemCode, index).WornSlot != slot) continue;
      e.State = static_cast<uint8_t>(e.State & kBagEntryPriced);
      return;
    }
}

namespace {
// Empties a worn slot and gives its item back to the bags.
void TakeOffToBag(Tqel_Role& role, int slot) {
  WornEntry& w = role.FWorn[static_cast<size_t>(slot)];
  if (w.ItemCode == 0) return;
  const WornEntry old = w;
  w = WornEntry{};
  role.AddItem(old.ItemCode, old.Value, old.Grade, kStateIdle);
}

void ClearOwnLook(int slot) {
  if (qel_Mans && qel_Mans->MyRole) ClearManEffectSlot(qel_Mans->MyRole, slot);
}
}  // namespace

void Tqel_Role::RemoveSectItems() {
  for (int bag : {2, 1})
    for (int i = 0; i < FBagLength[bag]; ++i) {
      BagEntry& e = Bag(bag)[i];
      if (e.ItemCode == 0 || !IsSectItem(e.ItemCode)) continue;
      e = BagEntry{};
      --FBagItemCount[bag];
      --FItemTotal;
    }
  for (int s = 1; s <= 9; ++s)
    if (IsSectItem(FWorn[static_cast<size_t>(s)].ItemCode))
      FWorn[static_cast<size_t>(s)] = WornEntry{};
}

void Tqel_Role::RemoveSectWeaponsBag1() {
  for (int i = 0; i < FBagLength[1]; ++i) {
    BagEntry& e = Bag(1)[i];
    if (e.ItemCode == 0 || !IsSectWeapon(e.ItemCode)) continue;
    if (EntryState(e) == kStateInShortcut) ClearShortcutsOfItem(e.ItemCode, e.Value, i, e.Grade);
    e = BagEntry{};
    --FBagItemCount[1];
    --FItemTotal;
  }
}

void Tqel_Role::ClearWornSlots(uint8_t n) {
  if (n == 10) {
    for (int s = 1; s <= 9; ++s)
      if (s != 5 && s != 6) TakeOffToBag(*this, s);
    if (qel_Mans && qel_Mans->MyRole) ClearManEffectSlots(qel_Mans->MyRole);
  } else if (n == 11) {
    RemoveSectItems();
  } else if (n == 12) {
    if (IsSectWeapon(FWorn[6].ItemCode)) {
      TakeOffToBag(*this, 6);
      ClearOwnLook(6);
    }
    RemoveSectWeaponsBag1();
  } else if (n == 13) {
    TakeOffToBag(*this, 6);
    ClearOwnLook(6);
  } else if (n >= 21 && n <= 29) {
    TakeOffToBag(*this, n - 20);
    ClearOwnLook(n - 20);
  }
}
