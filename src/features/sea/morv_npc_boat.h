#pragma once
// A ship of the server's own (an NPC boat) on a sea map: its id above
// 100000000 ends in the ship kind. The boat manager creates and owns it from
// the server's NPC boat lists.
// SEAM: the patrol areas, the chase of a target boat and the NPC boat's own
// steering come with the sea battles; until then an NPC boat stands where
// the server put it, turned toward its target when it has one, and is
// drawn, named and sunk like a player boat.
#include <cstdint>
#include <string>

#include "features/sea/sea_view.h"
#include "gui/cursor/map_object.h"

class TMorv_NpcBoat : public Tqel_MapObject {
 public:
  // Kinds 1..6 only: any other kind makes no NPC boat (nullptr).
  static TMorv_NpcBoat* Create(int kind);

  void Tick();
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawName(int32_t viewX, int32_t viewY);
  // SEAM: the patrol areas over the near rectangle come with the sea
  // battles' NPC boats.
  void BuildPatrolAreas() {}

  int32_t FId = 0;
  int32_t FX = 0, FY = 0;
  uint8_t FMotion = 0;
  uint8_t FFacing = 7;
  uint32_t FLastMoveTime = 0;
  uint8_t FShown = 0;
  int32_t FPicture = 0;
  uint8_t FKind = 0;
  std::string FName;
  uint16_t FHp = 0, FMaxHp = 0;
  int32_t FVelocityX = 0, FVelocityY = 0;
  int32_t FCourseX = 0, FCourseY = 0;
  uint8_t FFrame = 0, FFrameCount = 4;
  uint32_t FLastFrameTime = 0;
  int32_t FTargetId = 0;
  // Its target was seen inside its zone (the boat manager's zone checks).
  uint8_t FTargetInZone = 0;
  TSeaRect FNearRect, FZoneRect;
  uint8_t FSizeClass = 0;
  // SEAM: the sea battles' NPC boat sets it when its sinking has played; the
  // manager's tick then removes the boat.
  uint8_t FGone = 0;
  uint32_t FSinkTime = 0;

 private:
  TMorv_NpcBoat() : Tqel_MapObject(TMapObjectClass::NpcBoat) {}
};
