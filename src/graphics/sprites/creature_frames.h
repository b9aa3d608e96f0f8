#pragma once
// What every creature draw shares below the level of a whole figure: how a
// free-running frame counter is reduced to a frame of the sprite's entry,
// the action and direction changes of the sprites whose entries are laid
// out differently, and the check that a loaded direction holds a frame.
#include <cstdint>

#include "graphics/sprites/sprite_types.h"

// How many frames the counter of a sprite in an action runs through.
int32_t CreatureFrameCount(int32_t sprite, int32_t action);
// The counter reduced to the sprite's frame count (remainder with the sign
// of the counter).
int32_t LimitCreatureFrame(int32_t sprite, int32_t action, int32_t frame);

// Sprites whose entries hold only some directions under action 2: their
// action becomes 2 and the direction is folded onto the ones that exist.
void FoldCreatureActionAndDirection(int32_t sprite, int32_t& action, int32_t& direction);

// Three quarters of a value, truncated toward zero (-5 gives -3).
inline int32_t ThreeQuartersOf(int32_t v) {
  return (3 * v) / 4;
}

// True when the loaded direction has frame `frame`; a counter past the
// frames of a short entry must not read the unset records behind them.
template <int MaxFrames>
bool HoldsFrame(const SpriteDirectionFrames<MaxFrames>& d, int32_t frame) {
  return frame >= 0 && frame < d.FrameCount && frame < MaxFrames && d.FramePixels[frame];
}
