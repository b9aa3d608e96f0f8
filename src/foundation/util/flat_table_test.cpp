// The flat table against the standard map: the same adds, erases and clears
// give the same answers for every key, through growth, runs of neighbouring
// entries that close up as keys leave, and entries reused after a clear.
#include "foundation/util/flat_table.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {

TEST(FlatTable, AnswersAsTheStandardMapDoes) {
  struct Keys {
    const char* name;
    std::vector<uint64_t> pool;
  };
  std::vector<uint64_t> wide;
  std::mt19937_64 wideRng(77);
  for (int i = 0; i < 3000; ++i) wide.push_back(wideRng());
  std::vector<uint64_t> row;  // neighbours, as places side by side are
  for (uint64_t i = 0; i < 3000; ++i) row.push_back(i);
  std::vector<uint64_t> few = {0, 1, 2, ~0ull, 1ull << 32, 64, 128};
  for (const Keys& keys : {Keys{"wide", wide}, Keys{"row", row}, Keys{"few", few}}) {
    TFlatTable<std::vector<int>> table;
    std::unordered_map<uint64_t, std::vector<int>> reference;
    std::mt19937 rng(9);
    for (int step = 0; step < 20000; ++step) {
      const uint64_t key = keys.pool[rng() % keys.pool.size()];
      switch (rng() % 8) {
        case 0:
        case 1:
        case 2:
          table.FindOrAdd(key).push_back(step);
          reference[key].push_back(step);
          break;
        case 3:
        case 4:
          table.Erase(key);
          reference.erase(key);
          break;
        case 5:
          if (rng() % 200 == 0) {
            table.Clear();
            reference.clear();
          }
          break;
        default:
          break;
      }
      ASSERT_EQ(table.Size(), reference.size()) << keys.name << " step " << step;
      const auto found = reference.find(key);
      const std::vector<int>* mine = table.Find(key);
      ASSERT_EQ(mine != nullptr, found != reference.end()) << keys.name << " step " << step;
      if (mine) {
        ASSERT_EQ(*mine, found->second) << keys.name << " step " << step;
      }
    }
    // Every key at the end, not only the last one touched.
    for (const uint64_t key : keys.pool) {
      const auto found = reference.find(key);
      const std::vector<int>* mine = table.Find(key);
      ASSERT_EQ(mine != nullptr, found != reference.end()) << keys.name;
      if (mine) {
        EXPECT_EQ(*mine, found->second) << keys.name;
      }
    }
  }
}

TEST(FlatTable, AnEmptyTableFindsAndErasesNothing) {
  TFlatTable<int> table;
  EXPECT_EQ(table.Find(5), nullptr);
  table.Erase(5);
  table.Clear();
  EXPECT_EQ(table.Size(), 0u);
  table.FindOrAdd(5) = 3;
  table.Clear();
  EXPECT_EQ(table.Find(5), nullptr);
  EXPECT_EQ(table.FindOrAdd(5), 0);  // a cleared entry comes back new
}

}  // namespace
