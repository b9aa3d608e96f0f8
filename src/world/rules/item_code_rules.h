#pragma once
// Fixed rules about item codes and worn items that several windows share:
// codes left out of the recipe lists, the uniforms, the text of a weapon's
// attribute, the pet's backpack, the radius one worn item gives, the special
// training map, and the worn fire gun or kite the server replaces.
#include <cstdint>
#include <string>

bool IsRestrictedItemCode(int16_t code);
// Code 0 asks whether a uniform is worn in any slot 1..9.
bool IsUniformItem(int16_t code);
// record 1..4 / 1..40, pair 1 or 2.
void FormatWeaponAttribute(uint8_t record, uint8_t pair, std::string& text);
void FormatItemAttribute(uint8_t record, uint8_t pair, std::string& text);
bool PetBankHoldsBackpack();
int32_t GetWornItemRadius();
bool IsTrainingMap(int32_t map);
bool IsTrainableArt(uint32_t art);
// The bodies after the sub-code. A body too short for its fields changes
// nothing.
void ReplaceFireGun(const std::string& body);
void ReplaceKite(const std::string& body);
