#include "features/tablegames/boardgames/chess_board.h"

#include <cstdlib>

namespace {

constexpr int32_t kColumnX[10] = {0, 269, 316, 363, 411, 460, 507, 553, 603, 650};
constexpr int32_t kRowY[11] = {0, 6, 51, 96, 145, 194, 244, 290, 337, 387, 434};
constexpr uint8_t kStart[33] = {0,  86, 85, 87, 84, 88, 82, 90, 83, 89, 65, 71, 55, 57, 59, 61, 63,
                                5,  4,  6,  3,  7,  1,  9,  2,  8,  20, 26, 28, 30, 32, 34, 36};

int Row(uint8_t p) { return (p - 1) / 9 + 1; }
int Column(uint8_t p) { return (p - 1) % 9 + 1; }
bool OnBoard(int p) { return p >= 1 && p <= 90; }

bool InNearPalace(uint8_t p) {
  return Row(p) >= 8 && Column(p) >= 4 && Column(p) <= 6;
}

// The elephant's seven points and the eye of each pair.
struct TElephantStep {
  uint8_t A, B, Eye;
};
constexpr TElephantStep kElephant[8] = {{84, 64, 74}, {84, 68, 76}, {88, 68, 78}, {88, 72, 80},
                                        {64, 48, 56}, {48, 68, 58}, {52, 68, 60}, {52, 72, 62}};

// The horse's eight targets: the offset, the leg's offset and the columns
// moved (the sign tells the side, so that no move wraps round an edge).
struct THorseStep {
  int To, Leg, Columns;
};
constexpr THorseStep kHorse[8] = {{-17, -9, 1}, {-19, -9, -1}, {17, 9, -1}, {19, 9, 1},
                                  {-7, 1, 2},   {11, 1, 2},    {7, -1, -2}, {-11, -1, -2}};

}  // namespace

TChessKind ChessKindOf(uint8_t piece) {
  const int n = piece > 16 ? piece - 16 : piece;
  if (n <= 1) return TChessKind::General;
  if (n <= 3) return TChessKind::Advisor;
  if (n <= 5) return TChessKind::Elephant;
  if (n <= 7) return TChessKind::Chariot;
  if (n <= 9) return TChessKind::Horse;
  if (n <= 11) return TChessKind::Cannon;
  return TChessKind::Soldier;
}

int32_t ChessPointX(uint8_t point) {
  return OnBoard(point) ? kColumnX[Column(point)] : -100;
}

int32_t ChessPointY(uint8_t point) {
  return OnBoard(point) ? kRowY[Row(point)] : -100;
}

uint8_t ChessStartPoint(uint8_t piece) {
  return piece >= 1 && piece <= 32 ? kStart[piece] : 0;
}

TChessBoard::TChessBoard() {
  for (uint8_t p = 1; p <= 90; ++p) {
    TChessPoint& pt = FPoints[p];
    pt.Number = p;
    pt.X = ChessPointX(p);
    pt.Y = ChessPointY(p);
    pt.Hit = {pt.X + 7, pt.Y + 8, 29, 31};
  }
  PlacePieces();
}

void TChessBoard::PlacePieces() {
  for (TChessPoint& pt : FPoints) pt.Side = pt.General = 0;
  for (uint8_t n = 1; n <= 32; ++n) {
    TChessPiece& piece = FPieces[n];
    piece = {};
    piece.Number = n;
    const uint8_t at = FFirstSeat ? kStart[n] : MirrorPoint(kStart[n]);
    SetPiecePoint(n, at);
    FPoints[at].Side = n <= 16 ? 1 : 2;
    if (n == 1 || n == 17) FPoints[at].General = 1;
  }
}

uint8_t TChessBoard::PieceOn(uint8_t point) const {
  if (!OnBoard(point)) return 0;
  for (uint8_t n = 1; n <= 32; ++n)
    if (FPieces[n].Point == point) return n;
  return 0;
}

void TChessBoard::SetPiecePoint(uint8_t piece, uint8_t point) {
  TChessPiece& p = FPieces[piece];
  p.Point = point;
  p.X = ChessPointX(point);
  p.Y = ChessPointY(point);
  p.Rect = {p.X, p.Y, 43, 47};
}

void TChessBoard::TakePiece(uint8_t piece) {
  TChessPiece& p = FPieces[piece];
  p.Captured = 1;
  p.Dragging = p.Marked = 0;
  p.Point = 0;
  p.Rect = {};
  p.X = p.Y = -100;
}

int TChessBoard::Between(uint8_t from, uint8_t to) const {
  int step = 0;
  if (Row(from) == Row(to))
    step = to > from ? 1 : -1;
  else if (Column(from) == Column(to))
    step = to > from ? 9 : -9;
  else
    return -1;
  int n = 0;
  for (int p = from + step; p != to; p += step) n += Empty(static_cast<uint8_t>(p)) ? 0 : 1;
  return n;
}

bool TChessBoard::OpenFile(uint8_t low, uint8_t opponentGeneral) const {
  // From the point above `low` up to the one below the opponent's general.
  for (int p = low - 9; p > opponentGeneral; p -= 9)
    if (!Empty(static_cast<uint8_t>(p))) return false;
  return true;
}

bool TChessBoard::GeneralsFace() const {
  const uint8_t own = OwnGeneral(), opp = OppGeneral();
  if (!OnBoard(own) || !OnBoard(opp) || !InNearPalace(own)) return false;
  const int c = Column(own);
  if (Column(opp) != c || Row(opp) > 3) return false;
  return OpenFile(own, opp);
}

void TChessBoard::Capture(uint8_t to) {
  const uint8_t n = PieceOn(to);
  if (n == 0) return;
  TakePiece(n);
  FCaptured = n;
}

bool TChessBoard::Apply(uint8_t from, uint8_t to) {
  const uint8_t hadGeneral = FPoints[to].General, side = FPoints[to].Side;
  FPoints[to].Side = FPoints[from].Side;
  FPoints[from].Side = 0;
  if (!hadGeneral && GeneralsFace()) {
    FPoints[from].Side = FPoints[to].Side;
    FPoints[to].Side = side;
    return false;
  }
  Capture(to);
  return true;
}

bool TChessBoard::MoveGeneral(uint8_t from, uint8_t to) {
  if (!OnBoard(from) || !OnBoard(to) || OwnOn(from, to) || !InNearPalace(to)) return false;
  const int d = std::abs(to - from);
  if (d != 1 && d != 9) return false;
  const uint8_t opp = OppGeneral();
  if (!FPoints[to].General && OnBoard(opp) && Column(opp) == Column(to) && Row(opp) <= 3 &&
      OpenFile(to, opp))
    return false;
  FPoints[to].Side = FPoints[from].Side;
  FPoints[to].General = FPoints[from].General;
  FPoints[from].Side = FPoints[from].General = 0;
  Capture(to);
  return true;
}

bool TChessBoard::MoveAdvisor(uint8_t from, uint8_t to) {
  if (!OnBoard(from) || !OnBoard(to) || OwnOn(from, to)) return false;
  const bool corner = from == 67 || from == 69 || from == 85 || from == 87;
  const bool toCorner = to == 67 || to == 69 || to == 85 || to == 87;
  if (!((corner && to == 77) || (from == 77 && toCorner))) return false;
  return Apply(from, to);
}

bool TChessBoard::MoveElephant(uint8_t from, uint8_t to) {
  if (!OnBoard(from) || !OnBoard(to) || OwnOn(from, to)) return false;
  for (const TElephantStep& s : kElephant)
    if (((s.A == from && s.B == to) || (s.B == from && s.A == to)) && Empty(s.Eye))
      return Apply(from, to);
  return false;
}

bool TChessBoard::MoveChariot(uint8_t from, uint8_t to, bool testOnly) {
  if (!OnBoard(from) || !OnBoard(to) || from == to || OwnOn(from, to)) return false;
  if (Between(from, to) != 0) return false;
  return testOnly || Apply(from, to);
}

bool TChessBoard::MoveHorse(uint8_t from, uint8_t to, bool testOnly) {
  if (!OnBoard(from) || !OnBoard(to) || OwnOn(from, to)) return false;
  for (const THorseStep& s : kHorse) {
    if (from + s.To != to || Column(to) - Column(from) != s.Columns) continue;
    const int leg = from + s.Leg;
    if (!OnBoard(leg) || !Empty(static_cast<uint8_t>(leg))) return false;
    return testOnly || Apply(from, to);
  }
  return false;
}

bool TChessBoard::MoveCannon(uint8_t from, uint8_t to, bool testOnly) {
  if (!OnBoard(from) || !OnBoard(to) || from == to || OwnOn(from, to)) return false;
  const int screens = Between(from, to);
  const bool ok = (screens == 0 && Empty(to)) || (screens == 1 && !Empty(to));
  return ok && (testOnly || Apply(from, to));
}

bool TChessBoard::MoveSoldier(uint8_t from, uint8_t to, bool testOnly) {
  if (!OnBoard(from) || !OnBoard(to) || OwnOn(from, to) || to >= 64) return false;
  bool ok = false;
  if (from >= 46 && from <= 63)
    ok = to == from - 9;
  else if (from <= 45)
    ok = to == from - 9 || ((to == from - 1 || to == from + 1) && Row(to) == Row(from));
  return ok && (testOnly || Apply(from, to));
}

bool TChessBoard::MovePiece(uint8_t piece, uint8_t from, uint8_t to, bool testOnly) {
  switch (ChessKindOf(piece)) {
    case TChessKind::General: return !testOnly && MoveGeneral(from, to);
    case TChessKind::Advisor: return !testOnly && MoveAdvisor(from, to);
    case TChessKind::Elephant: return !testOnly && MoveElephant(from, to);
    case TChessKind::Chariot: return MoveChariot(from, to, testOnly);
    case TChessKind::Horse: return MoveHorse(from, to, testOnly);
    case TChessKind::Cannon: return MoveCannon(from, to, testOnly);
    case TChessKind::Soldier: return MoveSoldier(from, to, testOnly);
  }
  return false;
}

uint8_t TChessBoard::FirstMoverGeneralPoint() const {
  uint8_t out = 0;
  for (uint8_t p = 1; p <= 90; ++p)
    if (FPoints[p].General && FPoints[p].Side == 1) out = p;
  return out;
}

uint8_t TChessBoard::SecondMoverGeneralPoint() const {
  uint8_t out = 0;
  for (uint8_t p = 1; p <= 90; ++p)
    if (FPoints[p].General && FPoints[p].Side == 2) out = p;
  return out;
}

TChessCheck TChessBoard::CheckScan() const {
  const uint8_t side = FFirstSeat ? 1 : 2;
  const uint8_t target = side == 1 ? SecondMoverGeneralPoint() : FirstMoverGeneralPoint();
  if (target == 0) return {};
  TChessBoard probe = *this;
  for (uint8_t p = 1; p <= 90; ++p) {
    if (FPoints[p].Side != side) continue;
    const uint8_t n = PieceOn(p);
    if (n == 0) continue;
    const TChessKind k = ChessKindOf(n);
    if (k == TChessKind::General || k == TChessKind::Advisor || k == TChessKind::Elephant) continue;
    if (probe.MovePiece(n, p, target, true)) return {n, p, target};
  }
  return {};
}

bool TChessBoard::TryMove(uint8_t piece, uint8_t to) {
  if (piece < 1 || piece > 32 || !IsOwnPiece(piece) || FPieces[piece].Captured) return false;
  const uint8_t from = FPieces[piece].Point;
  TChessBoard next = *this;
  if (!next.MovePiece(piece, from, to, false)) return false;
  // Whether the move leaves the own general to a chariot, horse, cannon or
  // soldier is the server's to judge: it answers such a move as a lost game.
  next.SetPiecePoint(piece, to);
  *this = next;
  return true;
}

void TChessBoard::ApplyOpponentMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t captured) {
  FPoints[to].Side = FPoints[from].Side;
  FPoints[to].General = FPoints[from].General;
  FPoints[from].Side = FPoints[from].General = 0;
  SetPiecePoint(piece, to);
  if (captured >= 1 && captured <= 32 && captured != piece) TakePiece(captured);
}
