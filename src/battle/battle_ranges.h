#pragma once
// The line tests of the attack geometry. On screen the main diagonal is a
// vertical line and the anti-diagonal a horizontal one.

// T = (oM - i, oN - i) or (oM + i, oN + i) for some i in 1..n.
bool OnDiagonal(int n, int tM, int tN, int oM, int oN);
// T = (oM - i, oN + i) or (oM + i, oN - i) for some i in 1..(n div 2 + 1).
bool OnAntiDiagonal(int n, int tM, int tN, int oM, int oN);
// T, O and A on one row or column, T and A strictly on the same side of O.
bool OnLineBeyond(int tM, int tN, int oM, int oN, int aM, int aN);
