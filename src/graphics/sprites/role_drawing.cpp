// Player figures in a frame picture: the shadow, the body and up to three
// equipment parts in the figure's layer order, at full and three-quarter
// size; the special body forms go to the creature draws.
#include "graphics/sprites/creature_frames.h"
#include "graphics/sprites/figure_rules.h"
#include "graphics/sprites/mainrole.h"

namespace {
constexpr int32_t kShadowAction = 4;
}  // namespace

template <class Slot>
void Tmainrole::DrawFigureLayer(SpriteSize size, const Slot& slot, const uint16_t* palette,
                                int32_t x, int32_t y, int32_t frame, int32_t checker, int32_t dye,
                                const void* owner, Tqel_PlainPic& target) {
  if (!HoldsFrame(slot, frame)) return;
  const SpriteFrameRecord& f = slot.Frames[frame];
  const bool small = size != SpriteSize::Full;
  if (small) {
    x += ThreeQuartersOf(f.OffsetX);
    y += ThreeQuartersOf(f.OffsetY);
  } else {
    x += f.OffsetX;
    y += f.OffsetY;
  }
  Expander.DrawFrame(slot.Serial, frame, small, x, y, checker, f.Width, f.Height,
                     slot.FramePixels[frame], palette, dye, owner, target);
}

int32_t Tmainrole::FigureShadowReference(int32_t figure, int32_t action, int32_t direction,
                                         int32_t frame) {
  // The figure's own shadow frame says where its feet are; without one the
  // body frame's top is the best there is.
  for (int32_t shadow : {1, 0}) {
    int32_t slot = -1;
    GetBodySprite(figure, action, direction, shadow, slot);
    if (slot >= 0 && HoldsFrame(BodySlots[slot], frame))
      return BodySlots[slot].Frames[frame].OffsetY;
  }
  return 0;
}

void Tmainrole::DrawRole(int32_t x, int32_t y, const void* owner, int32_t figure, int32_t action,
                         int32_t direction, int32_t frame, std::array<uint16_t, 3>& parts,
                         Tqel_PlainPic& target, int32_t dye, uint8_t skipBody, uint8_t drawShadow,
                         uint8_t drawParts, uint8_t /*reserved*/, uint8_t shadowKind,
                         uint8_t shadowDrop) {
  DrawRoleSized(SpriteSize::Full, x, y, owner, figure, action, direction, frame, parts, target, dye,
                skipBody, drawShadow, drawParts, shadowKind, shadowDrop);
}

void Tmainrole::DrawRoleSmall(int32_t x, int32_t y, const void* owner, int32_t figure,
                              int32_t action, int32_t direction, int32_t frame,
                              std::array<uint16_t, 3>& parts, Tqel_PlainPic& target, int32_t dye,
                              uint8_t skipBody, uint8_t drawShadow, uint8_t drawParts,
                              uint8_t /*reserved*/, uint8_t shadowKind, uint8_t shadowDrop) {
  DrawRoleSized(SpriteSize::ThreeQuarter, x, y, owner, figure, action, direction, frame, parts,
                target, dye, skipBody, drawShadow, drawParts, shadowKind, shadowDrop);
}

void Tmainrole::DrawRoleSized(SpriteSize size, int32_t x, int32_t y, const void* owner,
                              int32_t figure, int32_t action, int32_t direction, int32_t frame,
                              std::array<uint16_t, 3>& parts, Tqel_PlainPic& target, int32_t dye,
                              uint8_t skipBody, uint8_t drawShadow, uint8_t drawParts,
                              uint8_t shadowKind, uint8_t shadowDrop) {
  const bool full = size == SpriteSize::Full;
  if (!IsDrawableFigure(figure)) return;
  if (IsSpecialForm(figure)) {
    int32_t sprite = figure;
    FormToSprite(sprite);
    if (action == 7) action = 2;
    if (full)
      DrawNpc(x, y, owner, sprite, action, direction, frame, target, 0, 0, 1, 1, 0, 0);
    else
      DrawNpcSmall(x, y, owner, sprite, action, direction, frame, target, 0, 0, 1, 1, 0, 0);
    return;
  }
  ApplyFigureActionRules(figure, action);
  y = y - (full ? 56 : 42) + FigureLift(figure, size);
  if (direction < 0 || direction > 7) direction = 4;
  RewriteFirstPart(parts[0]);

  // The shadow: the figure's own shadow frame (kinds 0 and 5 at full size,
  // 0 and 4 at three-quarter size, the latter moved down by shadowDrop) or a
  // fixed shadow sprite, which exists at full size only.
  const bool shadowOn = full ? drawShadow == 1 : drawShadow != 0;
  if (shadowOn) {
    const int32_t dropKind = full ? 5 : 4;
    if (shadowKind == 0 || shadowKind == dropKind) {
      int32_t slot = -1;
      GetBodySprite(figure, action, direction, 1, slot);
      if (slot >= 0)
        DrawFigureLayer(size, BodySlots[slot], BodySlots[slot].Palette.data(), x,
                        y + (shadowKind == dropKind ? shadowDrop : 0), frame, 1, dye, owner,
                        target);
    } else if (full && shadowKind == 4) {
      DrawCreatureFrame(x, y + 51, owner, 66002, kShadowAction, 0, 0, target, dye, 0);
    } else if (shadowKind >= 1 && shadowKind <= 3) {
      const int32_t dyRef = FigureShadowReference(figure, action, direction, frame);
      if (!full && shadowKind == 1)
        DrawCreatureFrame(x, y + ThreeQuartersOf(dyRef), owner, 66002, kShadowAction, 0, 0, target,
                          dye, 1);
      else
        DrawCreatureFrame(x, y + dyRef + 15, owner, 66001 + shadowKind, kShadowAction, 0, 0, target,
                          dye, 0);
    }
  }

  ForEachFigureLayer(figure, action, direction, parts, skipBody != 0, drawParts != 0,
                     [&](const auto& slot, const uint16_t* palette) {
                       DrawFigureLayer(size, slot, palette, x, y, frame, 0, dye, owner, target);
                     });
}
