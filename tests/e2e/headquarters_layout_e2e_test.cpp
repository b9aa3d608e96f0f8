// The headquarters ground over the link: entering the sample ground brings
// its layout (180/8) after the entry; asking for the editor (147/4) brings
// the edit start with the stock (180/5); an upload (147/5) is accepted
// (180/6) and the ground's new layout follows; leaving without saving
// (147/7) brings the stored layout again.
#include <gtest/gtest.h>

#include <string>

#include "net/link_services.h"
#include "tests/e2e/server_test_world.h"
#include "testserver/hq_layouts.h"

namespace {

using servertest::Client;
using testsupport::Bytes;

TEST(HeadquartersLayoutE2E, TheGroundIsLaidOutEditedAndSaved) {
  testserver::TestServer server{testserver::Scenario::LoginOk};
  ASSERT_TRUE(server.Start(0));
  Client c(server);
  ASSERT_EQ(c.Login("anyone", "secret1").substr(0, 1), std::string(1, '\x01'));
  LinkServices().MapNumber = [] { return testserver::kSampleHQMap; };
  c.sender.SendChangeScene(testserver::kSampleHQMap, testserver::kSampleHQX,
                           testserver::kSampleHQY, 4);
  EXPECT_EQ(c.Expect(8), Bytes()
                             .u16(testserver::kSampleHQMap)
                             .u16(testserver::kSampleHQX)
                             .u16(testserver::kSampleHQY)
                             .u8(4)
                             .s);
  const std::string layout = c.Expect(180);
  ASSERT_FALSE(layout.empty());
  EXPECT_EQ(layout[0], 8);
  EXPECT_EQ(c.Expect(49), "");
  c.sender.SendCode147(4);
  const std::string start = c.Expect(180);
  EXPECT_EQ(start.substr(0, 2), std::string("\x05\x01", 2));
  // One stone wall placed in front of the player, uploaded.
  c.sender.SendCode147(5, 0, std::string("\x62\x78\x64", 3));
  EXPECT_EQ(c.Expect(180), std::string("\x06\x01", 2));
  EXPECT_EQ(c.Expect(180), std::string("\x08\x62\x78\x64", 4));
  c.sender.SendCode147(7);
  EXPECT_EQ(c.Expect(180), std::string("\x08\x62\x78\x64", 4));
  LinkServices().MapNumber = [] { return uint16_t{0}; };
}

}  // namespace
