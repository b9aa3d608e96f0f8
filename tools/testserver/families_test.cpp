// The families scenario's bodies laid out as the client reads them: the
// warning blacklist's 25-byte records after its seniors count and two
// spare bytes, the ship's 3-byte part entries after its kind and name, and
// the order of the scenario (each family's bad bodies before its valid
// one, the blacklist last).
#include "testserver/families.h"

#include <gtest/gtest.h>

#include "gui/client_registry.h"
#include "platform/codepage.h"

namespace {

TEST(FamiliesScenario, BodiesFollowTheListLayouts) {
  const std::string blacklist = testserver::WarningBlacklistBody();
  ASSERT_EQ(blacklist.size(), 1u + 4u + 25u * testserver::SampleBlacklist().size());
  EXPECT_EQ(static_cast<uint8_t>(blacklist[0]), 43);
  EXPECT_EQ(static_cast<uint8_t>(blacklist[1]), testserver::kSampleSeniorsOnline);
  // First record: id 30021 (0x7545), name length 4 and its GBK bytes.
  EXPECT_EQ(blacklist.substr(5, 5), std::string("\x45\x75\x00\x00\x04", 5));
  EXPECT_EQ(blacklist.substr(10, 4), plat::Utf8ToGbk("孙三"));
  EXPECT_EQ(static_cast<uint8_t>(blacklist[5 + 21]), 3);  // warnings
  EXPECT_EQ(static_cast<uint8_t>(blacklist[5 + 24]), 1);  // may vote

  const std::string ship = testserver::ShipEquipmentBody();
  const std::string name = plat::Utf8ToGbk(testserver::kSampleShipName);
  ASSERT_EQ(ship.size(), 3u + name.size() + 3u * std::size(testserver::kSampleShipParts));
  EXPECT_EQ(static_cast<uint8_t>(ship[0]), 107);
  EXPECT_EQ(static_cast<uint8_t>(ship[1]), testserver::kSampleShipKind);
  EXPECT_EQ(static_cast<size_t>(ship[2]), name.size());
  EXPECT_EQ(ship.substr(3 + name.size(), 3), std::string("\x00\x0C\x5A", 3));

  const auto messages = testserver::FamilyScenarioMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().Code, 191);
  EXPECT_EQ(messages.back().Body, blacklist);
  EXPECT_FALSE(messages.back().Malformed);
  for (const auto& m : messages) {
    if (m.Malformed && !m.Body.empty()) {
      EXPECT_LT(m.Body.size(), 20u) << int(m.Code);
    }
  }
}

// The families that get only an empty body are routed by their first byte
// in the client, so each is dropped with its error line.
TEST(FamiliesScenario, TheEmptyBodiedFamiliesAreRoutedBySubCode) {
  for (const uint8_t code : testserver::kEmptyBodyFamilies) {
    bool subRouted = false;
    for (const TSubRoute& r : ClientRegistry().SubRoutes()) subRouted |= r.Code == code;
    EXPECT_TRUE(subRouted) << int(code);
    bool sent = false;
    for (const auto& m : testserver::FamilyScenarioMessages())
      sent |= m.Code == code && m.Malformed && m.Body.empty();
    EXPECT_TRUE(sent) << int(code);
  }
}

}  // namespace
