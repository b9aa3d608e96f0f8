#pragma once
// Filling and keyed copying of runs of 16-bit pixels. The frame clears touch
// about a megabyte every frame and every glyph and picture drawn onto a
// surface is a keyed copy, so both work on whole vector registers instead
// of one pixel at a time.
#include <cstddef>
#include <cstdint>

namespace plat {

// Sets n pixels from p on to colour, with the widest stores the processor has.
void FillPixels16(uint16_t* p, size_t n, uint16_t colour);

// Copies n pixels from src to dst, leaving dst's pixel wherever the source
// pixel equals key.
void CopyKeyedPixels16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key);

}  // namespace plat
