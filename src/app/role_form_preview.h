#pragma once
// The figure preview of the role creation form. It lives apart from the form
// because the sprite composer's headers and the widget headers each bring a
// rectangle type of their own.
#include <cstdint>

// Draws a player figure without equipment and without clipping, feet at the
// screen point (x, y), facing down, on the display's back surface; nothing
// without the sprite composer or the surface.
void DrawRolePreview(int32_t x, int32_t y, const void* owner, int32_t figure, int32_t action,
                     int32_t frame);
