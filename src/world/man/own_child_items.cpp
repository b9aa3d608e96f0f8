// The own child's record, its four item lists and its nine equipment
// slots, as the server's messages change them.
#include <algorithm>

#include "foundation/tables/item_table.h"
#include "platform/le_bytes.h"
#include "world/lists/world_helpers.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kChildItemToHand = 16;
constexpr uint8_t kChildItemToWear = 18;
constexpr int kChildEquipSlots = 9;

// Tools of which the worst (lowest grade) is given up first.
constexpr uint16_t kChildTools[] = {45001, 45002, 45007, 45010, 45014, 45018, 45021, 45023, 45026,
                                    45033, 45034, 45035, 45036, 45037, 45038, 45039, 45040};

bool IsChildTool(uint16_t code) {
  return std::find(std::begin(kChildTools), std::end(kChildTools), code) != std::end(kChildTools);
}

const ItemRecord* ChildItemRecord(uint16_t code) {
  const uint16_t index = GetItemIndex(code);
  return index == 0 ? nullptr : &qel_ItemTable[index];
}

std::string OwnChildShortText(const uint8_t* p) {
  return std::string(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], 16));
}

}  // namespace

int TMorv_ChildManager::ListOfItem(uint16_t code) {
  const ItemRecord* r = ChildItemRecord(code);
  if (!r) return 0;
  if (Tqel_Role::IsEquipBagKind(r->Kind)) return 1;
  if (Tqel_Role::IsBag2Kind(r->Kind)) return 2;
  if (Tqel_Role::IsBag3Kind(r->Kind)) return 3;
  if (Tqel_Role::IsBag4Kind(r->Kind)) return 4;
  return 0;
}

std::vector<TGridSourceEntry> TMorv_ChildManager::ChildItemList(int list) const {
  std::vector<TGridSourceEntry> out;
  if (list < 1 || list > 4) return out;
  for (const TChildItemEntry& e : FItemLists[static_cast<size_t>(list - 1)])
    out.push_back(TGridSourceEntry{e.Code, e.Value, e.Grade, e.State});
  return out;
}

void TMorv_ChildManager::ReadOwnChild(const std::string& body) {
  // A record cut short is dropped whole.
  if (body.size() < kOwnChildRecordSize) return;
  const auto* p = reinterpret_cast<const uint8_t*>(body.data());
  FChildWord0 = lebytes::U16(p, 0);
  FChildValueA = lebytes::I32(p, 3);
  FChildValueB = lebytes::I32(p, 7);
  const int32_t childId = lebytes::I32(p, 11);
  FParent1Id = lebytes::I32(p, 15);
  FParent2Id = lebytes::I32(p, 19);
  FGuardianId = lebytes::I32(p, 23);
  FChildByte27 = p[27];
  std::copy(p + 31, p + 38, FChildBytes31.begin());
  const uint16_t x = lebytes::U16(p, 38), y = lebytes::U16(p, 40);
  FChildMap = lebytes::U16(p, 42);
  FParentNameA = OwnChildShortText(p + 61);
  FParentNameB = OwnChildShortText(p + 78);
  FChildTime = lebytes::I32(p, 95);
  for (int s = 1; s <= kChildEquipSlots; ++s) {
    const uint8_t* e = p + 99 + 5 * (s - 1);
    FEquip[static_cast<size_t>(s)] = {lebytes::U16(e, 0), lebytes::U16(e, 2), e[4]};
  }
  FillOwnChildItems(p + 144, kOwnChildRecordItems - 1);
  std::copy(p + 1684, p + 1708, FChildStats.begin());
  for (size_t k = 0; k < 10; ++k) {
    FKeepRuleItems[k] = lebytes::U16(p, 1708 + 2 * k);
    FPickUpItems[k] = lebytes::U16(p, 1728 + 2 * k);
  }
  FKeepResources = p[1748];
  FPickUpInBattle = p[1749];
  FKeepValueA = lebytes::I32(p, 1750);
  FKeepInnerPower = lebytes::I32(p, 1754);

  // A child shown already keeps its slot; a full list shows none.
  int slot = AddChild(childId);
  if (slot < 0) slot = IndexOfChild(childId);
  TMorv_ChildMan* c = GetChild(slot);
  if (!c) return;
  c->SetName(OwnChildShortText(p + 44));
  c->FLook = p[28];
  c->FFace = p[29];
  c->FExtra = p[30];
  c->FMapId = FChildMap;
  Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own) c->FSpeed = own->GetGroupSpeed();
  int32_t sx = x, sy = y;
  if (!FindFreeSpotAround(x, y, 60, 4, sx, sy)) {
    sx = x;
    sy = y;
  }
  c->PlaceAt(sx, sy, 4);
  c->FWorn[0] = FEquip[1];
  c->FWorn[1] = FEquip[3];
  c->FWorn[2] = FEquip[6];
  FOwnChild = c;
  if (own) own->FHasChild = true;
}

void TMorv_ChildManager::FillOwnChildItems(const uint8_t* entries, int highIndex) {
  ClearOwnChildItems();
  for (int i = 0; i <= highIndex; ++i) {
    const uint8_t* e = entries + 5 * i;
    const uint16_t code = lebytes::U16(e, 0);
    if (code != 0) AddOwnChildItem(code, lebytes::U16(e, 2), e[4]);
  }
}

void TMorv_ChildManager::AddOwnChildItem(uint16_t code, uint16_t value, uint8_t grade) {
  const int list = ListOfItem(code);
  if (list == 0) return;
  for (TChildItemEntry& e : FItemLists[static_cast<size_t>(list - 1)])
    if (e.Code == 0) {
      e = {code, value, grade, 0};
      return;
    }
}

void TMorv_ChildManager::ClearOwnChildItems() {
  for (auto& list : FItemLists) list.fill(TChildItemEntry{});
}

int TMorv_ChildManager::LowestEntryOfItem(int list, uint16_t code) const {
  if (list < 1 || list > 4) return -1;
  const auto& entries = FItemLists[static_cast<size_t>(list - 1)];
  int best = -1;
  for (int i = 0; i < kChildItemListSize; ++i) {
    const TChildItemEntry& e = entries[static_cast<size_t>(i)];
    if (e.Code != code || code == 0) continue;
    if (best < 0 || e.Grade < entries[static_cast<size_t>(best)].Grade) best = i;
  }
  return best;
}

int TMorv_ChildManager::RemoveOwnChildItem(int mode, uint16_t code, uint8_t grade, uint16_t value) {
  const int list = ListOfItem(code);
  if (list == 0 || code == 0) return -1;
  auto& entries = FItemLists[static_cast<size_t>(list - 1)];
  int found = -1;
  if (IsChildTool(code)) {
    found = LowestEntryOfItem(list, code);
  } else {
    for (int i = 0; i < kChildItemListSize && found < 0; ++i) {
      const TChildItemEntry& e = entries[static_cast<size_t>(i)];
      if (e.Code != code) continue;
      if ((mode == 1 && e.Value == value && e.Grade == grade) ||
          (mode == 2 && e.State == kChildItemToHand) ||
          (mode == 3 && e.Value == value && e.Grade == grade && e.State == kChildItemToWear))
        found = i;
    }
  }
  if (found >= 0) entries[static_cast<size_t>(found)] = TChildItemEntry{};
  return found;
}

void TMorv_ChildManager::RemoveOwnChildItems(const std::string& entries) {
  const auto* p = reinterpret_cast<const uint8_t*>(entries.data());
  for (size_t at = 0; at + 5 <= entries.size(); at += 5)
    RemoveOwnChildItem(2, lebytes::U16(p, at), p[at + 4], lebytes::U16(p, at + 2));
}

void TMorv_ChildManager::AddOwnChildItemsByCount(const std::string& entries) {
  const auto* p = reinterpret_cast<const uint8_t*>(entries.data());
  for (size_t at = 0; at + 4 <= entries.size(); at += 4) {
    const uint16_t code = lebytes::U16(p, at), count = lebytes::U16(p, at + 2);
    const ItemRecord* r = ChildItemRecord(code);
    const int list = ListOfItem(code);
    if (!r || list == 0) continue;
    // No more than a list holds: the rest would only be dropped.
    const int n = std::min<int>(count, kChildItemListSize);
    for (int k = 0; k < n; ++k) AddOwnChildItem(code, 0, r->StandardGrade);
  }
}

void TMorv_ChildManager::EquipOwnChildItem(int32_t childId, uint16_t code, uint8_t slot,
                                           uint8_t grade, uint16_t value) {
  if (slot < 1 || slot > kChildEquipSlots) return;
  SetChildWornItem(childId, code, slot, grade, value);
  TChildWornItem& worn = FEquip[slot];
  if (worn.Code != 0) AddOwnChildItem(worn.Code, worn.Value, worn.Grade);
  worn = {code, value, grade};
  RemoveOwnChildItem(3, code, grade, value);
}

void TMorv_ChildManager::UnequipOwnChildItem(int32_t childId, uint16_t code, uint8_t slot,
                                             uint8_t grade, uint16_t value) {
  if (slot < 1 || slot > kChildEquipSlots) return;
  SetChildWornItem(childId, 0, slot, 0, 0);
  AddOwnChildItem(code, value, grade);
  FEquip[slot] = TChildWornItem{};
}

void TMorv_ChildManager::ReadOwnChildStats(const std::string& body) {
  FChildStats.fill(0);
  std::copy_n(body.begin(), std::min(body.size(), FChildStats.size()), FChildStats.begin());
}

void TMorv_ChildManager::MarkOwnChildItem(uint16_t code, uint16_t value, uint8_t state,
                                          uint8_t grade) {
  const int list = ListOfItem(code);
  if (list == 0) return;
  for (TChildItemEntry& e : FItemLists[static_cast<size_t>(list - 1)])
    if (e.Code == code && e.Value == value && e.Grade == grade && e.State == 0) {
      e.State = state;
      return;
    }
}

void TMorv_ChildManager::SetOwnChildItemGrade(uint16_t code, uint16_t value, uint8_t newGrade,
                                              uint8_t oldGrade) {
  const int list = ListOfItem(code);
  if (list == 0) return;
  for (TChildItemEntry& e : FItemLists[static_cast<size_t>(list - 1)])
    if (e.Code == code && e.Value == value && e.Grade == oldGrade) {
      e.Grade = newGrade;
      return;
    }
}

int TMorv_ChildManager::CountOwnChildItemsOf(uint16_t code, uint8_t grade) const {
  if (code == 0) return 0;
  int n = 0;
  for (const auto& list : FItemLists)
    for (const TChildItemEntry& e : list) n += e.Code == code && e.Grade == grade;
  return n;
}

int TMorv_ChildManager::CountOwnChildItems(int mode, uint16_t code, uint8_t grade,
                                           uint16_t value) const {
  const int list = ListOfItem(code);
  if (list == 0 || (mode != 1 && mode != 2)) return 0;
  int n = 0;
  for (const TChildItemEntry& e : FItemLists[static_cast<size_t>(list - 1)])
    n += e.Code == code && (mode == 1 || (e.Value == value && e.Grade == grade));
  return n;
}

int TMorv_ChildManager::GetOwnChildLoad() const {
  int load = 0;
  for (const auto& list : FItemLists)
    for (const TChildItemEntry& e : list)
      if (e.Code != 0)
        if (const ItemRecord* r = ChildItemRecord(e.Code)) load += r->Weight;
  return load;
}

int TMorv_ChildManager::CountOwnChildEntries() const {
  int n = 0;
  for (const auto& list : FItemLists)
    for (const TChildItemEntry& e : list) n += e.Code != 0;
  // Slot 9 is not counted.
  for (int s = 1; s <= 8; ++s) n += FEquip[static_cast<size_t>(s)].Code != 0;
  return n;
}

void TMorv_ChildManager::CompactOwnChildItems() {
  for (auto& list : FItemLists) {
    auto end = std::stable_partition(list.begin(), list.end(),
                                     [](const TChildItemEntry& e) { return e.Code != 0; });
    std::fill(end, list.end(), TChildItemEntry{});
  }
}
