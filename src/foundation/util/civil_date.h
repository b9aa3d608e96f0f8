#pragma once
// The date-time of the server and of the calendar clock counts days from
// 1899-12-30, the time of day as the fraction. These convert between that
// count and the proleptic Gregorian calendar (Howard Hinnant's civil
// algorithms), for every caller that shows or takes a date.
#include <cstdint>

namespace plat {
struct LocalTimeRec;
}

struct TCivilDate {
  int64_t Year = 0;
  int64_t Month = 0;  // 1..12
  int64_t Day = 0;    // 1..31
};

// Days from 1899-12-30 to a calendar date (negative before it).
int64_t DaysSince1899(int64_t year, int64_t month, int64_t day);
// The calendar date of a day count from 1899-12-30.
TCivilDate CivilDateOfDay(int64_t daysSince1899);
// A local date and time as days from 1899-12-30 with the time of day as
// the fraction.
double DateTimeOf(const plat::LocalTimeRec& t);
// A date-time moved on by a number of seconds (a negative count moves it
// back); the server's clock advances with it once a second.
double AddSecondsToDateTime(int64_t seconds, double dateTime);
