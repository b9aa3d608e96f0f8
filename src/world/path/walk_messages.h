#pragma once
// The server's movement messages: step lists (6), a man placed (7) and the
// walk target of a team follower (28).
#include <cstdint>
#include <string>

#include "net/wire_constants.h"

class TClientRegistry;

// The server's link probes of steps and places (values shared with the
// test server).
using wire::kPlaceProbeDirection;
using wire::kStepProbeX;
using wire::kStepProbeY;
using wire::PlaceProbeReply;
using wire::StepProbeReply;
constexpr size_t kStepRecordSize = 12;

void RegisterWalkMessages(TClientRegistry& registry);
