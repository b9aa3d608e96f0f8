#pragma once
// The items the Q-pet carries, as the stage keeps them for the pet windows:
// the pet bank's 4 x 25 places and the errand window's 3 x 34, each cell 15
// bytes (u16 item, u16 value, u8 state, the rest unused here). Both grids
// hold the same items; a free cell is the first one met row by row.
#include <array>
#include <cstdint>
#include <string>

class Tqel_StageCtrl;

struct Rzuvy_ItemType {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t State = 0;
  bool operator==(const Rzuvy_ItemType&) const = default;
};

using TPetCell = std::array<uint8_t, 15>;

Rzuvy_ItemType ReadPetCell(const TPetCell& cell);
void WritePetCell(TPetCell& cell, const Rzuvy_ItemType& e);


// Into the first free cell of each grid; a full grid keeps what it has.
// The pet's load follows the bank's grid: true when the entry went in.
bool AddPetBagEntry(Tqel_StageCtrl& stage, const Rzuvy_ItemType& e);
// Clears the first cell of each grid holding exactly that entry; true
// (and the load lightened) when the bank's grid held it.
bool RemovePetBagEntry(Tqel_StageCtrl& stage, const Rzuvy_ItemType& e);
// The state of the first cell of each grid holding that item and value.
void SetPetBagEntryState(Tqel_StageCtrl& stage, const Rzuvy_ItemType& e);
// Both grids and the load emptied.
void ClearPetBag(Tqel_StageCtrl& stage);
// Whether the pet carries the item somewhere in its places.
bool PetBagHolds(const Tqel_StageCtrl& stage, uint16_t code);

// The weight byte of an item's record; 0 for an unknown item.
int32_t PetItemWeight(uint16_t code);

// 5-byte entries (u16 item, u16 value, u8 state) of a payload.
std::string PackPetEntry(const Rzuvy_ItemType& e);
