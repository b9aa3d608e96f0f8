// The jigsaw played by presses and releases through the scene's game input
// on the stepped clocks: where a dragged piece lands, the levels of game
// 24, the win and the loss with their results, and the grid lines over the
// composed frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/morv_jigsaw.h"
#include "platform/surface.h"
#include "sampledata/minigame_arena_pictures.h"

namespace {

using namespace minigamestest;

class Jigsaw : public MiniGameFixture {
 public:
  void WriteArchives() override {
    MiniGameFixture::WriteArchives();
    std::vector<sampledata::MrgEntryData> game4 = sampledata::MorvGame4GameEntries();
    for (auto& e : sampledata::MorvGame4ArenaEntries()) game4.push_back(std::move(e));
    sampledata::WriteMrg(dir.str() + "pic/MorvGame4.mrg", std::move(game4));
  }
  TMorv_Jigsaw* Start(int32_t selector) {
    StartByEffect(selector, 3, -1);
    TMorv_Jigsaw* game = Game<TMorv_Jigsaw>();
    EXPECT_NE(game, nullptr) << "game " << selector << " makes the jigsaw";
    return game;
  }
  // The middle of tray slot s and of board cell c on the screen.
  static void TrayPoint(const TMorv_Jigsaw& g, int s, int32_t& x, int32_t& y) {
    const TRect r = g.CellRect(s);
    x = TMorv_Jigsaw::kTrayLeft + (r.Left + r.Right) / 2;
    y = TMorv_Jigsaw::kTop + (r.Top + r.Bottom) / 2;
  }
  static void CellPoint(const TMorv_Jigsaw& g, int c, int32_t& x, int32_t& y) {
    const TRect r = g.CellRect(c);
    x = TMorv_Jigsaw::kBoardLeft + (r.Left + r.Right) / 2;
    y = TMorv_Jigsaw::kTop + (r.Top + r.Bottom) / 2;
  }
  void Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    Press(x0, y0);
    Release(x1, y1);
  }
  void TrayToCell(TMorv_Jigsaw& g, int s, int c) {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    TrayPoint(g, s, x0, y0);
    CellPoint(g, c, x1, y1);
    Drag(x0, y0, x1, y1);
  }
  // Every tray piece onto its own cell; the last one completes the board.
  void Solve(TMorv_Jigsaw& g) {
    const std::vector<uint8_t> order = g.FOrder;
    const size_t pieces = g.FPieceCount;
    for (size_t s = 0; s < pieces; ++s) TrayToCell(g, static_cast<int>(s), order[s]);
  }
};

// The cases of a press and its release: the piece's records afterwards.
TEST_F(Jigsaw, APieceLandsOnlyOnAFreeBoardCellAndBoardPiecesTradePlaces) {
  TMorv_Jigsaw* g = Start(33);  // 32 pieces of 80x60
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FPieceCount, 32);
  const uint8_t p0 = g->FOrder[0], p1 = g->FOrder[1], p2 = g->FOrder[2];

  TrayToCell(*g, 0, 5);  // onto a free cell
  EXPECT_TRUE(g->FBoard[5].Present);
  EXPECT_EQ(g->FBoard[5].Number, p0);
  EXPECT_EQ(g->FTray[p0].Present, 0);
  EXPECT_EQ(g->FTraySel, -1);

  TrayToCell(*g, 1, 5);  // onto the occupied cell: back to the tray
  EXPECT_EQ(g->FBoard[5].Number, p0);
  EXPECT_EQ(g->FTray[p1].Present, 1);

  struct Miss {
    int32_t x, y;
    const char* where;
  } misses[] = {{500, 200, "over the tray"}, {760, 100, "right of the tray"},
                {10, 300, "left of the board"}, {200, 520, "below the board"}};
  for (const Miss& m : misses) {
    int32_t x = 0, y = 0;
    TrayPoint(*g, 1, x, y);
    Drag(x, y, m.x, m.y);
    EXPECT_EQ(g->FTray[p1].Present, 1) << m.where;
    EXPECT_EQ(g->FTraySel, -1) << m.where;
  }

  TrayToCell(*g, 2, 9);
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  CellPoint(*g, 5, x0, y0);
  CellPoint(*g, 9, x1, y1);
  Drag(x0, y0, x1, y1);  // onto another piece: they trade places
  EXPECT_EQ(g->FBoard[9].Number, p0);
  EXPECT_EQ(g->FBoard[5].Number, p2);
  CellPoint(*g, 20, x1, y1);
  Drag(x0, y0, x1, y1);  // onto an empty cell: it moves there
  EXPECT_EQ(g->FBoard[20].Number, p2);
  EXPECT_FALSE(g->FBoard[5].Present);
  CellPoint(*g, 20, x0, y0);
  Drag(x0, y0, 500, 200);  // outside the board: it stays
  EXPECT_EQ(g->FBoard[20].Number, p2);
  EXPECT_EQ(g->FBoardSel, -1);

  // Presses on an emptied tray slot or an empty board cell select nothing.
  TrayPoint(*g, 0, x0, y0);
  Press(x0, y0);
  EXPECT_EQ(g->FTraySel, -1);
  CellPoint(*g, 0, x0, y0);
  Press(x0, y0);
  EXPECT_EQ(g->FBoardSel, -1);
  // The right button selects nothing either.
  TrayPoint(*g, 3, x0, y0);
  Press(x0, y0, 1);
  EXPECT_EQ(g->FTraySel, -1);
}

// Game 24 plays three levels: a completed board leads into the next grid,
// whose tray keeps the earlier pieces' slots; the third board wins, and the
// game ends 4 s later with result 1 and the follow-up of a win.
TEST_F(Jigsaw, GameTwentyFourClimbsThreeLevelsAndWins) {
  TMorv_Jigsaw* g = Start(24);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
  EXPECT_EQ(g->FLevel, 1);
  EXPECT_EQ(g->FSecondsLeft, 300);
  EXPECT_NE(g->FPictureNames[1], g->FPictureNames[2]);
  EXPECT_NE(g->FPictureNames[2], g->FPictureNames[3]);
  EXPECT_EQ(g->FThumbNames[2], g->FPictureNames[2].substr(0, 1) + "S" + g->FPictureNames[2][2]);
  const std::vector<uint8_t> first = g->FOrder;
  ASSERT_EQ(first.size(), 50u);
  Frames(60);  // the countdown has run a second
  Solve(*g);
  EXPECT_EQ(g->FLevel, 2);
  EXPECT_EQ(g->FPieceCount, 75);
  EXPECT_EQ(g->FColumns, 5);
  EXPECT_EQ(g->FPieceHeight, 32);
  EXPECT_EQ(g->FSecondsLeft, 300) << "the countdown starts again";
  ASSERT_EQ(g->FOrder.size(), 75u);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), g->FOrder.begin()));
  EXPECT_EQ(std::set<uint8_t>(g->FOrder.begin() + 50, g->FOrder.end()).size(), 25u);
  EXPECT_GE(*std::min_element(g->FOrder.begin() + 50, g->FOrder.end()), 50);
  for (const JigsawPiece& b : g->FBoard) EXPECT_FALSE(b.Present);
  Solve(*g);
  EXPECT_EQ(g->FLevel, 3);
  EXPECT_EQ(g->FPieceCount, 100);
  EXPECT_FALSE(g->FWon);
  Solve(*g);
  EXPECT_TRUE(g->FWon);
  // 4 s after the countdown's last step, which lies up to a second back.
  Frames(148);
  EXPECT_TRUE(Running());
  Frames(52);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 1);
}

// A one-level variant is solved only with every cell holding its own piece.
TEST_F(Jigsaw, TheBoardIsSolvedOnlyWithEveryPieceInItsOwnCell) {
  struct Case {
    int32_t selector;
    uint8_t pieces, columns, rows;
    int16_t seconds;
  } cases[] = {{33, 32, 4, 8, 180}, {34, 48, 8, 6, 240}, {35, 64, 8, 8, 600}};
  for (const Case& c : cases) {
    Logged([&] { scene->StartMiniGame(c.selector); });
    TMorv_Jigsaw* g = Game<TMorv_Jigsaw>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FLevel, 3);
    EXPECT_EQ(g->FPieceCount, c.pieces);
    EXPECT_EQ(g->FColumns, c.columns);
    EXPECT_EQ(g->FRows, c.rows);
    EXPECT_EQ(g->FSecondsLeft, c.seconds);
    // Every piece placed but the first two swapped: not solved.
    const std::vector<uint8_t> order = g->FOrder;
    for (size_t s = 0; s < order.size(); ++s) {
      const int cell = order[s] == 0 ? 1 : order[s] == 1 ? 0 : order[s];
      TrayToCell(*g, static_cast<int>(s), cell);
    }
    EXPECT_FALSE(g->FWon) << c.selector;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    CellPoint(*g, 0, x0, y0);
    CellPoint(*g, 1, x1, y1);
    Drag(x0, y0, x1, y1);
    EXPECT_TRUE(g->FWon) << c.selector;
  }
}

// The frame whose tick takes the countdown to 0 shows "Loser!"; the game
// ends with result 0 at the first draw more than 3 s later and presses no
// longer move pieces.
TEST_F(Jigsaw, TheCountdownRunningOutLoses) {
  TMorv_Jigsaw* g = Start(33);
  ASSERT_NE(g, nullptr);
  qel_GameResult = 7;
  for (int i = 0; i < 10000 && g->FSecondsLeft > 1; ++i) Frame();
  EXPECT_EQ(g->FSecondsLeft, 1);
  Frames(51);
  EXPECT_TRUE(g->FLost);
  EXPECT_EQ(g->FSecondsLeft, 0);
  int32_t x = 0, y = 0;
  TrayPoint(*g, 0, x, y);
  Press(x, y);
  EXPECT_EQ(g->FTraySel, -1);
  Frames(149);
  EXPECT_TRUE(Running());
  Frames(2);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
}

// The item game 50 uses the first item 58464 of bag 3 at its win; without
// one it wins all the same.
TEST_F(Jigsaw, TheItemGameUsesItsItemAtTheWin) {
  for (const bool withItem : {false, true}) {
    if (withItem) {
      qel_Role1->FBagLength[3] = 10;  // as the bag list sets it
      qel_Role1->SetBagEntry(3, 4, TMorv_Jigsaw::kJigsawItem, 0, 0);
    }
    Logged([&] { scene->StartMiniGame(50); });
    TMorv_Jigsaw* g = Game<TMorv_Jigsaw>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FPieceCount, 32);
    Sent();
    Solve(*g);
    Frames(210);
    EXPECT_FALSE(Running());
    EXPECT_EQ(qel_GameResult, 1);
    const std::vector<std::string> sent = Sent();
    const bool used = std::any_of(sent.begin(), sent.end(), [](const std::string& b) {
      return b.find("\x60\xe4") != std::string::npos;  // the item's code
    });
    EXPECT_EQ(used, withItem) << (withItem ? "with" : "without") << " the item";
  }
}

// The grid over the composed frame: green over the board, red over the
// tray, one line per row and column edge; the board's right edge, drawn
// after the tray's left one, is green.
TEST_F(Jigsaw, TheGridLinesLieOverTheComposedFrame) {
  TMorv_Jigsaw* g = Start(33);  // 80x60 cells
  ASSERT_NE(g, nullptr);
  plat::Surface back(800, 600);
  back.Fill(0x1234);
  scene->DrawGameOverlay(back);
  constexpr uint16_t kGreen = 0x0400, kRed = 0xF800;
  struct Probe {
    int32_t x, y;
    uint16_t colour;
  } probes[] = {{34, 4, kGreen},   {200, 64, kGreen},  {353, 484, kGreen}, {114, 300, kGreen},
                {434, 30, kRed},   {354, 30, kGreen},   {600, 124, kRed},   {673, 484 - 60, kRed},  {674, 300, kRed},
                {200, 65, 0x1234}, {113, 300, 0x1234}, {675, 300, 0x1234},    {33, 4, 0x1234},
                {200, 485, 0x1234}};
  for (const Probe& p : probes)
    EXPECT_EQ(back.PixelAt(p.x, p.y), p.colour) << p.x << "," << p.y;
}

}  // namespace
