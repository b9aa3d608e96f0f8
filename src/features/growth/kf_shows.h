#pragma once
// The small display objects beside the art effects: the light of a
// combination attack, the status show over battle units (a flash picture
// and the name of the state or inner art a unit has just activated) and
// one palette picture taken by name from the effect archives.
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/pictures/qel_mem8bit.h"
#include "net/net_utils.h"

// One picture of the effect picture archives, searched KongFu2, KongFu9,
// KongFu8, ..., KongFu3, KongFu; no picture when none holds the name.
class TMyImage1 {
 public:
  explicit TMyImage1(const std::string& name);
  int32_t FRect[4] = {};
  std::unique_ptr<Tqel_Mem8bit> FPicture;
};

// The light of a combination attack: an animated strip drawn additively at
// the target of the effect being drawn, gone when its strip has run (types 0
// and 1) or looping until the battle frees it (type 2).
class TDOSK_CooperateLight {
 public:
  // Loads the type's strip (0: KongFu6 "383", 1: KongFu7 "399", 2: as 0);
  // other types load nothing and stay inactive.
  void Load(int type);
  void Advance();
  // Draws one frame at (FDrawX, FDrawY); may end and free the global light.
  void Draw();

  std::unique_ptr<Tqel_Mem8bit> FPicture;
  std::unique_ptr<TlornTime> FTimer;
  uint8_t FFrame = 0;
  int32_t FRect[4] = {};
  uint8_t FActive = 0;
  int32_t FDrawX = 0, FDrawY = 0;
  uint8_t FType = 0;
};

// The light in play, null when none.
extern TDOSK_CooperateLight* qel_CooperateLight;
// Starts a combination light of the type (a running one is replaced).
void StartCooperateLight(int type);
void FreeCooperateLight();

// What the status show reads and clears of one battle unit.
struct TPureShowUnit {
  int32_t PlayerId = 0;
  uint8_t* Status1 = nullptr;
  uint8_t* Status2 = nullptr;
  uint8_t* InnerArt = nullptr;
};

class TDOSK_PureShow {
 public:
  TDOSK_PureShow();
  static void FreeGlobal();
  // The show's name of a status code (GBK); empty for codes without one.
  static std::string GetStatusText(int code);
  static std::string GetInnerArtText(int code);
  static bool Qualifies(const TPureShowUnit& unit);
  // Frees the play-table entry of a unit that left the battle, so that its
  // place serves the units still fighting.
  static void ForgetUnit(int32_t id);
  bool IsPlaying(int32_t id) const;
  void AddPlaying(int32_t id);
  void Advance(int mode, int entry);
  // Mode 2 the status name, mode 3 the inner art, for one unit at (x, y).
  void Draw(int mode, int32_t x, TPureShowUnit& unit, int32_t y);

  TlornTime FTimer;
  std::unique_ptr<TMyImage1> FFlash;
};

// The show, made by the first effect played, null before.
extern TDOSK_PureShow* qel_PureShow;
void EnsurePureShow();

// The 1-based position of the last occurrence of the one-character text ch
// in text (of its first 255 characters), 0 when none.
int32_t LastCharPos(const std::string& ch, const std::string& text);
