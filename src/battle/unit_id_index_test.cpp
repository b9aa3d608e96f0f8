#include "battle/unit_id_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// The answer of a walk over the records, the way the handlers found units
// before the index.
int Walk(const Human* units, int32_t id, int first, int count, bool presentOnly) {
  if (id == 0) return -1;
  for (int n = first < 0 ? 0 : first; n < count && n < kBattleUnitSlots; ++n) {
    if (units[n].ID != id || (presentOnly && !units[n].Active)) continue;
    return n;
  }
  return -1;
}

// Every id of the table and a few it lacks, over ranges that start and end
// inside, at the edges and past the table.
void ExpectSameAnswers(TUnitIdIndex& index, const Human* units, int round) {
  static constexpr int kRanges[][2] = {{0, kBattleUnitSlots},
                                       {1, kBattleUnitSlots},
                                       {0, 50},
                                       {1, 3},
                                       {0, 0},
                                       {7, 7},
                                       {60, 40},
                                       {-5, 30},
                                       {0, 400},
                                       {249, 260},
                                       {0, -1}};
  std::vector<int32_t> ids = {0, -1, 1, 31, 123456789};
  for (int n = 0; n < kBattleUnitSlots; ++n) ids.push_back(units[n].ID);
  for (int32_t id : ids)
    for (const auto& r : kRanges)
      for (bool present : {false, true})
        ASSERT_EQ(index.Find(units, id, r[0], r[1], present), Walk(units, id, r[0], r[1], present))
            << "round " << round << " id " << id << " range " << r[0] << ".." << r[1] << " present "
            << present;
}

// Two tables: ids 0..30 (many units of one id, gaps, absent units) and ids
// drawn from the whole 32-bit range (most of them alone, many sharing a
// bucket of the index, negative ones among them).
TEST(UnitIdIndex, FindsWhatAWalkOverTheRecordsFindsAsTheTableChanges) {
  for (const uint32_t span : {31u, 0u}) {
    auto units = std::make_unique<Human[]>(kBattleUnitSlots);
    std::mt19937 rng(166 + span);
    auto draw = [&] { return static_cast<int32_t>(span ? rng() % span : rng()); };
    for (int n = 0; n < kBattleUnitSlots; ++n) {
      units[n].ID = draw();
      units[n].Active = rng() % 3 != 0;
    }
    TUnitIdIndex index;
    ExpectSameAnswers(index, units.get(), 0);
    for (int round = 1; round <= 200; ++round) {
      Human& u = units[rng() % kBattleUnitSlots];
      switch (rng() % 5) {
        case 0:  // a new id, told
          u.ID = draw();
          index.Changed();
          break;
        case 1:  // another slot's id, told
          u.ID = units[rng() % kBattleUnitSlots].ID;
          index.Changed();
          break;
        case 2:  // a slot emptied (to id 0), not told
          u.ID = 0;
          break;
        case 3:  // presence comes or goes, not told
          u.Active = u.Active ? 0 : 1;
          break;
        default:  // an id no other slot holds, not told: found all the same
          u.ID = 1000 + round;
          ASSERT_EQ(index.Find(units.get(), u.ID, 0, kBattleUnitSlots, false), &u - units.get());
          break;
      }
      ExpectSameAnswers(index, units.get(), round);
    }
  }
}

}  // namespace
