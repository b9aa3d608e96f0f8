#include "app/stage_frame.h"

#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/hover_state.h"
#include "platform/surface.h"

void StageBeginFrame() {
  FillRows565(qel_FrameBuffer.FPixels, 0, kFrameHeight);
  qel_HoverState.FPrevHoveredControl = qel_HoverState.FHoveredControl;
  qel_HoverState.FHoveredControl = nullptr;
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
