#pragma once
// What the scene, the stage's input and the command panel ask of player
// housing: the land maps' lot overlays and lot clicks, the house doors
// under the mouse, the houses entered and left, and the two house commands.
// The housing area installs one for the program's lifetime; with none every
// answer is the neutral one (no lots, no houses).
#include <cstdint>

class THousingService {
 public:
  virtual ~THousingService() = default;
  // After the scene controller took the new map as its current one: land
  // maps switch the lot overlays on, houses become the current house.
  virtual void SceneEntered(uint16_t /*map*/, bool /*house*/) {}
  // The scene's per-frame tick, before the hit test marks a door again.
  virtual void Tick() {}
  // Land maps: the overlays over the map, the view at (viewX, viewY).
  virtual void DrawOverlays(int32_t /*viewX*/, int32_t /*viewY*/) {}
  // A ground click on a land map, in map pixels: true when it hit a lot,
  // and the character does not walk.
  virtual bool ClickLandMap(int32_t /*x*/, int32_t /*y*/) { return false; }
  // The mouse lies over a door element leading to map m: false when the
  // door may not be entered (a lot without a house).
  virtual bool HoverDoor(int32_t /*m*/) { return true; }
  // A floor-1 map of a lot that has a house.
  virtual bool HasHouseAt(int32_t /*map*/) const { return false; }
  // Leaving the house of map m: where the character comes out.
  virtual bool HouseExit(uint16_t /*map*/, uint16_t& /*exitMap*/, int32_t& /*x*/, int32_t& /*y*/,
                         uint8_t& /*dir*/) {
    return false;
  }
  // Command 2022: the house window of the house the player is in; false
  // when he is in no house of his.
  virtual bool OpenHouseWindow() { return false; }
  // Command 2023 and the tax item: the answer to the own-houses query is
  // to show the tax list.
  virtual void AskHouseTaxList() {}
  // Command 5024, after its own checks: the headquarters layout editor is
  // asked for (inside a headquarters only).
  virtual void RequestHQLayoutEdit() {}
  // Whether the headquarters layout editor's palette is open.
  virtual bool HeadquartersPaletteOpen() const { return false; }
};

extern THousingService* qel_HousingService;

// The ice talisman (58179) may be used by a member of sect type 36 who
// knows art 3607 or 3616 at level 50 or more.
bool IsIceTalismanQualified();
