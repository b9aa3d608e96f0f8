#pragma once
// A point that wanders over a fixed graph of sixteen waypoints drawn on a
// window's picture, taking a new leg at random at each waypoint, with a
// two-frame flag for its owner's animation. The status windows let a small
// creature walk over the character's body with it. It draws nothing itself:
// the owner steps it once a paint and draws at GetPosition, picking the
// creature's frame by FFrame.
#include <array>
#include <cstdint>
#include <functional>
#include <random>

class Tqel_RandomPath {
 public:
  static constexpr int32_t kWaypointCount = 16;

  struct TWaypoint {
    int32_t Count = 0;  // neighbours 1..4
    int32_t X = 0, Y = 0;
    std::array<int32_t, 4> Next{};
  };

  Tqel_RandomPath();

  // A random waypoint, one of its neighbours as the first leg, the clock
  // readings of the leg and the frame set to now.
  void Start();
  // Moves the point to the frame clock's time; at most one leg ends a step.
  void Step();
  void GetPosition(int32_t& x, int32_t& y) const {
    x = FX;
    y = FY;
  }
  // At waypoint FTo, coming from FFrom: the next leg, never back the way it
  // came except at a dead end.
  void PickNextLeg();

  static const std::array<TWaypoint, kWaypointCount>& Graph();

  int32_t FFrom = 0, FTo = 0;
  int32_t FX = 0, FY = 0;
  float FSpeed = 0;  // pixels a millisecond
  uint32_t FLegStart = 0;
  uint32_t FFrameTime = 0;
  uint8_t FFrame = 0;
  // A uniform whole number 0..n-1. Tests script it; the default draws from
  // the path's own engine.
  std::function<int32_t(int32_t)> RandomPick;

 private:
  std::minstd_rand FEngine{std::random_device{}()};
};
