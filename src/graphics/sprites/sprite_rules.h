#pragma once
// Per-sprite placement rules of creature sprites: anchor shifts, fixed
// actions, directions and frames, and the few sprites that animate by
// swapping their own number. Every creature draw applies them before it
// draws.
#include <cstdint>

// Shared phase of the self-animating sprites: it advances once per rule call
// for one of them, whatever is drawn, so their phase follows how many were
// drawn, not the time.
extern int32_t SpriteRuleCounter;

// Whether the three-quarter form of a draw is asked for (some shifts are
// then taken at three quarters).
enum class SpriteSize { ThreeQuarter = 0, Full = 1 };

// Applies the rules of sprite in place. True when nothing may be drawn under
// the sprite (no shadow, fixed shadow or under-sprite).
bool ApplySpriteRules(int32_t& x, int32_t& y, int32_t& sprite, SpriteSize size, int32_t& frame,
                      int32_t& direction, int32_t& action);
