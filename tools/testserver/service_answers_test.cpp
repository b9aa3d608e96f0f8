// The test server's town services: the fee, the safe box's price and code,
// the express names and the treasure box's limits.
#include "testserver/service_answers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/bytes.h"

namespace testserver {
namespace {

using testsupport::Bytes;

class ServiceAnswers : public ::testing::Test {
 protected:
  TServiceMessages Ask(const std::string& body) {
    EXPECT_TRUE(IsServiceRequest(body));
    return ServiceAnswer(body, role_, state_);
  }
  SampleRole role_ = MakeSampleRole(7);
  TServiceState state_;
};

TEST_F(ServiceAnswers, TheFeeQuestionGetsTheFeeOfOnePiece) {
  const auto out = Ask(Bytes().u8(153).u8(39).u16(41060).u16(7).u8(3).s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].first, 185);
  EXPECT_EQ(out[0].second, Bytes().u8(37).u16(41060).u32(kSampleServiceFee).s);
}

TEST_F(ServiceAnswers, AStoreTakesThePiecesItCanPayForAndTellsEachRowAsTheBanksResult) {
  role_.Items = {{41060, 7, 3}, {41060, 7, 3}, {31001, 0, 1}};
  role_.Attributes.Money = 3 * kSampleServiceFee;
  // Two pieces of the cloth, then three of the tea, which the role lacks.
  const auto out = Ask(Bytes().u8(153).u8(37).u16(41060).u16(7).u8(3).u8(2).u16(31001).u16(0).u8(1).u8(3).s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].first, 40);
  EXPECT_EQ(out[0].second, Bytes().u8(0).u16(41060).u16(7).u16(2).u32(kSampleServiceFee).u8(3).s);
  EXPECT_EQ(state_.Items.size(), 1u);
}

// A master asking about himself hears what he teaches (art and level
// pairs) and his introduction; asking about another player, or with the id
// cut short, brings nothing from this desk.
TEST_F(ServiceAnswers, AMasterAskingAboutHimselfHearsHisTeachingAndIntroduction) {
  const auto out = Ask(Bytes().u8(153).u8(20).u32(7).s);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].first, 185);
  EXPECT_EQ(out[0].second, std::string("\x0C\xED\x03\x1E\x00\xEF\x03\x19\x00", 9));
  EXPECT_EQ(out[1].first, 185);
  EXPECT_EQ(out[1].second, "\x0F" + kSampleTeachingIntro);
  EXPECT_EQ(kSampleTeachingIntro.size(), 18u);
  EXPECT_TRUE(Ask(Bytes().u8(153).u8(20).u32(8).s).empty());
  EXPECT_TRUE(Ask(Bytes().u8(153).u8(20).u16(7).s).empty());
}

TEST_F(ServiceAnswers, TheSafeBoxIsRentedOnceAndAnswersOnlyItsCode) {
  role_.Attributes.Money = kSafeBoxPrice - 1;
  Ask(Bytes().u8(153).u8(36).u8(3).raw("abc").s);
  EXPECT_FALSE(state_.SafeBoxRented) << "short of the price";
  state_ = {};
  role_.Attributes.Money = kSafeBoxPrice;
  Ask(Bytes().u8(153).u8(36).u8(3).raw("abc").s);
  EXPECT_TRUE(state_.SafeBoxRented);
  EXPECT_EQ(state_.Money, 0u);
  Ask(Bytes().u8(153).u8(44).u8(3).raw("abd").s);
  EXPECT_TRUE(state_.SafeBoxRented) << "a wrong code ends nothing";
  Ask(Bytes().u8(153).u8(44).u8(3).raw("abc").s);
  EXPECT_FALSE(state_.SafeBoxRented);
}

TEST_F(ServiceAnswers, ExpressNamesAndTheTreasureBoxKeepTheirLimits) {
  Ask(Bytes().u8(158).u8(43).u8(1).raw("Amy").s);
  const auto names = Ask(Bytes().u8(158).u8(47).s);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].second, Bytes().u8(53).u8(3).raw("Amy").s);
  Ask(Bytes().u8(158).u8(43).u8(2).raw("Amy").s);
  EXPECT_TRUE(state_.Authorised.empty());
  // Taking out more than the box holds changes nothing; one piece leaves.
  Ask(Bytes().u8(158).u8(66).u16(59201).u8(4).s);
  EXPECT_EQ(state_.Jewels.front().second, 3);
  Ask(Bytes().u8(158).u8(66).u16(59201).u8(1).s);
  EXPECT_EQ(state_.Jewels.front().second, 2);
  const auto box = ServiceCueMessages(TServiceCue::JewelBox, role_, state_);
  EXPECT_EQ(box[0].second, Bytes().u8(79).u16(59201).u8(2).u16(59202).u8(1).s);
  EXPECT_FALSE(IsServiceRequest(Bytes().u8(153).s));
}

// The snowballs come first in the bags and go again with the cue that
// ends their block: the items are the sample's once more, in its order.
TEST_F(ServiceAnswers, TheSnowballsComeFirstAndTheirEndGivesTheSampleItemsBack) {
  const auto given = ServiceCueMessages(TServiceCue::Snowballs, role_, state_);
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0].first, 29);
  ASSERT_EQ(state_.Items.size(), role_.Items.size() + kCueSnowballCount);
  for (size_t k = 0; k < kCueSnowballCount; ++k) EXPECT_EQ(state_.Items[k].Code, kCueSnowball);
  const auto back = ServiceCueMessages(TServiceCue::SnowballsBack, role_, state_);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].first, 29);
  EXPECT_EQ(back[0].second, BuildRoleDataBody(role_));
  ASSERT_EQ(state_.Items.size(), role_.Items.size());
  for (size_t k = 0; k < role_.Items.size(); ++k) EXPECT_EQ(state_.Items[k].Code, role_.Items[k].Code);
}

}  // namespace
}  // namespace testserver
