#pragma once
// Two characters taking off together and circling above the spot where the
// first one stood, until the server ends the flight. The flight tick and
// its drawing read what is set here.
#include <array>
#include <cstdint>

using TFlightPoints = std::array<std::array<int32_t, 2>, 8>;

// Eight points on a ground-plane circle of the radius around the screen
// point (x, y): up, up-left, left, down-left, down, down-right, right,
// up-right, each within 0..65535.
TFlightPoints ComputeFlightCircle(int32_t x, int32_t y, int32_t radius);

// The man at this index of the man list starts circling alone / is put
// back on the ground at once (an index without a man does nothing).
void StartFlight(int index);
void StopFlight(int index);
// roleB joins roleA's flight (the one already flying leads); both fly the
// shorter of their lengths.
void StartPairFlight(int32_t roleA, int32_t roleB);
// Both men land; when either is missing or not flying, whatever of the pair
// exists stops at once.
void EndPairFlight(int32_t roleA, int32_t roleB);
// The own man's flight length in seconds: the own role's attribute 26
// (female figure) or 22 (male) divided by 50.
int32_t OwnFlightSeconds();
// The own man's flight ended: that attribute is cleared and the cursor
// returns to normal.
void EndOwnFlight();
