// The cash-gift shower: the projection and the straight flight against
// worked values, the money kinds' arc onto their spot, the big envelopes
// turning small near the ground, and whole showers started by message 184
// sub 4 and run by the map view's frames until their gifts lie on the
// ground; the starts that must not leave anything falling.
#include "features/events/cash_gift.h"

#include <deque>

#include "foundation/util/frame_clock.h"
#include "platform/errors.h"
#include "windows/lists/choice_lists_fixture.h"
#include "world/ground/ground_items.h"
#include "world/map_view/map_ctrl.h"

namespace {

using testsupport::Bytes;

auto GiftScript(std::deque<uint32_t> draws) {
  return [draws](uint32_t n) mutable {
    const uint32_t v = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.pop_front();
    return v % n;
  };
}

TEST(CashGiftMaths, TheProjectionRoundsToTheNearestWholeNumber) {
  struct Case {
    double a, b, h;
    int32_t x, y;
  } cases[] = {
      {1, 0, 0, 4, 4},                                  // 3.7418
      {0, 1, 0, -4, 4},     {33.3333, 0, 0, 125, 125},  // the money kinds' arc offset, direction 0
      {10, 10, 10, 0, 35},                              // 74.836 - 39.4
      {0, 0, 1, 0, -4},                                 // -3.94
      {0.1336, 0, 0, 0, 0},                             // 0.49991
      {0.1337, 0, 0, 1, 1},                             // 0.50028
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " " + std::to_string(c.h));
    EXPECT_EQ(ProjectX(c.a, c.b, c.h), c.x);
    EXPECT_EQ(ProjectY(c.a, c.b, c.h), c.y);
  }
}

struct GiftFlight {
  TMorv_CashGift g;
  GiftFlight(uint8_t kind, uint32_t speedDraw, int32_t sx, int32_t sy, int32_t tx, int32_t ty)
      : g(kind, GiftScript({speedDraw, 0})) {
    g.FX = g.FStartX = sx;
    g.FY = g.FStartY = sy;
    g.FTargetX = tx;
    g.FTargetY = ty;
    g.FStartTick = g.FLastFrameTick = qel_NowTime = 100000;
  }
  void At(uint32_t ms) {
    qel_NowTime = 100000 + ms;
    g.Update();
  }
};

TEST(CashGiftMaths, TheStraightFlightStepsOnEvenSumsAndMeetsItsSpotExactly) {
  // Speed 100: 50 pixels a second along (300, 400) over 500 pixels.
  GiftFlight s(1, 30, 0, 0, 300, 400);  // kind 1: 70 + 30
  s.At(1000);
  EXPECT_EQ(s.g.FX, 30);
  EXPECT_EQ(s.g.FY, 40);
  s.At(1100);  // (33, 44): an odd sum moves x on by one
  EXPECT_EQ(s.g.FX, 34);
  EXPECT_EQ(s.g.FY, 44);
  EXPECT_EQ(s.g.FState, TMorv_CashGift::Flying);
  // An odd spot: the parity step overshoots, the clamp puts it back.
  GiftFlight odd(1, 30, 0, 0, 301, 400);
  odd.At(20000);
  EXPECT_EQ(odd.g.FX, 301);
  EXPECT_EQ(odd.g.FY, 400);
  EXPECT_EQ(odd.g.FState, TMorv_CashGift::Landed);
  // A flight that starts on its spot lands at once.
  GiftFlight still(1, 0, 50, 60, 50, 60);
  still.At(0);
  EXPECT_EQ(still.g.FState, TMorv_CashGift::Landed);
}

TEST(CashGiftMaths, MoneyFallsToItsArcOriginAndArcsOntoItsSpot) {
  GiftFlight m(4, 0, 0, 0, 0, 0);  // speed 300, direction 0 degrees
  m.g.InitArc(1000, 1000);
  EXPECT_EQ(m.g.FTargetX, 875);
  EXPECT_EQ(m.g.FTargetY, 875);
  m.At(100000);
  ASSERT_EQ(m.g.FState, TMorv_CashGift::Arc);
  const uint32_t arcStart = qel_NowTime - 100000;
  m.At(arcStart + 1000);  // a = 10, h = 50 - 30 = 20: 37.418 and 37.418 - 78.8
  EXPECT_EQ(m.g.FX, 875 + 37);
  EXPECT_EQ(m.g.FY, 875 - 41);
  EXPECT_EQ(m.g.FState, TMorv_CashGift::Arc);
  m.At(arcStart + 1700);  // h < 0: on the spot
  EXPECT_EQ(m.g.FState, TMorv_CashGift::Landed);
  EXPECT_EQ(m.g.FX, 1000);
  EXPECT_EQ(m.g.FY, 1000);
}

TEST(CashGiftMaths, BigEnvelopesShowTheSmallOneForTheirLastHundredPixels) {
  for (uint8_t kind : {2, 3}) {
    GiftFlight b(kind, 0, 100, 0, 100, 600);  // speed 70: 35 pixels a second
    b.At(10000);                              // 350 down
    EXPECT_EQ(b.g.FKind, kind);
    b.At(14400);  // 504 down
    EXPECT_EQ(b.g.FKind, 1);
    EXPECT_EQ(b.g.FPicture, b.g.FLandingPicture);
  }
}

class CashGiftShower : public ChoiceListsFixture {
 protected:
  void TearDown() override {
    FreeCashGiftShower();
    ChoiceListsFixture::TearDown();
  }
  static std::string Gift(uint16_t code, uint16_t x, uint16_t y) {
    return Bytes().u16(code).u16(x).u16(y).s;
  }
  // Frames of 40 ms until the shower is gone (at most a minute).
  int RunFrames() {
    int frames = 0;
    while (qel_CashGiftShowService && frames < 1500) {
      qel_NowTime += 40;
      qel_MapCtrl->DrawOverlays();
      ++frames;
    }
    return frames;
  }
  static int OnGround(uint16_t code, uint16_t x, uint16_t y) {
    int n = 0;
    for (int32_t i = 0; i < kMaxGroundItems; ++i) {
      const Tqel_GroundItem* g = qel_GdItemManager->ItemAt(i);
      n += g && g->FCode == code && g->FX == x && g->FY == y && g->FGrade == 200 && g->FValue == 0;
    }
    return n;
  }
};

TEST_F(CashGiftShower, EveryKindOfShowerLandsItsGiftsOnTheirSpotsAsGroundItems) {
  for (uint8_t kind : {1, 2, 3, 0, 4}) {
    SCOPED_TRACE(int(kind));
    qel_GdItemManager->ClearGroundItems();
    Dispatch(184, Bytes()
                      .u8(4)
                      .u8(kind)
                      .raw(Gift(40001, 500, 700))
                      .raw(Gift(40002, 900, 300))
                      .raw(Gift(40003, 1200, 1500))
                      .raw(Gift(40004, 801, 900))
                      .s);
    ASSERT_NE(Morv_LetCashGift1, nullptr);
    EXPECT_EQ(qel_CashGiftShowService, Morv_LetCashGift1);
    const TMorv_LetCashGift& s = *Morv_LetCashGift1;
    const uint8_t firstKind = kind == 2 ? 4 : kind == 3 ? 7 : 1;
    EXPECT_EQ(s.FGifts[0]->FKind, firstKind);
    EXPECT_EQ(s.FGifts[1]->FKind, kind == 3 ? 7 : firstKind + 1);
    for (const auto& g : s.FGifts) EXPECT_GE(g->FY, 0);
    EXPECT_LT(RunFrames(), 1500);
    EXPECT_EQ(Morv_LetCashGift1, nullptr);
    EXPECT_EQ(qel_CashGiftShowService, nullptr);
    EXPECT_EQ(OnGround(40001, 500, 700), 1);
    EXPECT_EQ(OnGround(40002, 900, 300), 1);
    EXPECT_EQ(OnGround(40003, 1200, 1500), 1);
    EXPECT_EQ(OnGround(40004, 801, 900), 1);
  }
}

TEST_F(CashGiftShower, OneGiftFallsStraightDownAndASpotNearTheTopStartsAtZero) {
  Dispatch(184, Bytes().u8(4).u8(1).raw(Gift(40001, 500, 700)).s);
  EXPECT_EQ(Morv_LetCashGift1->FGifts[0]->FX, 500);
  EXPECT_EQ(Morv_LetCashGift1->FGifts[0]->FY, 100);
  FreeCashGiftShower();
  Dispatch(184, Bytes().u8(4).u8(1).raw(Gift(40001, 500, 300)).s);
  EXPECT_EQ(Morv_LetCashGift1->FGifts[0]->FY, 0);
}

TEST_F(CashGiftShower, SpotsOffTheMapLandOnItsEdge) {
  qel_MapCtrl->FMapWidth = 1000;
  qel_MapCtrl->FMapHeight = 800;
  Dispatch(184, Bytes().u8(4).u8(2).raw(Gift(40001, 5000, 5000)).raw(Gift(40002, 0, 0)).s);
  for (const auto& g : Morv_LetCashGift1->FGifts) {
    EXPECT_GE(g->FTargetX, 0);
    EXPECT_LE(g->FTargetX, 999);
    EXPECT_GE(g->FTargetY, 0);
    EXPECT_LE(g->FTargetY, 799);
  }
  RunFrames();
  EXPECT_EQ(OnGround(40001, 999, 799), 1);
  EXPECT_EQ(OnGround(40002, 0, 0), 1);
}

TEST_F(CashGiftShower, ASecondShowerIsIgnoredAndASceneChangeLandsNothing) {
  Dispatch(184, Bytes().u8(4).u8(1).raw(Gift(40001, 500, 700)).s);
  TMorv_LetCashGift* first = Morv_LetCashGift1;
  Dispatch(184, Bytes().u8(4).u8(1).raw(Gift(40002, 600, 700)).raw(Gift(40003, 600, 800)).s);
  EXPECT_EQ(Morv_LetCashGift1, first);
  EXPECT_EQ(first->FGiftCount, 1);
  Dispatch(8, Bytes().u16(1000).u16(500).u16(500).u8(0).s);
  EXPECT_LT(RunFrames(), 3);
  EXPECT_EQ(OnGround(40001, 500, 700), 0);
}

TEST_F(CashGiftShower, SixtyOneGiftsOrACutGiftStartNothingAndTheShowerEnds) {
  std::string many = Bytes().u8(4).u8(1).s;
  for (uint16_t i = 0; i < 61; ++i) many += Gift(40001, static_cast<uint16_t>(i * 10), 700);
  for (const std::string& body : {many, Bytes().u8(4).u8(1).raw(Gift(40001, 1, 1)).u16(5).s}) {
    EXPECT_THROW(Dispatch(184, body), ERangeError);
    ASSERT_NE(Morv_LetCashGift1, nullptr);
    EXPECT_EQ(Morv_LetCashGift1->FGifts.size(), 0u);
    EXPECT_EQ(RunFrames(), 1);
    EXPECT_EQ(Morv_LetCashGift1, nullptr);
  }
  // Sixty fall.
  many.resize(2 + 60 * 6);
  Dispatch(184, many);
  EXPECT_EQ(Morv_LetCashGift1->FGiftCount, 60);
  // An empty shower shows nothing and ends.
  FreeCashGiftShower();
  Dispatch(184, Bytes().u8(4).u8(1).s);
  EXPECT_EQ(RunFrames(), 1);
}

}  // namespace
