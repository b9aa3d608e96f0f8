#pragma once
// The stage draw's frame steps around the world drawing: clearing the frame
// buffer and the hover state before the frame, and composing the lit frame
// into the display's back surface after it.
#include <cstdint>
#include <memory>

namespace plat {
class Surface;
}
class TIJL_JpgToBmp;

// Whether this frame's stage draw reads qel_FrameBuffer: only the game
// stage composes it; the news, login and creation stages draw their own
// background straight onto the back surface.
enum class FrameBufferUse { Unread, Composed };

// Moves the hovered control to the previous one and, when the frame buffer
// is composed this frame, clears it to black.
void StageBeginFrame(FrameBufferUse use);

// Locks back, composes qel_FrameBuffer lit by qel_LightMap plus tint into it
// (as RGB555 when qel_Rgb555 is set), and unlocks it.
void StageComposeFrame(plat::Surface& back, uint16_t tint);

// A loaded JPEG decoded whole onto a new surface; null when it cannot be
// decoded. (The stage pictures: news and login backgrounds.)
std::unique_ptr<plat::Surface> SurfaceFromJpeg(TIJL_JpgToBmp& jpeg);

// The display format of the frame: the client always draws RGB565.
void UseRgb565Display();
