#include "battle/gtime.h"

#include "platform/clock.h"

void TGTime::Reset() {
  FStart = plat::TickMs();
  FStep = 1;
  FCounter = 0;
}

uint32_t TGTime::ElapsedMs() const {
  const auto elapsed = static_cast<int32_t>(plat::TickMs() - FStart);
  if (elapsed < 0) return kClockBackMs;
  return static_cast<uint32_t>(elapsed);
}

void TGTime::Advance() {
  FStart = plat::TickMs();
  // A step other than 1 could jump over 3000 and run on; the counter is only
  // ever read modulo its cycle, so keep it there.
  const int64_t next = static_cast<int64_t>(FCounter) + FStep;
  FCounter = next == kCounterCycle ? 0 : static_cast<int32_t>(next % kCounterCycle);
}
