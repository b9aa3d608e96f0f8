#pragma once
// A local wall clock for tests, run from a millisecond count: the count is
// the time since a fixed midnight, so that clocks that read the date and
// time step exactly with a stepped tick.
#include <cstdint>

#include "foundation/util/civil_date.h"
#include "platform/clock.h"

namespace testsupport {

inline plat::LocalTimeRec WallClockAt(int64_t ms) {
  constexpr int64_t kDayMs = 86400000;
  const int64_t day = ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs);
  const int64_t inDay = ms - day * kDayMs;
  const int64_t dayNumber = DaysSince1899(2026, 3, 2) + day;
  const TCivilDate d = CivilDateOfDay(dayNumber);
  plat::LocalTimeRec r;
  r.year = static_cast<int>(d.Year);
  r.month = static_cast<int>(d.Month);
  r.day = static_cast<int>(d.Day);
  r.hour = static_cast<int>(inDay / 3600000);
  r.minute = static_cast<int>(inDay / 60000 % 60);
  r.second = static_cast<int>(inDay / 1000 % 60);
  r.millisecond = static_cast<int>(inDay % 1000);
  // 30 December 1899 was a Saturday.
  r.dayOfWeek = static_cast<int>(((dayNumber % 7) + 7 + 6) % 7);
  return r;
}

}  // namespace testsupport
