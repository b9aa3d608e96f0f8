#include "foundation/text/server_name.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace {

TEST(ShortenServerNameTest, SixBytesWithoutSplittingACharacter) {
  struct Case {
    const char* utf8;
    const char* want;
  };
  for (const Case& c : {Case{"", ""}, Case{"abc", "abc"}, Case{"abcdefgh", "abcdef"},
                        Case{"青龙白虎朱雀", "青龙白"}, Case{"a青龙白虎", "a青龙"},
                        Case{"ab青龙白", "ab青龙"}, Case{"abcde青", "abcde"}})
    EXPECT_EQ(ShortenServerName(plat::Utf8ToGbk(c.utf8), kServerNameBytes), plat::Utf8ToGbk(c.want)) << c.utf8;
  // A lone lead byte at the end is no character.
  EXPECT_EQ(ShortenServerName("ab\xC7", kServerNameBytes), "ab");
}

TEST(ShortenServerNameTest, TheEditionsKeepFiveBytes) {
  struct Case {
    const char* utf8;
    const char* want;
  };
  for (const Case& c : {Case{"abcd", "abcd"}, Case{"abcdefg", "abcde"}, Case{"青龙白虎", "青龙"},
                        Case{"a青龙白", "a青龙"}, Case{"ab青龙白", "ab青"}})
    EXPECT_EQ(ShortenServerName(plat::Utf8ToGbk(c.utf8), kEditionServerNameBytes),
              plat::Utf8ToGbk(c.want))
        << c.utf8;
}

}  // namespace
