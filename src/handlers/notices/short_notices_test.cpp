#include "handlers/notices/short_notices.h"

#include <gtest/gtest.h>

#include "app/chat_permissions.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/hud/control_bar_host.h"

namespace {

using testsupport::Bytes;

std::string ShortGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

class ShortNoticesTest : public GameStageFixture {
 protected:
  // The bans outlive a stage, as they do in the program.
  void TearDown() override {
    ChatPermissions() = TChatPermissions{};
    GameStageFixture::TearDown();
  }
  std::vector<std::string> NoticesOf(int code, const std::string& body) {
    const size_t before = Notices().size();
    Dispatch(code, body);
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
};

TEST_F(ShortNoticesTest, ShortMessageResultsAndTheAddressNotice) {
  struct Case {
    const char* name;
    int code;
    std::string body;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"sent", 151, Bytes().u8(1).u32(120).s, {ShortGbk("简讯发送成功  剩余点数:120点")}},
      {"failed", 151, Bytes().u8(2).u32(0).s, {ShortGbk("简讯发送失败  剩余点数:0点")}},
      {"negative points", 151, Bytes().u8(1).u32(0xFFFFFFFFu).s, {}},
      {"sub-code 3", 151, Bytes().u8(3).u32(5).s, {}},
      {"sub-code 10", 151, Bytes().u8(10).s, {}},
      {"address", 141, Bytes().u32(3).raw("10.0.0.1").s, {"3 IP: 10.0.0.1"}},
      {"address without text", 141, Bytes().u32(0xFFFFFFFEu).s, {"-2 IP: "}},
  };
  for (const Case& c : cases) EXPECT_EQ(NoticesOf(c.code, c.body), c.notices) << c.name;
}

TEST_F(ShortNoticesTest, ChatBansSwitchTheBarsPermissions) {
  TControlBarHost& bar = ControlBarHost();
  ASSERT_TRUE(bar.ChatPermission());
  EXPECT_EQ(NoticesOf(140, Bytes().u8(1).s), std::vector<std::string>{ShortGbk("您已经被禁言了")});
  Dispatch(140, Bytes().u8(3).s);
  EXPECT_FALSE(bar.ChatPermission());
  EXPECT_FALSE(bar.PublicPermission());
  EXPECT_EQ(NoticesOf(140, Bytes().u8(2).s), std::vector<std::string>{ShortGbk("您已经被解言了")});
  EXPECT_TRUE(bar.ChatPermission());
  EXPECT_TRUE(bar.PublicPermission());
  Dispatch(140, Bytes().u8(3).s);
  EXPECT_TRUE(bar.ChatPermission());
  EXPECT_FALSE(bar.PublicPermission());
  // Unknown sub-codes and an empty summary change nothing.
  EXPECT_TRUE(NoticesOf(140, Bytes().u8(4).s).empty());
  EXPECT_TRUE(NoticesOf(140, Bytes().u8(5).s).empty());
}

TEST_F(ShortNoticesTest, BodiesCutAtEveryByteShowNothing) {
  const std::pair<int, std::string> bodies[] = {
      {151, Bytes().u8(1).u32(120).s},
      {141, Bytes().u32(3).raw("x").s},
  };
  for (const auto& [code, body] : bodies) {
    for (size_t cut = 1; cut < body.size() - (code == 141 ? 1 : 0); ++cut) {
      const size_t before = Notices().size();
      EXPECT_THROW(Dispatch(code, body.substr(0, cut)), ERangeError) << code << " " << cut;
      EXPECT_EQ(Notices().size(), before);
    }
  }
  EXPECT_ANY_THROW(Dispatch(140, ""));
}

}  // namespace
