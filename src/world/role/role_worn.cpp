// Putting equipment on from bag 1 or 2 and taking it off, each moved at
// once and marked pending until the server's messages 23 and 24 settle it;
// the rules of battles and contests that refuse a change; the item message
// 107 takes off without a return; the escort test.
#include "foundation/tables/common_data.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/number_tables.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/role/role_travel.h"

namespace {

// Equip and pouch actions closer than this to the previous one are ignored.
constexpr uint32_t kEquipGapMs = 500;

struct WornCodeRange {
  uint16_t First, Last;
};

constexpr WornCodeRange kAttributeWeapons[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                               {14095, 14099}, {15119, 15123}, {15901, 15906},
                                               {18120, 18124}};

constexpr WornCodeRange kContestRestricted[] = {
    {11023, 11023}, {11176, 11176}, {12176, 12177}, {13017, 13017}, {13101, 13101}, {14091, 14091},
    {14909, 14911}, {15115, 15115}, {18070, 18071}, {18112, 18116}, {20048, 20048}, {20085, 20085},
    {20827, 20827}, {22056, 22056}, {22093, 22093}, {23020, 23020}, {23033, 23033}, {24027, 24028},
    {25046, 25046}, {25082, 25082}, {26827, 26827}, {27124, 27125}, {27173, 27173}, {58404, 58406}};

constexpr WornCodeRange kEscortGoodsBag3[] = {
    {47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47160}};
constexpr WornCodeRange kEscortGoodsBag5[] = {
    {51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}};

// Sects whose members may only wear sect items in the sect contest, and
// keep everything but the weapon on.
constexpr uint16_t kStrictSects[] = {10, 15, 19, 23, 32, 36};

constexpr uint8_t kModeConference1 = 6;
constexpr uint8_t kModeConference2 = 18;
constexpr uint8_t kModeSelfMadeArt = 9;
constexpr uint8_t kModeSectContest = 10;
constexpr uint16_t kConferenceMaps[] = {64, 1744};
constexpr int kWeaponSlot = 6;

template <size_t N>
bool InWornRanges(const WornCodeRange (&ranges)[N], uint16_t code) {
  for (const WornCodeRange& r : ranges)
    if (code >= r.First && code <= r.Last) return true;
  return false;
}

bool IsStrictSect(uint16_t sect) {
  for (uint16_t s : kStrictSects)
    if (s == sect) return true;
  return false;
}

TBattleRoleService& Battle() {
  static TBattleRoleService neutral;
  return qel_BattleRoleService ? *qel_BattleRoleService : neutral;
}

bool BattleRuns() {
  return Battle().InBattle();
}

bool TakeEquipGap(Tqel_Role& role) {
  if (role.FLastEquipTime != 0 && qel_NowTime - role.FLastEquipTime < kEquipGapMs) return false;
  role.FLastEquipTime = qel_NowTime;
  return true;
}

// The scenes where no weapon with a special effect may be put on.
bool OnEffectWeaponFreeMap() {
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  return map >= 1706 && map <= 1721;
}

bool OnConferenceMap() {
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  for (uint16_t m : kConferenceMaps)
    if (m == map) return true;
  return false;
}

void RebuildCommandTableFor(int slot) {
  if (slot == kWeaponSlot && BattleRuns()) Battle().UpdateCommandTable();
}

}  // namespace

bool Tqel_Role::TakeEquipActionGap() {
  return TakeEquipGap(*this);
}

bool Tqel_Role::HasBagRoomFor(uint16_t code) const {
  const int bag = BagOfItem(code);
  if (bag == 0 || FItemTotal >= kMaxItems) return false;
  if (FBagLength[bag] < kBagSize) return true;
  for (int i = 0; i < FBagLength[bag]; ++i)
    if (Bag(bag)[i].ItemCode == 0) return true;
  return false;
}

int Tqel_Role::GetItemEquipSlot(uint16_t code) {
  uint16_t index = 0;
  const ItemRecord& r = GetItemRecord(code, index);
  return index == 0 ? -1 : r.WornSlot;
}

bool Tqel_Role::IsAttributeWeapon(uint16_t code) {
  return InWornRanges(kAttributeWeapons, code);
}

bool Tqel_Role::IsContestRestricted(uint16_t code) {
  if (code == 0) return false;
  for (const auto& row : PrizeGearTable)
    for (uint16_t c : row)
      if (c == code) return true;
  // Row 0 of the per-sect rows is empty; rows 1..16 hold the sects' gear.
  for (int row = 1; row <= 16; ++row)
    for (int32_t c : SectHqGear.Row(row))
      if (c == code) return true;
  return InWornRanges(kContestRestricted, code);
}

bool Tqel_Role::IsBarredInSectContest(uint16_t code) const {
  return IsStrictSect(GetFactionId()) && !IsSectItem(code);
}

bool Tqel_Role::IsEscorting() const {
  for (int i = 0; i < FBagLength[3]; ++i)
    if (InWornRanges(kEscortGoodsBag3, Bag(3)[i].ItemCode)) return true;
  for (int i = 0; i < FBagLength[5]; ++i)
    if (InWornRanges(kEscortGoodsBag5, Bag(5)[i].ItemCode)) return true;
  return false;
}

void Tqel_Role::EquipFromBag(int slot, int bag, int index) {
  if (!TakeEquipGap(*this)) return;
  if ((bag != 1 && bag != 2) || index < 0 || index >= FBagLength[bag]) return;
  if (slot < 1 || slot > 9) return;
  BagEntry& e = Bag(bag)[index];
  const uint16_t code = e.ItemCode;
  if (code == 0) return;
  TBattleRoleService& battle = Battle();
  const bool inBattle = battle.InBattle();
  const uint8_t mode = inBattle ? battle.BattleMode() : 0;
  if (code >= 14901 && code <= 14908 && (e.Value & 0xFF) < 4)
    return PostNoticeUtf8("这把枪尚未装填子弹 无法装备");
  if (bag == 1 && inBattle && battle.AttributeWeaponEffectOn())
    return PostNoticeUtf8("属性武器效果尚未结束,无法卸下此装备");
  if (inBattle && battle.ClayFigureValue() != 0)
    return PostNoticeUtf8("绝学泥偶效用仍在,不得使用此指令");
  if (EntryState(e) != kStateIdle) return;
  if (slot == kWeaponSlot && mode == kModeSelfMadeArt &&
      code / 1000 != battle.SelfMadeWeaponClass())
    return PostNoticeUtf8("自创武功时只能换同性质武器");
  if (IsContestRestricted(code) &&
      (mode == kModeConference1 || mode == kModeConference2 || OnConferenceMap()))
    return PostNoticeUtf8("武林大会中无法使用此装备");
  if (mode == kModeSectContest && (IsContestRestricted(code) || IsBarredInSectContest(code)))
    return PostNoticeUtf8("门派竞技中无法使用此装备");
  if (IsEffectWeapon(code) && OnEffectWeaponFreeMap())
    return PostNoticeUtf8("特殊场景,不得装备此装备");
  if (GetItemEquipSlot(code) != slot) return;
  if (!MeetsItemRequirements(code)) return PostNoticeUtf8("条件不足，无法装备");
  WornEntry& w = FWorn[static_cast<size_t>(slot)];
  if (w.ItemCode != 0 && w.State == kStateEquipPending) return;
  if (qel_MsgSender) {
    if (w.ItemCode != 0) qel_MsgSender->SendUnequip(static_cast<uint8_t>(slot));
    qel_MsgSender->SendEquip(static_cast<uint8_t>(slot), e.ItemCode, e.Value, e.Grade);
  }
  const WornEntry old = w;
  w = WornEntry{e.ItemCode, e.Value, e.Grade, kStateEquipPending};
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
  RebuildCommandTableFor(slot);
}

void Tqel_Role::RequestUnequip(int slot) {
  if (slot < 1 || slot > 9) return;
  WornEntry& w = FWorn[static_cast<size_t>(slot)];
  TBattleRoleService& battle = Battle();
  const bool inBattle = battle.InBattle();
  const uint8_t mode = inBattle ? battle.BattleMode() : 0;
  if (IsAttributeWeapon(w.ItemCode) && inBattle && battle.AttributeWeaponEffectOn())
    return PostNoticeUtf8("属性武器效果尚未结束,无法卸下此装备");
  if (inBattle && battle.ClayFigureValue() != 0)
    return PostNoticeUtf8("绝学泥偶效用仍在,不得使用此指令");
  if (w.ItemCode == 0 || w.State == kStateEquipPending) return;
  if (mode == kModeSectContest && IsStrictSect(GetFactionId()) && slot != kWeaponSlot)
    return PostNoticeUtf8("门派竞技中无法卸下此装备");
  if (slot == kWeaponSlot && mode == kModeSelfMadeArt && battle.SelfMadeWeaponClass() != 18)
    return PostNoticeUtf8("自创武功时不能卸下武器");
  // The item goes back into the bags: without room it would be lost
  // locally while the server still counts it, so nothing is sent.
  if (!HasBagRoomFor(w.ItemCode)) return PostNoticeUtf8("空间不足");
  if (qel_MsgSender) qel_MsgSender->SendUnequip(static_cast<uint8_t>(slot));
  const WornEntry old = w;
  w.ItemCode = 0;
  AddItem(old.ItemCode, old.Value, old.Grade, kStateReturnedFromWorn);
  RebuildCommandTableFor(slot);
}

bool Tqel_Role::UnwearItem(uint16_t code, uint16_t value, uint8_t grade) {
  const int slot = GetItemEquipSlot(code);
  if (slot < 1 || slot > 9) return false;
  WornEntry& w = FWorn[static_cast<size_t>(slot)];
  if (w.ItemCode != code || w.Value != value || w.Grade != grade || w.State == kStateEquipPending)
    return false;
  if (qel_MsgSender) qel_MsgSender->SendUnequip(static_cast<uint8_t>(slot));
  w.ItemCode = 0;
  return true;
}

void Tqel_Role::TakeOffUnmetEquipment() {
  for (int slot = 1; slot <= 9; ++slot) {
    const uint16_t code = FWorn[static_cast<size_t>(slot)].ItemCode;
    if (code != 0 && !MeetsItemRequirements(code)) RequestUnequip(slot);
  }
}
