#pragma once
// Where a walker stands t ms into a straight leg from (startX, startY) to
// (targetX, targetY) at a speed in px per 2 s: the NPCs' and monsters'
// walk step, asked for every walking figure every frame.
#include <cmath>
#include <cstdint>

// std::lround for the walk's values (well inside 2^52), without the library
// call: v less its integer part is exact, so the half-way test is too.
inline int64_t RoundHalfAway(double v) {
  const int64_t i = static_cast<int64_t>(v);
  const double frac = v - static_cast<double>(i);
  return i + (frac >= 0.5) - (frac <= -0.5);
}

// A walker's leg (its offsets) with 2000 x its length: the square root is
// the longest step of a walker's frame, and a leg is walked for many
// frames. Offsets 0, 0 are no leg.
struct TWalkLeg {
  int32_t Dx = 0, Dy = 0;
  double Span = 0;
};

// The point on the leg (x + y even, never past the target on either axis);
// the leg is not empty. The leg's span is kept in leg.
inline void WalkPoint(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                      int32_t speed, double t, TWalkLeg& leg, int32_t& x, int32_t& y) {
  const int32_t dx = targetX - startX, dy = targetY - startY;
  if (dx != leg.Dx || dy != leg.Dy)
    leg = {dx, dy, 2000.0 * std::sqrt(double(dx) * dx + double(dy) * dy)};
  x = startX + static_cast<int32_t>(RoundHalfAway(dx * speed * t / leg.Span));
  y = startY + static_cast<int32_t>(RoundHalfAway(dy * speed * t / leg.Span));
  if ((x + y) & 1) ++x;
  if ((dx >= 0 && x >= targetX) || (dx < 0 && x <= targetX)) x = targetX;
  if ((dy >= 0 && y >= targetY) || (dy < 0 && y <= targetY)) y = targetY;
}
