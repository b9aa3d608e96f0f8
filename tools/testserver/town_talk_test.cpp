// The townsmen's talk through a real link: it reaches a role on the town's
// map on the server's clock, stops while the role is sent to another map,
// and goes on with the next event once it is back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "net/qel_msg_sender_fixture.h"
#include "testserver/population.h"
#include "testserver/testserver.h"
#include "tests/support/link_driver.h"

namespace {

struct TownTalkLink : SenderFixture {
  testserver::TestServer server;
  std::unique_ptr<testsupport::LinkDriver> d;
  std::vector<uint8_t> talk;  // the codes of the townsmen's events sent
  std::vector<std::string> lines;  // the bodies of their chat lines (4)
  void SetUp() override {
    SenderFixture::SetUp();
    link.FUseReconnectSocket = false;
    link.KeySchedule().Reset();
    server.Walkers = false;
    ASSERT_TRUE(server.Start(0));
    d = std::make_unique<testsupport::LinkDriver>(testsupport::LinkDriver{server, link});
    LinkServices().NowTime = [this] { return d->now; };
    bool connected = false;
    link.SetOnConnect([&] {
      link.FConnected = true;
      connected = true;
      sender->SendLogin("player1", "pw");
    });
    link.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(d->RunUntil([&] { return connected && link.ReceivedCount() > 0; }));
    server.OnSend = [this](uint8_t code, const std::string& body) {
      if (code == 4 || code == 19 || code == 135 || code == 126 || code == 23) talk.push_back(code);
      if (code == 4) lines.push_back(body);
    };
  }
};

TEST_F(TownTalkLink, TheTownTalksOnlyToARoleOnItsMap) {
  server.SendPopulation(50007, testserver::kTownEntry);
  talk.clear();
  const uint64_t period = testserver::kTownTalkPeriod;
  server.StepTown(0);
  server.StepTown(2 * period);
  ASSERT_EQ(talk, (std::vector<uint8_t>{4, 4}));
  // Off to the coach stop's map: ten periods without a word of the town.
  server.SendSceneChange(2000, 400, 300, 4);
  talk.clear();
  server.StepTown(12 * period);
  EXPECT_TRUE(talk.empty());
  // Back in the town, the third event comes: a line, then the applause.
  server.SendSceneChange(testserver::kTownMap, testserver::kTownEntry.X, testserver::kTownEntry.Y, 4);
  talk.clear();
  server.StepTown(14 * period);
  EXPECT_EQ(talk, (std::vector<uint8_t>{4, 19}));
}

// The townsmen talk now and then, not over the player's own lines: in a
// minute on the town's map each of them says his line at most twice.
TEST_F(TownTalkLink, EachTownsmanSpeaksAtMostTwiceAMinute) {
  server.SendPopulation(50007, testserver::kTownEntry);
  lines.clear();
  server.StepTown(0);
  server.StepTown(60000);
  ASSERT_FALSE(lines.empty());
  std::map<std::string, int> bySpeaker;  // kind byte, then the speaker's id
  for (const std::string& body : lines) ++bySpeaker[body.substr(0, 5)];
  for (const auto& [speaker, count] : bySpeaker) EXPECT_LE(count, 2);
}

}  // namespace
