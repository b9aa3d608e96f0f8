#include "features/economy/trade/npc_store.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/tables/item_table.h"
#include "foundation/util/saturating.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

TPelk_Store* qel_NpcStore = nullptr;

namespace {

std::unique_ptr<TPelk_Store>& Owned() {
  static std::unique_ptr<TPelk_Store> store;
  return store;
}

uint8_t WeightOf(uint16_t code) {
  if (code == 0) return 0;
  uint16_t index = 0;
  return GetItemRecord(code, index).Weight;
}

// A pick list of 1-based numbers: the index'th goes, later ones move down.
// False when the list or that slot is empty.
bool RemovePick(std::array<int32_t, TPelk_Store::kMaxPicks>& picks, int32_t& count,
                int32_t index) {
  if (count <= 0 || index < 0 || index >= count || picks[static_cast<size_t>(index)] == 0)
    return false;
  for (int32_t i = index; i + 1 < count; ++i)
    picks[static_cast<size_t>(i)] = picks[static_cast<size_t>(i + 1)];
  picks[static_cast<size_t>(--count)] = 0;
  return true;
}

}  // namespace

TPelk_Store& NewNpcStore() {
  Owned() = std::make_unique<TPelk_Store>();
  qel_NpcStore = Owned().get();
  return *qel_NpcStore;
}

void FreeNpcStore() {
  Owned().reset();
  qel_NpcStore = nullptr;
}

bool TPelk_Store::AddGoodsRow(uint16_t code, uint16_t value, int32_t price) {
  if (FRowCount >= kMaxRows) return false;
  FRows[static_cast<size_t>(FRowCount)] = {code, value, 0, price};
  if (price != 0) ++FRowCount;
  return true;
}

const TGoodsRow* TPelk_Store::Row(int32_t row) const {
  if (row < 1 || row > kMaxRows) return nullptr;
  return &FRows[static_cast<size_t>(row - 1)];
}

bool TPelk_Store::IsPickable(int32_t index) const {
  const Tqel_Role* role = qel_Role1;
  if (!role || index < 0 || index >= role->FBagLength[Bag()] || index >= kBagSize) return false;
  const BagEntry& e = role->Bag(Bag())[index];
  return e.ItemCode != 0 && e.Price != 0 && e.State == kStoreSaleMark;
}

void TPelk_Store::AddBuyPick(int32_t row) {
  const TGoodsRow* r = Row(row);
  if (FBuyPickCount >= kMaxPicks || !r || r->ItemCode == 0) return;
  if (BuyPickTooHeavy(row)) return;
  FBuyPicks[static_cast<size_t>(FBuyPickCount++)] = row;
}

void TPelk_Store::RemoveBuyPick(int32_t index) {
  RemovePick(FBuyPicks, FBuyPickCount, index);
}

void TPelk_Store::AddSellPick(int32_t entry) {
  if (FSellPickCount >= kMaxPicks || !IsPickable(entry - 1)) return;
  qel_Role1->Bag(Bag())[entry - 1].State |= kStorePickedMark;
  FSellPicks[static_cast<size_t>(FSellPickCount++)] = entry;
}

void TPelk_Store::RemoveSellPick(int32_t index) {
  const int32_t entry =
      index >= 0 && index < kMaxPicks ? FSellPicks[static_cast<size_t>(index)] : 0;
  if (!RemovePick(FSellPicks, FSellPickCount, index)) return;
  // The released entry shows in the bag grid again.
  if (qel_Role1 && entry >= 1 && entry <= kBagSize)
    qel_Role1->Bag(Bag())[entry - 1].State &= static_cast<uint8_t>(~kStorePickedMark);
}

void TPelk_Store::ClearBuyPicks() {
  FBuyPicks.fill(0);
  FBuyPickCount = 0;
  FBuyTotal = 0;
}

void TPelk_Store::ClearSellPicks() {
  while (FSellPickCount > 0) RemoveSellPick(FSellPickCount - 1);
  FSellPicks.fill(0);
  FSellTotal = 0;
}

void TPelk_Store::SumBuyTotal() {
  // The prices are the server's (the sale prices too): a total past the
  // range stays at its end.
  FBuyTotal = 0;
  for (int32_t i = 0; i < FBuyPickCount; ++i)
    if (const TGoodsRow* r = Row(FBuyPicks[static_cast<size_t>(i)]))
      FBuyTotal = SatAdd32(FBuyTotal, r->Price);
}

void TPelk_Store::SumSellTotal() {
  FSellTotal = 0;
  if (!qel_Role1) return;
  for (int32_t i = 0; i < FSellPickCount; ++i) {
    const int32_t entry = FSellPicks[static_cast<size_t>(i)];
    if (entry >= 1 && entry <= kBagSize)
      FSellTotal = SatAdd32(FSellTotal, qel_Role1->Bag(Bag())[entry - 1].Price);
  }
}

bool TPelk_Store::BuyPickTooHeavy(int32_t row) {
  const Tqel_Role* role = qel_Role1;
  const TGoodsRow* r = Row(row);
  if (!role || !r) return true;
  int64_t weight = WeightOf(r->ItemCode);
  for (int32_t i = 0; i < FBuyPickCount; ++i)
    if (const TGoodsRow* picked = Row(FBuyPicks[static_cast<size_t>(i)]))
      weight += WeightOf(picked->ItemCode);
  if (int64_t{role->GetMaxLoad()} >= weight + role->GetCarriedWeight()) return false;
  TellPlayerUtf8("空间或负重不足");
  return true;
}

void TPelk_Store::SendBuyPicks() {
  if (FReady != 1) return;
  std::string entries;
  for (int32_t i = 0; i < FBuyPickCount; ++i) {
    const TGoodsRow* r = Row(FBuyPicks[static_cast<size_t>(i)]);
    if (!r) continue;
    lebytes::PutU16(entries, r->ItemCode);
    lebytes::PutU16(entries, r->Value);
    lebytes::PutI32(entries, r->Price);
  }
  FClosable = 0;
  if (qel_MsgSender) qel_MsgSender->SendCode10(entries);
}

int32_t TPelk_Store::BagItemCount(int32_t kind) const {
  if (!qel_Role1 || kind < 0 || kind > 3) return 0;
  return qel_Role1->FBagItemCount[kind + 1];
}
