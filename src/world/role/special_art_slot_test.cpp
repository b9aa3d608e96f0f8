// The special arts' slots, listed by slot as the role's rules give them.
#include "world/role/special_art_slot.h"

#include <gtest/gtest.h>

TEST(SpecialArtSlot, EverySpecialArtAndTheArtsAround) {
  const struct {
    uint8_t slot;
    std::initializer_list<int16_t> arts;
  } groups[] = {
      {0, {5507, 5517}},
      {1, {5522}},
      {2, {5501, 5503, 5505, 5512, 5514, 5516, 5526}},
      {3, {5509, 5519, 5528}},
      {4, {5510, 5520, 5521}},
      {11, {5500, 5502, 5504, 5508, 5511, 5513, 5515, 5518, 5523, 5524, 5525, 5527, 5529}},
  };
  for (const auto& g : groups)
    for (int16_t art : g.arts) {
      uint8_t slot = 7;
      GetSpecialArtSlot(slot, art);
      EXPECT_EQ(slot, g.slot) << art;
    }
  for (int16_t art : {int16_t{5506}, int16_t{5499}, int16_t{5530}, int16_t{0}, int16_t{-5500}}) {
    uint8_t slot = 7;
    GetSpecialArtSlot(slot, art);
    EXPECT_EQ(slot, 7) << art;
  }
}
