#include "gui/qel_back_surface.h"

#include "graphics/caches/qel_cache_pic_db.h"

plat::Surface* qel_BackSurface = nullptr;

void DrawUiPicRect(int32_t pic, int32_t x, int32_t y, const plat::TRect& part, bool keyed) {
  if (!qel_BackSurface || !qel_CachePicDB || pic < 0) return;
  plat::Surface& s = *qel_BackSurface;
  const plat::SurfaceLock lock = s.Lock();
  Tqel_PicTarget target{lock.Bits, s.Width(), s.Height(), lock.Pitch / 2};
  qel_CachePicDB->DrawPicRect(pic, target, x, y,
                              Tqel_PicRect{part.Left, part.Top, part.Right, part.Bottom}, keyed);
  s.Unlock();
}

void DrawUiPic(int32_t pic, int32_t x, int32_t y, bool keyed) {
  if (!qel_CachePicDB || pic < 0) return;
  DrawUiPicRect(pic, x, y,
                plat::Rect(0, 0, qel_CachePicDB->PicWidth(pic), qel_CachePicDB->PicHeight(pic)),
                keyed);
}

bool UiPicOpaqueAt(int32_t pic, int32_t x, int32_t y) {
  return qel_CachePicDB && qel_CachePicDB->IsOpaqueAt(pic, x, y);
}
