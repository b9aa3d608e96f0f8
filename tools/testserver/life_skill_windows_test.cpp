// The test server's answers for the small life-skill windows, checked on
// the bytes the client's handlers read.
#include "testserver/life_skill_windows.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::Bytes;
using testserver::LifeWindowAnswer;
using testserver::TLifeWindowMessages;

TEST(LifeWindowAnswers, GrillOffersRemovalAndPrison) {
  EXPECT_EQ(LifeWindowAnswer(Bytes().u8(152).u8(18).u32(9100).s, 7),
            (TLifeWindowMessages{{184, Bytes().u8(26).u16(44051).u16(44052).s}}));
  EXPECT_EQ(LifeWindowAnswer(Bytes().u8(152).u8(20).u32(9100).u16(44052).u16(0).u8(9).s, 7),
            (TLifeWindowMessages{{184, Bytes().u8(27).u16(44052).s}}));
  EXPECT_EQ(LifeWindowAnswer(Bytes().u8(59).s, 7),
            (TLifeWindowMessages{{77, Bytes().u8(1).u32(500).u32(1500).u32(3000).s}}));
  // Life skills 2 and 4 lose their levels; arts are forgotten by id.
  EXPECT_EQ(LifeWindowAnswer(Bytes().u8(106).u8(3).str8("P").str8("S").u16(2).u8(30).u16(4).u8(10).s, 7),
            (TLifeWindowMessages{{122, Bytes().u8(3).u16(2).u8(0).u16(4).u8(0).s}}));
  EXPECT_EQ(LifeWindowAnswer(Bytes().u8(106).u8(2).str8("P").str8("S").u16(1201).s, 7),
            (TLifeWindowMessages{{122, Bytes().u8(2).u16(1201).s}}));
  const TLifeWindowMessages prison = LifeWindowAnswer(Bytes().u8(139).u8(1).u16(2446).s, 7);
  ASSERT_EQ(prison.size(), 1u);
  EXPECT_EQ(prison[0].second.size(), 1u + 2u + 3u * 8u);
  EXPECT_TRUE(LifeWindowAnswer(Bytes().u8(152).u8(20).s, 7).empty()) << "a request cut short";
}

}  // namespace

TEST(LifeWindowAnswers, TheLanternsAreMadeBeforeTheirWish) {
  const TLifeWindowMessages m = testserver::WishLanternMessages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], (std::pair<uint8_t, std::string>{188, Bytes().u8(77).u8(1).s}));
  const std::string wish = testsupport::Gbk("愿天下太平，家人平安");
  EXPECT_EQ(m[1],
            (std::pair<uint8_t, std::string>{188, Bytes().u8(74).u32(90003).u8(14).raw(wish).s}));
}

// The demo's second campfire comes from the list message, whose food and
// fire count (a single new campfire of 184/21 is an own unlit one), with
// its anchor within the man's reach of 100 pixels.
TEST(LifeWindowAnswers, TheGrillCampfireIsLitWithFishWithinReach) {
  const TLifeWindowMessages m = testserver::GrillCampfireMessages(700, 610);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], (std::pair<uint8_t, std::string>{
                      184, Bytes().u8(20).u32(testserver::kRoastCampfireId).u16(770).u16(660).u8(3).u8(0).s}));
}
