#pragma once
// Weather: a layer of falling or drifting sprites (snow, rain, leaves,
// flowers, maple leaves, ice, flames, the twelve-sign pieces, confetti) drawn
// over the world view into the frame buffer. The map snow starts and stops by
// itself with the game clock's period; the server or a battle may set another
// kind. Each sprite draws one picture loaded when the kind is chosen, so no
// picture is read while the weather runs.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/weather/scene_random.h"

class Tqel_Mem8bit;
class TB_WeatherManager;

// Weather kinds (FKind).
enum : uint8_t {
  kWeatherNone = 0,
  kWeatherMapSnow = 1,
  kWeatherSnow = 2,
  kWeatherRain = 3,
  kWeatherLeaves = 4,
  kWeatherFlowers = 5,
  kWeatherMaple = 6,
  kWeatherIce = 7,
  kWeatherFlames = 8,
  kWeatherTwelve = 9,
  kWeatherConfetti = 10,
};

// One sprite.
class TB_WeatherElement {
 public:
  uint8_t FStrength = 0;
  uint8_t FLanded = 0;
  int32_t FLife = 0;
  int32_t FIndex = 0;
  uint8_t FKind = 0;
  int32_t FBaseX = 0, FBaseY = 0;
  int32_t FX = 0, FY = 0;
  int32_t FSet = 0;
  int32_t FSway = 0;
  int32_t FFall = 0;
  uint8_t FSetNo = 0, FFrame = 0;
  uint32_t FStart = 0;
  int32_t FCycle = 150;
  uint8_t FActive = 1;

  // One step (nothing before FStart); the manager gives the camera, the sway
  // table and the random source.
  void Step(TB_WeatherManager& owner);
  // Landing frames, then a respawn above the view.
  void Land(TB_WeatherManager& owner);
};

class TB_WeatherManager {
 public:
  TB_WeatherManager();
  ~TB_WeatherManager();
  TB_WeatherManager(const TB_WeatherManager&) = delete;
  TB_WeatherManager& operator=(const TB_WeatherManager&) = delete;

  // Kind 0 empties the sprites; 1..10 load the kind's pictures and build its
  // sprites; a kind above 10 is kept and shows nothing.
  void SetWeather(uint8_t kind, int32_t strength);
  void BuildElements(int32_t strength, uint8_t kind);
  // Per frame: the automatic map snow, Move, then every sprite into the
  // frame buffer.
  void Draw();
  void Move();
  // Kind 10 only: sets the 100 pieces of group 1 or 2 flying from near
  // (x, y); other groups and kinds do nothing.
  void BurstAt(int32_t group, int32_t x, int32_t y);

  // Replaces the random source (tests).
  void SetRandom(std::unique_ptr<TSceneRandom> random) { FRandom = std::move(random); }
  TSceneRandom& Random() { return *FRandom; }
  // The map view's top-left, read once per Move.
  int32_t CameraX() const { return FCameraX; }
  int32_t CameraY() const { return FCameraY; }
  double Wave(int32_t i) const { return FWave[static_cast<size_t>(i)]; }
  // Whether a battle of kind 3 on maps 5633..5640 runs (sprites fall faster).
  bool FastFall() const { return FFastFall; }

  std::string FArchive;
  std::vector<TB_WeatherElement> FElements;
  // Picture set x frame; a picture missing from the archive stays null and
  // its sprites are not drawn.
  std::vector<std::vector<std::unique_ptr<Tqel_Mem8bit>>> FPictures;
  std::array<double, 1001> FWave{};
  uint8_t FKind = kWeatherNone;
  uint8_t FMapHasWeather = 0;

 private:
  void LoadPictures(uint8_t kind);
  void ReadCamera();
  std::unique_ptr<TSceneRandom> FRandom;
  int32_t FCameraX = 0, FCameraY = 0;
  bool FFastFall = false;
};

// The archive entry name of picture set s, frame f of a kind (the sample
// data writes the same names); empty for a kind without pictures.
std::string WeatherPictureName(uint8_t kind, int32_t s, int32_t f);
// The archive, picture sets and frames of a kind ("" and 0 x 0 for none).
struct TWeatherKindLayout {
  const char* Archive;
  int32_t Sets;
  int32_t Frames;
};
TWeatherKindLayout WeatherKindLayout(uint8_t kind);

// The map weather manager of the game stage (nil when absent), and the ball
// window's confetti manager, which the scene draws too.
extern TB_WeatherManager* qel_Weather;
extern TB_WeatherManager* qel_BallWeather;

// Creates the map weather manager when absent; frees it and clears the global.
TB_WeatherManager& EnsureWeatherManager();
void FreeWeatherManager();

// The map lists.
bool MapHasWeather(uint32_t map);
int32_t WeatherStrengthOfMap(uint32_t map);
bool MapShowsServerWeather(uint32_t map, uint8_t kind);
bool IsWeatherHour();

// Starts or stops the map weather for a map.
void UpdateWeatherForMap(uint32_t map);

// The server's weather switch: on, with the manager made and told whether
// the current map has weather. Only what the server's switch message does;
// no message is routed to it yet.
void SetWeatherSwitch();

// The server's weather record (kind, strength) as stored by its message.
struct TServerWeather {
  uint8_t Kind = 0;
  uint8_t Strength = 0;
};
extern TServerWeather qel_ServerWeather;

// The server's weather message: a weather code and a strength code. Stores
// the record and shows it where the current map allows it; code 6 is
// thunder only. Returns true when the thunder should sound (the caller plays
// "lighten").
bool ApplyServerWeather(uint8_t code, uint8_t strengthCode);

// Scene entry's weather step for a newly entered map (no battle weather).
void ApplyWeatherOnMapEntry(uint32_t map);
