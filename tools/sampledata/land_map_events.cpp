#include "sampledata/land_map_events.h"

#include <string>

#include "foundation/tables/home_tables.h"
#include "platform/codepage.h"

namespace sampledata {

namespace {

constexpr int32_t kCell = 20;
// The door element is 30 pixels wide and stands on the lot's bottom edge.
constexpr int32_t kDoorElementW = 30, kDoorElementH = 30;
constexpr int32_t kDoorBelowLot = 40;

}  // namespace

TSampleLandDoor SampleLandDoor(uint8_t lot) {
  TSampleLandDoor d;
  const int index = HomeLotIndex(kSampleVillageMap, lot);
  if (index == 0) return d;
  const TLotRect& r = HomeLotTable()[static_cast<size_t>(index - 1)].ClickRect;
  const int32_t left = (r.Left + r.Right) / 2 - kDoorElementW / 2;
  const int32_t top = r.Bottom - kDoorElementH;
  d.CellX = left / kCell;
  d.CellY = top / kCell;
  d.Width = left + kDoorElementW - d.CellX * kCell + kCell / 2;
  d.Height = r.Bottom + kDoorBelowLot - d.CellY * kCell;
  d.StepX = d.CellX * kCell + d.Width / 2;
  d.StepY = r.Bottom + kDoorBelowLot / 2;
  return d;
}

SampleScript SampleLandScript() {
  SampleScript s;
  for (uint8_t lot = 1; lot <= kVillageLotCount; ++lot) {
    s.effects.push_back(SceneChange(HouseMapOfLot(kSampleVillageMap, lot), kHouseEntryCol,
                                    kHouseEntryRow, kHouseEntryDir));
    s.events.push_back({"door " + std::to_string(lot), 1, {}, {static_cast<uint32_t>(lot - 1)}});
  }
  return s;
}

std::vector<SampleMapObject> SampleLandObjects() {
  std::vector<SampleMapObject> out;
  for (uint8_t lot = 1; lot <= kVillageLotCount; ++lot) {
    const TSampleLandDoor d = SampleLandDoor(lot);
    SampleMapObject o;
    o.slot = static_cast<uint16_t>(lot - 1);
    o.cellX = d.CellX;
    o.cellY = d.CellY;
    o.id = lot;
    o.name = plat::Utf8ToGbk("房门");
    o.width = d.Width;
    o.height = d.Height;
    o.events = {lot - 1};
    out.push_back(o);
  }
  return out;
}

SampleScript SampleHeroShopScript() {
  SampleScript s;
  s.effects = {NpcService(SampleHeroShopSpot::kService)};
  s.events = {{"hero shop", 1, {}, {0}}};
  return s;
}

std::vector<SampleMapObject> SampleHeroShopObjects() {
  using S = SampleHeroShopSpot;
  SampleMapObject o;
  o.slot = 0;
  o.cellX = (S::kX - kCell) / kCell;
  o.cellY = (S::kY - kCell) / kCell;
  o.id = 1;
  o.name = plat::Utf8ToGbk("英雄商店");
  o.width = 2 * kCell;
  o.height = 2 * kCell;
  o.events = {0};
  return {o};
}

}  // namespace sampledata
