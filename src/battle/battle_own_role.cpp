#include "battle/battle_own_role.h"

#include "foundation/tables/item_table.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace battlerole {

uint16_t WeaponCode() {
  return qel_Role1 ? qel_Role1->FWorn[6].ItemCode : 0;
}

uint16_t WeaponValue() {
  return qel_Role1 ? qel_Role1->FWorn[6].Value : 0;
}

uint16_t EquippedArt(int slot) {
  if (!qel_Role1 || slot < 0 || slot >= 15) return 0;
  return qel_Role1->FEquippedKongfu[slot];
}

uint16_t KongfuLevel(int32_t art) {
  if (!qel_Role1 || art <= 0) return 0;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId != 0 && k.KongfuId == art) return k.Level;
  return 0;
}

bool KnowsUltimateArt() {
  if (!qel_Role1) return false;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId >= 5500 && k.KongfuId <= 5529) return true;
  return false;
}

uint16_t LightFootArt() {
  return EquippedArt(7);
}

uint16_t BasicSkillLevel(int skill) {
  if (!qel_Role1 || skill < 1 || skill > static_cast<int>(qel_Role1->FSpecialSkills.size())) return 0;
  return qel_Role1->FSpecialSkills[static_cast<size_t>(skill - 1)].Level;
}

uint16_t HiddenWeaponSkill() {
  return BasicSkillLevel(15);
}

int SectId() {
  return qel_Role1 ? qel_Role1->GetFactionId() : 0;
}

bool BattleOpenMapTest() {
  return qel_Role1 && qel_Role1->FOpenMapFlag != 0;
}

double EssenceShare() {
  if (!qel_Role1 || qel_Role1->FJingMax == 0) return 0;
  return static_cast<double>(qel_Role1->FJing) / qel_Role1->FJingMax;
}

double SpiritShare() {
  if (!qel_Role1 || qel_Role1->FShenMax == 0) return 0;
  return static_cast<double>(qel_Role1->FShen) / qel_Role1->FShenMax;
}

int32_t RoleId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

namespace {
const ItemRecord* Record(uint16_t code) {
  if (code == 0 || qel_ItemCodeIndex.empty()) return nullptr;
  const uint16_t index = qel_ItemCodeIndex[code];
  return index == 0 ? nullptr : &qel_ItemTable[index];
}
}  // namespace

uint8_t ItemKind(uint16_t code) {
  const ItemRecord* r = Record(code);
  return r ? r->Kind : 0;
}

uint8_t ItemClass(uint16_t code) {
  // The kind byte: the item use hands thrown items (6), medicines (18..20)
  // and poisons (32) to the battle by it, while byte 467's value 6 marks an
  // effect item that never reaches the battle.
  const ItemRecord* r = Record(code);
  return r ? r->Kind : 0;
}

uint8_t ItemGrade(uint16_t code) {
  const ItemRecord* r = Record(code);
  return r ? r->StandardGrade : 0;
}

uint8_t ItemAreaByte(uint16_t code) {
  const ItemRecord* r = Record(code);
  return r ? r->BattleValue : 0;
}

uint16_t ItemIndex(uint16_t code) {
  return qel_ItemCodeIndex.empty() ? 0 : qel_ItemCodeIndex[code];
}

uint16_t ItemSkillRequirement(uint16_t code) {
  const ItemRecord* r = Record(code);
  return r ? r->ReqValue : 0;
}

uint16_t ItemRequiredArt(uint16_t code, uint16_t& level) {
  const ItemRecord* r = Record(code);
  level = r ? r->ReqKongfuLevel : 0;
  return r ? r->ReqKongfuId : 0;
}

bool ManWeapon(int32_t roleId, uint16_t& weapon) {
  weapon = 0;
  if (roleId != 0 && roleId == RoleId()) {
    weapon = WeaponCode();
    return true;
  }
  return qel_Mans && qel_Mans->IndexOfMan(roleId) >= 0;
}

bool HolyBeastPresent(int) {
  return false;
}

uint16_t SceneMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

void SendRaw(const std::string& body) {
  if (qel_Commute) qel_Commute->Send(body);
}

}  // namespace battlerole
