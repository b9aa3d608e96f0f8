#pragma once
// The answers of the teleport dialogs and the small table tests around the
// items that move the player or carry a special effect. The own role's own
// gate and bag procedures are its methods (role.h).
#include <cstdint>
#include <string>

class Tqel_Role;

// The 1-based position of a teleport place name (GBK, compared exactly),
// 0 when the text names no place.
uint8_t IndexOfTeleportPlace(const std::string& text);

// Answers of the place prompt of the two teleport scrolls: 58117 (argument
// 1 of the place request) and 48022 (argument 3).
void TeleportPlaceCallback1(Tqel_Role& role, bool ok, const std::string& text);
void TeleportPlaceCallback3(Tqel_Role& role, bool ok, const std::string& text);

// Answer of "remember this place?" (kind 1) or "travel to the memory point?"
// (kind 2).
void PlaceMemoryCallback(Tqel_Role& role, bool ok, int kind);

// A weapon with a special effect, which some scenes refuse to have worn.
bool IsEffectWeapon(uint16_t code);
