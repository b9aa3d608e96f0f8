#pragma once
// Where a walker stands t ms into a straight leg from (startX, startY) to
// (targetX, targetY) at a speed in px per 2 s: the NPCs' and monsters'
// walk step, asked for every walking figure every frame.
#include <algorithm>
#include <cmath>
#include <cstdint>

// std::lround for the walk's values (well inside 2^52), without the library
// call: v less its integer part is exact, so the half-way test is too.
inline int64_t RoundHalfAway(double v) {
  const int64_t i = static_cast<int64_t>(v);
  const double frac = v - static_cast<double>(i);
  return i + (frac >= 0.5) - (frac <= -0.5);
}

// A walker's leg (its offsets) with 2000 x its length and that span's
// reciprocal: the square root and the divisions are the longest steps of a
// walker's frame, and a leg is walked for many frames. Offsets 0, 0 are no
// leg.
struct TWalkLeg {
  int64_t Dx = 0, Dy = 0;
  double Span = 0;
  double Inverse = 0;
};

// RoundHalfAway(n / leg.Span), by a product with the kept reciprocal. The
// product lies within a few units of the last place of the quotient, so
// only a quotient that close to a half can round otherwise (one as close to
// a whole number rounds to it from either side): that one is divided.
inline int64_t RoundedShareOfLeg(double n, const TWalkLeg& leg) {
  const double q = n * leg.Inverse;
  const int64_t i = static_cast<int64_t>(q);
  const double frac = q - static_cast<double>(i);
  if (std::abs(std::abs(frac) - 0.5) <= std::abs(q) * 0x1p-48) return RoundHalfAway(n / leg.Span);
  return i + (frac >= 0.5) - (frac <= -0.5);
}

// The point on the leg (x + y even, never past the target on either axis);
// the leg is not empty. The leg's span is kept in leg. The points of a map's
// file and of the server's messages may lie anywhere in the 32-bit range, and
// a walker not stepped for long may be due far past its target: the point is
// worked out wide and held to the leg, so no sum wraps. Always inline: the
// walkers' steps call it hundreds of times a frame.
[[gnu::always_inline]] inline void WalkPoint(int32_t startX, int32_t startY, int32_t targetX,
                                             int32_t targetY, int32_t speed, double t,
                                             TWalkLeg& leg, int32_t& x, int32_t& y) {
  const int64_t dx = int64_t{targetX} - startX, dy = int64_t{targetY} - startY;
  if (dx != leg.Dx || dy != leg.Dy) {
    const double span = 2000.0 * std::sqrt(double(dx) * dx + double(dy) * dy);
    leg = {dx, dy, span, 1.0 / span};
  }
  // From twice the leg on, the formula's point lies past the target on both
  // axes, where it is held: the step is taken as twice the leg, so a walker
  // overdue by hours does not overflow.
  // Within one and a half legs the share lies well inside (-2, 2) whatever
  // the rounding, so most steps need not divide for it.
  const double moved = speed * t;
  int64_t stepX = 2 * dx, stepY = 2 * dy;
  const bool inside = std::abs(moved) <= 1.5 * leg.Span;
  const double share = inside ? 0 : moved / leg.Span;
  if (share <= -2) {
    stepX = -stepX;
    stepY = -stepY;
  } else if (share < 2) {
    stepX = RoundedShareOfLeg(double(dx) * speed * t, leg);
    stepY = RoundedShareOfLeg(double(dy) * speed * t, leg);
  }
  int64_t wx = startX + stepX;
  const int64_t wy = startY + stepY;
  if ((wx + wy) & 1) ++wx;
  if ((dx >= 0 && wx >= targetX) || (dx < 0 && wx <= targetX)) wx = targetX;
  const int64_t hy =
      (dy >= 0 && wy >= targetY) || (dy < 0 && wy <= targetY) ? int64_t{targetY} : wy;
  x = static_cast<int32_t>(std::clamp<int64_t>(wx, INT32_MIN, INT32_MAX));
  y = static_cast<int32_t>(std::clamp<int64_t>(hy, INT32_MIN, INT32_MAX));
}
