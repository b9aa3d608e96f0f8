#pragma once
// Where windows and widgets draw: the display's back surface, owned by the
// main window and set when the display surfaces are made (null before and
// in tests that do not paint). UI pictures are drawn onto it through the
// one helper below, so that the widgets do not depend on how the picture
// cache takes its target.
#include <cstdint>

#include "platform/surface.h"

extern plat::Surface* qel_BackSurface;

// Draws the part (left, top, right, bottom) of a cached UI picture at (x, y)
// of the back surface; nothing without a surface, cache or picture.
void DrawUiPicRect(int32_t pic, int32_t x, int32_t y, const plat::TRect& part, bool keyed);
// Draws the whole picture at (x, y).
void DrawUiPic(int32_t pic, int32_t x, int32_t y, bool keyed);
// True when the cached picture's pixel is not the key colour.
bool UiPicOpaqueAt(int32_t pic, int32_t x, int32_t y);
