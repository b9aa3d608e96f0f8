// Attack ranges and areas: which cells an attacker may aim at, and which
// cells the blow then covers. Pure tests on cell coordinates.
#include <cstdlib>

#include "battle/battle_ranges.h"
#include "battle/zarn_fight.h"

namespace {

bool RangedCommand(int c) {
  switch (c) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 17:
    case 19:
    case 20:
    case 27:
      return true;
    default:
      return false;
  }
}

bool PlainRangedCommand(int c) {
  return c == 2 || c == 4 || c == 5 || c == 6 || c == 17 || c == 19 || c == 20;
}

int Reduced(int cmd) {
  return cmd > 100 ? cmd / 10 : cmd;
}

}  // namespace

int PlainAreaRadius(int cmd, const TRangeGeometry& g) {
  const int c = Reduced(cmd);
  if (c == 3 || c == 27) return kShapedArea;
  return PlainRangedCommand(c) ? g.S : -1;
}

bool OnDiagonal(int n, int tM, int tN, int oM, int oN) {
  for (int i = 1; i <= n; ++i)
    if ((tM == oM - i && tN == oN - i) || (tM == oM + i && tN == oN + i)) return true;
  return false;
}

bool OnAntiDiagonal(int n, int tM, int tN, int oM, int oN) {
  for (int i = 1; i <= n / 2 + 1; ++i)
    if ((tM == oM - i && tN == oN + i) || (tM == oM + i && tN == oN - i)) return true;
  return false;
}

bool OnLineBeyond(int tM, int tN, int oM, int oN, int aM, int aN) {
  if (tM == oM && aM == oM) return (tN > oN && aN > oN) || (tN < oN && aN < oN);
  if (tN == oN && aN == oN) return (tM > oM && aM > oM) || (tM < oM && aM < oM);
  return false;
}

int TZarn_Fight::CommandRange(int type, int cmd, int unit) const {
  const int c = Reduced(cmd);
  if (c == 2) return 2;
  if (!RangedCommand(c) || unit < 0 || unit >= kBattleUnitSlots) return 0;
  const Human& u = type == 1 ? FSide1Units[unit] : FSide2Units[unit];
  return u.AttackRange;
}

int TZarn_Fight::CommandAreaRadius(int type, int cmd, int unit) const {
  const int c = Reduced(cmd);
  if (!RangedCommand(c) || (type != 1 && type != 2) || unit < 0 || unit >= kBattleUnitSlots)
    return 0;
  const Human& u = type == 1 ? FSide1Units[unit] : FSide2Units[unit];
  return u.AreaRadius;
}

namespace {

using TGeometry = TRangeGeometry;

// The derived values of one test; the shape and its area radius are read
// from side table 2 for the types given.
TGeometry Derive(const TZarn_Fight& f, int type, int cmd, int unit, bool areaTest) {
  TGeometry g{};
  g.R = f.CommandRange(type, cmd, unit);
  g.S = f.CommandAreaRadius(type, cmd, unit);
  g.H = g.R / 2;
  g.R2 = (g.R > 1 && g.R % 2 == 1) ? g.R - 1 : g.R;
  if ((cmd == 3 || cmd == 27) && unit >= 0 && unit < kBattleUnitSlots) {
    const bool side2 = areaTest ? type == 2 : (type == 2 || type == 4);
    const Human& u = side2 ? f.FSide2Units[unit] : f.FSide1Units[unit];
    g.M = u.RangeShape;
    g.L = u.AreaRadius;
  }
  return g;
}

bool NeighbourRule(const TZarn_Fight& f, const TGeometry& g, int type, int unit, int tM, int tN,
                   int oM, int oN) {
  if (type != 2 || unit < 0 || unit >= kBattleUnitSlots) return false;
  if (f.FSide2Units[unit].Kind == 38179 || g.L < 1 || g.M == 4 || g.M == 5) return false;
  return TZarn_Fight::GridDistance(tM, tN, oM, oN) <= 2 &&
         (tM == oM + 1 || tM == oM - 1 || tN == oN + 1 || tN == oN - 1);
}

bool Shape6(const TGeometry& g, int tM, int tN, int oM, int oN) {
  if (TZarn_Fight::GridDistance(tM, tN, oM, oN) > g.R2) return false;
  const bool ring = tM == oM - g.H || tN == oN - g.H || tM == oM + g.H || tN == oN + g.H;
  const bool around = std::abs(tM - oM) <= 1 && std::abs(tN - oN) <= 1 && !(tM == oM && tN == oN);
  return ring || around;
}

bool Shape7(const TGeometry& g, int tM, int tN, int oM, int oN) {
  return TZarn_Fight::GridDistance(tM, tN, oM, oN) <= g.R2 &&
         (g.R == 1 || (std::abs(tM - oM) <= g.H && std::abs(tN - oN) <= g.H));
}

bool Shape9(const TGeometry& g, int tM, int tN, int oM, int oN) {
  return ((tM == oM || tN == oN) && g.R >= TZarn_Fight::GridDistance(tM, tN, oM, oN)) ||
         OnDiagonal(g.R, tM, tN, oM, oN) || OnAntiDiagonal(g.R, tM, tN, oM, oN);
}

}  // namespace

bool TZarn_Fight::InAttackRange(int tM, int tN, int oM, int oN, int cmd, int type, int unit) const {
  const int c = Reduced(cmd);
  const TGeometry g = Derive(*this, type, cmd, unit, false);
  const int d = TZarn_Fight::GridDistance(tM, tN, oM, oN);
  bool result = false;
  if (PlainRangedCommand(c)) result = g.R >= d;
  if (c == 2 && (std::abs(tM - oM) > g.H || std::abs(tN - oN) > g.H)) result = false;
  if (c != 3 && c != 27) return result;
  if (NeighbourRule(*this, g, type, unit, tM, tN, oM, oN)) result = true;
  switch (g.M) {
    case 0:
    case 4:
    case 5:
    case 8:
    case 10:
    case 11:
    case 12:
      result = result || g.R >= d;
      break;
    case 1:
    case 2:
      result = result || (g.R >= d && (tM == oM || tN == oN));
      break;
    case 3:
      result = result || ((tM == oM || tN == oN) && g.R >= d) || OnDiagonal(g.R, tM, tN, oM, oN);
      break;
    case 6:
      result = result || Shape6(g, tM, tN, oM, oN);
      break;
    case 7:
      result = result || Shape7(g, tM, tN, oM, oN);
      break;
    case 9:
      result = result || Shape9(g, tM, tN, oM, oN);
      break;
    default:
      break;
  }
  return result;
}

TRangeGeometry TZarn_Fight::AreaGeometry(int cmd, int type, int unit) const {
  return Derive(*this, type, cmd, unit, true);
}

bool TZarn_Fight::InAttackArea(int tM, int tN, int oM, int oN, int aM, int aN, int cmd, int type,
                               int unit) const {
  return InAttackArea(AreaGeometry(cmd, type, unit), tM, tN, oM, oN, aM, aN, cmd, type, unit);
}

bool TZarn_Fight::InAttackArea(const TRangeGeometry& g, int tM, int tN, int oM, int oN, int aM,
                               int aN, int cmd, int type, int unit) const {
  const int c = Reduced(cmd);
  const int d = TZarn_Fight::GridDistance(tM, tN, oM, oN);
  const int dA = TZarn_Fight::GridDistance(tM, tN, aM, aN);
  bool result = false;
  if (PlainRangedCommand(c)) result = d <= g.S;
  if (type == 2 && unit >= 0 && unit < kBattleUnitSlots) {
    const Human& u = FSide2Units[unit];
    if (u.Kind >= 50001 && u.Kind <= 50005)
      result = result || TZarn_Fight::GridDistance(tM, tN, u.TargetMajor, u.TargetMinor) < 3;
  }
  if (c != 3 && c != 27) return result;
  if (NeighbourRule(*this, g, type, unit, tM, tN, oM, oN)) result = true;
  switch (g.M) {
    case 0:
      result = result || g.R >= d;
      break;
    case 1:
      result = result || (g.R >= d && OnLineBeyond(tM, tN, oM, oN, aM, aN));
      break;
    case 2:
      result = result || (g.R >= d && (tM == oM || tN == oN));
      break;
    case 3:
      result = result || ((tM == oM || tN == oN) && g.R >= d) || OnDiagonal(g.R, tM, tN, oM, oN);
      break;
    case 4:
    case 5:
      result = result || (g.R >= d && dA <= g.L);
      break;
    case 6:
      result = result || Shape6(g, tM, tN, oM, oN);
      break;
    case 7:
      result = result || Shape7(g, tM, tN, oM, oN);
      break;
    case 8: {
      const int l = g.L < 1 ? g.L : 1;
      result = result || (dA <= 2 && std::abs(tM - aM) <= l && std::abs(tN - aN) <= l);
      break;
    }
    case 9:
      result = result || Shape9(g, tM, tN, oM, oN);
      break;
    case 10:
      result = result || (g.R >= d && dA <= 2);
      break;
    case 11:
      result = result || (dA <= 2 && std::abs(tM - aM) <= 1 && std::abs(tN - aN) <= 1 &&
                          (tM + tN) % 2 == (aM + aN) % 2);
      break;
    case 12:
      result = result || (g.R >= d && dA <= 2 && (tM + tN) % 2 == (aM + aN) % 2);
      break;
    default:
      break;
  }
  return result;
}
