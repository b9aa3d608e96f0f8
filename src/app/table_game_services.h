#pragma once
// What the stage controller needs of the table games and games of chance;
// implemented by that area (features/tablegames).

// Closes the poke-a-prize board when it is open (a lost connection, a
// forced end); nothing happens when it is not.
void CloseHappyPokeBoard();
