// Random sequences of the own role's item actions over the eight shortcut
// slots and the fifty saved pages: each 4-byte step is an operation (add an
// item, use, drop, put into a slot, set a slot, swap, clear, an item leaving
// the bags, removing saved shortcuts, compacting, a server's drop or use
// answer, a page turn) and three argument bytes. After every step the bag
// counters match the bags' occupancy and every page number, the current one
// and those the slots carry, lies in 1..50.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/shell/game_set.h"
#include "foundation/tables/item_table.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"

namespace {

constexpr size_t kStep = 4;
constexpr uint16_t kFirstRecord = 29100;

// Items of every bag, and the codes the slots match in their own ways.
struct FuzzItem {
  uint16_t Code;
  uint8_t Kind;
};
constexpr FuzzItem kItems[] = {
    {11001, 0},  {16013, 6},  {21001, 11}, {31001, 18}, {35041, 25}, {45010, 35},
    {48005, 37}, {48036, 37}, {58216, 37}, {54001, 44}, {44151, 34}, {45001, 45},
    {40943, 41}, {50001, 50}, {58264, 36}, {45999, 35},
};
constexpr size_t kItemCount = sizeof kItems / sizeof kItems[0];

// Names the broken rule before stopping, so a crash report says which.
#define CHECK_RULE(ok)                                          \
  do {                                                          \
    if (!(ok)) {                                                \
      std::fprintf(stderr, "broken: %s (line %d)\n", #ok, __LINE__); \
      std::abort();                                             \
    }                                                           \
  } while (0)

bool PageOk(int page) {
  return page >= 1 && page <= kShortcutPageCount;
}

void CheckRole(const Tqel_Role& role) {
  int total = 0;
  for (int b = 1; b <= 5; ++b) {
    const int length = role.FBagLength[b];
    CHECK_RULE(length >= 0 && length <= kBagSize);
    int used = 0;
    for (int i = 0; i < length; ++i) used += role.Bag(b)[i].ItemCode != 0;
    CHECK_RULE(role.FBagItemCount[b] == used);
    total += used;
  }
  CHECK_RULE(role.FItemTotal == total);
  CHECK_RULE(PageOk(shortcutpages::Current()));
  for (const ShortcutSlot& s : role.FShortcuts)
    if (s.ItemCode != 0) CHECK_RULE(PageOk(s.Page));
  for (int p = 1; p <= kShortcutPageCount; ++p) {
    const ShortcutSlot* saved = shortcutpages::Slots(p);
    CHECK_RULE(saved != nullptr);
    for (int i = 0; i < 8; ++i)
      if (saved[i].ItemCode != 0) CHECK_RULE(PageOk(saved[i].Page));
  }
}

// An entry of a bag picked by two bytes: its bag 1..4 and an index that
// mostly hits the bag's used length.
void PickEntry(const Tqel_Role& role, uint8_t a, uint8_t b, int& bag, int& index) {
  bag = 1 + a % 4;
  const int length = role.FBagLength[bag];
  index = (b & 0x80) || length == 0 ? b : b % length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_Commute commute;
  qel_Commute = &commute;
  Tqel_MsgSender sender(commute);
  qel_MsgSender = &sender;
  auto set = std::make_unique<Tqel_GameSet>();
  set->FShortcutPage = 1;
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  uint16_t savedIndex[kItemCount];
  for (size_t k = 0; k < kItemCount; ++k) {
    const auto at = static_cast<uint16_t>(kFirstRecord + k);
    ItemRecord& r = qel_ItemTable[at];
    r = ItemRecord{};
    r.Code = kItems[k].Code;
    r.Kind = kItems[k].Kind;
    r.DropClass = static_cast<uint8_t>(k % 5 == 4 ? 4 : 0);
    savedIndex[k] = qel_ItemCodeIndex[kItems[k].Code];
    qel_ItemCodeIndex[kItems[k].Code] = at;
  }
  Tqel_Role& r = *role;
  for (size_t at = 0; at + kStep <= size; at += kStep) {
    const uint8_t op = data[at], a = data[at + 1], b = data[at + 2], c = data[at + 3];
    const FuzzItem& item = kItems[a % kItemCount];
    int bag = 0, index = 0;
    PickEntry(r, a, b, bag, index);
    switch (op % 14) {
      case 0:
      case 1:
        r.AddItem(item.Code, static_cast<uint16_t>(b % 3), static_cast<uint8_t>(c % 2), 0);
        break;
      case 2:
        r.UseBagItem(c % 9, index, 0);
        break;
      case 3:
        r.DropBagItem(bag, index);
        break;
      case 4:
        r.PutIntoShortcut(bag, index);
        break;
      case 5:
        r.SetShortcutSlot(c % 10, bag, index);
        break;
      case 6:
        r.SwapShortcutSlots(b % 10, c % 10);
        break;
      case 7:
        r.ClearShortcutSlot(c % 10);
        break;
      case 8:
        // An item leaves the bags (a use answered, a sale, a hand-over).
        r.RemoveItem(item.Code, static_cast<uint16_t>(b % 3), static_cast<uint8_t>(c % 2),
                     c & 0x7F);
        break;
      case 9:
        r.RemoveSavedShortcuts(item.Code, c % 4);
        break;
      case 10:
        r.CompactBags();
        break;
      case 11:
        r.FinishDropState19(item.Code, static_cast<uint16_t>(b % 3),
                            c & 1 ? Tqel_Role::Done::Yes : Tqel_Role::Done::No,
                            static_cast<uint8_t>(c % 2));
        break;
      case 12:
        r.ClearSavedShortcutAt(b % 52, c % 9);
        break;
      default:
        switch (c % 5) {
          case 0: shortcutpages::Prev(); break;
          case 1: shortcutpages::Next(); break;
          case 2: shortcutpages::First(); break;
          case 3: shortcutpages::Last(); break;
          default: shortcutpages::Turn(b % 53); break;
        }
        break;
    }
    CheckRole(r);
  }
  for (size_t k = 0; k < kItemCount; ++k) {
    qel_ItemTable[kFirstRecord + k] = ItemRecord{};
    qel_ItemCodeIndex[kItems[k].Code] = savedIndex[k];
  }
  qel_Role1 = nullptr;
  role.reset();
  set.reset();
  qel_MsgSender = nullptr;
  qel_Commute = nullptr;
  return 0;
}
