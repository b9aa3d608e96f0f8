#include "foundation/util/civil_date.h"

#include "platform/clock.h"

namespace {
// 1970-01-01 counted from 1899-12-30, and from 0000-03-01.
constexpr int64_t kUnixDay = 25569;
constexpr int64_t kEpochShift = 719468;
constexpr int64_t kDaysOfEra = 146097;
}  // namespace

int64_t DaysSince1899(int64_t year, int64_t month, int64_t day) {
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * kDaysOfEra + doe - kEpochShift + kUnixDay;
}

TCivilDate CivilDateOfDay(int64_t daysSince1899) {
  const int64_t z = daysSince1899 - kUnixDay + kEpochShift;
  const int64_t era = (z >= 0 ? z : z - (kDaysOfEra - 1)) / kDaysOfEra;
  const int64_t doe = z - era * kDaysOfEra;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  TCivilDate date;
  date.Day = doy - (153 * mp + 2) / 5 + 1;
  date.Month = mp < 10 ? mp + 3 : mp - 9;
  date.Year = yoe + era * 400 + (date.Month <= 2 ? 1 : 0);
  return date;
}

double DateTimeOf(const plat::LocalTimeRec& t) {
  const double ms = ((t.hour * 60.0 + t.minute) * 60.0 + t.second) * 1000.0 + t.millisecond;
  return static_cast<double>(DaysSince1899(t.year, t.month, t.day)) + ms / 86400000.0;
}

double AddSecondsToDateTime(int64_t seconds, double dateTime) {
  return dateTime + static_cast<double>(seconds) / 86400.0;
}
