#pragma once
// Free procedures on men that the cursor calls (the own role's small
// procedures are its methods, role.h).
#include <cstdint>

class Tqel_Man;

// The special-item request for an item used on another man: subCode 11
// (cursor action 70) or 18 (action 71), a zero byte, the item byte and the
// man's role id.
void SendItemOnMan(const Tqel_Man& man, uint8_t subCode, uint8_t itemByte);
// The byte of an item's record that goes with it: its grade mark (0 for a
// code the item table does not hold).
uint8_t ItemByteForUseOnMan(uint16_t code);
