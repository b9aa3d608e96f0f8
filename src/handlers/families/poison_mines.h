#pragma once
// Message 183 sub-codes 52..55: the poison mines laid in a battle. The
// mines a side laid (52, 53), cleared (54) and a unit that stepped on one
// (55) are kept per battle: a new battle state starts an empty field.
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;
class TZarn_Fight;

struct TPoisonMineField {
  static constexpr int kCells = 251;  // cell indexes 0..250
  struct TCell {
    uint16_t Value = 0;
    uint8_t Side = 0;  // the side that laid it, 0 none
  };
  // The 6-byte entries of the battle's mined cells: the second index in
  // the first byte, the first index in the second.
  struct TEntry {
    std::array<uint8_t, 6> Bytes{};
  };
  const TZarn_Fight* Battle = nullptr;
  std::vector<TCell> Cells = std::vector<TCell>(kCells * kCells);
  std::vector<TEntry> Entries;
  bool Laid = false;
  std::set<int32_t> HitUnits;  // ids of the units that stepped on a mine

  TCell& At(uint8_t first, uint8_t second) {
    return Cells[static_cast<size_t>(first) * kCells + second];
  }
};

// The field of the battle state that exists now; a new battle state
// empties it first.
// The protocol keeps the mined cells and the hit units in the battle state
// but names no picture or drawing step for them, so the battle view does not
// show them.
TPoisonMineField& PoisonMines();
// A battle starts (message 209): the last battle's mines are gone.
void ForgetPoisonMines();

void HandlePoisonMines(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePoisonMinesCleared(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePoisonMineHit(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterPoisonMines(TClientRegistry& registry);
