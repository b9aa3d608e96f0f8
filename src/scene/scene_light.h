#pragma once
// The scene's light: the uniform light factor, the tint added to every pixel
// of the composed frame, and the filling of the light map before each game
// frame is drawn. The scene controller owns these; light sources are then
// stamped into the light map with BlitMax16 and BlitMaxDoubled16.
#include <cstdint>

// How the light map is filled this frame.
enum class LightFill {
  FullLight,  // the scene kinds that are always lit: factor 64
  Uniform,    // the scene's light level everywhere
  Stripes,    // diagonal stripes of the light level (one state of the own character)
};

struct Tqel_SceneLight {
  int32_t FLightLevel = 64;  // 64 = full light
  uint16_t FTintColor = 0;   // RGB565, added by the frame composition
};

extern Tqel_SceneLight qel_SceneLight;

// Fills qel_LightMap for the frame.
void FillSceneLightMap(const Tqel_SceneLight& light, LightFill fill);
