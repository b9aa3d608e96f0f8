// The own role's portable stall as the server's stall messages keep it:
// goods added, taken out and priced, in 50 slots that are made on first use.
#include "world/role/role_stall.h"

#include <algorithm>

#include "platform/codepage.h"
#include "world/role/role.h"
#include "world/world_services.h"

TStallWindowService* qel_StallWindowService = nullptr;

namespace {

void RefreshSlot(int slot, uint8_t kind) {
  if (qel_StallWindowService) qel_StallWindowService->RefreshStallSlot(slot, kind);
}

bool InUse(const std::unique_ptr<StallEntry>& e) {
  return e && e->ItemCode != 0;
}

bool Priced(const StallEntry& e) {
  return e.Price1 != 0 || e.Price2 != 0 || e.Price3 != 0;
}

}  // namespace

int Tqel_Role::IndexOfStallItem(int16_t code, int16_t value) const {
  for (int k = 0; k < kStallSlots; ++k) {
    const auto& e = FStallItems[static_cast<size_t>(k)];
    if (InUse(e) && e->ItemCode == code && e->Value == value) return k;
  }
  return -1;
}

int Tqel_Role::FirstFreeStallSlot() const {
  for (int k = 0; k < kStallSlots; ++k)
    if (!InUse(FStallItems[static_cast<size_t>(k)])) return k;
  return -1;
}

void Tqel_Role::AddStallItem(const StallEntry& entry) {
  int slot = IndexOfStallItem(entry.ItemCode, entry.Value);
  if (slot < 0) {
    slot = FirstFreeStallSlot();
    if (slot < 0) {
      PostNoticeUtf8("随身摊内的物品种类已达上限");
      return;
    }
    auto& e = FStallItems[static_cast<size_t>(slot)];
    if (!e) e = std::make_unique<StallEntry>();
    *e = entry;
    // A count above the stall's limit is kept at the limit.
    e->Count = std::min(e->Count, kStallMaxCount);
  } else {
    StallEntry& e = *FStallItems[static_cast<size_t>(slot)];
    if (uint32_t{e.Count} + entry.Count > kStallMaxCount) {
      e.Count = kStallMaxCount;
      PostNoticeUtf8("再也放不下这样物品");
    } else {
      e.Count = static_cast<uint16_t>(e.Count + entry.Count);
    }
  }
  RefreshSlot(slot, 1);
}

void Tqel_Role::RemoveStallItem(int16_t code, int16_t value, uint8_t refreshKind,
                                uint16_t count) {
  const int slot = IndexOfStallItem(code, value);
  if (slot < 0) return;
  StallEntry& e = *FStallItems[static_cast<size_t>(slot)];
  e.Count = count < e.Count ? static_cast<uint16_t>(e.Count - count) : 0;
  RefreshSlot(slot, refreshKind);
  if (e.Count == 0) e.ItemCode = 0;
}

void Tqel_Role::SetStallPrice(const StallEntry& entry) {
  const int slot = IndexOfStallItem(entry.ItemCode, entry.Value);
  if (slot < 0) {
    PostNoticeUtf8("随身摊内无此样物品");
    return;
  }
  StallEntry& e = *FStallItems[static_cast<size_t>(slot)];
  e.Price1 = entry.Price1;
  e.Price2 = entry.Price2;
  e.Price3 = entry.Price3;
}

void Tqel_Role::ApplyStallPrice(int16_t code, int16_t value, uint8_t stallKind) {
  const int slot = IndexOfStallItem(code, value);
  if (slot < 0 || !qel_StallWindowService) return;
  StallEntry& e = *FStallItems[static_cast<size_t>(slot)];
  int16_t p1 = 0, p2 = 0;
  int32_t p3 = 0;
  if (!qel_StallWindowService->PriceRow(stallKind, code, value, p1, p2, p3)) return;
  e.Price1 = p1;
  e.Price2 = p2;
  e.Price3 = p3;
}

uint8_t Tqel_Role::CountStallItems() const {
  return static_cast<uint8_t>(std::count_if(FStallItems.begin(), FStallItems.end(), InUse));
}

uint8_t Tqel_Role::CountPricedStallItems() const {
  return static_cast<uint8_t>(std::count_if(FStallItems.begin(), FStallItems.end(),
                                            [](const auto& e) { return InUse(e) && Priced(*e); }));
}
