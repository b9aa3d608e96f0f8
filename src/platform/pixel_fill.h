#pragma once
// Filling runs of 16-bit pixels. The frame clears touch about a megabyte
// every frame, so the fill writes whole vector registers instead of one
// pixel per store.
#include <cstddef>
#include <cstdint>

namespace plat {

// Sets n pixels from p on to colour, with the widest stores the processor has.
void FillPixels16(uint16_t* p, size_t n, uint16_t colour);

}  // namespace plat
