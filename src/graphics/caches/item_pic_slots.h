#pragma once
// The slots of the item picture cache: an icon slot holds one item's 36 x 36
// icon; a map slot its 36 x 36 map picture, the 27 x 27 copy of world maps
// and the shadow made from either on demand.
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"

struct ItemIconSlot {
  uint16_t Code = 0;  // 0 = free
  Tqel_PlainPic Picture;
};

struct ItemMapSlot {
  uint16_t Code = 0;
  Tqel_PlainPic Picture;
  Tqel_PlainPic Small;
  uint8_t ShadowKind = 0;  // 0 none, 1 of Picture, 2 of Small
  std::unique_ptr<Tqel_PlainPic> Shadow;
};
