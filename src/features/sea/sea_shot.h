#pragma once
// One shot at sea: a cannon ball fired by a boat (gun classes 1..3) or a
// ball lobbed by a tower (class 5). It flies from its start toward its
// target along a fixed flight model, draws itself with a ground shadow on
// the back surface, and a boat shot fired by this client reports where it
// landed. Its owner ticks it every frame and frees it once it has landed.
#include <array>
#include <cstdint>
#include <string>

enum TShotState : uint8_t { kShotLanded = 0, kShotBallistic = 1, kShotLobbed = 4 };

class TMorv_Ammunition {
 public:
  // False when the shot cannot be made (a gun class it does not know).
  bool Create(uint8_t kind, int32_t elevation, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
              uint8_t gunClass);
  // Advances the flight; true when the shot landed in this step.
  bool Tick();
  void Draw() const;
  void SetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Which side of the start-target line a point lies on: 1, -1, or 7 on
  // the line (and when the product does not fit 32 bits).
  int8_t SideOfLine(int32_t px, int32_t py) const;
  // The landing report's body (serial, x + K, y + K, K), empty when a
  // coordinate does not fit 16 bits after adding K.
  std::string LandingBody(uint8_t check) const;

  int32_t FSerial = 0;
  int32_t FX = 0, FY = 0;
  int32_t FHeightOffset = 0;
  int32_t FStartX = 0, FStartY = 0, FTargetX = 0, FTargetY = 0;
  int32_t FWorldStartX = 0, FWorldStartY = 0, FWorldTargetX = 0, FWorldTargetY = 0;
  uint32_t FStartTime = 0;
  int32_t FSpeed = 0;
  uint32_t FLastFrameTime = 0;
  uint8_t FState = kShotBallistic;
  uint8_t FFacing = 0;
  uint8_t FFrame = 0, FFrameCount = 4;
  uint16_t FFrameInterval = 100;
  uint8_t FKind = 0;
  uint8_t FGunClass = 0;
  int32_t FBallPicture = -1, FShadowPicture = -1;
  double FVx = 0, FVy = 0, FV = 0;
  float FHeight = 0;
  float FGravity = 0;
  int32_t FDipY = 0;
  bool FDipped = false;
  int8_t FStartSide = 0;
  int32_t FLine[4] = {0, 0, 0, 0};
  int32_t FShadowX = 0, FShadowY = 0;
  uint16_t FRowTop = 0, FRowBottom = 0;
  bool FOwnShot = false;    // this client fired it and reports the landing
  bool FFromNpc = false;    // fired by an NPC boat (report 64, not 32)
  uint8_t FReportKind = 0;  // the own snowball's report (with the throws)
  float FDistance = 0;
  uint16_t FArcHeight = 0;

 private:
  void TickBallistic();
  void TickLobbed();
  void Report() const;
};

// The check byte of a landing report, from the own man's id and the own
// role's id, with the three values agreed with the server.
uint8_t ShotCheckByte(int32_t manId, int32_t roleId);
// The arc of the lobbed shots: entry i is -sin(i degrees), i = 0..360. It
// is filled at start-up and again whenever a shot manager is made.
extern std::array<double, 361> NegSinTable;
void BuildNegSinTable();
// The table's entry for a whole number of degrees (other values than
// 0..360 are taken modulo 360).
double NegSin(int32_t degrees);
