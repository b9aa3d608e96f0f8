#pragma once
// The fixed view of the ground plane that leaps and the flight circle use:
// ground points (whose y is twice the screen y) to screen points with a
// height, and back. The sea area owns the matrix and installs it when the
// program registers its areas; without it a leap lands at once.
#include <cstdint>

struct TGroundVec {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

class TGroundView {
 public:
  virtual ~TGroundView() = default;
  virtual TGroundVec WorldToView(const TGroundVec& world) const = 0;
  // A screen point back onto the ground plane (z is 0).
  virtual TGroundVec ViewToWorld(const TGroundVec& view) const = 0;
};

// The installed view; null when none is installed.
extern TGroundView* qel_GroundView;
