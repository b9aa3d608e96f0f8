#include "foundation/text/gb_big5_convert.h"

#include <gtest/gtest.h>

#include "foundation/text/gb_big5.h"
#include "platform/codepage.h"

namespace {

TEST(GBBig5Convert, CharactersAndTexts) {
  EXPECT_EQ(TGBBIG5Convert::GBToTraditionalBig5("\xD5\xE2"), "\xB3\x6F");
  EXPECT_EQ(TGBBIG5Convert::Big5ToSimplifiedGB("\xB3\x6F"), "\xD5\xE2");
  const std::string gb = plat::Utf8ToGbk("系统讯息: 已转化为繁体汉字");
  const std::string big5 = TGBBIG5Convert::GBToTraditionalBig5(gb);
  EXPECT_EQ(plat::ConvertEncoding(big5, "CP950", "UTF-8"), "系統訊息: 已轉化為繁體漢字");
  EXPECT_EQ(TGBBIG5Convert::Big5ToSimplifiedGB(big5), gb);
}

TEST(GBBig5Convert, AsciiEmptyAndZeroBytes) {
  EXPECT_EQ(TGBBIG5Convert::GBToTraditionalBig5("Level 10!"), "Level 10!");
  EXPECT_EQ(TGBBIG5Convert::Big5ToSimplifiedGB("Level 10!"), "Level 10!");
  EXPECT_EQ(TGBBIG5Convert::GBToTraditionalBig5(""), "");
  EXPECT_EQ(TGBBIG5Convert::Big5ToSimplifiedGB(""), "");
  EXPECT_EQ(TGBBIG5Convert::GBToTraditionalBig5(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(TGBBIG5Convert::Big5ToSimplifiedGB(std::string("ab\0cd", 5)), "ab");
}

TEST(GBBig5Convert, AgreesWithTheFontTablesOnCommonCharacters) {
  // Both ways of reaching Big5 must give the same code where both code pages
  // hold the character.
  const std::string gb = plat::Utf8ToGbk("这是后来的爱国龙门客栈");
  EXPECT_EQ(TGBBIG5Convert::GBToTraditionalBig5(gb), GBToBig5(gb, true));
}

}  // namespace
