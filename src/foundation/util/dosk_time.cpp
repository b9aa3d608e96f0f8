#include "foundation/util/dosk_time.h"

#include <cmath>

#include "foundation/util/civil_date.h"
#include "platform/clock.h"

namespace {

double NowDays() {
  return DateTimeOf(plat::LocalTime());
}

}  // namespace

DOSKTime::DOSKTime() : FCreated(NowDays()) {}

int32_t DOSKTime::Elapsed() const {
  const long long ms = std::llround((NowDays() - FCreated) * 86400000.0);
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

void DOSKTime::Start() {
  if (!FArmed) return;
  FMark = Elapsed();
  FArmed = 0;
}

bool DOSKTime::IsTimeUp(int32_t n) {
  // The difference modulo 2^32, read signed: the same as a plain difference
  // until the count wraps, and still right across the wrap.
  const auto diff =
      static_cast<int32_t>(static_cast<uint32_t>(Elapsed()) - static_cast<uint32_t>(FMark));
  if (diff < n) return false;
  FArmed = 1;
  return true;
}
