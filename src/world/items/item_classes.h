#pragma once
// Fixed classes of special equipment that the socket, exchange and refining
// lists read: the socket class with its hole limit, and the refining group.
#include <cstdint>

// The socket class 1..8 of special equipment and its hole limit 1..3
// (limit set to 0 and class 0 for every other item).
int GetSocketClass(uint16_t item, int& limit);
// 1 for item 25086, 2 for 26103, 3 for 22097, 4 for 27176, else 0.
int GetRefineGroup(uint16_t item);
