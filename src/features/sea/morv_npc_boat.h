#pragma once
// A ship of the server's own (an NPC boat) on a sea map: its id above
// 100000000 ends in the ship kind. The boat manager creates and owns it from
// the server's NPC boat lists.
// The server moves it; but on the client of the player it hunts, the boat
// is driven here: it patrols a ring of twelve areas round its spawn point,
// chases its target inside its zone, heads home when it runs aground, and
// every 8 seconds picks up to three targets for volleys a second apart,
// each course and shot sent to the server, which checks them.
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
  // The ring of twelve areas of a 4 x 4 grid over the near rectangle.
  void BuildPatrolAreas();
  void SteerTo(int32_t x, int32_t y);
  // The next course: the chased target, or a point of a neighbouring
  // patrol area; false when the target is not here.
  bool ChooseCourse();
  void ScanTargets();
  void FireVolley();
  // 15..85 for a shot at the point, -1 when the distance fits no band.
  int32_t ChooseElevation(int32_t tx, int32_t ty) const;
  bool IsInNearRect(int32_t x, int32_t y) const { return FNearRect.Contains(x, y); }
  // This client drives the boat: it hunts the own character's ship.
  bool IsDrivenHere() const;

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
  // Set 4000 ms after the sinking, when it is drawn; the manager's tick
  // then removes the boat.
  uint8_t FGone = 0;
  uint32_t FSinkTime = 0;
  int32_t FMoveStartX = 0, FMoveStartY = 0;
  uint16_t FHeading = 45;
  // Slot 1..3 (index 0..2), shot 1..3: where the coming volleys go; (0, 0)
  // is none.
  int32_t FTargetX[3][3] = {}, FTargetY[3][3] = {};
  uint32_t FLastVolleyTime = 0, FLastScanTime = 0, FLastDecisionTime = 0, FLastGlowTime = 0;
  uint8_t FGlowFrame = 0;
  TSeaRect FAreas[12];
  uint8_t FCurrentArea = 12;
  uint8_t FVolley = 1;
  uint8_t FVolleysDone = 0;

 private:
  TMorv_NpcBoat() : Tqel_MapObject(TMapObjectClass::NpcBoat) {}
};
