// Chinese chess: the move rules on small positions, the check scan, and the
// table game driven through message 184, the mouse and the frames as the
// running client drives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "features/tablegames/boardgames/chinese_chess.h"
#include "features/tablegames/table_fixture.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/chess_mahjong_pictures.h"
#include "sampledata/film_writer.h"
#include "gui/text/text_test_fixture.h"

namespace {

using namespace tablegames_test;
using testsupport::Bytes;

using TPlacement = std::vector<std::pair<uint8_t, uint8_t>>;  // piece, point (local view)

// A board of the given pieces only (every other piece taken), or the
// starting position when the list is empty.
TChessBoard Position(const TPlacement& pieces, bool firstSeat = true) {
  TChessBoard b;
  b.FFirstSeat = firstSeat;
  b.PlacePieces();
  if (pieces.empty()) return b;
  for (auto& p : b.FPoints) p.Side = p.General = 0;
  for (uint8_t n = 1; n <= 32; ++n) b.TakePiece(n);
  for (const auto& [n, at] : pieces) {
    b.FPieces[n].Captured = 0;
    b.SetPiecePoint(n, at);
    b.FPoints[at].Side = n <= 16 ? 1 : 2;
    if (n == 1 || n == 17) b.FPoints[at].General = 1;
  }
  return b;
}

TEST(ChessRules, EachKindsMovesAndItsLimits) {
  struct Case {
    const char* what;
    TPlacement position;  // empty: the starting position
    uint8_t piece, to;
    bool allowed;
  };
  // Generals on 86 and 4 (another column) leave the files open.
  const TPlacement generals = {{1, 86}, {17, 4}};
  const auto with = [&](TPlacement more) {
    more.insert(more.begin(), generals.begin(), generals.end());
    return more;
  };
  const std::vector<Case> cases = {
      {"horse, two up one left", {}, 8, 64, true},
      {"horse blocked at its leg", with({{8, 64}, {12, 55}}), 8, 47, false},
      {"horse, one up two right", with({{8, 64}}), 8, 57, true},
      {"horse on column 1 does not wrap to column 8", with({{8, 10}}), 8, 17, false},
      {"horse on column 9 does not wrap to column 2", with({{8, 18}}), 8, 11, false},
      {"elephant over an empty eye", {}, 4, 64, true},
      {"elephant with a blocked eye", with({{4, 84}, {12, 74}}), 4, 64, false},
      {"elephant never crosses the river", with({{4, 48}}), 4, 28, false},
      {"chariot up an open file", {}, 6, 64, true},
      {"chariot through a piece", {}, 6, 46, false},
      {"chariot onto an own piece", {}, 6, 83, false},
      {"cannon captures over one screen", {}, 10, 2, true},
      {"cannon captures without a screen", {}, 10, 20, false},
      {"cannon onto an empty point over a screen", {}, 10, 11, false},
      {"cannon slides to an empty point", {}, 10, 67, true},
      {"soldier forward", {}, 12, 46, true},
      {"soldier sideways before the river", {}, 13, 56, false},
      {"soldier sideways after the river", with({{12, 37}}), 12, 38, true},
      {"soldier on 37 does not step to 36 (another row)", with({{12, 37}}), 12, 36, false},
      {"soldier never goes back", with({{12, 37}}), 12, 46, false},
      {"advisor corner to centre", {}, 2, 77, true},
      {"advisor out of its points", {}, 2, 76, false},
      {"general steps up", {}, 1, 77, true},
      {"general leaves the palace", {{1, 76}, {17, 4}}, 1, 75, false},
      {"general onto an own piece", {}, 1, 85, false},
      {"general onto the open file of the other", {{1, 85}, {17, 5}}, 1, 86, false},
      {"general onto a covered file", {{1, 85}, {17, 5}, {12, 50}}, 1, 86, true},
      {"a piece that opens the file", {{1, 86}, {17, 5}, {6, 50}}, 6, 49, false},
      {"taking the general is never refused", {{1, 86}, {17, 5}, {6, 50}}, 6, 5, true},
      // Only the open file between the generals is the client's to refuse;
      // a general left to another piece is judged by the server.
      {"leaving the own general to a chariot", {{1, 86}, {17, 4}, {6, 77}, {22, 14}}, 6, 76, true},
      {"leaving the own general to a horse", {{1, 86}, {17, 4}, {24, 58}}, 1, 77, true},
      {"leaving the own general to a soldier", {{1, 86}, {17, 4}, {28, 68}}, 1, 77, true},
      {"taking the checking piece", {{1, 86}, {17, 4}, {6, 76}, {22, 77}}, 6, 77, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TChessBoard b = Position(c.position);
    const uint8_t from = b.FPieces[c.piece].Point;
    const TChessBoard before = b;
    EXPECT_EQ(b.TryMove(c.piece, c.to), c.allowed);
    if (!c.allowed) {
      EXPECT_EQ(b.FPieces[c.piece].Point, from);
      EXPECT_EQ(b.FPoints[from].Side, before.FPoints[from].Side);
      EXPECT_EQ(b.FPoints[c.to].Side, before.FPoints[c.to].Side);
      continue;
    }
    EXPECT_EQ(b.FPieces[c.piece].Point, c.to);
    EXPECT_EQ(b.FPoints[from].Side, 0);
    const uint8_t taken = before.PieceOn(c.to);
    EXPECT_EQ(b.FCaptured, taken);
    if (taken) {
      EXPECT_EQ(b.FPieces[taken].Captured, 1);
    }
  }
}

TEST(ChessRules, TheSecondMoverSeesTheBoardTurned) {
  const TChessBoard b = Position({}, false);
  EXPECT_EQ(b.FPieces[17].Point, 86);
  EXPECT_EQ(b.FPieces[1].Point, 5);
  for (uint8_t n = 28; n <= 32; ++n) EXPECT_EQ(b.FPieces[n].Point, 63 - 2 * (n - 28));
  EXPECT_EQ(b.FirstMoverGeneralPoint(), 5);
  EXPECT_EQ(b.SecondMoverGeneralPoint(), 86);
  EXPECT_EQ(TChessBoard::MirrorPoint(86), 5);
  TChessBoard moving = b;
  EXPECT_TRUE(moving.TryMove(17, 77));
  EXPECT_FALSE(moving.TryMove(1, 14));  // not the local player's piece
}

TEST(ChessRules, TheCheckScanNamesTheFirstAttackerAndChangesNothing) {
  struct Case {
    const char* what;
    TPlacement position;
    TChessCheck want;
  };
  const std::vector<Case> cases = {
      {"a chariot on the general's file", {{1, 86}, {17, 4}, {6, 40}}, {6, 40, 4}},
      {"a horse", {{1, 86}, {17, 4}, {8, 15}}, {8, 15, 4}},
      {"a cannon over a screen", {{1, 86}, {17, 4}, {10, 31}, {18, 13}}, {10, 31, 4}},
      {"the first point in order wins", {{1, 86}, {17, 4}, {7, 3}, {6, 40}}, {7, 3, 4}},
      {"an advisor is never examined", {{1, 86}, {17, 5}, {2, 14}}, {}},
      {"no general to attack", {{1, 86}, {6, 40}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TChessBoard b = Position(c.position);
    b.FSelected = 1;
    const TChessCheck got = b.CheckScan();
    EXPECT_EQ(got.Piece, c.want.Piece);
    EXPECT_EQ(got.Point, c.want.Point);
    EXPECT_EQ(got.Target, c.want.Target);
    EXPECT_EQ(b.FSelected, 1);
  }
}

// --- the table

class ChessTable : public TableGames {
 protected:
  // The own role sits second at table 2; the server starts a game in which
  // firstMover moves first.
  Tquov_ChessMan& Start(int32_t firstMover, uint8_t minutes = 10) {
    StartAt(2, 2, minutes);
    Table(76, Bytes().u32(static_cast<uint32_t>(firstMover)).u32(500).u32(700).s);
    Sent();
    auto* g = dynamic_cast<Tquov_ChessMan*>(Scene().FGame.get());
    EXPECT_NE(g, nullptr);
    return *g;
  }
  // A drag from one local point to another, as the mouse makes it.
  void Drag(uint8_t from, uint8_t to) {
    const int32_t fx = ChessPointX(from) + 20, fy = ChessPointY(from) + 20;
    const int32_t tx = ChessPointX(to) + 20, ty = ChessPointY(to) + 20;
    Scene().GameMouseDown(0, 0, fx, fy);
    Scene().GameMouseMove(0, tx, ty);
    Scene().GameMouseUp(0, 0, tx, ty);
  }
  void Frame(uint32_t ms = 20) {
    qel_NowTime += ms;
    Scene().DrawGameMode();
  }
  static std::string Request(uint8_t sub, const std::string& rest) {
    return Bytes().u8(152).u8(sub).s + rest;
  }
};

TEST_F(ChessTable, TheSecondMoverSendsFirstMoverPointsAndTakesTheReplyTurned) {
  Tquov_ChessMan& g = Start(kFoe);
  EXPECT_FALSE(g.FFirstSeat);
  EXPECT_FALSE(g.FMyTurn);
  EXPECT_EQ(g.FOwnBalance, 700);
  EXPECT_EQ(g.FOppName, "foe");
  // Not the own turn: a drag moves nothing.
  Drag(86, 77);
  EXPECT_TRUE(Sent().empty());
  // The opponent's soldier 55 -> 46 in his numbering lands on 36 -> 45.
  Table(70, Bytes().u8(12).u8(55).u8(46).s);
  EXPECT_TRUE(g.FMyTurn);
  EXPECT_EQ(g.FPieces[12].Point, 45);
  EXPECT_EQ(g.FPoints[36].Side, 0);
  EXPECT_EQ(g.FPoints[45].Side, 1);
  EXPECT_EQ(g.FPieces[12].Marked, 1);
  Drag(86, 77);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Request(0x3C, Bytes().u8(2).u8(17).u8(5).u8(14).u8(0).s)});
  EXPECT_FALSE(g.FMyTurn);
  EXPECT_EQ(g.FPieces[17].Point, 77);
}

TEST_F(ChessTable, ACaptureSendsThePieceTakenAndARefusedDropPutsThePieceBack) {
  Tquov_ChessMan& g = Start(kOwn);
  ASSERT_TRUE(g.FFirstSeat);
  // A drop on an own piece: nothing goes out, the piece stays marked.
  Drag(82, 83);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(g.FPieces[6].Point, 82);
  EXPECT_EQ(g.FPieces[6].Marked, 1);
  EXPECT_TRUE(g.FMyTurn);
  // A drop outside every point makes no move either.
  Scene().GameMouseDown(0, 0, ChessPointX(82) + 20, ChessPointY(82) + 20);
  Scene().GameMouseUp(0, 0, 100, 100);
  EXPECT_TRUE(Sent().empty());
  // The central cannon: the own and the opponent's soldiers screen it.
  Drag(65, 68);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Request(0x3C, Bytes().u8(2).u8(10).u8(65).u8(68).u8(0).s)});
  // The opponent's central soldier steps aside; the other cannon takes a
  // horse over the opponent's cannon (the piece taken is the move's last
  // byte), and the scan finds the central cannon giving check: the check
  // names the piece, its point and the general's.
  Table(70, Bytes().u8(30).u8(32).u8(33).s);
  // A refused drop moves nothing, but the scan after it finds the check
  // that the opponent's step left on the board.
  Drag(82, 83);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(0x42, Bytes().u8(2).u8(10).u8(68).u8(5).s)});
  EXPECT_TRUE(g.FMyTurn);
  Drag(71, 8);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{Request(0x3C, Bytes().u8(2).u8(11).u8(71).u8(8).u8(25).s),
                                      Request(0x42, Bytes().u8(2).u8(10).u8(68).u8(5).s)}));
  EXPECT_EQ(g.FPieces[25].Captured, 1);
  EXPECT_EQ(g.FCaptured, 0);
}

TEST_F(ChessTable, MessagesOfEachSubCodeAndBodiesCutShortOrOutOfRange) {
  Tquov_ChessMan& g = Start(kFoe);
  struct Case {
    const char* what;
    uint8_t sub;
    std::string body;
    bool changes;  // the opponent's move count, the turn or a flag
  };
  const std::vector<Case> cases = {
      {"move cut short", 70, Bytes().u8(12).u8(55).s, false},
      {"piece 0", 70, Bytes().u8(0).u8(55).u8(46).s, false},
      {"piece 33", 70, Bytes().u8(33).u8(55).u8(46).s, false},
      {"point 91", 70, Bytes().u8(12).u8(55).u8(91).s, false},
      {"point 0", 70, Bytes().u8(12).u8(0).u8(46).s, false},
      {"draw answer cut short", 73, "", false},
      {"result cut short", 74, Bytes().u32(kFoe).s, false},
      {"clock cut short", 75, Bytes().u16(1).u8(1).u16(1).s, false},
      {"new game cut short", 76, Bytes().u32(kOwn).u32(1).u16(0).s, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table(c.sub, c.body);
    EXPECT_FALSE(g.FMyTurn);
    EXPECT_FALSE(g.FGameOver);
    EXPECT_EQ(g.FOppMoves, 0);
    EXPECT_FALSE(g.FFirstSeat);
    EXPECT_FALSE(g.FDrawAnswer[1] || g.FDrawAnswer[2]);
  }
  // Without its fourth byte a move takes nothing; with it, that piece.
  Table(70, Bytes().u8(6).u8(82).u8(1).s);  // the opponent's chariot onto the own on 90
  EXPECT_EQ(g.FPieces[22].Captured, 0);
  Table(70, Bytes().u8(7).u8(90).u8(9).u8(22).s);
  EXPECT_EQ(g.FPieces[22].Captured, 1);
  EXPECT_EQ(g.FPieces[22].Point, 0);
  EXPECT_EQ(g.FPieces[6].Marked, 0);
  EXPECT_EQ(g.FPieces[7].Marked, 1);
  // A move of the piece taken names no piece on the board: nothing moves.
  Table(70, Bytes().u8(22).u8(90).u8(81).s);
  EXPECT_EQ(g.FPieces[22].Captured, 1);
  EXPECT_EQ(g.FPieces[22].Point, 0);
  EXPECT_EQ(g.FPieces[7].Marked, 1);
  // Flags and the draw answer.
  Table(71, "");
  Table(78, "");
  Table(73, Bytes().u8(2).s);
  EXPECT_TRUE(g.FLost);
  EXPECT_TRUE(g.FCheck);
  EXPECT_TRUE(g.FDrawAnswer[2]);
  // The refusal shows for five seconds.
  Frame(4990);
  EXPECT_TRUE(g.FDrawAnswer[2]);
  Frame(20);
  EXPECT_FALSE(g.FDrawAnswer[2]);
  // A result names the banner by whose it is.
  Table(74, Bytes().u32(kFoe).u8(3).s);
  EXPECT_TRUE(g.FGameOver);
  EXPECT_TRUE(g.FResultBanner[6]);
  // A new game resets it all; the own role moves first this time.
  Table(76, Bytes().u32(kOwn).u32(1).u32(2).s);
  EXPECT_TRUE(g.FFirstSeat);
  EXPECT_TRUE(g.FMyTurn);
  EXPECT_FALSE(g.FGameOver || g.FLost || g.FCheck);
  EXPECT_EQ(g.FPieces[1].Point, 86);
  EXPECT_EQ(g.FOwnBalance, 2);
}

TEST_F(ChessTable, ClocksShowTheUsedTimeAndTheOwnTimeOutGoesOutOnce) {
  Tquov_ChessMan& g = Start(kOwn, 10);
  // The own side (first mover) used 300 s; the opponent is to move after
  // the own move, so the own clock is the stopped one.
  Drag(82, 73);
  Sent();
  Table(75, Bytes().u16(300).u8(1).u16(20).u8(0).s);
  EXPECT_EQ(g.FFrozenClock, G("5分0秒"));
  EXPECT_EQ(g.FOwnMoves, 1);
  EXPECT_EQ(g.FOppMoves, 0);
  // The opponent's clock running out sends nothing.
  Frame(600000);
  EXPECT_EQ(g.RunningClockText(g.FOppClockMark, false), G("0分0秒"));
  EXPECT_TRUE(Sent().empty());
  // The own clock on the own turn: its text counts down, then at zero the
  // time-out goes out once and the turn ends.
  Table(70, Bytes().u8(22).u8(1).u8(10).s);
  Table(75, Bytes().u16(353).u8(1).u16(20).u8(1).s);
  EXPECT_EQ(g.RunningClockText(g.FOwnClockMark, true), G("4分7秒"));
  Frame(247001);
  Frame(20);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(0x3F, Bytes().u8(2).u8(2).s)});
  EXPECT_TRUE(g.FTimeUp);
  EXPECT_FALSE(g.FMyTurn);
}

TEST_F(ChessTable, TheDialogsTakeEveryClickAndAnswer) {
  Tquov_ChessMan& g = Start(kOwn);
  Table(72, "");
  // The buttons and the pieces do nothing while the draw offer is shown.
  Scene().GameMouseDown(0, 0, 710, 260);  // resign
  Scene().GameMouseDown(0, 0, 710, 200);  // draw
  Drag(82, 73);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(g.FPieces[6].Point, 82);
  // The own clock runs out while the dialog is up: the time-out is held
  // back.
  Frame(600001);
  EXPECT_TRUE(g.FTimeUp);
  EXPECT_TRUE(Sent().empty());
  Scene().GameMouseDown(0, 0, 570, 305);  // "no"
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(0x3E, Bytes().u8(2).u8(2).s)});
  EXPECT_FALSE(g.FDrawOffered);
  // Resign and offer a draw from the buttons.
  Scene().GameMouseDown(0, 0, 710, 260);
  Scene().GameMouseUp(0, 0, 710, 260);
  Scene().GameMouseDown(0, 0, 710, 200);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(0x3F, Bytes().u8(2).u8(1).s),
                                              Request(0x3D, Bytes().u8(2).s)}));
  // "Yes" to playing on keeps the table; "no" leaves it.
  Table(77, "");
  Scene().GameMouseDown(0, 0, 490, 305);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(0x41, Bytes().u8(2).u8(1).s)});
  Table(77, "");
  Scene().GameMouseDown(0, 0, 570, 305);
  const auto sent = Sent();
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
            (std::vector<std::string>{Request(0x41, Bytes().u8(2).u8(2).s),
                                      Request(0xBE, Bytes().u8(2).u8(3).s),
                                      Request(0x16, Bytes().u8(5).u8(0).s)}));
  EXPECT_EQ(Scene().FGame, nullptr);
}

TEST_F(ChessTable, AResultOfKindTwoLeavesFiveSecondsLater) {
  Start(kOwn);
  Table(77, "");
  Table(74, Bytes().u32(kOwn).u8(2).s);
  auto* g = dynamic_cast<Tquov_ChessMan*>(Scene().FGame.get());
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->FAskContinue);
  EXPECT_TRUE(g->FResultBanner[1]);
  Frame(5000);
  ASSERT_NE(Scene().FGame, nullptr);
  EXPECT_TRUE(Sent().empty());
  Frame(20);
  EXPECT_EQ(Scene().FGame, nullptr);
  const auto sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], Request(0xBE, Bytes().u8(2).u8(3).s));
  EXPECT_EQ(sent[1], Request(0x16, Bytes().u8(5).u8(0).s));
}

TEST_F(ChessTable, TheCommonEndLeavesARunningGameAndOtherwiseOnlyTellsIt) {
  Table(198, Bytes().u8(2).u32(kFoe).u8(2).s);
  EXPECT_EQ(Notices().back(), "foe" + G("离开游戏"));
  EXPECT_TRUE(Sent().empty());
  Start(kOwn);
  Table(198, Bytes().u8(2).u32(kFoe).u8(1).s);
  EXPECT_EQ(Notices().back(), "foe" + G("筹码不足，无法进行游戏..."));
  EXPECT_EQ(Scene().FGame, nullptr);
  const auto sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], Request(0xBE, Bytes().u8(2).u8(3).s));
  // Chess messages with no chess game running are dropped.
  Table(78, "");
  Table(70, Bytes().u8(12).u8(55).u8(46).s);
  EXPECT_EQ(Scene().FGame, nullptr);
}

TEST_F(ChessTable, TheBoardAndThePiecesDrawFromTheSamplePictures) {
  std::filesystem::create_directories(dir_.path() / "pic");
  sampledata::WriteFilmArchives(dir_.str());
  qel_FrameBuffer.SetSize(800, 600);
  Start(kFoe);
  Table(70, Bytes().u8(12).u8(55).u8(46).s);
  Scene().GameMouseMove(0, 10, 590);
  Frame();
  const auto px = [](int32_t x, int32_t y) {
    return qel_FrameBuffer.FPixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
  };
  EXPECT_EQ(px(313, 192), sampledata::kChessWood);
  // The own (second mover's) general at the bottom, the opponent's soldier
  // on 45 in the local view.
  EXPECT_EQ(px(ChessPointX(86) + 7, ChessPointY(86) + 23), sampledata::kBlackPiece);
  EXPECT_EQ(px(ChessPointX(45) + 7, ChessPointY(45) + 23), sampledata::kRedPiece);
  EXPECT_EQ(px(ChessPointX(36) + 7, ChessPointY(36) + 10), sampledata::kChessWood);
  // The own back rank on the board's bottom row (y 434), from its first
  // column (x 269) to its last (x 650).
  for (int32_t x : {269, 316, 363, 411, 460, 507, 553, 603, 650})
    EXPECT_EQ(px(x + 7, 434 + 23), sampledata::kBlackPiece) << x;
}

TEST_F(ChessTable, TheCheckWarningBlinksUnderTheOwnPortrait) {
  std::filesystem::create_directories(dir_.path() / "pic");
  sampledata::WriteFilmArchives(dir_.str());
  qel_FrameBuffer.SetSize(800, 600);
  Start(kFoe);
  texttest::FixtureFonts fonts;  // after the start, which reads the pictures
  const auto green = [](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int n = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x)
        n += qel_FrameBuffer.FPixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] ==
             0x07E0;
    return n;
  };
  const auto atWarning = [&] {
    return green(kChessCheckX - 4, kChessCheckY - 4, kChessCheckX + 40, kChessCheckY + 22);
  };
  // The board does not reach the panel column: each frame starts from a
  // cleared buffer, as the scene's own drawing would give it.
  const auto frame = [&](uint32_t ms) {
    std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0});
    Frame(ms);
  };
  // What the panel shows there of its own, before any check.
  Scene().GameMouseMove(0, 10, 590);
  frame(20);
  const int base = atWarning();
  // The opponent's soldier steps to the river's bank and checks.
  Table(70, Bytes().u8(12).u8(55).u8(46).s);
  Table(78, "");
  frame(20);
  EXPECT_GT(atWarning(), base + 8);
  // The blink: gone for the frame on which its 500 ms pass, back after it.
  frame(500);
  EXPECT_EQ(atWarning(), base);
  frame(20);
  EXPECT_GT(atWarning(), base + 8);
  // Not the local player's turn: no warning.
  Drag(86, 77);
  ASSERT_EQ(Sent().size(), 1u);
  frame(20);
  EXPECT_EQ(atWarning(), base);
}

}  // namespace
