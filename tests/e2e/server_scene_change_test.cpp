// The test server's answer to scene changes: request 93 (within a region)
// and request 8 (to another) bring the own role's entry (message 8) and then
// scene ready (49), with the work spots' stock (109) between them on the
// sample world map; a server told to withhold the scene only counts them.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/server_test_world.h"

namespace {

using servertest::Client;
using testsupport::Bytes;

TEST(ServerSceneChange, ChangesAreAnsweredWithTheEntryThenSceneReadyUnlessWithheld) {
  testserver::TestServer server{testserver::Scenario::LoginOk};
  ASSERT_TRUE(server.Start(0));
  Client c(server);
  ASSERT_EQ(c.Login("anyone", "secret1").substr(0, 1), std::string(1, '\x01'));
  c.sender.SendChangeScene(3309, 400, 300, 2);
  EXPECT_EQ(c.Expect(8), Bytes().u16(3309).u16(400).u16(300).u8(2).s);
  EXPECT_EQ(c.Expect(49), "");
  c.sender.SendSdChangeScene(3000, 120, 240, 6);
  EXPECT_EQ(c.Expect(8), Bytes().u16(3000).u16(120).u16(240).u8(6).s);
  // Chop spot 11 and mining spot 11, one each, stocked.
  EXPECT_EQ(c.Expect(109), Bytes().u8(1).u8(1).u8(11).u8(1).u8(3).u8(1).u8(11).u8(1).s);
  EXPECT_EQ(c.Expect(49), "");
  server.WithholdScene = true;
  c.sender.SendChangeScene(3300, 700, 610, 4);
  ASSERT_TRUE(c.Sent(4));
  c.Settle();
  EXPECT_EQ(c.link.ReceivedCount(), 0u);
  EXPECT_EQ(server.SceneChangeRequests, 3);
}

}  // namespace
