#include "features/crafting/code193_requests.h"

#include <gtest/gtest.h>

#include "net/qel_msg_sender_fixture.h"

namespace {

struct Code193Test : SenderFixture {
  void SetUp() override {
    SenderFixture::SetUp();
    qel_MsgSender = sender;
  }
  void TearDown() override {
    qel_MsgSender = nullptr;
    SenderFixture::TearDown();
  }
};

TEST_F(Code193Test, BodiesByteByByte) {
  // Every serial of this link is 1.
  const uint8_t check = Ck(193, 0x0102 + 1);
  CheckRows({
      {"daily login", [] { SendDailyLoginClaim(); }, std::string("\xC1\x04\x02", 3)},
      {"organisation compose", [] { SendOrgCompose(0x0102); },
       std::string("\xC1\x03\x03\x4F\x4D\x50\x43\x02\x01\x01\x00\x00\x00", 13) +
           std::string(1, static_cast<char>(check))},
      {"193 5", [] { SendCode193Sub5(); }, std::string("\xC1\x05", 2)},
      {"challenge", [] { SendChallengeInvite(0x11223344); },
       std::string("\xC1\x07\x01\x44\x33\x22\x11", 7)},
      {"answer", [] { SendChallengeAnswer(0x11223344, 2); },
       std::string("\xC1\x07\x02\x44\x33\x22\x11\x02", 8)},
      {"withdrawal", [] { SendChallengeAnswer(2, 101); },
       std::string("\xC1\x07\x02\x02\x00\x00\x00\x65", 8)},
  });
  CheckQuiet({{"invite 0", [] { SendChallengeInvite(0); }},
              {"answer 0", [] { SendChallengeAnswer(0, 1); }}});
}

TEST_F(Code193Test, TwoOrganisationComposesCarryDifferentSerials) {
  link.FUseReconnectSocket = false;
  SendOrgCompose(7);
  SendOrgCompose(7);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].size(), 14u);
  EXPECT_NE(sent[0].substr(9, 4), sent[1].substr(9, 4));
}

}  // namespace
