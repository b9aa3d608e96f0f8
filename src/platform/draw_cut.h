#pragma once
// The cut of a frame: rectangles of one pixel buffer (the back surface) that
// a draw still to come in the same frame overwrites whole with opaque
// pixels. What is drawn there before that draw can never be seen, so the
// drawing primitives (fills, surface copies, picture copies, keyed runs)
// leave it out: a draw that a cut rectangle holds whole writes nothing, and
// one of which a cut rectangle takes a whole side writes only the rest.
// Nothing else of a draw changes: its caller still does all of its own work
// (hit tests, use counts, timers), only the pixel writes under the cut go.
//
// Writes that lock the buffer and loop over its pixels themselves are not
// cut; they stay right, since the covering draw still comes after them.
// What reads pixels back in place (additive and alpha blends) reads only
// pixels that the cover then overwrites.
#include <cstdint>

#include "platform/surface.h"

namespace plat {

class DrawCut {
 public:
  static constexpr int kMaxRects = 8;

  // Cuts rect of the buffer whose first pixel is bits, until
  // RemoveOwner(owner) or Clear(). A rectangle for another buffer than the
  // one already cut, or past kMaxRects, is not kept: the cut only ever leaves
  // drawing out, so keeping less is always right.
  void Add(const void* bits, const TRect& rect, const void* owner);
  void RemoveOwner(const void* owner);
  void Clear();
  bool Empty() const { return count_ == 0; }
  bool Holds(const void* owner) const;

  // What of dest (pixels of the buffer whose first pixel is bits) a draw
  // must still write: dest itself, a part of it, or an empty rectangle.
  TRect Visible(const void* bits, const TRect& dest) const {
    if (count_ == 0 || bits != bits_) return dest;
    return Trim(dest);
  }

  // Draws left out whole and draws cut down, since the program started.
  uint64_t Dropped() const { return dropped_; }
  uint64_t Trimmed() const { return trimmed_; }

 private:
  TRect Trim(const TRect& dest) const;

  const void* bits_ = nullptr;
  int count_ = 0;
  TRect rects_[kMaxRects];
  const void* owners_[kMaxRects] = {};
  mutable uint64_t dropped_ = 0;
  mutable uint64_t trimmed_ = 0;
};

// The one cut, set by the window manager for the back surface while it
// paints the windows.
extern DrawCut theFrameCut;
inline DrawCut& FrameCut() {
  return theFrameCut;
}

}  // namespace plat
