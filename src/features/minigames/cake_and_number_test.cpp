// The cake token search played by presses on the stepped clocks, and the
// countdown board on the pixels of the frame buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "features/minigames/dosk_want_cake.h"
#include "features/minigames/game_kit.h"
#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/morv_number.h"
#include "gui/text/text_test_fixture.h"
#include "tests/support/gbk.h"

namespace {

using namespace minigamestest;
using testsupport::Gbk;

// The middle of a flatbread's cell.
void CellPoint(int cell, int32_t& x, int32_t& y) {
  const TRect r = TDOSK_WantCake::CellRect(cell);
  x = (r.Left + r.Right) / 2;
  y = (r.Top + r.Bottom) / 2;
}

class CakeSearch : public MiniGameFixture {
 public:
  void PressCell(int cell, int button = 0) {
    int32_t x = 0, y = 0;
    CellPoint(cell, x, y);
    Press(x, y, button);
  }
  void PastIntro() { Frames(260); }  // 5.2 s
};

TEST_F(CakeSearch, TheEffectStartsItAndPressesOutsidePlayDoNothing) {
  StartByEffect(22);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
  ASSERT_TRUE(Running());
  TDOSK_WantCake* game = Game<TDOSK_WantCake>();
  ASSERT_NE(game, nullptr) << "game 22 makes the cake search, not the stand-in";
  Frames(100);
  PressCell(1);  // during the introduction
  EXPECT_EQ(game->FTriesLeft, 5);
  EXPECT_FALSE(game->FInputOn);
  PastIntro();
  EXPECT_TRUE(game->FInputOn);
  PressCell(1, 1);  // the right button
  Press(100, 20);   // outside every cell
  EXPECT_EQ(game->FTriesLeft, 5);
  PressCell(7);
  EXPECT_EQ(game->FTriesLeft, 4);
  EXPECT_TRUE(game->FShowFeedback);
  Frames(21);  // the feedback goes after 400 ms
  EXPECT_FALSE(game->FShowFeedback);
}

// Cell 7 lies in none of the four draws' sets: five presses there always
// end the game lost, 3 s after the fifth, with the end's requests.
TEST_F(CakeSearch, FivePressesOnACellThatNeverHoldsTheTokenLose) {
  StartByEffect(22, 3, -1);
  Sent();
  PastIntro();
  TDOSK_WantCake* game = Game<TDOSK_WantCake>();
  ASSERT_NE(game, nullptr);
  for (int i = 0; i < 5; ++i) {
    PressCell(7);
    Frames(25);
  }
  EXPECT_EQ(game->FState, 2);
  EXPECT_FALSE(game->FFound);
  EXPECT_EQ(qel_GameResult, 0);
  PressCell(7);  // after the end nothing counts
  EXPECT_EQ(game->FTriesLeft, 0);
  Frames(150);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->FGame, nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kEndNotice, kBusyOff}));
  Frame();
  EXPECT_TRUE(notices.lines.empty()) << "the script's win follow-up does not run";
}

// Cell 4 is in the first, second and fourth draw's set; the seed of the
// fixture finds the token within the five tries, and the script's win
// follow-up runs.
TEST_F(CakeSearch, AFoundTokenWinsAndRunsTheWinFollowUp) {
  StartByEffect(22, 3, -1);
  Sent();
  PastIntro();
  TDOSK_WantCake* game = Game<TDOSK_WantCake>();
  ASSERT_NE(game, nullptr);
  for (int i = 0; i < 5 && !game->FFound; ++i) {
    PressCell(4);
    Frame();
  }
  ASSERT_TRUE(game->FFound);
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_EQ(game->FState, 2);
  Frames(160);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent(), (std::vector<std::string>{kEndNotice, kBusyOff}));
  Frame();
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("听说镇外的山上长满了草药。")});
}

TEST_F(CakeSearch, TimeRunsOutWithTriesLeftAndTheResultStaysZero) {
  StartByEffect(22);
  Sent();
  TDOSK_WantCake* game = Game<TDOSK_WantCake>();
  ASSERT_NE(game, nullptr);
  Frames(11, 500);   // the introduction
  Frames(200, 500);  // 100 s later
  ASSERT_EQ(scene->FGame.get(), game);
  EXPECT_EQ(game->FState, 2);
  EXPECT_EQ(game->FTriesLeft, 5);
  EXPECT_EQ(qel_GameResult, 0);
  Frames(7, 500);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent(), (std::vector<std::string>{kEndNotice, kBusyOff}));
}

// The introduction's blue line is the game's own text, which promises 20
// seconds (the limit gives 100): every blue pixel of that text, drawn alone,
// is blue on the introduction's frame.
TEST_F(CakeSearch, TheIntroductionPromisesTwentySeconds) {
  StartByEffect(22);
  ASSERT_NE(Game<TDOSK_WantCake>(), nullptr);
  texttest::FixtureFonts fonts;
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0});
  minigames::DrawGameText(271, 50, minigames::kOutlined, minigames::kBlue, 260, 30,
                          "玩家需于 20 秒内找到");
  std::vector<std::pair<int32_t, int32_t>> ink;
  for (int32_t y = 50; y < 80; ++y)
    for (int32_t x = 271; x < 531; ++x)
      if (Pixel(x, y) == minigames::kBlue) ink.emplace_back(x, y);
  ASSERT_GT(ink.size(), 50u);
  Frame();
  int32_t missing = 0;
  for (const auto& [x, y] : ink) missing += Pixel(x, y) != minigames::kBlue;
  EXPECT_EQ(missing, 0);
  qel_Chinese = nullptr;
}

// --- the countdown board

class CountdownBoard : public MiniGameFixture {};

// The board's own colour shows through where no digit stroke lies.
TEST_F(CountdownBoard, OneDigitLargeTwoSmallZeroFromTheSmallStrip) {
  using sampledata::kNumberBoardColour;
  using sampledata::kNumberInk;
  TMorv_Number board;
  struct Probe {
    int32_t x, y;
    bool ink;
  };
  struct Case {
    int32_t number;
    std::vector<Probe> probes;
  } cases[] = {
      // 0: the small 0 centred in the large cell: its left stroke, no middle bar.
      {0, {{112, 76, true}, {120, 89, false}, {96 + 3, 80, false}}},
      // 7: the large 7: top bar and right stroke, no left stroke.
      {7, {{110, 70, true}, {132, 80, true}, {106, 80, false}}},
      // 12: a small 1 (right stroke only) and a small 2 (no upper left stroke,
      // a lower left one).
      {12, {{114, 80, true}, {100, 80, false}, {130, 72, true}, {123, 78, false}, {123, 95, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, 0);
    board.Draw(c.number);
    EXPECT_EQ(Pixel(120, 116), kNumberBoardColour);  // inside the board, below the digits
    EXPECT_EQ(Pixel(89, 60), 0);                     // outside the board
    for (const Probe& p : c.probes)
      EXPECT_EQ(Pixel(p.x, p.y), p.ink ? kNumberInk : kNumberBoardColour) << p.x << "," << p.y;
  }
}

TEST_F(CountdownBoard, NegativeShowsZeroAndThreeDigitsShowTheirFirstTwo) {
  TMorv_Number board;
  board.FX = 300;
  board.FY = 200;
  const auto shot = [&](int32_t n) {
    std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, 0);
    board.Draw(n);
    return std::vector<uint16_t>(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600);
  };
  EXPECT_EQ(shot(-3), shot(0));
  EXPECT_EQ(shot(123), shot(12));
  EXPECT_NE(shot(12), shot(13));
}

}  // namespace
