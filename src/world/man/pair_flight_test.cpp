#include <gtest/gtest.h>

#include "foundation/util/frame_clock.h"
#include "world/ground/ground_fixture.h"
#include "world/man/pair_flight.h"
#include "world/path/ground_view.h"

namespace {

// The ground plane seen at a tilt that halves its depth.
class HalfDepthView : public TGroundView {
 public:
  TGroundVec WorldToView(const TGroundVec& w) const override { return {w.X, w.Y * 0.5f, 0}; }
  TGroundVec ViewToWorld(const TGroundVec& v) const override { return {v.X, v.Y * 2.0f, 0}; }
};

class PairFlight : public groundfixture::GroundWorld {
 protected:
  void SetUp() override {
    GroundWorld::SetUp();
    savedView = qel_GroundView;
    qel_GroundView = &view;
    savedNow = qel_NowTime;
    qel_NowTime = 7000;
    Own().FX = 400;
    Own().FY = 300;
    a = mans->GetMan(mans->AddMan(501));
    b = mans->GetMan(mans->AddMan(502));
    a->FX = 1000, a->FY = 600;
    b->FX = 2000, b->FY = 900;
  }
  void TearDown() override {
    qel_NowTime = savedNow;
    qel_GroundView = savedView;
    GroundWorld::TearDown();
  }
  HalfDepthView view;
  TGroundView* savedView = nullptr;
  uint32_t savedNow = 0;
  Tqel_Man* a = nullptr;
  Tqel_Man* b = nullptr;
};

TEST_F(PairFlight, TheCircleIsAnEllipseOnTheScreen) {
  const TFlightPoints p = ComputeFlightCircle(100, 100, 30);
  const TFlightPoints expected = {{{100, 85}, {79, 89}, {70, 100}, {79, 110},
                                   {100, 115}, {121, 110}, {130, 100}, {121, 89}}};
  EXPECT_EQ(p, expected);
  // Points off the 16-bit range stay inside it.
  const TFlightPoints edge = ComputeFlightCircle(5, 5, 30);
  EXPECT_EQ(edge[2][0], 0);
  EXPECT_EQ(edge[0][1], 0);
}

TEST_F(PairFlight, TheFlyingManLeadsAndTheOtherJoinsAtPointTwo) {
  StartFlight(mans->IndexOfMan(502));
  ASSERT_TRUE(b->FMarks & kMarkPairFlight);
  EXPECT_EQ(b->FAnchorX, 2000);
  EXPECT_EQ(b->FFlightIndex, 7);
  EXPECT_EQ(b->FX, b->FFlightPoints[6][0]);
  EXPECT_EQ(b->FAction, kManSpecialMove);
  EXPECT_EQ(b->FFlightSeconds, 10000);
  EXPECT_FALSE(b->FFlying);
  // Asked the other way round: the one already flying stays first.
  StartPairFlight(501, 502);
  EXPECT_EQ(a->FFlightPoints, b->FFlightPoints);
  EXPECT_EQ(a->FX, b->FFlightPoints[2][0]);
  EXPECT_EQ(a->FY, b->FFlightPoints[2][1]);
  EXPECT_EQ(a->FTargetX, b->FFlightPoints[3][0]);
  EXPECT_EQ(a->FFlightIndex, 3);
  EXPECT_EQ(a->FDir, 7);
  EXPECT_EQ(a->FFlightEffect, 0);
  EXPECT_EQ(b->FFlightEffect, 1);
  EXPECT_TRUE(a->FFlying && b->FFlying);
  EXPECT_EQ(a->FFlightSeconds, 10000);
  // Both flying: a second start changes nothing.
  const auto before = a->FFlightPoints;
  StartPairFlight(501, 502);
  EXPECT_EQ(a->FFlightPoints, before);
  // Ending lands both from where they are.
  a->FFlightHeight = 40;
  EndPairFlight(501, 502);
  EXPECT_TRUE(a->FLanding && b->FLanding);
  EXPECT_EQ(a->FTargetY, a->FY + 40);
  EXPECT_EQ(a->FFlightSpeed, 101);
}

TEST_F(PairFlight, WithTheOwnManBothFlyHisLength) {
  role.FJing = 1000;  // a male figure: 1000 / 50 s
  StartPairFlight(groundfixture::kOwnId, 501);  // 501 leads, the own man joins
  EXPECT_EQ(Own().FFlightSeconds, 20);
  EXPECT_EQ(a->FFlightSeconds, 20);
  EXPECT_EQ(cursor.Kind, 61);
  // The pair ends with one of them unknown: the own man stops at once.
  EndPairFlight(groundfixture::kOwnId, 999);
  EXPECT_FALSE(Own().FMarks & kMarkPairFlight);
  EXPECT_FALSE(Own().FFlying);
  EXPECT_EQ(Own().FFlightSpeed, 0);
  EXPECT_EQ(role.FJing, 0);
  EXPECT_TRUE(a->FMarks & kMarkPairFlight);  // not named: still flying
}

TEST_F(PairFlight, UnknownRolesStartNothing) {
  StartPairFlight(501, 999);
  EXPECT_FALSE(a->FMarks & kMarkPairFlight);
  StartPairFlight(998, 999);
}

}  // namespace
