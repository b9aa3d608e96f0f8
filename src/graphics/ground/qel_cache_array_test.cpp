#include "graphics/ground/qel_cache_array.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace {

// A grid whose cell (a, b) holds object number a x 100 + b, every cell
// loaded, at origin (0, 0).
struct Filled {
  std::vector<Tqel_CahPic> objects;
  Tqel_CacheArray grid;
  Filled(int32_t a, int32_t b) : objects(static_cast<size_t>(a) * b) {
    grid.SetSize(a, b);
    for (int32_t i = 0; i < a; ++i)
      for (int32_t j = 0; j < b; ++j) grid.SetCell(i, j, &objects[static_cast<size_t>(i) * b + j]);
    grid.Reset(0, 0);
    LoadAll();
  }
  void LoadAll() {
    for (int32_t i = 0; i < grid.CountA; ++i)
      for (int32_t j = 0; j < grid.CountB; ++j) grid.SetLoaded(i, j, 1);
  }
  // The number of the object in a cell.
  int Id(int32_t a, int32_t b) const {
    auto* p = static_cast<const Tqel_CahPic*>(grid.GetCell(a, b).Obj);
    const size_t k = static_cast<size_t>(p - objects.data());
    return static_cast<int>(k / grid.CountB) * 100 + static_cast<int>(k % grid.CountB);
  }
  int Loaded(int32_t a, int32_t b) const { return grid.GetCell(a, b).Loaded; }
  // Every object in exactly one cell.
  bool EachObjectOnce() const {
    std::map<const void*, int> seen;
    for (int32_t i = 0; i < grid.CountA; ++i)
      for (int32_t j = 0; j < grid.CountB; ++j) ++seen[grid.GetCell(i, j).Obj];
    if (seen.size() != objects.size()) return false;
    for (const auto& [obj, n] : seen)
      if (n != 1 || obj == nullptr) return false;
    return true;
  }
};

TEST(CacheArray, SizesAndIndexChecks) {
  struct Case {
    int32_t a, b;
    bool ok;
  };
  for (const Case& c : {Case{2, 5, false}, Case{5, 2, false}, Case{3, 3, true}, Case{0, 0, false},
                        Case{16, 11, true}}) {
    Tqel_CacheArray g;
    if (c.ok) {
      EXPECT_NO_THROW(g.SetSize(c.a, c.b));
      EXPECT_EQ(g.CountA, c.a);
      EXPECT_EQ(g.CountB, c.b);
    } else {
      try {
        g.SetSize(c.a, c.b);
        ADD_FAILURE() << c.a << "x" << c.b;
      } catch (const EQelError& e) {
        EXPECT_STREQ(e.what(), "invalid row, col");
      }
    }
  }
  // Before any size every cell is out of range; afterwards the bounds hold.
  Tqel_CacheArray empty;
  EXPECT_THROW(empty.GetCell(0, 0), EQelError);
  Filled f(16, 11);
  int x = 0;
  const auto expectIndexError = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const EQelError& e) {
      EXPECT_STREQ(e.what(), "invalid index");
    }
  };
  expectIndexError([&] { f.grid.GetCell(16, 0); });
  expectIndexError([&] { f.grid.GetCell(0, 11); });
  expectIndexError([&] { f.grid.SetLoaded(-1, 0, 1); });
  expectIndexError([&] { f.grid.SetCell(0, -1, &x); });
  EXPECT_EQ(f.Loaded(0, 0), 1);  // the refused calls changed nothing
  EXPECT_TRUE(f.EachObjectOnce());
}

TEST(CacheArray, ScrollCases) {
  // One step right: the cached columns move left, the entering column is
  // rebuilt; back again, the tiles return without rebuilding.
  {
    Filled f(16, 11);
    f.grid.Scroll(1, 0);
    for (int32_t a = 0; a < 15; ++a)
      for (int32_t b = 0; b < 11; ++b) {
        EXPECT_EQ(f.Id(a, b), (a + 1) * 100 + b);
        EXPECT_EQ(f.Loaded(a, b), 1);
      }
    std::vector<int> column15;
    for (int32_t b = 0; b < 11; ++b) {
      EXPECT_EQ(f.Loaded(15, b), 0);
      column15.push_back(f.Id(15, b));
    }
    f.grid.Scroll(0, 0);
    for (int32_t b = 0; b < 11; ++b) {
      EXPECT_EQ(f.Loaded(0, b), 0);
      EXPECT_EQ(f.Id(0, b), column15[static_cast<size_t>(b)]);
      for (int32_t a = 1; a < 16; ++a) {
        EXPECT_EQ(f.Id(a, b), a * 100 + b);
        EXPECT_EQ(f.Loaded(a, b), 1);
      }
    }
  }
  // Shifts as far as the grid reaches: the whole grid resets in place.
  for (auto [na, nb] : {std::pair{16, 0}, std::pair{-16, 0}, std::pair{0, 11}, std::pair{3, -11}}) {
    Filled f(16, 11);
    f.grid.Scroll(na, nb);
    EXPECT_EQ(f.grid.OriginA, na);
    EXPECT_EQ(f.grid.OriginB, nb);
    for (int32_t a = 0; a < 16; ++a)
      for (int32_t b = 0; b < 11; ++b) {
        EXPECT_EQ(f.Loaded(a, b), 0);
        EXPECT_EQ(f.Id(a, b), a * 100 + b);
      }
  }
  // The farthest shift that keeps one cell.
  {
    Filled f(16, 11);
    f.grid.Scroll(-15, 10);
    int loaded = 0;
    for (int32_t a = 0; a < 16; ++a)
      for (int32_t b = 0; b < 11; ++b) loaded += f.Loaded(a, b);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(f.Loaded(15, 0), 1);
    EXPECT_EQ(f.Id(15, 0), 10);
    EXPECT_TRUE(f.EachObjectOnce());
  }
  // A diagonal step: the entering cells form an L.
  {
    Filled f(16, 11);
    f.grid.Scroll(-2, 1);
    for (int32_t a = 0; a < 16; ++a)
      for (int32_t b = 0; b < 11; ++b) {
        const bool entering = a < 2 || b >= 10;
        EXPECT_EQ(f.Loaded(a, b), entering ? 0 : 1) << a << "," << b;
        if (!entering) {
          EXPECT_EQ(f.Id(a, b), (a - 2) * 100 + b + 1);
        }
      }
  }
  // The current origin: nothing changes.
  {
    Filled f(16, 11);
    f.grid.Scroll(0, 0);
    for (int32_t a = 0; a < 16; ++a)
      for (int32_t b = 0; b < 11; ++b) {
        EXPECT_EQ(f.Id(a, b), a * 100 + b);
        EXPECT_EQ(f.Loaded(a, b), 1);
      }
  }
}

// Random walks, big and small steps, on grids of several shapes: every object
// stays in exactly one cell, and every loaded cell holds the object that was
// given the tile it stands for.
TEST(CacheArray, RandomWalksKeepEveryObjectAndEveryCachedTile) {
  std::mt19937 rng(26);
  for (const auto& size :
       {std::pair{3, 3}, std::pair{16, 11}, std::pair{20, 15}, std::pair{4, 9}}) {
    // Plain names: clang 14 cannot capture a structured binding.
    const int ca = size.first, cb = size.second;
    Filled f(ca, cb);
    // What tile each object shows, for the loaded cells.
    std::map<const void*, std::pair<int64_t, int64_t>> shows;
    const auto record = [&] {
      for (int32_t a = 0; a < ca; ++a)
        for (int32_t b = 0; b < cb; ++b) {
          f.grid.SetLoaded(a, b, 1);
          shows[f.grid.GetCell(a, b).Obj] = {int64_t{f.grid.OriginA} + a,
                                             int64_t{f.grid.OriginB} + b};
        }
    };
    record();
    std::uniform_int_distribution<int> step(-4, 4), jump(0, 9);
    for (int i = 0; i < 300; ++i) {
      int32_t na = f.grid.OriginA + step(rng), nb = f.grid.OriginB + step(rng);
      if (jump(rng) == 0) na += ca * 3;
      f.grid.Scroll(na, nb);
      ASSERT_TRUE(f.EachObjectOnce());
      for (int32_t a = 0; a < ca; ++a)
        for (int32_t b = 0; b < cb; ++b) {
          const CacheCell c = f.grid.GetCell(a, b);
          if (!c.Loaded) continue;
          const auto tile = shows[c.Obj];
          ASSERT_EQ(tile.first, int64_t{na} + a);
          ASSERT_EQ(tile.second, int64_t{nb} + b);
        }
      record();
    }
  }
}

TEST(CacheArray, PicsOperationsResetOnlyTheEnteringObjects) {
  Filled f(16, 11);
  for (Tqel_CahPic& p : f.objects) {
    p.FrameIndex = 2;
    p.SetBuiltFlags(1);
  }
  f.grid.ScrollPics(0, -2);
  for (int32_t a = 0; a < 16; ++a)
    for (int32_t b = 0; b < 11; ++b) {
      auto* p = static_cast<Tqel_CahPic*>(f.grid.GetCell(a, b).Obj);
      const bool entering = b < 2;
      EXPECT_EQ(f.Loaded(a, b), entering ? 0 : 1);
      EXPECT_EQ(p->FrameIndex, entering ? 0 : 2) << a << "," << b;
      for (uint8_t built : p->FrameBuilt) EXPECT_EQ(built, entering ? 0 : 1);
    }
  // A plain scroll leaves the objects alone.
  f.grid.Scroll(5, -2);
  auto* kept = static_cast<Tqel_CahPic*>(f.grid.GetCell(15, 5).Obj);
  EXPECT_EQ(f.Loaded(15, 5), 0);
  EXPECT_EQ(kept->FrameIndex, 2);
  // ResetPics resets every object; Reset keeps the frames but drops the flags.
  f.LoadAll();
  f.grid.Reset(7, 7);
  EXPECT_EQ(f.Loaded(3, 3), 0);
  EXPECT_EQ(kept->FrameIndex, 2);
  f.grid.ResetPics(7, 7);
  for (const Tqel_CahPic& p : f.objects) {
    EXPECT_EQ(p.FrameIndex, 0);
    EXPECT_EQ(p.FrameBuilt[2], 0);
  }
}

}  // namespace
