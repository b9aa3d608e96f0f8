#include "foundation/util/ktime.h"

#include <cmath>
#include <limits>

#include "foundation/util/civil_date.h"
#include "platform/clock.h"

KTime::KTime() : FStart(plat::TickMs()), FLastTick(FStart) {}

int64_t KTime::Elapsed64() const {
  const uint32_t now = plat::TickMs();
  FElapsed += static_cast<uint32_t>(now - FLastTick);
  FLastTick = now;
  return FElapsed;
}

int32_t KTime::ElapsedMs() const {
  const int64_t e = Elapsed64();
  return e > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                  : static_cast<int32_t>(e);
}

void KTime::BeginInterval() {
  if (!FArmed) return;
  FIntervalMark = Elapsed64();
  FArmed = 0;
}

bool KTime::IntervalPassed(int32_t ms) {
  if (Elapsed64() - FIntervalMark < ms) return false;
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
