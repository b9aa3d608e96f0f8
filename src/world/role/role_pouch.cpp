// The waist pouch (seven slots beside the bags, while the pouch item is
// held) and the medicine chest (65 item counts the server fills and
// empties). A pouch move goes at once and stays pending until message 184
// confirms it.
#include "foundation/tables/item_table.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kPouchItem = 40943;
constexpr uint8_t kPouchPutSub = 14;
constexpr uint8_t kPouchTakeSub = 15;
// The carried-entry limit of taking out of the pouch, bag 5 included.
constexpr int32_t kPouchTakeLimit = 300;
constexpr uint16_t kChestCountMax = 0xFFFF;

// The uniform pieces that special scenes hand out.
bool IsUniformPiece(uint16_t code) {
  return code >= 58404 && code <= 58406;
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

void SendPouch(uint8_t sub, uint16_t code, uint16_t value, uint8_t grade) {
  if (qel_MsgSender) qel_MsgSender->SendCode152(sub, Triple(code, value, grade));
}

uint8_t PouchItemWeight(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Weight;
}

bool Overloaded(const Tqel_Role& role, uint16_t code) {
  return role.GetCarriedWeight() + PouchItemWeight(code) > role.GetMaxLoad();
}

// The scene's rule on taking an item out of the pouch: the notice that
// refuses it, or null.
const char* SceneRefusal(uint16_t code) {
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  if ((map == 1744 || map == 1755) && IsUniformPiece(code)) return "特殊场景,请装备统一装备";
  if (map >= 1706 && map <= 1721 && IsUniformPiece(code)) return "特殊场景,不能取出此物品";
  if (map == 1750 || map == 1751) {
    static constexpr uint16_t kPotions[] = {28055, 28056, 28168, 28170, 28171, 28172, 28173, 28202};
    uint16_t index = 0;
    bool refused = GetItemRecord(code, index).Kind == 18 && index != 0;
    for (uint16_t p : kPotions) refused = refused || p == code;
    if (refused) return "特殊场景不能使用此物品";
  }
  return nullptr;
}

}  // namespace

void Tqel_Role::PutIntoPouch(int slot, int bag, int index) {
  if (!TakeEquipActionGap()) return;
  if (bag < 1 || bag > 4 || index < 0 || index >= FBagLength[bag]) return;
  if (slot < 0 || slot >= static_cast<int>(FWaistPouch.size())) return;
  BagEntry& e = Bag(bag)[index];
  if (e.ItemCode == 0 || EntryState(e) != kStateIdle) return;
  if (RejectActivatedItem(e.ItemCode, e.Value, e.Grade)) return;
  uint16_t tableIndex = 0;
  const uint8_t dropClass = GetItemRecord(e.ItemCode, tableIndex).DropClass;
  if (e.ItemCode == kPouchItem ||
      ((dropClass == 4 || dropClass == 8 || dropClass == 12) && !IsUniformPiece(e.ItemCode)))
    return PostNoticeUtf8("此物品不可存放");
  WaistPouchSlot& p = FWaistPouch[static_cast<size_t>(slot)];
  const WaistPouchSlot old = p;
  if (old.ItemCode != 0) {
    if (old.State == kStatePouchPending) return;
    if (Overloaded(*this, old.ItemCode))
      return PostNoticeUtf8("负重超载，无法拿霹雳腰包上的东西");
    // The old item goes back to its bag, where the new item's entry is
    // freed only when both share it: without room it would be lost
    // locally, so nothing is sent.
    if (BagOfItem(old.ItemCode) != bag && !HasBagRoomFor(old.ItemCode))
      return PostNoticeUtf8("空间不足");
    SendPouch(kPouchTakeSub, old.ItemCode, old.Value, old.Grade);
  }
  SendPouch(kPouchPutSub, e.ItemCode, e.Value, e.Grade);
  FWaistPouch[static_cast<size_t>(slot)] =
      WaistPouchSlot{e.ItemCode, e.Value, e.Grade, kStatePouchPending, p.Extra};
  SetBagEntry(bag, index, 0, e.Value, e.Grade);
  if (old.ItemCode != 0) AddItem(old.ItemCode, old.Value, old.Grade, kStateFromPouch);
}

void Tqel_Role::TakeFromPouch(int slot) {
  if (slot < 0 || slot >= static_cast<int>(FWaistPouch.size())) return;
  WaistPouchSlot& p = FWaistPouch[static_cast<size_t>(slot)];
  if (p.ItemCode == 0 || p.State == kStatePouchPending) return;
  if (const char* refusal = SceneRefusal(p.ItemCode)) return PostNoticeUtf8(refusal);
  if (Overloaded(*this, p.ItemCode)) return PostNoticeUtf8("负重超载，无法拿霹雳腰包上的东西");
  if (CountCarriedEntries(Bag5::Include) >= kPouchTakeLimit || !HasBagRoomFor(p.ItemCode))
    return PostNoticeUtf8("空间不足，无法拿霹雳腰包上的东西");
  SendPouch(kPouchTakeSub, p.ItemCode, p.Value, p.Grade);
  const WaistPouchSlot old = p;
  p.ItemCode = 0;
  AddItem(old.ItemCode, old.Value, old.Grade, kStateFromPouch);
}

void Tqel_Role::SetPouchSlot(uint16_t code, uint16_t value, int slot, uint8_t grade,
                             uint8_t state) {
  if (slot < 0 || slot >= static_cast<int>(FWaistPouch.size())) return;
  WaistPouchSlot& p = FWaistPouch[static_cast<size_t>(slot)];
  p.ItemCode = code;
  p.Value = value;
  p.Grade = grade;
  p.State = state;
}

bool Tqel_Role::ReleasePouchSlot(uint16_t code, uint16_t value, uint8_t grade) {
  for (WaistPouchSlot& p : FWaistPouch)
    if (p.ItemCode == code && p.Value == value && p.Grade == grade &&
        p.State == kStatePouchPending) {
      p.State = kStateIdle;
      return true;
    }
  return false;
}

bool Tqel_Role::ReleasePouchReturn(uint16_t code, uint16_t value, uint8_t grade) {
  const int bag = BagOfItem(code);
  if (bag < 1 || bag > 4) return false;
  BagEntry* entries = Bag(bag);
  for (int i = 0; i < FBagLength[bag]; ++i) {
    BagEntry& e = entries[i];
    if (e.ItemCode == code && e.Value == value && e.Grade == grade &&
        EntryState(e) == kStateFromPouch) {
      // The whole byte: an entry back from the pouch carries no price mark.
      e.State = kStateIdle;
      return true;
    }
  }
  return false;
}

// --- the medicine chest

int Tqel_Role::IndexOfChestItem(uint16_t code) const {
  for (size_t i = 0; i < FStackItems.size(); ++i)
    if (FStackItems[i].ItemCode == code) return static_cast<int>(i);
  return -1;
}

void Tqel_Role::AddChestItem(uint16_t code, uint16_t n) {
  if (code == 0) return;
  int i = IndexOfChestItem(code);
  if (i < 0) {
    i = IndexOfChestItem(0);
    if (i < 0) return;  // all 65 pairs taken
    FStackItems[static_cast<size_t>(i)] = StackItem{code, 0};
  }
  // Counts are 16-bit: a sum past the top stops there.
  StackItem& s = FStackItems[static_cast<size_t>(i)];
  const uint32_t sum = static_cast<uint32_t>(s.Count) + n;
  s.Count = static_cast<uint16_t>(sum > kChestCountMax ? kChestCountMax : sum);
}

void Tqel_Role::TakeChestItem(uint16_t code, uint16_t n) {
  if (code == 0) return;
  const int i = IndexOfChestItem(code);
  if (i < 0) return;
  StackItem& s = FStackItems[static_cast<size_t>(i)];
  if (n < s.Count)
    s.Count = static_cast<uint16_t>(s.Count - n);
  else
    s = StackItem{};
}

int32_t Tqel_Role::GetChestCount(uint16_t code) const {
  const int i = code == 0 ? -1 : IndexOfChestItem(code);
  return i < 0 ? -1 : FStackItems[static_cast<size_t>(i)].Count;
}

bool Tqel_Role::IsChestEmpty() const {
  for (const StackItem& s : FStackItems)
    if (s.ItemCode != 0) return false;
  return true;
}

void Tqel_Role::ClearChest() {
  FStackItems.fill(StackItem{});
}
