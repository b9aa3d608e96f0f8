#include "foundation/util/ktime.h"

#include <cmath>

#include "foundation/util/civil_date.h"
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

// The local date and time in days, as a fraction of days.
double LocalDays() {
  return DateTimeOf(plat::LocalTime());
}

}  // namespace

void KTime::BeginInterval(int32_t seconds) {
  BeginInterval();
  FRunning = true;
  FStartDate = LocalDays();
  FLengthSeconds = seconds;
}

bool KTime::IntervalExpired() const {
  // Whole milliseconds: a day count's fraction carries rounding error, so
  // exactly the length would otherwise count as more.
  const long long elapsedMs = std::llround((LocalDays() - FStartDate) * 86400000.0);
  return elapsedMs > static_cast<long long>(FLengthSeconds) * 1000;
}
