// The scene's world steps that belong to the men in view and the map view:
// the men's tick, the camera, and the world's draw and overlay passes.
#include <memory>
#include <vector>

#include "scene/scene_ctrl.h"
#include "scene/house_floor_host.h"
#include "gui/qel_menu_handler.h"
#include "scene/world_map/pelk_draw.h"
#include "world/ground/bodies.h"
#include "world/ground/ground_items.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"
#include "scene/events/pelk_event_class.h"
#include "world/man/children.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/vehicles/carts.h"
#include "world/housing_service.h"
#include "world/sea_service.h"

namespace {

// The map view's drawer of the world map: the world-map drawer of the scene
// while one exists, nothing without one.
class TWorldMapDrawer : public TMapDrawer {
 public:
  bool MapSize(int32_t& width, int32_t& height) const override {
    if (TMapDrawer* floor = Floor()) return floor->MapSize(width, height);
    if (!qel_PelkDraw || qel_PelkDraw->FW <= 0 || qel_PelkDraw->FH <= 0) return false;
    width = qel_PelkDraw->FW * 48;
    height = qel_PelkDraw->FH * 48;
    return true;
  }
  void CollectVisibleObjects(int32_t viewX, int32_t viewY, std::vector<TMapElement>& out) override {
    if (!qel_PelkDraw) return;
    qel_PelkDraw->DrawMap(viewX, viewY, FStanding);
    for (int32_t index : FStanding) {
      TMapElement e;
      e.Index = index;
      qel_PelkDraw->StandingSortKey(index, e.Y, e.X);
      out.push_back(e);
    }
  }
  void DrawObject(int32_t viewX, int32_t viewY, int32_t index, int32_t listPos) override {
    if (qel_PelkDraw) qel_PelkDraw->DrawStandingObject(viewX, viewY, index, listPos);
  }
  void ResetFrameMark() override {
    if (qel_PelkDraw) qel_PelkDraw->FPickedSpot = -1;
  }
  void DrawOverLayers(int32_t viewX, int32_t viewY) override {
    if (!qel_PelkDraw) return;
    qel_PelkDraw->DrawUpperObjects(viewX, viewY);
    qel_PelkDraw->DrawTopObjects(viewX, viewY);
  }
  bool IsBlockedCell(int32_t col, int32_t row) const override {
    return qel_PelkDraw && qel_PelkDraw->FW > 0 && qel_PelkDraw->IsBlockedCell(col, row);
  }
  bool IsWaterAt(int32_t x, int32_t y) const override {
    return qel_PelkDraw && qel_PelkDraw->IsWaterAt(x, y);
  }
  void SetBoatBlockedTile(int32_t tx, int32_t ty, bool blocked) override {
    if (qel_PelkDraw) qel_PelkDraw->SetWaterBit(tx, ty, blocked);
  }
  // A house floor (scene kinds 8, 9) is drawn and walked by its own drawer.
  void CollectCells(int32_t viewX, int32_t viewY, std::vector<TMapElement>& out) override {
    if (TMapDrawer* floor = Floor()) floor->CollectCells(viewX, viewY, out);
  }
  void DrawCell(int32_t viewX, int32_t viewY, int32_t index) override {
    if (TMapDrawer* floor = Floor()) floor->DrawCell(viewX, viewY, index);
  }
  void MapToFloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) const override {
    if (TMapDrawer* floor = Floor()) return floor->MapToFloorCell(x, y, u, v);
    TMapDrawer::MapToFloorCell(x, y, u, v);
  }
  void FloorCellToMap(int32_t u, int32_t v, int32_t& x, int32_t& y) const override {
    if (TMapDrawer* floor = Floor()) return floor->FloorCellToMap(u, v, x, y);
    TMapDrawer::FloorCellToMap(u, v, x, y);
  }
  bool IsFloorCellBlocked(int32_t u, int32_t v) const override {
    if (TMapDrawer* floor = Floor()) return floor->IsFloorCellBlocked(u, v);
    return TMapDrawer::IsFloorCellBlocked(u, v);
  }

 private:
  static TMapDrawer* Floor() {
    if (!qel_HouseFloorHost || !qel_SceneCtrl) return nullptr;
    const uint8_t kind = qel_SceneCtrl->FSceneKind;
    if (kind == kSceneKindHeadquarters || kind == kSceneKindHeadquartersEdit)
      return qel_HouseFloorHost->HeadquartersDrawer();
    if (kind != kSceneKindHouse && kind != kSceneKindHomeEdit) return nullptr;
    return qel_HouseFloorHost->FloorDrawer();
  }
  std::vector<int32_t> FStanding;  // kept between frames
};

// Installed for the program's life; it answers from whatever drawer the
// current game stage has made.
TWorldMapDrawer& WorldMapDrawer() {
  static TWorldMapDrawer drawer;
  return drawer;
}
const bool kInstalled = (qel_MapDrawer = &WorldMapDrawer(), true);

}  // namespace

void Tqel_SceneCtrl::ViewOrigin(int32_t& x, int32_t& y) const {
  x = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  y = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
}

void Tqel_SceneCtrl::UpdateMen() {
  if (qel_Mans) qel_Mans->Tick();
}

void Tqel_SceneCtrl::UpdateChildren() {
  if (qel_Children) qel_Children->Tick();
}

void Tqel_SceneCtrl::UpdateCarts() {
  if (qel_CartManager) qel_CartManager->Tick();
}

void Tqel_SceneCtrl::FollowCamera() {
  // At sea the sailing own boat is followed (a passenger's own man stays
  // where he boarded).
  int32_t x = 0, y = 0;
  if (qel_MapCtrl && qel_SeaService && qel_SeaService->FollowPoint(x, y)) {
    qel_MapCtrl->FollowPoint(x, y);
    return;
  }
  if (qel_MapCtrl && qel_Mans && qel_Mans->MyRole)
    qel_MapCtrl->FollowPoint(qel_Mans->MyRole->GetX(), qel_Mans->MyRole->GetY());
}

void Tqel_SceneCtrl::DrawMap() {
  if (qel_MapCtrl) qel_MapCtrl->DrawWorld();
}

namespace {
bool NameLabelsOn() {
  return qel_MapViewOptions && qel_MapViewOptions->OptionByte(kOptionNameLabels) != 0;
}
}  // namespace

void Tqel_SceneCtrl::DrawMapOverlay() {
  if (!qel_MapCtrl) return;
  qel_MapCtrl->DrawOverlays();
  qel_MapCtrl->DrawFightMarks();
  // The land maps' lot labels and signs, and the door under the mouse.
  if (qel_HousingService) qel_HousingService->DrawOverlays(qel_MapCtrl->FViewX, qel_MapCtrl->FViewY);
  if (qel_SeaService) qel_SeaService->DrawOverlay(qel_MapCtrl->FViewX, qel_MapCtrl->FViewY);
  Tqel_MapObject* hovered = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  if (!hovered) return;
  const int32_t vx = qel_MapCtrl->FViewX, vy = qel_MapCtrl->FViewY;
  if (hovered->ObjectClass == TMapObjectClass::GroundItem)
    static_cast<Tqel_GroundItem*>(hovered)->DrawNameLabel(vx, vy);
  else if (hovered->ObjectClass == TMapObjectClass::Body)
    static_cast<Tqel_Body*>(hovered)->DrawName(vx, vy);
  else if (hovered->ObjectClass == TMapObjectClass::Car)
    static_cast<Tqel_Car*>(hovered)->DrawCaption(vx, vy);
  else if (hovered->ObjectClass == TMapObjectClass::Horse)
    static_cast<Tqel_Horse*>(hovered)->DrawName(vx, vy);
  else if (hovered->ObjectClass == TMapObjectClass::ChildMan)
    static_cast<TMorv_ChildMan*>(hovered)->DrawNameLabel(vx, vy);
  else if (hovered->ObjectClass == TMapObjectClass::Coach)
    static_cast<TMorv_Cart*>(hovered)->DrawTimetable(vx, vy);
  else if (hovered->ObjectClass == TMapObjectClass::Pet)
    static_cast<Tzuvy_Pet*>(hovered)->DrawLabels(vx, vy);
  else if (hovered->ObjectClass == TMapObjectClass::HomeFurniture && qel_HouseFloorHost)
    qel_HouseFloorHost->DrawFurnitureLabel(*hovered, vx, vy);
  else if (hovered->ObjectClass == TMapObjectClass::Man && !NameLabelsOn())
    // With the names hidden the man under the mouse still shows his labels
    // (the overlay pass drew them already when they are on).
    static_cast<Tqel_Man*>(hovered)->DrawLabels(vx, vy);
}

// --- the NPCs of the map

void Tqel_SceneCtrl::UpdateNpcs() {
  if (qel_NPCManager) qel_NPCManager->Tick();
  if (qel_HunterManager) qel_HunterManager->Tick();
}

void Tqel_SceneCtrl::RefillNpcsAndMonsters(uint8_t) {
  if (qel_NPCManager) {
    qel_NPCManager->Clear();
    qel_NPCManager->LoadMapNpcs();
  }
  if (qel_HunterManager) {
    qel_HunterManager->Clear();
    qel_HunterManager->LoadMapMonsters();
  }
}

void Tqel_SceneCtrl::OnPeriodChanged() {
  if (qel_NPCManager) qel_NPCManager->ApplyHour(FPeriod);
}

void Tqel_SceneCtrl::OnPhaseChanged() {
  const uint16_t map = OwnMan() ? OwnMan()->NowMap : FMapNo;
  if (qel_NPCManager && (map == 3313 || map == 3324 || map == 3501 || map == 9113))
    qel_NPCManager->ApplyHourStep();
}

bool Tqel_SceneCtrl::RunMapEvent(int32_t slot) {
  return Pelk_Event && Pelk_Event->Happen(slot, nullptr);
}

bool Tqel_SceneCtrl::RunNpcEvent(int32_t slot, uint16_t npcCode, const std::string& name) {
  if (!Pelk_Event || !Pelk_ObjArray || slot < 0 || slot >= kMaxObjectSlots) return false;
  // Effects still queued point at the copy: it is made anew only once they
  // are gone (an object's events do not run over queued effects anyway).
  if (FEffectCount > 0) return Pelk_Event->Happen(slot, nullptr);
  const TPelk_Object& object = Pelk_ObjArray->Slot(slot);
  if (!object.Used()) return false;
  FNpcTrigger = std::make_shared<TPelk_Object>(object);
  FNpcTrigger->FId = npcCode;
  FNpcTrigger->FName = name;
  return Pelk_Event->Happen(slot, FNpcTrigger.get());
}

bool Tqel_SceneCtrl::RunEventForFirstNpc(int32_t event) {
  if (!Pelk_Event) return false;
  return Pelk_Event->Happen1(event, FirstNpcTrigger());
}

TPelk_Object* Tqel_SceneCtrl::FirstNpcTrigger() {
  const Tqel_NPC* npc = qel_NPCManager ? qel_NPCManager->NpcAt(0) : nullptr;
  if (!npc || FEffectCount > 0) return nullptr;
  // The NPC's own event object carries its size and place; an NPC without
  // one is named by its code and name alone.
  const int32_t slot = npc->FNpcNo;
  FNpcTrigger = Pelk_ObjArray && slot >= 0 && slot < kMaxObjectSlots
                    ? std::make_shared<TPelk_Object>(Pelk_ObjArray->Slot(slot))
                    : std::make_shared<TPelk_Object>();
  FNpcTrigger->FId = npc->FCode;
  FNpcTrigger->FName = npc->FName;
  return FNpcTrigger.get();
}

bool Tqel_SceneCtrl::CanTriggerMapEvent(int32_t slot) {
  return Pelk_Event && Pelk_Event->CanTrigger(slot);
}
