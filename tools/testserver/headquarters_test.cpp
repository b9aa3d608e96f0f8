#include "testserver/headquarters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(HeadquartersAnswers, TheKeepersRequestsAndTheLeadersAnswer) {
  EXPECT_FALSE(testserver::IsHeadquartersRequest(B({148, 7})));
  EXPECT_FALSE(testserver::IsHeadquartersRequest(B({148})));
  auto times = testserver::HeadquartersAnswer(B({148, 8, 4}));
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(times[0].first, 181);
  EXPECT_EQ(times[0].second.size(), 1u + 8 * 9);
  auto booking = testserver::HeadquartersAnswer(B({148, 9}));
  ASSERT_EQ(booking.size(), 1u);
  EXPECT_EQ(booking[0].second, B({11, 38838 & 0xFF, 38838 >> 8, 2, 3}));
  EXPECT_EQ(testserver::HeadquartersAnswer(B({148, 10, 4}))[0].second, B({12, 4, 1}));
  EXPECT_EQ(testserver::HeadquartersAnswer(B({148, 10, testserver::kBookedSlot}))[0].second,
            B({12, testserver::kBookedSlot, 0}));
  const std::string rival = plat::Utf8ToGbk(testserver::kRivalOrgName);
  EXPECT_EQ(testserver::HeadquartersAnswer(B({137, 1, 1}))[0].second, B({4, 1}) + rival);
  EXPECT_EQ(testserver::HeadquartersAnswer(B({137, 4, 2}))[0].second, B({7, 0}) + rival);
}

TEST(HeadquartersAnswers, TheShotsMessagesHaveTheirSubCodes) {
  for (auto [messages, code, sub] : {std::tuple{testserver::HqRankingMessages(), 181, 34},
                                     {testserver::WarNewsMessages(), 173, 10},
                                     {testserver::HqBidMessages(), 180, 1},
                                     {testserver::WarDeclarationMessages(), 173, 1},
                                     {testserver::EncounterMessages(), 188, 61}}) {
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().first, code);
    EXPECT_EQ(static_cast<uint8_t>(messages.back().second[0]), sub);
  }
  EXPECT_EQ(testserver::WarNewsMessages().back().second.size(), 1u + 703);
}

TEST(HeadquartersAnswers, ADonationRaisesTheStockItSendsBack) {
  // The stock (wood, stone, steel, charcoal) after each request.
  const auto [w, st, sl, c] = testserver::kHqMaterialStock;
  struct Case {
    std::string request;
    std::vector<uint32_t> stock;  // empty: no answer
  } cases[] = {
      // Two pine logs and a granite from the slots, a cut third record.
      {B({147, 2, 0x77, 0xAC, 0, 0, 0, 0x77, 0xAC, 0, 0, 0, 0xE1, 0xAB, 0, 0, 0, 0x77}),
       {w + 2, st + 1, sl, c}},
      {B({147, 2, 0xE1, 0xAB, 0, 0, 0}), {w, st + 1, sl, c}},
      // Twelve charcoal counted; a count without its count byte adds nothing.
      {B({147, 14, 0x7D, 0xAC, 0, 0, 0, 12}), {w, st, sl, c + 12}},
      {B({147, 14, 0x7D, 0xAC, 0, 0, 0}), {w, st, sl, c}},
      {B({147, 5, 0, 0}), {}},
  };
  for (const Case& k : cases) {
    const auto out = testserver::HqDonationAnswer(k.request);
    if (k.stock.empty()) {
      EXPECT_TRUE(out.empty());
      continue;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].first, 180);
    std::string want(1, '\x04');
    for (uint32_t v : k.stock)
      for (int b = 0; b < 4; ++b) want += static_cast<char>((v >> (8 * b)) & 0xFF);
    EXPECT_EQ(out[0].second, want);
  }
  // The shot's road: three gifts, then the stock.
  const auto road = testserver::HqDonationMessages();
  ASSERT_EQ(road.size(), 4u);
  EXPECT_EQ(road.back().first, 180);
  EXPECT_EQ(road.back().second[0], '\x04');
}

// The beast's requests as the client's windows send them (bytes 155, sub,
// then the fields), each answered once; a short one is not answered.
TEST(HeadquartersAnswers, TheHolyBeastsRequestsAreAnsweredWithItsFigures) {
  testserver::THolyBeastDesk desk;
  const auto HolyBeastAnswer = [&desk](const std::string& r) {
    return testserver::HolyBeastAnswer(desk, r);
  };
  const std::string total = B({30000 & 0xFF, 30000 >> 8, 0, 0});
  struct Case {
    std::string request;
    uint8_t code;
    std::string body;
  } cases[] = {
      {B({155, 31, 3}), 169, B({51, 1, 2, 3})},
      {B({155, 32, 0x10, 0x27, 0, 0}), 169, B({53, 0x10, 0x27, 0, 0}) + total},
      // The unit just set is kept.
      {B({155, 33}), 169, B({53, 0x10, 0x27, 0, 0}) + total},
      {B({155, 34, 0xA4, 0xB7, 3, 0}), 169, B({54, 30, 0, 0, 0, 30030 & 0xFF, 30030 >> 8, 0, 0})},
      {B({155, 34, 0xA4, 0xB7, 1, 0}), 169, B({54, 10, 0, 0, 0, 30040 & 0xFF, 30040 >> 8, 0, 0})},
  };
  for (const Case& c : cases) {
    const auto out = HolyBeastAnswer(c.request);
    ASSERT_EQ(out.size(), 1u) << static_cast<int>(c.request[1]);
    EXPECT_EQ(out[0].first, c.code);
    EXPECT_EQ(out[0].second, c.body) << static_cast<int>(c.request[1]);
  }
  for (const std::string& r : {B({155, 32, 1}), B({155, 34, 1, 2}), B({155, 35}), B({155})})
    EXPECT_TRUE(HolyBeastAnswer(r).empty());
  const auto cue = testserver::HolyBeastMessages(31);
  ASSERT_EQ(cue.size(), 2u);
  EXPECT_EQ(cue[0].first, 157);
  EXPECT_EQ(cue[0].second, B({6, 8, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(cue[1], (std::pair<uint8_t, std::string>{169, B({51, 1, 2, 3})}));
}

}  // namespace
