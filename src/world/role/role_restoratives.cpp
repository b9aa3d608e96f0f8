// The gate that says whether an item may be used where the player stands,
// the automatic use of restoratives parked on the saved shortcut pages when
// jing or shen runs low, and small checks of equipment and skills.
#include <vector>

#include "foundation/tables/item_table.h"
#include "foundation/util/ktime.h"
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

bool IsItemUseMap(uint16_t map) {
  static constexpr struct {
    uint16_t first, last;
  } kMaps[] = {{1000, 1000}, {1300, 1306},   {2000, 2000},  {2800, 2803}, {3000, 3000},
               {3300, 3305}, {4000, 4000},   {5000, 5000},  {6000, 6000}, {6460, 6462},
               {7000, 7000}, {8000, 8000},   {8100, 8106},  {9000, 9000}, {9151, 9151},
               {9350, 9352}, {10701, 10704}, {17108, 17108}};
  for (const auto& m : kMaps)
    if (map >= m.first && map <= m.last) return true;
  return false;
}

// One use request of the automatic refill: items of one code and grade.
struct RefillGroup {
  uint16_t Code, Value;
  uint8_t Grade, Count;
};

// The restoring amount of an item for an attribute code, looked for in the
// first `effects` effects; false when none restores it.
bool RestoringValue(uint16_t code, int32_t attribute, int effects, int32_t& amount) {
  uint16_t at = 0;
  const ItemRecord& r = GetItemRecord(code, at);
  const int32_t codes[3] = {r.EffectCode1, r.EffectCode2, r.EffectCode3};
  const int32_t values[3] = {r.EffectValue1, r.EffectValue2, r.EffectValue3};
  for (int k = 0; k < effects; ++k)
    if (codes[k] == attribute) {
      amount = values[k];
      return true;
    }
  return false;
}

constexpr uint16_t kFullSets[2][7] = {{20056, 22065, 23042, 24039, 25054, 26069, 27133},
                                      {20083, 22092, 23044, 24041, 25081, 26096, 27170}};

}  // namespace

bool Tqel_Role::CanUseItemHere() {
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  if (!IsItemUseMap(map)) {
    PostNoticeUtf8("此场景无法使用此物品");
    return false;
  }
  if (FGetOnCartID != 0) {
    PostNoticeUtf8("坐马车时无法使用此物品");
    return false;
  }
  if (FBoatId > 0) {
    PostNoticeUtf8("坐船时无法使用此物品");
    return false;
  }
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own || !own->FGroup) return true;
  if (own->FGroup->FLeaderID != own->FRoleID) {
    PostNoticeUtf8("队员无法使用此物品");
    return false;
  }
  if (RoleInBattle()) {
    PostNoticeUtf8("战斗中无法使用此物品");
    return false;
  }
  return true;
}

bool Tqel_Role::IsJingLow(uint16_t jing) const {
  if (FJingMax >= 1 && FJingMax <= 600) return jing < 80;
  if (FJingMax >= 601 && FJingMax <= 1200) return jing < 300;
  return jing < 600;
}

namespace {

// The automatic refill of jing (attribute 22) or shen (26) from the saved
// shortcut pages.
bool AutoUseRestoratives(Tqel_Role& r, bool jing) {
  if (jing && r.FMedicineDose > 14) return false;
  const int32_t attribute = jing ? 22 : 26;
  const int effects = jing ? 2 : 3;
  const int32_t now = jing ? r.FJing : r.FShen;
  const int32_t most = jing ? r.FJingMax : r.FShenMax;
  std::vector<RefillGroup> groups;
  int32_t total = 0, taken = 0;
  bool stop = false;
  for (int page = 1; page <= kShortcutPageCount && !stop; ++page) {
    ShortcutSlot* saved = shortcutpages::Slots(page);
    if (!saved) break;
    for (int k = 0; k < 8 && !stop; ++k) {
      const ShortcutSlot s = saved[k];
      int32_t amount = 0;
      if (s.ItemCode == 0 || !RestoringValue(s.ItemCode, attribute, effects, amount)) continue;
      total += amount;
      if (now + total > most || (jing && r.FMedicineDose + taken > 13)) {
        // Too much: the walk ends, but the first item is always taken.
        stop = true;
        if (taken > 0) break;
        groups.push_back(RefillGroup{s.ItemCode, s.Value, s.Grade, 1});
        r.ClearSavedShortcutAt(page, k);
        if (jing) r.FRefillSkip = 1;
        ++taken;
        break;
      }
      if (jing) ++r.FRefillSkip;
      RefillGroup* joined = nullptr;
      for (RefillGroup& g : groups)
        if (g.Code == s.ItemCode) {
          if (g.Grade == s.Grade) joined = &g;
          break;
        }
      if (joined)
        ++joined->Count;
      else
        groups.push_back(RefillGroup{s.ItemCode, s.Value, s.Grade, s.Filled});
      r.ClearSavedShortcutAt(page, k);
      ++taken;
    }
  }
  if (taken == 0) return false;
  // The grade goes in the request's grade byte, as with every other use:
  // a use request naming grade 0 would not find the item.
  for (const RefillGroup& g : groups)
    if (qel_MsgSender) qel_MsgSender->SendUseItem(g.Code, g.Value, g.Grade, g.Count, 0);
  // The bar goes back to the page the last item was taken from, when that
  // names a page.
  shortcutpages::SetCurrent(r.FRefillPage);
  shortcutpages::Load();
  if (r.AreShortcutsEmpty()) shortcutpages::Next();
  return true;
}

}  // namespace

bool Tqel_Role::AutoUseJingItems() {
  return AutoUseRestoratives(*this, true);
}

bool Tqel_Role::AutoUseShenItems() {
  return AutoUseRestoratives(*this, false);
}

void Tqel_Role::SetKongfuSlotValues(uint16_t id, uint16_t level, int32_t proficiency) {
  for (KongfuSlot& s : FKongfu)
    if (s.KongfuId == id) {
      s.Level = level;
      s.Proficiency = proficiency;
      return;
    }
}

bool Tqel_Role::HasKongfuIdAbove9999() const {
  for (const KongfuSlot& s : FKongfu)
    if (s.KongfuId > 9999) return true;
  return false;
}

bool Tqel_Role::WearsFullSet(int set) const {
  if (set != 1 && set != 2) return false;
  int count = 0;
  for (int slot = 1; slot <= 9; ++slot)
    for (uint16_t code : kFullSets[set - 1])
      if (FWorn[static_cast<size_t>(slot)].ItemCode == code) ++count;
  return count >= 7;
}

int32_t Tqel_Role::SumLifeSkillLevels() const {
  int32_t sum = 0;
  for (const LifeSkillRecord& s : FLifeSkills) sum += s.Level;
  return sum;
}

void Tqel_Role::FreeTimers() {
  FStopwatch4.reset();
  FStopwatch1.reset();
  FStopwatch2.reset();
  // The protocol names no writer of these flags; the first belongs to the
  // second stopwatch and goes with it.
  FFlagsB[0] = 0;
}
