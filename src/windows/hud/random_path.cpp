#include "windows/hud/random_path.h"

#include <cmath>

#include "foundation/util/frame_clock.h"

namespace {

// Neighbours in the order the leg choice counts them.
const std::array<Tqel_RandomPath::TWaypoint, Tqel_RandomPath::kWaypointCount> kGraph = {{
    {1, 43, 15, {1}},
    {4, 43, 33, {0, 2, 3, 4}},
    {2, 23, 39, {1, 6}},
    {4, 49, 41, {1, 4, 5, 7}},
    {3, 63, 37, {1, 3, 8}},
    {2, 32, 47, {3, 6}},
    {3, 17, 57, {2, 5, 9}},
    {3, 44, 58, {3, 9, 10}},
    {3, 67, 58, {4, 10, 13}},
    {4, 28, 64, {6, 7, 11, 12}},
    {3, 57, 65, {7, 8, 12}},
    {2, 16, 73, {9, 14}},
    {2, 44, 70, {9, 10}},
    {3, 71, 73, {8, 14, 15}},
    {3, 44, 85, {11, 13, 15}},
    {2, 66, 87, {13, 14}},
}};

// Whether an axis of distance d is still short of it after offset o.
bool AxisOpen(float d, float o) {
  return (d > 0 && o < d) || (d < 0 && o > d);
}

}  // namespace

const std::array<Tqel_RandomPath::TWaypoint, Tqel_RandomPath::kWaypointCount>&
Tqel_RandomPath::Graph() {
  return kGraph;
}

Tqel_RandomPath::Tqel_RandomPath() {
  RandomPick = [this](int32_t n) {
    return n <= 0 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(FEngine);
  };
}

void Tqel_RandomPath::Start() {
  FFrom = RandomPick(kWaypointCount);
  const TWaypoint& w = kGraph[static_cast<size_t>(FFrom)];
  FTo = w.Next[static_cast<size_t>(RandomPick(w.Count))];
  FX = w.X;
  FY = w.Y;
  FLegStart = qel_NowTime;
  FFrameTime = qel_NowTime;
}

void Tqel_RandomPath::Step() {
  const uint32_t now = qel_NowTime;
  const TWaypoint& from = kGraph[static_cast<size_t>(FFrom)];
  const TWaypoint& to = kGraph[static_cast<size_t>(FTo)];
  const float elapsed = static_cast<float>(now - FLegStart);
  const float dx = static_cast<float>(to.X - from.X);
  const float dy = static_cast<float>(to.Y - from.Y);
  const float length = std::sqrt(dx * dx + dy * dy);
  const float ox = length > 0 ? dx * FSpeed * elapsed / length : 0;
  const float oy = length > 0 ? dy * FSpeed * elapsed / length : 0;
  if (AxisOpen(dx, ox) || AxisOpen(dy, oy)) {
    // Halves go to the even neighbour, as the default rounding mode does.
    FX = from.X + static_cast<int32_t>(std::nearbyint(ox));
    FY = from.Y + static_cast<int32_t>(std::nearbyint(oy));
  } else {
    FX = to.X;
    FY = to.Y;
    PickNextLeg();
  }
  if (now - FFrameTime > 250) {
    FFrameTime = now;
    FFrame = FFrame ? 0 : 1;
  }
}

void Tqel_RandomPath::PickNextLeg() {
  FLegStart = qel_NowTime;
  const TWaypoint& at = kGraph[static_cast<size_t>(FTo)];
  int32_t came = at.Count;  // the position of FFrom among the neighbours
  for (int32_t i = 0; i < at.Count; ++i)
    if (at.Next[static_cast<size_t>(i)] == FFrom) {
      came = i;
      break;
    }
  int32_t next = FFrom;
  switch (at.Count) {
    case 2:
      next = at.Next[0] == FFrom ? at.Next[1] : at.Next[0];
      break;
    case 3:
      next = at.Next[static_cast<size_t>((came + 1 + RandomPick(2)) % 3)];
      break;
    case 4:
      next = at.Next[static_cast<size_t>((came + 1 + RandomPick(3)) % 4)];
      break;
    default:  // a dead end: back the way it came
      break;
  }
  FFrom = FTo;
  FTo = next;
}
