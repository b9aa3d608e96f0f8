#pragma once
// The poke-a-prize board, as far as the stage controller closes it: the
// board itself (cells, counters, the prize choice) comes with the games of
// chance.
class TDosk_HappyPoke {
 public:
  // Tells the server the board is left and frees it.
  void CloseWindow();
};

// The open board, nil while none is open.
extern TDosk_HappyPoke* qel_HappyPoke;
