#pragma once
// The short-lived pictures of a sea fight: a hit effect (muzzle flash,
// splash, burning wreck, snow splash, torpedo burst) that plays its frames
// once at a point of the map, optionally riding on a boat, and a rain tile
// that loops its five frames over the screen. Their owner (the boat manager
// or a shot manager) creates them, ticks and draws them every frame and
// frees them.
#include <array>
#include <cstdint>

#include "graphics/pictures/qel_mem8bit.h"

class Tqel_MrgFile;

class TMorv_AmmuFire {
 public:
  // Frame size, last frame and picture of the kind; false for a kind the
  // table does not hold (no picture is loaded then). Kinds 1..10 read the
  // boat manager's ship archives; without a manager they stay blank.
  bool Create(uint8_t kind);
  // Advances the frames; a finished wreck (kinds 7, 8) throws eight small
  // splashes round itself, and an effect riding on a boat follows it.
  void Tick();
  // Ticks, then adds the current frame into the frame buffer at the map
  // point less the view origin (the boat manager's effects).
  void DrawToFrame(int32_t viewLeft, int32_t viewTop);
  // Ticks, then adds the part of the current frame that falls inside the
  // map area of the screen (800 x 490) onto the back surface (the shot
  // managers' effects).
  void DrawOnScreen(int32_t viewLeft, int32_t viewTop);
  // The current frame's rectangle in the picture.
  plat::TRect FrameRect() const;

  uint8_t FKind = 0;
  int32_t FSerial = 0;
  int32_t FX = 0, FY = 0;
  uint16_t FFrameWidth = 0, FFrameHeight = 0;
  uint32_t FLastFrameTime = 0;
  uint8_t FFrame = 0;
  uint8_t FLastFrame = 0;
  Tqel_Mem8bit FPicture;
  bool FDone = false;
  // -1, or the slot of the boat it rides on (an NPC slot when FNpc).
  int32_t FAttachedSlot = -1;
  int32_t FFacilityRow = -1;
  int32_t FOffsetX = 0, FOffsetY = 0;  // boat position less the effect's
  bool FNpc = false;
  uint16_t FTickStep = 100;
};

// The five rain frames, loaded once by the boat manager and shared by the
// fifteen tiles.
using TRainFrames = std::array<Tqel_Mem8bit, 5>;

class TMorv_SeaRain {
 public:
  explicit TMorv_SeaRain(const TRainFrames& frames) : FFrames(&frames) {}
  void Tick();
  // Ticks, then adds the current frame into the frame buffer at the tile's
  // screen offset.
  void Draw();

  int32_t FX = 0, FY = 0;
  uint32_t FLastFrameTime = 0;
  uint8_t FFrame = 0;
  uint8_t FLastFrame = 4;

 private:
  const TRainFrames* FFrames;
};

// One flame on the deck of a burning ship: it plays its first frames once,
// then loops its later ones, with a glow that flickers under it.
class TMorv_BoatFire {
 public:
  // Kind 1 ("Ammu02", 230 x 210, frames 4..12) or 2 ("Ammu03", 250 x 210,
  // frames 8..16) from the boat manager's ship archive; false for another
  // kind.
  bool Create(uint8_t kind);
  void Tick();
  // Ticks, then adds the current frame into the frame buffer at the deck
  // point less the view origin, and its glow under it.
  void Draw(int32_t viewLeft, int32_t viewTop);
  void DrawGlow(int32_t viewLeft, int32_t viewTop);

  uint8_t FKind = 0;
  int32_t FTag = 0;
  int32_t FX = 0, FY = 0;
  uint16_t FFrameWidth = 0, FFrameHeight = 0;
  uint32_t FLastFrameTime = 0, FLastGlowTime = 0;
  uint8_t FFrame = 0, FGlowFrame = 0, FLastFrame = 0;
  Tqel_Mem8bit FPicture;
};

// Loads the named entry of the archive as a colour-keyed (key 0) picture;
// false (the picture left empty) when the entry is missing or unreadable.
bool LoadKeyedPicture(Tqel_MrgFile& archive, const char* name, Tqel_Mem8bit& out);
