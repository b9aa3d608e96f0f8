#include "foundation/util/id_number.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/clock.h"

namespace {

// The check character by the recursive form of ISO 7064 MOD 11-2, which is
// worked differently from the weighted sum the check uses.
char Mod11_2(const std::string& first17) {
  int p = 0;
  for (char c : first17) p = ((p + (c - '0')) * 2) % 11;
  const int check = (12 - p) % 11;
  return check == 10 ? 'X' : static_cast<char>('0' + check);
}

std::string WithCheck(const std::string& first17) {
  return first17 + Mod11_2(first17);
}

// A number of the Beijing region with the given birth date and sequence.
std::string Born(const std::string& yyyymmdd, const std::string& sequence = "001") {
  return WithCheck("110105" + yyyymmdd + sequence);
}

class IdNumberTest : public ::testing::Test {
 protected:
  void SetUp() override { SetToday(2024, 6, 15); }
  void TearDown() override { plat::SetLocalTimeSource({}); }
  static void SetToday(int year, int month, int day) {
    plat::SetLocalTimeSource([=] {
      plat::LocalTimeRec t;
      t.year = year;
      t.month = month;
      t.day = day;
      t.hour = 23;
      t.minute = 59;
      return t;
    });
  }
};

TEST_F(IdNumberTest, CheckCharacterOfThePublishedExamplesAndEveryRemainder) {
  EXPECT_EQ(IdCheckChar("11010519491231002"), 'X');
  EXPECT_EQ(IdCheckChar("44052418800101001"), '4');
  // The check character is read from position 18 only.
  EXPECT_EQ(IdCheckChar("11010519491231002X"), 'X');
  // A thousand sequence numbers reach every remainder.
  for (int n = 0; n < 1000; ++n) {
    char seq[12];
    std::snprintf(seq, sizeof seq, "%03d", n);
    const std::string first17 = std::string("44052418800101") + seq;
    ASSERT_EQ(IdCheckChar(first17), Mod11_2(first17)) << first17;
  }
  EXPECT_EQ(IdCheckChar("1101051949123100"), '\0');
  EXPECT_EQ(IdCheckChar("1101051949123100A"), '\0');
}

TEST_F(IdNumberTest, ResultCodes) {
  // Each number is right but for what its line names.
  const std::string good = Born("19491231", "002");
  ASSERT_EQ(good, "11010519491231002X");
  std::string lower = good;
  lower[17] = 'x';
  std::string digitForX = good;
  digitForX[17] = '1';
  std::string wrongDigit = Born("19800101");
  wrongDigit[17] = wrongDigit[17] == '5' ? '6' : '5';
  struct Case {
    std::string number;
    uint8_t expected;
    const char* what;
  } cases[] = {
      {good, 0, "published example"},
      {"440524188001010014", 0, "published example of the 19th century"},
      {lower, 0, "lower-case x"},
      {good.substr(0, 17), 1, "17 characters"},
      {good + "1", 1, "19 characters"},
      {"", 1, "empty"},
      {Born("17991231"), 2, "century 17"},
      {Born("21001231"), 2, "century 21"},
      {Born("19900001"), 3, "month 00"},
      {Born("19901301"), 3, "month 13"},
      {Born("19900132"), 4, "32 January"},
      {Born("19901200"), 4, "day 0 of December"},
      {Born("19900431"), 5, "31 April"},
      {Born("19901131"), 5, "31 November"},
      {Born("20000229"), 0, "29 February 2000"},
      {Born("20040229"), 0, "29 February 2004"},
      {Born("19000229"), 6, "29 February 1900"},
      {Born("20010229"), 6, "29 February 2001"},
      {Born("20000230"), 6, "30 February 2000"},
      {digitForX, 7, "remainder 2 with a digit"},
      {wrongDigit, 7, "another digit"},
      {"11010A19491231002X", 7, "letter in the region"},
      {"1101051949123100AX", 7, "letter in the sequence"},
      {"11010519-91231002X", 7, "sign in the year"},
      {Born("20060615"), 8, "18th birthday today"},
      {Born("20060614"), 0, "18th birthday yesterday"},
      {Born("20060616"), 8, "18th birthday tomorrow"},
      {Born("20060531"), 0, "birthday month passed"},
      {Born("20060701"), 8, "birthday month to come"},
      {Born("20051231"), 0, "born the year before"},
      {Born("20100101"), 8, "a child"},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIdNumber(c.number), c.expected) << c.what;
}

TEST_F(IdNumberTest, AgeFollowsTheClock) {
  const std::string number = Born("20000229");
  SetToday(2018, 2, 28);
  EXPECT_EQ(CheckIdNumber(number), 8);
  SetToday(2018, 3, 1);
  EXPECT_EQ(CheckIdNumber(number), 0);
}

}  // namespace
