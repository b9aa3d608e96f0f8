#include "platform/draw_cut.h"

namespace plat {

DrawCut theFrameCut;

void DrawCut::Add(const void* bits, const TRect& rect, const void* owner) {
  if (!bits || rect.IsEmpty() || count_ == kMaxRects) return;
  if (count_ > 0 && bits != bits_) return;
  bits_ = bits;
  rects_[count_] = rect;
  owners_[count_] = owner;
  ++count_;
}

void DrawCut::RemoveOwner(const void* owner) {
  int kept = 0;
  for (int i = 0; i < count_; ++i) {
    if (owners_[i] == owner) continue;
    rects_[kept] = rects_[i];
    owners_[kept] = owners_[i];
    ++kept;
  }
  count_ = kept;
  if (count_ == 0) bits_ = nullptr;
}

void DrawCut::Clear() {
  count_ = 0;
  bits_ = nullptr;
}

bool DrawCut::Holds(const void* owner) const {
  for (int i = 0; i < count_; ++i)
    if (owners_[i] == owner) return true;
  return false;
}

TRect DrawCut::Trim(const TRect& dest) const {
  if (dest.IsEmpty()) return dest;
  TRect d = dest;
  // A side taken by one rectangle can leave the rest inside another, so the
  // rectangles are gone through again until nothing changes.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < count_; ++i) {
      const TRect& c = rects_[i];
      if (c.Left >= d.Right || c.Right <= d.Left || c.Top >= d.Bottom || c.Bottom <= d.Top)
        continue;
      const bool spansRows = c.Top <= d.Top && c.Bottom >= d.Bottom;
      const bool spansColumns = c.Left <= d.Left && c.Right >= d.Right;
      if (spansRows && spansColumns) {
        ++dropped_;
        return TRect{d.Left, d.Top, d.Left, d.Top};
      }
      if (spansRows && c.Left <= d.Left) {
        d.Left = c.Right;
      } else if (spansRows && c.Right >= d.Right) {
        d.Right = c.Left;
      } else if (spansColumns && c.Top <= d.Top) {
        d.Top = c.Bottom;
      } else if (spansColumns && c.Bottom >= d.Bottom) {
        d.Bottom = c.Top;
      } else {
        continue;
      }
      changed = true;
    }
  }
  if (!(d == dest)) ++trimmed_;
  return d;
}

}  // namespace plat
