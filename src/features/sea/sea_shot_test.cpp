// Shots at sea: the flight model's figures (speed and gravity by class,
// facing and elevation, the range adjustment), a shot that lands at once,
// one that crosses its line, the lobbed arc, the gun's place on the bigger
// ships, and a boat's shot from message 186/51 through its landing report.
#include "features/sea/sea_shot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "features/sea/sea_fixture.h"
#include "features/sea/sea_view.h"
#include "foundation/util/frame_clock.h"
#include "platform/errors.h"

namespace {

class SeaShots : public ::testing::Test {
 protected:
  void SetUp() override { qel_NowTime = 500000; }
  // Ticks every 20 ms until the shot lands (at most 10 s).
  static bool FlyOut(TMorv_Ammunition& s) {
    for (int i = 0; i < 500; ++i) {
      qel_NowTime += 20;
      if (s.Tick()) return true;
    }
    return false;
  }
};

TEST_F(SeaShots, SpeedGravityAndRangeByClassFacingAndElevation) {
  const struct {
    uint8_t kind, gunClass;
    int32_t a, x1, y1;  // from (1000, 1000)
    uint8_t facing;
    int32_t speed;
    float gravity;
    double rangeFactor;  // the target's y moves by trunc(f * 2 vx vy / g)
  } cases[] = {
      {1, 2, 30, 1000, 1300, 4, 440, 800.0f, 0.6},    // straight down
      {1, 1, 15, 1000, 700, 0, 420, 900.0f, -0.7},    // straight up
      {2, 3, 44, 1300, 1000, 6, 600, 750.0f, 0},      // right
      {3, 2, 37, 700, 1300, 3, 480, 730.0f, 0},       // down-left
      {4, 1, 50, 700, 700, 1, 500, 660.8f, 0},        // outside the bands
      {1, 3, 10, 1000, 1300, 4, 600, 680.8f, 0.6},  // speed of the facing
  };
  for (const auto& c : cases) {
    TMorv_Ammunition s;
    ASSERT_TRUE(s.Create(c.kind, c.a, 1000, 1000, c.x1, c.y1, c.gunClass));
    EXPECT_EQ(s.FFacing, c.facing) << c.a;
    EXPECT_EQ(s.FSpeed, c.speed) << c.a;
    EXPECT_FLOAT_EQ(s.FGravity, c.gravity) << c.a;
    const double rad = c.a * 3.14159265358979323846 / 180;
    const double vx = c.speed * std::cos(rad), vy = c.speed * std::sin(rad);
    const int32_t moved = static_cast<int32_t>(std::fabs(c.rangeFactor) * 2 * vx * vy / c.gravity);
    EXPECT_EQ(s.FTargetY, c.y1 + (c.rangeFactor < 0 ? -moved : moved)) << c.a;
  }
  // The figures of the first case: 0.6 x 2 x 381.05 x 220 / 800 = 125.7.
  TMorv_Ammunition s;
  s.Create(1, 30, 1000, 1000, 1000, 1300, 2);
  EXPECT_EQ(s.FTargetY, 1425);
  EXPECT_EQ(s.FWorldTargetY, 2850);
  // A throw outside 15..45 degrees and unknown classes fail.
  EXPECT_FALSE(s.Create(11, 50, 0, 0, 10, 10, 4));
  EXPECT_FALSE(s.Create(1, 30, 0, 0, 10, 10, 7));
}

TEST_F(SeaShots, EqualGroundStartAndTargetLandAtOnce) {
  TMorv_Ammunition s;
  ASSERT_TRUE(s.Create(12, 30, 800, 600, 800, 600, 1));
  s.FOwnShot = true;
  EXPECT_FALSE(s.Tick()) << "nothing in the frame it was made";
  qel_NowTime += 20;
  EXPECT_TRUE(s.Tick());
  EXPECT_EQ(s.FState, kShotLanded);
  EXPECT_EQ(s.FX, 800);
}

TEST_F(SeaShots, AShotThatCrossesItsLineGoesBackAndLands) {
  TMorv_Ammunition s;
  ASSERT_TRUE(s.Create(1, 40, 1000, 1000, 1400, 1000, 2));
  ASSERT_EQ(s.FFacing, 6);
  const int8_t startSide = s.FStartSide;
  ASSERT_TRUE(FlyOut(s));
  EXPECT_EQ(s.FState, kShotLanded);
  EXPECT_EQ(s.SideOfLine(s.FX, s.FY) > 0, startSide > 0) << "the point before the crossing";
  EXPECT_EQ(s.FShadowX, s.FX);
  EXPECT_EQ(s.FShadowY, s.FY);
  EXPECT_GT(s.FX, 1000);
}

TEST_F(SeaShots, SideOfTheLine) {
  TMorv_Ammunition s;
  s.SetLine(0, 0, 100, 0);
  EXPECT_EQ(s.SideOfLine(50, -5), 1);
  EXPECT_EQ(s.SideOfLine(50, 5), -1);
  EXPECT_EQ(s.SideOfLine(50, 0), 7);
  s.SetLine(-2000000000, 0, 2000000000, 2000000000);
  EXPECT_EQ(s.SideOfLine(2000000000, -2000000000), 7) << "overflow";
}

TEST_F(SeaShots, ALobbedBallArcsOverItsDistance) {
  TMorv_Ammunition s;
  ASSERT_TRUE(s.Create(13, 60, 100, 100, 400, 100, 5));
  s.FState = kShotLobbed;
  EXPECT_EQ(s.FSpeed, 250);
  EXPECT_FLOAT_EQ(s.FDistance, 300.0f);
  EXPECT_EQ(s.FArcHeight, 200);
  qel_NowTime += 600;  // 150 pixels: half way, the top of the arc
  EXPECT_FALSE(s.Tick());
  EXPECT_EQ(s.FX, 250);
  EXPECT_EQ(s.FY, 100);
  EXPECT_EQ(s.FHeightOffset, -200);
  qel_NowTime += 600;
  EXPECT_TRUE(s.Tick());
  EXPECT_EQ(s.FX, 400);
  EXPECT_EQ(s.FHeightOffset, 0);
  EXPECT_DOUBLE_EQ(NegSin(90), -1.0);
  EXPECT_DOUBLE_EQ(NegSin(0), 0.0);
}

TEST_F(SeaShots, TheGunsPlaceOnTheBiggerShips) {
  const struct {
    uint8_t kind, facing, direction;
    int32_t dx, dy;
  } cases[] = {
      {5, 2, 6, 0, 0},    {5, 3, 0, 0, -10},  {5, 7, 2, -40, -10}, {6, 6, 1, 0, -20},
      {3, 0, 2, -20, -10}, {4, 1, 0, -10, -25}, {4, 1, 6, -10, -25}, {3, 3, 4, 10, 15},
      {3, 2, 6, -25, 0},  {4, 7, 2, 0, -20},  {1, 0, 2, 0, 0},     {6, 4, 6, 30, -10},
  };
  for (const auto& c : cases) {
    int32_t x = 500, y = 500;
    TMorv_BoatManager::AdjustMuzzle(c.kind, c.facing, c.direction, x, y);
    EXPECT_EQ(x - 500, c.dx) << int(c.kind) << " " << int(c.facing) << " " << int(c.direction);
    EXPECT_EQ(y - 500, c.dy) << int(c.kind) << " " << int(c.facing) << " " << int(c.direction);
  }
}

// The captain at his own gun deck: message 186/51 for his boat fires the
// player's own shot; when it lands he reports the point (156/32) and the
// shot is gone.
class SeaShotMessages : public SeaFixture {};

TEST_F(SeaShotMessages, TheOwnGunsShotFliesLandsAndIsReported) {
  AddPlayer(kOwnId, "me");
  BoardOwnShip();
  Sea(Bytes().u8(20).u8(1).u32(kOwnId).u8(10).s);
  Sea(Bytes().u8(76).u16(5).u16(0).u16(0).u16(0).u16(0).u16(0).s);
  Sea(Bytes().u8(25).u8(1).s);
  ASSERT_TRUE(Boats().FSailing);
  TMorv_Boat& own = *Boats().FOwnBoat;
  own.FX = 3000;
  own.FY = 3000;
  Sent();
  // shooter, gun 1, serial 77, target, class 2, shell kind 1, 40 degrees
  Sea(Bytes().u8(51).u32(kOwnId).u8(1).u16(77).u16(3300).u16(3000).u8(2).u8(1).u8(40).s);
  ASSERT_EQ(Boats().FShotHighWater, 1);
  TMorv_Ammunition* shot = Boats().GetShot(0);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->FOwnShot);
  EXPECT_EQ(shot->FSerial, 77);
  EXPECT_EQ(qel_CtrlBoat->FSupplies[3], 4) << "a shell used";
  int32_t x = 0, y = 0;
  for (int i = 0; i < 500 && Boats().GetShot(0); ++i) {
    x = shot->FX;
    y = shot->FY;
    qel_NowTime += 20;
    Boats().Tick();
  }
  ASSERT_EQ(Boats().GetShot(0), nullptr) << "landed and freed";
  const auto sent = ShipRequests();
  ASSERT_EQ(sent.size(), 1u);
  // serial, x + K, y + K, K: the landing lies near the last point seen in
  // flight (no boats near it to list).
  const uint8_t k = ShotCheckByte(kOwnId, kOwnId);
  const std::string head = testsupport::Hex(Bytes().u8(156).u8(32).u16(77).s);
  ASSERT_EQ(sent[0].size(), 9u * 3 - 1);
  EXPECT_EQ(sent[0].substr(0, head.size()), head);
  EXPECT_EQ(sent[0].substr(3 * 8, 2), testsupport::Hex(std::string(1, static_cast<char>(k))));
  const auto word = [&](size_t at) { return std::stoi(sent[0].substr(3 * (at + 1), 2) + sent[0].substr(3 * at, 2), nullptr, 16); };
  EXPECT_NEAR(word(4) - k, x, 40);
  EXPECT_NEAR(word(6) - k, y, 40);
  // Another boat's shot is no own shot: it lands without a report.
  Sea(Bytes().u8(60).u32(9001).u8(3).str8("other").u16(100).u16(100).u16(3100).u16(3100).s);
  Sent();
  Sea(Bytes().u8(51).u32(9001).u8(1).u16(78).u16(3400).u16(3100).u8(1).u8(2).u8(30).s);
  ASSERT_NE(Boats().GetShot(0), nullptr);
  EXPECT_FALSE(Boats().GetShot(0)->FOwnShot);
  for (int i = 0; i < 500 && Boats().GetShot(0); ++i) {
    qel_NowTime += 20;
    Boats().Tick();
  }
  EXPECT_EQ(Boats().GetShot(0), nullptr);
  EXPECT_TRUE(ShipRequests().empty());
  // A gun of class 5 on a boat fires a ballistic shot too.
  Sea(Bytes().u8(51).u32(9001).u8(1).u16(81).u16(3400).u16(3100).u8(5).u8(2).u8(30).s);
  ASSERT_NE(Boats().GetShot(0), nullptr);
  EXPECT_EQ(Boats().GetShot(0)->FState, kShotBallistic);
  EXPECT_EQ(Boats().GetShot(0)->FSerial, 81);
  Boats().RemoveShots(81);
  // A shooter that is not here fires nothing; a short body is refused.
  Sea(Bytes().u8(51).u32(4242).u8(1).u16(79).u16(3400).u16(3100).u8(1).u8(2).u8(30).s);
  EXPECT_EQ(Boats().GetShot(0), nullptr);
  EXPECT_THROW(Sea(Bytes().u8(51).u32(kOwnId).u8(1).u16(80).s), std::exception);
  EXPECT_EQ(Boats().GetShot(0), nullptr);
}

}  // namespace
