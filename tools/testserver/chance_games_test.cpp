#include "testserver/chance_games.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

std::string ChanceReq(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(ChanceGameAnswers, TheRingMachineOpensOnNinePicksAndSpinsToOneOfThem) {
  testserver::TChanceState s;
  std::string picks = ChanceReq({0x31, 0x3F});
  for (uint16_t item : {34150, 34330, 28292, 28301, 58181, 44015, 45421, 28285, 28173})
    picks += Bytes().u16(item).s;
  ASSERT_TRUE(testserver::IsChanceGameRequest(picks));
  EXPECT_EQ(testserver::ChanceGameAnswer(picks, s),
            (testserver::TChanceMessages{{50, ChanceReq({96, 1})}}));
  EXPECT_EQ(testserver::ChanceGameAnswer(ChanceReq({0x31, 0x40}), s),
            (testserver::TChanceMessages{{50, Bytes().u8(97).u16(58181).s}}));
  // Bets: won, then lost; collecting is a purchase result.
  EXPECT_EQ(testserver::ChanceGameAnswer(ChanceReq({0x31, 0x41, 2}), s),
            (testserver::TChanceMessages{{50, ChanceReq({98, 0, 0, 1})}}));
  EXPECT_EQ(testserver::ChanceGameAnswer(ChanceReq({0x31, 0x41, 1}), s),
            (testserver::TChanceMessages{{50, ChanceReq({98, 0, 0, 2})}}));
  EXPECT_EQ(testserver::ChanceGameAnswer(ChanceReq({0x31, 0x41, 3}), s),
            (testserver::TChanceMessages{{50, ChanceReq({99, 1})}}));
  // Too few picks: the wrong kind.
  EXPECT_EQ(testserver::ChanceGameAnswer(ChanceReq({0x31, 0x3F, 1, 2}), s),
            (testserver::TChanceMessages{{50, ChanceReq({96, 4})}}));
}

TEST(ChanceGameAnswers, OtherRequestsAndTheirAnswers) {
  testserver::TChanceState s;
  const auto poke = Bytes().u8(0x31).u8(0x46).u16(2).u32(90210).u8(3).u8(4).s;
  const auto pokeAnswer = testserver::ChanceGameAnswer(poke, s);
  ASSERT_EQ(pokeAnswer.size(), 2u);
  EXPECT_EQ(pokeAnswer[0].second,
            Bytes().u8(103).u16(2).u32(90210).u8(3).u8(4).u8(2).u16(0).u8(0).s);
  EXPECT_TRUE(testserver::ChanceGameAnswer(ChanceReq({0x31, 0x46, 1}), s).empty())
      << "a short poke";
  const auto coupon = testserver::ChanceGameAnswer(
      Bytes().u8(0xA2).u8(0x32).u16(sampledata::kSampleSlotCoupon).s, s);
  EXPECT_EQ(coupon, (testserver::TChanceMessages{
                        {169, Bytes().u8(184).u16(sampledata::kSampleSlotPrizes[0]).s}}));
  EXPECT_EQ(testserver::ChanceCouponUseAnswer(Bytes().u8(11).u16(58240).u16(0).s, s),
            (testserver::TChanceMessages{{190, Bytes().u8(16).u16(48022).s}}));
  EXPECT_TRUE(testserver::ChanceCouponUseAnswer(Bytes().u8(11).u16(11001).s, s).empty());
  const auto bonus = testserver::ChanceGameAnswer(ChanceReq({0x31, 0x88}), s);
  ASSERT_EQ(bonus.size(), 2u);
  EXPECT_EQ(bonus[0].first, 189) << "the bonus before the result";
  EXPECT_FALSE(testserver::IsChanceGameRequest(ChanceReq({0x31, 0x45})));
  EXPECT_EQ(testserver::ChanceGameAnswer(ChanceReq({0x31, 0x99}), s).at(0).second.size(),
            1u + 18 * 4);
  EXPECT_EQ(testserver::PokeBoardMessages().at(0).second.size(), 1u + 6 + 100);
  EXPECT_EQ(testserver::OnlineWheelMessages().at(0).second.size(), 1u + 22 * 4);
}

// The treasure wheel the demo is offered: each spin's prize is one of the
// wheel's eighteen cells, so that the client's light finds its target.
TEST(ChanceGameAnswers, TheOfferedBoxWheelsSpinsStopOnItsOwnCells) {
  const auto offer = testserver::BoxWheelMessages();
  ASSERT_EQ(offer.size(), 1u);
  EXPECT_EQ(offer[0].first, 50);
  const std::string& cells = offer[0].second;
  ASSERT_EQ(cells.size(), 1u + 18 * 4);
  EXPECT_EQ(static_cast<uint8_t>(cells[0]), 115);
  testserver::TChanceState s;
  for (int spin = 0; spin < 4; ++spin) {
    SCOPED_TRACE(spin);
    const auto answer = testserver::ChanceGameAnswer(ChanceReq({0x31, 0x9A}), s);
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_EQ(answer[0].second.size(), 5u);
    EXPECT_EQ(static_cast<uint8_t>(answer[0].second[0]), 116);
    bool onTheWheel = false;
    for (size_t c = 0; c < 18; ++c)
      onTheWheel |= cells.substr(1 + 4 * c, 4) == answer[0].second.substr(1);
    EXPECT_TRUE(onTheWheel);
  }
  testserver::TChanceShotCues cues;
  EXPECT_TRUE(cues.Parse("--box-wheel-on-shot", "shot.bmp"));
  EXPECT_FALSE(cues.Parse("--box-wheel", "shot.bmp"));
}

}  // namespace
