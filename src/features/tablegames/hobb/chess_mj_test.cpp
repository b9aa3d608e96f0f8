// The tile game at a table, driven through the hall, table messages 186 to
// 198, its frames, its buttons and the mouse, as the running client drives
// it.
#include "features/tablegames/hobb/chess_mj.h"

#include <gtest/gtest.h>

#include "features/tablegames/hobb/hobb_fixture.h"
#include "sampledata/hobb_game_pictures.h"

namespace {

using namespace hobb_test;

class TileTable : public HobbTable {
 protected:
  THobb_ChessMJ& Start() {
    THobb_ChessMJ* g = StartKind<THobb_ChessMJ>(5);
    EXPECT_NE(g, nullptr);
    return *g;
  }
  // 186 with the four ids in the table's order.
  void Seat(std::array<int32_t, 4> ids, int32_t turnTime = 15) {
    Bytes b;
    for (int32_t id : ids) b.u32(static_cast<uint32_t>(id));
    b.u32(static_cast<uint32_t>(turnTime)).u8(1).u32(5000).u32(1000).u8(kTable);
    Table(186, b.s);
  }
  // Seated (own second in the server's order), washed, dealt the hand and
  // given the turn.
  THobb_ChessMJ& Playing(std::initializer_list<uint8_t> hand, bool ownTurn = true) {
    THobb_ChessMJ& g = Start();
    Seat({kFoe, kOwn, kThird, kFourth});
    Table(187, "");
    Run(2000);
    Table(190, std::string(hand.begin(), hand.end()));
    Table(191, Bytes().u32(ownTurn ? kOwn : kFoe).s);
    Sent();
    return g;
  }
  static std::string Rec(int32_t id, uint8_t b) {
    return Bytes().u32(static_cast<uint32_t>(id)).u8(b).s;
  }
  void ClickSlot(THobb_ChessMJ& g, int slot) {
    const plat::TRect& r = g.FSeats[1].Slots[static_cast<size_t>(slot - 1)];
    ClickAt(r.Left + 20, r.Top + 20);
  }
};

TEST_F(TileTable, SeatsRotateSoThatTheOwnPlayerSitsAtTheBottom) {
  THobb_ChessMJ& g = Start();
  const std::array<int32_t, 4> orders[] = {{kOwn, kFoe, kThird, kFourth},
                                           {kFoe, kOwn, kThird, kFourth},
                                           {kFoe, kThird, kOwn, kFourth},
                                           {kFoe, kThird, kFourth, kOwn}};
  for (const auto& ids : orders) {
    Seat(ids);
    const size_t k = static_cast<size_t>(std::find(ids.begin(), ids.end(), kOwn) - ids.begin());
    for (size_t s = 1; s <= 4; ++s) EXPECT_EQ(g.FSeats[s].Id, ids[(k + s - 1) % 4]) << k << s;
  }
  Seat({kOwn, kFoe, kThird, kFourth});
  EXPECT_EQ(g.FSeats[2].Name, "foe");
  EXPECT_EQ(g.FSeats[3].Name, "third");
  EXPECT_EQ(g.FTurnTime, 15);
  EXPECT_EQ(g.FBaseStake, 5000);
  EXPECT_EQ(g.FTableNo, kTable);
  // A record without the own id changes nothing.
  Seat({kFoe, kThird, kFourth, 99}, 40);
  EXPECT_EQ(g.FSeats[1].Id, kOwn);
  EXPECT_EQ(g.FTurnTime, 15);
}

TEST_F(TileTable, WashThenTheWallShrinksTo16AndTheClientReportsReady) {
  THobb_ChessMJ& g = Start();
  Seat({kFoe, kOwn, kThird, kFourth});
  Table(187, "");
  EXPECT_EQ(g.FState, 1);
  Run(1000);
  ASSERT_EQ(g.FState, 2) << "the wash animation ran through";
  EXPECT_LT(g.FWallCount, 32);
  EXPECT_TRUE(TableSent().empty());
  Run(16 * 160 + 200);
  EXPECT_EQ(g.FState, 3);
  EXPECT_EQ(g.FWallCount, 16);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(183, {kTable})});
  Table(188, Bytes().u32(99).s);
  EXPECT_EQ(g.FDealerSeat, 0) << "an unseated dealer shows no mark";
  // Own second in the server's order: third, fourth and foe follow.
  Table(188, Bytes().u32(kThird).s);
  EXPECT_EQ(g.FDealerSeat, 2);
  Table(188, Bytes().u32(kFoe).s);
  EXPECT_EQ(g.FDealerSeat, 4);
}

TEST_F(TileTable, DealSortsTheHandAndTheTurnStartsTheCountdown) {
  THobb_ChessMJ& g = Playing({9, 3, 14, 1});
  EXPECT_EQ(g.FSeats[1].Pieces, (std::array<uint8_t, 5>{1, 3, 9, 14, 0}));
  EXPECT_TRUE(g.FMyTurn);
  EXPECT_TRUE(g.FCountdown->FRunning);
  EXPECT_EQ(g.FCountdown->FValue, 15);
  // Values that name no piece are left out.
  Table(190, std::string{2, 20, 5, static_cast<char>(200)});
  EXPECT_EQ(g.FSeats[1].Pieces[4], 0);
  for (uint8_t v : g.FSeats[1].Pieces) EXPECT_LE(v, 14);
}

TEST_F(TileTable, GetDrawsAndADrawnWinningPieceIsClaimedAtOnce) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5});
  PressGameButton(*g.FGetBtn);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(184, {kTable, 2})});
  EXPECT_FALSE(g.FCountdown->FRunning);
  Table(193, Rec(kOwn, 2));
  EXPECT_EQ(g.FWallCount, 15);
  Table(194, std::string(1, 5));
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(184, {kTable, 5})}) << "win on a drawn piece";
  EXPECT_TRUE(g.FClaimSent);
  Table(194, std::string(1, 5));
  EXPECT_TRUE(TableSent().empty()) << "one claim a hand";
}

TEST_F(TileTable, EatAndGetSendNothingOffTurnOrWithAFifthPiece) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5}, false);
  PressGameButton(*g.FEatBtn);
  PressGameButton(*g.FGetBtn);
  EXPECT_TRUE(TableSent().empty());
  Table(191, Bytes().u32(kOwn).s);
  Table(193, Rec(kOwn, 1));
  Table(194, std::string(1, 9));
  Sent();
  PressGameButton(*g.FEatBtn);
  EXPECT_TRUE(TableSent().empty());
  EXPECT_EQ(g.FSeats[1].Pieces[4], 9);
  // The taken piece did not win: the countdown runs for the discard.
  EXPECT_TRUE(g.FCountdown->FRunning);
}

TEST_F(TileTable, ADiscardThatCompletesTheHandIsClaimedAndTheRestIgnored) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5}, false);
  // Another player's discard that gives nothing is passed.
  Table(195, Rec(kThird, 13));
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(184, {kTable, 6})});
  EXPECT_FALSE(g.FClaimSent);
  Table(195, Rec(kFoe, 5) + Rec(kThird, 7));
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(184, {kTable, 4})});
  EXPECT_TRUE(g.FClaimSent);
  EXPECT_EQ(g.FDiscardCount, 2) << "the second record was not handled";
  EXPECT_EQ(g.FLastDiscarder, 4) << "the foe sits left of the own player";
}

TEST_F(TileTable, OwnDiscardReplacesTheClickedSlotWithTheFifthPiece) {
  const struct {
    int Slot;
    std::array<uint8_t, 5> After;
  } cases[] = {{5, {2, 4, 9, 12, 0}}, {1, {4, 9, 11, 12, 0}}, {3, {2, 4, 11, 12, 0}}};
  for (const auto& c : cases) {
    THobb_ChessMJ& g = Playing({2, 4, 9, 12});
    Table(193, Rec(kOwn, 2));
    Table(194, std::string(1, 11));
    Sent();
    const uint8_t value = g.FSeats[1].Pieces[static_cast<size_t>(c.Slot - 1)];
    ClickSlot(g, c.Slot);
    EXPECT_EQ(TableSent(), std::vector<std::string>{Req(185, {kTable, value})}) << c.Slot;
    EXPECT_FALSE(g.FMyTurn);
    Table(195, Rec(kOwn, value));
    EXPECT_EQ(g.FSeats[1].Pieces, c.After) << c.Slot;
    EXPECT_EQ(TableSent(), std::vector<std::string>{Req(184, {kTable, 6})});
    Scene().EndMiniGame();
  }
}

TEST_F(TileTable, ClicksOnTheHandOffTurnDoNothing) {
  THobb_ChessMJ& g = Playing({2, 4, 9, 12}, false);
  ClickSlot(g, 2);
  EXPECT_TRUE(TableSent().empty());
  EXPECT_EQ(g.FChosenSlot, 0);
}

TEST_F(TileTable, CountdownExpiryDrawsOrDiscardsTheFifthPiece) {
  THobb_ChessMJ& g = Playing({2, 4, 9, 12});
  Run(15100);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(184, {kTable, 2})}) << "15 s: draw";
  Table(191, Bytes().u32(kOwn).s);
  Table(194, std::string(1, 11));
  Sent();
  Run(15100);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(185, {kTable, 11})})
      << "15 s: the fifth goes";
  EXPECT_FALSE(g.FMyTurn);
}

TEST_F(TileTable, TakenAndDiscardCountsStayInsideTheirBounds) {
  THobb_ChessMJ& g = Playing({2, 4, 9, 12}, false);
  Table(193, Rec(kThird, 1));
  EXPECT_EQ(g.FDiscardCount, 0) << "no discard to take: stays 0";
  EXPECT_EQ(g.FSeats[2].Pieces[4], 1);
  for (int i = 0; i < 20; ++i) Table(195, Rec(kThird, 13));
  EXPECT_EQ(g.FDiscardCount, 16);
  Table(193, Rec(kFoe, 1));
  EXPECT_EQ(g.FDiscardCount, 15) << "the newest discard left the rows";
  EXPECT_EQ(g.FLastDiscard, 0);
  for (int i = 0; i < 20; ++i) Table(193, Rec(kFoe, 2));
  EXPECT_EQ(g.FWallCount, 0);
  // Piece values outside the cells are ignored.
  const uint8_t before = g.FDiscardCount;
  Table(195, Rec(kThird, 15));
  EXPECT_EQ(g.FDiscardCount, before);
}

TEST_F(TileTable, WinRevealAndTheScoreBoxCountdownLeaves) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5}, false);
  Table(192, Bytes().u32(kThird).u32(kFoe).u8(0x41).u8(3).s);
  ASSERT_TRUE(g.FScore->FVisible);
  EXPECT_EQ(g.FScore->FKind, 2);
  ASSERT_EQ(g.FScore->FLines.size(), 2u);
  EXPECT_EQ(g.FScore->FLines[0].Text, "third");
  EXPECT_EQ(g.FScore->FLines[1].Text, "foe");
  EXPECT_EQ(g.FScore->FTotal.Text, G("总计:3台 8000两"));
  EXPECT_TRUE(g.FWinMark->Running);
  Run(20000);
  EXPECT_EQ(Scene().FGame.get(), &g) << "the box counts only once the hands are shown";
  Table(196, Bytes().u32(kThird).u8(1).u8(2).u8(3).u8(5).u8(5).s +
                 Bytes().u32(kFoe).u8(7).u8(7).u8(0).u8(20).u8(0).s);
  EXPECT_EQ(g.FState, 4);
  EXPECT_EQ(g.FSeats[2].Pieces, (std::array<uint8_t, 5>{1, 2, 3, 5, 5}));
  EXPECT_EQ(g.FSeats[4].Pieces[3], 0) << "20 names no piece";
  Sent();
  Frame();
  EXPECT_EQ(TableSent(), (std::vector<std::string>{Req(186, {kTable, 1}), Req(22, {5, 0})}))
      << "the seconds since the result are counted at once";
  EXPECT_EQ(Scene().FGame, nullptr);
}

TEST_F(TileTable, AgainWaitsForTheNextHand) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5}, false);
  Table(193, Rec(kFoe, 3));
  EXPECT_EQ(g.FScore->FKind, 3);
  Table(196, Bytes().u32(kFoe).u8(7).u8(7).u8(8).u8(9).u8(0).s);
  PressGameButton(*g.FScore->FButton1);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(186, {kTable, 2})});
  EXPECT_EQ(g.FState, 5);
  EXPECT_FALSE(g.FScore->FVisible);
  Table(187, "");
  EXPECT_EQ(g.FState, 1);
}

TEST_F(TileTable, LeavingByConfirmationAndByTheClosedTable) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5});
  PressGameButton(*g.FLeaveBtn);
  EXPECT_TRUE(g.FConfirm->FVisible);
  EXPECT_EQ(Notices().back(), G("现在离开会损失一底筹码，选择离开则扣除一底筹码"));
  PressGameButton(*g.FConfirm->FButton2);
  EXPECT_FALSE(g.FConfirm->FVisible);
  EXPECT_TRUE(TableSent().empty());
  PressGameButton(*g.FLeaveBtn);
  PressGameButton(*g.FConfirm->FButton1);
  EXPECT_EQ(TableSent(), (std::vector<std::string>{Req(184, {kTable, 3}), Req(22, {5, 0})}));
  EXPECT_EQ(Scene().FGame, nullptr);

  Playing({1, 2, 3, 5});
  Table(193, Rec(kFoe, 4) + Rec(kFoe, 2));
  EXPECT_EQ(Scene().FGame, nullptr);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(22, {5, 0})});
  // Messages for a game that is gone are dropped.
  Table(190, std::string{1, 2, 3, 4});
  Table(195, Rec(kFoe, 4));
  EXPECT_TRUE(TableSent().empty());
}

TEST_F(TileTable, EmotesAndTheEndNotices) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5});
  Table(197, Rec(kThird, 2) + Rec(kOwn, 3) + Rec(kFourth, 4));
  EXPECT_TRUE(g.FFeeling->FAnis[1][1]->Running);
  EXPECT_FALSE(g.FFeeling->FAnis[2][3]->Running) << "the own record ends the message";
  PressKitButton(*g.FFeeling->FButtons[4]);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(187, {kTable, 5})});
  EXPECT_TRUE(g.FFeeling->FAnis[0][4]->Running);

  Table(198, Bytes().u8(5).u32(kThird).u8(1).s);
  EXPECT_EQ(Notices().back(), "third" + G("筹码不足，无法进行游戏..."));
  Table(198, Bytes().u8(5).u32(kFoe).u8(2).s);
  EXPECT_EQ(Notices().back(), "foe" + G("离开游戏"));
  Table(198, Bytes().u8(5).u32(kFourth).u8(7).s);
  EXPECT_EQ(Notices().back(), "fourth");
}

TEST_F(TileTable, TheDealingViewFillsTheSeatsInOrderOnPixels) {
  WritePictures();
  THobb_ChessMJ& g = Start();
  Seat({kFoe, kOwn, kThird, kFourth});
  Table(187, "");
  for (int i = 0; i < 400 && !(g.FState == 2 && g.FWallCount == 28); ++i) Frame();
  ASSERT_EQ(g.FWallCount, 28);
  // The backs' ring: the top of the disc in each 43 x 47 cell.
  const auto back = [&](int seat, int slot) {
    const plat::TRect& r = g.FSeats[static_cast<size_t>(seat)].Slots[static_cast<size_t>(slot)];
    return Pixel(r.Left + 21, r.Top + 6);
  };
  const uint16_t own = sampledata::Rgb565(150, 110, 60), other = sampledata::Rgb565(110, 80, 50);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(back(1, k), own) << "the own seat fills first: " << k;
  EXPECT_NE(back(2, 0), other) << "the second seat waits for the next four";
  for (int i = 0; i < 400 && g.FState == 2; ++i) Frame();
  g.Draw();
  EXPECT_EQ(g.FState, 3);
}

TEST_F(TileTable, TheLatestDiscardShowsBigForASecondThenJoinsTheRowsOnPixels) {
  WritePictures();
  THobb_ChessMJ& g = Playing({1, 2, 3, 5}, false);
  Table(195, Rec(kThird, 13));
  Frame();
  // The big cell at the discarder's place (seat 2: 366, 196), its ring on
  // top; the first place of the rows (94, 220) still empty.
  const uint16_t face = sampledata::kPieceFace;
  EXPECT_EQ(Pixel(g.FX + 366 + 43, 196 + 5), face);
  EXPECT_NE(Pixel(g.FX + 94 + 21, 220 + 4), face);
  Run(1100);
  EXPECT_FALSE(g.FDiscardShown);
  EXPECT_EQ(Pixel(g.FX + 94 + 21, 220 + 4), face);
  EXPECT_NE(Pixel(g.FX + 366 + 43, 196 + 5), face);
}

TEST_F(TileTable, ARaisedPieceStaysUpUntilTheMouseLeavesIt) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5});
  const plat::TRect slot = g.FSeats[1].Slots[1];
  Scene().GameMouseMove(0, slot.Left + 5, slot.Top + 5);
  EXPECT_EQ(g.FSeats[1].Slots[1].Top, slot.Top - 10);
  Scene().GameMouseMove(0, slot.Left + 5, slot.Top - 5);
  EXPECT_EQ(g.FSeats[1].Slots[1].Top, slot.Top - 10) << "still inside the raised rectangle";
  Scene().GameMouseMove(0, slot.Left + 5, slot.Bottom - 3);
  EXPECT_EQ(g.FSeats[1].Slots[1].Top, slot.Top) << "left it: back down";
  Scene().GameMouseMove(0, slot.Left + 5, slot.Top + 5);
  Table(187, "");
  EXPECT_EQ(g.FSeats[1].Slots[1].Top, slot.Top) << "a new hand lays the slots out again";
}

TEST_F(TileTable, TheChipsHintWaitsForTheRestingMouseAndKeepsInsideTheScreen) {
  WritePictures();  // the board repaints the frame under the hint
  THobb_ChessMJ& g = Start();
  Seat({kFoe, kOwn, kThird, kFourth});
  Table(189, Bytes().u32(kThird).u32(30000).s);
  // Seat 2's chips plate lies at the right edge: (718, 320) to (758, 345).
  const plat::TRect plate = g.FSeats[2].InfoRect;
  qel_MenuHandler->SetMousePos(plate.Left + 10, plate.Top + 10);
  Frame();
  Frame();
  EXPECT_NE(Pixel(799, plate.Top + 5), 0xFFE0) << "not before the mouse rested 400 ms";
  Run(400);
  EXPECT_EQ(Pixel(799, plate.Top + 5), 0xFFE0) << "the box is moved left to end at x 800";
  const int32_t w = 8 * static_cast<int32_t>(("30000:" + G("苍澜币")).size()) + 4;
  EXPECT_EQ(Pixel(800 - w, plate.Top + 5), 0xFFE0);
  EXPECT_NE(Pixel(800 - w - 1, plate.Top + 5), 0xFFE0);
  // A stake coin other than 1 or 2 shows no chips hint.
  Bytes b;
  for (int32_t id : {kFoe, kOwn, kThird, kFourth}) b.u32(static_cast<uint32_t>(id));
  b.u32(15).u8(3).u32(5000).u32(1000).u8(kTable);
  Table(186, b.s);
  Frame();
  EXPECT_NE(Pixel(799, plate.Top + 5), 0xFFE0);
}

TEST_F(TileTable, ShortAndEmptyBodiesLeaveTheTableAsItWas) {
  THobb_ChessMJ& g = Playing({1, 2, 3, 5});
  const auto before = g.FSeats[1].Pieces;
  for (uint8_t sub = 186; sub <= 197; ++sub) {
    if (sub == 187) continue;
    Table(sub, "");
    Table(sub, std::string{1, 2, 3});
  }
  EXPECT_EQ(Scene().FGame.get(), &g);
  EXPECT_EQ(g.FSeats[1].Id, kOwn);
  EXPECT_EQ(g.FSeats[1].Pieces[3], before[3]);
}

}  // namespace
