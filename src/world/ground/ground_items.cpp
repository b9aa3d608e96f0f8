#include "world/ground/ground_items.h"
#include "world/map_view/gush_items.h"

#include <algorithm>

#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tqel_GdItemManager* qel_GdItemManager = nullptr;
bool (*qel_StallGoodsKept)() = nullptr;

namespace {

constexpr uint8_t kStallAskSubCode = 47;

bool Matches(const Tqel_GroundItem& it, uint16_t code, int16_t value, uint16_t x, uint16_t y,
             uint8_t grade) {
  return it.FCode == code && it.FValue == value && it.FGrade == grade && it.FX == x && it.FY == y;
}

uint64_t PlaceKey(uint16_t code, int16_t value, uint16_t x, uint16_t y) {
  return uint64_t{code} << 48 | uint64_t{static_cast<uint16_t>(value)} << 32 | uint64_t{x} << 16 |
         y;
}

uint64_t PlaceKeyOf(const Tqel_GroundItem& it) {
  return PlaceKey(it.FCode, it.FValue, it.FX, it.FY);
}

uint8_t GroundSceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

// Freed items' memory, one list a thread. The address sanitizer is to see
// every freed item as freed, so it gets none.
struct TFreeItem {
  TFreeItem* next;
};
thread_local TFreeItem* freeItems = nullptr;
constexpr bool kKeepFreedItems =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

}  // namespace

void* Tqel_GroundItem::operator new(size_t size) {
  if (kKeepFreedItems && size == sizeof(Tqel_GroundItem) && freeItems) {
    TFreeItem* memory = freeItems;
    freeItems = memory->next;
    return memory;
  }
  return ::operator new(size);
}

void Tqel_GroundItem::operator delete(void* memory, size_t size) {
  if (kKeepFreedItems && memory && size == sizeof(Tqel_GroundItem)) {
    auto* item = static_cast<TFreeItem*>(memory);
    item->next = freeItems;
    freeItems = item;
    return;
  }
  // The unsized form: clang declares the sized one only with
  // -fsized-deallocation, and the size adds nothing here.
  ::operator delete(memory);
}

void ForgetCarriedObject(const Tqel_MapObject* object) {
  if (qel_Cursor && object && qel_Cursor->CarriedObject == object) {
    qel_Cursor->SetCarrying(false);
    qel_Cursor->ShowCarriedIcon = false;
    qel_Cursor->CarriedObject = nullptr;
  }
}

void LoseCarriedObject(const Tqel_MapObject* object) {
  if (!qel_Cursor || !object || qel_Cursor->CarriedObject != object) return;
  ForgetCarriedObject(object);
  PostNoticeUtf8("物品已被别人捡走");
}

Tqel_GdItemManager::Tqel_GdItemManager() = default;

Tqel_GdItemManager::~Tqel_GdItemManager() {
  // Items still flying would have landed on this list: they go with it.
  THobb_GushItemMrg::FreeGlobal();
  for (int32_t i = 0; i < FHighWater; ++i)
    ForgetCarriedObject(FItems[static_cast<size_t>(i)].get());
}

void Tqel_GdItemManager::TPlaceSlots::Insert(int32_t slot) {
  if (FMore.empty() && FCount == FFew.size())
    FMore.assign(FFew.begin(), FFew.end());  // the place gets crowded
  if (!FMore.empty()) {
    FMore.insert(std::lower_bound(FMore.begin(), FMore.end(), slot), slot);
    FCount = FMore.size();
    return;
  }
  const auto at = std::lower_bound(FFew.begin(), FFew.begin() + FCount, slot);
  std::copy_backward(at, FFew.begin() + FCount, FFew.begin() + FCount + 1);
  *at = slot;
  ++FCount;
}

void Tqel_GdItemManager::TPlaceSlots::Erase(int32_t slot) {
  if (!FMore.empty()) {
    FMore.erase(std::remove(FMore.begin(), FMore.end(), slot), FMore.end());
    FCount = FMore.size();
    return;
  }
  const auto last = std::remove(FFew.begin(), FFew.begin() + FCount, slot);
  FCount = static_cast<size_t>(last - FFew.begin());
}

int32_t Tqel_GdItemManager::Add(std::unique_ptr<Tqel_GroundItem> item) {
  int32_t slot = -1;
  if (FHighWater == FItemCount) {
    if (FHighWater >= kMaxGroundItems) return -1;
    slot = FHighWater++;
  } else {
    for (int32_t i = 0; i < FHighWater; ++i)
      if (!FItems[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
    if (slot < 0) return -1;
  }
  FPlaceIndex.FindOrAdd(PlaceKeyOf(*item)).Insert(slot);
  FItems[static_cast<size_t>(slot)] = std::move(item);
  ++FItemCount;
  return slot;
}

int32_t Tqel_GdItemManager::AddGroundItem(uint16_t code, int16_t value, uint16_t x, uint16_t y,
                                          uint8_t grade) {
  return AddOwnedGroundItem(code, value, x, y, grade, 0, kGroundLying);
}

int32_t Tqel_GdItemManager::AddOwnedGroundItem(uint16_t code, int16_t value, uint16_t x, uint16_t y,
                                               uint8_t grade, int32_t owner, uint8_t state) {
  auto item = std::make_unique<Tqel_GroundItem>();
  item->FCode = code;
  item->FValue = value;
  item->FX = x;
  item->FY = y;
  item->FGrade = grade;
  if (owner == -1) {
    item->FItemState = kGroundOwnDrop;
    item->FOwnerID = 0;
  } else {
    item->FItemState = state;
    item->FOwnerID = owner;
  }
  return Add(std::move(item));
}

void Tqel_GdItemManager::AddDroppedItem(int32_t dropper, uint16_t code, int16_t value, uint16_t x,
                                        uint16_t y, uint8_t grade) {
  if (qel_Role1 && dropper == qel_Role1->FRoleId) {
    const int32_t i = FindItem(code, value, x, y, grade, kGroundOwnDrop);
    if (i >= 0) {
      FItems[static_cast<size_t>(i)]->FItemState = kGroundLying;
      return;
    }
  }
  AddGroundItem(code, value, x, y, grade);
}

void Tqel_GdItemManager::Free(int32_t index, bool indexed) {
  auto& slot = FItems[static_cast<size_t>(index)];
  if (!slot) return;
  ForgetCarriedObject(slot.get());
  const uint64_t key = PlaceKeyOf(*slot);
  if (TPlaceSlots* place = indexed ? FPlaceIndex.Find(key) : nullptr) {
    place->Erase(index);
    if (place->empty()) FPlaceIndex.Erase(key);
  }
  slot.reset();
  --FItemCount;
}

void Tqel_GdItemManager::Trim() {
  while (FHighWater > 0 && !FItems[static_cast<size_t>(FHighWater - 1)]) --FHighWater;
}

void Tqel_GdItemManager::RemoveAt(int32_t index) {
  if (index < 0 || index >= kMaxGroundItems || !FItems[static_cast<size_t>(index)]) return;
  LoseCarriedObject(FItems[static_cast<size_t>(index)].get());
  Free(index);
  Trim();
}

void Tqel_GdItemManager::ClearGroundItems() {
  const bool keepStalls = qel_StallGoodsKept && qel_StallGoodsKept();
  // Without stall goods kept every item goes: the place index goes whole
  // rather than one entry per item.
  if (!keepStalls) FPlaceIndex.Clear();
  for (int32_t i = 0; i < FHighWater; ++i) {
    Tqel_GroundItem* it = FItems[static_cast<size_t>(i)].get();
    if (!it) continue;
    if (keepStalls && it->FItemState > kGroundStallBase) continue;
    if (qel_Role1) {
      if (it->FItemState == kGroundPickPending)
        qel_Role1->FinishDropState3(it->FCode, static_cast<uint16_t>(it->FValue),
                                    Tqel_Role::Done::No, it->FGrade);
      else if (it->FItemState == kGroundOwnDrop)
        qel_Role1->FinishDropState19(it->FCode, static_cast<uint16_t>(it->FValue),
                                     Tqel_Role::Done::No, it->FGrade);
    }
    Free(i, keepStalls);
  }
  Trim();
}

int32_t Tqel_GdItemManager::FindLyingOrPending(uint16_t code, int16_t value, uint16_t x, uint16_t y,
                                               uint8_t grade) {
  int32_t i = FindItem(code, value, x, y, grade, kGroundLying);
  if (i >= 0) return i;
  i = FindItem(code, value, x, y, grade, kGroundPickPending);
  if (i >= 0 && qel_Role1)
    qel_Role1->FinishDropState3(code, static_cast<uint16_t>(value), Tqel_Role::Done::No, grade);
  return i;
}

void Tqel_GdItemManager::RemoveListed(uint16_t code, int16_t value, uint16_t x, uint16_t y,
                                      uint8_t grade) {
  const int32_t i = FindLyingOrPending(code, value, x, y, grade);
  // An item that is not on the list may still be flying out of a burst
  // chest: it was taken before it landed.
  if (i < 0 && qel_GushItemMrg)
    qel_GushItemMrg->RemoveItem(code, static_cast<uint16_t>(value), x, y, grade);
  RemoveAt(i);
}

void Tqel_GdItemManager::RemoveGone(uint16_t code, int16_t value, uint16_t x, uint16_t y,
                                    uint8_t grade) {
  RemoveAt(FindLyingOrPending(code, value, x, y, grade));
}

void Tqel_GdItemManager::RemovePickedUp(uint16_t code, int16_t value, uint16_t x, uint16_t y,
                                        uint8_t grade) {
  RemoveAt(FindItem(code, value, x, y, grade, kGroundPickPending));
}

void Tqel_GdItemManager::RemoveOwnDropPending(uint16_t code, int16_t value, uint8_t grade) {
  for (int32_t i = 0; i < FHighWater; ++i) {
    const Tqel_GroundItem* it = FItems[static_cast<size_t>(i)].get();
    if (it && it->FItemState == kGroundOwnDrop && it->FCode == code && it->FValue == value &&
        it->FGrade == grade) {
      Free(i);
      return;
    }
  }
}

void Tqel_GdItemManager::RemoveOwnerItems(int32_t owner, int32_t slot) {
  if (slot != -1) {
    RemoveAt(FindStallItem(owner, slot));
    return;
  }
  for (int32_t i = 0; i < FHighWater; ++i) {
    Tqel_GroundItem* it = FItems[static_cast<size_t>(i)].get();
    if (it && it->FOwnerID == owner) {
      // The whole stall closes: the cursor lets go of a carried good, with
      // no "picked up by someone else" notice (only a single good that
      // leaves the stall tells the player).
      ForgetCarriedObject(it);
      Free(i);
    }
  }
  Trim();
}

void Tqel_GdItemManager::RestorePickedUp(uint16_t code, int16_t value, uint16_t x, uint16_t y,
                                         uint8_t grade) {
  const int32_t i = FindItem(code, value, x, y, grade, kGroundPickPending);
  if (i >= 0) FItems[static_cast<size_t>(i)]->FItemState = kGroundLying;
}

void Tqel_GdItemManager::MarkPickPending(Tqel_GroundItem* item) {
  if (IndexOfItem(item) < 0 || item->FItemState != kGroundLying) return;
  item->FItemState = kGroundPickPending;
  if (qel_Role1)
    qel_Role1->AddPickedUpItem(item->FCode, static_cast<uint16_t>(item->FValue), item->FGrade);
}

void Tqel_GdItemManager::AskStallItem(int32_t owner, uint8_t slot) {
  if (owner < 0) return;
  if (qel_Role1) {
    if (owner == qel_Role1->FRoleId) return;
    qel_Role1->FStallAskOwner = owner;
    qel_Role1->FStallAskSlot = slot;
  }
  if (!qel_MsgSender) return;
  TNetCommon_Write w;
  w.WriteInt32(owner);
  w.WriteByte(slot);
  qel_MsgSender->SendCode160(kStallAskSubCode, w.Data());
}

int32_t Tqel_GdItemManager::FindItem(uint16_t code, int16_t value, uint16_t x, uint16_t y,
                                     uint8_t grade, uint8_t state) const {
  const TPlaceSlots* slots = SlotsAt(code, value, x, y);
  if (!slots) return -1;
  for (int32_t i : *slots) {
    const Tqel_GroundItem* it = FItems[static_cast<size_t>(i)].get();
    if (it && it->FItemState == state && Matches(*it, code, value, x, y, grade)) return i;
  }
  return -1;
}

const Tqel_GdItemManager::TPlaceSlots* Tqel_GdItemManager::SlotsAt(uint16_t code, int16_t value,
                                                                   uint16_t x, uint16_t y) const {
  return FPlaceIndex.Find(PlaceKey(code, value, x, y));
}

int32_t Tqel_GdItemManager::FindStallItem(int32_t owner, int32_t n) const {
  for (int32_t i = 0; i < FHighWater; ++i) {
    const Tqel_GroundItem* it = FItems[static_cast<size_t>(i)].get();
    if (it && it->FOwnerID == owner && it->FItemState == kGroundStallBase + n) return i;
  }
  return -1;
}

int32_t Tqel_GdItemManager::IndexOfItem(const Tqel_GroundItem* item) const {
  if (!item) return -1;
  for (int32_t i = 0; i < FHighWater; ++i)
    if (FItems[static_cast<size_t>(i)].get() == item) return i;
  return -1;
}

void Tqel_GdItemManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl) return;
  const uint8_t kind = GroundSceneKind();
  int32_t margin;
  if (kind == 0)
    margin = 14;
  else if (kind == 1 || kind == 6 || kind == 8)
    margin = 18;
  else
    return;
  const int32_t left = viewX - margin, top = viewY - margin;
  const int32_t right = viewX + 800 + margin, bottom = viewY + 540 + margin;
  for (int32_t i = 0; i < FHighWater; ++i) {
    Tqel_GroundItem* it = FItems[static_cast<size_t>(i)].get();
    if (!it || it->FItemState == kGroundPickPending) continue;
    if (it->FX >= left && it->FX < right && it->FY >= top && it->FY < bottom)
      qel_MapCtrl->AddDrawItem(it, 0, it->FX, it->FY);
  }
}
