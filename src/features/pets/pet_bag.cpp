#include "features/pets/pet_bag.h"

#include "app/stage_ctrl.h"
#include "foundation/tables/item_table.h"

Rzuvy_ItemType ReadPetCell(const TPetCell& c) {
  return Rzuvy_ItemType{static_cast<uint16_t>(c[0] | (c[1] << 8)),
                      static_cast<uint16_t>(c[2] | (c[3] << 8)), c[4]};
}

void WritePetCell(TPetCell& c, const Rzuvy_ItemType& e) {
  c = {};
  c[0] = static_cast<uint8_t>(e.Code);
  c[1] = static_cast<uint8_t>(e.Code >> 8);
  c[2] = static_cast<uint8_t>(e.Value);
  c[3] = static_cast<uint8_t>(e.Value >> 8);
  c[4] = e.State;
}

namespace {

// Row by row, and within a row column by column.
template <typename Grid, typename Fn>
bool FirstCell(Grid& grid, Fn&& fn) {
  const size_t rows = grid[0].size();
  for (size_t r = 0; r < rows; ++r)
    for (auto& column : grid)
      if (fn(column[r])) return true;
  return false;
}

template <typename Grid>
bool AddTo(Grid& grid, const Rzuvy_ItemType& e) {
  return FirstCell(grid, [&](TPetCell& c) {
    if (ReadPetCell(c).Code != 0) return false;
    WritePetCell(c, e);
    return true;
  });
}

template <typename Grid>
bool RemoveFrom(Grid& grid, const Rzuvy_ItemType& e) {
  return FirstCell(grid, [&](TPetCell& c) {
    if (ReadPetCell(c) != e) return false;
    c = {};
    return true;
  });
}

template <typename Grid>
void SetStateIn(Grid& grid, const Rzuvy_ItemType& e) {
  FirstCell(grid, [&](TPetCell& c) {
    const Rzuvy_ItemType held = ReadPetCell(c);
    if (held.Code != e.Code || held.Value != e.Value) return false;
    c[4] = e.State;
    return true;
  });
}

}  // namespace

bool AddPetBagEntry(Tqel_StageCtrl& stage, const Rzuvy_ItemType& e) {
  AddTo(stage.PetItems, e);
  if (!AddTo(stage.PetStore, e)) return false;
  stage.PetLoad += PetItemWeight(e.Code);
  return true;
}

bool RemovePetBagEntry(Tqel_StageCtrl& stage, const Rzuvy_ItemType& e) {
  RemoveFrom(stage.PetItems, e);
  if (!RemoveFrom(stage.PetStore, e)) return false;
  stage.PetLoad -= PetItemWeight(e.Code);
  return true;
}

void SetPetBagEntryState(Tqel_StageCtrl& stage, const Rzuvy_ItemType& e) {
  SetStateIn(stage.PetStore, e);
  SetStateIn(stage.PetItems, e);
}

void ClearPetBag(Tqel_StageCtrl& stage) {
  stage.PetStore = {};
  stage.PetItems = {};
  stage.PetLoad = 0;
}

bool PetBagHolds(const Tqel_StageCtrl& stage, uint16_t code) {
  for (const auto& column : stage.PetStore)
    for (const TPetCell& c : column)
      if (ReadPetCell(c).Code == code) return true;
  return false;
}

int32_t PetItemWeight(uint16_t code) {
  return GetItemIndex(code) == 0 ? 0 : GetItemRecord(code).Weight;
}

std::string PackPetEntry(const Rzuvy_ItemType& e) {
  std::string s(5, '\0');
  s[0] = static_cast<char>(e.Code & 0xFF);
  s[1] = static_cast<char>(e.Code >> 8);
  s[2] = static_cast<char>(e.Value & 0xFF);
  s[3] = static_cast<char>(e.Value >> 8);
  s[4] = static_cast<char>(e.State);
  return s;
}
