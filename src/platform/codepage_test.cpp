#include "platform/codepage.h"

#include <gtest/gtest.h>

TEST(Codepage, Utf8AndGbkRoundTrip) {
  const std::string gbk = plat::Utf8ToGbk("中文 ok");
  EXPECT_EQ(gbk, std::string("\xD6\xD0\xCE\xC4 ok"));
  EXPECT_EQ(plat::GbkToUtf8(gbk), "中文 ok");
}

TEST(Codepage, InvalidBytesBecomeQuestionMarks) {
  EXPECT_EQ(plat::GbkToUtf8(std::string("a\xFF")), "a?");
}
