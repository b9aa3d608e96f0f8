#pragma once
// A clickable object of the map (ground item, body, NPC, man, horse, ...).
// The scene's object drawing claims the window manager's Hovered for the one
// under the mouse, like widgets do; the manager then picks the press handler
// by the object's class. The classes themselves come with the world
// population, the scene and the feature subsystems; each one derives from
// this base, names its class and overrides the handlers it has.
#include <cstdint>

#include "gui/qel_hover_target.h"

enum class TMapObjectClass : uint8_t {
  Other,
  GroundItem,     // Tqel_GroundItem: Press puts it on the cursor
  Body,           // Tqel_Body: Press puts it on the cursor
  Npc,            // Tqel_NPC: DoSelect
  Car,            // Tqel_Car, a follower: Click, DblClick
  Pet,            // Tzuvy_Pet: Click
  Horse,          // Tqel_Horse: ToggleRiding, RightClick
  Man,            // Tqel_Man: whisper partner and the dismount rule
  HqObject,       // TPelk_NPCModule: Click
  HomeFurniture,  // TDOSK_NPCModule: Click (scene kind 8), RightClick
  Coach,          // TMorv_Cart: Click under the boarding rule
  GuessLight,     // TMorv_GuessLight: Click
  WishLight,      // Tquov_WishLight: Click
  Boat,           // TMorv_Boat: Click
  ItemNpc,        // TMorv_ItemNpc: Click
  SeaFacility,    // Tquov_SeaZoneEqu: Click
  ChildMan,       // TMorv_ChildMan: RightClick
  Monster,        // Tqel_Hunter
  GushItem,       // THobb_GushItem, an item flying out along an arc
  NpcBoat,        // TMorv_NpcBoat
};

class Tqel_MapObject : public Tqel_HoverTarget {
 public:
  explicit Tqel_MapObject(TMapObjectClass objectClass)
      : Tqel_HoverTarget(TargetKind::MapObject), ObjectClass(objectClass) {}

  // The left-press handler of the class (Press, DoSelect, Click,
  // ToggleRiding); the window manager has already applied its refusals.
  virtual void Click() {}
  virtual void RightClick() {}
  virtual void DblClick() {}
  // Item NPCs: the action of the hovered object under cursor kind 52 (a
  // campfire's owner lights it).
  virtual void UseAction() {}
  // Draws the object into the frame at its map point minus the view origin;
  // the map view calls it in depth order.
  virtual void Draw(int32_t /*viewX*/, int32_t /*viewY*/) {}
  // The part lying under every other object (a corpse's bones), drawn in a
  // pass before the depth-ordered one.
  virtual void DrawUnder(int32_t /*viewX*/, int32_t /*viewY*/) {}
  // The carry that Click began ends with the mouse at (x, y): on a release
  // or a cursor reset.
  virtual void EndCarry(int32_t /*x*/, int32_t /*y*/) {}

  const TMapObjectClass ObjectClass;
  // Coaches and ferries: the boarding byte; 1 lets the own man act on it
  // from another coach.
  uint8_t BoardingByte = 0;
  // Men: this is the own man.
  bool IsOwnMan = false;
  // NPCs: the NPC number (cross-server clicks).
  int32_t Number = 0;
};
