#pragma once
// Writers of the mouse cursor files under "cursor": static cursors in the
// icon-directory layout (".cur") and animated ones in a RIFF "ACON"
// container (".ani") whose "fram" list holds ".cur" images.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// Rows from the top, pixels 0xAARRGGBB; alpha 0 is transparent.
struct SampleCursorPicture {
  int Width = 32;
  int Height = 32;
  int HotX = 0;
  int HotY = 0;
  std::vector<uint32_t> Argb;
};

// bitsPerPixel 32 (colour with alpha and mask) or 8 (palette and mask).
std::string EncodeCurFile(const SampleCursorPicture& picture, int bitsPerPixel = 32);
// rates in 1/60 s per step; an empty sequence steps through the frames in
// order (no "seq " chunk).
std::string EncodeAniFile(const std::vector<SampleCursorPicture>& frames,
                          const std::vector<uint32_t>& rates,
                          const std::vector<uint32_t>& sequence = {});

// A 32 x 32 arrow in a colour, hot spot at its tip.
SampleCursorPicture SampleArrow(uint32_t rgb, int shift = 0);

// Every cursor file the client loads, under root + "cursor/".
void WriteCursorFiles(const std::string& root);

}  // namespace sampledata
