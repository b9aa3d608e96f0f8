// A host that does not answer a request itself hands it to the running
// client's request builder: the bodies reach the link's queue.
#include <gtest/gtest.h>

#include "gui/cursor/qel_cursor_host.h"
#include "gui/qel_input_host.h"
#include "net/qel_msg_sender_fixture.h"

namespace {

using testsupport::Bytes;

struct HostRequests : SenderFixture {
  Tqel_MsgSender* saved = nullptr;
  void SetUp() override {
    SenderFixture::SetUp();
    saved = qel_MsgSender;
    qel_MsgSender = sender;
  }
  void TearDown() override {
    qel_MsgSender = saved;
    SenderFixture::TearDown();
  }
};

TEST_F(HostRequests, DefaultHostsReachTheBuilder) {
  Tqel_InputHost input;
  Tqel_CursorHost cursor;
  std::vector<std::string> notices;
  LinkServices().AddNotice = [&](const std::string& t, int) { notices.push_back(t); };
  input.SendHorseRide(2);
  input.SendCancelPorter();
  input.SendCode160Sub31();
  cursor.SendCode148(22);
  cursor.SendCode152Sub6();
  cursor.SendCode163Sub11();
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{Bytes().u8(159).u8(2).u8(2).s, Bytes().u8(158).u8(38).s,
                                      Bytes().u8(160).u8(31).s, Bytes().u8(148).u8(22).s,
                                      Bytes().u8(152).u8(6).s, Bytes().u8(163).u8(11).s}));
  EXPECT_EQ(notices.size(), 1u);  // the porter's cancellation notice

  qel_MsgSender = nullptr;  // before the login stage: nothing to send with
  input.SendHorseRide(1);
  cursor.SendCode148(5);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
