// The poison pot played by presses and releases at game points on the
// stepped clocks: the wanted kinds, a grab of the first of two creatures,
// drops that score and drops that do not, and the minute's result.
#include <gtest/gtest.h>

#include <set>

#include "features/housing/home_lists.h"
#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/poison_pot.h"
#include "gui/cursor/qel_cursor.h"
#include "tests/support/bytes.h"

namespace {

using namespace minigamestest;

class Poison : public MiniGameFixture {
 public:
  TPoison* StartDirect() {
    Logged([&] { scene->StartMiniGame(7); });
    return Game<TPoison>();
  }
  // A press on a creature's hit box and a release at a game point.
  void Carry(TPoison& g, int kind, int32_t x, int32_t y) {
    const TRect box = g.HitBox(kind);
    Press((box.Left + box.Right) / 2 + 74, (box.Top + box.Bottom) / 2 + 4);
    Frame();
    Release(x + 74, y + 4);
    Frame();
  }
};

TEST_F(Poison, TheWantedKindIsNeverZeroFirstAndAlwaysChanges) {
  std::set<int> firsts;
  for (int i = 0; i < 30; ++i) {
    TPoison* g = StartDirect();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->FWanted, 0);
    firsts.insert(g->FWanted);
    for (int j = 0; j < 20; ++j) {
      const uint8_t before = g->FWanted;
      g->ChooseWanted();
      EXPECT_NE(g->FWanted, before);
      EXPECT_LE(g->FWanted, 4);
    }
  }
  EXPECT_GE(firsts.size(), 2u);
}

// Creatures carried to the pot: the wanted kind scores kind + 1 and hides;
// another kind, or the wanted one let go beside the pot, runs off.
TEST_F(Poison, OnlyTheWantedKindDroppedInThePotScores) {
  TPoison* g = StartDirect();
  ASSERT_NE(g, nullptr);
  int scored = 0, refused = 0;
  for (int f = 0; f < 2500 && (scored < 3 || refused < 2); ++f) {
    Frame();
    for (uint8_t kind : g->FWave) {
      const PoisonCreature& c = g->FCreatureList[kind];
      if (c.Hidden || c.Caught || c.Grabbed) continue;
      const TRect box = g->HitBox(kind);
      if (box.Left < 20 || box.Top < 20) continue;  // the field's corner counts as no press
      const int16_t score = g->FScore;
      if (kind == g->FWanted && scored < 3) {
        Carry(*g, kind, 280, 410);
        EXPECT_EQ(g->FScore, score + kind + 1);
        ++scored;
      } else if (refused < 2) {
        Carry(*g, kind, 280, 410);
        EXPECT_FALSE(g->FCreatureList[kind].Caught);
        EXPECT_FALSE(g->FCreatureList[kind].Grabbed);
        EXPECT_EQ(g->FScore, score);
        ++refused;
      }
      break;
    }
  }
  EXPECT_EQ(scored, 3);
  EXPECT_EQ(refused, 2);
}

// One minute of play: the score becomes the result and the game ends 3 s
// after the time is up; without a catch the result is 0.
TEST_F(Poison, TheScoreAfterTheMinuteIsTheResult) {
  for (const bool play : {true, false}) {
    TPoison* g = StartDirect();
    ASSERT_NE(g, nullptr);
    qel_GameResult = 99;
    for (int f = 0; f < 4000 && g->FSecondsLeft > 0; ++f) {
      Frame();
      if (!play) continue;
      const int kind = g->FWanted;
      const PoisonCreature& c = g->FCreatureList[kind];
      const TRect box = g->HitBox(kind);
      if (!c.Hidden && !c.Caught && !c.Grabbed && box.Left > 20 && box.Top > 20)
        Carry(*g, kind, 280, 410);
    }
    EXPECT_EQ(g->FSecondsLeft, 0);
    Frame();
    EXPECT_EQ(qel_GameResult, g->FScore);
    if (play) { EXPECT_GT(g->FScore, 0); }
    if (!play) { EXPECT_EQ(g->FScore, 0); }
    Frames(152);
    EXPECT_FALSE(Running());
  }
}

// A poison game chosen on the house's game board hides the cursor like any
// other; its quiet end gives the cursor back and sends only the busy state.
TEST_F(Poison, APracticeGameFromTheHouseBoardGivesTheCursorBack) {
  Tqel_Cursor cursor;
  qel_Cursor = &cursor;
  Logged([&] { stage->DispatchMessage(188, testsupport::Bytes().u8(43).u8(1).u32(0).s); });
  ASSERT_NE(qel_GameBoardForm, nullptr);
  Tquov_Game_BoardForm& board = *qel_GameBoardForm;
  ASSERT_EQ(board.FFirstRow, 0);
  Logged([&] { board.MouseDown({}, board.Left + 40, board.Top + 88 + 20 * 6 + 5); });
  TPoison* g = Game<TPoison>();
  ASSERT_NE(g, nullptr) << "row 7 is the poison game";
  EXPECT_EQ(cursor.AppliedIndex(), -1);
  Sent();
  for (int f = 0; f < 400 && Running(); ++f) Frame(250);
  EXPECT_FALSE(Running());
  EXPECT_EQ(cursor.AppliedIndex(), 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{kBusyOff});
  qel_Cursor = nullptr;
}

}  // namespace
