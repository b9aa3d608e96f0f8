// The furnishing family's layout messages (187/1..4) and the house floors'
// answers to the scene: the floor's furniture when it is entered, the edit
// start and result, and the home storage.
#include "features/housing/home_layout_messages.h"

#include <memory>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/house_floor_host.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kLayoutFamily = 187;

// The object list of the house's template map the furniture list chose
// last; a house kind outside 1..20 keeps it.
uint16_t gTemplateMap = 0;

void LoadTemplateObjects(uint16_t map) {
  // A house shown without its objects is better than no house.
  if (Pelk_ObjArray && map != 0) Pelk_ObjArray->LoadMapObjects(map);
}

// The floor list's closing steps, shared by the furniture list and the
// floor's set-up on entry.
void FinishFloor(TDOSK_KDraw& d, uint16_t map, uint8_t sizeClass) {
  TDOSK_KBuildingNPC& store = d.Store();
  store.UpdateModuleFlags();
  d.LoadHouse(map);
  store.SaveFloorCount();
  d.FSizeClass = sizeClass;
  d.RebuildWalkMap();
}

void HandleHouseFurniture(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 2) return;
  const uint8_t houseKind = body.ReadByte();
  EnsureHomeHandle().SetInstalmentsLeft(body.ReadByte());
  TDOSK_KDraw* d = qel_HomeDraw;
  if (!d) return;
  const uint16_t map = OwnMapNumber();
  const int slot = HomeSlotOfMap(map);
  if (slot < 0) {
    WriteErrorLogLine("furniture list for map " + std::to_string(map) +
                      ", which has no layout slot; ignored");
    return;
  }
  TDOSK_KBuildingNPC& store = d->Store();
  store.FCurrentSlot = static_cast<uint32_t>(slot);
  store.ClearFloor();
  int placed = 0;
  while (body.Remaining() >= 3 && placed < kHomeEntries) {
    const uint8_t kind = body.ReadByte();
    const uint8_t x = body.ReadByte();
    const uint8_t y = body.ReadByte();
    PlaceHomeFurniture(kind, x, y);
    ++placed;
  }
  if (houseKind >= 1 && houseKind <= 20)
    gTemplateMap = Tqel_SceneCtrl::HouseObjectList(houseKind, map);
  LoadTemplateObjects(gTemplateMap);
  FinishFloor(*d, map, TDOSK_KDraw::SizeClassOfKind(houseKind));
}

// The house floors as the scene sees them.
class THouseFloors : public THouseFloorHost {
 public:
  uint8_t SelectHouseByMap(uint16_t) override {
    return qel_HomeHandle ? qel_HomeHandle->FStyle : 0;
  }
  void LoadHouse(uint16_t map, uint8_t state) override {
    TDOSK_KDraw* d = qel_HomeDraw;
    if (!d) return;
    const int slot = HomeSlotOfMap(map);
    TDOSK_KBuildingNPC& store = d->Store();
    if (slot < 0) {
      // A floor the store has no slot for is shown empty.
      store.FCurrentSlot = 0;
      store.ClearFloor();
      d->LoadHouse(map);
      return;
    }
    store.FCurrentSlot = static_cast<uint32_t>(slot);
    store.SnapshotFloor();
    store.ClearFloor();
    // Every piece of the snapshot is placed again, wherever its entry lies.
    for (const FurnitureEntry& e : store.FSnapshot)
      if (e.Kind != 0) PlaceHomeFurniture(e.Kind, e.X, e.Y);
    FinishFloor(*d, map, state);
  }
  bool FloorPlanSize(int32_t& width, int32_t& height) const override {
    return qel_HomeDraw && qel_HomeDraw->MapSize(width, height);
  }
  bool FloorPlanBlocked(int32_t x, int32_t y) const override {
    return qel_HomeDraw && qel_HomeDraw->IsBlocked(x, y);
  }
  TMapDrawer* FloorDrawer() override { return qel_HomeDraw; }
};

}  // namespace

void RegisterHomeLayouts(TClientRegistry& registry) {
  static THouseFloors floors;
  qel_HouseFloorHost = &floors;
  SetSceneObjectMaker("TDOSK_KDraw", [] { return std::make_shared<TDOSK_KDraw>(); });
  registry.AddSubRoute(kLayoutFamily, 3, &HandleHouseFurniture, "HandleHouseFurniture");
}
