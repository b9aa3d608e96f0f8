// The cache walk and the byte-budget trimming, on slots filled by hand.
#include "graphics/sprites/sprite_cache.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graphics/sprites/sprite_types.h"

namespace {

struct Cache {
  std::vector<CreatureSpriteSlot> slots;
  int32_t cursor = 0;
  int32_t bytes = 0;

  explicit Cache(int32_t n) : slots(static_cast<size_t>(n)) {}
  // Slots 0..sizes.size()-1 used by sprites 1, 2, ... of the given sizes.
  void Fill(const std::vector<int32_t>& sizes) {
    for (size_t i = 0; i < sizes.size(); ++i) {
      slots[i].Sprite = static_cast<int32_t>(i + 1);
      slots[i].ByteSize = sizes[i];
      slots[i].Pixels = std::make_unique<uint8_t[]>(static_cast<size_t>(sizes[i]));
      slots[i].FramePixels[0] = slots[i].Pixels.get();
      bytes += sizes[i];
    }
  }
  std::vector<int32_t> Sprites() const {
    std::vector<int32_t> out;
    for (const auto& s : slots) out.push_back(s.Sprite);
    return out;
  }
  void Trim(int32_t budget) {
    TrimSpriteSlots(slots.data(), static_cast<int32_t>(slots.size()), cursor, bytes, budget);
  }
  int32_t Sum() const {
    int32_t sum = 0;
    for (const auto& s : slots) sum += s.ByteSize;
    return sum;
  }
};

TEST(SpriteCache, TrimFreesTheSlotsAfterTheCursorFirst) {
  Cache c(16);
  c.Fill(std::vector<int32_t>(14, 100));  // sprites 1..14, 1400 bytes
  c.cursor = 10;                          // sprite 11 was loaded last
  const uint8_t* kept = c.slots[12].FramePixels[0];
  c.Trim(1200);  // frees sprites 12 and 13 (slots 11, 12)
  EXPECT_EQ(c.cursor, 10);
  EXPECT_EQ(c.bytes, 1200);
  EXPECT_EQ(c.Sum(), 1200);
  EXPECT_EQ(c.Sprites(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 0, 0, 0, 0}));
  EXPECT_EQ(c.slots[11].FramePixels[0], c.slots[11].Pixels.get());
  EXPECT_NE(kept, nullptr);
}

TEST(SpriteCache, TrimThenFreesTheOldestBeforeTheCursor) {
  Cache c(8);
  c.Fill({100, 100, 100, 100, 100, 100});  // sprites 1..6
  c.cursor = 4;                            // sprite 5 loaded last
  c.Trim(250);                             // slot 5 goes, then slots 0, 1, 2
  EXPECT_EQ(c.bytes, 200);
  EXPECT_EQ(c.cursor, 1);
  EXPECT_EQ(c.Sprites(), (std::vector<int32_t>{4, 5, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(c.slots[c.cursor].Sprite, 5);
}

TEST(SpriteCache, ASlotAboveTheBudgetStaysAloneInSlotZero) {
  Cache c(8);
  c.Fill({10, 10, 500, 10});
  c.cursor = 2;
  c.Trim(100);
  EXPECT_EQ(c.cursor, 0);
  EXPECT_EQ(c.bytes, 500);
  EXPECT_EQ(c.Sprites(), (std::vector<int32_t>{3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_NE(c.slots[0].Pixels, nullptr);
  // Under budget nothing happens.
  c.Trim(500);
  EXPECT_EQ(c.bytes, 500);
}

TEST(SpriteCache, WalkStopsAtTheFirstFreeSlotAndCursorWraps) {
  Cache c(4);
  c.Fill({1, 1});
  int32_t firstFree = -1;
  auto is = [](int32_t sprite) {
    return [sprite](const CreatureSpriteSlot& s) { return s.Sprite == sprite; };
  };
  EXPECT_EQ(FindSpriteSlot(c.slots.data(), 4, is(2), firstFree), 1);
  EXPECT_EQ(FindSpriteSlot(c.slots.data(), 4, is(9), firstFree), -1);
  EXPECT_EQ(firstFree, 2);
  c.Fill({1, 1, 1, 1});
  EXPECT_EQ(FindSpriteSlot(c.slots.data(), 4, is(9), firstFree), -1);
  EXPECT_EQ(firstFree, -1);
  EXPECT_EQ(NextSpriteCursor(-1, 3, 4), 0);
  EXPECT_EQ(NextSpriteCursor(2, 3, 4), 2);
}

// The index answers what the walk answers, through loads that fill free
// slots, loads that reuse the slot after the cursor when all are used, and
// trims that free and move slots.
TEST(SpriteCache, TheIndexAgreesWithTheWalkThroughLoadsAndTrims) {
  constexpr int32_t kSlots = 12;
  Cache c(kSlots);
  SpriteSlotIndex index;
  const auto keyOf = [](const CreatureSpriteSlot& s) {
    return MakeSpriteSlotKey(s.Sprite, s.Action, s.Direction);
  };
  std::mt19937 rng(7);
  for (int step = 0; step < 5000; ++step) {
    const int32_t sprite = 1 + static_cast<int32_t>(rng() % 20);
    const int32_t action = static_cast<int32_t>(rng() % 3);
    const int32_t direction = static_cast<int32_t>(rng() % 8);
    int32_t walkFree = -1, indexFree = -1;
    const int32_t walked = FindSpriteSlot(
        c.slots.data(), kSlots,
        [&](const CreatureSpriteSlot& s) {
          return s.Sprite == sprite && s.Action == action && s.Direction == direction;
        },
        walkFree);
    const int32_t found =
        index.Find(MakeSpriteSlotKey(sprite, action, direction), kSlots, indexFree);
    ASSERT_EQ(found, walked) << "step " << step;
    if (found >= 0) continue;
    ASSERT_EQ(indexFree, walkFree) << "step " << step;
    // A load at the next cursor, as the composer does it.
    c.cursor = NextSpriteCursor(walkFree, c.cursor, kSlots);
    CreatureSpriteSlot& slot = c.slots[static_cast<size_t>(c.cursor)];
    if (slot.Used()) index.Remove(keyOf(slot));
    FreeSpriteSlot(slot, c.bytes);
    slot.Sprite = sprite;
    slot.Action = static_cast<uint8_t>(action);
    slot.Direction = static_cast<uint8_t>(direction);
    slot.ByteSize = 50 + static_cast<int32_t>(rng() % 100);
    slot.Pixels = std::make_unique<uint8_t[]>(1);
    c.bytes += slot.ByteSize;
    index.Put(keyOf(slot), c.cursor);
    if (c.bytes > 700) {
      c.Trim(700);
      index.Rebuild(c.slots.data(), kSlots, keyOf);
    }
    ASSERT_EQ(c.bytes, c.Sum());
  }
}

// Part codes of different lengths and shadows are different entries.
TEST(SpriteCache, KeysTellCodesLengthsAndShadowsApart) {
  const SpriteSlotKey ma = MakeSpriteSlotKey(3, 1, 2, 2, PackPartCode("MA", 2));
  EXPECT_EQ(ma, MakeSpriteSlotKey(3, 1, 2, 2, PackPartCode("MAxx", 2)));
  EXPECT_NE(ma, MakeSpriteSlotKey(3, 1, 2, 3, PackPartCode("MA\0", 3)));
  EXPECT_NE(ma, MakeSpriteSlotKey(3, 1, 2, 2, PackPartCode("MB", 2)));
  EXPECT_NE(MakeSpriteSlotKey(3, 1, 2, 0), MakeSpriteSlotKey(3, 1, 2, 1));
  EXPECT_NE(MakeSpriteSlotKey(3, 1, 2), MakeSpriteSlotKey(3, 2, 1));
  EXPECT_NE(MakeSpriteSlotKey(300, 1, 2), MakeSpriteSlotKey(44, 1, 2));
}

}  // namespace
