// One of every catalogue row through a real link to the in-process test
// server on a stepped clock: each arrives, decodes under the server's table
// with its checks holding, and GM requests from a player account are logged
// as refused.
#include <gtest/gtest.h>

#include "net/qel_msg_sender_fixture.h"
#include "testserver/testserver.h"
#include "tests/support/link_driver.h"

namespace {

struct RequestLoopback : SenderFixture {
  testserver::TestServer server;
  std::unique_ptr<testsupport::LinkDriver> d;
  void SetUp() override {
    SenderFixture::SetUp();
    link.FUseReconnectSocket = false;  // real serials on the main socket
    link.KeySchedule().Reset();        // the handshake's keys, as at start-up
    ASSERT_TRUE(server.Start(0));
    d = std::make_unique<testsupport::LinkDriver>(testsupport::LinkDriver{server, link});
    LinkServices().NowTime = [this] { return d->now; };
  }
  void LogIn() {
    bool connected = false;
    link.SetOnConnect([&] {
      link.FConnected = true;
      connected = true;
      sender->SendLogin("player1", "pw");
    });
    link.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(d->RunUntil([&] { return connected && link.ReceivedCount() > 0; }));
    int code = 0;
    std::string body;
    ASSERT_TRUE(link.TakeMessage(code, body));
    ASSERT_EQ(code, 1);
    link.Rekey(body.substr(1, 4));
  }
};

TEST_F(RequestLoopback, EveryRowArrivesReadableAndChecked) {
  LogIn();
  using Table = std::vector<Row> (SenderFixture::*)();
  const Table tables[] = {&SenderFixture::Rows49To100,  &SenderFixture::Rows101To146,
                          &SenderFixture::Rows147To150, &SenderFixture::Rows151To152,
                          &SenderFixture::Rows153To157, &SenderFixture::Rows158,
                          &SenderFixture::Rows159To199};
  size_t sent = server.Requests().size();
  std::vector<const char*> names;
  for (Table table : tables) {
    for (const Row& r : (this->*table)()) {
      const size_t before = link.FNormalQueue.size() + link.FPriorityQueue.size();
      r.build();
      const size_t queued = link.FNormalQueue.size() + link.FPriorityQueue.size() - before;
      for (size_t i = 0; i < queued; ++i) names.push_back(r.name);
      sent += queued;
      ASSERT_TRUE(d->RunUntil([&] { return server.Requests().size() >= sent; }, 20000)) << r.name;
    }
  }
  ASSERT_GT(names.size(), 300u);
  const auto& log = server.Requests();
  const size_t first = log.size() - names.size();
  size_t refused = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    const testserver::LoggedRequest& q = log[first + i];
    EXPECT_TRUE(testserver::RequestChecksHold(q.fields)) << names[i] << ": " << q.fields;
    EXPECT_EQ(q.fields.find(" unknown, "), std::string::npos) << names[i];
    if (q.fields.find("(refused: not a GM account)") != std::string::npos) {
      EXPECT_TRUE(testserver::IsGmRequest(q.body)) << names[i];
      ++refused;
    }
  }
  // The six GM commands, the GM headquarters request and the battle watch.
  EXPECT_GE(refused, 6u);
}

TEST_F(RequestLoopback, AnAcceptedOfferIsAnsweredWithTheEffectDoneMessage) {
  LogIn();
  sender->SendEventAccept();
  // The answer that frees the waiting effect: the competition family's
  // sub-code 113, nothing more.
  int code = 0;
  std::string body;
  ASSERT_TRUE(d->RunUntil([&] { return link.TakeMessage(code, body); }));
  EXPECT_EQ(code, 169);
  EXPECT_EQ(body, std::string(1, '\x71'));
  EXPECT_NE(server.Requests().back().fields.find("87/3 event-accept"), std::string::npos);
}

}  // namespace
