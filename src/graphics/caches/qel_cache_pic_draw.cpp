// Drawing the cached UI pictures: onto display surfaces (through a surface of
// the picture's own while the byte budget allows, else by the processor into
// the locked target), into memory pictures, into the cursor icon, and the
// full-screen guide pages.
#include <algorithm>
#include <climits>
#include <cstring>

#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/surface_copy.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/draw_cut.h"

using plat::TRect;

namespace {

// Nearest-neighbour stretch by truncation: destination point (Left + i,
// Top + j) takes source (i x srcW / destW + src.Left, j x srcH / destH +
// src.Top). Points off the destination or whose source lies off the picture
// are skipped; only the visible columns and rows are walked.
void StretchPart(const uint16_t* src, int32_t srcPitchPixels, int32_t width, int32_t height,
                 uint16_t* dst, int32_t dstPitch, int32_t dstWidth, int32_t dstHeight,
                 const TRect& destRect, const TRect& srcRect, PicKeying transparent,
                 PixelFormat format) {
  if (!dst) return;
  const int64_t dw = destRect.Width(), dh = destRect.Height();
  if (dw <= 0 || dh <= 0) return;
  const int64_t sw = srcRect.Width(), sh = srcRect.Height();
  const int64_t i0 = std::max<int64_t>(0, -int64_t{destRect.Left});
  const int64_t i1 = std::min<int64_t>(dw, int64_t{dstWidth} - destRect.Left);
  const int64_t j0 = std::max<int64_t>(0, -int64_t{destRect.Top});
  const int64_t j1 = std::min<int64_t>(dh, int64_t{dstHeight} - destRect.Top);
  if (i0 >= i1 || j0 >= j1) return;
  // What a later draw of the frame covers whole is left out
  // (platform/draw_cut.h); the walked columns and rows shrink to the rest.
  const TRect dest{
      static_cast<int32_t>(destRect.Left + i0), static_cast<int32_t>(destRect.Top + j0),
      static_cast<int32_t>(destRect.Left + i1), static_cast<int32_t>(destRect.Top + j1)};
  const TRect shown = plat::FrameCut().Visible(dst, dest);
  if (shown.IsEmpty()) return;
  const int64_t iFrom = i0 + (shown.Left - dest.Left), iTo = i1 + (shown.Right - dest.Right);
  const int64_t jFrom = j0 + (shown.Top - dest.Top), jTo = j1 + (shown.Bottom - dest.Bottom);
  for (int64_t j = jFrom; j < jTo; ++j) {
    const int64_t sy = j * sh / dh + srcRect.Top;
    if (sy < 0 || sy >= height) continue;
    const uint16_t* srow = src + static_cast<size_t>(sy) * srcPitchPixels;
    uint16_t* drow = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                 (destRect.Top + j) * dstPitch);
    for (int64_t i = iFrom; i < iTo; ++i) {
      const int64_t sx = i * sw / dw + srcRect.Left;
      if (sx < 0 || sx >= width) continue;
      const uint16_t p = srow[sx];
      if (transparent == PicKeying::Transparent && p == 0) continue;
      drow[destRect.Left + i] = format == PixelFormat::Rgb555 ? Rgb565To555(p) : p;
    }
  }
}

// The 800 x 600 guide page into locked memory, clipped to it.
void CopyGuideRows(const Tqel_PlainPic& page, uint16_t* dst, int32_t dstPitch, int32_t dstWidth,
                   int32_t dstHeight) {
  if (!dst || !page.FPixels) return;
  CopyPart(page.FPixels, page.FPitch, page.FWidth, page.FHeight, dst, dstPitch, dstWidth, dstHeight,
           0, 0, page.Bounds(), PicKeying::Opaque, DisplayFormat());
}

// A picture's own surface onto the target: its pixels are already in the
// display's format, so this is the keyed (key 0) or plain copy of srcRect.
void DrawOwnSurface(plat::Surface& target, int32_t x, int32_t y, plat::Surface& own,
                    const TRect& srcRect, PicKeying transparent) {
  LockedSurface to(target);
  LockedSurface from(own);
  CopyPart(from.Bits(), from.Pitch(), own.Width(), own.Height(), to.Bits(), to.Pitch(),
           target.Width(), target.Height(), x, y, srcRect, transparent, PixelFormat::Rgb565);
}

}  // namespace

// ---- processor copies -------------------------------------------------------

void Tqel_CachePicDB::CopyToLocked565(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width,
                                      int32_t height, int32_t x, int32_t y,
                                      PicKeying transparent) const {
  const UiPicSlot& s = FSlots[static_cast<size_t>(slot)];
  if (transparent == PicKeying::Transparent && !s.Runs.Empty()) {
    CopyPartRuns(s.Runs, bits, pitch, width, height, x, y, TRect{0, 0, s.Width, s.Height});
    return;
  }
  CopyPart(SlotPixels(slot), s.Width * 2, s.Width, s.Height, bits, pitch, width, height, x, y,
           TRect{0, 0, s.Width, s.Height}, transparent, PixelFormat::Rgb565);
}

void Tqel_CachePicDB::CopyToLocked555(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width,
                                      int32_t height, int32_t x, int32_t y,
                                      PicKeying transparent) const {
  const UiPicSlot& s = FSlots[static_cast<size_t>(slot)];
  CopyPart(SlotPixels(slot), s.Width * 2, s.Width, s.Height, bits, pitch, width, height, x, y,
           TRect{0, 0, s.Width, s.Height}, transparent, PixelFormat::Rgb555);
}

void Tqel_CachePicDB::CopyRectToLocked565(int32_t slot, uint16_t* bits, int32_t pitch,
                                          int32_t width, int32_t height, int32_t x, int32_t y,
                                          const TRect& srcRect, PicKeying transparent) const {
  const UiPicSlot& s = FSlots[static_cast<size_t>(slot)];
  if (transparent == PicKeying::Transparent && !s.Runs.Empty()) {
    CopyPartRuns(s.Runs, bits, pitch, width, height, x, y, srcRect);
    return;
  }
  CopyPart(SlotPixels(slot), s.Width * 2, s.Width, s.Height, bits, pitch, width, height, x, y,
           srcRect, transparent, PixelFormat::Rgb565);
}

void Tqel_CachePicDB::CopyRectToLocked555(int32_t slot, uint16_t* bits, int32_t pitch,
                                          int32_t width, int32_t height, int32_t x, int32_t y,
                                          const TRect& srcRect, PicKeying transparent) const {
  const UiPicSlot& s = FSlots[static_cast<size_t>(slot)];
  CopyPart(SlotPixels(slot), s.Width * 2, s.Width, s.Height, bits, pitch, width, height, x, y,
           srcRect, transparent, PixelFormat::Rgb555);
}

void Tqel_CachePicDB::StretchToLocked565(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width,
                                         int32_t height, const TRect& destRect,
                                         const TRect& srcRect, PicKeying transparent) const {
  const UiPicSlot& s = FSlots[static_cast<size_t>(slot)];
  StretchPart(SlotPixels(slot), s.Width, s.Width, s.Height, bits, pitch, width, height, destRect,
              srcRect, transparent, PixelFormat::Rgb565);
}

void Tqel_CachePicDB::StretchToLocked555(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width,
                                         int32_t height, const TRect& destRect,
                                         const TRect& srcRect, PicKeying transparent) const {
  const UiPicSlot& s = FSlots[static_cast<size_t>(slot)];
  StretchPart(SlotPixels(slot), s.Width, s.Width, s.Height, bits, pitch, width, height, destRect,
              srcRect, transparent, PixelFormat::Rgb555);
}

// ---- surfaces and the budget ------------------------------------------------

bool Tqel_CachePicDB::EnsureSurface(int32_t slot) {
  UiPicSlot& s = FSlots[static_cast<size_t>(slot)];
  if (s.Surface) return true;
  const int64_t bytes = int64_t{2} * s.Width * s.Height;
  if (FSurfaceBudget < FSurfaceBytes + bytes) {
    if (FLockCopy) return false;
    ReleaseIdleSurfaces();
  }
  auto own = std::make_unique<plat::Surface>(s.Width, s.Height);
  own->SetColorKey(0);
  {
    LockedSurface lock(*own);
    CopyPart(SlotPixels(slot), s.Width * 2, s.Width, s.Height, lock.Bits(), lock.Pitch(), s.Width,
             s.Height, 0, 0, TRect{0, 0, s.Width, s.Height}, PicKeying::Opaque, DisplayFormat());
  }
  s.Surface = std::move(own);
  FSurfaceBytes += static_cast<int32_t>(bytes);
  return true;
}

void Tqel_CachePicDB::ReleaseIdleSurfaces() {
  for (int32_t i = 0; i < FLoadedCount; ++i) {
    UiPicSlot& s = FSlots[static_cast<size_t>(i)];
    if (s.Surface && s.Use <= 0) {
      s.Surface.reset();
      FSurfaceBytes -= s.Width * s.Height * 2;
    }
  }
  if (FGuideSurface && FGuideUse <= 0) {
    FGuideSurface.reset();
    FSurfaceBytes -= kGuideSurfaceBytes;
  }
}

// ---- the draws --------------------------------------------------------------

void Tqel_CachePicDB::DrawPic(int32_t pic, plat::Surface& surface, int32_t x, int32_t y,
                              PicKeying transparent) {
  const int32_t slot = Touch(pic);
  if (slot < 0) return;
  // On an RGB565 display the own surface holds the pool's pixels, so the
  // keyed draw copies from the picture's runs either way.
  const bool fromRuns = transparent == PicKeying::Transparent && !qel_Rgb555;
  if (EnsureSurface(slot) && !fromRuns) {
    plat::Surface& own = *FSlots[static_cast<size_t>(slot)].Surface;
    DrawOwnSurface(surface, x, y, own, TRect{0, 0, own.Width(), own.Height()}, transparent);
    return;
  }
  LockedSurface lock(surface);
  if (qel_Rgb555)
    CopyToLocked555(slot, lock.Bits(), lock.Pitch(), surface.Width(), surface.Height(), x, y,
                    transparent);
  else
    CopyToLocked565(slot, lock.Bits(), lock.Pitch(), surface.Width(), surface.Height(), x, y,
                    transparent);
}

void Tqel_CachePicDB::DrawPicRect(int32_t pic, plat::Surface& surface, int32_t x, int32_t y,
                                  const TRect& srcRect, PicKeying transparent) {
  const int32_t slot = Touch(pic);
  if (slot < 0) return;
  const bool fromRuns = transparent == PicKeying::Transparent && !qel_Rgb555;
  if (EnsureSurface(slot) && !fromRuns) {
    DrawOwnSurface(surface, x, y, *FSlots[static_cast<size_t>(slot)].Surface, srcRect, transparent);
    return;
  }
  LockedSurface lock(surface);
  if (qel_Rgb555)
    CopyRectToLocked555(slot, lock.Bits(), lock.Pitch(), surface.Width(), surface.Height(), x, y,
                        srcRect, transparent);
  else
    CopyRectToLocked565(slot, lock.Bits(), lock.Pitch(), surface.Width(), surface.Height(), x, y,
                        srcRect, transparent);
}

void Tqel_CachePicDB::StretchPic(int32_t pic, plat::Surface& surface, const TRect& destRect,
                                 const TRect& srcRect, PicKeying transparent) {
  const int32_t slot = Touch(pic);
  if (slot < 0) return;
  LockedSurface lock(surface);
  if (EnsureSurface(slot)) {
    // The own surface already holds the display's format.
    plat::Surface& own = *FSlots[static_cast<size_t>(slot)].Surface;
    StretchPart(own.Pixels(), own.Pitch() / 2, own.Width(), own.Height(), lock.Bits(), lock.Pitch(),
                surface.Width(), surface.Height(), destRect, srcRect, transparent,
                PixelFormat::Rgb565);
    return;
  }
  if (qel_Rgb555)
    StretchToLocked555(slot, lock.Bits(), lock.Pitch(), surface.Width(), surface.Height(), destRect,
                       srcRect, transparent);
  else
    StretchToLocked565(slot, lock.Bits(), lock.Pitch(), surface.Width(), surface.Height(), destRect,
                       srcRect, transparent);
}

void Tqel_CachePicDB::DrawToPic(int32_t pic, Tqel_PlainPic& target, int32_t x, int32_t y,
                                PicKeying transparent) {
  const int32_t slot = Touch(pic);
  if (slot < 0) return;
  CopyToLocked565(slot, target.FPixels, target.FPitch, target.FWidth, target.FHeight, x, y,
                  transparent);
}

void Tqel_CachePicDB::DrawRectToPic(int32_t pic, Tqel_PlainPic& target, int32_t x, int32_t y,
                                    const TRect& srcRect, PicKeying transparent) {
  const int32_t slot = Touch(pic);
  if (slot < 0) return;
  CopyRectToLocked565(slot, target.FPixels, target.FPitch, target.FWidth, target.FHeight, x, y,
                      srcRect, transparent);
}

void Tqel_CachePicDB::DrawPicToCursor(int32_t pic) {
  if (!qel_CursorIcon) return;
  DrawPicRect(pic, *qel_CursorIcon, 0, 0, TRect{0, 0, 36, 36}, PicKeying::Opaque);
}

// ---- guide pages ------------------------------------------------------------

void Tqel_CachePicDB::DrawGuidePic(int32_t guidePic, plat::Surface& surface) {
  const int32_t first = FGuideArchives[0] ? FGuideArchives[0]->FCount : 0;
  const int32_t second = FGuideArchives[1] ? FGuideArchives[1]->FCount : 0;
  if (guidePic < 0 || int64_t{guidePic} >= int64_t{first} + second) return;

  bool changed = false;
  if (guidePic != FGuideIndex) {
    // Made on the first page shown: most sessions never show one.
    if (!FGuidePic) FGuidePic = std::make_unique<Tqel_PlainPic>(kFrameWidth, kFrameHeight);
    Tqel_MrgFile& archive = guidePic < first ? *FGuideArchives[0] : *FGuideArchives[1];
    FDecoder->LoadFromMrg(guidePic < first ? guidePic : guidePic - first, archive);
    // A page that cannot be decoded shows black rather than whatever the
    // shared buffer held last.
    if (FDecoder->FReady)
      FDecoder->DecodeRect(qel_JpegBuffer, TRect{0, 0, kFrameWidth, kFrameHeight});
    else
      std::memset(qel_JpegBuffer, 0, sizeof qel_JpegBuffer);
    FGuidePic->LoadFromBGR24(qel_JpegBuffer);
    FGuideIndex = guidePic;
    FGuideUse = 2;
    changed = true;
  } else {
    FGuideUse = FGuideUse > 0 ? (FGuideUse < INT32_MAX ? FGuideUse + 1 : FGuideUse) : 2;
  }

  if (FLockCopy) {
    LockedSurface lock(surface);
    CopyGuideRows(*FGuidePic, lock.Bits(), lock.Pitch(), surface.Width(), surface.Height());
    return;
  }
  if (!FGuideSurface) {
    if (FSurfaceBudget < int64_t{FSurfaceBytes} + kGuideSurfaceBytes) ReleaseIdleSurfaces();
    FGuideSurface = std::make_unique<plat::Surface>(kFrameWidth, kFrameHeight);
    FSurfaceBytes += kGuideSurfaceBytes;
    changed = true;
  }
  if (changed) {
    LockedSurface lock(*FGuideSurface);
    CopyGuideRows(*FGuidePic, lock.Bits(), lock.Pitch(), kFrameWidth, kFrameHeight);
  }
  surface.Draw(0, 0, *FGuideSurface, plat::KeyUse::Ignore);
}
