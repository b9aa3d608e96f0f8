#pragma once
// The figure drawing's helpers for what replaces or decorates a man's figure
// (special figures, costumes, layers, overlays, flash slots), and the tests
// the drawing asks before it adds a picture over a man.
#include <array>
#include <cstdint>

#include "world/man/man.h"

// How the frames of an animation strip lie in its picture.
enum class TStripLayout { Across, Down };

// Frame `frame` (w x h) of a strip added onto the frame buffer with its
// corner at (x, y); a frame the picture does not hold adds nothing.
void AddOverlayFrame(const Tqel_MemSur& picture, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t frame, TStripLayout layout);

// The special figures whose next sprite shows for one frame every 200 ms
// or so.
bool IsBlinkingFigure(int32_t kind);

// One of the man's three effect-item codes is an effect weapon (the 3 x 30
// table of special weapons).
bool IsWearingEffectWeapon(const Tqel_Man& man);
// The sect-title kind of the man's player record (0 without a record).
int SectTitleKind(const Tqel_Man& man);
// That kind is one of the pictured kinds 4..10.
bool HasSectTitlePicture(const Tqel_Man& man);
// The man's role id is in the player list's exclusion list.
bool IsExcludedMan(const Tqel_Man& man);

// The sprite composer's calls for a man: his player figure, or a creature
// sprite, at (sx, sy) with his direction and frame.
void DrawManRole(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy, int32_t effect,
                 std::array<uint16_t, 3>& words, int32_t action, int32_t figure);
void DrawManCreature(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy, int32_t sprite,
                     int32_t effect, int32_t action);
// The special figure, or the teleport skill's animation while it runs.
void DrawSpecialFigureSized(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy,
                            int32_t effect, std::array<uint16_t, 3>& words, int32_t action,
                            int32_t figure);
// The special figure itself: the shape the teleport skill's animation
// lifts.
void DrawSpecialFigureShape(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy,
                            int32_t effect, std::array<uint16_t, 3>& words, int32_t action,
                            int32_t figure);
