#pragma once
// The debug switch: a byte the window manager's F9 key toggles for the two
// test GM ids. While it is on, some server messages show extra details
// (who spoke a cross-server chat line, the raw place of a monster).
#include <cstdint>

extern uint8_t qel_DebugSwitch;
