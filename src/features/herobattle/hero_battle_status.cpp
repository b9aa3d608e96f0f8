// Message 252's sub-codes that keep each participant's hero record
// current: the status, effects, vitals and items blocks, single values,
// skill levels and item slots. Where a value also lives in the
// participant's battle unit the unit follows; the panel follows for the
// own hero.
#include <cstdlib>
#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/hero_battle_messages.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

// The record of an id's slot, or a scratch record that takes an entry
// nobody holds (the entry is consumed either way).
TDotaPlayerRec& SlotRecord(int32_t id, TDotaPlayerRec& scratch) {
  TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id));
  return p ? *p : scratch;
}

void SingleValue(uint8_t sub, TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const uint32_t v = body.ReadUInt32();
    TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id));
    if (!p) continue;
    const uint16_t low = static_cast<uint16_t>(v & 0xFFFF);
    const auto malus = static_cast<uint16_t>(low + 60000);
    switch (sub) {
      case 10:
        p->FGold = static_cast<int32_t>(v);
        break;
      case 12:
        p->FDamageBonus = low;
        break;
      case 13:
        p->FArmourBonus = low;
        break;
      case 14:
        p->FStrengthBonus = low;
        break;
      case 15:
        p->FAgilityBonus = low;
        break;
      case 16:
        p->FWisdomBonus = low;
        break;
      case 17:
        p->FExp = static_cast<int32_t>(v);
        break;
      case 18:
        p->FExpNext = static_cast<int32_t>(v);
        break;
      case 50:
        p->FStrengthBonus = malus;
        break;
      case 51:
        p->FAgilityBonus = malus;
        break;
      case 52:
        p->FWisdomBonus = malus;
        break;
      case 53:
        p->FDamageBonus = malus;
        break;
      case 54:
        p->FArmourBonus = malus;
        break;
      default:
        break;
    }
  }
}

void Blocks(uint8_t sub, TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    TDotaPlayerRec scratch;
    TDotaPlayerRec& r = SlotRecord(id, scratch);
    const int slot = DotaSlotOf(id);
    const int count = ZarnFight ? ZarnFight->FUnitCount : 0;
    switch (sub) {
      case 5:
        ReadDotaStatusBlock(body, r);
        if (Human* u = slot ? HeroUnitOf(id, count, false) : nullptr) u->Side = r.FTeam;
        break;
      case 6:
        ReadDotaEffectsBlock(body, r);
        if (slot && dosk_Warkind_19_Form1 && dosk_Warkind_19_Form1->FShownSlot == slot)
          dosk_Warkind_19_Form1->RefreshStatusIcons(slot);
        break;
      case 7:
        ReadDotaVitalsBlock(body, r);
        if (Human* u = slot ? HeroUnitOf(id, count, false) : nullptr) {
          u->Life = r.FQi;
          u->MaxLife = r.FQiMax;
        }
        break;
      default:
        ReadDotaItemsBlock(body, r);
        break;
    }
  }
}

// Inner power, radius and speed value go to the record that holds the id
// now. The slot the unit remembers from its placing is the same one until
// the table is cleared and listed again; the record of the id then stays
// the right one, where the remembered slot may hold another player.
void InnerPower(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const int32_t v = body.ReadInt32();
    Human* u = HeroUnitOf(id, ZarnFight ? ZarnFight->FUnitCount : 0, false);
    if (!u) continue;
    u->InnerPower = v;
    if (TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id))) p->FInnerPower = v;
  }
}

// Sub-codes 19 and 20: the value follows the id only when the participant
// has a unit among all 250; without one the fixed size is consumed all
// the same, so the next entry starts where the server put it.
void RadiusOrSpeed(uint8_t sub, TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    Human* u = HeroUnitOf(id, kBattleUnitSlots, false);
    if (sub == 19) {
      const uint8_t radius = body.ReadByte();
      if (!u) continue;
      if (TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id))) p->FRadius = radius;
      u->AreaRadius = radius;
    } else {
      const uint16_t value = body.ReadWord();
      if (!u) continue;
      if (TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id))) p->FSpeedValue = value;
      // The value itself is only kept; the unit's gauge starts again at the
      // hero battle's factor of 1.
      u->Speed = 1;
      u->GaugeCarry = 0;
    }
  }
}

void SkillLevel(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const uint8_t skill = body.ReadByte();
    const uint8_t level = body.ReadByte();
    const uint8_t points = body.ReadByte();
    TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id));
    if (!p) continue;
    if (skill >= 1 && skill <= 4)
      p->FSkillLevels[static_cast<size_t>(skill - 1)] = level;
    else if (skill == 5)
      p->FAllAbility = level;
    p->FSkillPoints = points;
    if (skill >= 1 && skill <= 4 && id == DotaOwnId() && dosk_Warkind_19_Form1)
      dosk_Warkind_19_Form1->LoadSkillLevel(skill, level);
  }
}

void ItemSlot(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t k = body.ReadByte();
  const uint16_t item = body.ReadWord();
  const uint8_t count = body.ReadByte();
  TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id));
  if (!p || k < 1 || k > 6) return;
  TDotaItemSlot& slot = p->FItems[static_cast<size_t>(k - 1)];
  const TDotaItemSlot before = slot;
  slot = {item, item == 0 ? uint8_t{0} : count};
  // While the shop is open its grid of the own hero's items follows the
  // slots.
  if (id == DotaOwnId() && DotaShopSlotChanged) DotaShopSlotChanged(before, slot);
}

void LevelUp(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const uint8_t level = body.ReadByte();
    const uint8_t points = body.ReadByte();
    TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id));
    if (!p) continue;
    // A higher own level plays the view's level-up show.
    if (id == DotaOwnId() && level > p->FLevel) ++Zarn().FLevelUpCounter;
    p->FLevel = level;
    p->FSkillPoints = points;
  }
}

// A GM's check of an item slot against the server's: only a notice.
void CheckItemSlot(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t k = body.ReadByte();
  const uint16_t item = body.ReadWord();
  // The game-master mark of the own role, as the role data gave it.
  if (!qel_Role1 || qel_Role1->FGmFlag == 0) return;
  const TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id));
  if (!p || k < 1 || k > 6 || p->FItems[static_cast<size_t>(k - 1)].FItem == item) return;
  PostNoticeUtf8("物品号码不对", 1);
}

void CooldownStart(TNetMsgReader& body) {
  const uint8_t k = body.ReadByte();
  Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1;
  if (!hud || !ZarnFight || k < 1 || k > 4) return;
  const TWarkind19SkillSlot& s = hud->FSkillSlots[static_cast<size_t>(k - 1)];
  if (s.FKind == 1) hud->SkillUsed(s.FSkillId);
}

}  // namespace

void HandleHeroStatus(uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 5:
    case 6:
    case 7:
    case 11:
      Blocks(sub, body);
      break;
    case 9:
      InnerPower(body);
      break;
    case 19:
    case 20:
      RadiusOrSpeed(sub, body);
      break;
    case 21:
      SkillLevel(body);
      break;
    case 23:
      CheckItemSlot(body);
      break;
    case 26:
      ItemSlot(body);
      break;
    case 41:
      LevelUp(body);
      break;
    case 49:
      CooldownStart(body);
      break;
    default:
      SingleValue(sub, body);
      break;
  }
}
