// A ground list of 5,000 items (what message 61 lays down) and then every
// one of them taken away by its place (what message 53 does), beside a hash
// map from place to slot doing the same inserts and erases: the cheapest
// bookkeeping there is, without the first-match and slot-order rules the
// list keeps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "world/ground/ground_items.h"

namespace {

constexpr int kItems = 5000;

struct Record {
  uint16_t code;
  int16_t value;
  uint16_t x, y;
  uint8_t grade;
};

const std::vector<Record>& Records() {
  static const std::vector<Record> records = [] {
    std::vector<Record> out;
    std::mt19937 rng(61);
    for (int k = 0; k < kItems; ++k)
      out.push_back({static_cast<uint16_t>(30000 + rng() % 2000),
                     static_cast<int16_t>(rng() % 4 * 2), static_cast<uint16_t>(rng() % 4000),
                     static_cast<uint16_t>(rng() % 3000), static_cast<uint8_t>(rng() % 3)});
    return out;
  }();
  return records;
}

// The removals come in another order than the list.
const std::vector<int>& RemovalOrder() {
  static const std::vector<int> order = [] {
    std::vector<int> out(kItems);
    for (int k = 0; k < kItems; ++k) out[k] = k;
    std::shuffle(out.begin(), out.end(), std::mt19937(53));
    return out;
  }();
  return order;
}

void BM_GroundListThenRemovals(benchmark::State& state) {
  auto items = std::make_unique<Tqel_GdItemManager>();
  const auto& records = Records();
  const auto& order = RemovalOrder();
  for (auto _ : state) {
    items->ClearGroundItems();
    for (const Record& r : records) items->AddGroundItem(r.code, r.value, r.x, r.y, r.grade);
    for (int k : order) {
      const Record& r = records[static_cast<size_t>(k)];
      items->RemoveListed(r.code, r.value, r.x, r.y, r.grade);
    }
    benchmark::DoNotOptimize(items->FItemCount);
  }
  if (items->FItemCount != 0) state.SkipWithError("items left on the ground");
}
BENCHMARK(BM_GroundListThenRemovals)->Unit(benchmark::kMicrosecond);

void BM_HashMapOfPlaces(benchmark::State& state) {
  const auto& records = Records();
  const auto& order = RemovalOrder();
  std::unordered_multimap<uint64_t, int32_t> map;
  const auto key = [](const Record& r) {
    return uint64_t{r.code} << 48 | uint64_t{static_cast<uint16_t>(r.value)} << 32 |
           uint64_t{r.x} << 16 | r.y;
  };
  for (auto _ : state) {
    map.clear();
    int32_t slot = 0;
    for (const Record& r : records) map.emplace(key(r), slot++);
    for (int k : order) {
      auto it = map.find(key(records[static_cast<size_t>(k)]));
      if (it != map.end()) map.erase(it);
    }
    benchmark::DoNotOptimize(map.size());
  }
}
BENCHMARK(BM_HashMapOfPlaces)->Unit(benchmark::kMicrosecond);

}  // namespace
