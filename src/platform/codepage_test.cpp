#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(Codepage, Utf8AndGbkRoundTrip) {
  const std::string gbk = plat::Utf8ToGbk("中文 ok");
  EXPECT_EQ(gbk, std::string("\xD6\xD0\xCE\xC4 ok"));
  EXPECT_EQ(plat::GbkToUtf8(gbk), "中文 ok");
}

// Short UTF-8 texts converted again come from a memo: each answer must be its
// own text's conversion, past the memo's bound and for a text too long to
// keep.
TEST(Codepage, Utf8ToGbkAgainAndPastTheMemo) {
  const std::string longText(300, 'a');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"中文 ok", "\xD6\xD0\xCE\xC4 ok"},
      {"", ""},
      {"a\xFF" "b", "a?b"},
      {longText + "中", longText + "\xD6\xD0"},
  };
  for (int round = 0; round < 2; ++round)
    for (const auto& [utf8, gbk] : cases) EXPECT_EQ(plat::Utf8ToGbk(utf8), gbk) << round;
  for (int i = 0; i < 5000; ++i)
    ASSERT_EQ(plat::Utf8ToGbk("第" + std::to_string(i)), "\xB5\xDA" + std::to_string(i));
  for (const auto& [utf8, gbk] : cases) EXPECT_EQ(plat::Utf8ToGbk(utf8), gbk);
}

TEST(Codepage, InvalidBytesBecomeQuestionMarks) {
  EXPECT_EQ(plat::GbkToUtf8(std::string("a\xFF")), "a?");
}

TEST(Codepage, WideCharsOfBothCodePages) {
  EXPECT_EQ(plat::MultiByteToWideChar(plat::kCodePageGBK,
                                      "\xD5\xE2"
                                      "a"),
            u"这a");
  EXPECT_EQ(plat::MultiByteToWideChar(plat::kCodePageBig5, "\xB3\x6F"), u"這");
  EXPECT_EQ(plat::WideCharToMultiByte(plat::kCodePageBig5, u"這x"),
            "\xB3\x6F"
            "x");
  // Big5 has no simplified 这: the default character stands in.
  EXPECT_EQ(plat::WideCharToMultiByte(plat::kCodePageBig5, u"这"), "?");
  EXPECT_EQ(plat::MultiByteToWideChar(plat::kCodePageGBK, ""), u"");
}

TEST(Codepage, ScriptMappingOfGbText) {
  const std::string simplified = plat::Utf8ToGbk("这是后来的爱 ok");
  const std::string traditional = plat::Utf8ToGbk("這是後來的愛 ok");
  EXPECT_EQ(
      plat::LCMapStringA(plat::kLocaleChinesePRC, plat::LCMAP_TRADITIONAL_CHINESE, simplified),
      traditional);
  EXPECT_EQ(
      plat::LCMapStringA(plat::kLocaleChinesePRC, plat::LCMAP_SIMPLIFIED_CHINESE, traditional),
      simplified);
  // A lone lead byte at the end and stray bytes stay as they are.
  EXPECT_EQ(
      plat::LCMapStringA(plat::kLocaleChinesePRC, plat::LCMAP_SIMPLIFIED_CHINESE, "a\xFF\xB0"),
      "a\xFF\xB0");
}

TEST(Codepage, LocaleNames) {
  EXPECT_EQ(plat::LocaleIdFromName("zh_CN.UTF-8"), 0x0804u);
  EXPECT_EQ(plat::LocaleIdFromName("zh_TW.Big5"), 0x0404u);
  EXPECT_EQ(plat::LocaleIdFromName("zh_HK"), 0x0C04u);
  EXPECT_EQ(plat::LocaleIdFromName("en_US.UTF-8"), 0x0409u);
  EXPECT_EQ(plat::LocaleIdFromName("C"), 0u);
}
