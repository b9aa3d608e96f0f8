#include "foundation/util/string_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "foundation/util/qel_zorder_list.h"
#include "platform/codepage.h"
#include "platform/errors.h"

namespace {

TEST(StringUtils, FormatDurationSec) {
  EXPECT_EQ(FormatDurationSec(59), "");
  EXPECT_EQ(FormatDurationSec(-100), "");
  EXPECT_EQ(FormatDurationSec(3600), plat::Utf8ToGbk("1小时"));
  EXPECT_EQ(FormatDurationSec(90061), plat::Utf8ToGbk("1天1小时1分"));
  EXPECT_EQ(FormatDurationSec(86400 * 2 + 120), plat::Utf8ToGbk("2天2分"));
}

TEST(StringUtils, WrapText) {
  struct Case {
    std::string in;
    uint8_t width;
    std::string out;
  };
  const std::string zhong = "\xD6\xD0";  // one two-byte character
  const Case cases[] = {
      {"abcdefgh", 4, "abc\rdef\rgh"},
      {"ab\rcdef", 4, "ab\rcd\ref"},
      {"", 4, ""},
      {"abc", 4, "abc"},
      // A character starting in column w - 1 ends in column w; none is split.
      {"ab" + zhong + "cd", 4, "ab" + zhong + "\rcd"},
      {"a" + zhong + zhong + zhong, 3, "a" + zhong + "\r" + zhong + "\r" + zhong},
  };
  for (const Case& c : cases) {
    std::string t = c.in;
    WrapText(t, c.width);
    EXPECT_EQ(t, c.out) << c.in;
  }
  std::string big(70000, 'a');
  EXPECT_THROW(WrapText(big, 10), ERangeError);
}

TEST(StringUtils, WrapNeverCutsACharacter) {
  for (int width = 0; width < 12; ++width) {
    std::string t;
    for (int i = 0; i < 40; ++i) t += (i % 3 == 0) ? "x" : "\xB0\xA1";
    WrapText(t, static_cast<uint8_t>(width));
    // Every break stands between characters: the bytes between breaks
    // decode as whole characters.
    size_t i = 0;
    while (i < t.size()) {
      if (static_cast<uint8_t>(t[i]) > 0x7E) {
        ASSERT_LT(i + 1, t.size());
        ASSERT_EQ(t.substr(i, 2), "\xB0\xA1") << width;
        i += 2;
      } else {
        ++i;
      }
    }
  }
}

TEST(StringUtils, DigitsAndSorting) {
  EXPECT_TRUE(IsDigitString("0123"));
  EXPECT_FALSE(IsDigitString("12a"));
  EXPECT_FALSE(IsDigitString(""));
  EXPECT_TRUE(IsDigitString(std::string(1000, '7')));  // long typed text: answered
  std::array<uint8_t, 4> a = {5, 3, 9, 1};
  SortBytes(a, 3);
  EXPECT_EQ(a, (std::array<uint8_t, 4>{1, 3, 5, 9}));
  std::array<uint8_t, 4> b = {5, 3, 9, 1};
  SortBytes(b, 0);
  EXPECT_EQ(b, (std::array<uint8_t, 4>{5, 3, 9, 1}));
  EXPECT_THROW(SortBytes(b, 4), ERangeError);
}

TEST(StringUtils, QuadrantsReverseAndUpperCase) {
  EXPECT_EQ(QuadrantOf(10, 10, 10, 10), 0);
  EXPECT_EQ(QuadrantOf(10, 10, 10, 0), 1);
  EXPECT_EQ(QuadrantOf(10, 10, 10, 20), 2);
  EXPECT_EQ(QuadrantOf(10, 10, 0, 10), 3);
  EXPECT_EQ(QuadrantOf(10, 10, 0, 0), 4);
  EXPECT_EQ(QuadrantOf(10, 10, 20, 10), 1);
  EXPECT_EQ(ReverseBytes("ab\xB0\xA1"),
            "\xA1\xB0"
            "ba");
  // 0x81 0x61 is one GBK character whose trail byte is 'a'.
  EXPECT_EQ(UpperCaseLetters("ab\x81"
                             "a"
                             "z!"),
            "AB\x81"
            "aZ!");
  EXPECT_EQ(UpperCaseLetters(plat::Utf8ToGbk("等级abc")), plat::Utf8ToGbk("等级ABC"));
}

TEST(StringUtils, LocalAddressIsDottedOrEmpty) {
  const std::string ip = GetLocalIPAddress();
  if (!ip.empty()) {
    EXPECT_EQ(std::count(ip.begin(), ip.end(), '.'), 3);
  }
}

TEST(ZOrderList, StackingOrder) {
  // The list never reads its elements, so any addresses stand in for widgets.
  std::array<int, 4> w{};
  auto* A = reinterpret_cast<Tqel_GrBasic*>(&w[0]);
  auto* B = reinterpret_cast<Tqel_GrBasic*>(&w[1]);
  auto* C = reinterpret_cast<Tqel_GrBasic*>(&w[2]);
  auto* D = reinterpret_cast<Tqel_GrBasic*>(&w[3]);
  Tqel_ZOrderList list;
  EXPECT_EQ(list.Add(A), 0);
  list.Add(B);
  list.Add(C);
  EXPECT_EQ(list.Items(2), C);
  list.BringToTop(0);
  EXPECT_EQ(list.Items(0), B);
  EXPECT_EQ(list.Items(1), C);
  EXPECT_EQ(list.Items(2), A);
  for (int index : {2, -1, 3}) {
    list.BringToTop(index);
    EXPECT_EQ(list.IndexOf(A), 2);
  }
  EXPECT_EQ(list.Items(-1), nullptr);
  EXPECT_EQ(list.Items(3), nullptr);
  EXPECT_EQ(list.Remove(D), -1);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Remove(C), 1);
  EXPECT_EQ(list.IndexOf(A), 1);
  EXPECT_THROW(list.Delete(2), ERangeError);
  list.Delete(0);
  EXPECT_EQ(list.Items(0), A);
}

}  // namespace
