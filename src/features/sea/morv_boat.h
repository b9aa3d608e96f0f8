#pragma once
// One player's ship on a sea map: moved every 100 ms by the velocity the
// server gives it, stopped at its course point, at the map's top or left
// edge or before land, animated, drawn with the sprite composer, lit at
// night and labelled with its name. The boat manager creates, owns,
// updates and draws it.
#include <cstdint>
#include <string>

#include "gui/cursor/map_object.h"

class TMorv_BoatManager;

// The kind table: initial picture, animation interval and sprite box.
struct TBoatKindInfo {
  int32_t Picture;
  uint16_t FrameInterval;
  uint16_t BoxWidth, BoxHeight, AnchorX, AnchorY;
};
// Kinds 1..8; nullptr for any other kind.
const TBoatKindInfo* BoatKindInfo(int kind);
// The bow of a ship of the kind at (x, y) facing 0..7; false for another
// facing.
bool SeaBowPoint(uint8_t kind, uint8_t facing, int32_t x, int32_t y, int32_t& bx, int32_t& by);
// One 100 ms step of a coordinate at the velocity.
int32_t SeaStepCoordinate(int32_t at, int32_t velocity);
// True in the game hours of the night (0, 1 and 11), when the ships glow.
bool IsSeaNight();
// A ship's night glow at (x, y): the boat manager's glow picture of the
// kind's size and the glow frame, combined into the frame (the brighter
// pixel wins) over the kind's sprite box cut to the screen.
void DrawSeaNightGlow(uint8_t kind, uint8_t glowFrame, int32_t x, int32_t y, int32_t viewX,
                      int32_t viewY);

enum TBoatMotion : uint8_t { kBoatIdle = 0, kBoatMoving = 1, kBoatSunk = 3 };

class TMorv_Boat : public Tqel_MapObject {
 public:
  // A kind outside 1..8 makes no boat: Create returns nullptr.
  static TMorv_Boat* Create(int kind);
  ~TMorv_Boat() override;

  void SetMotionState(uint8_t state);
  void Tick();
  // The captain steers the own boat toward a point; a change of heading
  // under 3 degrees sends nothing.
  void SteerTo(int32_t x, int32_t y);
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawNightGlow(int32_t viewX, int32_t viewY);
  void DrawName(int32_t viewX, int32_t viewY);
  void Click() override { ClickDeck(); }
  void ClickDeck();
  // The point ahead of the boat in its facing; false for a facing outside
  // 0..7 (the point is left as it was).
  bool GetBowPoint(int32_t& x, int32_t& y) const;
  void StrikeNearby(int32_t x, int32_t y);
  // Map 9857, the captain's client: a sluice gate shows open while some
  // boat is in its passage.
  void UpdateZoneGates();

  int32_t FId = 0;
  int32_t FX = 0, FY = 0;
  int32_t FCourseX = 0, FCourseY = 0;
  int32_t FSteerMarkX = 0, FSteerMarkY = 0;
  uint32_t FLastMoveTime = 0;
  uint32_t FLastFrameTime = 0, FLastGlowTime = 0;
  uint8_t FMotion = kBoatIdle;
  uint8_t FFacing = 7;
  uint8_t FFrame = 0, FGlowFrame = 0;
  uint8_t FFrameCount = 4;
  uint16_t FFrameInterval = 0;
  uint8_t FShown = 0;
  int32_t FPicture = 0;
  uint8_t FKind = 0;
  uint8_t FGlowMax = 1;
  uint16_t FBoxWidth = 0, FBoxHeight = 0, FAnchorX = 0, FAnchorY = 0;
  std::string FName;
  uint16_t FHp = 0, FMaxHp = 0;
  uint16_t FHeading = 45;
  int32_t FVelocityX = 0, FVelocityY = 0;
  // Written by the sea headquarters' zone messages: inside a fort (not
  // drawn), the side (2 attacks), the fort the own boat asked to enter.
  uint8_t FInFort = 0;
  uint8_t FSide = 0;
  uint16_t FFortAsked = 0;
  uint8_t FStrikeSent = 0;
  int32_t FDestX = 0, FDestY = 0;

 private:
  TMorv_Boat() : Tqel_MapObject(TMapObjectClass::Boat) {}
  bool IsOwnCharactersShip() const;
  void Move(uint32_t now);
  void Animate(uint32_t now);
};
