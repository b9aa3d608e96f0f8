#pragma once
// A colour-keyed picture kept as runs: each row is a list of (skip, copy)
// pairs, the skipped pixels being the key colour and the copied ones stored
// right behind their pair. Drawing from the runs never looks at a key pixel
// and copies each opaque stretch with wide moves, which beats testing every
// pixel against the key for pictures that are drawn often. The runs are a
// second form of the same pixels: a draw from them writes exactly what the
// keyed blit of the plain picture writes.
#include <cstdint>
#include <vector>

#include "graphics/pictures/qel_blit.h"

class TKeyedRuns {
 public:
  // Encodes width x height pixels whose rows lie pitch bytes apart; pixels
  // equal to key become skips. False (and nothing kept) for a picture too
  // wide for the 16-bit run lengths or of no pixels.
  bool Encode(const uint16_t* pixels, int32_t width, int32_t height, int32_t pitch, uint16_t key);
  void Clear();
  bool Empty() const { return rows_.empty(); }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Bytes held, for accounting.
  size_t Bytes() const { return rows_.size() * sizeof(uint32_t) + ops_.size() * sizeof(uint16_t); }

  // The same as BlitKeyed565 of rect of the encoded picture: picture pixel
  // (x, y) of rect lands on (dstX + x - rect.Left, dstY + y - rect.Top).
  // rect must lie within the picture (callers clip first, as for the blits).
  void Draw(uint16_t* dst, int32_t dstPitch, const TRect& rect, int32_t dstX, int32_t dstY) const;

  // Whether picture pixel (x, y) is drawn (not the key); false off the
  // picture.
  bool OpaqueAt(int32_t x, int32_t y) const;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  // Where each row's pairs begin in ops_, plus the end of the last row.
  std::vector<uint32_t> rows_;
  // Per row: the number of runs, then for each run skip, count and count
  // pixels. A row's trailing key pixels need no run.
  std::vector<uint16_t> ops_;
};
