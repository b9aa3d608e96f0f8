#pragma once
// The Chinese chess board as the local player sees it: 90 points numbered
// row by row from the top left (the local pieces always start at the
// bottom), the 32 pieces, and the move rules the client checks before it
// sends a move. The wire always numbers points as the first mover sees
// them; the second mover turns every point it sends or receives half round
// (MirrorPoint).
//
// The rules are written for the local pieces, which move up the board. They
// check each kind's pattern, the palace and the river, the horse's leg, the
// elephant's eye, the cannon's screen, own pieces and the open file between
// the generals. A move that leaves the own general to another piece,
// checkmate and repetition are the server's: it answers an illegal move as
// a lost game.
#include <array>
#include <cstdint>

#include "features/tablegames/board_game.h"

struct TChessPoint {
  uint8_t Number = 0;
  int32_t X = 0, Y = 0;
  TRect4 Hit;           // where a dropped piece counts as dropped here
  uint8_t Side = 0;     // 0 empty, 1 a first mover's piece, 2 a second mover's
  uint8_t General = 0;  // nonzero while a general stands here
};

struct TChessPiece {
  uint8_t Number = 0;
  uint8_t Captured = 0;
  uint8_t Dragging = 0;
  uint8_t Marked = 0;
  uint8_t Point = 0;  // 0 when captured
  int32_t X = 0, Y = 0;
  TRect4 Rect;  // the click target, empty when captured
};

enum class TChessKind : uint8_t { General, Advisor, Elephant, Chariot, Horse, Cannon, Soldier };

// The kind of piece 1..32 (the second mover's 17..32 mirror the first's).
TChessKind ChessKindOf(uint8_t piece);
// The drawing corner of a point 1..90.
int32_t ChessPointX(uint8_t point);
int32_t ChessPointY(uint8_t point);
// The starting point of a piece as the first mover sees it.
uint8_t ChessStartPoint(uint8_t piece);

// A piece that gives check: the piece, its point and the attacked general's
// point, all in the local view; Piece 0 when none.
struct TChessCheck {
  uint8_t Piece = 0, Point = 0, Target = 0;
};

class TChessBoard {
 public:
  TChessBoard();

  // A half turn of the board: p to 91 - p (0 and 91 map to each other).
  static uint8_t MirrorPoint(uint8_t p) { return static_cast<uint8_t>(91 - p); }

  // Empties every point and sets each piece on its starting point for
  // FFirstSeat (turned half round for the second mover).
  void PlacePieces();

  // One rule a kind. Each answers whether the local piece on `from` may go
  // to `to`; unless testOnly, an allowed move is applied to the points and
  // a piece standing on `to` is taken (the moving piece's own record is the
  // caller's to update).
  bool MoveGeneral(uint8_t from, uint8_t to);
  bool MoveAdvisor(uint8_t from, uint8_t to);
  bool MoveElephant(uint8_t from, uint8_t to);
  bool MoveChariot(uint8_t from, uint8_t to, bool testOnly);
  bool MoveHorse(uint8_t from, uint8_t to, bool testOnly);
  bool MoveCannon(uint8_t from, uint8_t to, bool testOnly);
  bool MoveSoldier(uint8_t from, uint8_t to, bool testOnly);
  // The rule of the piece's kind.
  bool MovePiece(uint8_t piece, uint8_t from, uint8_t to, bool testOnly);

  // A whole local move as a drop makes it: the piece's rule (with the open
  // file between the generals), then the piece's record moved. False leaves
  // everything as it was.
  bool TryMove(uint8_t piece, uint8_t to);

  // True when the two generals stand on one column with nothing between.
  bool GeneralsFace() const;
  // The last point carrying a general mark and side 1 (resp. 2); 0 none.
  uint8_t FirstMoverGeneralPoint() const;
  uint8_t SecondMoverGeneralPoint() const;

  // The first local chariot, horse, cannon or soldier (in point order)
  // that reaches the opponent's general; changes nothing.
  TChessCheck CheckScan() const;

  // The opponent's move in the local view: the points, his piece, and the
  // piece he took (0 none).
  void ApplyOpponentMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t captured);

  // The first piece standing on a point, 0 none.
  uint8_t PieceOn(uint8_t point) const;
  bool IsOwnPiece(uint8_t piece) const { return FFirstSeat ? piece <= 16 : piece >= 17; }
  void SetPiecePoint(uint8_t piece, uint8_t point);
  void TakePiece(uint8_t piece);

  std::array<TChessPoint, 91> FPoints;  // 1..90
  std::array<TChessPiece, 33> FPieces;  // 1..32
  bool FFirstSeat = true;
  uint8_t FSelected = 0;
  uint8_t FCaptured = 0;

 private:
  bool Empty(uint8_t p) const { return FPoints[p].Side == 0; }
  bool OwnOn(uint8_t from, uint8_t to) const { return FPoints[to].Side == FPoints[from].Side; }
  // Pieces strictly between two points of one row or column; -1 when they
  // share neither.
  int Between(uint8_t from, uint8_t to) const;
  bool OpenFile(uint8_t low, uint8_t opponentGeneral) const;
  uint8_t OwnGeneral() const { return FPieces[FFirstSeat ? 1 : 17].Point; }
  uint8_t OppGeneral() const { return FPieces[FFirstSeat ? 17 : 1].Point; }
  // The non-general apply step; false when it opened the file.
  bool Apply(uint8_t from, uint8_t to);
  void Capture(uint8_t to);
};
