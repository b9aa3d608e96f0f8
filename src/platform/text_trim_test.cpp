#include "platform/text_trim.h"

#include <gtest/gtest.h>

namespace {

// Each reader trims its own set of blanks, and the settings reader a set at
// the end that is larger than the one at the start.
TEST(TextTrim, TakesTheGivenBytesOffEachEnd) {
  const struct {
    std::string_view text, front, back, want;
  } cases[] = {
      {"  a b  ", " ", " ", "a b"},
      {"", " ", " ", ""},
      {"    ", " ", " ", ""},
      {"\ta\t", " ", " ", "\ta\t"},  // a byte outside the set stays
      {" \t key \t\r", " \t", " \t\r", "key"},
      {"\rkey\r", " \t", " \t\r", "\rkey"},  // '\r' goes at the end only
      {"\r \r", " \t", " \t\r", ""},         // nothing left between the two ends
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::TrimChars(c.text, c.front, c.back), c.want) << '"' << c.text << '"';
  EXPECT_EQ(plat::TrimChars("\n\r a \r\n", " \r\n"), "a");
}

}  // namespace
