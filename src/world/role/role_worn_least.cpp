// Putting equipment on and off and moving items into and out of the waist
// pouch, as the inventory window's drags need them.
//
// SEAM: the least of the role's worn-equipment and pouch operations. The
// battle refusals (attribute weapons, clay figures, contests, self-made
// arts), the command-table rebuild and the contest tests of putting on, the
// scene rules of taking out of the pouch, and message 184's confirmations
// come with the role's equipment and pouch operations.
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/world_services.h"
#include "world/role/role.h"

namespace {

// Equip and pouch actions closer than this to the previous one are ignored.
constexpr uint32_t kEquipGapMs = 500;
constexpr uint16_t kPouchItem = 40943;

void RoleNotice(const char* utf8) {
  if (qel_NoticeLogService) qel_NoticeLogService->AddNotice(plat::Utf8ToGbk(utf8), 0);
}

std::string Triple(uint16_t code, uint16_t value, uint8_t grade) {
  std::string p;
  p += static_cast<char>(code & 0xFF);
  p += static_cast<char>(code >> 8);
  p += static_cast<char>(value & 0xFF);
  p += static_cast<char>(value >> 8);
  p += static_cast<char>(grade);
  return p;
}

// The bags take one more entry of the item.
bool BagHasRoom(const Tqel_Role& role, uint16_t code) {
  const int bag = Tqel_Role::BagOfItem(code);
  if (bag == 0 || role.FItemTotal >= kMaxItems) return false;
  if (role.FBagLength[bag] < kBagSize) return true;
  for (int i = 0; i < role.FBagLength[bag]; ++i)
    if (role.Bag(bag)[i].ItemCode == 0) return true;
  return false;
}

bool TakeEquipGap(Tqel_Role& role) {
  if (role.FLastEquipTime != 0 && qel_NowTime - role.FLastEquipTime < kEquipGapMs) return false;
  role.FLastEquipTime = qel_NowTime;
  return true;
}

}  // namespace

void Tqel_Role::EquipFromBag(int slot, int bag, int index) {
  if (slot < 1 || slot > 9 || (bag != 1 && bag != 2) || index < 0 || index >= kBagSize) return;
  if (!TakeEquipGap(*this)) return;
  BagEntry& e = Bag(bag)[index];
  if (e.ItemCode == 0 || EntryState(e) != kStateIdle) return;
  uint16_t tableIndex = 0;
  if (GetItemRecord(e.ItemCode, tableIndex).WornSlot != slot) return;
  if (!MeetsItemRequirements(e.ItemCode)) {
    RoleNotice("条件不足，无法装备");
    return;
  }
  WornEntry& w = FWorn[static_cast<size_t>(slot)];
  if (w.ItemCode != 0 && w.State == kStateEquipPending) return;
  if (qel_MsgSender) {
    if (w.ItemCode != 0) qel_MsgSender->SendUnequip(static_cast<uint8_t>(slot));
    qel_MsgSender->SendEquip(static_cast<uint8_t>(slot), e.ItemCode, e.Value, e.Grade);
  }
  const WornEntry old = w;
  w.ItemCode = e.ItemCode;
  w.Value = e.Value;
  w.Grade = e.Grade;
  w.State = kStateEquipPending;
  e.ItemCode = old.ItemCode;
  e.Value = old.Value;
  e.Grade = old.Grade;
  e.Loaded = 1;
  if (old.ItemCode != 0) {
    e.State = static_cast<uint8_t>((e.State & kBagEntryPriced) | kStateReturnedFromWorn);
  } else {
    e.State = 0;
    --FBagItemCount[bag];
    --FItemTotal;
  }
}

void Tqel_Role::RequestUnequip(int slot) {
  if (slot < 1 || slot > 9) return;
  WornEntry& w = FWorn[static_cast<size_t>(slot)];
  if (w.ItemCode == 0 || w.State == kStateEquipPending) return;
  // The item goes back into the bags: without room it would be lost
  // locally, so the request is not sent.
  if (!BagHasRoom(*this, w.ItemCode)) {
    RoleNotice("空间不足");
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendUnequip(static_cast<uint8_t>(slot));
  const WornEntry old = w;
  w = WornEntry{};
  AddItem(old.ItemCode, old.Value, old.Grade, kStateReturnedFromWorn);
}

void Tqel_Role::PutIntoPouch(int slot, int bag, int index) {
  if (slot < 0 || slot > 6 || bag < 1 || bag > 4 || index < 0 || index >= kBagSize) return;
  if (!TakeEquipGap(*this)) return;
  BagEntry& e = Bag(bag)[index];
  if (e.ItemCode == 0 || EntryState(e) != kStateIdle) return;
  uint16_t tableIndex = 0;
  const uint8_t dropClass = GetItemRecord(e.ItemCode, tableIndex).DropClass;
  const bool guarded = e.ItemCode >= 58404 && e.ItemCode <= 58406;
  if (e.ItemCode == kPouchItem ||
      ((dropClass == 4 || dropClass == 8 || dropClass == 12) && !guarded)) {
    RoleNotice("此物品不可存放");
    return;
  }
  WaistPouchSlot& p = FWaistPouch[static_cast<size_t>(slot)];
  const WaistPouchSlot old = p;
  if (old.ItemCode != 0) {
    if (old.State == kStatePouchPending) return;
    if (GetCarriedWeight() + GetItemRecord(old.ItemCode, tableIndex).Weight > GetMaxLoad()) {
      RoleNotice("负重超载，无法拿霹雳腰包上的东西");
      return;
    }
    if (qel_MsgSender) qel_MsgSender->SendCode152(15, Triple(old.ItemCode, old.Value, old.Grade));
  }
  if (qel_MsgSender) qel_MsgSender->SendCode152(14, Triple(e.ItemCode, e.Value, e.Grade));
  p.ItemCode = e.ItemCode;
  p.Value = e.Value;
  p.Grade = e.Grade;
  p.State = kStatePouchPending;
  e.ItemCode = 0;
  e.State = 0;
  e.Loaded = 1;
  --FBagItemCount[bag];
  --FItemTotal;
  if (old.ItemCode != 0) AddItem(old.ItemCode, old.Value, old.Grade, kStateFromPouch);
}

void Tqel_Role::TakeFromPouch(int slot) {
  if (slot < 0 || slot > 6) return;
  WaistPouchSlot& p = FWaistPouch[static_cast<size_t>(slot)];
  if (p.ItemCode == 0 || p.State == kStatePouchPending) return;
  uint16_t tableIndex = 0;
  if (GetCarriedWeight() + GetItemRecord(p.ItemCode, tableIndex).Weight > GetMaxLoad()) {
    RoleNotice("负重超载，无法拿霹雳腰包上的东西");
    return;
  }
  if (CountCarriedEntries(Bag5::Include) >= 300 || !BagHasRoom(*this, p.ItemCode)) {
    RoleNotice("空间不足，无法拿霹雳腰包上的东西");
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode152(15, Triple(p.ItemCode, p.Value, p.Grade));
  const WaistPouchSlot old = p;
  p = WaistPouchSlot{};
  AddItem(old.ItemCode, old.Value, old.Grade, kStateFromPouch);
}
