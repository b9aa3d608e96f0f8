// Single values of the own role by attribute code: the server's attribute
// updates store them (with their side effects), the work results store them
// by code, and the conditions of map events, item gates and recipes compare
// them with a number. One table says which field a code names and which of
// the three operations know it.
#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/role_values.h"
#include "world/role/shortcut_pages.h"

namespace {

enum class AttrType { None, U8, U16, I16, I32, U32, PlayerRecord };
// The operations that handle a code.
constexpr uint8_t kAttrSet = 1, kAttrByCode = 2, kAttrCmp = 4;
constexpr uint8_t kAttrAll = kAttrSet | kAttrByCode | kAttrCmp;

struct AttrField {
  AttrType Type = AttrType::None;
  void* Field = nullptr;
  uint8_t Ops = 0;
};

template <class T>
AttrField Attr(AttrType type, T& field, uint8_t ops = kAttrAll) {
  return AttrField{type, &field, ops};
}

AttrField AttributeField(Tqel_Role& r, uint16_t code) {
  using T = AttrType;
  switch (code) {
    case 21:
      return Attr(T::U16, r.FJingMax);
    case 22:
      return Attr(T::U16, r.FJing);
    case 23:
      return Attr(T::I32, r.FQiMax);
    case 24:
      return Attr(T::I32, r.FQi);
    case 25:
      return Attr(T::U16, r.FShenMax);
    case 26:
      return Attr(T::U16, r.FShen);
    case 27:
      return Attr(T::I32, r.FInnerPower);
    case 28:
      return Attr(T::I32, r.FInnerPowerMax);
    case 30:
      return Attr(T::U8, r.FArmStrength);
    case 31:
      return Attr(T::U8, r.FCourage);
    case 32:
      return Attr(T::U8, r.FComprehension);
    case 33:
      return Attr(T::U8, r.FLuck);
    case 34:
      return Attr(T::U8, r.FComposure);
    case 35:
      return Attr(T::U8, r.FAgility);
    case 36:
      return Attr(T::U8, r.FConstitution);
    case 37:
      return Attr(T::U8, r.FCastrated);
    case 40:
      return Attr(T::U16, r.FLearnPoints);
    case 41:
      return Attr(T::I32, r.FAttack);
    case 42:
      return Attr(T::I32, r.FDefense);
    case 43:
      return Attr(T::U32, r.FCombatExp);
    case 44:
      return Attr(T::I32, r.FMartialAttack);
    case 45:
      return Attr(T::I32, r.FHiddenAttack);
    case 46:
      return Attr(T::I32, r.FMedicinePower);
    case 47:
      return Attr(T::I32, r.FWeaponStrength);
    case 48:
      return Attr(T::I32, r.FArmourStrength);
    case 50:
      return Attr(T::U16, r.FLoad);
    case 51:
      return Attr(T::U16, r.FMedicineDose);
    case 52:
      return Attr(T::U8, r.FSatiety);
    case 53:
      return Attr(T::U16, r.FLoadBonus, kAttrByCode | kAttrCmp);
    case 54:
      return Attr(T::U8, r.FWater);
    case 55:
      return Attr(T::I32, r.FKillingAura);
    case 56:
      return Attr(T::U8, r.FPKValue);
    case 57:
      return Attr(T::I32, r.FEntryPoint);
    case 58:
      return Attr(T::I32, r.FBounty);
    case 60:
      return Attr(T::U32, r.FMoney);
    case 61:
      return Attr(T::U32, r.FFame);
    case 64:
      return Attr(T::U8, r.FSex);
    case 65:
    case 70:
    case 75:
      return AttrField{T::PlayerRecord, nullptr, kAttrAll};
    case 66:
      return Attr(T::I32, r.FMasterId);
    case 67:
      return Attr(T::I32, r.FSpouseId);
    case 68:
      return Attr(T::U32, r.FJianghuExp);
    case 69:
      return Attr(T::I16, r.FGoodEvil);
    case 73:
      return Attr(T::U8, r.FSectSkillLevel);
    case 74:
      return Attr(T::I32, r.FSectSkillExp);
    case 80:
      return Attr(T::I16, r.FMartialTendency);
    case 81:
      return Attr(T::I32, r.FPartner1Id);
    case 82:
      return Attr(T::U8, r.FPartner1Affinity);
    case 83:
      return Attr(T::I32, r.FPartner2Id);
    case 84:
      return Attr(T::U8, r.FPartner2Affinity);
    case 170:
      return Attr(T::U16, r.FReadingLevel);
    case 171:
      return Attr(T::I32, r.FReadingExp);
    case 172:
      return Attr(T::U16, r.FTradeLevel);
    case 173:
      return Attr(T::I32, r.FTradeExp);
    case 175:
      return Attr(T::U8, r.FInnerPowerRatio);
    case 180:
      return Attr(T::U8, r.FKongfuCount);
    case 230:
      return Attr(T::U8, r.FFigureKind, kAttrSet | kAttrByCode);
    case 231:
      return Attr(T::U8, r.FBodyFigure, kAttrSet | kAttrByCode);
    case 238:
      return Attr(T::U8, r.FAttr238);
    case 239:
      return Attr(T::U8, r.FAttr239);
    case 245:
      return Attr(T::U8, r.FAttr245);
    case 246:
      return Attr(T::I32, r.FMentorVotes);
    case 247:
      return Attr(T::U32, r.FAttr247);
    case 248:
      return Attr(T::U32, r.FAttr248);
    case 249:
      return Attr(T::U32, r.FAttr249);
    case 250:
      return Attr(T::U8, r.FRecommendValue);
    case 251:
      return Attr(T::U8, r.FRecommendDone);
    case 252:
      return Attr(T::U32, r.FAttr252);
    case 253:
      return Attr(T::U32, r.FAttr253);
    case 254:
      return Attr(T::U32, r.FAttr254);
    case 255:
      return Attr(T::U32, r.FAttr255);
    default:
      break;
  }
  constexpr uint8_t kByCodeCmp = kAttrByCode | kAttrCmp;
  if (code >= 85 && code <= 99) return Attr(T::U16, r.FEquippedKongfu[code - 85], kByCodeCmp);
  if (code >= 100 && code <= 129) {
    SkillRecord& s = r.FSpecialSkills[static_cast<size_t>((code - 100) / 2)];
    return code % 2 == 0 ? Attr(T::U16, s.Level, kByCodeCmp) : Attr(T::I32, s.Exp, kByCodeCmp);
  }
  if (code >= 190 && code <= 211) {
    LifeSkillRecord& s = r.FLifeSkills[static_cast<size_t>((code - 190) / 2)];
    return code % 2 == 0 ? Attr(T::U8, s.Level, kByCodeCmp) : Attr(T::I32, s.Exp, kByCodeCmp);
  }
  return AttrField{};
}

// Stores the value when it fits the field; false when it does not.
bool StoreAttribute(Tqel_Role& r, uint16_t code, const AttrField& f, int64_t value) {
  switch (f.Type) {
    case AttrType::U8:
      return StoreIfInRange(*static_cast<uint8_t*>(f.Field), value);
    case AttrType::U16:
      return StoreIfInRange(*static_cast<uint16_t*>(f.Field), value);
    case AttrType::I16:
      return StoreIfInRange(*static_cast<int16_t*>(f.Field), value);
    case AttrType::I32:
      return StoreIfInRange(*static_cast<int32_t*>(f.Field), value);
    case AttrType::U32:
      return StoreIfInRange(*static_cast<uint32_t*>(f.Field), value);
    case AttrType::PlayerRecord: {
      uint16_t id = 0;
      if (!StoreIfInRange(id, value)) return false;
      if (code == 65) r.SetFactionId(id);
      if (code == 70) r.SetOrgId(id);
      if (code == 75) r.SetPartyId(id);
      return true;
    }
    case AttrType::None:
      break;
  }
  return false;
}

// The stored value, exact in 64 bits whatever the field's width.
int64_t ReadAttribute(const Tqel_Role& r, uint16_t code, const AttrField& f) {
  switch (f.Type) {
    case AttrType::U8:
      return *static_cast<const uint8_t*>(f.Field);
    case AttrType::U16:
      return *static_cast<const uint16_t*>(f.Field);
    case AttrType::I16:
      return *static_cast<const int16_t*>(f.Field);
    case AttrType::I32:
      return *static_cast<const int32_t*>(f.Field);
    case AttrType::U32:
      return *static_cast<const uint32_t*>(f.Field);
    case AttrType::PlayerRecord:
      return code == 65 ? r.GetFactionId() : code == 70 ? r.GetOrgId() : r.GetPartyId();
    case AttrType::None:
      break;
  }
  return 0;
}

// Learning points above a mark are stored automatically into one of these
// items during a battle, the first rule that applies.
struct PointsItemRule {
  uint16_t Points;
  uint16_t Item;
};
constexpr PointsItemRule kPointsItemRules[] = {
    {10000, 58264}, {25000, 63523}, {65200, 58181}, {65200, 48026}};
constexpr uint32_t kPointsItemPauseMs = 7000;
constexpr int kPointsItemOption = 89;

}  // namespace

uint16_t MapAttributeCode(uint16_t code) {
  if (code >= 120 && code <= 125) return static_cast<uint16_t>(code - 10);
  if (code >= 130 && code <= 133) return static_cast<uint16_t>(code - 14);
  if (code == 144 || code == 145) return static_cast<uint16_t>(code - 24);
  if (code >= 155 && code <= 162) return static_cast<uint16_t>(code - 33);
  return code;
}

void Tqel_Role::SetAttribute(uint16_t code, int64_t value) {
  const AttrField f = AttributeField(*this, code);
  // A code the table does not know stores nothing, but the battle still
  // refreshes; a value that does not fit its field stops here.
  if (f.Ops & kAttrSet) {
    if (!StoreAttribute(*this, code, f, value)) return;
    if (code == 56 && qel_Mans && qel_Mans->MyRole) qel_Mans->MyRole->FPkValue = FPKValue;
    if (code == 40) StoreLearnPointsIntoItem();
    if (code == 22) {
      if (FRefillSkip > 0)
        --FRefillSkip;
      else if ((FAutoMode == 1 || FAutoMode == 2) && IsJingLow(FJing))
        AutoUseJingItems();
    }
    if (code == 27) OfferChildResources();
  }
  MarkBattleOfRoleChange();
}

// In most battles the own child hands over the resources it carries while
// the inner power is at or below the level it keeps.
void Tqel_Role::OfferChildResources() {
  if (!qel_BattleRoleService || !qel_BattleRoleService->InBattle()) return;
  static constexpr uint8_t kNoHandOverModes[] = {6, 10, 11, 13, 15, 18, 19, 32};
  const uint8_t mode = qel_BattleRoleService->BattleMode();
  for (uint8_t m : kNoHandOverModes)
    if (m == mode) return;
  if (!qel_Children || !qel_Children->FOwnChild) return;
  if (qel_Children->FKeepInnerPower >= FInnerPower)
    qel_Children->ReturnOwnChildResources(27, FInnerPower, qel_Children->FKeepInnerPower);
}

void Tqel_Role::StoreLearnPointsIntoItem() {
  if (!qel_ShortcutPageService || !qel_ShortcutPageService->LearnPointItemsOn()) return;
  if (!RoleInBattle() || qel_NowTime - FLastPointsItemTime <= kPointsItemPauseMs) return;
  for (const PointsItemRule& rule : kPointsItemRules) {
    if (FLearnPoints < rule.Points) continue;
    uint16_t value = 0;
    uint8_t grade = 0;
    if (FindToolInBags(rule.Item, value, grade) < 0) continue;
    if (qel_MsgSender) qel_MsgSender->SendUseItem(rule.Item, value, grade, 1, 0);
    FLearnPoints = static_cast<uint16_t>(FLearnPoints - rule.Points);
    FLastPointsItemTime = qel_NowTime;
    return;
  }
}

void Tqel_Role::SetAttributeByCode(uint16_t code, int64_t value) {
  code = MapAttributeCode(code);
  const AttrField f = AttributeField(*this, code);
  if (f.Ops & kAttrByCode) StoreAttribute(*this, code, f, value);
}

bool Tqel_Role::CompareAttribute(uint16_t code, int op, int64_t operand) const {
  code = MapAttributeCode(code);
  const AttrField f = AttributeField(const_cast<Tqel_Role&>(*this), code);
  if (!(f.Ops & kAttrCmp)) return false;
  // Every field compares exactly, unsigned ones too: a u32 value of 2^31
  // or more is a number like any other, not a stop.
  const int64_t have = code == 53 ? GetMaxLoad() : ReadAttribute(*this, code, f);
  return CompareRoleValue(have, op, operand);
}

void Tqel_Role::SetSkillField(uint8_t group, uint8_t index, int64_t value, uint8_t subField) {
  bool done = false;
  bool ask = false;
  if (group == 100 && index < FSpecialSkills.size()) {
    SkillRecord& r = FSpecialSkills[index];
    if (subField == 1) done = StoreIfInRange(r.Level, value);
    if (subField == 2) done = StoreIfInRange(r.Exp, value);
    ask = subField == 3;
  } else if (group == 181 && index < FKongfu.size()) {
    KongfuSlot& r = FKongfu[index];
    if (subField == 1) done = StoreIfInRange(r.Flag, value);
    if (subField == 2) done = StoreIfInRange(r.Level, value);
    if (subField == 3) done = StoreIfInRange(r.Proficiency, value);
    if (subField == 4) done = StoreIfInRange(r.KongfuId, value);
    ask = subField == 5;
  } else if (group == 190 && index < FLifeSkills.size()) {
    LifeSkillRecord& r = FLifeSkills[index];
    if (subField == 1) done = StoreIfInRange(r.Level, value);
    if (subField == 2) done = StoreIfInRange(r.Exp, value);
    ask = subField == 3;
  }
  if (ask) {
    if (qel_MsgSender) qel_MsgSender->SendPrebuilt(wire::SkillFieldRequest(group));
    done = true;
  }
  if (done) MarkBattleOfRoleChange();
}

int Tqel_Role::FindToolInBags(uint16_t code, uint16_t& value, uint8_t& grade) {
  const int bag = BagOfItem(code);
  if (bag != 3 && bag != 4) return -1;
  for (int i = 0; i < FBagLength[bag]; ++i) {
    BagEntry& e = Bag(bag)[i];
    if (e.ItemCode != code) continue;
    value = e.Value;
    grade = e.Grade;
    if (bag == 4) e.State = static_cast<uint8_t>((e.State & kBagEntryPriced) | kStateUsePending);
    return i;
  }
  return -1;
}

bool Tqel_Role::CheckKongfuRequirement(uint16_t id, uint16_t n, int mode) const {
  bool held = false, below = false, atLeast = false, inBand = false;
  for (const KongfuSlot& s : FKongfu) {
    if (s.KongfuId != id) continue;
    held = true;
    below = below || s.Level < n;
    atLeast = atLeast || s.Level >= n;
    inBand = inBand || (s.Level >= n && s.Level <= 200);
  }
  switch (mode) {
    case 1:
      return !held || below;
    case 2:
      return atLeast;
    case 3:
      return inBand;
    default:
      return false;
  }
}
