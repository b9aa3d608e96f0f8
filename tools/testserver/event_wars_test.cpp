// The test server's famous-sect war: the answers to each request, laid out
// byte by byte as the client reads them.
#include "testserver/event_wars.h"

#include <gtest/gtest.h>

namespace {

using testserver::SectWarAnswer;
using testserver::TSectWarState;
using testserver::TWarMessages;

std::string Raw(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

TEST(SectWarAnswers, OpeningJoiningAndTheCampRequests) {
  TSectWarState state;
  const TWarMessages opened = SectWarAnswer(Raw({0x31, 0x16}), 7, state);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], (std::pair<uint8_t, std::string>{50, Raw({32, 1, 1, 180, 0})}));
  EXPECT_EQ(opened[1].second, Raw({34, 1, 7, 0, 0, 0, 1}));
  EXPECT_EQ(opened[2].second, Raw({34, 1, 0xAA, 0x75, 0, 0, 2}));
  EXPECT_EQ(SectWarAnswer(Raw({0x31, 0x1A, 1, 0xD7, 0x06}), 7, state)[0].second,
            Raw({36, 0xD7, 0x06}));
  EXPECT_EQ(SectWarAnswer(Raw({0x31, 0x1B, 1, 1}), 7, state)[0].second, Raw({37}));

  const TWarMessages joined = SectWarAnswer(Raw({0x31, 0x17, 1}), 7, state);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].second, Raw({33, 1, 180, 0, 0xAA, 0x75, 0, 0, 1}));
  const TWarMessages camp = SectWarAnswer(Raw({0x31, 0x18, 1, 3}), 7, state);
  ASSERT_EQ(camp.size(), 2u);
  EXPECT_EQ(camp[0].second, Raw({34, 1, 7, 0, 0, 0, 3}));
  EXPECT_EQ(camp[1].second, Raw({39, 0x58, 0x02})) << "600 war money";
  EXPECT_EQ(SectWarAnswer(Raw({0x31, 0x18, 1, 0}), 7, state)[0].second, Raw({34, 2})) << "no camp";
  EXPECT_EQ(SectWarAnswer(Raw({0x31, 0x18, 2, 1}), 7, state)[0].second, Raw({34, 3}))
      << "other match";
  EXPECT_EQ(SectWarAnswer(Raw({0x31, 0x19, 1}), 7, state)[0].second, Raw({35, 7, 0, 0, 0}));
  EXPECT_TRUE(SectWarAnswer(Raw({0x31, 0x1C, 3, 0x50, 0x6D}), 7, state).empty()) << "no money yet";
  EXPECT_TRUE(SectWarAnswer(Raw({0x31, 0x1A, 1}), 7, state).empty()) << "cut";
  EXPECT_FALSE(testserver::IsSectWarRequest(Raw({0x31, 0x1D})));
}

TEST(SectWarAnswers, HiresAndPurchasesTakeTheirPriceWhileTheMoneyLasts) {
  TSectWarState state;
  state.Money = 350;
  // Fighter 19 (item 58018) costs 250.
  EXPECT_EQ(SectWarAnswer(Raw({0x31, 0x1C, 2, 0xA2, 0xE2}), 7, state),
            (TWarMessages{{50, Raw({39, 100, 0})}}));
  // 28172 (0x6E0C) costs 100 and is handed over.
  EXPECT_EQ(SectWarAnswer(Raw({0x31, 0x1C, 3, 0x0C, 0x6E}), 7, state),
            (TWarMessages{{50, Raw({39, 0, 0})}, {119, Raw({0x0C, 0x6E, 0, 0, 0, 1})}}));
  EXPECT_TRUE(SectWarAnswer(Raw({0x31, 0x1C, 3, 0x0C, 0x6E}), 7, state).empty()) << "spent";
  state.Money = 1000;
  EXPECT_TRUE(SectWarAnswer(Raw({0x31, 0x1C, 3, 0x01, 0x00}), 7, state).empty()) << "not sold";
  EXPECT_TRUE(SectWarAnswer(Raw({0x31, 0x1C, 2, 0xA4, 0xE2}), 7, state).empty()) << "fighter 21";
}

TEST(SectWarAnswers, TheCrossServerGameAndTheCues) {
  testserver::TWcgState wcg;
  TSectWarState war;
  const TWarMessages game =
      testserver::EventWarCueMessages(testserver::TEventWarCue::WcgGame, 7, war, wcg);
  ASSERT_EQ(game.size(), 2u);
  EXPECT_EQ(game[0].second.size(), 1u + 2 + 39) << "one listed game";
  ASSERT_EQ(game[1].second.size(), 1u + 153) << "sub-code and the game record";
  EXPECT_EQ(game[1].second.substr(1 + 41 + 7, 7), Raw({7, 0, 0, 0, 2, 0, 0}))
      << "slot 2: the player in camp 2";
  EXPECT_EQ(testserver::WcgAnswer(Raw({0x31, 0x23, 0x01, 2}), 7, wcg),
            (TWarMessages{{50, Raw({50, 7, 0, 0, 0, 2, 1})}}));
  EXPECT_EQ(testserver::WcgAnswer(Raw({0x31, 0x2C, 2}), 7, wcg),
            (TWarMessages{{50, Raw({60, 7, 0, 0, 0, 2})}}));
  EXPECT_EQ(testserver::WcgAnswer(Raw({0x31, 0x22, 2}), 7, wcg),
            (TWarMessages{{50, Raw({49, 7, 0, 0, 0, 2})}}));
  EXPECT_TRUE(testserver::WcgAnswer(Raw({0x31, 0x23}), 7, wcg).empty()) << "cut";
  const TWarMessages joined = testserver::WcgAnswer(Raw({0x31, 0x21, 0xAA, 0x75, 0, 0}), 7, wcg);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].second.size(), 154u);
  EXPECT_EQ(testserver::WcgAnswer(Raw({0x31, 0x27, 'a', 'b'}), 7, wcg),
            (TWarMessages{{50, Raw({54, 7, 0, 0, 0, 1, 'a', 'b'})}}));
  const TWarMessages board = testserver::WcgAnswer(Raw({0x31, 0x2B, 0x64}), 7, wcg);
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].second.size(), 3u + 2 * 59);

  const TWarMessages herald =
      testserver::EventWarCueMessages(testserver::TEventWarCue::Herald, 7, war, wcg);
  EXPECT_EQ(herald, (TWarMessages{{50, Raw({39, 0x58, 0x02})}}));
  EXPECT_TRUE(
      testserver::EventWarCueMessages(testserver::TEventWarCue::Herald, 7, war, wcg).empty())
      << "the money only once";
  const TWarMessages pop =
      testserver::EventWarCueMessages(testserver::TEventWarCue::TournamentPop, 7, war, wcg);
  ASSERT_EQ(pop.size(), 1u);
  EXPECT_EQ(pop[0].second.substr(0, 2), Raw({86, 1}));
  const TWarMessages reward =
      testserver::EventWarCueMessages(testserver::TEventWarCue::JobReward, 7, war, wcg);
  ASSERT_EQ(reward.size(), 2u);
  EXPECT_EQ(reward[0].first, 75);
  EXPECT_EQ(reward[1].first, 72);
  EXPECT_EQ(reward[1].second.size(), 12u);
  EXPECT_EQ(testserver::EventWarCueMessages(testserver::TEventWarCue::TaskChapter, 7, war, wcg),
            (TWarMessages{{169, Raw({46, 2, 7})}}));
}

// The hall's two games; a join names one and is placed in that game, with
// its creator in slot 1; an unknown id gets the demo's own game.
TEST(SectWarAnswers, TheHallListsTwoGamesAndAJoinTakesTheOneNamed) {
  const TWarMessages list = testserver::WcgHallLobbyMessages();
  ASSERT_EQ(list.size(), 1u);
  const std::string& l = list[0].second;
  ASSERT_EQ(l.size(), 1u + 2 + 2 * 39);
  EXPECT_EQ(l.substr(0, 3), Raw({57, 2, 0}));
  // id 30123, "west(2)" in 16 bytes, "tiger" in 17, one of eight.
  EXPECT_EQ(l.substr(3, 4), Raw({0xAB, 0x75, 0, 0}));
  EXPECT_EQ(l.substr(7, 8), std::string("\x07west(2)", 8));
  EXPECT_EQ(l.substr(23, 6), std::string("\x05tiger", 6));
  EXPECT_EQ(l.substr(40, 2), Raw({1, 8}));
  EXPECT_EQ(l.substr(42, 4), Raw({0xAC, 0x75, 0, 0}));

  testserver::TWcgState wcg;
  const TWarMessages joined = testserver::WcgAnswer(Raw({0x31, 0x21, 0xAB, 0x75, 0, 0}), 7, wcg);
  ASSERT_EQ(joined.size(), 1u);
  const std::string& rec = joined[0].second;
  ASSERT_EQ(rec.size(), 154u);
  EXPECT_EQ(rec.substr(3, 4), Raw({0xAB, 0x75, 0, 0})) << "the game named";
  EXPECT_EQ(rec.substr(1 + 40, 1), Raw({8})) << "its maximum";
  EXPECT_EQ(rec.substr(1 + 41, 4), Raw({0xAB, 0x75, 0, 0})) << "its creator in slot 1";
  EXPECT_EQ(rec.substr(1 + 48, 4), Raw({7, 0, 0, 0})) << "the player in slot 2";
  const TWarMessages other = testserver::WcgAnswer(Raw({0x31, 0x21, 1, 2, 3, 4}), 7, wcg);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].second.substr(3, 4), Raw({0xAA, 0x75, 0, 0}));
}

}  // namespace
