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
  Tqel_PlainPic pic;
  jpeg.DecodeRectToPic(pic, plat::Rect(0, 0, jpeg.FWidth, jpeg.FHeight));
  if (!jpeg.FReady || !pic.FPixels) return nullptr;
  auto surface = std::make_unique<plat::Surface>(pic.FWidth, pic.FHeight);
  const plat::SurfaceLock lock = surface->Lock();
  for (int32_t y = 0; y < pic.FHeight; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(lock.Bits) +
                                            static_cast<ptrdiff_t>(y) * lock.Pitch);
    for (int32_t x = 0; x < pic.FWidth; ++x)
      row[x] = pic.FPixels[static_cast<size_t>(y) * static_cast<size_t>(pic.FWidth) + x];
  }
  surface->Unlock();
  return surface;
}

void UseRgb565Display() {
  qel_Rgb555 = false;
}
