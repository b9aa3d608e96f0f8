#pragma once
// The own role's timed states that run out while he is on the map: checked
// once a frame from the own man's drawing.
#include <cstdint>

class KTime;

// The four timers the own role keeps, in the role record's order.
struct TOwnRoleTimers {
  KTime* TimedState = nullptr;     // its end is reported to the server
  KTime* KillingSpirit = nullptr;  // the killing-spirit pill
  KTime* TrainingPill = nullptr;
  KTime* InnerPowerPill = nullptr;
};
// The own role's timers (none without the own role).
TOwnRoleTimers OwnRoleTimers();

// Stops what ran out and tells the player; map is the own man's map (the
// training pills work only inside the training cave).
void RunOwnRoleTimers(uint16_t map);
