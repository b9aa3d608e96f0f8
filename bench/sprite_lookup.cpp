// Finding a picture in a full sprite cache (the composer's 400 body slots):
// the slot index beside a direct table of every (figure, action, direction)
// built before the timing, the least any look-up can do (one load), and
// the walk over the slots the index replaced, for lookups of entries
// spread over the whole cache.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "graphics/sprites/sprite_cache.h"
#include "graphics/sprites/sprite_types.h"

namespace {

constexpr int32_t kSlots = 400;

struct FullCache {
  std::vector<BodySpriteSlot> slots = std::vector<BodySpriteSlot>(kSlots);
  SpriteSlotIndex index;
  std::vector<SpriteSlotKey> wanted;
  std::vector<int32_t> figures, actions, directions;

  FullCache() {
    // Figures 1..25 x actions 1..2 x 8 directions: 400 entries, as a crowd
    // of dressed figures fills the cache.
    for (int32_t i = 0; i < kSlots; ++i) {
      BodySpriteSlot& s = slots[static_cast<size_t>(i)];
      s.Figure = static_cast<uint8_t>(1 + i / 16);
      s.Action = static_cast<uint8_t>(1 + (i / 8) % 2);
      s.Direction = static_cast<uint8_t>(i % 8);
      index.Put(MakeSpriteSlotKey(s.Figure, s.Action, s.Direction), i);
    }
    // A frame's worth of lookups, spread over the cache.
    for (int32_t n = 0; n < 1000; ++n) {
      const BodySpriteSlot& s = slots[static_cast<size_t>((n * 137) % kSlots)];
      figures.push_back(s.Figure);
      actions.push_back(s.Action);
      directions.push_back(s.Direction);
    }
  }
};

FullCache& C() {
  static FullCache c;
  return c;
}

void BM_SpriteLookupIndex(benchmark::State& state) {
  FullCache& c = C();
  for (auto _ : state) {
    int64_t sum = 0;
    for (size_t n = 0; n < c.figures.size(); ++n) {
      int32_t firstFree = -1;
      sum += c.index.Find(MakeSpriteSlotKey(c.figures[n], c.actions[n], c.directions[n]), kSlots,
                          firstFree);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.figures.size()));
}
BENCHMARK(BM_SpriteLookupIndex)->Unit(benchmark::kMicrosecond);

// The limit: the slot of each (figure, action, direction) read from a
// table of all of them; it must give the index's slots.
void BM_SpriteLookupDirectTable(benchmark::State& state) {
  FullCache& c = C();
  constexpr size_t kFigures = 256, kActions = 4, kDirections = 8;
  std::vector<int32_t> table(kFigures * kActions * kDirections, -1);
  const auto at = [](int32_t figure, int32_t action, int32_t direction) {
    return (static_cast<size_t>(figure) * kActions + static_cast<size_t>(action)) * kDirections +
           static_cast<size_t>(direction);
  };
  for (int32_t i = 0; i < kSlots; ++i) {
    const BodySpriteSlot& s = c.slots[static_cast<size_t>(i)];
    table[at(s.Figure, s.Action, s.Direction)] = i;
  }
  for (size_t n = 0; n < c.figures.size(); ++n) {
    int32_t firstFree = -1;
    if (table[at(c.figures[n], c.actions[n], c.directions[n])] !=
        c.index.Find(MakeSpriteSlotKey(c.figures[n], c.actions[n], c.directions[n]), kSlots,
                     firstFree)) {
      state.SkipWithError("the table and the index give different slots");
      return;
    }
  }
  for (auto _ : state) {
    int64_t sum = 0;
    for (size_t n = 0; n < c.figures.size(); ++n)
      sum += table[at(c.figures[n], c.actions[n], c.directions[n])];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.figures.size()));
}
BENCHMARK(BM_SpriteLookupDirectTable)->Unit(benchmark::kMicrosecond);

void BM_SpriteLookupWalk(benchmark::State& state) {
  FullCache& c = C();
  for (auto _ : state) {
    int64_t sum = 0;
    for (size_t n = 0; n < c.figures.size(); ++n) {
      const int32_t figure = c.figures[n], action = c.actions[n], direction = c.directions[n];
      int32_t firstFree = -1;
      sum += FindSpriteSlot(
          c.slots.data(), kSlots,
          [&](const BodySpriteSlot& s) {
            return s.Figure == figure && s.Action == action && s.Direction == direction &&
                   s.Shadow == 0;
          },
          firstFree);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.figures.size()));
}
BENCHMARK(BM_SpriteLookupWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
