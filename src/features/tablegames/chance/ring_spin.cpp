#include "features/tablegames/chance/ring_spin.h"

uint32_t RingStepInterval(uint32_t elapsed) {
  if (elapsed > 3400) return 400;
  if (elapsed > 3200) return 200;
  if (elapsed > 2800) return 150;
  if (elapsed > 2400) return 100;
  if (elapsed > 1600) return 50;
  return 10;
}

void TRingSpin::Start(uint8_t target, uint32_t now) {
  FTarget = target;
  FLastStep = now;
  FStartTime = now;
}

bool TRingSpin::Step(uint8_t cells, uint32_t now) {
  if (cells == 0) return true;
  const uint32_t elapsed = now - FStartTime;
  if (now - FLastStep > RingStepInterval(elapsed)) {
    FPos = FPos >= cells ? 1 : static_cast<uint8_t>(FPos + 1);
    FLastStep = now;
  }
  return elapsed > kRingLeastRun && FPos == FTarget;
}
