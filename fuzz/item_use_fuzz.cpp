// Right-click item use over arbitrary entries: each 10-byte record puts an
// item (code, value, grade, state byte, with an item record of the record's
// kind and use-type) at a bag and index of the own role, shows it in the
// inventory's first cell and uses it. A use sends at most two requests and
// never reads or writes outside the bags.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/tables/item_table.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "windows/items/item_form.h"
#include "windows/items/item_slots.h"
#include "windows/items/item_use.h"
#include "world/role/role.h"

namespace {

constexpr size_t kRecord = 10;
constexpr uint16_t kFuzzRecordIndex = 29000;

size_t QueuedRequests() {
  return qel_Commute ? qel_Commute->FPriorityQueue.size() + qel_Commute->FNormalQueue.size() : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_Commute commute;
  qel_Commute = &commute;
  Tqel_MsgSender sender(commute);
  qel_MsgSender = &sender;
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  auto form = std::make_unique<Tqel_ItemForm>();
  qel_ItemForm1 = form.get();
  for (size_t at = 0; at + kRecord <= size; at += kRecord) {
    const uint8_t* p = data + at;
    const auto code = static_cast<uint16_t>(p[0] | p[1] << 8);
    const auto value = static_cast<uint16_t>(p[2] | p[3] << 8);
    const uint8_t grade = p[4], state = p[5], kind = p[6], useType = p[7];
    const int tab = 1 + p[8] % 4;
    const int index = p[9] * 2 % kBagSize;
    if (code == 0) continue;
    ItemRecord& rec = qel_ItemTable[kFuzzRecordIndex];
    rec = ItemRecord{};
    rec.Code = code;
    rec.Kind = kind;
    rec.ItemClass = useType;
    rec.ClassParam = p[9];
    rec.WornSlot = static_cast<uint8_t>(kind % 10);
    const uint16_t savedIndex = qel_ItemCodeIndex[code];
    qel_ItemCodeIndex[code] = kFuzzRecordIndex;
    BagEntry& e = role->Bag(tab)[index];
    e = BagEntry{code, value, grade, 1, state, 0};
    role->FBagLength[tab] = std::max(role->FBagLength[tab], index + 1);
    ++role->FBagItemCount[tab];
    ++role->FItemTotal;
    form->ClickTag = tab;
    form->TabClicked();
    form->FTopRow[static_cast<size_t>(tab)] = index / kItemGridColumns;
    const size_t before = QueuedRequests();
    UseItemFromCell(*form->FCells[static_cast<size_t>(index % kItemGridColumns)]);
    // Two requests at most: an equip may first take the worn item off, and
    // a medicine's use is followed by its record's use-type step.
    const size_t sent = QueuedRequests() - before;
    if (sent > 2) std::abort();
    qel_ItemCodeIndex[code] = savedIndex;
    rec = ItemRecord{};
  }
  ItemUseState() = TItemUseState{};
  qel_ItemForm1 = nullptr;
  form.reset();
  qel_Role1 = nullptr;
  role.reset();
  qel_MsgSender = nullptr;
  qel_Commute = nullptr;
  return 0;
}
