// Portraits of player figures and creatures drawn straight onto a window
// surface (the display's back surface, after the frame picture went onto
// it), clipped to the window's picture box: full size, no shadow, no hit
// test.
#include <algorithm>

#include "graphics/sprites/creature_frames.h"
#include "graphics/sprites/figure_rules.h"
#include "graphics/sprites/mainrole.h"
#include "graphics/sprites/code_ranges.h"

namespace {

using spritecodes::In;

// Puts the frame in the expander (expanded as if at the origin) onto the
// surface with its top-left corner at (dx, dy). Colour 0 leaves the
// surface's own pixel; only the part inside clipRect changes, and a clipRect
// whose right equals its left clips nothing.
void PutExpandedFrame(const Tdravmem8bit& e, plat::Surface& surface, int32_t dx, int32_t dy,
                      const plat::TRect& clipRect) {
  if (e.Width <= 0 || e.Height <= 0 || !e.Buffer) return;
  const plat::TRect frameRect = plat::Rect(dx, dy, dx + e.Width, dy + e.Height);
  plat::TRect v = frameRect;
  if (clipRect.Right != clipRect.Left && !plat::IntersectRect(v, frameRect, clipRect)) return;
  const plat::TRect whole = plat::Rect(0, 0, surface.Width(), surface.Height());
  if (!plat::IntersectRect(v, v, whole)) return;
  const plat::SurfaceLock lock = surface.Lock();
  for (int32_t sy = v.Top; sy < v.Bottom; ++sy) {
    const uint16_t* in = e.Buffer + static_cast<size_t>(sy - dy) * e.Width + (v.Left - dx);
    uint16_t* out = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(lock.Bits) +
                                                static_cast<size_t>(sy) * lock.Pitch) +
                    v.Left;
    for (int32_t i = 0; i < v.Width(); ++i)
      if (in[i] != 0) out[i] = in[i];
  }
  surface.Unlock();
}

template <class Slot>
void DrawSlotFrame(Tdravmem8bit& e, const Slot& slot, const uint16_t* palette, int32_t frame,
                   int32_t dye, int32_t x, int32_t y, int32_t extraDy, plat::Surface& surface,
                   const plat::TRect& clipRect) {
  if (!HoldsFrame(slot, frame)) return;
  const SpriteFrameRecord& f = slot.Frames[frame];
  if (!e.ExpandFrame(0, 0, 0, f.Width, f.Height, slot.FramePixels[frame], palette, dye)) return;
  PutExpandedFrame(e, surface, x + f.OffsetX, y + f.OffsetY + extraDy, clipRect);
}

}  // namespace

void Tmainrole::DrawRoleOnSurface(int32_t x, int32_t y, const void* owner, int32_t figure,
                                  int32_t action, int32_t direction, int32_t frame,
                                  std::array<uint16_t, 3>& parts, plat::Surface& surface,
                                  const plat::TRect& clipRect, int32_t dye, uint8_t skipBody) {
  if (IsSpecialForm(figure)) {
    int32_t sprite = figure;
    FormToSprite(sprite);
    if (action == 7) action = 2;
    DrawNpcOnSurface(x, y, owner, sprite, action, direction, frame, surface, plat::Rect(0, 0, 0, 0),
                     0);
    return;
  }
  ApplyFigureActionRules(figure, action);
  y = y - 56 + FigureLift(figure, SpriteSize::Full);
  if (direction < 0 || direction > 7) direction = 4;
  RewriteFirstPart(parts[0]);
  ForEachFigureLayer(figure, action, direction, parts, skipBody != 0, true,
                     [&](const auto& slot, const uint16_t* palette) {
                       DrawSlotFrame(Expander, slot, palette, frame, dye, x, y, 0, surface,
                                     clipRect);
                     });
}

void Tmainrole::DrawNpcOnSurface(int32_t x, int32_t y, const void* owner, int32_t sprite,
                                 int32_t action, int32_t direction, int32_t frame,
                                 plat::Surface& surface, const plat::TRect& clipRect, int32_t dye) {
  // These effects are drawn over the common base figure 41378.
  if (In(sprite, 41379, 41390))
    DrawNpcOnSurface(x, y, owner, 41378, action, direction, frame, surface, clipRect, dye);
  FoldCreatureActionAndDirection(sprite, action, direction);
  frame = LimitCreatureFrame(sprite, action, frame);
  if (direction < 0 || direction > 7) direction = 4;
  if (action == 2 && sprite != 44093) frame /= 2;
  y -= 52;
  // The frames are full size, so the rules' shifts are taken at full size.
  ApplySpriteRules(x, y, sprite, SpriteSize::Full, frame, direction, action);
  int32_t slot = -1;
  if (FindCreatureFrames(sprite, action, direction, slot) == CreatureFound::None) return;
  int32_t extraDy = 0;
  if (sprite == 42103)
    extraDy = 32;
  else if (sprite == 42105 || sprite == 10571 || sprite == 10573)
    extraDy = 13;
  else if (sprite == 10572)
    extraDy = 21;
  const CreatureSpriteSlot& s = CreatureSlots[slot];
  DrawSlotFrame(Expander, s, s.Palette.data(), frame, dye, x, y, extraDy, surface, clipRect);
}
