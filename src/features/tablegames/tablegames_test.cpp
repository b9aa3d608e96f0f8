// The game-table hall, its settings dialogs and the Go and gobang tables,
// driven through message 184, the dialogs' clicks and the games' frames as
// the running client drives them.
#include <gtest/gtest.h>

#include <filesystem>

#include "features/tablegames/casino.h"
#include "features/tablegames/casino_menu.h"
#include "features/tablegames/go_game.h"
#include "features/tablegames/gobang.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "features/tablegames/table_fixture.h"
#include "gui/qel_back_surface.h"
#include "platform/codepage.h"
#include "sampledata/film_writer.h"
#include "sampledata/table_game_pictures.h"
#include "tests/support/ui_pic_cache.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/lobby_service.h"
#include "windows/hud/control_form.h"
#include "windows/hud/sys_button.h"
#include "world/role/role.h"

namespace {

using namespace tablegames_test;
using testsupport::Bytes;

// --- the hall's table list

TEST_F(TableGames, CommandTwentyFourOpensTheKindDialogAndTheListOpensTheHall) {
  ChooseKind(3);  // "五子棋"
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(22).u8(4).u8(1).s});
  EXPECT_EQ(qel_CasinoMenu, nullptr);
  Table(32, TwoSeatEntry(1, 2, 300, "hello", kFoe, 0));
  ASSERT_NE(qel_Casino, nullptr);
  EXPECT_EQ(qel_Casino->FGameKind, 4);
  EXPECT_EQ(qel_Casino->FTableCount, 16);
  const TCasinoTable& t = qel_Casino->FTables[1];
  EXPECT_EQ(t.Status, 2);
  EXPECT_EQ(t.OwnerName, "foe");
  // The stake padded to 22 characters, then the message.
  EXPECT_EQ(t.Description, "300" + std::string(19, ' ') + "hello");
  EXPECT_EQ(qel_Casino->FSlots[0].Seat[0].Name, "foe");
}

TEST_F(TableGames, ListEntriesOfEachKindAndBodiesCutShortOrOutOfRange) {
  struct Case {
    const char* what;
    int kindEntry;  // the entry of the kind dialog
    std::string body;
    std::vector<uint8_t> stored;  // tables stored with status 2
    std::string description;      // of the first stored table
  };
  const std::string go = TwoSeatEntry(3, 2, 50, "ab", kFoe, 0);
  const std::vector<Case> cases = {
      {"two Go tables", 1, go + TwoSeatEntry(9, 2, 1, "", kFoe, kOwn), {3, 9},
       "50" + std::string(20, ' ') + "ab"},
      {"table 0 is read and skipped", 1, TwoSeatEntry(0, 2, 1, "", 0, 0) + go, {3}, ""},
      {"a table above 96 ends the list", 1, go + TwoSeatEntry(97, 2, 1, "", 0, 0) + TwoSeatEntry(4, 2, 1, "", 0, 0), {3}, ""},
      {"a negative stake ends the list", 1, TwoSeatEntry(4, 2, -1, "", 0, 0) + go, {}, ""},
      {"a message running past the body", 1, go + Bytes().u8(5).u8(2).u8(5).u8(1).u32(1).u8(40).raw("xy").s, {3}, ""},
      {"the tile game's stake text", 4,
       Bytes().u8(1).u8(2).u8(7).u8(1).u8(2).str8("m").u32(kFoe).u32(0).u32(0).u32(0).s, {1},
       G("底  10000 - 台  2000") + "  m"},
      {"a stake index outside 1..4 ends the list", 4,
       Bytes().u8(1).u8(2).u8(7).u8(1).u8(5).str8("").u32(0).u32(0).u32(0).u32(0).s, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreeHallWindows();
    OpenHall(c.kindEntry, c.body);
    std::vector<uint8_t> stored;
    for (uint8_t t = 1; t <= 96; ++t)
      if (qel_Casino->FTables[t].Status == 2) stored.push_back(t);
    EXPECT_EQ(stored, c.stored);
    if (!c.description.empty() && !stored.empty()) {
      EXPECT_EQ(qel_Casino->FTables[stored[0]].Description, c.description);
    }
  }
  // Each cut of a Go entry: nothing of the cut entry is stored.
  for (size_t cut = 1; cut < go.size(); ++cut) {
    SCOPED_TRACE(cut);
    FreeHallWindows();
    OpenHall(1, go.substr(0, cut));
    EXPECT_EQ(qel_Casino->FTables[3].Status, 0);
  }
}

TEST_F(TableGames, SeatsJoinAndTheStartHandTheTableToTheScene) {
  StartAt(1, 1, 7);
  EXPECT_EQ(qel_Casino, nullptr);
  EXPECT_EQ(Scene().FGameNo, 36);
  EXPECT_EQ(Scene().FSceneKind, kSceneKindGame);
  EXPECT_EQ(Scene().FTableNo, 2);
  EXPECT_EQ(Scene().FTableSeats, (std::vector<int32_t>{kFoe, kOwn}));
  EXPECT_EQ(Scene().FTableTime, 7);
  EXPECT_EQ(Scene().FTableCoin, 1);
  EXPECT_NE(dynamic_cast<TB_GoGame*>(Scene().FGame.get()), nullptr);
}

// A table game hides the six system buttons for its time and keeps the
// control bar with its chat line, which the player types into.
TEST_F(TableGames, AStartHidesTheSystemButtonsAndKeepsTheControlBar) {
  for (Tqel_SysButton* b : qel_SysButtons) ASSERT_NE(b, nullptr);
  ASSERT_TRUE(qel_ControlForm->Visible);
  StartAt(1, 1, 7);
  qel_MenuHandler->ProcessQueues();
  for (Tqel_SysButton* b : qel_SysButtons) EXPECT_FALSE(b->Visible);
  EXPECT_TRUE(qel_ControlForm->Visible);
  EXPECT_EQ(qel_MenuHandler->Focused, qel_ControlForm->FChatEditor);
  // The opponent leaves: the game ends and the buttons come back.
  Table(38, Bytes().u8(4).u8(2).u32(kFoe).s);
  ASSERT_EQ(Scene().FGame, nullptr);
  qel_MenuHandler->ProcessQueues();
  for (Tqel_SysButton* b : qel_SysButtons) EXPECT_TRUE(b->Visible);
  EXPECT_TRUE(qel_ControlForm->Visible);
}

// The own chips come with 60000 added, hall or no hall; a short body
// changes nothing, and the lowest value wraps as 32 bits do, without an
// overflow.
TEST_F(TableGames, TheOwnChipsAreTheValueLessSixtyThousand) {
  ASSERT_NE(qel_Role1, nullptr);
  const struct {
    std::string body;
    int32_t chips;
  } cases[] = {
      {Bytes().u32(65000).s, 5000},
      {Bytes().u32(1000).s, -59000},
      {Bytes().u16(7).s, -59000},
      {Bytes().u32(0x80000000u).s, 0x7FFF15A0},
  };
  for (const auto& c : cases) {
    Table(43, c.body);
    EXPECT_EQ(qel_Role1->FCasinoChips, c.chips) << testsupport::Hex(c.body);
  }
  EXPECT_EQ(qel_Casino, nullptr);
}

TEST_F(TableGames, TheStartOfAnotherTableOrKindIsIgnored) {
  OpenHall(1, TwoSeatEntry(2, 2, 0, "", kFoe, 0));
  ClickTable(2);
  qel_Casino->Join();
  Table(39, Bytes().u8(1).u8(3).s);
  Table(39, Bytes().u8(4).u8(2).s);
  EXPECT_NE(qel_Casino, nullptr);
  EXPECT_NE(Scene().FSceneKind, kSceneKindGame);
}

// A mahjong table starts only in a mahjong hall at the player's table: a
// server's start of a mahjong table reaches no client without a hall or in
// the hall of any of the five other kinds; the sixth entry, "麻将", opens
// the mahjong hall, where it starts the game.
TEST_F(TableGames, AMahjongStartNeedsTheMahjongHallOfTheSixthEntry) {
  const std::string mahjongStart = Bytes().u8(3).u8(2).s;
  Table(39, mahjongStart);
  EXPECT_EQ(qel_Casino, nullptr);
  EXPECT_NE(Scene().FSceneKind, kSceneKindGame);
  // Each kind's table 2, waiting with the opponent in seat 1.
  const std::string twoSeats = TwoSeatEntry(2, 2, 0, "", kFoe, 0);
  const std::string fourSeats = Bytes().u8(2).u8(2).u8(7).u8(1).u8(2).str8("").u32(kFoe).u32(0).u32(0).u32(0).s;
  for (int entry = 1; entry <= 5; ++entry) {
    SCOPED_TRACE(entry);
    FreeHallWindows();
    OpenHall(entry, entry <= 3 ? twoSeats : fourSeats);
    EXPECT_NE(qel_Casino->FGameKind, 3);
    ClickTable(2);
    qel_Casino->Join();
    Table(36, Bytes().u8(2).s);
    ASSERT_EQ(qel_Casino->FJoinTable, 2) << "seated at table 2 of the hall's own kind";
    Table(37, Bytes().u8(3).u8(2).u32(kOwn).s);
    Table(39, mahjongStart);
    EXPECT_NE(qel_Casino, nullptr) << "the hall stays open";
    EXPECT_NE(Scene().FSceneKind, kSceneKindGame);
    EXPECT_EQ(Scene().FGame, nullptr);
  }
  FreeHallWindows();
  Sent();
  ChooseKind(6);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(22).u8(3).u8(1).s});
  Table(32, Bytes().u8(2).u8(2).u8(15).str8("").u32(kFoe).u32(0).u32(0).u32(0).s);
  ASSERT_NE(qel_Casino, nullptr);
  EXPECT_EQ(qel_Casino->FGameKind, 3);
  ClickTable(2);
  qel_Casino->Join();
  Table(36, Bytes().u8(2).s);
  Table(37, Bytes().u8(3).u8(2).u32(kOwn).s);
  Table(39, mahjongStart);
  EXPECT_EQ(Scene().FSceneKind, kSceneKindGame);
  EXPECT_NE(Scene().FGame, nullptr);
}

TEST_F(TableGames, PagesAndClosingSendTheirRequests) {
  OpenHall(1, "");
  qel_Casino->PreviousPage();
  EXPECT_TRUE(Sent().empty());
  qel_Casino->NextPage();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(22).u8(1).u8(2).s});
  qel_Casino->NextPage();
  EXPECT_TRUE(Sent().empty());
  qel_Casino->CloseWindow();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(22).u8(1).u8(0).s});
  EXPECT_EQ(qel_Casino, nullptr);
}

// --- the settings chain

TEST_F(TableGames, TheSettingsChainSendsTheTableBytesForEachPassCode) {
  struct Case {
    std::string code;  // empty: a public table
    std::string sent;
  };
  for (const Case& c : {Case{"", "      "}, Case{"ab", "ab    "}, Case{"abcdefg", "abcdef"}}) {
    SCOPED_TRACE(c.code);
    FreeHallWindows();
    OpenHall(1, "");
    ClickTable(1);
    ASSERT_NE(qel_CasinoMenu, nullptr);
    ClickEntry(c.code.empty() ? 1 : 2);
    if (!c.code.empty()) {
      EXPECT_EQ(qel_CasinoMenu->FKind, 3);
      Type(c.code);
      PressOk();
    }
    ASSERT_EQ(qel_CasinoMenu->FKind, 4);
    PressOk();  // an empty message
    ClickEntry(1);  // the first coin
    ASSERT_EQ(qel_CasinoMenu->FKind, 13);
    Type("1200");
    PressOk();
    ASSERT_EQ(qel_CasinoMenu->FKind, 5);
    Type("16");
    PressOk();
    EXPECT_EQ(qel_CasinoMenu->FEditor->Text, "");
    Type("12");
    PressOk();
    EXPECT_EQ(qel_CasinoMenu, nullptr);
    const std::vector<std::string> want = {
        Bytes().u8(152).u8(193).u8(1).u8(1).u8(1).u32(1200).s,
        Bytes().u8(152).u8(25).u8(1).u8(1).raw(c.sent).u8(12).raw(G("桌长无讯息留言")).s};
    EXPECT_EQ(Sent(), want);
    EXPECT_TRUE(qel_Casino->FReopen);
    EXPECT_FALSE(qel_Casino->FBrowsing);
  }
}

// A mahjong table goes from the message straight to its seconds, and its
// 193 carries the first coin and no stake, whatever the hall held before.
TEST_F(TableGames, AMahjongTableSendsTheFirstCoinAndNoStake) {
  OpenHall(6, "");
  ASSERT_EQ(qel_Casino->FGameKind, 3);
  qel_Casino->FCoin = 2;
  qel_Casino->FStake = 4000;
  ClickTable(1);
  ClickEntry(1);
  PressOk();
  ASSERT_EQ(qel_CasinoMenu->FKind, 7);
  Type("20");
  PressOk();
  EXPECT_EQ(qel_CasinoMenu, nullptr);
  const std::vector<std::string> want = {
      Bytes().u8(152).u8(193).u8(3).u8(1).u8(1).u32(0).s,
      Bytes().u8(152).u8(25).u8(3).u8(1).raw("      ").u8(20).raw(G("桌长无讯息留言")).s};
  EXPECT_EQ(Sent(), want);
}

TEST_F(TableGames, GobangSecondsOutsideFiveToSixtyEmptyTheField) {
  OpenHall(3, "");
  ClickTable(1);
  ClickEntry(1);
  PressOk();
  ClickEntry(1);
  Type("0");
  PressOk();
  ASSERT_EQ(qel_CasinoMenu->FKind, 8);
  for (const char* bad : {"0", "61", "4"}) {
    Type(bad);
    PressOk();
    EXPECT_EQ(qel_CasinoMenu->FEditor->Text, "") << bad;
  }
  Type("60");
  PressOk();
  EXPECT_EQ(qel_CasinoMenu, nullptr);
}

TEST_F(TableGames, AFailedOpenLetsAFreeTableResendTheSettingsAfterAQuestion) {
  OpenHall(1, "");
  ClickTable(1);
  ClickEntry(1);
  PressOk();
  ClickEntry(1);
  Type("0");
  PressOk();
  Type("3");
  PressOk();
  Sent();
  Table(35, Bytes().u8(0).s);
  EXPECT_EQ(Notices().back(), G("开桌失败"));
  ClickTable(1);
  ASSERT_NE(qel_OKCancelForm, nullptr);
  EXPECT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(25).u8(1).u8(1).raw("      ").u8(3)
                                                 .raw(G("桌长无讯息留言")).s});
  // The own table opened and closed: the settings are not offered again.
  Table(35, Bytes().u8(1).u8(1).u8(1).u8(2).u8(3).u8(1).u32(0).str8("").u32(kOwn).s);
  EXPECT_EQ(qel_Casino->FMyTable, 1);
  Table(40, Bytes().u8(1).u8(1).s);
  EXPECT_FALSE(qel_Casino->FReopen);
  EXPECT_TRUE(qel_Casino->FBrowsing);
}

// --- gobang

TEST(GobangLine, FindsTheFirstWindowOfFive) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 2>> stones;  // colour 1, the last one placed last
    int direction;
    std::array<int, 2> first;
  };
  const std::vector<Case> cases = {
      {"a gap filled by the last stone", {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 6}, {5, 5}}, 0, {5, 1}},
      {"one side four, the other one", {{8, 2}, {8, 3}, {8, 4}, {8, 6}, {8, 5}}, 0, {8, 2}},
      {"six in a row: the first window", {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}}, 2, {2, 9}},
      {"rising diagonal", {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}, 1, {4, 0}},
      {"falling diagonal at the corner", {{14, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18}}, 3, {14, 14}},
      {"four are no line", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, -1, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<std::array<uint8_t, 19>, 19> b{};
    for (auto p : c.stones) b[static_cast<size_t>(p[0])][static_cast<size_t>(p[1])] = 1;
    const auto last = c.stones.back();
    const TGobangLine line = FindFive(b, 1, last[0], last[1]);
    EXPECT_EQ(line.Direction, c.direction);
    if (c.direction >= 0) { EXPECT_EQ(line.Points[0], c.first); }
  }
}

TEST_F(TableGames, GobangPlaysAFiveReportsItAndTheEchoChangesNothing) {
  StartAt(3, 4, 5);
  auto* g = dynamic_cast<TB_GoBang*>(Scene().FGame.get());
  ASSERT_NE(g, nullptr);
  Table(110, Bytes().u8(2).u32(100).u32(200).s);  // seat 2 (own) plays black
  EXPECT_EQ(g->FOwnColour, 1);
  EXPECT_TRUE(g->FTimer[1].Running);
  for (int i = 0; i < 4; ++i) {
    Table(111, Bytes().u8(2).u8(1).u8(static_cast<uint8_t>(3 + i)).u8(3).u16(0).s);
    Table(111, Bytes().u8(1).u8(2).u8(static_cast<uint8_t>(3 + i)).u8(9).u16(0).s);
  }
  Sent();
  qel_MenuHandler->SetMousePos(285 + 21 * 7 + 5, 45 + 21 * 3 + 5);
  Scene().GameMouseDown(0, 0, qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
  const auto sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], Bytes().u8(152).u8(0x6E).u8(2).u8(2).u8(1).u8(7).u8(3).s);
  EXPECT_EQ(sent[1], Bytes().u8(152).u8(0x71).u8(2).u8(2).u8(1).u8(7).u8(3).u8(2).s);
  // The echo of the own move changes nothing.
  const int32_t moves = g->FMoves[1];
  Table(111, Bytes().u8(2).u8(1).u8(7).u8(3).u16(2).s);
  EXPECT_EQ(g->FMoves[1], moves);
  EXPECT_EQ(g->FTimer[1].Remaining, 300u);
  // The winner box comes 3000 ms after the server names the winner.
  Table(112, Bytes().u8(2).s);
  qel_NowTime += 2900;
  Scene().DrawGameMode();
  EXPECT_FALSE(g->FBox->Visible);
  qel_NowTime += 200;
  Scene().DrawGameMode();
  EXPECT_TRUE(g->FBox->Visible);
  EXPECT_EQ(g->FBox->Tag, 3);
}

TEST_F(TableGames, AnEndAskedFromTheBoxButtonRunsAfterTheDraw) {
  StartAt(3, 4, 5);
  auto* g = dynamic_cast<TB_GoBang*>(Scene().FGame.get());
  ASSERT_NE(g, nullptr);
  Table(110, Bytes().u8(1).u32(1).u32(2).s);
  Table(114, "");
  Table(113, Bytes().u8(1).u8(1).u8(0).s);
  Table(114, "");
  ASSERT_TRUE(g->FBox->Visible);
  Sent();
  // "No" to another game: pressed, then its delayed click in a draw ends
  // the game from inside its own call.
  const int32_t bx = g->FBox->CancelButton.X + 1, by = g->FBox->CancelButton.Y + 1;
  qel_MenuHandler->SetMousePos(bx, by);
  Scene().DrawGameMode();  // the box's buttons take the hover
  ASSERT_EQ(qel_MenuHandler->Hovered, &g->FBox->CancelButton);
  Scene().GameMouseDown(0, 0, bx, by);
  qel_NowTime += 300;
  Scene().DrawGameMode();
  EXPECT_EQ(Scene().FGame, nullptr);
  EXPECT_NE(Scene().FSceneKind, kSceneKindGame);
  const auto sent = Sent();
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[0], Bytes().u8(152).u8(0x70).u8(2).u8(2).s);
  EXPECT_EQ(sent[1], Bytes().u8(152).u8(0xBE).u8(2).u8(3).s);
  EXPECT_EQ(sent[2], Bytes().u8(152).u8(0x16).u8(5).u8(0).s);
}

// --- Go

TEST_F(TableGames, GoClocksCapturesAndTheMovePeriod) {
  StartAt(1, 1, 5);
  auto* g = dynamic_cast<TB_GoGame*>(Scene().FGame.get());
  ASSERT_NE(g, nullptr);
  Table(100, Bytes().u8(2).u32(10).u32(20).s);  // seat 2 (own) plays black
  EXPECT_EQ(g->FOwnColour, 1);
  EXPECT_TRUE(g->FSeat[1].ClockRuns);
  EXPECT_EQ(g->FSeats.Panel[0].Coins, "20");
  // 90 seconds used on a 5-minute table leave 3:30.
  Table(101, Bytes().u8(2).u8(1).u8(3).u8(3).u16(90).s);
  EXPECT_EQ(g->FSeat[1].Remaining, 210000u);
  EXPECT_EQ(g->FSeat[1].MovesLeft, 24);
  EXPECT_TRUE(g->FSeat[0].ClockRuns);
  // One own stone and one of the opponent's are taken.
  Table(101, Bytes().u8(1).u8(2).u8(4).u8(4).u16(1).s);
  Table(102, Bytes().u8(3).u8(3).u8(4).u8(4).s);
  EXPECT_EQ(g->FSeat[0].Captures, 1);
  EXPECT_EQ(g->FSeat[1].Captures, 1);
  EXPECT_EQ(g->FStone[3][3], 0);
  // After 25 moves the period starts again.
  for (int i = 0; i < 24; ++i) Table(101, Bytes().u8(2).u8(1).u8(10).u8(static_cast<uint8_t>(i % 19)).u16(0).s);
  EXPECT_EQ(g->FSeat[1].MovesLeft, 25);
  // A point value above 18 or seat 0 changes nothing.
  Table(101, Bytes().u8(0).u8(1).u8(1).u8(1).u16(0).s);
  Table(101, Bytes().u8(1).u8(1).u8(19).u8(1).u16(0).s);
  EXPECT_EQ(g->FStone[1][1], 0);
}

// A pass shows the opponent's box and hands the turn on; a pass of seat 0
// names nobody, so neither clock runs and no stone can be placed.
TEST_F(TableGames, GoPassesHandTheTurnOnAndSeatZeroLeavesItWithNobody) {
  StartAt(1, 1, 5);
  auto* g = dynamic_cast<TB_GoGame*>(Scene().FGame.get());
  ASSERT_NE(g, nullptr);
  PressGameButton(g->FBox->OkButton);  // the rule box
  Table(100, Bytes().u8(1).u32(1).u32(2).s);  // seat 1 (the opponent) plays black
  ASSERT_TRUE(g->FSeat[0].ClockRuns);
  Table(103, Bytes().u8(1).s);
  EXPECT_TRUE(g->FBox->Visible);
  EXPECT_EQ(g->FBox->Lines[0].Text, G("对方放弃这一手"));
  EXPECT_FALSE(g->FSeat[0].ClockRuns);
  EXPECT_TRUE(g->FSeat[1].ClockRuns);
  EXPECT_TRUE(g->FLabel.Shown);
  PressGameButton(g->FBox->OkButton);
  Table(103, Bytes().u8(0).s);
  EXPECT_TRUE(g->FBox->Visible);
  EXPECT_FALSE(g->FSeat[0].ClockRuns);
  EXPECT_FALSE(g->FSeat[1].ClockRuns);
  EXPECT_FALSE(g->FLabel.Shown);
  // The next move echo gives the turn again.
  Table(101, Bytes().u8(1).u8(1).u8(3).u8(3).u16(0).s);
  EXPECT_TRUE(g->FSeat[1].ClockRuns);
}

// The own time running out: gobang's seconds for a move, Go's minutes for
// the period; the state goes out once and the game stops.
TEST_F(TableGames, TheOwnTimeRunningOutSendsItsStateOnce) {
  struct Case {
    const char* what;
    int kindEntry;
    uint8_t kind, time, newGame;
    int frames;
    std::string state;
  };
  const Case cases[] = {
      {"gobang, 5 seconds", 3, 4, 5, 110, 300, Bytes().u8(152).u8(0x6F).u8(2).u8(2).u8(3).u8(0).s},
      {"Go, 1 minute", 1, 1, 1, 100, 3100, Bytes().u8(152).u8(0x52).u8(2).u8(2).u8(4).u8(0).s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreeHallWindows();
    StartAt(c.kindEntry, c.kind, c.time);
    Table(c.newGame, Bytes().u8(2).u32(1).u32(2).s);
    Sent();
    for (int f = 0; f < c.frames; ++f) {
      qel_NowTime += 20;
      Scene().DrawGameMode();
    }
    EXPECT_EQ(Sent(), std::vector<std::string>{c.state});
  }
}

TEST_F(TableGames, GoDrawRequestsAreLimitedToThree) {
  StartAt(1, 1, 5);
  auto* g = dynamic_cast<TB_GoGame*>(Scene().FGame.get());
  ASSERT_NE(g, nullptr);
  PressGameButton(g->FBox->OkButton);  // the rule box
  Table(100, Bytes().u8(1).u32(1).u32(2).s);
  Sent();
  TB_SGameBtn& draw = *g->FButtons[1];
  for (int i = 0; i < 3; ++i) {
    PressGameButton(draw);
    ASSERT_TRUE(g->FBox->Visible);
    EXPECT_EQ(g->FBox->Tag, 2);
    PressGameButton(g->FBox->OkButton);
  }
  EXPECT_EQ(Sent(), std::vector<std::string>(3, Bytes().u8(152).u8(0x52).u8(2).u8(2).u8(2).u8(0).s));
  PressGameButton(draw);
  ASSERT_TRUE(g->FBox->Visible);
  EXPECT_EQ(g->FBox->ButtonMode, TSGameMsgButtons::None);
  EXPECT_EQ(g->FBox->Lines[0].Text.substr(0, 4), G("求和"));
  EXPECT_TRUE(Sent().empty());
}

// --- the life cycle's messages

TEST_F(TableGames, ALeaverEndsTheTableOnlyWhenHeIsTheOpponent) {
  StartAt(3, 4, 5);
  Table(38, Bytes().u8(4).u8(2).u32(kOwn).s);
  Table(38, Bytes().u8(4).u8(2).u32(99).s);
  ASSERT_NE(Scene().FGame, nullptr);
  const size_t mark = Notices().size();
  Table(38, Bytes().u8(4).u8(2).u32(kFoe).s);
  EXPECT_EQ(Scene().FGame, nullptr);
  ASSERT_GT(Notices().size(), mark);
  EXPECT_EQ(Notices().back(), G("对方已离开此局"));
}

TEST_F(TableGames, ClaimAndJoinAnswersTellThePlayerAndSetTheHall) {
  OpenHall(3, TwoSeatEntry(1, 2, 300, "", kFoe, 0));
  TMorv_Casino& hall = *qel_Casino;
  ClickTable(1);
  hall.Join();
  ASSERT_FALSE(hall.FBrowsing);
  // Any non-zero result is a seat taken.
  Table(36, Bytes().u8(3).s);
  EXPECT_EQ(Notices().back(), G("加入成功"));
  EXPECT_FALSE(hall.FCanJoin);
  EXPECT_FALSE(hall.FBrowsing);
  EXPECT_EQ(hall.FJoinTable, 1);
  Table(36, Bytes().u8(0).s);
  EXPECT_EQ(Notices().back(), G("加入失败"));
  EXPECT_TRUE(hall.FBrowsing);
  EXPECT_EQ(hall.FJoinTable, 0);

  // A claim refused: the hall takes clicks again.
  ClickTable(1);
  hall.Join();
  Table(33, Bytes().u16(0).u32(kFoe).u8(0).s);
  EXPECT_EQ(Notices().back(), G("此桌已经有人开局"));
  EXPECT_TRUE(hall.FBrowsing);
  // A negative role id drops the claim: no notice, no state.
  ClickTable(1);
  hall.Join();
  const size_t told = Notices().size();
  Table(33, Bytes().u16(0).u32(static_cast<uint32_t>(-kOwn)).u8(0).s);
  EXPECT_EQ(Notices().size(), told);
  EXPECT_FALSE(hall.FBrowsing);
  // Granted to someone else: nothing opens; to the own role: the table
  // settings.
  Table(33, Bytes().u16(0).u32(kFoe).u8(1).s);
  EXPECT_EQ(qel_CasinoMenu, nullptr);
  Table(33, Bytes().u16(0).u32(kOwn).u8(1).s);
  ASSERT_NE(qel_CasinoMenu, nullptr);
  EXPECT_EQ(qel_CasinoMenu->FKind, 2);
}

TEST_F(TableGames, TheCommonEndNamesThePlayerAndEndsOnlyAnExistingGame) {
  Table(198, Bytes().u8(1).u32(kFoe).u8(2).s);
  EXPECT_EQ(Notices().back(), "foe" + G("离开游戏"));
  Table(198, Bytes().u8(3).u32(kFoe).u8(1).s);
  EXPECT_EQ(Notices().back(), "foe" + G("离开游戏"));
  StartAt(3, 4, 5);
  Table(110, Bytes().u8(1).u32(1).u32(2).s);
  Sent();
  Table(198, Bytes().u8(4).u32(kFoe).u8(1).s);
  EXPECT_EQ(Notices().back(), "foe" + G("筹码不足，无法进行游戏..."));
  EXPECT_EQ(Scene().FGame, nullptr);
  // The two leave requests, then the end's player option 5 = 1.
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(152).u8(0xBE).u8(2).u8(3).s,
                                              Bytes().u8(152).u8(0x16).u8(5).u8(0).s,
                                              Bytes().u8(36).u8(5).u8(1).s}));
}

// --- pixels

TEST_F(TableGames, TheHallPageDrawsItsTablesAndTheSeatedPortrait) {
  testsupport::UiPicCache cache(sampledata::TableGamePictures(), 2000000);
  plat::Surface surface(800, 600);
  qel_BackSurface = &surface;
  qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kFoe))->FBodyFigure = 2;
  OpenHall(1, TwoSeatEntry(2, 2, 0, "", kFoe, 0));
  qel_MenuHandler->SetMousePos(10, 590);
  qel_Casino->PaintAndHitTest(*qel_MenuHandler);
  // The second table's cloth, and the owner's portrait at seat 1 of it.
  EXPECT_EQ(surface.PixelAt(263 + 44 + 117 + 40, 53 + 50), sampledata::Rgb565(40, 120, 60));
  // Face 2 is "amuse18", a face of the sixth skin tone in the sample.
  const uint16_t skin = sampledata::Rgb565(245, 200, 175);
  EXPECT_EQ(surface.PixelAt(263 + 50 + 117 + 13, 79 + 13), skin);
  // The first table has no one seated.
  EXPECT_NE(surface.PixelAt(263 + 50 + 13, 79 + 13), skin);
  qel_BackSurface = nullptr;
}

TEST_F(TableGames, TheGoBoardDrawsTheWoodAndAStoneOnItsPoint) {
  std::filesystem::create_directories(dir_.path() / "pic");
  sampledata::WriteFilmArchives(dir_.str());
  qel_FrameBuffer.SetSize(800, 600);
  StartAt(1, 1, 5);
  Table(100, Bytes().u8(1).u32(1).u32(2).s);
  Table(101, Bytes().u8(1).u8(1).u8(3).u8(3).u16(0).s);
  qel_MenuHandler->SetMousePos(10, 590);
  Scene().DrawGameMode();
  const auto px = [](int32_t x, int32_t y) {
    return qel_FrameBuffer.FPixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
  };
  EXPECT_EQ(px(263 + 20, 40), sampledata::kBoardWood);
  EXPECT_EQ(px(285 + 63 + 10, 45 + 63 + 10), sampledata::kBlackStone);
  EXPECT_NE(px(285 + 84 + 10, 45 + 63 + 10), sampledata::kBlackStone);
}

// --- hints

TEST(BoardHints, AHintNearTheRightEdgeIsShiftedLeft) {
  qel_FrameBuffer.SetSize(800, 600);
  const std::string name(20, 'a');
  const int32_t w = 8 * 20 + 4;
  DrawHintBox({760, 100, 65, 64}, name);
  const auto px = [](int32_t x, int32_t y) { return qel_FrameBuffer.FPixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)]; };
  EXPECT_EQ(px(802 - w, 103), 0xFFE0);
  EXPECT_NE(px(802 - w - 1, 103), 0xFFE0);
  EXPECT_EQ(HintLeft(700, w), 800 - w);
  EXPECT_EQ(HintLeft(100, w), 100);
}

}  // namespace
