#include "handlers/activity/attribute_weapons.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/tables/item_tables.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "world/role/role.h"

namespace {

enum : uint8_t {
  kSubGrowthWeaponGot = 74,
  kSubGrowthWeapons = 75,
  kSubGrowthWornValues = 77,
  kSubAttributeResult = 78,
  kSubGrowthWeaponGone = 83,
  kSubAttributeWeaponGot = 105,
  kSubAttributeWeapons = 106,
  kSubAttributeWornValues = 107,
  kSubAttributeWeaponGone = 108,
};

constexpr int kWeaponSlot = 6;
constexpr uint8_t kBurstAttribute = 11;

// Where each table's fields lie in its record.
struct TRecordLayout {
  size_t Size;
  int OwnSlots;  // slots 1..OwnSlots are the own character's
  size_t ItemCode, WeaponClass, Flags, Attributes, FreePoints, Durability, MaxDurability,
      Proficiency, BaseStrength, Art;
  // The worn weapon's three values (16-bit, 16-bit, byte) of sub-codes 77
  // and 107.
  size_t WornWord1, WornWord2, WornByte;
};
// Offsets not in a record are marked with the record's size.
constexpr TRecordLayout kOwnWeaponLayout{24, 2, 24, 6, 7, 8, 13, 14, 16, 18, 20, 22, 18, 14, 13};
constexpr TRecordLayout kAttributeItemLayout{25, 20, 6, 25, 8, 9, 14, 15, 17, 19, 21, 23, 19, 15, 14};

const TRecordLayout& Layout(TAttributeTable t) {
  return t == TAttributeTable::OwnWeapons ? kOwnWeaponLayout : kAttributeItemLayout;
}

std::span<TWeaponAttributeRecord> Table(Tqel_StageCtrl& stage, TAttributeTable t) {
  if (t == TAttributeTable::OwnWeapons) return stage.FWeaponAttributes;
  return stage.FItemAttributes;
}

uint8_t ByteAt(const TWeaponAttributeRecord& r, size_t at, size_t size) {
  return at < size ? r.Bytes[at] : 0;
}
uint16_t WordAt(const TWeaponAttributeRecord& r, size_t at, size_t size) {
  return at + 1 < size ? static_cast<uint16_t>(r.Bytes[at] | r.Bytes[at + 1] << 8) : 0;
}
void PutWord(TWeaponAttributeRecord& r, size_t at, uint16_t v) {
  r.Bytes[at] = static_cast<uint8_t>(v);
  r.Bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}

// One whole record off the front of the body; callers check its size.
TWeaponAttributeRecord TakeRecord(TAttributeTable t, TNetMsgReader& body) {
  TWeaponAttributeRecord r;
  const std::string bytes = body.ReadBytes(Layout(t).Size);
  std::copy(bytes.begin(), bytes.end(), r.Bytes.begin());
  DecodeWeaponRecord(t, r);
  return r;
}

bool Empty(const TWeaponAttributeRecord& r) {
  return r.Id == 0;
}

// The first slot among [first, last) that holds the weapon, else the first
// empty one; null when neither.
TWeaponAttributeRecord* SlotFor(std::span<TWeaponAttributeRecord> slots, uint16_t id) {
  for (TWeaponAttributeRecord& s : slots)
    if (!Empty(s) && s.Id == id) return &s;
  for (TWeaponAttributeRecord& s : slots)
    if (Empty(s)) return &s;
  return nullptr;
}

int32_t OwnId(const Tqel_StageCtrl& stage) {
  return stage.FOwnRoleId;
}

void WeaponGot(Tqel_StageCtrl& stage, TAttributeTable t, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < Layout(t).Size) return;
  const TWeaponAttributeRecord r = TakeRecord(t, body);
  auto own = Table(stage, t).first(static_cast<size_t>(Layout(t).OwnSlots));
  for (TWeaponAttributeRecord& s : own) {
    if (!Empty(s)) continue;
    s = r;
    break;
  }
  TellPlayerUtf8("获得属性武器");
  if (t == TAttributeTable::AttributeItems) OfferBurstSkillChoice();
}

void WeaponsListed(Tqel_StageCtrl& stage, TAttributeTable t, TNetMsgReader& body) {
  body.ReadByte();
  body.ReadWord();
  auto all = Table(stage, t);
  const size_t own = static_cast<size_t>(Layout(t).OwnSlots);
  // A record cut short ends the list; those before it stay.
  while (body.Remaining() >= Layout(t).Size) {
    const TWeaponAttributeRecord r = TakeRecord(t, body);
    auto slots = r.OwnerId == OwnId(stage) ? all.first(own) : all.subspan(own);
    if (TWeaponAttributeRecord* s = SlotFor(slots, r.Id)) *s = r;
  }
  if (t == TAttributeTable::AttributeItems) OfferBurstSkillChoice();
}

void WornValues(Tqel_StageCtrl& stage, TAttributeTable t, TNetMsgReader& body) {
  body.ReadByte();
  if (!qel_Role1) return;
  const uint16_t worn = qel_Role1->FWorn[kWeaponSlot].Value;
  auto all = Table(stage, t);
  auto it = std::find_if(all.begin(), all.end(),
                         [worn](const TWeaponAttributeRecord& s) { return s.Id == worn; });
  if (it == all.end()) return;
  const TRecordLayout& l = Layout(t);
  // Each value is stored as it is read: a short body keeps those before it.
  for (size_t at : {l.WornWord1, l.WornWord2}) {
    if (body.Remaining() < 2) return;
    PutWord(*it, at, body.ReadWord());
    DecodeWeaponRecord(t, *it);
  }
  if (body.AtEnd()) return;
  it->Bytes[l.WornByte] = body.ReadByte();
  DecodeWeaponRecord(t, *it);
}

void WeaponGone(Tqel_StageCtrl& stage, TAttributeTable t, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t id = body.ReadWord();
  for (TWeaponAttributeRecord& s : Table(stage, t)) {
    if (s.Id != id) continue;
    s = TWeaponAttributeRecord{};
    return;
  }
}

void HandleGrowthWeaponGot(Tqel_StageCtrl& s, int, TNetMsgReader& b) {
  WeaponGot(s, TAttributeTable::OwnWeapons, b);
}
void HandleAttributeWeaponGot(Tqel_StageCtrl& s, int, TNetMsgReader& b) {
  WeaponGot(s, TAttributeTable::AttributeItems, b);
}
void HandleGrowthWeapons(Tqel_StageCtrl& s, int, TNetMsgReader& b) {
  WeaponsListed(s, TAttributeTable::OwnWeapons, b);
}
void HandleAttributeWeapons(Tqel_StageCtrl& s, int, TNetMsgReader& b) {
  WeaponsListed(s, TAttributeTable::AttributeItems, b);
}
void HandleGrowthWornValues(Tqel_StageCtrl& s, int, TNetMsgReader& b) {
  WornValues(s, TAttributeTable::OwnWeapons, b);
}
void HandleAttributeWornValues(Tqel_StageCtrl& s, int, TNetMsgReader& b) {
  WornValues(s, TAttributeTable::AttributeItems, b);
}
void HandleGrowthWeaponGone(Tqel_StageCtrl& s, int, TNetMsgReader& b) {
  WeaponGone(s, TAttributeTable::OwnWeapons, b);
}
void HandleAttributeWeaponGone(Tqel_StageCtrl& s, int, TNetMsgReader& b) {
  WeaponGone(s, TAttributeTable::AttributeItems, b);
}

void HandleAttributeResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (AttributeSetResults.HasPosition(result)) TellPlayer(AttributeSetResults.At(result));
}

}  // namespace

void DecodeWeaponRecord(TAttributeTable table, TWeaponAttributeRecord& r) {
  const TRecordLayout& l = Layout(table);
  const size_t n = l.Size;
  r.Id = WordAt(r, 0, n);
  r.OwnerId = lebytes::I32(r.Bytes.data(), 2);
  r.ItemCode = WordAt(r, l.ItemCode, n);
  r.WeaponClass = ByteAt(r, l.WeaponClass, n);
  r.Flags = ByteAt(r, l.Flags, n);
  r.Kind1 = ByteAt(r, l.Attributes, n);
  r.Amount1 = ByteAt(r, l.Attributes + 1, n);
  r.Kind2 = ByteAt(r, l.Attributes + 2, n);
  r.Amount2 = ByteAt(r, l.Attributes + 3, n);
  r.FreePoints = ByteAt(r, l.FreePoints, n);
  r.Durability = WordAt(r, l.Durability, n);
  r.MaxDurability = WordAt(r, l.MaxDurability, n);
  r.Proficiency = WordAt(r, l.Proficiency, n);
  r.BaseStrength = WordAt(r, l.BaseStrength, n);
  r.Art = WordAt(r, l.Art, n);
}

uint8_t CountWeaponRecords() {
  if (!qel_StageCtrl) return 0;
  constexpr size_t kCountedRecords = 20;
  uint8_t n = 0;
  for (size_t k = 0; k < kCountedRecords; ++k)
    if (qel_StageCtrl->FItemAttributes[k].ItemCode != 0) ++n;
  return n;
}

void OfferBurstSkillChoice() {
  if (!qel_StageCtrl || !qel_Role1) return;
  const WornEntry& weapon = qel_Role1->FWorn[kWeaponSlot];
  for (const TWeaponAttributeRecord& r : qel_StageCtrl->FItemAttributes) {
    if (r.ItemCode != weapon.ItemCode || r.Id != weapon.Value) continue;
    if ((r.Kind1 == kBurstAttribute || r.Kind2 == kBurstAttribute) && r.Art == 0)
      FillChoiceListByPrompt(0, 23, std::to_string(r.Id));
    return;
  }
}

void RegisterAttributeWeapons(TClientRegistry& registry) {
  const auto add = [&registry](uint8_t sub, TMessageHandler h, const char* name) {
    registry.AddSubRoute(50, sub, sub, h, name);
  };
  add(kSubGrowthWeaponGot, &HandleGrowthWeaponGot, "GrowthWeaponGot");
  add(kSubGrowthWeapons, &HandleGrowthWeapons, "GrowthWeapons");
  add(kSubGrowthWornValues, &HandleGrowthWornValues, "GrowthWornValues");
  add(kSubAttributeResult, &HandleAttributeResult, "AttributeResult");
  add(kSubGrowthWeaponGone, &HandleGrowthWeaponGone, "GrowthWeaponGone");
  add(kSubAttributeWeaponGot, &HandleAttributeWeaponGot, "AttributeWeaponGot");
  add(kSubAttributeWeapons, &HandleAttributeWeapons, "AttributeWeapons");
  add(kSubAttributeWornValues, &HandleAttributeWornValues, "AttributeWornValues");
  add(kSubAttributeWeaponGone, &HandleAttributeWeaponGone, "AttributeWeaponGone");
}
