// The test server's shipyard: an order opens the yard and charges the
// purse, a placed part and the done button are confirmed, the market lists
// its ships, shows one's parts and sells it under its new name.
#include "testserver/shipyard_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Hex;

std::vector<std::string> Subs(const testserver::TYardMessages& m) {
  std::vector<std::string> out;
  for (const auto& [code, body] : m)
    out.push_back(std::to_string(code) + "/" + std::to_string(static_cast<uint8_t>(body[0])));
  return out;
}

TEST(ShipyardAnswers, OrderPlaceFinishAndTheMarket) {
  testserver::ShipyardState st;
  const uint32_t money = st.Money;
  auto m = testserver::ShipyardAnswer(std::string("\x9C\x01\x02"
                                                  "boat",
                                                  7),
                                      7, st);
  EXPECT_EQ(Subs(m), (std::vector<std::string>{"186/1", "186/4", "186/5", "186/6", "123/60"}));
  EXPECT_EQ(Hex(m[1].second), "04 01 02 04 62 6F 61 74");
  EXPECT_EQ(st.Money, money - 80000);
  m = testserver::ShipyardAnswer(std::string("\x9C\x06\x01\x02\x0C\x64", 6), 7, st);
  EXPECT_EQ(Hex(m.at(0).second), "0B 02 0C 64");
  m = testserver::ShipyardAnswer(std::string("\x9C\x07\x01", 3), 7, st);
  EXPECT_EQ(Hex(m.at(0).second), "0D 01");
  ASSERT_EQ(st.Ships.size(), 1u);
  // Too short bodies are not answered.
  EXPECT_TRUE(testserver::ShipyardAnswer(std::string("\x9C\x06\x01", 3), 7, st).empty());
  m = testserver::ShipyardAnswer(std::string("\x9C\x42", 2), 7, st);
  ASSERT_EQ(Subs(m), std::vector<std::string>{"186/104"});
  m = testserver::ShipyardAnswer(std::string("\x9C\x44\x29", 3), 7, st);
  ASSERT_EQ(Subs(m), std::vector<std::string>{"186/107"});
  m = testserver::ShipyardAnswer(std::string("\x9C\x43\x29\x02xx"
                                             "mine",
                                             10),
                                 7, st);
  EXPECT_EQ(Subs(m), (std::vector<std::string>{"186/106", "123/60"}));
  EXPECT_EQ(st.Ships.size(), 2u);
  EXPECT_EQ(st.Ships.back().Name, "mine");
  // Sold once: the market lists one ship now.
  m = testserver::ShipyardAnswer(std::string("\x9C\x42", 2), 7, st);
  EXPECT_EQ(m.at(0).second.find(static_cast<char>(0x29)), std::string::npos);
}

}  // namespace
