#include "scene/scene_light.h"

#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"

Tqel_SceneLight qel_SceneLight;

void FillSceneLightMap(const Tqel_SceneLight& light, LightFill fill) {
  uint16_t* map = qel_LightMap.FPixels;
  const auto level = static_cast<uint16_t>(light.FLightLevel);
  switch (fill) {
    case LightFill::FullLight:
      FillRows565(map, 64, kFrameHeight);
      break;
    case LightFill::Uniform:
      FillRows565(map, level, kFrameHeight);
      break;
    case LightFill::Stripes:
      FillStripes16(map, level, kFrameHeight);
      break;
  }
}
