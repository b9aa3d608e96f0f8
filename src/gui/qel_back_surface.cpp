#include "gui/qel_back_surface.h"

#include "graphics/caches/qel_cache_pic_db.h"

plat::Surface* qel_BackSurface = nullptr;

void DrawUiPicRect(int32_t pic, int32_t x, int32_t y, const plat::TRect& part, bool keyed) {
  if (!qel_BackSurface || !qel_CachePicDB || pic < 0) return;
  qel_CachePicDB->DrawPicRect(pic, *qel_BackSurface, x, y, part,
                              keyed ? PicKeying::Transparent : PicKeying::Opaque);
}

void DrawUiPic(int32_t pic, int32_t x, int32_t y, bool keyed) {
  if (!qel_BackSurface || !qel_CachePicDB || pic < 0) return;
  qel_CachePicDB->DrawPic(pic, *qel_BackSurface, x, y,
                          keyed ? PicKeying::Transparent : PicKeying::Opaque);
}

bool UiPicOpaqueAt(int32_t pic, int32_t x, int32_t y) {
  return qel_CachePicDB && qel_CachePicDB->IsOpaqueAt(pic, x, y);
}
