// The card game at a table, driven through the hall, table messages 198
// to 206, its frames, its buttons and clicks on the hand, as the running
// client drives it; the result form's lines and marks.
#include "features/tablegames/hobb/poker.h"

#include <gtest/gtest.h>

#include "features/tablegames/hobb/hobb_fixture.h"
#include "sampledata/hobb_game_pictures.h"

namespace {

using namespace hobb_test;
constexpr uint8_t PC(int rank, int suit) {
  return static_cast<uint8_t>((suit - 1) * 13 + rank);
}
constexpr uint8_t kBE = 0xBE;

class CardTable : public HobbTable {
 protected:
  THobb_Poker& Start() {
    THobb_Poker* g = StartKind<THobb_Poker>(6);
    EXPECT_NE(g, nullptr);
    return *g;
  }
  void Seat(std::array<int32_t, 4> ids, int32_t stake = 100) {
    Bytes b;
    for (int32_t id : ids) b.u32(static_cast<uint32_t>(id));
    b.u32(20).u8(1).u32(static_cast<uint32_t>(stake)).u8(kTable);
    Table(199, b.s);
  }
  static std::string Deal(uint8_t cut, std::array<uint8_t, 13> hand) {
    return std::string(1, static_cast<char>(cut)) + std::string(hand.begin(), hand.end());
  }
  static std::string Play(int32_t id, uint8_t kind, uint8_t variant, uint8_t value, uint8_t suit,
                          std::initializer_list<uint8_t> cards) {
    Bytes b;
    b.u32(static_cast<uint32_t>(id)).u8(kind).u8(variant).u8(value).u8(suit);
    for (uint8_t c : cards) b.u8(c);
    return b.s;
  }
  // Seated with the own role second, the hand dealt and play begun.
  THobb_Poker& Playing(std::array<uint8_t, 13> hand) {
    THobb_Poker& g = Start();
    Seat({kFoe, kOwn, kThird, kFourth});
    Table(200, std::string(1, 1));
    Run(2500);
    Table(202, Deal(13, hand));
    Run(3100 + 30 * 20);
    Table(200, std::string(1, 2));
    Sent();
    return g;
  }
  // Clicks the hand slots (0-based), then the play button.
  void Select(THobb_Poker& g, std::initializer_list<int> slots) {
    for (int j : slots) {
      const plat::TRect& r = g.FSeats[1].CardRects[static_cast<size_t>(j)];
      ClickAt(r.Left + 3, r.Top + 40);
    }
  }
};

const std::array<uint8_t, 13> kHand = {PC(3, 1), PC(3, 2),  PC(4, 3), PC(5, 4), PC(6, 1),
                                       PC(7, 2), PC(7, 3),  PC(9, 1), PC(9, 2), PC(9, 3),
                                       PC(9, 4), PC(12, 1), PC(1, 4)};

TEST_F(CardTable, SeatsFollowTheOwnPositionAndTheCutCardPicksTheDealer) {
  THobb_Poker& g = Start();
  Seat({kThird, kFourth, kOwn, kFoe});
  EXPECT_EQ(g.FSeats[1].Id, kOwn);
  EXPECT_EQ(g.FSeats[2].Id, kFoe);
  EXPECT_EQ(g.FSeats[3].Id, kThird);
  EXPECT_EQ(g.FSeats[4].Id, kFourth);
  EXPECT_EQ(g.FSeats[3].Name, "third");
  const struct {
    uint8_t Cut;
    int32_t DealSeat;
  } cases[] = {{4, 4}, {13, 1}, {PC(2, 3), 2}, {PC(1, 4), 1}};
  for (const auto& c : cases) {
    Seat({kThird, kFourth, kOwn, kFoe});
    Table(202, Deal(c.Cut, kHand));
    EXPECT_EQ(g.FDealSeat, c.DealSeat) << int(c.Cut);
    EXPECT_EQ(g.FState, 5);
  }
  // A deal without its whole hand is dropped; codes past the deck are left out.
  const auto hand = g.FSeats[1].Cards;
  const int32_t dealSeat = g.FDealSeat;
  Table(202, std::string{4, 1, 2, 3});
  EXPECT_EQ(g.FSeats[1].Cards, hand);
  EXPECT_EQ(g.FDealSeat, dealSeat);
  std::array<uint8_t, 13> bad = kHand;
  bad[0] = 60;
  Table(202, Deal(13, bad));
  EXPECT_EQ(g.FSeats[1].CardsLeft, 12);
  for (uint8_t c : g.FSeats[1].Cards) EXPECT_LE(c, 52);
}

TEST_F(CardTable, ShuffleCutCardAndDealReportTheirEnds) {
  THobb_Poker& g = Start();
  Seat({kFoe, kOwn, kThird, kFourth});
  Table(200, std::string(1, 1));
  EXPECT_EQ(g.FState, 1);
  Run(2500);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(0xBD, {kTable, 1})}) << "shuffle seen";
  Table(202, Deal(13, kHand));
  EXPECT_EQ(g.FSeats[1].Cards[0], PC(1, 4)) << "sorted by face rank: the ace first";
  Run(2900);
  EXPECT_EQ(g.FState, 5) << "the cut card shows for 3 s";
  while (g.FState == 5) Frame();
  EXPECT_EQ(g.FState, 2);
  // Two deal steps a frame: 52 cards in about 26 frames.
  int frames = 1;
  std::vector<std::string> sent;
  for (; frames < 40 && sent.empty(); ++frames) {
    Frame();
    sent = TableSent();
  }
  EXPECT_GE(frames, 26);
  EXPECT_LE(frames, 28);
  EXPECT_EQ(sent, std::vector<std::string>{Req(0xBD, {kTable, 2})}) << "deal seen";
  Run(200);
  EXPECT_TRUE(TableSent().empty()) << "once";
}

TEST_F(CardTable, SelectionsThroughClicksAndThePlayButton) {
  THobb_Poker& g = Playing(kHand);
  Table(203, Bytes().u32(kOwn).s);
  ASSERT_TRUE(g.FMyTurn);
  // Hand order: A♠ 3♣ 3♦ 4♥ 5♠ 6♣ 7♦ 7♥ 9♣ 9♦ 9♥ 9♠ Q♣.
  ASSERT_EQ(g.FSeats[1].Cards[1], PC(3, 1));
  Select(g, {2});
  EXPECT_TRUE(g.FSeats[1].Selected[2]);
  PressGameButton(*g.FPlayBtn);
  EXPECT_EQ(Notices().back(), G("要先出梅花3"));
  EXPECT_FALSE(g.FSeats[1].Selected[2]) << "the refused selection is cleared";
  EXPECT_TRUE(TableSent().empty());

  Select(g, {1, 2, 3});
  PressGameButton(*g.FPlayBtn);
  EXPECT_EQ(Notices().back(), G("错误牌组"));
  Select(g, {1, 3});
  PressGameButton(*g.FPlayBtn);
  EXPECT_TRUE(TableSent().empty()) << "3 and 4 are no pair";
  EXPECT_TRUE(g.FSeats[1].Selected[1]) << "an illegal pick stays";
  PressGameButton(*g.FReselectBtn);
  EXPECT_FALSE(g.FSeats[1].Selected[1]);

  Select(g, {1, 3, 4, 5, 6});
  PressGameButton(*g.FPlayBtn);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(kBE, {kTable, 1, 3, PC(3, 1), PC(4, 3),
                                                            PC(5, 4), PC(6, 1), PC(7, 2)})});
  EXPECT_FALSE(g.FSeats[1].Selected[1]);

  // The server's echo takes the cards out of the hand.
  Table(205, Play(kOwn, 3, 0, 5, 2, {PC(3, 1), PC(4, 3), PC(5, 4), PC(6, 1), PC(7, 2)}));
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(kBE, {kTable, 4})});
  EXPECT_EQ(g.FSeats[1].Cards[1], PC(3, 2));
  EXPECT_EQ(g.FSeats[1].Cards[2], PC(7, 3));
  EXPECT_EQ(g.FSeats[1].Cards[8], 0);
  EXPECT_EQ(g.FSeats[1].CardsLeft, 8);
  EXPECT_EQ(g.FTableKind, 3);
  EXPECT_EQ(g.FLastPlayer, kOwn);
}

TEST_F(CardTable, PassesBombsAndTheFreeLead) {
  THobb_Poker& g = Playing(kHand);
  Table(205, Play(kFoe, 2, 0, 5, 4, {PC(7, 1), PC(7, 4)}));
  Sent();
  Table(205, Bytes().u32(kThird).u8(7).s);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(kBE, {kTable, 4})});
  EXPECT_EQ(g.FSeats[2].LastCount, 0);
  EXPECT_TRUE(g.FFeeling->FAnis[1][8]->Running) << "the pass mark at the third player's seat 2";
  EXPECT_EQ(g.FTableKind, 2) << "a pass leaves the trick";
  EXPECT_EQ(g.FLastPlayer, kFoe);

  Table(205, Play(kFourth, 5, 1, 7, 1, {PC(9, 1), PC(9, 2), PC(9, 3), PC(9, 4), PC(3, 3)}));
  EXPECT_TRUE(g.FBanners[0]->Running) << "the short four-of-a-kind banner";
  Table(205, Play(kFoe, 6, 0, 5, 1, {PC(3, 1), PC(4, 1), PC(5, 1), PC(6, 1), PC(7, 1)}));
  EXPECT_TRUE(g.FBanners[3]->Running) << "the long straight-flush banner";
  Run(3000);
  EXPECT_FALSE(g.FBanners[0]->Running) << "slid out";

  // The turn comes back after everybody passed the own play: free lead.
  Table(205, Play(kOwn, 1, 0, 12, 4, {PC(1, 4)}));
  Table(203, Bytes().u32(kOwn).s);
  EXPECT_EQ(g.FTableKind, 0);
  EXPECT_TRUE(g.FCountdown->FRunning);
}

TEST_F(CardTable, BombBannersSlideThreePixelsAFrameToTheirEnds) {
  THobb_Poker& g = Playing(kHand);
  // A short four-of-a-kind banner from x + 329 to x + 59, a long
  // straight-flush one from x + 269 to x - 31.
  Table(205, Play(kFourth, 5, 1, 7, 1, {PC(9, 1), PC(9, 2), PC(9, 3), PC(9, 4), PC(3, 3)}));
  Table(205, Play(kFoe, 6, 0, 5, 1, {PC(3, 1), PC(4, 1), PC(5, 1), PC(6, 1), PC(7, 1)}));
  const THobb_Ani &shortFour = *g.FBanners[0], &longSame = *g.FBanners[3];
  ASSERT_TRUE(shortFour.Running);
  ASSERT_TRUE(longSame.Running);
  EXPECT_EQ(shortFour.X, 265 + 329);
  EXPECT_EQ(shortFour.Y, 132);
  EXPECT_EQ(longSame.X, 265 + 269);
  EXPECT_EQ(longSame.Y, 120);
  Frame();
  EXPECT_EQ(shortFour.X, 265 + 329 - 3);
  EXPECT_EQ(longSame.X, 265 + 269 - 3);
  // 270 pixels: still on its end after 90 frames, past it on the 91st.
  for (int i = 1; i < 90; ++i) Frame();
  EXPECT_EQ(shortFour.X, 265 + 59);
  EXPECT_TRUE(shortFour.Running);
  Frame();
  EXPECT_FALSE(shortFour.Running);
  EXPECT_EQ(shortFour.X, 265 + 59 - 3);
  // 300 pixels for the long one: it goes on 100 frames and ends on the 101st.
  for (int i = 91; i < 99; ++i) Frame();
  EXPECT_TRUE(longSame.Running);
  Frame();
  EXPECT_EQ(longSame.X, 265 - 31);
  EXPECT_TRUE(longSame.Running);
  Frame();
  EXPECT_FALSE(longSame.Running);
}

TEST_F(CardTable, TheOwnLastCardIsReportedAsAnEmptiedHand) {
  THobb_Poker& g = Playing(kHand);
  for (uint8_t c : kHand) {
    if (c == PC(1, 4)) continue;
    Table(205, Play(kOwn, 1, 0, 1, 1, {c}));
  }
  Sent();
  Table(205, Play(kOwn, 1, 0, 12, 4, {PC(1, 4)}));
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(kBE, {kTable, 5})});
  EXPECT_EQ(g.FSeats[1].CardsLeft, 0);
}

TEST_F(CardTable, TurnTimeoutLeadsTheLowestCardOrPasses) {
  THobb_Poker& g = Playing(kHand);
  Table(203, Bytes().u32(kOwn).s);
  Run(20100);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(kBE, {kTable, 1, 1, PC(3, 1)})});
  Table(205, Play(kFoe, 1, 0, 12, 1, {PC(1, 1)}));
  Sent();
  Table(203, Bytes().u32(kOwn).s);
  Run(20100);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(kBE, {kTable, 2})});
  EXPECT_EQ(Scene().FGame.get(), &g);
}

TEST_F(CardTable, ResultFormAndItsCountdownLeaveTheTable) {
  THobb_Poker& g = Playing(kHand);
  Bytes b;
  b.u32(kThird).u32(900);
  b.u32(kOwn).u8(3).u8(1).u32(100);
  b.u32(kFoe).u8(0).u8(4).u32(400);
  b.u32(kFourth).u8(7).u8(2).u32(300);
  Table(204, b.s);
  EXPECT_EQ(g.FState, 4);
  THobb_PScoreForm& form = *g.FScore;
  ASSERT_TRUE(form.FVisible);
  EXPECT_EQ(form.FLines[0].Text, "third");
  EXPECT_EQ(form.FLines[1].Text, G("获胜"));
  EXPECT_EQ(form.FLines2[0].Text, "        +900");
  EXPECT_EQ(form.FLines[3].Text, G("剩余3张"));
  EXPECT_EQ(form.FLines2[2].Text, "        -400");
  EXPECT_EQ(form.FMarks, (std::array<int32_t, 4>{0, 0, 2, 1}));
  EXPECT_TRUE(g.FWinMark->Running);
  EXPECT_EQ(g.FDealSeat, 2) << "the third player sits right of the own player";
  Run(15100);
  EXPECT_EQ(TableSent(), (std::vector<std::string>{Req(0xBF, {kTable, 1}), Req(0x16, {5, 0})}));
  EXPECT_EQ(Scene().FGame, nullptr);
}

TEST_F(CardTable, AWinnerMissingFromTheOnlineListOpensTheFormEmpty) {
  THobb_Poker& g = Playing(kHand);
  qel_Players->RemovePlayer(kThird);
  // Seated at the table but unknown to the online list: the form opens
  // empty with its buttons, the losers after him not listed either.
  Table(204, Bytes().u32(kThird).u32(900).u32(kFoe).u8(2).u8(2).u32(100).s);
  EXPECT_TRUE(g.FScore->FVisible);
  EXPECT_TRUE(g.FScore->FLines[0].Text.empty());
  EXPECT_TRUE(g.FScore->FLines[2].Text.empty());
  EXPECT_TRUE(g.FScore->FLines2[0].Text.empty());
  PressGameButton(*g.FScore->FButton1);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(0xBF, {kTable, 2})});
  EXPECT_FALSE(g.FScore->FVisible);
}

TEST_F(CardTable, LeavingAndTheClosedTable) {
  THobb_Poker& g = Playing(kHand);
  PressGameButton(*g.FLeaveBtn);
  EXPECT_EQ(Notices().back(), G("现在离开会损失") + "1300" + G("两"));
  EXPECT_TRUE(g.FConfirm->FVisible);
  PressGameButton(*g.FConfirm->FButton2);
  EXPECT_FALSE(g.FConfirm->FVisible);
  EXPECT_TRUE(TableSent().empty());
  PressGameButton(*g.FLeaveBtn);
  PressGameButton(*g.FConfirm->FButton1);
  EXPECT_EQ(TableSent(), (std::vector<std::string>{Req(kBE, {kTable, 3}), Req(0x16, {5, 0})}));
  EXPECT_EQ(Scene().FGame, nullptr);

  Playing(kHand);
  Table(200, std::string(1, 3));
  EXPECT_EQ(Scene().FGame, nullptr);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(0x16, {5, 0})});
  // The end notice shows without a game, named from the online list.
  Table(198, Bytes().u8(6).u32(kFoe).u8(3).s);
  EXPECT_EQ(Notices().back(), "foe");
}

TEST_F(CardTable, ASelectedCardIsDrawnTenPixelsHigherOnPixels) {
  WritePictures();
  THobb_Poker& g = Playing(kHand);
  const plat::TRect last = g.FSeats[1].CardRects[12];
  // A point of the last card's face just above its resting top.
  const int32_t x = last.Left + 40, y = last.Top - 5;
  Frame();
  EXPECT_NE(Pixel(x, y), sampledata::kCardFace);
  ClickAt(last.Left + 30, last.Top + 40);
  ASSERT_TRUE(g.FSeats[1].Selected[12]) << "the last card's rectangle is widened to its face";
  Frame();
  EXPECT_EQ(Pixel(x, y), sampledata::kCardFace);
}

TEST_F(CardTable, TheNameHintBoxStandsOnThePortraitsCorner) {
  WritePictures();  // the table repaints the frame under the hint
  THobb_Poker& g = Playing(kHand);
  // Seat 3 (the top one) is "fourth": a box of 8 x 6 + 4 pixels.
  const plat::TRect portrait = g.FSeats[3].PortraitRect;
  ASSERT_EQ(g.FSeats[3].Name, "fourth");
  qel_MenuHandler->SetMousePos(portrait.Left + 20, portrait.Top + 30);
  Frame();
  Frame();
  const int32_t y = portrait.Top + 5;
  EXPECT_NE(Pixel(portrait.Left, y), 0xFFE0) << "not before the mouse rested 400 ms";
  Run(400);
  EXPECT_EQ(Pixel(portrait.Left, y), 0xFFE0);
  EXPECT_EQ(Pixel(portrait.Left + 51, y), 0xFFE0);
  EXPECT_NE(Pixel(portrait.Left + 52, y), 0xFFE0);
  EXPECT_EQ(Pixel(portrait.Left + 5, portrait.Top), 0xFFE0);
  EXPECT_NE(Pixel(portrait.Left + 5, portrait.Top + 19), 0xFFE0);
}

TEST_F(CardTable, EmotesAndShortBodies) {
  THobb_Poker& g = Playing(kHand);
  Table(206, Bytes().u32(kFourth).u8(1).s + Bytes().u32(kOwn).u8(2).s + Bytes().u32(kFoe).u8(2).s);
  EXPECT_TRUE(g.FFeeling->FAnis[2][0]->Running);
  EXPECT_FALSE(g.FFeeling->FAnis[1][1]->Running) << "the own group ends the message";
  PressKitButton(*g.FFeeling->FButtons[0]);
  EXPECT_EQ(TableSent(), std::vector<std::string>{Req(0xC0, {kTable, 1})});
  for (uint8_t sub = 199; sub <= 206; ++sub) {
    Table(sub, "");
    Table(sub, std::string{1, 2});
  }
  Table(205, Bytes().u32(kFoe).u8(2).u8(0).u8(5).u8(1).u8(0).u8(99).u8(PC(8, 1)).s);
  EXPECT_EQ(g.FSeats[4].LastCount, 1) << "codes past the deck are left out";
  EXPECT_EQ(Scene().FGame.get(), &g);
}

}  // namespace
