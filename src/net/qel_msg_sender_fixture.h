#pragma once
// The request builder on a link that is never connected: what the builders
// queue is taken back from the link's two queues. Every serial is 1 (the
// reconnect socket), so bodies can be spelled out byte by byte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "tests/support/bytes.h"

struct SenderFixture : ::testing::Test {
  uint32_t now = 5000;
  Tqel_Commute link;
  Tqel_MsgSender* sender = nullptr;
  void SetUp() override {
    ResetLinkServices();
    LinkServices().NowTime = [this] { return now; };
    link.KeySchedule().Seed(0xABCDEF01u);
    link.FUseReconnectSocket = true;  // every serial is 1
    sender = new Tqel_MsgSender(link);
  }
  void TearDown() override {
    delete sender;
    ResetLinkServices();
  }
  uint8_t Ck(uint8_t code, uint64_t sum) { return link.KeySchedule().CheckByte(code, sum); }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (auto& q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
  std::string One() {
    auto v = Sent();
    EXPECT_EQ(v.size(), 1u);
    return v.empty() ? std::string() : v[0];
  }

  // One row of a catalogue table: the call and the body it must queue.
  struct Row {
    const char* name;
    std::function<void()> build;
    std::string expected;
  };
  void CheckRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      r.build();
      EXPECT_EQ(testsupport::Hex(One()), testsupport::Hex(r.expected)) << r.name;
    }
  }
  // The catalogue tables of the request ranges: each row one builder call
  // and the body it must queue, spelled out field by field.
  std::vector<Row> Rows49To100();
  std::vector<Row> Rows101To146();
  std::vector<Row> Rows147To150();
  std::vector<Row> Rows151To152();
  std::vector<Row> Rows153To157();
  std::vector<Row> Rows158();
  std::vector<Row> Rows159To199();
  // Calls that must queue nothing.
  struct Quiet {
    const char* name;
    std::function<void()> build;
  };
  void CheckQuiet(const std::vector<Quiet>& rows) {
    for (const Quiet& r : rows) {
      r.build();
      EXPECT_TRUE(Sent().empty()) << r.name;
    }
  }
};
