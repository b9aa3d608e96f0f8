// The mahjong table driven through the hall, table messages 51 to 65, its
// frames and the mouse, as the running client drives it.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/tablegames/mahjong/mj_table.h"
#include "features/tablegames/table_fixture.h"
#include <filesystem>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/chess_mahjong_pictures.h"
#include "sampledata/film_writer.h"
#include "platform/clock.h"
#include "testserver/table_games.h"
#include "tests/support/wall_clock.h"
#include "windows/command/command_form.h"

namespace {

using namespace tablegames_test;
using testsupport::Bytes;
constexpr int32_t kThird = 9, kFourth = 10;

class MahjongTable : public TableGames {
 protected:
  void SetUp() override {
    TableGames::SetUp();
    AddPlayer(kThird, "third");
    AddPlayer(kFourth, "fourth");
    plat::SetTickSource([this] { return tick_; });
    plat::SetLocalTimeSource([this] { return testsupport::WallClockAt(tick_); });
  }
  void TearDown() override {
    plat::SetTickSource(nullptr);
    plat::SetLocalTimeSource(nullptr);
    TableGames::TearDown();
  }
  // The own role takes seat 2 of table 2 of the mahjong hall, between the
  // opponent (seat 1) and two more players; the server starts the table.
  TDOSK_Mj& Start() {
    ChooseKind(6);  // "麻将"
    Table(32, Bytes().u8(2).u8(2).u8(15).str8("").u32(kFoe).u32(0).u32(kThird).u32(kFourth).s);
    EXPECT_NE(qel_Casino, nullptr);
    ClickTable(2);
    qel_Casino->Join();
    Table(36, Bytes().u8(2).s);
    Table(37, Bytes().u8(3).u8(2).u32(kOwn).s);
    Table(39, Bytes().u8(3).u8(2).s);
    Sent();
    auto* g = dynamic_cast<TDOSK_Mj*>(Scene().FGame.get());
    EXPECT_NE(g, nullptr);
    return *g;
  }
  void Frame(uint32_t ms = 20) {
    qel_NowTime += ms;
    tick_ += ms;
    Scene().DrawGameMode();
  }
  // Frames of 20 ms for ms milliseconds.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) Frame();
  }
  // Dice, the 600 ms after them, and a deal of the given own tiles by the
  // opponent (seat 1).
  void PlayFrom(const std::vector<uint8_t>& tiles) {
    Table(51, Bytes().u8(3).u8(4).u8(5).s);
    Run(700);
    Table(52, DealBody(kFoe, tiles));
  }
  static std::string DealBody(int32_t dealer, const std::vector<uint8_t>& tiles) {
    Bytes b;
    b.u32(static_cast<uint32_t>(dealer)).u8(1).u32(0);
    for (int i = 0; i < 4; ++i) b.u32(60000 + 100 * i);
    for (uint8_t t : tiles) b.u8(t);
    return b.s;
  }
  static std::string Request(uint8_t sub, const std::string& rest = {}) {
    return Bytes().u8(152).u8(sub).u8(3).u8(2).s + rest;
  }
  uint32_t tick_ = 1000;
};

const std::vector<uint8_t> kHand = {21, 3, 1, 2, 5, 5, 9, 12, 14, 16, 31, 33, 35};

TEST_F(MahjongTable, TheCountdownTheDiceAndTheDealBringTheTableToPlay) {
  TDOSK_Mj& g = Start();
  EXPECT_EQ(g.FMySeat, 2);
  EXPECT_EQ(g.SeatToPosition(1), 4);
  EXPECT_EQ(g.FSeats[4].Name, "foe");
  EXPECT_EQ(g.FPhase, 1);
  // Only seat 1 starts a hand: five seconds pass and nothing goes out.
  Run(6000);
  EXPECT_EQ(g.FCountdown, 5);
  EXPECT_TRUE(Sent().empty());
  Table(51, Bytes().u8(3).u8(4).u8(5).s);
  EXPECT_FALSE(g.FDiceRolling);
  Run(500);
  EXPECT_EQ(g.FPhase, 1);
  Run(200);
  EXPECT_EQ(g.FPhase, 0);
  // The deal: the own tiles sorted, codes outside the set skipped.
  std::vector<uint8_t> tiles = kHand;
  tiles.push_back(10);
  tiles.push_back(60);
  Table(52, DealBody(kFoe, tiles));
  EXPECT_EQ(g.FHand[1], (mahjong::TTiles{1, 2, 3, 5, 5, 9, 12, 14, 16, 21, 31, 33, 35}));
  EXPECT_EQ(g.FDealerSeat, 1);
  EXPECT_EQ(g.FTurnSeat, 1);
  EXPECT_EQ(g.FScores[2], 100);
  // A negative dealer, or a negative value after the wind, drops the deal.
  Table(52, DealBody(-kFoe, {7, 8}));
  std::string negative = DealBody(kFoe, {7, 8});
  negative.replace(5, 4, Bytes().u32(0x80000000u).s);
  Table(52, negative);
  EXPECT_EQ(g.FHand[1].size(), 13u);
  EXPECT_EQ(g.FDealerSeat, 1);
  // The hand holds 30 tiles: the bytes past them are dropped, the deal is
  // kept.
  std::vector<uint8_t> many(30, 5);
  many.push_back(7);
  Table(52, DealBody(kFoe, many));
  EXPECT_EQ(g.FHand[1], mahjong::TTiles(30, 5));
}

TEST_F(MahjongTable, OthersDiscardsArePassedOrOfferAClaim) {
  TDOSK_Mj& g = Start();
  PlayFrom(kHand);
  Sent();
  // Seat 1 discards a 7: nothing to claim, the pass goes out at once.
  Table(59, Bytes().u8(1).u8(1).u8(7).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(52, Bytes().u8(2).s)});
  EXPECT_EQ(g.FDiscards[0].Code(), 7);
  // A 5: the pung is offered and nothing goes out until the click.
  Table(59, Bytes().u8(1).u8(3).u8(5).s);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(g.FEnabled[3], 1);
  qel_MenuHandler->SetMousePos(400 + 150 + 5, 455);
  Scene().GameMouseMove(0, 555, 455);
  Scene().GameMouseDown(1, 0, 555, 455);  // the right button acts as the left
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(47, Bytes().u8(5).s)});
  // The server's pung: two 5s leave the hand, the discard leaves the table.
  Table(57, Bytes().u8(1).u8(2).u8(5).s);
  EXPECT_EQ(g.FExposed[1], (mahjong::TTiles{5, 5, 5}));
  EXPECT_EQ(g.FMelds.Count, 1);
  EXPECT_FALSE(g.FDiscards[1].Filled);
  EXPECT_EQ(g.FLastDiscard, 7);
  // Discards once all 70 places of the table are filled are dropped.
  for (int i = 0; i < 71; ++i) Table(59, Bytes().u8(1).u8(1).u8(static_cast<uint8_t>(1 + i % 9)).s);
  EXPECT_EQ(g.FilledDiscards(), 70);
}

TEST_F(MahjongTable, FlowersAreAskedForAndKongsShowTheirMaker) {
  TDOSK_Mj& g = Start();
  PlayFrom(kHand);
  Sent();
  // A drawn flower is never the drawn tile: 43 goes out at once.
  Table(58, Bytes().u8(1).u8(2).u8(44).s);
  EXPECT_EQ(g.FDrawnTile, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(43, Bytes().u8(2).u8(44).s)});
  Table(53, Bytes().u8(2).u8(1).u8(16).u8(44).s);
  EXPECT_EQ(g.FExposed[1], (mahjong::TTiles{44}));
  // A kong of seat 3 (position 2) on a discard: tile, marker 52, tile.
  Table(55, Bytes().u8(1).u8(3).u8(12).u8(19).s);
  EXPECT_EQ(g.FExposed[2], (mahjong::TTiles{12, 52, 12}));
  // An own pung, then the added kong whose replacement is a flower: asked
  // for by the message, and since it joined the hand once more by the
  // frame's flower scan, which takes it out.
  Table(57, Bytes().u8(1).u8(2).u8(5).s);
  Table(63, Bytes().u8(2).u8(5).u8(45).s);
  EXPECT_EQ(g.FExposed[1], (mahjong::TTiles{44, 5, 51, 5}));
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(43, Bytes().u8(2).u8(45).s)});
  EXPECT_NE(std::find(g.FHand[1].begin(), g.FHand[1].end(), 45), g.FHand[1].end());
  Frame();
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(43, Bytes().u8(2).u8(45).s)});
  EXPECT_EQ(std::find(g.FHand[1].begin(), g.FHand[1].end(), 45), g.FHand[1].end());
  Frame();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MahjongTable, BodiesCutShortOrNamingNoSeatChangeNothing) {
  TDOSK_Mj& g = Start();
  PlayFrom(kHand);
  Sent();
  const mahjong::TTiles hand = g.FHand[1];
  const std::vector<std::pair<uint8_t, std::string>> cases = {
      {53, Bytes().u8(2).u8(2).u8(5).s},            // two tiles announced, one sent
      {53, Bytes().u8(5).u8(1).u8(5).u8(41).s},     // seat 5
      {53, Bytes().u8(2).u8(31).s},                 // more than a hand holds
      {54, Bytes().u8(2).u8(3).u8(4).u8(1).s},      // a fan list cut short
      {54, Bytes().u8(7).s},                        // winner 7
      {55, Bytes().u8(1).u8(0).u8(5).u8(6).s},      // seat 0
      {56, Bytes().u8(1).u8(2).u8(5).s},            // no replacement
      {57, Bytes().u8(2).u8(2).u8(5).s},            // first byte not 1
      {58, Bytes().u8(1).u8(2).u8(20).s},           // code 20
      {59, Bytes().u8(1).u8(2).s},                  // no tile
      {60, Bytes().u8(1).u8(2).u8(4).u8(5).s},      // a chow cut short
      {61, Bytes().u8(9).u8(30).s},                 // seat 9
      {63, Bytes().u8(2).u8(70).u8(5).s},           // code 70
      {64, Bytes().u32(1).s},
  };
  for (const auto& [sub, body] : cases) {
    SCOPED_TRACE(int(sub));
    Table(sub, body);
    EXPECT_EQ(g.FHand[1], hand);
    EXPECT_EQ(g.FPhase, 0);
    EXPECT_EQ(g.FTurnSeat, 1);
    EXPECT_TRUE(g.FExposed[1].empty());
    EXPECT_FALSE(g.FDiscards[0].Filled);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MahjongTable, TheResultRevealsTheHandsAndTheSheetPagesThroughTheList) {
  TDOSK_Mj& g = Start();
  PlayFrom(kHand);
  // A drawn game: the one line, no hands revealed.
  Table(54, Bytes().u8(0).s);
  EXPECT_EQ(g.FPhase, 2);
  EXPECT_EQ(g.FFanList, mahjong::TTiles{37});
  EXPECT_EQ(Notices().back(), G("流  局"));
  // Seat 3 wins with 30 fan lines; seat 1 shows a pung and two tiles.
  Bytes b;
  b.u8(3).u8(40).u8(30);
  for (int i = 0; i < 30; ++i) b.u8(static_cast<uint8_t>(i % 37));
  b.u8(1).u8(7).u8(2).u8(1).u8(2);
  for (int seat = 2; seat <= 4; ++seat) b.u8(0).u8(1).u8(9);
  Table(54, b.s);
  EXPECT_EQ(g.FFanList.size(), 30u);
  EXPECT_EQ(g.FHand[4], (mahjong::TTiles{1, 2, 7, 7, 7}));
  EXPECT_EQ(Notices().back(), "third" + G("胡牌,合计台数") + "40" + G("台"));
  // The down arrow turns to page 2 and stops there; the up arrow to 0.
  const auto click = [&](int32_t x, int32_t y) {
    Scene().GameMouseMove(0, x, y);
    Scene().GameMouseDown(0, 0, x, y);
    Scene().GameMouseUp(0, 0, x, y);
  };
  for (int i = 0; i < 3; ++i) click(660, 297);
  EXPECT_EQ(g.FFanPage, 2);
  Frame();  // the third page draws lines 29 and 30
  for (int i = 0; i < 3; ++i) click(660, 177);
  EXPECT_EQ(g.FFanPage, 0);
  // A longer list still has three pages: its lines after the 42nd are
  // never shown.
  Bytes longer;
  longer.u8(3).u8(40).u8(45);
  for (int i = 0; i < 45; ++i) longer.u8(1);
  for (int seat = 1; seat <= 4; ++seat) longer.u8(0).u8(0);
  Table(54, longer.s);
  for (int i = 0; i < 4; ++i) click(660, 297);
  EXPECT_EQ(g.FFanPage, 2);
  // Play on: 51 with 1, and the next deal starts a fresh hand in play.
  Sent();
  click(650, 340);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(51, Bytes().u8(2).u8(1).s)});
  Table(52, DealBody(kOwn, kHand));
  EXPECT_EQ(g.FPhase, 0);
  EXPECT_TRUE(g.FExposed[4].empty());
  EXPECT_EQ(g.FDealerSeat, 2);
}

TEST_F(MahjongTable, TheTableDrawsTheClothAndTheOwnHandFromTheSamplePictures) {
  std::filesystem::create_directories(dir_.path() / "pic");
  sampledata::WriteFilmArchives(dir_.str());
  qel_FrameBuffer.SetSize(800, 600);
  Start();
  PlayFrom(kHand);
  Scene().GameMouseMove(0, 10, 590);
  Frame();
  const auto px = [](int32_t x, int32_t y) {
    return qel_FrameBuffer.FPixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
  };
  EXPECT_EQ(px(330, 300), sampledata::kMahjongCloth);
  // Thirteen faces from x 384, one 21 wide each, and the cloth after them.
  const uint16_t ivory = sampledata::Rgb565(240, 235, 215);
  EXPECT_EQ(px(384 + 18, 436), ivory);
  EXPECT_EQ(px(384 + 21 * 12 + 18, 436), ivory);
  EXPECT_EQ(px(384 + 21 * 13 + 18, 436), sampledata::kMahjongCloth);
}

TEST_F(MahjongTable, TheServersCloseEndsTheTable) {
  Start();
  Table(62, Bytes().u8(2).s);
  EXPECT_EQ(Scene().FGame, nullptr);
}

// The test server's mahjong table played by the table as the running
// client plays it: every request the table sends goes to the server, and
// its messages come back through the stage's dispatcher. The deal's flower
// is replaced, the dealer's west wind is punged with a click on the pung
// button, the 9 discarded with a click on the hand, seat 3's flower shows,
// the others' discards are passed, and the drawn 23 wins: the fan sheet,
// the scores, and leaving closes the table.
TEST_F(MahjongTable, TheTestServersHandIsPlayedToAWinAndItsFanSheet) {
  AddPlayer(testserver::kTableOpponent, "opponent");
  AddPlayer(testserver::kTableThird, "third seat");
  AddPlayer(testserver::kTableFourth, "fourth seat");
  testserver::TTableGames server;
  const auto serve = [&] {
    for (int round = 0; round < 30; ++round) {
      const std::vector<std::string> requests = Sent();
      if (requests.empty()) return;
      for (const std::string& r : requests)
        for (const auto& [code, body] : testserver::TableGameAnswer(r, kOwn, server)) Dispatch(code, body);
    }
    ADD_FAILURE() << "the table and the server never settle";
  };
  const auto click = [&](int32_t x, int32_t y) {
    Scene().GameMouseMove(0, x, y);
    Scene().GameMouseDown(0, 0, x, y);
    Scene().GameMouseUp(0, 0, x, y);
  };
  ChooseKind(6);  // "麻将"
  const std::vector<std::string> asked = Sent();
  ASSERT_EQ(asked, std::vector<std::string>{Bytes().u8(152).u8(22).u8(3).u8(1).s});
  for (const auto& [code, body] : testserver::TableGameAnswer(asked.front(), kOwn, server))
    Dispatch(code, body);
  ASSERT_NE(qel_Casino, nullptr);
  ClickTable(testserver::kWaitingTable);
  qel_Casino->Join();
  serve();
  auto* g = dynamic_cast<TDOSK_Mj*>(Scene().FGame.get());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FMySeat, 2);
  // Play begins after the dice; the frame's flower scan asks for the
  // deal's flower, the 9 takes its place, and the dealer opens with his
  // west wind, which the player may pung.
  Run(700);
  serve();
  EXPECT_EQ(g->FPhase, 0);
  EXPECT_EQ(g->FExposed[1], (mahjong::TTiles{41}));
  EXPECT_EQ(g->FHand[1], (mahjong::TTiles{1, 2, 3, 9, 11, 12, 13, 21, 22, 31, 31, 35, 35}));
  ASSERT_EQ(g->FEnabled[3], 1) << "the pung of the dealer's 31";
  click(575, 465);
  serve();
  EXPECT_EQ(g->FExposed[1], (mahjong::TTiles{41, 31, 31, 31}));
  // The 9 (the hand's fourth tile) goes with a click; the others play a
  // round, seat 3 showing the flower it drew, until the player draws the
  // 23 that completes his runs.
  click(384 + 21 * 3 + 10, 420);
  serve();
  EXPECT_EQ(g->FExposed[g->SeatToPosition(3)], (mahjong::TTiles{42})) << "seat 3's flower";
  EXPECT_EQ(g->FDrawnTile, 23);
  ASSERT_TRUE(g->FWinArmed);
  click(470, 465);
  serve();
  EXPECT_EQ(g->FPhase, 2);
  EXPECT_FALSE(g->FFanList.empty());
  EXPECT_NE(Notices().back().find(G("胡牌,合计台数")), std::string::npos);
  EXPECT_GT(g->FHandScores[2], 0);
  EXPECT_LT(g->FHandScores[1], 0);
  Frame();  // the fan sheet
  click(600, 345);  // leave
  serve();
  EXPECT_EQ(Scene().FGame, nullptr);
}

}  // namespace
