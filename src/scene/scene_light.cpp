#include "scene/scene_light.h"

#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"

void FillSceneLightMap(uint32_t ambient, LightFill fill) {
  uint16_t* map = qel_LightMap.FPixels;
  if (!map) return;
  const auto level = static_cast<uint16_t>(ambient);
  switch (fill) {
    case LightFill::Neutral:
      FillRows565(map, kNeutralLight, kFrameHeight);
      break;
    case LightFill::Ambient:
      FillRows565(map, level, kFrameHeight);
      break;
    case LightFill::Dither:
      FillStripes16(map, level, kFrameHeight);
      break;
  }
}
