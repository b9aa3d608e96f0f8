#include "graphics/ground/qel_cache_array.h"

#include <utility>

#include "platform/errors.h"

void Tqel_CacheArray::SetSize(int32_t a, int32_t b) {
  if (a < 3 || b < 3) throw EQelError("invalid row, col");
  cells_ = std::make_unique<CacheCell[]>(static_cast<size_t>(a) * static_cast<size_t>(b));
  CountA = a;
  CountB = b;
}

void Tqel_CacheArray::CheckIndex(int32_t a, int32_t b) const {
  if (a < 0 || a >= CountA || b < 0 || b >= CountB) throw EQelError("invalid index");
}

void Tqel_CacheArray::StoreCell(int32_t a, int32_t b, void* obj) {
  CheckIndex(a, b);
  At(a, b).Obj = obj;
}

void Tqel_CacheArray::SetLoaded(int32_t a, int32_t b, uint8_t value) {
  CheckIndex(a, b);
  At(a, b).Loaded = value;
}

CacheCell Tqel_CacheArray::GetCell(int32_t a, int32_t b) const {
  CheckIndex(a, b);
  return cells_[static_cast<size_t>(a) * CountB + b];
}

void Tqel_CacheArray::SwapCells(int32_t a1, int32_t b1, int32_t a2, int32_t b2) {
  std::swap(At(a1, b1), At(a2, b2));
}

void Tqel_CacheArray::ResetCell(CacheCell& cell, PicReset pics) {
  cell.Loaded = 0;
  if (pics == PicReset::Yes && cell.Obj) {
    auto* pic = static_cast<Tqel_CahPic*>(cell.Obj);
    pic->FrameIndex = 0;
    pic->SetBuiltFlags(0);
  }
}

void Tqel_CacheArray::DoReset(int32_t newA, int32_t newB, PicReset pics) {
  OriginA = newA;
  OriginB = newB;
  const size_t count = static_cast<size_t>(CountA) * CountB;
  for (size_t i = 0; i < count; ++i) ResetCell(cells_[i], pics);
}

void Tqel_CacheArray::Reset(int32_t newA, int32_t newB) {
  DoReset(newA, newB, PicReset::No);
}

void Tqel_CacheArray::ResetPics(int32_t newA, int32_t newB) {
  DoReset(newA, newB, PicReset::Yes);
}

void Tqel_CacheArray::Scroll(int32_t newA, int32_t newB) {
  DoScroll(newA, newB, PicReset::No);
}

void Tqel_CacheArray::ScrollPics(int32_t newA, int32_t newB) {
  DoScroll(newA, newB, PicReset::Yes);
}

void Tqel_CacheArray::DoScroll(int32_t newA, int32_t newB, PicReset pics) {
  // 64-bit differences: origins far apart must not wrap into a small shift.
  const int64_t dA = int64_t{newA} - OriginA, dB = int64_t{newB} - OriginB;
  if (dA <= -CountA || dA >= CountA || dB <= -CountB || dB >= CountB) {
    DoReset(newA, newB, pics);
    return;
  }
  const int32_t sa = static_cast<int32_t>(dA), sb = static_cast<int32_t>(dB);
  // Cell (a, b) takes the cell (a + sa, b + sb). Walking each axis away from
  // the side the cells come from means a source is always taken before it is
  // overwritten; what a destination held travels on to the source's place,
  // so the objects whose tiles left the view end up in the entering cells.
  for (int32_t k = 0; k < CountA; ++k) {
    const int32_t a = sa >= 0 ? k : CountA - 1 - k;
    const int32_t fromA = a + sa;
    if (fromA < 0 || fromA >= CountA) continue;
    for (int32_t m = 0; m < CountB; ++m) {
      const int32_t b = sb >= 0 ? m : CountB - 1 - m;
      const int32_t fromB = b + sb;
      if (fromB < 0 || fromB >= CountB) continue;
      if (fromA != a || fromB != b) SwapCells(a, b, fromA, fromB);
    }
  }
  for (int32_t a = 0; a < CountA; ++a)
    for (int32_t b = 0; b < CountB; ++b) {
      const int32_t fromA = a + sa, fromB = b + sb;
      if (fromA < 0 || fromA >= CountA || fromB < 0 || fromB >= CountB) ResetCell(At(a, b), pics);
    }
  OriginA = newA;
  OriginB = newB;
}
