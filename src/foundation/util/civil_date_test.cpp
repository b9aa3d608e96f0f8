#include "foundation/util/civil_date.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

TEST(CivilDate, DayCountsAndDatesAgreeAcrossLeapYearsAndTheEpoch) {
  struct Row {
    int64_t days, year, month, day;
  };
  // Day counts of the server's date-time (days from 1899-12-30).
  const Row rows[] = {
      {0, 1899, 12, 30},     {1, 1899, 12, 31},      {2, 1900, 1, 1},
      {61, 1900, 3, 1},      {25569, 1970, 1, 1},    {36585, 2000, 2, 29},
      {36586, 2000, 3, 1},   {46022, 2025, 12, 31},  {2958465, 9999, 12, 31},
      {-1, 1899, 12, 29},    {-693593, 1, 1, 1},
  };
  for (const Row& r : rows) {
    const TCivilDate d = CivilDateOfDay(r.days);
    EXPECT_EQ(d.Year, r.year) << r.days;
    EXPECT_EQ(d.Month, r.month) << r.days;
    EXPECT_EQ(d.Day, r.day) << r.days;
    EXPECT_EQ(DaysSince1899(r.year, r.month, r.day), r.days) << r.year << "-" << r.month;
  }
}

TEST(CivilDate, ALocalTimeCountsItsTimeOfDayAsTheFraction) {
  plat::LocalTimeRec t;
  t.year = 2000;
  t.month = 3;
  t.day = 1;
  t.hour = 18;
  EXPECT_DOUBLE_EQ(DateTimeOf(t), 36586.75);
}

TEST(CivilDate, SecondsAddedToADateTimeCarryOverMidnightAndBack) {
  // 2000-02-29 23:59:30 plus 45 s is 2000-03-01 00:00:15.
  const double before = 36585.0 + (23 * 3600 + 59 * 60 + 30) / 86400.0;
  EXPECT_NEAR(AddSecondsToDateTime(45, before), 36586.0 + 15 / 86400.0, 1e-9);
  EXPECT_NEAR(AddSecondsToDateTime(-45, 36586.0 + 15 / 86400.0), before, 1e-9);
  EXPECT_DOUBLE_EQ(AddSecondsToDateTime(0, 36586.75), 36586.75);
}
