#include "windows/hud/random_path.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <utility>

#include "foundation/util/frame_clock.h"

namespace {

// A path whose random picks come from a script (0 once it runs dry).
class RandomPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = 10000;
    path.FSpeed = 0.004f;
    path.RandomPick = [this](int32_t n) {
      picksAsked.push_back(n);
      if (picks.empty()) return 0;
      const int32_t v = picks.front();
      picks.pop_front();
      return v;
    };
  }
  void TearDown() override { qel_NowTime = 0; }

  // Puts the walker on the leg from -> to, started now.
  void OnLeg(int32_t from, int32_t to) {
    path.FFrom = from;
    path.FTo = to;
    path.FLegStart = qel_NowTime;
  }

  Tqel_RandomPath path;
  std::deque<int32_t> picks;
  std::deque<int32_t> picksAsked;
};

TEST_F(RandomPathTest, TheGraphIsUndirectedWithItsListedPoints) {
  const auto& g = Tqel_RandomPath::Graph();
  for (int32_t a = 0; a < Tqel_RandomPath::kWaypointCount; ++a)
    for (int32_t k = 0; k < g[a].Count; ++k) {
      const int32_t b = g[a].Next[k];
      bool back = false;
      for (int32_t j = 0; j < g[b].Count; ++j) back = back || g[b].Next[j] == a;
      EXPECT_TRUE(back) << a << " -> " << b;
    }
  EXPECT_EQ(std::make_pair(g[0].X, g[0].Y), std::make_pair(43, 15));
  EXPECT_EQ(std::make_pair(g[9].X, g[9].Y), std::make_pair(28, 64));
  EXPECT_EQ(std::make_pair(g[15].X, g[15].Y), std::make_pair(66, 87));
}

TEST_F(RandomPathTest, StartedAtTheDeadEndTheFirstLegGoesToWaypointOne) {
  picks = {0, 0};
  path.Start();
  EXPECT_EQ(path.FFrom, 0);
  EXPECT_EQ(path.FTo, 1);
  int32_t x = 0, y = 0;
  path.GetPosition(x, y);
  EXPECT_EQ(x, 43);
  EXPECT_EQ(y, 15);
  EXPECT_EQ(picksAsked, (std::deque<int32_t>{16, 1}));
}

TEST_F(RandomPathTest, TheNextLegNeverTurnsBackAtAJunction) {
  // (arriving from, at, pick) -> next
  struct Case {
    int32_t from, at, pick, next;
  } cases[] = {
      {6, 9, 0, 7},   {6, 9, 1, 11},  {6, 9, 2, 12},  // four ways: the three others in turn
      {9, 11, 0, 14},                                 // two ways: straight on, no pick
      {1, 0, 0, 1},                                   // the dead end turns back
      {3, 7, 0, 9},   {3, 7, 1, 10},                  // three ways
      {13, 8, 0, 4},  {13, 8, 1, 10},
  };
  for (const Case& c : cases) {
    picks = {c.pick};
    picksAsked.clear();
    OnLeg(c.from, c.at);
    path.PickNextLeg();
    EXPECT_EQ(path.FFrom, c.at) << c.from << " -> " << c.at;
    EXPECT_EQ(path.FTo, c.next) << c.from << " -> " << c.at << " pick " << c.pick;
    const int32_t count = Tqel_RandomPath::Graph()[c.at].Count;
    if (count <= 2)
      EXPECT_TRUE(picksAsked.empty());
    else
      EXPECT_EQ(picksAsked, (std::deque<int32_t>{count - 1}));
  }
}

TEST_F(RandomPathTest, ALegOfEighteenPixelsTakesFourAndAHalfSeconds) {
  picks = {0, 0, 1};
  path.Start();
  const uint32_t start = qel_NowTime;
  int32_t x = 0, y = 0;
  qel_NowTime = start + 2250;
  path.Step();
  path.GetPosition(x, y);
  EXPECT_EQ(x, 43);
  EXPECT_EQ(y, 24);
  qel_NowTime = start + 4499;
  path.Step();
  EXPECT_EQ(path.FTo, 1);  // still on the leg
  qel_NowTime = start + 4500;
  path.Step();
  path.GetPosition(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(43, 33));
  EXPECT_EQ(path.FFrom, 1);
  EXPECT_EQ(path.FTo, 3);  // position 0 (from 0) + 1 + pick 1, of four
  EXPECT_EQ(path.FLegStart, start + 4500);
}

TEST_F(RandomPathTest, OffsetsRoundHalvesToTheEvenNeighbour) {
  path.FSpeed = 0.5f;  // the 0 -> 1 leg then moves exactly t / 2 pixels down
  OnLeg(0, 1);
  const uint32_t start = qel_NowTime;
  const std::pair<uint32_t, int32_t> cases[] = {{1, 15}, {3, 17}, {5, 17}, {7, 19}, {2, 16}};
  for (const auto& [t, y] : cases) {
    qel_NowTime = start + t;
    path.Step();
    EXPECT_EQ(path.FY, y) << t;
    EXPECT_EQ(path.FX, 43);
  }
}

TEST_F(RandomPathTest, TheFrameFlagFlipsAfterMoreThanAQuarterSecond) {
  picks = {0, 0};
  path.Start();
  const uint32_t start = qel_NowTime;
  qel_NowTime = start + 250;
  path.Step();
  EXPECT_EQ(path.FFrame, 0);
  qel_NowTime = start + 251;
  path.Step();
  EXPECT_EQ(path.FFrame, 1);
  int flips = 0;
  for (uint32_t t = 252; t <= 1251; ++t) {
    const uint8_t before = path.FFrame;
    qel_NowTime = start + t;
    path.Step();
    flips += before != path.FFrame;
  }
  EXPECT_EQ(flips, 3);  // every 251 ms: about four a second
}

TEST_F(RandomPathTest, TwoStepsInTheSameMillisecondLeaveThePointWhereItWas) {
  OnLeg(3, 4);
  qel_NowTime += 1700;
  path.Step();
  const int32_t x = path.FX, y = path.FY;
  path.Step();
  EXPECT_EQ(path.FX, x);
  EXPECT_EQ(path.FY, y);
  EXPECT_GT(x, 49);  // moving east
}

TEST_F(RandomPathTest, AWalkOverManyLegsOnlyEverFollowsEdges) {
  // Real random picks: every leg joins neighbours and the point stays in
  // the box of the waypoints.
  Tqel_RandomPath free;
  free.FSpeed = 0.004f;
  free.Start();
  std::set<int32_t> visited;
  for (int i = 0; i < 200000; ++i) {
    qel_NowTime += 20;
    free.Step();
    visited.insert(free.FTo);
    const auto& at = Tqel_RandomPath::Graph()[free.FFrom];
    bool edge = false;
    for (int32_t k = 0; k < at.Count; ++k) edge = edge || at.Next[k] == free.FTo;
    ASSERT_TRUE(edge) << free.FFrom << " -> " << free.FTo;
    ASSERT_GE(free.FX, 16);
    ASSERT_LE(free.FX, 71);
    ASSERT_GE(free.FY, 15);
    ASSERT_LE(free.FY, 87);
  }
  EXPECT_EQ(visited.size(), 16u);
}

}  // namespace
