#include "features/sea/sea_view.h"

namespace {

constexpr float kSin60 = 0.866f;
constexpr float kM[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.5f, kSin60}, {0.0f, -kSin60, 0.5f}};

class TSeaGroundView : public TGroundView {
 public:
  TGroundVec WorldToView(const TGroundVec& world) const override { return ::WorldToView(world); }
  TGroundVec ViewToWorld(const TGroundVec& view) const override { return ::ViewToWorld(view); }
};

}  // namespace

TGroundView& SeaGroundView() {
  static TSeaGroundView view;
  return view;
}

TGroundVec WorldToView(const TGroundVec& s) {
  // The sums in double, each result stored as a single.
  TGroundVec r;
  r.X =
      static_cast<float>(double{kM[0][0]} * s.X + double{kM[0][1]} * s.Y + double{kM[0][2]} * s.Z);
  r.Y =
      static_cast<float>(double{kM[1][0]} * s.X + double{kM[1][1]} * s.Y + double{kM[1][2]} * s.Z);
  r.Z =
      static_cast<float>(double{kM[2][0]} * s.X + double{kM[2][1]} * s.Y + double{kM[2][2]} * s.Z);
  return r;
}

TGroundVec ViewToWorld(const TGroundVec& s) {
  const float det = static_cast<float>(double{kM[0][0]} * kM[1][1] - double{kM[0][1]} * kM[1][0]);
  TGroundVec r;
  r.X = static_cast<float>((double{s.X} * kM[1][1] - double{s.Y} * kM[0][1]) / det);
  r.Y = static_cast<float>((double{s.Y} * kM[0][0] - double{s.X} * kM[1][0]) / det);
  r.Z = 0;
  return r;
}
