// The soak's stream: the same for the same seed, never a message that ends
// the session by design, and every sub-code of every routed family swept
// before the cuts and the random messages.
#include "testserver/soak.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using testserver::TSoak;
using testserver::TSoakMessage;

std::vector<TSoakMessage> All(TSoak& soak) {
  std::vector<TSoakMessage> all;
  while (!soak.Done())
    for (TSoakMessage& m : soak.NextBurst()) all.push_back(std::move(m));
  return all;
}

TEST(Soak, TheStreamSweepsEveryFamilyCutsTheRealMessagesAndRepeatsForItsSeed) {
  const std::vector<TSoakMessage> real = {{8, std::string(7, '\x01')}, {30, std::string(1002, 0)}};
  const uint64_t total = 60000;
  TSoak a(total, 7, real), b(total, 7, real), c(total, 8, real);
  const std::vector<TSoakMessage> first = All(a);
  ASSERT_EQ(first.size(), total);
  EXPECT_EQ(first, All(b));
  EXPECT_NE(first, All(c));

  std::map<uint8_t, std::set<int>> subs;
  size_t cuts8 = 0, cuts30 = 0;
  for (const auto& [code, body] : first) {
    EXPECT_TRUE(TSoak::Allowed(code, body)) << int(code) << " " << body.size();
    if (!body.empty()) subs[code].insert(static_cast<uint8_t>(body[0]));
    if (code == 8 && body == std::string(body.size(), '\x01') && body.size() < 7) ++cuts8;
    if (code == 30 && body == std::string(body.size(), '\0')) ++cuts30;
  }
  const std::vector<uint8_t> families = TSoak::FamilyCodes();
  ASSERT_FALSE(families.empty());
  for (uint8_t f : families) {
    const size_t left = f == 50 ? 2 : 0;  // the reconnect and the switch
    EXPECT_EQ(subs[f].size(), 256 - left) << int(f);
  }
  EXPECT_GE(cuts8, 7u);
  EXPECT_GE(cuts30, 1002u);
  // What ends the session is never sent.
  for (const auto& [code, body] : first) {
    EXPECT_NE(code, 5);
    EXPECT_NE(code, 1);
    if (code == 30) {
      EXPECT_LT(body.size(), 1002u);
    }
  }
}

}  // namespace
