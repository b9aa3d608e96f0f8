// The large bodies of kinds 50001..50005: a unit stands on one cell, its
// anchor, while its body reaches up to 21 cells beyond it. Whether a cell
// hits the body follows the pose the view draws and, for kind 50002, which
// part of the body the unit is. On the two siege maps the bodies stand on
// fixed cells and move only along the minor index, toward their target.
#include <algorithm>

#include "battle/battle_util.h"
#include "battle/zarn_fight.h"

using battleutil::Between;

namespace {

constexpr int kAnyPose = -1;

// One hit rectangle: dM and dN ranges from the anchor, the poses from
// PoseLow up (to PoseHigh, or without end when PoseHigh is 255), and for
// kind 50002 the parts it belongs to (a bit each; 0 for every part).
struct THitRow {
  int MajorLow, MajorHigh, MinorLow, MinorHigh;
  int PoseLow, PoseHigh;
  uint16_t Parts;
};

constexpr uint16_t kAllParts = 0;
constexpr uint16_t Parts(std::initializer_list<int> parts) {
  uint16_t bits = 0;
  for (int p : parts) bits = static_cast<uint16_t>(bits | (1u << p));
  return bits;
}

constexpr THitRow kBody50001[] = {
    {-20, -14, -11, -8, 2, 4, kAllParts}, {-21, -17, -12, -10, 2, 2, kAllParts},
    {-18, -17, -7, -7, 2, 2, kAllParts},  {-18, -16, -7, -6, 3, 3, kAllParts},
    {-15, -14, -6, -5, 3, 3, kAllParts},
};
constexpr THitRow kBody50003[] = {
    {-17, -14, -15, -12, kAnyPose, 255, kAllParts}, {-18, -14, -7, -5, 0, 1, kAllParts},
    {-18, -17, -13, -12, 0, 1, kAllParts},          {-17, -16, -11, -10, 3, 3, kAllParts},
    {-16, -15, -10, -9, 3, 3, kAllParts},           {-16, -14, -6, -3, 4, 6, kAllParts},
};
constexpr uint16_t kLimbs = Parts({2, 4, 6, 7});
constexpr uint16_t kTails = Parts({3, 5, 8});
constexpr THitRow kBody50002[] = {
    {8, 8, 5, 9, kAnyPose, 255, Parts({0})}, {-14, -14, -12, -10, 2, 255, Parts({1})},
    {-17, -15, -15, -13, 0, 0, kLimbs},      {-16, -14, -14, -12, 0, 0, kLimbs},
    {-15, -14, -11, -11, 0, 0, kLimbs},      {-14, -14, -10, -10, 0, 0, kLimbs},
    {-18, -16, -13, -11, 3, 3, kLimbs},      {-17, -14, -12, -9, 3, 3, kLimbs},
    {-16, -15, -8, -7, 3, 3, kLimbs},        {8, 8, 2, 3, 3, 255, kTails},
    {9, 10, 3, 4, 3, 255, kTails},           {10, 11, 4, 5, 3, 255, kTails},
    {12, 13, 5, 6, 3, 255, kTails},
};

template <size_t N>
bool HitsRows(const THitRow (&rows)[N], int dM, int dN, int pose, int part) {
  for (const THitRow& r : rows) {
    if (!Between(dM, r.MajorLow, r.MajorHigh) || !Between(dN, r.MinorLow, r.MinorHigh)) continue;
    if (r.PoseLow != kAnyPose && !Between(pose, r.PoseLow, r.PoseHigh)) continue;
    if (r.Parts != kAllParts && (part > 15 || (r.Parts & (1u << part)) == 0)) continue;
    return true;
  }
  return false;
}

}  // namespace

bool TZarn_Fight::HitsMultiCellUnit(int n, int major, int minor) const {
  if (n < 0 || n >= kBattleUnitSlots) return false;
  const Human& u = FSide2Units[n];
  const int k = u.Kind;
  if (k < 50001 || k > 50003) return true;
  const int dM = major - u.CellMajor, dN = minor - u.CellMinor;
  if (k == 50001) return HitsRows(kBody50001, dM, dN, u.BodyPose, n);
  if (k == 50003) return HitsRows(kBody50003, dM, dN, u.BodyPose, n);
  return HitsRows(kBody50002, dM, dN, u.BodyPose, n);
}

bool TZarn_Fight::InMultiCellBox(int n, int major, int minor) const {
  if (n != 0 && n != 3) return false;
  const Human& u = FSide2Units[n];
  return u.Kind == 50002 && major >= u.CellMajor && major <= u.CellMajor + u.ExtentMajor &&
         minor >= u.CellMinor && minor <= u.CellMinor + u.ExtentMinor;
}

bool TZarn_Fight::AreaHitsMultiCellUnit(int n, int major, int minor) const {
  return major >= 0 && minor >= 0 && major <= FGridSize && minor <= FGridSize &&
         Cell(major, minor).AreaMark && HitsMultiCellUnit(n, major, minor);
}

void TZarn_Fight::PinMultiCellParts(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  const int k = u.Kind;
  const bool near = FBattleMap == 990200, far = FBattleMap == 990300;
  if (!near && !far) return;
  int major = -1, minor = -1;
  if (k == 50001 || k == 50003) {
    major = near ? 68 : 53;
    minor = near ? n + 49 : n + 50;
  } else if (k == 50002 && n <= 8) {
    if (n == 0) {
      major = near ? 35 : 27;
      minor = near ? 37 : 34;
    } else if (n == 1) {
      major = near ? 68 : 53;
      minor = near ? 52 : 48;
    } else if (n == 2 || n == 4 || n == 6 || n == 7) {
      major = near ? 68 : 53;
      minor = near ? n + 49 : n + 46;
    } else {
      major = near ? 35 : 27;
      minor = near ? n + 40 : n + 34;
    }
  }
  // A part whose cell would fall off the grid stays where it is.
  if (!AreaIndexValid(major, minor)) return;
  u.CellMajor = u.DestMajor = static_cast<uint8_t>(major);
  u.CellMinor = u.DestMinor = static_cast<uint8_t>(minor);
}

void TZarn_Fight::AimMultiCellUnit(int n, int& destMajor, int& destMinor) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide2Units[n];
  const int k = u.Kind;
  if (k < 50001 || k > 50003) return;
  destMajor = u.CellMajor;
  u.DestMajor = u.CellMajor;
  if (u.TargetIndex == -1) return;
  // A target of another kind leaves the minor index as it was chosen.
  const bool unitTarget = u.TargetKind == 1 || u.TargetKind == 2;
  bool known = true;
  int t = 0;
  if (unitTarget && u.TargetIndex >= 0 && u.TargetIndex < kBattleMergedSlots)
    t = FAllUnits[u.TargetIndex].CellMinor;
  else if (u.TargetKind == 4 && u.TargetIndex >= 0 && u.TargetIndex < kBattleObjectSlots)
    t = FBattleObjects[u.TargetIndex].Minor;
  else
    known = false;
  if (known) {
    if (k == 50001) {
      destMinor = t + 8;
    } else if (k == 50003) {
      destMinor = t + 3;
    } else if (u.CellMajor > 37) {
      destMinor = t + 8;
    } else if (u.CellMajor < 37 && t >= 8) {
      // The left parts aim below any target, units and objects alike.
      destMinor = t - 8;
    }
  }
  destMinor = std::clamp(destMinor, 0, static_cast<int>(FGridSize));
  u.DestMinor = static_cast<uint8_t>(destMinor);
}
