// The exchange-list and mall requests through a real link to the in-process
// test server, and the server's reading of the travel request.
#include "testserver/sync_answers.h"

#include <gtest/gtest.h>

#include "net/assistant_travel.h"
#include "net/qel_msg_sender_fixture.h"
#include "net/role_sync_info.h"
#include "sampledata/item_files.h"
#include "testserver/testserver.h"
#include "tests/support/link_driver.h"

namespace {

struct SyncLoopback : SenderFixture {
  testserver::TestServer server;
  std::unique_ptr<testsupport::LinkDriver> d;
  void SetUp() override {
    SenderFixture::SetUp();
    ClearSyncLists();
    link.FUseReconnectSocket = false;
    link.KeySchedule().Reset();
    ASSERT_TRUE(server.Start(0));
    d = std::make_unique<testsupport::LinkDriver>(testsupport::LinkDriver{server, link});
    LinkServices().NowTime = [this] { return d->now; };
  }
  void TearDown() override {
    ClearSyncLists();
    SenderFixture::TearDown();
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
    link.Rekey(body.substr(1, 4));
  }
  // Sends the request and decodes the server's message 93 answer.
  void RoundTrip(const std::string& request, TRole_SyncInfo& sync) {
    link.Send(request);
    ASSERT_TRUE(d->RunUntil([&] { return link.ReceivedCount() > 0; }, 20000));
    int code = 0;
    std::string body;
    ASSERT_TRUE(link.TakeMessage(code, body));
    ASSERT_EQ(code, 93);
    ASSERT_GE(body.size(), 2u);
    ASSERT_EQ(body[0], 9);
    if (body[1] == kSyncExchangeList) sync.DecodeExchangeList(body.substr(2));
    if (body[1] == kSyncMallCatalogue) sync.DecodeMallCatalogue(body.substr(2));
  }
};

TEST_F(SyncLoopback, ExchangeListAndMallCatalogueArriveAndDecode) {
  LogIn();
  TRole_SyncInfo sync;
  std::string request;
  TRole_SyncInfo::BuildExchangeListRequest(request);
  RoundTrip(request, sync);
  EXPECT_EQ(sync.ExchangeListReceived, 1);
  ASSERT_EQ(ExchangeListCount(), 3);
  EXPECT_EQ(ExchangeList[0].ItemNo, sampledata::SampleItems3()[0].Code);
  EXPECT_EQ(ExchangeList[1].Points, testserver::kSampleExchangePoints[1]);
  TRole_SyncInfo::BuildMallCatalogueRequest(request);
  RoundTrip(request, sync);
  EXPECT_EQ(sync.MallCatalogueReceived, 1);
  ASSERT_EQ(MallBrackets.size(), 3u);
  EXPECT_EQ(MallBrackets[0].Series.size(), 2u);
  EXPECT_EQ(MallBrackets[1].Series[0].Items.size(), 3u);
  EXPECT_EQ(server.Requests().back().code, 193);
  // The items the server names are sample items.
  for (uint16_t code : testserver::kSyncSampleItems) {
    bool found = false;
    for (const auto& it : sampledata::SampleItems3()) found = found || it.Code == code;
    EXPECT_TRUE(found) << code;
  }
}

TEST(SyncAnswers, TravelRequestIsReadOnlyWithItsTag) {
  std::string body;
  ASSERT_TRUE(BuildAssistantTravel(4, 12, 100, 200, body));
  const auto t = testserver::ReadTravelRequest(body);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->Index, 4);
  EXPECT_EQ(t->Scene, 12);
  EXPECT_EQ(t->X, 100);
  EXPECT_EQ(t->Y, 200);
  std::string wrongTag = body;
  wrongTag[3] ^= 0x55;
  EXPECT_FALSE(testserver::ReadTravelRequest(wrongTag).has_value());
  EXPECT_FALSE(testserver::ReadTravelRequest(body.substr(0, 20)).has_value());
  EXPECT_TRUE(testserver::SyncAnswer(std::string("\xC1\x06\x03", 3)).empty());
}

TEST(SyncAnswers, TheGuardianGodsGoOutAsTwoRecordsOfTwentyFourBytes) {
  const std::string body = testserver::SampleGuardianGodsBody();
  ASSERT_EQ(body.size(), 49u);
  EXPECT_EQ(static_cast<uint8_t>(body[0]), 186);
  // God 1: kind 1, level 3, devotion 40 (offset 9), offerings 2 (11),
  // at home; god 2 enshrined at 46000.5 (0x40E6761000000000).
  EXPECT_EQ(body.substr(1, 2), std::string("\x01\x03", 2));
  EXPECT_EQ(body[1 + 9], 40);
  EXPECT_EQ(body[1 + 11], 2);
  EXPECT_EQ(body.substr(1 + 12, 8), std::string(8, '\0'));
  EXPECT_EQ(body.substr(25, 2), std::string("\x05\x0A", 2));
  EXPECT_EQ(body.substr(25 + 12, 8), std::string("\x00\x00\x00\x00\x10\x76\xE6\x40", 8));
}

}  // namespace
