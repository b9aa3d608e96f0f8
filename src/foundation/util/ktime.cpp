#include "foundation/util/ktime.h"

#include "platform/clock.h"

KTime::KTime() : FStart(plat::TickMs()) {}

uint32_t KTime::ElapsedMs() const {
  return plat::TickMs() - FStart;
}
