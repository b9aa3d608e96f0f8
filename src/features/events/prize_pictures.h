#pragma once
// The pictures of the slot machine's prizes: most prize items have a UI
// picture "Lab" + item number; a few share another item's picture.
#include <cstdint>
#include <string>

// The picture of a prize item that has none of its own, else "".
std::string PrizePictureName(uint16_t item);
// The picture a prize slot shows: "Lab1" for items 1..3, "Lab58181" for 4,
// the shared picture, else "Lab" + the item number.
std::string PrizeSlotPictureName(uint16_t item);
