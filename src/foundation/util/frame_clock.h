#pragma once
// The frame clock: milliseconds, stored once a frame by the frame loop before
// anything else runs. Every subsystem reads it; only the frame loop writes it.
#include <cstdint>

extern uint32_t qel_NowTime;
