#pragma once
// Palette pictures: a palette of up to 256 RGB565 colours and run-length
// packed index rows, expanded once at load into an ordinary memory picture.
// Many are animation strips whose frame size the entry gives.
#include <cstdint>
#include <vector>

#include "graphics/pictures/qel_graph.h"

class Tqel_Mem8bit : public Tqel_MemSur {
 public:
  int32_t FFrameWidth = 0;
  int32_t FFrameHeight = 0;

  // Reads a Mem8bitEntry from the entry's cursor (callers seek to its start
  // first) and replaces the picture. A malformed entry (palette over 512
  // bytes, sizes beyond what the entry can hold) raises before anything is
  // allocated; whatever fails, the picture is left empty, never half old and
  // half new. Indices past the palette give colour 0; packed data that ends
  // early leaves the rest of the picture at index 0.
  void LoadFromMrg(Tqel_MrgFile& archive, int32_t index);
  void LoadFromEntry(TEntrySource& entry);

  // The fields before the packed rows, checked as LoadFromEntry checks
  // them: whatever would make it raise on the entry's own bytes raises here,
  // so a caller can learn a picture's size and soundness without expanding
  // it (only a failing read of the packed bytes is left for the load).
  struct TEntryFields {
    int32_t Width = 0, Height = 0, FrameWidth = 0, FrameHeight = 0, PackedBytes = 0;
  };
  static TEntryFields CheckEntry(TEntrySource& entry);

  bool IsKeyColorAt(int32_t x, int32_t y, uint16_t colour) const override;

  // Expands packed rows into width x height indices. Runs may spill from one
  // row into the next; the output stops at width x height bytes.
  static void UnpackRows(const std::vector<uint8_t>& packed, int32_t width, int32_t height,
                         std::vector<uint8_t>& indices);

 private:
  static TEntryFields ReadFields(TEntrySource& entry, uint16_t* palette);
};
