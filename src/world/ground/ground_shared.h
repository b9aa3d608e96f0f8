#pragma once
// What the ground items and the corpses share: the own map, and the item
// table's name and weight of an item code.
#include <cstdint>
#include <string>

// The own man's map, else the scene's; 0 before either.
uint16_t GroundOwnMap();
std::string GroundItemName(uint16_t code);
int32_t GroundItemWeight(uint16_t code);
