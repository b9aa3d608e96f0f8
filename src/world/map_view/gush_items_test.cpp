#include "world/map_view/gush_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "foundation/util/frame_clock.h"
#include "platform/errors.h"
#include "tests/support/bytes.h"
#include "world/ground/ground_items.h"
#include "world/map_view/map_ctrl.h"

namespace {

using testsupport::Bytes;

// A generator that hands out the scripted numbers in order (each below n).
struct Script {
  std::deque<uint32_t> next;
  TGushRandom Fn() {
    return [this](uint32_t n) {
      uint32_t v = next.empty() ? 0 : next.front();
      if (!next.empty()) next.pop_front();
      return v % n;
    };
  }
};

struct GushTest : ::testing::Test {
  Script script;
  std::unique_ptr<Tqel_GdItemManager> ground = std::make_unique<Tqel_GdItemManager>();
  void SetUp() override {
    qel_NowTime = 100000;
    qel_GdItemManager = ground.get();
  }
  void TearDown() override {
    THobb_GushItemMrg::FreeGlobal();
    qel_GdItemManager = nullptr;
  }
  // One flight launched at the current time with speed 50 + s, peak -50 - p.
  std::unique_ptr<THobb_GushItem> Fly(int x, int y, int tx, int ty, uint32_t s, uint32_t p) {
    auto item = std::make_unique<THobb_GushItem>(7);
    item->X = x;
    item->Y = y;
    item->TargetX = tx;
    item->TargetY = ty;
    script.next = {s, p};
    item->Launch(script.Fn());
    return item;
  }
  static std::string Record(uint16_t code, uint16_t value, uint8_t grade, uint16_t x, uint16_t y) {
    return Bytes().u16(code).u16(value).u8(grade).u16(x).u16(y).s;
  }
};

// Straight up at 100 px/s over 200 px with peak -100: exact at every 50 ms
// step, the picture 100 px up half way, on the ground at both ends.
TEST_F(GushTest, AVerticalFlightIsExactAndArcsToItsPeak) {
  auto item = Fly(100, 500, 100, 300, 50, 50);
  EXPECT_EQ(item->Distance, 200);
  EXPECT_EQ(item->Speed, 100);
  EXPECT_EQ(item->Half, 100);
  EXPECT_EQ(item->Peak, -100);
  const uint32_t start = qel_NowTime;
  for (uint32_t t = 50; t <= 2000; t += 50) {
    qel_NowTime = start + t;
    item->Step();
    ASSERT_EQ(item->X, 100) << t;
    ASSERT_EQ(item->Y, 500 - static_cast<int>(t / 10)) << t;
    if (t == 1000) {
      EXPECT_EQ(item->Z, -100);
    }
  }
  EXPECT_EQ(item->Z, 0);
  EXPECT_FALSE(item->Arrived);
  qel_NowTime += 49;  // no step under 50 ms
  item->Step();
  EXPECT_FALSE(item->Arrived);
  qel_NowTime += 1;
  item->Step();
  EXPECT_TRUE(item->Arrived);
}

TEST_F(GushTest, HorizontalAndDownwardFlightsAreExact) {
  auto left = Fly(500, 300, 300, 300, 0, 0);  // 50 px/s
  auto down = Fly(200, 100, 200, 180, 0, 0);
  const uint32_t start = qel_NowTime;
  for (uint32_t t = 50; t <= 1700; t += 50) {
    qel_NowTime = start + t;
    left->Step();
    down->Step();
    ASSERT_EQ(left->Y, 300);
    ASSERT_EQ(left->X, 500 - static_cast<int>(t / 20)) << t;
    ASSERT_EQ(down->X, 200);
    ASSERT_EQ(down->Y, std::min(180, 100 + static_cast<int>(t / 20))) << t;
  }
  EXPECT_TRUE(down->Arrived);  // passed its target and was put on it
  EXPECT_EQ(down->Z, 0);
}

// Oblique flights against the flight formulas worked out here in double:
// within a pixel, and never past the target.
TEST_F(GushTest, ObliqueFlightsFollowTheArcWithinAPixel) {
  const int targets[][2] = {{460, 230}, {130, 380}, {250, 120}, {420, 330}, {310, 420}};
  for (const auto& target : targets) {
    SCOPED_TRACE(target[0] * 1000 + target[1]);
    const int sx = 300, sy = 300, tx = target[0], ty = target[1];
    auto item = Fly(sx, sy, tx, ty, 37, 21);
    const double dist = std::floor(std::hypot(tx - sx, ty - sy));
    ASSERT_EQ(item->Distance, static_cast<int>(dist));
    const double speed = 50 + 37 % static_cast<int>(dist), half = std::nearbyint(dist / 2);
    const double peak = -71, coef = -(half * half) / peak;
    const double angle = std::atan(double(sy - ty) / (tx - sx));
    const double slope = double(sy - ty) / std::abs(tx - sx);
    const double dirCos = tx < sx ? -1 : 1;
    const uint32_t start = qel_NowTime;
    for (uint32_t t = 50; !item->Arrived && t < 20000; t += 50) {
      qel_NowTime = start + t;
      item->Step();
      const double d = std::floor(speed * t / 1000);
      if (item->Arrived) break;
      const double dx = dirCos * d * std::cos(angle);
      const double dy =
          std::nearbyint(std::cos(angle)) == 0
              ? (ty > sy ? -d : d)
              : std::cos(angle) * d * slope * std::cos((d / dist * 2 - 1) * 3.14159265358979 / 8);
      EXPECT_NEAR(item->X, sx + dx, 1.0) << t;
      EXPECT_NEAR(item->Y, sy - dy, 1.0) << t;
      EXPECT_NEAR(item->Z, (d - half) * (d - half) / coef + peak, 1.0) << t;
      EXPECT_LE(dirCos * (item->X - sx), dirCos * (tx - sx));
      EXPECT_LE(std::abs(item->Y - sy), std::abs(ty - sy));
    }
    EXPECT_TRUE(item->Arrived);
    EXPECT_EQ(item->X, tx);
    EXPECT_EQ(item->Y, ty);
    EXPECT_EQ(item->Z, 0);
  }
}

// Half the distance goes to the even neighbour on a tie.
TEST_F(GushTest, HalfRoundsTiesToEven) {
  EXPECT_EQ(Fly(0, 0, 5, 0, 0, 0)->Half, 2);
  EXPECT_EQ(Fly(0, 0, 7, 0, 0, 0)->Half, 4);
  EXPECT_EQ(Fly(0, 0, 9, 0, 0, 0)->Half, 4);
}

TEST_F(GushTest, ABurstLandsAsGroundItemsAndTheManagerGoes) {
  THobb_GushItemMrg& mrg = THobb_GushItemMrg::EnsureGlobal();
  mrg.Random = script.Fn();
  script.next = {50, 50, 50, 50};
  mrg.Burst(Bytes().u8(0).u16(100).u16(500).s + Record(11, 2, 3, 100, 300) +
            Record(12, 0, 0, 102, 503));
  ASSERT_EQ(mrg.Count, 2);
  EXPECT_TRUE(mrg.Items[1]->Arrived);  // 3.6 px: too close to fly
  THobb_GushItemMrg::StepGlobal();     // the near one lands at once
  EXPECT_GE(ground->FindItem(12, 0, 102, 503, 0, 0), 0);
  EXPECT_FALSE(mrg.Items[1]->Active);
  for (int i = 0; i < 60 && qel_GushItemMrg; ++i) {
    qel_NowTime += 50;
    THobb_GushItemMrg::StepGlobal();
  }
  EXPECT_GE(ground->FindItem(11, 2, 100, 300, 3, 0), 0);
  EXPECT_EQ(qel_GushItemMrg, nullptr);
}

// A near item that reuses a released slot lands as well (the slot is made
// live again at launch).
TEST_F(GushTest, ANearItemInAReusedSlotLands) {
  THobb_GushItemMrg& mrg = THobb_GushItemMrg::EnsureGlobal();
  mrg.Random = script.Fn();
  mrg.Burst(Bytes().u8(0).u16(100).u16(100).s + Record(1, 0, 0, 300, 100) +
            Record(2, 0, 0, 100, 300));
  mrg.Release(0);
  mrg.Burst(Bytes().u8(0).u16(100).u16(100).s + Record(5, 0, 0, 101, 101));
  ASSERT_EQ(mrg.Count, 2);
  EXPECT_EQ(mrg.Items[0]->ItemCode, 5);
  mrg.Step();
  EXPECT_GE(ground->FindItem(5, 0, 101, 101, 0, 0), 0);
}

TEST_F(GushTest, SlotsStopAt1999AndAPartialRecordIsDropped) {
  THobb_GushItemMrg& mrg = THobb_GushItemMrg::EnsureGlobal();
  std::string body = Bytes().u8(0).u16(1000).u16(1000).s;
  for (int i = 0; i < 2100; ++i) body += Record(static_cast<uint16_t>(i + 1), 0, 0, 1200, 900);
  mrg.Burst(body);
  EXPECT_EQ(mrg.Count, 1999);
  EXPECT_EQ(mrg.Items[1998]->ItemCode, 1999);
  EXPECT_EQ(mrg.Items[1999], nullptr);

  THobb_GushItemMrg other;
  other.Burst(Bytes().u8(0).u16(0).u16(0).s + Record(1, 0, 0, 50, 0) + "\x01\x02\x03");
  EXPECT_EQ(other.Count, 1);
  EXPECT_THROW(other.Burst(std::string("\x00\x01\x00", 3)), ERangeError);
}

TEST_F(GushTest, RemoveItemTakesOnlyAFlyingItem) {
  THobb_GushItemMrg& mrg = THobb_GushItemMrg::EnsureGlobal();
  mrg.Burst(Bytes().u8(0).u16(100).u16(100).s + Record(9, 4, 1, 400, 100) +
            Record(8, 0, 0, 101, 100));
  EXPECT_EQ(mrg.FindItem(9, 4, 400, 100, 1), 0);
  EXPECT_EQ(mrg.FindItem(9, 4, 400, 100, 2), -1);
  mrg.Step();  // the near one lands
  mrg.RemoveItem(8, 0, 101, 100, 0);
  EXPECT_GE(ground->FindItem(8, 0, 101, 100, 0, 0), 0);  // landed: untouched
  // The ground list is told to remove an item it does not hold yet.
  ground->RemoveListed(9, 4, 400, 100, 1);
  EXPECT_FALSE(mrg.Items[0]->Active);
}

TEST_F(GushTest, TheDrawListTakesTheItemsInView) {
  Tqel_MapCtrl view;
  qel_MapCtrl = &view;
  THobb_GushItemMrg& mrg = THobb_GushItemMrg::EnsureGlobal();
  mrg.Burst(Bytes().u8(0).u16(1000).u16(1000).s + Record(1, 0, 0, 1300, 1000));
  mrg.FillDrawList(200, 400);  // (186, 386) to (1014, 954): outside
  EXPECT_EQ(view.FDrawCount, 0);
  mrg.FillDrawList(200, 447);  // bottom edge 1001
  ASSERT_EQ(view.FDrawCount, 1);
  EXPECT_EQ(view.FDrawItems[0].object, mrg.Items[0].get());
  qel_MapCtrl = nullptr;
}

}  // namespace
