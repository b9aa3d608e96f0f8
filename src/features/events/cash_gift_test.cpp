// The cash-gift shower: the projection and the straight flight against
// worked values, the money kinds' arc onto their spot, the big envelopes
// turning small near the ground, and whole showers started by message 184
// sub 4 and run by the map view's frames until their gifts lie on the
// ground; the starts that must not leave anything falling.
#include "features/events/cash_gift.h"

#include <deque>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "net/wire_constants.h"
#include "platform/errors.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"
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

// The sprites on the pixels of a small back surface: an envelope draws
// the one frame of its strip that is current, at its place in the view;
// the gift bag draws its whole picture.
class CashGiftPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_BackSurface;
    qel_BackSurface = &back_;
    back_.Fill(0);
    qel_NowTime = 100000;
  }
  void TearDown() override { qel_BackSurface = saved_; }
  // The box of the pixels drawn: left, top, right, bottom (exclusive).
  std::array<int32_t, 4> Drawn() const {
    std::array<int32_t, 4> box{1000, 1000, -1, -1};
    for (int32_t y = 0; y < 120; ++y)
      for (int32_t x = 0; x < 200; ++x)
        if (back_.PixelAt(x, y) != 0) {
          box[0] = std::min(box[0], x);
          box[1] = std::min(box[1], y);
          box[2] = std::max(box[2], x + 1);
          box[3] = std::max(box[3], y + 1);
        }
    return box;
  }
  testsupport::UiPicCache cache_{sampledata::CashGiftPictures()};
  plat::Surface back_{200, 120};
  plat::Surface* saved_ = nullptr;
};

TEST_F(CashGiftPixels, AnEnvelopeDrawsOnlyItsCurrentFrameAndTheBagItsWholePicture) {
  TMorv_CashGift g(1, GiftScript({0, 0}));
  g.FStartTick = g.FLastFrameTick = qel_NowTime;
  g.FX = g.FStartX = g.FTargetX = 1050;
  g.FY = g.FStartY = 2030;
  g.FTargetY = 2600;
  g.Draw(1000, 2000);
  // Frame 0 of the 35 x 25 strip at (50, 30): the envelope one pixel in.
  const auto first = Drawn();
  EXPECT_EQ(first[0], 51);
  EXPECT_EQ(first[1], 31);
  EXPECT_LE(first[2], 85);
  EXPECT_LE(first[3], 55);
  // 61 ms on: frame 1, which sways one pixel to the right.
  qel_NowTime += 61;
  g.Update();
  EXPECT_EQ(g.FFrame, 1);
  back_.Fill(0);
  g.Draw(1000, g.FY - 30);  // the view follows it: still at (50, 30)
  const auto second = Drawn();
  EXPECT_EQ(second[0], 52);
  EXPECT_EQ(second[1], 31);
  EXPECT_LE(second[2], 85);

  TMorv_CashGift bag(7, GiftScript({0, 0}));
  bag.FX = 1050;
  bag.FY = 2030;
  back_.Fill(0);
  bag.Draw(1000, 2000);
  const auto whole = Drawn();
  EXPECT_GE(whole[0], 50);
  EXPECT_GT(whole[3], 30 + 40);  // the 44-pixel bag, not a 25-pixel frame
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

// The server's spots are where the gifts land, also past the map's size;
// money whose arc origin would lie left of or above the map falls to the
// map's edge instead and still arcs onto its spot.
TEST_F(CashGiftShower, GiftsLandOnTheServersSpotsAndMoneyByTheCornerFallsToTheEdge) {
  qel_MapCtrl->FMapWidth = 1000;
  qel_MapCtrl->FMapHeight = 800;
  Dispatch(184, Bytes().u8(4).u8(1).raw(Gift(40001, 5000, 5000)).s);
  EXPECT_EQ(Morv_LetCashGift1->FGifts[0]->FTargetX, 5000);
  EXPECT_EQ(Morv_LetCashGift1->FGifts[0]->FTargetY, 5000);
  RunFrames();
  EXPECT_EQ(OnGround(40001, 5000, 5000), 1);
  for (uint32_t seed : {1u, 77u, 4242u, 90001u, 123456789u}) {
    SCOPED_TRACE(seed);
    qel_GdItemManager->ClearGroundItems();
    wire::RandSeed = seed;
    Dispatch(184, Bytes().u8(4).u8(2).raw(Gift(40002, 0, 0)).raw(Gift(40003, 2, 1)).s);
    for (const auto& g : Morv_LetCashGift1->FGifts) {
      EXPECT_GE(g->FTargetX, 0);
      EXPECT_GE(g->FTargetY, 0);
    }
    EXPECT_LT(RunFrames(), 1500);
    EXPECT_EQ(OnGround(40002, 0, 0), 1);
    EXPECT_EQ(OnGround(40003, 2, 1), 1);
  }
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
