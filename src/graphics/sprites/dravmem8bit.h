#pragma once
// The sprite frame expander: turns one cached frame of 8-bit palette indices
// into RGB565 pixels through the frame's palette, optionally a dye and
// optionally a checker pattern (every other pixel transparent, which makes a
// figure look half transparent), at full or three-quarter size, then draws it
// into a memory picture or copies it into a 16-bit bitmap. It holds one frame
// at a time; the buffer is allocated once, so drawing allocates nothing.
#include <cstdint>
#include <memory>

#include "foundation/util/lazy_tables.h"

#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/expanded_runs.h"

// Where the mouse is for the sprite hit test; each frame of the stage copies
// the window manager's mouse point here before anything is drawn.
extern int32_t SpriteHitX;
extern int32_t SpriteHitY;

class Tdravmem8bit {
 public:
  Tdravmem8bit() = default;
  Tdravmem8bit(const Tdravmem8bit&) = delete;
  Tdravmem8bit& operator=(const Tdravmem8bit&) = delete;

  // Makes Buffer hold width x height pixels (plus 8 spare bytes); a buffer of
  // exactly that size is kept.
  void SetCapacity(int32_t width, int32_t height);

  // Expand a frame of width x height palette indices at frame. x and y are
  // the screen position of the frame's top-left pixel and only place the
  // checker pattern. A frame larger than the capacity, a checker other than
  // 0 or 1 or a dye outside 0..40 expands nothing (Width and Height 0), so a
  // following draw shows nothing rather than the previous frame's pixels.
  // The result tells whether anything was expanded.
  bool ExpandFrame(int32_t x, int32_t y, int32_t checker, int32_t width, int32_t height,
                   const uint8_t* frame, const uint16_t* palette, int32_t dye);
  // The same at three quarters: every fourth row and column (0, 4, 8, ...)
  // is dropped; Width and Height hold the reduced size afterwards.
  bool ExpandFrameSmall(int32_t x, int32_t y, int32_t checker, int32_t width, int32_t height,
                        const uint8_t* frame, const uint16_t* palette, int32_t dye);

  // Draws the expanded frame at (x, y) into target, clipped, skipping colour
  // 0 when keyed, and makes owner the hovered control when the sprite hit
  // point lies on a drawn pixel.
  void DrawTo(int32_t x, int32_t y, const void* owner, Keying keyed, Tqel_PlainPic& target);

  // Expands one frame of a sprite cache slot as ExpandFrame (or, small,
  // ExpandFrameSmall) does and draws it keyed as DrawTo does, keeping the
  // expanded frame as runs under the slot's load serial, so the next draw of
  // the same frame, palette and dye skips the expansion. Serial 0 expands
  // every time. Buffer, Width and Height hold the frame only when it was
  // expanded by this call. The result tells whether anything was drawn.
  bool DrawFrame(uint64_t serial, int32_t frameIndex, bool small, int32_t x, int32_t y,
                 int32_t checker, int32_t width, int32_t height, const uint8_t* frame,
                 const uint16_t* palette, int32_t dye, const void* owner, Tqel_PlainPic& target);
  // Copies the expanded frame into the top-left corner of bitmap (rows past
  // the bitmap's size are cut); when keyed, colour 0 leaves the bitmap's own
  // pixel.
  void CopyToBitmap(Tqel_MemSur& bitmap, Keying keyed);

  int32_t CapacityWidth = 0;
  int32_t CapacityHeight = 0;
  int32_t BufferSize = 0;  // bytes: capacity width x height x 2 + 8
  int32_t Width = 0;
  int32_t Height = 0;
  uint16_t* Buffer = nullptr;
  // Pointed at Buffer for drawing; it does not own the pixels.
  Tqel_MemSur Surface;
  // The expanded frames kept as runs.
  TExpandedRunsCache Runs;

 private:
  // The expansions proper; Width and Height are set and checked by the
  // callers above.
  void Expand(int32_t x, int32_t y, int32_t checker, const uint8_t* frame, const uint16_t* palette,
              int32_t dye);
  void ExpandSmall(int32_t x, int32_t y, int32_t checker, const uint8_t* frame,
                   const uint16_t* palette, int32_t dye);
  bool Fits(int32_t width, int32_t height) const;
  void Clear() { Width = Height = 0; }

  std::unique_ptr<uint16_t[], FreeDeleter> storage_;
};
