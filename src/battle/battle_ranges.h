#pragma once
// The line tests of the attack geometry. On screen the main diagonal is a
// vertical line and the anti-diagonal a horizontal one.

// The values a range or area test derives from the command and the unit:
// reach R, area radius S, half reach H, even reach R2, range shape M and
// the shape's area radius L.
struct TRangeGeometry {
  int R, S, H, R2, M, L;
};

// For a side-1 test of a command whose area is a plain radius around the
// aimed cell (every command but the shaped arts), the radius in cells;
// -1 when such a command covers nothing, kShapedArea for the shaped arts,
// whose area takes the whole test.
inline constexpr int kShapedArea = -2;
int PlainAreaRadius(int cmd, const TRangeGeometry& g);

// T = (oM - i, oN - i) or (oM + i, oN + i) for some i in 1..n.
bool OnDiagonal(int n, int tM, int tN, int oM, int oN);
// T = (oM - i, oN + i) or (oM + i, oN - i) for some i in 1..(n div 2 + 1).
bool OnAntiDiagonal(int n, int tM, int tN, int oM, int oN);
// T, O and A on one row or column, T and A strictly on the same side of O.
bool OnLineBeyond(int tM, int tN, int oM, int oN, int aM, int aN);
