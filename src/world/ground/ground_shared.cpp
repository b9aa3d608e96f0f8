#include "world/ground/ground_shared.h"

#include "foundation/tables/item_table.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

namespace {
const ItemRecord* RecordOf(uint16_t code) {
  if (code == 0 || qel_ItemCodeIndex.size() <= code) return nullptr;
  const uint16_t index = qel_ItemCodeIndex[code];
  return index == 0 ? nullptr : &qel_ItemTable[index];
}
}  // namespace

uint16_t GroundOwnMap() {
  if (const Tqel_Man* own = OwnMan()) return own->NowMap;
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

std::string GroundItemName(uint16_t code) {
  const ItemRecord* r = RecordOf(code);
  return r ? r->Name.Text() : std::string();
}

int32_t GroundItemWeight(uint16_t code) {
  const ItemRecord* r = RecordOf(code);
  return r ? r->Weight : 0;
}
