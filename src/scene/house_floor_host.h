#pragma once
// What the scene asks of the house floors (scene kinds 8, a floor shown,
// and 9, a floor being edited) and of the headquarters maps (6 and 7): the
// house of a map, the floor's set-up, its size and blocked points, the
// editor's tick and draw, and the drawer the map view uses for the floor. The housing area installs one for the
// program's lifetime; with none a house floor is empty and free.
#include <cstdint>

class TMapDrawer;
class Tqel_MapObject;

class THouseFloorHost {
 public:
  virtual ~THouseFloorHost() = default;
  // The house kind of the owned house whose floors include the map.
  virtual uint8_t SelectHouseByMap(uint16_t /*map*/) { return 0; }
  // Sets up the floor of a house map; state is the house's size class.
  virtual void LoadHouse(uint16_t /*map*/, uint8_t /*state*/) {}
  virtual bool FloorPlanSize(int32_t& /*width*/, int32_t& /*height*/) const { return false; }
  virtual bool FloorPlanBlocked(int32_t /*x*/, int32_t /*y*/) const { return false; }
  virtual void EditorTick() {}
  virtual void DrawEditor() {}
  // The floor drawer of the map view in scene kind 8; null when none.
  virtual TMapDrawer* FloorDrawer() { return nullptr; }
  // The name over the hovered furniture piece of the floor shown.
  virtual void DrawFurnitureLabel(Tqel_MapObject& /*piece*/, int32_t /*viewX*/,
                                  int32_t /*viewY*/) {}

  // Headquarters maps (scene kinds 6, shown, and 7, being edited): the
  // map's set-up, its drawer, the editor's tick and draw.
  virtual void LoadHeadquarters(uint16_t /*map*/) {}
  virtual TMapDrawer* HeadquartersDrawer() { return nullptr; }
  virtual void HeadquartersEditorTick() {}
  virtual void DrawHeadquartersEditor() {}
};

extern THouseFloorHost* qel_HouseFloorHost;
