#pragma once
// Whether a draw of a cached UI picture writes every pixel of its
// rectangle: what a window needs to know before the frame leaves out the
// drawing it covers (platform/draw_cut.h).
#include <cstdint>

#include "graphics/caches/surface_copy.h"

class Tqel_CachePicDB;

// True when picture pic is loaded, stays loaded for the rest of this frame
// (it was drawn in the frame before, so no compaction can drop it before its
// own draw), and a draw of it with keying onto a display surface writes
// every one of its width x height pixels; width and height are set then.
// A keyed picture does so when none of its pixels is the key 0. On an RGB555
// display the converted pixels decide, so none is claimed there.
bool UiPicDrawsWhole(const Tqel_CachePicDB& cache, int32_t pic, PicKeying keying, int32_t& width,
                     int32_t& height);
// Forgets what was found for cache, which is being freed.
void ForgetUiPicOpacity(const Tqel_CachePicDB* cache);
