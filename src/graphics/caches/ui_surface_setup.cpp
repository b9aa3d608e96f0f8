#include "graphics/caches/ui_surface_setup.h"

#include <memory>

#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"

namespace {
std::unique_ptr<Tqel_CachePicDB> g_cache;
std::unique_ptr<plat::Surface> g_cursorIcon;
}  // namespace

int32_t UiPicPoolPixelsForMemoryClass(int32_t memoryClass) {
  if (memoryClass <= 0) return 1000000;
  if (memoryClass == 1) return 2000000;
  return 4000000;
}

void SetSurfaceBudgetByVideoClass(Tqel_CachePicDB& cache, int32_t videoMemoryClass) {
  if (videoMemoryClass <= 0) {
    cache.FSurfaceBudget = 430080;
    cache.FLockCopy = true;
  } else if (videoMemoryClass == 1) {
    cache.FSurfaceBudget = 1572864;
    cache.FLockCopy = false;
  } else {
    cache.FSurfaceBudget = 5242880;
    cache.FLockCopy = false;
  }
}

void InitUiPictureSurfaces(int32_t memoryClass, int32_t videoMemoryClass) {
  FinalizeUiPictureSurfaces();
  g_cursorIcon = std::make_unique<plat::Surface>(72, 36);
  g_cursorIcon->SetColorKey(0);
  qel_CursorIcon = g_cursorIcon.get();
  qel_UiPicPoolPixels = UiPicPoolPixelsForMemoryClass(memoryClass);
  g_cache = std::make_unique<Tqel_CachePicDB>(qel_SharePath + "pic\\menu.mrg");
  SetSurfaceBudgetByVideoClass(*g_cache, videoMemoryClass);
  qel_CachePicDB = g_cache.get();
}

void FinalizeUiPictureSurfaces() {
  if (qel_CachePicDB == g_cache.get()) qel_CachePicDB = nullptr;
  g_cache.reset();
  if (qel_CursorIcon == g_cursorIcon.get()) qel_CursorIcon = nullptr;
  g_cursorIcon.reset();
}
