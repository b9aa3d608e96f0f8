#pragma once
// Four small scene objects: the drifting fog over one battle's view, the 36
// wish lanterns of map 2808 (with the window that reads a lantern's wish),
// a volley of flying arrows and a mechanism trap started by the scene's
// event effects. Each lives in one global, made by what starts it and drawn
// every frame by its owner: the battle view, the map's draw list or the
// scene's background draw.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/cursor/map_object.h"
#include "gui/widgets/qel_form.h"
#include "platform/surface.h"

class Tqel_Mem8bit;
class Tqel_PlainPic;

// ------------------------------------------------------------------ fog

class Tquov_MovingPic {
 public:
  static constexpr int kPictures = 4;
  // Create: the pictures of "pic\ItemNpc3.mrg" scattered around the battle
  // view's offsets (viewX, viewY).
  Tquov_MovingPic(int32_t viewX, int32_t viewY);
  ~Tquov_MovingPic();
  Tquov_MovingPic(const Tquov_MovingPic&) = delete;
  Tquov_MovingPic& operator=(const Tquov_MovingPic&) = delete;

  // Every 100 ms the banks drift up and left; one that has left the view
  // comes back from beyond its lower right corner.
  void Move();
  // Move, then the pictures into target at their place plus the offsets.
  void Draw(Tqel_PlainPic& target, int32_t viewX, int32_t viewY);

  struct TEntry {
    std::unique_ptr<Tqel_Mem8bit> Pic;
    int32_t X = 0, Y = 0;
  };
  std::array<TEntry, kPictures> FEntries;
  uint32_t FLastStep = 0;
};

extern Tquov_MovingPic* quov_MovingPic;
// The battle start's fog: made when none exists; false when one did.
bool CreateDriftingFog(int32_t viewX, int32_t viewY);
// The battle is left: its fog goes with it.
void FreeDriftingFog();

// -------------------------------------------------------------- arrows

class Tquov_MovingArrow {
 public:
  static constexpr int kArrows = 8;
  // Create: from the edges of the view whose map origin is (ox, oy).
  Tquov_MovingArrow(int32_t ox, int32_t oy);
  ~Tquov_MovingArrow();
  Tquov_MovingArrow(const Tquov_MovingArrow&) = delete;
  Tquov_MovingArrow& operator=(const Tquov_MovingArrow&) = delete;

  void Move();
  void Draw(int32_t ox, int32_t oy);

  struct TEntry {
    std::unique_ptr<Tqel_Mem8bit> Pic;
    int32_t X = 0, Y = 0;
  };
  std::array<TEntry, kArrows> FArrows;
  uint32_t FLastStep = 0;
  bool FActive = true;
};

extern Tquov_MovingArrow* quov_MovingArrow;

// ---------------------------------------------------------------- trap

class Tquov_MovinGjiguan {
 public:
  // A trap of type 1..10 at a map point, standing in for NPC npcNo (hidden
  // while the trap runs, shown again at its end).
  Tquov_MovinGjiguan(int32_t type, int32_t x, int32_t y, int32_t npcNo);
  ~Tquov_MovinGjiguan();
  Tquov_MovinGjiguan(const Tquov_MovinGjiguan&) = delete;
  Tquov_MovinGjiguan& operator=(const Tquov_MovinGjiguan&) = delete;

  // Every 560 ms one frame on; the step after frame 3 ends the trap.
  void Animate();
  void Draw(int32_t ox, int32_t oy);
  // The frame height of the trap's picture strip.
  int32_t FrameHeight() const { return FType == 5 || FType == 6 ? 46 : 50; }

  std::unique_ptr<Tqel_Mem8bit> FPic;
  bool FActive = true;
  uint8_t FType = 0;
  plat::TRect FSrcRect{};
  int32_t FX = 0, FY = 0;
  uint32_t FLastStep = 0;
  uint8_t FFrame = 0;
  int32_t FNpcNo = -1;
};

extern Tquov_MovinGjiguan* quov_MovinGjiguan;

// Effect 46: the arrows, unless a volley is flying. Effect 47: the trap,
// unless one runs. Both draw from the scene's background and are freed by
// it once they end.
void StartMovingArrows();
void StartMechanismTrap(int32_t type, int32_t x, int32_t y, int32_t npcNo);
void DrawSceneTraps(int32_t ox, int32_t oy);
void FreeSceneTraps();

// ------------------------------------------------------------- lanterns

constexpr uint16_t kWishLanternMap = 2808;
constexpr int kWishLanterns = 36;

class Tquov_WishLight : public Tqel_MapObject {
 public:
  Tquov_WishLight(int32_t number, int32_t x, int32_t y);

  void Draw(int32_t ox, int32_t oy) override;
  void Click() override;
  void DrawLantern(int32_t ox, int32_t oy);
  void DrawHoverText(int32_t ox, int32_t oy);

  int32_t FFrame = 0;
  int32_t FX = 0, FY = 0;
  int32_t FNumber = 0;
  int32_t PicIndex = -1;
  int32_t FBlink = 0;
  uint32_t FLastStep = 0;
  uint8_t FHasWish = 0;
  std::string FWisher;  // GBK
  std::string FWish;    // GBK
};

class Tquov_WhishLightHandler {
 public:
  Tquov_WhishLightHandler();
  ~Tquov_WhishLightHandler();
  Tquov_WhishLightHandler(const Tquov_WhishLightHandler&) = delete;
  Tquov_WhishLightHandler& operator=(const Tquov_WhishLightHandler&) = delete;

  // Lantern n (1..36), nil outside.
  Tquov_WishLight* Light(int32_t n) const;
  void FreeLights();
  void AddToDrawList(int32_t ox, int32_t oy);
  void DrawOverlays(int32_t ox, int32_t oy);
  // The lantern a wish is being written for (the wish editor's answer
  // sends it with the wish); a number outside 1..36 is refused.
  bool SetWishIndex(int32_t n);

  std::array<std::unique_ptr<Tquov_WishLight>, kWishLanterns> FLights;
  uint8_t FWishIndex = 0;
  uint8_t FWishedToday = 0;
};

extern Tquov_WhishLightHandler* quov_WhishLightHandler;
// Lantern n's map point (1..36).
void WishLanternPoint(int32_t n, int32_t& x, int32_t& y);

// The window that shows a lantern's wish; any press on it closes it (hides
// it until the next lantern's wish; the game stage's end frees it).
class Tquov_ReadWishMsg : public Tqel_Form {
 public:
  Tquov_ReadWishMsg();
  ~Tquov_ReadWishMsg() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Show(uint8_t lantern);
  void Close();

  uint8_t FLantern = 0;
};

extern Tquov_ReadWishMsg* quov_ReadWishMsg;

// Message 188, the lantern sub-codes (74, 75, 77), from the body after the
// sub-code. A record names a lantern outside 1..36: the message ends there.
void HandleWishLights188(uint8_t sub, const std::string& rest);
// The game stage ends: lanterns, reading window, fog, arrows and trap go.
void FreeSceneObjects();
// Installs what the map view and the scene draw through.
void InstallSceneObjectHooks();
