#pragma once
// Memory pictures: 16-bit RGB565 pictures in memory into which the world is
// drawn before the finished frame goes to the display. Tqel_MemSur is the
// common base (size, pitch, pixels, colour key); Tqel_PlainPic is the raw
// picture and the target of every memory draw; Tqel_Mem8bit (qel_mem8bit.h)
// is the palette picture.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/surface.h"

using plat::TRect;

class Tqel_MrgFile;
class TKeyedRuns;
class TEntrySource;

constexpr int32_t kFrameWidth = 800;
constexpr int32_t kFrameHeight = 600;

// Limits of a picture loaded from outside data: no side above 16384 pixels,
// no more than 32 Mi pixels in all.
constexpr int32_t kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = int64_t{1} << 25;

// Whether a draw asks for colour keying; it takes effect only when the
// source's FTransparent is set.
enum class Keying { Off, On };

class Tqel_MemSur {
 public:
  Tqel_MemSur() = default;
  virtual ~Tqel_MemSur() = default;
  Tqel_MemSur(const Tqel_MemSur&) = delete;
  Tqel_MemSur& operator=(const Tqel_MemSur&) = delete;

  int32_t FWidth = 0;
  int32_t FHeight = 0;
  int32_t FPitch = 0;  // bytes per row: 2 x FWidth
  uint16_t* FPixels = nullptr;
  bool FAllocated = false;
  bool FTransparent = false;
  uint16_t FKeyColor = 0;

  virtual void SetTransparent(bool on);
  virtual void SetKeyColor(uint16_t colour);
  // True outside the picture or where the pixel equals colour.
  virtual bool IsKeyColorAt(int32_t x, int32_t y, uint16_t colour) const;
  // As IsKeyColorAt, and also true wherever x + y is even.
  virtual bool IsKeyColorAtChecker(int32_t x, int32_t y, uint16_t colour) const;

  TRect Bounds() const { return TRect{0, 0, FWidth, FHeight}; }
  uint16_t Pixel(int32_t x, int32_t y) const {
    return FPixels[static_cast<size_t>(y) * FWidth + x];
  }

 protected:
  // A new buffer of width x height pixels plus 8 spare bytes, all 0; the old
  // one is dropped. Raises ERangeError for a negative or oversized picture.
  // The buffer comes zeroed from the allocator, so the pages of a large
  // picture cost nothing until it is drawn on.
  void AllocPixels(int32_t width, int32_t height);
  void FreePixels();

 private:
  struct FreeStorage {
    void operator()(uint16_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint16_t[], FreeStorage> storage_;
};

class Tqel_PlainPic : public Tqel_MemSur {
 public:
  Tqel_PlainPic() = default;
  Tqel_PlainPic(int32_t width, int32_t height) { SetSize(width, height); }

  void SetSize(int32_t width, int32_t height);

  // Reads a PlainPicEntry (int32 width, int32 height, width x height RGB565
  // pixels). An index out of range loads nothing and leaves the picture as it
  // was. An entry too short for the size it declares raises "Stream read
  // error" before anything is allocated; a read that fails part-way leaves
  // the picture empty.
  void LoadFromMrg(Tqel_MrgFile& archive, int32_t index);
  void LoadFromEntry(TEntrySource& entry);
  // Fills the whole picture from FWidth x FHeight (blue, green, red) triples.
  void LoadFromBGR24(const uint8_t* buffer);
  // The same from rows stride bytes apart, as a picture cut out of a larger
  // decoded rectangle.
  void LoadFromBGR24(const uint8_t* buffer, size_t stride);

  void Draw(int32_t x, int32_t y, const Tqel_MemSur& source, Keying keyed);
  void DrawRect(int32_t x, int32_t y, const Tqel_MemSur& source, const TRect& rect, Keying keyed);
  void DrawBrightened(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t colour);
  void DrawBrightenedRect(int32_t x, int32_t y, const Tqel_MemSur& source, const TRect& rect,
                          uint16_t colour);
  void DrawAdditive(int32_t x, int32_t y, const Tqel_MemSur& source, Keying keyed);
  void DrawAdditiveRect(int32_t x, int32_t y, const Tqel_MemSur& source, const TRect& rect,
                        Keying keyed);
  void DrawAlpha(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t alpha, Keying keyed);
  void DrawAlphaRect(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t alpha,
                     const TRect& rect, Keying keyed);
  void DrawScaled(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t factor, Keying keyed);
  void DrawScaledRect(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t factor,
                      const TRect& rect, Keying keyed);
  void DrawChecker(int32_t x, int32_t y, const Tqel_MemSur& source);
  void DrawCheckerBrightened(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t colour);

  // Draws as Draw / DrawRect / DrawChecker, and makes owner the hovered
  // control when the mouse point (in this picture) lies on a drawn pixel.
  void DrawAndHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                      const Tqel_MemSur& source, Keying keyed);
  void DrawRectAndHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                          const Tqel_MemSur& source, const TRect& rect, Keying keyed);
  void DrawCheckerAndHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x,
                             int32_t y, const Tqel_MemSur& source);
  // The keyed DrawAndHitTest of a picture kept as runs (the same pixels and
  // the same hit).
  void DrawRunsAndHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                          const TKeyedRuns& runs);
  // The keyed DrawRect of the picture the runs were encoded from: the same
  // pixels, clipped the same way. rect lies within the runs' picture.
  void DrawRunsRect(int32_t x, int32_t y, const TKeyedRuns& runs, const TRect& rect);

  // Writes the dithered shadow of source into target: 0 on key pixels, else
  // 0x0841 where i + j is even and 0 where it is odd. False (and nothing
  // written) when target is smaller than source or has no pixels.
  bool MakeCheckerShadow(const Tqel_MemSur& source, Tqel_MemSur& target);

 private:
  struct Placement {
    TRect part;  // the clipped part, in source coordinates
    int32_t dstX = 0, dstY = 0;
  };
  void CheckLoaded() const;
  bool Place(int32_t x, int32_t y, const Tqel_MemSur& source, const TRect* rect,
             Placement& out) const;
  bool PlaceRect(int32_t x, int32_t y, const TRect& r, Placement& out) const;
  void CopyOrKey(int32_t x, int32_t y, const Tqel_MemSur& source, const TRect* rect, Keying keyed,
                 Placement* placed);
  void HitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
               const Tqel_MemSur& source, const TRect* rect, bool checker, bool keyedInEffect);
};

// The 800x600 picture each world frame is drawn into, and the picture of its
// light factors (64 = unchanged brightness).
extern Tqel_PlainPic qel_FrameBuffer;
extern Tqel_PlainPic qel_LightMap;
// Set when the display's 16-bit mode is RGB555: every copy into a display
// surface then converts its pixels.
extern bool qel_Rgb555;
