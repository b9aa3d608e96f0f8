// The fire toad maze played with the arrow keys, the space bar and the left
// button through the scene's game input on the stepped clocks (the platform
// tick and the frame clock move together).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/minigames/lorn_fire_toad.h"
#include "features/minigames/minigames_test_fixture.h"
#include "net/wire_constants.h"
#include "sampledata/needle_toad_writer.h"
#include "tests/support/gbk.h"

namespace {

using namespace minigamestest;
using testsupport::Gbk;

constexpr uint16_t kLeftKey = 37, kUpKey = 38, kRightKey = 39, kDownKey = 40, kSpaceKey = 32;

class FireToad : public MiniGameFixture {
 public:
  TLorn_FireToadHandle* Start() {
    StartByEffect(15, 3, -1);
    return Game<TLorn_FireToadHandle>();
  }
  void KeyUp(uint16_t key) {
    Logged([&] { scene->GameKeyUp(key, 0); });
  }
  // A bat within reach of the man's body in the next frame or two.
  static bool BatNear(const TLorn_FireToadHandle& g) {
    const TRect wide{g.FManBody.Left - 14, g.FManBody.Top - 14, g.FManBody.Right + 14,
                     g.FManBody.Bottom + 14};
    TRect overlap;
    for (const FireToadBat& b : g.FBats)
      if (plat::IntersectRect(overlap, b.HitBox, wide)) return true;
    return false;
  }
  // Walks on in the direction until the foot point reaches the value,
  // squatting with the space bar while a bat is near, as a player does.
  void WalkUntil(TLorn_FireToadHandle& g, uint16_t key, int32_t target) {
    Key(key);
    for (int i = 0; i < 2000 && g.FMoveState != TLorn_FireToadHandle::kOver; ++i) {
      const int32_t at = key == kLeftKey || key == kRightKey ? g.FFootX : g.FFootY;
      if (at == target) return;
      const bool near = BatNear(g);
      if (near && g.FPose == TLorn_FireToadHandle::kUpright) Key(kSpaceKey);
      if (!near && g.FPose == TLorn_FireToadHandle::kSquatting) KeyUp(kSpaceKey);
      Frame();
    }
  }
};

TEST_F(FireToad, TheEffectMakesTheGameWithTheManOnASafeCell) {
  TLorn_FireToadHandle* g = Start();
  ASSERT_NE(g, nullptr) << "game 15 makes the maze, not the stand-in";
  EXPECT_TRUE(g->FCells.Loaded);
  EXPECT_EQ(g->FManX, 145);
  EXPECT_EQ(g->FManY, 440);
  Frames(30);
  EXPECT_EQ(g->FFootX, 164);
  EXPECT_EQ(g->FFootY, 475);
  EXPECT_FALSE(g->FCells.IsHot(9, 47));
  EXPECT_EQ(g->FBurns, 0);
  EXPECT_EQ(g->FManX, 145) << "he stands until the first arrow";
  EXPECT_EQ(g->FSecondsShown, 120u - 0u);
}

// The lookup by index against the field's definition: each cell's
// rectangle shrunk by a pixel on each side burns exactly when the cell is
// hot, and its border lines never do.
TEST_F(FireToad, EveryCellBurnsInsideItsShrunkRectangleOnlyWhenHot) {
  TLorn_FireToadHandle* g = Start();
  ASSERT_NE(g, nullptr);
  const std::string field = sampledata::FireToadFieldBytes();
  int hot = 0;
  for (int c = 1; c <= 64; ++c)
    for (int r = 1; r <= 48; ++r) {
      const bool want = field[static_cast<size_t>((c - 1) * 48 + (r - 1))] != 0;
      hot += want;
      const int32_t left = 70 + 10 * c, top = 10 * r, right = left + 10, bottom = top + 10;
      SCOPED_TRACE("cell " + std::to_string(c) + ", " + std::to_string(r));
      EXPECT_EQ(g->BurnsAt(left + 1, top + 1), want);
      EXPECT_EQ(g->BurnsAt(right - 2, bottom - 2), want);
      EXPECT_EQ(g->BurnsAt(left + 5, top + 5), want);
      EXPECT_FALSE(g->BurnsAt(left, top + 5));
      EXPECT_FALSE(g->BurnsAt(right - 1, top + 5));
      EXPECT_FALSE(g->BurnsAt(left + 5, top));
      EXPECT_FALSE(g->BurnsAt(left + 5, bottom - 1));
    }
  EXPECT_EQ(hot, 1901);
  // Outside the field nothing burns.
  EXPECT_FALSE(g->BurnsAt(75, 15));
  EXPECT_FALSE(g->BurnsAt(725, 15));
  EXPECT_FALSE(g->BurnsAt(85, 495));
  EXPECT_FALSE(g->BurnsAt(-5, -5));
}

TEST_F(FireToad, ArrowsWalkHimOnAndSquattingHoldsHimStill) {
  TLorn_FireToadHandle* g = Start();
  ASSERT_NE(g, nullptr);
  Key(kUpKey);
  Frames(3);
  EXPECT_EQ(g->FManY, 434);
  KeyUp(kUpKey);  // releasing an arrow changes nothing
  Frame();
  EXPECT_EQ(g->FManY, 432);
  Key(kSpaceKey);
  Frames(5);
  EXPECT_EQ(g->FManY, 432);
  EXPECT_EQ(g->FPose, TLorn_FireToadHandle::kSquatting);
  KeyUp(kSpaceKey);
  Frame();
  EXPECT_EQ(g->FManY, 430);
  Press(400, 300);  // the left button squats too, wherever it is
  Frames(3);
  EXPECT_EQ(g->FManY, 430);
  Release(400, 300);
  Key(kDownKey);
  Frame();
  EXPECT_EQ(g->FManY, 432);
  EXPECT_EQ(g->FDirection, TLorn_FireToadHandle::kDown);
}

// Walking left from the start: one frame on the safe cell, one on its
// border, then the hot cells: two frames are survived, the third fails.
TEST_F(FireToad, TheThirdFrameOnHotCellsFellsHimAndTheEndTellsOfTheBurn) {
  TLorn_FireToadHandle* g = Start();
  ASSERT_NE(g, nullptr);
  Sent();
  Key(kLeftKey);
  Frames(4);  // foot x 162, 160, 158, 156
  EXPECT_EQ(g->FBurns, 2);
  EXPECT_EQ(g->FPose, TLorn_FireToadHandle::kUpright);
  Frame();
  EXPECT_EQ(g->FBurns, 3);
  EXPECT_EQ(g->FPose, TLorn_FireToadHandle::kFallen);
  EXPECT_EQ(g->FMoveState, TLorn_FireToadHandle::kOver);
  const uint32_t shown = g->FSecondsShown;
  Key(kRightKey);  // ignored once over
  EXPECT_EQ(g->FDirection, TLorn_FireToadHandle::kLeft);
  Frames(100);
  EXPECT_EQ(g->FSecondsShown, shown) << "the count stops when the game is over";
  EXPECT_TRUE(Running());
  Frames(60);
  ASSERT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
  ASSERT_FALSE(notices.lines.empty());
  EXPECT_EQ(notices.lines.back(), Gbk("被火烧伤...路人救至破庙..."));
}

// Along grid lines and outside the field nothing burns: down the line left
// of column 9, along below the field, and up the line between columns 58
// and 59 into the toad's box. The judgement goes on during the end display:
// the button still squats him (the keys no longer count), and the time
// limit still turns the win into a loss.
TEST_F(FireToad, ReachingTheToadWinsButTheTimeLimitStillCountsInTheEndDisplay) {
  TLorn_FireToadHandle* g = Start();
  ASSERT_NE(g, nullptr);
  WalkUntil(*g, kLeftKey, 160);
  WalkUntil(*g, kDownKey, 501);
  WalkUntil(*g, kRightKey, 660);
  WalkUntil(*g, kUpKey, 389);
  ASSERT_EQ(g->FMoveState, TLorn_FireToadHandle::kOver);
  EXPECT_EQ(g->FSucceeded, 1);
  EXPECT_EQ(g->FBurns, 0);
  Press(400, 300);
  EXPECT_EQ(g->FPose, TLorn_FireToadHandle::kSquatting) << "safe from the bats";
  Key(kLeftKey);
  EXPECT_EQ(g->FDirection, TLorn_FireToadHandle::kUp) << "keys are ignored once over";
  Frame();
  EXPECT_EQ(g->FSucceeded, 1);
  const uint32_t shown = g->FSecondsShown;
  tick += 130000;  // the two minutes run out during the display
  Frame();
  EXPECT_EQ(g->FSucceeded, 0);
  EXPECT_EQ(g->FSecondsShown, shown);
  Frames(160);
  ASSERT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
  ASSERT_FALSE(notices.lines.empty());
  EXPECT_EQ(notices.lines.back(), Gbk("被火烧伤...路人救至破庙..."));
}

// Each game reseeds the generator from the clock: two games begun at other
// times from the same generator state start their bats elsewhere.
TEST_F(FireToad, EachGameStartsItsBatsFromAFreshSeed) {
  std::vector<int32_t> first, second;
  for (auto* bats : {&first, &second}) {
    wire::RandSeed = 20240601;
    TLorn_FireToadHandle* g = Start();
    ASSERT_NE(g, nullptr);
    for (const FireToadBat& b : g->FBats) {
      bats->push_back(b.X);
      bats->push_back(b.Y);
    }
    Key(kLeftKey);  // burnt in five frames, then the end
    for (int i = 0; i < 500 && Running(); ++i) Frame();
    ASSERT_FALSE(Running());
    Frames(777);
  }
  EXPECT_NE(first, second);
}

TEST_F(FireToad, TheTimeLimitFailsAManWhoNeverMoves) {
  TLorn_FireToadHandle* g = Start();
  ASSERT_NE(g, nullptr);
  Press(400, 300);  // squatting: the bats cannot touch him
  Frames(50, 1000);
  EXPECT_EQ(g->FSecondsShown, 120u - 50u);
  Frames(70, 1000);
  EXPECT_EQ(g->FMoveState, TLorn_FireToadHandle::kOver);
  EXPECT_EQ(g->FSucceeded, 0);
  Frames(5, 1000);
  ASSERT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
}

// The field and the man on the pixels of the frame buffer.
TEST_F(FireToad, TheFieldIsDrawnAtItsCorner) {
  TLorn_FireToadHandle* g = Start();
  ASSERT_NE(g, nullptr);
  Frame();
  const auto red = [](uint16_t c) { return (c >> 11) & 31; };
  const auto green = [](uint16_t c) { return (c >> 5) & 63; };
  // Cell (1, 1) is hot: (85, 15) glows; cell (9, 47) is safe and dark,
  // except where the man stands on it.
  EXPECT_GT(red(Pixel(85, 15)), 20);
  EXPECT_LT(red(Pixel(83, 105)), 12) << "cell (1, 10) is safe";
  // The toad at (650, 370).
  EXPECT_GT(green(Pixel(661, 382)), 40);
}

}  // namespace
