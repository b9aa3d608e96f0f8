#pragma once
// Sky lanterns: a lantern released by a player rises from its spot, hovers
// ten seconds and rises out of sight, its caption and owner's name over it
// and a light on the ground below. The manager keeps up to 2,000 in flight;
// the map view ticks them once a frame and draws their three layers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tqel_PlainPic;
class Tqel_Mem8bit;
namespace plat {
class Surface;
}

// The glow pictures: four sets of two frames in one archive of ours.
constexpr const char* kAirLightGlowArchive = "pic\\AirLight.mrg";
// "Glow<set>_<frame>", set 1..4, frame 0..1.
std::string AirLightGlowEntry(int set, int frame);

class Tzuvy_AirLight {
 public:
  Tzuvy_AirLight() { Reset(); }
  void Reset();
  // lantern item 40497..40499 picks the sprite; sceneKind picks the life
  // time and frame interval.
  void Launch(const std::string& owner, uint16_t item, const std::string& caption, int32_t y,
              int32_t x, uint32_t launchTime, uint16_t map, uint8_t sceneKind);
  // One frame: the rise, the phase, the ground light, the screen points,
  // the end of its life and the animation frame.
  void Tick(int32_t camX, int32_t camY, uint32_t now);
  // Only on the own man's map; the lantern only in scene kinds 0, 1, 6, 8.
  void DrawLantern(Tqel_PlainPic& target, uint16_t ownMap, uint8_t sceneKind) const;
  void DrawGlow(Tqel_PlainPic& target, uint16_t ownMap) const;
  void DrawShadow(Tqel_PlainPic& target, uint16_t ownMap) const;
  // The texts go on the caption layer, the display surface the men's labels
  // are written on after the lit frame is composed into it.
  void DrawCaptions(plat::Surface& target, uint16_t ownMap, uint8_t sceneKind) const;

  uint8_t Alive = 0;
  uint8_t Paused = 0;
  uint8_t Phase = 1;
  int32_t Rise = 0;
  int32_t RiseLimit = 250;
  int32_t WorldX = 0, WorldY = 0;
  uint16_t Map = 0;
  int32_t LanternSprite = 0;
  int32_t GroundSprite = 66002;
  int32_t GroundOffset = 90;
  uint8_t GlowSet = 1;
  uint8_t Frame = 0;
  uint8_t SpriteParam1 = 1, SpriteParam2 = 0;
  std::string Caption, Owner;
  int32_t CaptionColor = 0xF800, NameColor = 0xFFE0;
  uint32_t LaunchTime = 0, HoverStart = 0, HoverTime = 10000, LifeTime = 60000;
  uint32_t LastFrameTime = 0, FrameInterval = 80;
  int32_t ScreenX = 0, ScreenY = 0;
  int32_t CaptionX = 0, CaptionY = 0;
  int32_t GroundX = 0, GroundY = 0;
};

class Tzuvy_AirLightManager {
 public:
  static constexpr int kSlots = 2000;
  Tzuvy_AirLightManager();
  ~Tzuvy_AirLightManager();

  // The slot it took.
  int AddLantern(const std::string& owner, uint16_t item, const std::string& caption, int32_t y,
                 int32_t x, uint32_t launchTime, uint16_t map);
  void TickAll(int32_t camX, int32_t camY);
  void DrawAllShadows(int32_t camX, int32_t camY);
  // Onto the display's back surface; nothing while there is none.
  void DrawAllCaptions();

  // The map view's three layers: the tick and the ground lights under
  // everything, the lanterns and their glow over the figures, the captions
  // with the overlays. Lanterns tick and age every frame; the player's
  // option hides only the lanterns and their glow.
  void DrawLow(int32_t camX, int32_t camY);
  void DrawTop(int32_t camX, int32_t camY);
  void DrawOverlay();

  int32_t ListEnd() const { return FListEnd; }
  const Tzuvy_AirLight* At(int slot) const {
    return slot >= 0 && slot < kSlots ? FSlots[static_cast<size_t>(slot)].get() : nullptr;
  }
  // The glow picture of a set and frame; null while not loaded.
  const Tqel_Mem8bit* Glow(int set, int frame) const;

  // The global manager, made (and kept here) when none is installed.
  static Tzuvy_AirLightManager& EnsureGlobal();
  // Hands over the one EnsureGlobal made, if any: the game stage takes it
  // on, so that lanterns released before it was built fly on in the one
  // manager the map view draws.
  static std::unique_ptr<Tzuvy_AirLightManager> TakeMadeByMessage();
  // Frees the one EnsureGlobal made.
  static void FreeGlobal();

 private:
  void LoadGlows();
  int32_t FListEnd = 0;
  std::array<std::unique_ptr<Tzuvy_AirLight>, kSlots> FSlots;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 8> FGlows;
  bool FGlowsLoaded = false;
};

// The one manager of the game stage (the scene controller makes it); a
// lantern message that finds none makes one.
extern Tzuvy_AirLightManager* qel_AirLights;

class TNetMsgReader;
// Message 184's lantern sub-code, the body after the sub-code: item u16,
// map u16, owner role id i32, x i32, y i32, an 8-byte caption, then the
// owner's name (used when the owner is not in the player list).
void HandleLanternMessage(TNetMsgReader& body);
