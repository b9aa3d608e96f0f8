// The travel-item gate, the answers of the teleport dialogs, the effect
// weapons, and the bag procedures of the inventory window and the
// assistant panel.
#include "world/role/role_travel.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

#include "foundation/tables/item_table.h"
#include "foundation/tables/number_tables.h"
#include "foundation/tables/place_tables.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/role_values.h"
#include "world/role/shortcut_pages.h"
#include "world/world_services.h"

namespace {

struct TCodeRange {
  int32_t First, Last;
};

template <size_t N>
bool InTravelRanges(const TCodeRange (&ranges)[N], int32_t v) {
  for (const TCodeRange& r : ranges)
    if (v >= r.First && v <= r.Last) return true;
  return false;
}

// Maps where no travel item works.
constexpr TCodeRange kNoTravelItemMaps[] = {
    {2, 2},         {65, 65},       {67, 69},       {74, 74},       {87, 87},
    {96, 98},       {101, 108},     {111, 112},     {117, 119},     {121, 121},
    {123, 130},     {141, 162},     {1206, 1206},   {1253, 1273},   {1326, 1326},
    {1332, 1332},   {1344, 1346},   {1348, 1350},   {1362, 1367},   {1405, 1408},
    {1504, 1504},   {1512, 1512},   {1618, 1636},   {1802, 1802},   {1909, 1910},
    {1921, 1925},   {2106, 2107},   {2110, 2111},   {2206, 2206},   {2220, 2221},
    {2223, 2244},   {2260, 2263},   {2403, 2403},   {2410, 2410},   {2417, 2446},
    {2450, 2450},   {2455, 2466},   {2481, 2493},   {2505, 2505},   {2508, 2508},
    {2510, 2510},   {2701, 2701},   {2836, 2838},   {2848, 2850},   {2871, 2874},
    {2877, 2877},   {2886, 2886},   {3102, 3102},   {3207, 3214},   {3324, 3324},
    {3329, 3332},   {3347, 3356},   {3406, 3409},   {3504, 3505},   {3708, 3708},
    {3812, 3812},   {4103, 4103},   {4110, 4110},   {4115, 4116},   {4203, 4204},
    {4301, 4301},   {4306, 4306},   {4309, 4309},   {4385, 4385},   {4388, 4388},
    {4392, 4395},   {4406, 4409},   {4505, 4505},   {4771, 4772},   {4801, 4801},
    {4805, 4829},   {4912, 4912},   {5102, 5102},   {5104, 5105},   {5202, 5206},
    {5211, 5216},   {5305, 5306},   {5401, 5405},   {6117, 6120},   {6305, 6310},
    {6401, 6401},   {6452, 6452},   {6458, 6459},   {7110, 7110},   {7113, 7116},
    {7120, 7120},   {8144, 8166},   {8169, 8175},   {8194, 8203},   {9116, 9121},
    {9140, 9141},   {9855, 9856},   {10100, 10103}, {10110, 10111}, {10200, 10201},
    {10203, 10230}, {10300, 10326}, {10330, 10332}, {10400, 10404}, {10500, 10501},
    {10508, 10514}, {10644, 10648}, {11000, 11020}, {11200, 11399}, {12000, 12200},
    {15935, 15949},
};

// Maps whose place may be remembered.
constexpr TCodeRange kMemoryMaps[] = {
    {1000, 1000},   {1300, 1305},   {1820, 1868},   {1870, 1889}, {2000, 2000},
    {2611, 2655},   {2800, 2803},   {3000, 3000},   {3300, 3304}, {3611, 3647},
    {3651, 3660},   {4000, 4000},   {4711, 4770},   {5000, 5000}, {6000, 6000},
    {7000, 7000},   {8000, 8000},   {8100, 8106},   {9000, 9000}, {9151, 9151},
    {9350, 9352},   {9851, 9854},   {13000, 13200}, {21000, 21009}, {22000, 22006},
};

// Escort goods, wherever they are carried.
constexpr TCodeRange kEscortGoods[] = {
    {47001, 47163}, {51019, 51054}, {51204, 51209}, {51283, 51320}};

// Effect weapons outside the prize table.
constexpr TCodeRange kEffectWeapons[] = {
    {11023, 11023}, {11068, 11077}, {11111, 11120}, {12057, 12066}, {12102, 12111},
    {13017, 13017}, {13024, 13033}, {13049, 13058}, {14019, 14028}, {14040, 14049},
    {15020, 15029}, {15053, 15062}, {18013, 18022}, {18038, 18047}, {20028, 20029},
    {20044, 20045}, {20048, 20048}, {20827, 20827}, {22028, 22029}, {22051, 22052},
    {22056, 22056}, {23020, 23020}, {23033, 23033}, {24027, 24028}, {25026, 25027},
    {25041, 25042}, {25046, 25046}, {26033, 26034}, {26059, 26060}, {26827, 26827},
    {27078, 27079}, {27113, 27114}, {27124, 27125},
};

constexpr uint8_t kRefusedAction = 4;
constexpr uint8_t kTravelSub = 34;
constexpr uint8_t kRememberSub = 31;

bool Refuse(const char* utf8) {
  PostNoticeUtf8(utf8);
  return false;
}

void SendPlaceRequest(uint8_t sub, uint8_t value) {
  if (qel_MsgSender) qel_MsgSender->SendPlaceMemoryRequest(sub, value, 0);
}

void TeleportPlaceChosen(Tqel_Role& role, bool ok, const std::string& text, uint8_t argument) {
  if (!ok) return;
  role.FTeleportPlace = IndexOfTeleportPlace(text);
  if (role.FTeleportPlace == 0) {
    PostNoticeUtf8("您无法传送到此处");
    return;
  }
  if (qel_Mans && qel_Mans->IndexOfMan(role.FRoleId) >= 0) SendPlaceRequest(kTravelSub, argument);
}

// The bag of an item code, 0 for a code the item table does not hold.
int BagOfCode(uint16_t code) {
  uint16_t at = 0;
  const ItemRecord& r = GetItemRecord(code, at);
  return at != 0 && at < kItemTableSize ? Tqel_Role::BagOfKind(r.Kind) : 0;
}

// Entry i and j swap places; n is the bag's entry count.
bool SortSwaps(const BagEntry& a, const BagEntry& b) {
  return a.ItemCode == 0 || a.State == kStateUsePending || (b.ItemCode != 0 && b.ItemCode < a.ItemCode);
}

// The shortcut slots (live and on every saved page) that name an entry of
// bag `bag` by its index follow the entry to its new index.
void FollowSortedEntries(Tqel_Role& role, int bag, const std::vector<int>& newIndexOf,
                         const std::vector<BagEntry>& before) {
  auto follow = [&](ShortcutSlot& s) {
    if (s.ItemCode == 0 || s.BagIndex >= before.size()) return;
    const BagEntry& e = before[s.BagIndex];
    if (e.ItemCode != s.ItemCode || e.Value != s.Value || e.Grade != s.Grade) return;
    if (BagOfCode(s.ItemCode) != bag) return;
    s.BagIndex = static_cast<uint16_t>(newIndexOf[s.BagIndex]);
  };
  for (ShortcutSlot& s : role.FShortcuts) follow(s);
  for (int page = 1; page <= kShortcutPageCount; ++page)
    if (ShortcutSlot* saved = shortcutpages::Slots(page))
      for (int k = 0; k < 8; ++k) follow(saved[k]);
}

}  // namespace

bool Tqel_Role::CanRememberPlace(int32_t map) const {
  return InTravelRanges(kMemoryMaps, map);
}

bool Tqel_Role::CanUseTravelItemHere() {
  const int32_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  if (InTravelRanges(kNoTravelItemMaps, map)) return Refuse("此场景无法使用此物品");
  if (qel_SceneService && qel_SceneService->RefuseActionHere(kRefusedAction)) return false;
  if (IsEscorting()) return Refuse("运镖时无法使用此物品");
  if (FGetOnCartID != 0) return Refuse("坐马车时无法使用此物品");
  if (FBoatId > 0) return Refuse("坐船时无法使用此物品");
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  const Tqel_Group* team = own ? own->FGroup : nullptr;
  if (team && team->FLeaderID != own->FRoleID) return Refuse("队员无法使用此物品");
  if (!team) {
    if (RoleInBattle()) return Refuse("战斗中无法使用此物品");
    if (own && own->FHorse) return Refuse("带马时无法使用此物品");
  }
  for (int b = 1; b <= 5; ++b)
    for (int i = 0; i < FBagLength[b]; ++i)
      if (InTravelRanges(kEscortGoods, Bag(b)[i].ItemCode)) return Refuse("运镖时无法使用此物品");
  return true;
}

void Tqel_Role::UseItemByCode(int bagChoice, uint16_t code) {
  int bags[2] = {0, 0};
  if (bagChoice == 1)
    bags[0] = 3;
  else if (bagChoice == 2)
    bags[0] = 4;
  else if (bagChoice == 3)
    bags[0] = 3, bags[1] = 4;
  for (int bag : bags) {
    if (bag == 0) continue;
    for (int i = 0; i < kBagSize; ++i)
      if (Bag(bag)[i].ItemCode == code) {
        UseBagItem(bag, i, 0);
        return;
      }
  }
}

void Tqel_Role::SortBags() {
  for (int b = 1; b <= 4; ++b) {
    BagEntry* bag = Bag(b);
    const int n = std::clamp(FBagLength[b], 0, kBagSize);
    const std::vector<BagEntry> before(bag, bag + n);
    std::vector<int> from(static_cast<size_t>(n));  // the old index now at each place
    std::iota(from.begin(), from.end(), 0);
    for (int i = 0; i + 1 < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if (SortSwaps(bag[i], bag[j])) {
          std::swap(bag[i], bag[j]);
          std::swap(from[static_cast<size_t>(i)], from[static_cast<size_t>(j)]);
        }
    std::vector<int> newIndexOf(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) newIndexOf[static_cast<size_t>(from[static_cast<size_t>(k)])] = k;
    FollowSortedEntries(*this, b, newIndexOf, before);
  }
}

uint8_t IndexOfTeleportPlace(const std::string& text) {
  for (int k = 1; k <= TeleportPlaceNames.Count(); ++k)
    if (TeleportPlaceNames.At(k) == text) return static_cast<uint8_t>(k);
  return 0;
}

void TeleportPlaceCallback1(Tqel_Role& role, bool ok, const std::string& text) {
  TeleportPlaceChosen(role, ok, text, 1);
}

void TeleportPlaceCallback3(Tqel_Role& role, bool ok, const std::string& text) {
  TeleportPlaceChosen(role, ok, text, 3);
}

void PlaceMemoryCallback(Tqel_Role& role, bool ok, int kind) {
  if (!ok) {
    role.FMemorySlot = 0;
    return;
  }
  if (kind == 1)
    SendPlaceRequest(kRememberSub, 0);
  else if (kind == 2)
    SendPlaceRequest(kTravelSub, 2);
}

bool IsEffectWeapon(uint16_t code) {
  return code != 0 && (IsPrizeGear(code) || InTravelRanges(kEffectWeapons, code));
}
