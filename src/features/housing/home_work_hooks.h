#pragma once
// What the home layout store and drawer ask of the home palette window:
// the palette keeps the stock of each model and the list of placed pieces
// that still hold items. The palette installs its answers while it is open;
// with none, nothing is in stock and every piece is free of items.
#include <cstdint>
#include <functional>

struct THomeWorkHooks {
  // A piece of the model whose first kind is given goes back to stock.
  std::function<void(int firstKind)> ReturnToStock;
  // Takes one piece of the kind's model from stock; false when none is left.
  std::function<bool(int kind)> TakeFromStock;
  std::function<bool(int kind, int x, int y)> IsFreeOfItems;
  std::function<void()> NextTurn;
  // The palette mode: 0 place, 1 delete, 2 move, 3 carrying.
  std::function<uint8_t()> Mode;
  std::function<void(uint8_t)> SetMode;

  void ReturnPiece(int firstKind) const {
    if (ReturnToStock) ReturnToStock(firstKind);
  }
};
THomeWorkHooks& HomeWorkHooks();
