#pragma once
// What the battle rules read of the own role, in one place: the weapon in
// hand, the equipped arts, the level in an art, the light-foot art, the
// hidden-weapon skill. Every answer is neutral while no role exists.
#include <cstdint>
#include <string>

namespace battlerole {

uint16_t WeaponCode();
uint16_t WeaponValue();
uint16_t EquippedArt(int slot);  // slots 0..14
uint16_t KongfuLevel(int32_t art);
bool KnowsUltimateArt();  // any of the 50 slots holds 5500..5529
uint16_t LightFootArt();  // the art of equipped slot 7
// The level of basic skill 1..15 (skill id 8000 + n): 9 poison, 10
// medicine, 15 hidden weapons; 0 for another number.
uint16_t BasicSkillLevel(int skill);
// The hidden-weapon skill (basic skill 15).
uint16_t HiddenWeaponSkill();
int SectId();
// The server's mark on the role that opens the healing arts 1322, 1905 and
// 1906 to every sect.
bool BattleOpenMapTest();
// The role's essence and spirit as a share of their maxima (0 without a
// role or a maximum).
double EssenceShare();
double SpiritShare();
int32_t RoleId();
// The item table's kind byte and skill requirement of an item code.
uint8_t ItemKind(uint16_t code);
// The class of a battle item (ammunition, medicine, poison): its kind byte.
uint8_t ItemClass(uint16_t code);
uint8_t ItemGrade(uint16_t code);  // the grade byte
uint16_t ItemIndex(uint16_t code);
// The area radius of a thrown item: the record's battle value byte (163).
uint8_t ItemAreaByte(uint16_t code);
uint16_t ItemSkillRequirement(uint16_t code);
uint16_t ItemRequiredArt(uint16_t code, uint16_t& level);
// Whether the headquarters' holy beast of piece 94..97 is present. The
// protocol names no message that carries these presence bytes, so no beast
// is ever present and the cores keep their laid-out size.
bool HolyBeastPresent(int piece);
// The weapon item of the character with this role id; false when no
// character has it. The own role answers with its own weapon.
// The protocol names no message that gives other men's worn weapon, so a
// man found holds none.
bool ManWeapon(int32_t roleId, uint16_t& weapon);
// The scene's map number (0 outside a scene).
uint16_t SceneMap();
// Sends a raw request body.
void SendRaw(const std::string& body);

}  // namespace battlerole
