// The server's request log never holds a secret's bytes: passwords, second
// passwords and the real-name pair appear by length only, also when the
// request is malformed.
#include <gtest/gtest.h>

#include <string>

#include "testserver/testserver.h"

namespace {

std::string Str16(const std::string& t) {
  return std::string{static_cast<char>(t.size()), '\0'} + t;
}

TEST(ServerRequestLog, SecretsAppearByLengthOnly) {
  const std::string p = "pw7secretA", s = "pw7secondB", n = "zqxjkvbnmwC";
  const std::string id = "11010519491231002x";
  struct Case {
    const char* what;
    std::string body;
    const char* shows;  // a field that must be there
  } cases[] = {
      {"login", "\x01" + std::string(1, '\0') + Str16("hero") + Str16(p) + Str16("1.0.0.0"),
       "account=hero password=<10 bytes> version=1.0.0.0"},
      {"real name", "\x01\x01" + Str16(n) + Str16(id), "name=<11 bytes> id-number=<18 bytes>"},
      {"change password", "\x14" + Str16(p) + Str16(s) + Str16(s),
       "current=<10 bytes> new=<10 bytes> second=<10 bytes>"},
      {"delete role", "\x33\x01" + std::string(1, static_cast<char>(p.size())) + p + s,
       "password=<10 bytes> second=<10 bytes>"},
      {"set passwords", "\x58" + Str16(p) + Str16(s), "password=<10 bytes> second=<10 bytes>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string whole = testserver::DescribeRequest(k.body);
    EXPECT_NE(whole.find(k.shows), std::string::npos) << whole;
    // Every cut of the request, too: a malformed one shows nothing of it.
    for (size_t cut = 0; cut <= k.body.size(); ++cut) {
      const std::string line = testserver::DescribeRequest(k.body.substr(0, cut));
      for (const std::string& secret : {p, s, n, id}) {
        for (size_t len = 4; len <= secret.size(); ++len)
          ASSERT_EQ(line.find(secret.substr(0, len)), std::string::npos)
              << "cut " << cut << ": " << line;
      }
    }
  }
}

TEST(ServerRequestLog, RoadRequestsFieldByField) {
  const std::string entry("\x18\x6F\x1D\x03\x00\x05\xC1\xA2\x07\x00\xFF\x4A\x03\x00", 14);
  EXPECT_EQ(testserver::DescribeRequest(entry),
            "entry fixed-a=0x00031D6F entry-byte=5 fixed-b=0x0007A2C1 token=215807");
  const std::string create = std::string("\x19\x01\xE8\x0C\x04Wind\x04Gale", 14) +
                             std::string("\x07\x07\x07\x07\x07\x06\x06\x03\x04\x07\x0F", 11);
  EXPECT_EQ(testserver::DescribeRequest(create),
            "enter-game slot=1 birthplace=3304 name=Wind nickname=Gale attributes=7,7,7,7,7,6,6 "
            "face=3 figure=4 month=7 day=15");
  EXPECT_EQ(testserver::DescribeRequest(std::string("\x19\x02", 2)),
            "enter-game slot=2 existing role");
  EXPECT_EQ(testserver::DescribeRequest(std::string("\x20\x01Wind", 6)),
            "role-name slot=1 name=Wind");
  EXPECT_EQ(testserver::DescribeRequest(std::string("\x19\x01\xE8", 3)),
            "malformed request 25 of 3 bytes");
}

}  // namespace
