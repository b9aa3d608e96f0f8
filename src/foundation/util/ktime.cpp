#include "foundation/util/ktime.h"

#include "platform/clock.h"

KTime::KTime() : FStart(plat::TickMs()) {}

int32_t KTime::ElapsedMs() const {
  return static_cast<int32_t>(plat::TickMs() - FStart);
}

void KTime::BeginInterval() {
  if (!FArmed) return;
  FIntervalMark = ElapsedMs();
  FArmed = 0;
}

bool KTime::IntervalPassed(int32_t ms) {
  if (static_cast<int64_t>(ElapsedMs()) - FIntervalMark < ms) return false;
  FArmed = 1;
  return true;
}

namespace {

// The local date and time in days since 1970-01-01, as a fraction of days.
double LocalDays() {
  const plat::LocalTimeRec t = plat::LocalTime();
  // Days from the civil date (proleptic Gregorian calendar).
  const int y = t.year - (t.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (t.month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + t.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const double days = era * 146097.0 + doe - 719468.0;
  const double ms = ((t.hour * 60.0 + t.minute) * 60.0 + t.second) * 1000.0 + t.millisecond;
  return days + ms / 86400000.0;
}

}  // namespace

void KTime::BeginInterval(int32_t seconds) {
  BeginInterval();
  FRunning = true;
  FStartDate = LocalDays();
  FLengthSeconds = seconds;
}

bool KTime::IntervalExpired() const {
  return (LocalDays() - FStartDate) * 86400.0 > FLengthSeconds;
}
