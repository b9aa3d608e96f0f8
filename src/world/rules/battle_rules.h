#pragma once
// What items, shortcuts and martial arts may do in a battle: the restriction
// modes of items, the unit switches and marks some server messages set, the
// inner power and killing aura the thirty special arts (5500..5529) cost, the
// special-art items, the special battles, the siege's safe zone and the
// battle weather. A refusal goes to the notice log or back as a text.
#include <cstdint>
#include <string>

// Restriction modes of an item in battle: 0 battle only, 1 not in contests,
// 2 headquarters war only, 3 silently refused outside a battle, 4 not in the
// assembly. True when the use is refused.
bool CheckBattleRestriction(uint8_t mode);
void SetUnitToggle(int32_t id, uint8_t value);
void SetUnitStatusFlag(int32_t id, int32_t value, uint8_t index);
void SuspendUnitToggles();
// The records of the unit-mark message after its sub-code: kind (u8), unit
// id (u32), value (u32), repeated.
void ApplyUnitMarks(const std::string& body);

// An art outside the cost table has the minimum level 600 and no costs.
void GetSpecialArtCost(int32_t art, int32_t& minLevel, int32_t& innerBase, int32_t& innerPerLevel,
                       int32_t& auraBase, int32_t& auraPerLevel);
// text is empty when the art may be used.
void CheckSpecialArtUse(int32_t art, int32_t level, std::string& text);
void CheckSpecialArtItem(int16_t code, std::string& text);
bool IsSpecialBattle();
bool IsInSiegeSafeZone();
uint8_t GetBattleWeather();
