#include "app/stage_frame.h"

#include "graphics/archive/jpeg_entry.h"

#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/sprites/dravmem8bit.h"
#include "gui/qel_menu_handler.h"
#include "platform/surface.h"

void StageBeginFrame(FrameBufferUse use) {
  if (use == FrameBufferUse::Composed) FillRows565(qel_FrameBuffer.FPixels, 0, kFrameHeight);
  qel_HoverState.FPrevHoveredControl = qel_HoverState.FHoveredControl;
  qel_HoverState.FHoveredControl = nullptr;
  // Figures are hit where they are drawn: the sprite drawer tests the
  // window manager's mouse point, off the screen while there is none.
  SpriteHitX = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  SpriteHitY = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
}

void StageComposeFrame(plat::Surface& back, uint16_t tint) {
  // The composition writes whole 800-pixel rows; a smaller back surface
  // cannot take them.
  if (back.Width() < kFrameRowPixels || back.Height() < kFrameHeight) return;
  const plat::SurfaceLock lock = back.Lock();
  if (qel_Rgb555)
    ComposeLight555(qel_FrameBuffer.FPixels, lock.Bits, qel_LightMap.FPixels, tint, kFrameHeight,
                    lock.Pitch);
  else
    ComposeLight565(qel_FrameBuffer.FPixels, lock.Bits, qel_LightMap.FPixels, tint, kFrameHeight,
                    lock.Pitch);
  back.Unlock();
}

std::unique_ptr<plat::Surface> SurfaceFromJpeg(TIJL_JpgToBmp& jpeg) {
  if (!jpeg.FReady || jpeg.FWidth <= 0 || jpeg.FHeight <= 0) return nullptr;
  // Decoded straight into the surface: a picture between would take as much
  // memory again and a copy of every pixel.
  auto surface = std::make_unique<plat::Surface>(jpeg.FWidth, jpeg.FHeight);
  const plat::SurfaceLock lock = surface->Lock();
  const bool decoded = jpeg.DecodeWholeTo565(lock.Bits, lock.Pitch);
  surface->Unlock();
  if (!decoded) return nullptr;
  return surface;
}

void UseRgb565Display() {
  qel_Rgb555 = false;
}
