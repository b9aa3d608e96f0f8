#include "foundation/util/game_calendar.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace {

std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

TEST(GameCalendar, DatesAtTheBoundaryCounts) {
  const struct {
    uint32_t count;
    int year, month, day;
  } rows[] = {{0, 0, 1, 1},         {95, 0, 1, 1},        {96, 0, 1, 2},
              {2879, 0, 1, 30},     {2880, 0, 2, 1},      {34559, 0, 12, 30},
              {34560, 1, 1, 1},     {8847359, 255, 12, 30}};
  for (const auto& r : rows) {
    const TGameDate d = DecodeGameDate(r.count);
    EXPECT_EQ(d.Year, r.year) << r.count;
    EXPECT_EQ(d.Month, r.month) << r.count;
    EXPECT_EQ(d.Day, r.day) << r.count;
  }
  EXPECT_THROW(DecodeGameDate(8847360), ERangeError);
  EXPECT_THROW(FormatGameDatePart(8847360, 1), ERangeError);
}

TEST(GameCalendar, TextsOfEachMode) {
  EXPECT_EQ(FormatGameDatePart(0, 1), " 1" + G("月") + " 1" + G("日"));
  EXPECT_EQ(FormatGameDatePart(0, 0), " 1" + G("月") + " 1" + G("日子时0刻"));
  EXPECT_EQ(FormatGameDatePart(34559, 7), "12" + G("月") + "30" + G("日亥时7刻"));
  EXPECT_EQ(FormatGameDatePart(95, 5), "11");
  EXPECT_EQ(FormatGameDatePart(95, 6), " 7");
  EXPECT_EQ(FormatGameDatePart(8847359, 2), "255");
  EXPECT_EQ(FormatGameDatePart(34559, 3), "12");
  EXPECT_EQ(FormatGameDatePart(96 * 8, 4), " 9");
  EXPECT_EQ(PadDayNumber(9), " 9");
  EXPECT_EQ(PadDayNumber(10), "10");
}

TEST(GameCalendar, CuttingNeverSplitsACharacter) {
  const std::string zhong = G("中");
  const std::string text = "ab" + zhong + "c";
  EXPECT_EQ(CutGbkPrefix(text, 0), "");
  EXPECT_EQ(CutGbkPrefix(text, -3), "");
  EXPECT_EQ(CutGbkPrefix(text, 3), "ab");
  EXPECT_EQ(CutGbkPrefix(text, 4), "ab" + zhong);
  EXPECT_EQ(CutGbkPrefix(text, 5), text);
  EXPECT_EQ(CutGbkPrefix(text, 99), text);
  // A lone lead byte at the end is not a character to keep half of.
  EXPECT_EQ(CutGbkPrefix("a\xB0", 1), "a");
}

TEST(GameCalendar, PaddingAndShortStrings) {
  EXPECT_EQ(PadTextLeft("12", 5), "   12");
  EXPECT_EQ(PadTextRight("12", 5), "12   ");
  EXPECT_EQ(PadTextLeft("123456", 3), "123456");
  const std::string packed = PackShortString("ab" + G("中"), 3);
  ASSERT_EQ(packed.size(), 4u);
  EXPECT_EQ(packed, std::string("\x02" "ab\0", 4));
  EXPECT_EQ(ReadShortString(packed, 0, 3), "ab");
  // A length byte beyond the field or the block is bounded by both.
  EXPECT_EQ(ReadShortString(std::string("\x09" "abcdef", 7), 0, 4), "abcd");
  EXPECT_EQ(ReadShortString(std::string("\x09" "ab", 3), 0, 16), "ab");
  EXPECT_EQ(ReadShortString("", 0, 16), "");
}

}  // namespace
