#pragma once
// The scene's light map: a light level per pixel of the frame, 64 being
// neutral, filled by the scene controller before each game frame is drawn
// and read by the frame composition together with the scene's tint. Light
// sources are stamped into it afterwards with BlitMax16 and BlitMaxDoubled16.
#include <cstdint>

// The neutral light level.
constexpr uint16_t kNeutralLight = 64;

// How the light map is filled for a frame.
enum class LightFill : uint8_t {
  Neutral,  // 64 everywhere: the kinds and battles that are always lit
  Dither,   // the 4 x 4 dither of the ambient level (the own role in a coma)
  Ambient,  // the ambient level everywhere
};

// Fills qel_LightMap for the frame; ambient is the scene's light level
// (only its low 16 bits reach the map).
void FillSceneLightMap(uint32_t ambient, LightFill fill);
