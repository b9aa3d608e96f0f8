#pragma once
// The stage draw's frame steps around the world drawing: clearing the frame
// buffer and the hover state before the frame, and composing the lit frame
// into the display's back surface after it.
#include <cstdint>

namespace plat {
class Surface;
}

// Clears qel_FrameBuffer to black and moves the hovered control to the
// previous one.
void StageBeginFrame();

// Locks back, composes qel_FrameBuffer lit by qel_LightMap plus tint into it
// (as RGB555 when qel_Rgb555 is set), and unlocks it.
void StageComposeFrame(plat::Surface& back, uint16_t tint);
