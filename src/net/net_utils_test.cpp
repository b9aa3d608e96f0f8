#include "net/net_utils.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/support/wall_clock.h"

namespace {
struct FakeTick {
  uint32_t now = 1000;
  FakeTick() {
    plat::SetTickSource([this] { return now; });
  }
  ~FakeTick() { plat::SetTickSource({}); }
};
}  // namespace

TEST(NetUtils, LornTimeStartIsNotRestartedUntilTimeUp) {
  FakeTick t;
  TlornTime w;
  w.Start();
  t.now += 500;
  w.Start();  // does nothing: the interval is running
  t.now += 200;
  EXPECT_TRUE(w.IsTimeUp(600));
  w.Start();  // a new interval from here
  t.now += 100;
  EXPECT_FALSE(w.IsTimeUp(600));
  t.now += 500;
  EXPECT_TRUE(w.IsTimeUp(600));
}

// The 64-bit stopwatch reads the local wall clock, not the tick.
TEST(NetUtils, LornTimeNewRunsFromLastStartOnTheWallClock) {
  FakeTick t;
  int64_t wall = 5000;
  plat::SetLocalTimeSource([&] { return testsupport::WallClockAt(wall); });
  TlornTime_New w;
  // Mark 0: up at once for any interval the wall clock has passed.
  EXPECT_TRUE(w.IsTimeUp(4000000000u));
  w.Start();
  wall += 300;
  t.now += 100000;  // the tick does not count
  EXPECT_FALSE(w.IsTimeUp(301));
  EXPECT_TRUE(w.IsTimeUp(300));
  EXPECT_TRUE(w.IsTimeUp(300));  // does not re-arm
  EXPECT_EQ(w.Elapsed(), 300);
  // A clock set back makes the interval negative: not up.
  wall -= 1000;
  EXPECT_EQ(w.Elapsed(), -700);
  EXPECT_FALSE(w.IsTimeUp(0));
  w.Reset();
  EXPECT_TRUE(w.IsTimeUp(0));
  plat::SetLocalTimeSource({});
}

TEST(NetUtils, NormalizeAccount) {
  struct Case {
    const char* account;
    const char* prefix;
    const char* expected;
  } cases[] = {
      {"Ab 12", "zz", "ab00000012"},
      {"a1b2", "", "a1b2"},
      {"abcdefghij1", "", "abcdefghij1"},
      {"12", "pre", "pre00000012"},
      {"abc123", "", "abc00000123"},
      {"1234567890", "p", "1234567890"},
      {"abc", "", "abc"},
  };
  for (const auto& c : cases) {
    std::string out;
    NormalizeAccount(c.account, c.prefix, out);
    EXPECT_EQ(out, c.expected) << c.account;
  }
}

TEST(NetUtils, TextHelpers) {
  std::string f;
  GetDelimitedField("a;;c", 2, ';', f);
  EXPECT_EQ(f, "");
  GetDelimitedField("a;;c", 3, ';', f);
  EXPECT_EQ(f, "c");
  GetDelimitedField("a;;c", 4, ';', f);
  EXPECT_EQ(f, "");
  GetDelimitedField("a;;c", 1, ';', f);
  EXPECT_EQ(f, "a");
  EXPECT_TRUE(IsAllDigits(" 0123\t"));
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_FALSE(IsAllDigits("12a"));
  EXPECT_EQ(StripSpacesLower("A b\xB0\xA1Z"), "ab\xB0\xA1z");
  // Second bytes that look like a letter or a space stay as they are.
  EXPECT_EQ(StripSpacesLower("\xE9\x46X \x81\x20"), "\xE9\x46x\x81\x20");
  EXPECT_EQ(StrToIntOrZero("-42"), -42);
  EXPECT_EQ(StrToIntOrZero("4x"), 0);
  EXPECT_EQ(StrToIntOrZero("99999999999"), 0);
  FormatAccountNumber("p", 123, 3, f);  // digits outside 5..10 mean 8
  EXPECT_EQ(f, "p00000123");
  EXPECT_TRUE(HasAllBits(uint32_t{0xF0}, uint32_t{0x30}));
  EXPECT_FALSE(HasAllBits(uint8_t{0x10}, uint8_t{0x30}));
}

TEST(NetUtils, FormatDuration) {
  auto g = [](const char* s) { return plat::Utf8ToGbk(s); };
  std::string t;
  FormatDurationMs((3600 + 120 + 3) * 1000, false, t);
  EXPECT_EQ(t, g("1时2分3秒"));
  FormatDurationMs((3600 + 120 + 3) * 1000 + 4, true, t);
  EXPECT_EQ(t, g("1时2分3秒4毫秒"));
  FormatDurationMs(59000, false, t);
  EXPECT_EQ(t, g("59秒"));
  FormatDurationMs(0, true, t);
  EXPECT_EQ(t, "");
  FormatDurationMs(int64_t{86400 + 5} * 1000, false, t);
  EXPECT_EQ(t, g("1天5秒"));
  FormatDurationShortMs((3600 + 120 + 3) * 1000, true, t);
  EXPECT_EQ(t, g("1时"));
  FormatDurationShortMs(123004, true, t);
  EXPECT_EQ(t, g("2分3秒4毫秒"));
}

TEST(NetUtils, VersionAndDates) {
  std::string v;
  GetFileVersionText("client", v);
  EXPECT_FALSE(v.empty());
  // 2 January 1900, 01:02:03.
  EXPECT_EQ(DateTimeToGBStr(int64_t{3} * 86400000 + 3723000), "1900-01-02 01:02:03");
  plat::SetLocalTimeSource([] {
    plat::LocalTimeRec r;
    r.year = 2000;
    r.month = 1;
    r.day = 1;
    r.hour = 12;
    return r;
  });
  EXPECT_EQ(LocalTimeMs64(), int64_t{36526} * 86400000 + 12 * 3600000);
  plat::SetLocalTimeSource({});
}
