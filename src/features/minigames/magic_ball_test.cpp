// The falling-ball duel on fixed boards: groups and their explosions,
// stones and points, the top-out and its result, the player's keys and the
// computer's choice of column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/zuvy_magic_ball.h"

namespace {

using namespace minigamestest;

class MagicBall : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    StartByEffect(20, 3, -1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
    game = Game<Tzuvy_MagicBall>();
    ASSERT_NE(game, nullptr);
  }
  // Rows of a board drawn as text from row 14 up: '.' empty, '1'..'7' a
  // colour, 'S' a stone.
  void Lay(int side, const std::vector<std::string>& rowsFromBottom) {
    for (int r = 0; r < Tzuvy_MagicBall::kRows; ++r)
      for (int c = 0; c < Tzuvy_MagicBall::kColumns; ++c) {
        Tzuvy_Ball& b = game->Cell(side, r, c);
        b.FInPlay = b.FShown = false;
        b.FCellState = 2;
      }
    for (size_t i = 0; i < rowsFromBottom.size(); ++i)
      for (int c = 0; c < Tzuvy_MagicBall::kColumns; ++c) {
        const char k = rowsFromBottom[i][c];
        if (k == '.') continue;
        Tzuvy_Ball& b = game->Cell(side, 14 - static_cast<int>(i), c);
        b.FKind = k == 'S' ? Tzuvy_MagicBall::kStoneKind : static_cast<uint8_t>(k - '0');
        b.FInPlay = b.FShown = true;
        b.FCellState = 1;
      }
  }
  // The board the same way, as far up as rowsFromBottom reaches.
  std::vector<std::string> Read(int side, size_t rows) {
    std::vector<std::string> out;
    for (size_t i = 0; i < rows; ++i) {
      std::string line;
      for (int c = 0; c < Tzuvy_MagicBall::kColumns; ++c) {
        const Tzuvy_Ball& b = game->Cell(side, 14 - static_cast<int>(i), c);
        line += !b.Holds()                               ? '.'
                : b.FKind == Tzuvy_MagicBall::kStoneKind ? 'S'
                                                         : char('0' + b.FKind);
      }
      out.push_back(line);
    }
    return out;
  }
  Tzuvy_MagicBall* game = nullptr;
};

TEST_F(MagicBall, GroupsExplodeScoreAndSendStones) {
  struct Case {
    const char* what;
    std::vector<std::string> board;  // side 0, from row 14 up
    int row, column;                 // where the search starts
    std::vector<std::string> after;
    int32_t score;
    std::vector<std::string> opponent;  // side 1's bottom row after
  } cases[] = {
      {"three stay", {"111.....", "2......."}, 14, 0, {"111.....", "2......."}, 0, {"........"}},
      {"a line of 4", {"11112...", "3333...."}, 13, 0, {"11112...", "........"}, 300, {"........"}},
      {"an L of 4, the ball above falls",
       {"1.......", "1.......", "11......", "2......."},
       14,
       0,
       {"2.......", "........"},
       300,
       {"........"}},
      // A cell reached along two paths before it is expanded counts twice:
      // the square counts five.
      {"a 2x2 square",
       {"22......", "22......", "3......."},
       14,
       0,
       {"3.......", "........"},
       500,
       {"........"}},
      // Three of the six balls of a 2x3 block are reached twice: nine, so
      // 13 points and nine stones (a second row begins in column 0).
      {"a 2x3 block", {"666.....", "666....."}, 14, 0, {"........"}, 13, {"SSSSSSSS"}},
      {"a group of 6 pushes 6 stones",
       {"444444..", "5......."},
       14,
       2,
       {"5.......", "........"},
       9,
       {"SSSSSS.."}},
      {"stones never link",
       {"SSSS....", "1......."},
       14,
       0,
       {"SSSS....", "1......."},
       0,
       {"........"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lay(0, c.board);
    Lay(1, {});
    game->FScore = {0, 0};
    game->ResolveGroup(c.row, c.column, 0);
    EXPECT_EQ(Read(0, c.after.size()), c.after);
    EXPECT_EQ(game->FScore[0], c.score);
    EXPECT_EQ(Read(1, 1), c.opponent);
    for (int r = 0; r < Tzuvy_MagicBall::kRows; ++r)
      for (int col = 0; col < Tzuvy_MagicBall::kColumns; ++col)
        EXPECT_TRUE(game->Cell(0, r, col).FUnvisited) << "every listed cell is unmarked again";
  }
}

// A landing in row 0 ends the game at the next landing check; 31 ticks
// later the game ends and the lost duel gives the script result 0.
TEST_F(MagicBall, AToppedOutBoardLosesAndTheEndFollowsThirtyOneTicksLater) {
  Lay(0, {});
  Lay(1, {});
  game->Cell(0, 0, 5).FKind = 3;
  game->Cell(0, 0, 5).FInPlay = game->Cell(0, 0, 5).FShown = true;
  Frame();
  EXPECT_EQ(game->FState, 5);
  EXPECT_EQ(game->FResult, 0);
  EXPECT_EQ(game->GetOutcome(), 1);
  Frames(30);
  EXPECT_TRUE(Running());
  Frames(1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kEndNotice, kBusyOff}));
  Frame();
  EXPECT_TRUE(notices.lines.empty());
}

TEST_F(MagicBall, BothToppedOutTheHigherScoreWinsAndATieCountsAsSuccess) {
  struct Case {
    int32_t mine, theirs;
    int outcome;
  } cases[] = {{10, 5, 0}, {5, 10, 1}, {7, 7, 0}};
  for (const Case& c : cases) {
    Lay(0, {});
    Lay(1, {});
    for (int s = 0; s < 2; ++s) {
      game->Cell(s, 0, 2).FKind = 1;
      game->Cell(s, 0, 2).FInPlay = game->Cell(s, 0, 2).FShown = true;
    }
    game->FState = 4;
    game->FScore = {c.mine, c.theirs};
    Frame();
    EXPECT_EQ(game->FResult, 2);
    EXPECT_EQ(game->GetOutcome(), c.outcome) << c.mine << " to " << c.theirs;
  }
}

TEST_F(MagicBall, KeysSteerUntilTheBallOverlapsTheNextColumnAndDownScores) {
  Lay(0, {"........", "........", "........", "........", ".....1.."});  // a ball in row 10
  game->FColumn[0] = 4;
  game->FFall[0] = 25 * 9;  // exactly level with the ball's top: allowed
  Key(0x27);
  EXPECT_EQ(game->FColumn[0], 5);
  Key(0x25);
  game->FFall[0] = 25 * 9 + 1;  // now overlapping
  Key(0x27);
  EXPECT_EQ(game->FColumn[0], 4);
  const int32_t score = game->FScore[0];
  Key(0x28);
  EXPECT_EQ(game->FFall[0], 25 * 9 + 11);
  EXPECT_EQ(game->FScore[0], score + 1);
}

// The computer goes for the gap between two balls of its falling ball's
// colour, one column a step, and drops only over its target.
TEST_F(MagicBall, TheComputerAimsBetweenTwoBallsOfItsColour) {
  Lay(0, {});
  Lay(1, {"..2.2..."});
  game->FFalling[1].FKind = 2;
  game->FColumn[1] = 0;
  game->FFall[1] = 0;
  Frames(26);  // a column step every 500 ms
  EXPECT_EQ(game->FTarget, 3);
  EXPECT_EQ(game->FColumn[1], 1);
  const int32_t onTheWay = game->FFall[1];
  Frames(26);
  EXPECT_EQ(game->FColumn[1], 2);
  // On the way only gravity moves it (a pixel every 150 ms).
  EXPECT_LE(game->FFall[1], onTheWay + 4);
  Frames(26);
  EXPECT_EQ(game->FColumn[1], 3);
  // Over the target it drops 9 px every 100 ms besides.
  const int32_t fall = game->FFall[1];
  Frames(25);
  EXPECT_GE(game->FFall[1], fall + 9 * 4) << "drops over the target";
}

// The player's ball steered with the keys into the corner of an L of its
// colour lands there and closes a 2x2 square: counted five, it scores 500.
TEST_F(MagicBall, ALandingThatClosesASquareScoresFive) {
  Lay(0, {"22......", "2......."});
  Lay(1, {});
  game->FFalling[0].FKind = 2;
  ASSERT_EQ(game->FColumn[0], 3);
  Key(0x25);
  Key(0x25);
  ASSERT_EQ(game->FColumn[0], 1);
  game->FScore = {0, 0};
  for (int i = 0; i < 40 && game->FPhase[0] == 1; ++i) Key(0x28);
  const int32_t keyPoints = game->FScore[0];
  Frame();
  EXPECT_EQ(game->FPhase[0], 2) << "it exploded";
  EXPECT_EQ(game->FScore[0], keyPoints + 500);
  EXPECT_EQ(Read(0, 2), (std::vector<std::string>{"........", "........"}));
}

// The computer's drops are not held at the bottom: a drop may take its ball
// past 350 px, and the landing check then puts it in row 14.
TEST_F(MagicBall, TheComputersDropMayPassTheBottomAndStillLands) {
  Lay(0, {});
  Lay(1, {});
  game->FColumn[1] = 0;  // the first empty cell from the bottom is its target
  game->FFall[1] = 342;  // the first drop comes before the first gravity step
  for (int i = 0; i < 100 && !game->Cell(1, 14, 0).Holds(); ++i) Frame();
  ASSERT_TRUE(game->Cell(1, 14, 0).Holds());
  EXPECT_GT(game->FFall[1], Tzuvy_MagicBall::kMaxFall) << "dropped past the bottom, then landed";
  EXPECT_EQ(game->FPhase[1], 3);
}

}  // namespace
