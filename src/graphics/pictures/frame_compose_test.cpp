// Draws one lit frame the way the game stage does (a raw picture, a palette
// picture and a JPEG into the frame buffer, stripes and a light spot into the
// light map, the composition into a display surface) and saves it as a BMP in
// the working folder for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/stage_frame.h"
#include "graphics/archive/jpeg_entry.h"
#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "platform/surface.h"
#include "sampledata/picture_writers.h"

namespace {

TEST(FrameCompose, DrawsALitFrameAndSavesIt) {
  StageBeginFrame(FrameBufferUse::Composed);

  Tqel_PlainPic plain;
  TMemoryEntrySource plainEntry(
      sampledata::PlainPicEntryBytes(240, 160, sampledata::GradientRgb565(240, 160)));
  plain.LoadFromEntry(plainEntry);
  qel_FrameBuffer.Draw(40, 40, plain, Keying::Off);

  // A palette ring: index 0 (transparent) outside and inside.
  std::vector<uint8_t> indices(160 * 160);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) {
      const double r = std::hypot(x - 79.5, y - 79.5);
      indices[y * 160 + x] = r < 80 && r > 40 ? static_cast<uint8_t>(1 + (x / 20 + y / 20) % 3) : 0;
    }
  Tqel_Mem8bit ring;
  TMemoryEntrySource ringEntry(
      sampledata::Mem8bitEntryBytes(160, 160, 160, 160, {0, 0xF800, 0x07E0, 0xFFE0},
                                    sampledata::PackIndexRows(indices, 160, 160)));
  ring.LoadFromEntry(ringEntry);
  ring.SetTransparent(true);
  ring.SetKeyColor(0);
  qel_FrameBuffer.Draw(200, 120, ring, Keying::On);

  TIJL_JpgToBmp jpg;
  jpg.LoadFromBytes(sampledata::EncodeJpeg(320, 240, sampledata::GradientRgb(320, 240)));
  ASSERT_TRUE(jpg.FReady);
  Tqel_PlainPic photo;
  jpg.DecodeRectToPic(photo, TRect{0, 0, 320, 240});
  qel_FrameBuffer.Draw(440, 320, photo, Keying::Off);
  qel_FrameBuffer.DrawAlpha(380, 60, photo, 128, Keying::Off);

  // Stripes of the scene's light over the whole map, then a bright spot.
  const uint16_t tint = 0x0841;
  FillStripes16(qel_LightMap.FPixels, 64, kFrameHeight);
  std::vector<uint16_t> spot(200 * 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      spot[y * 200 + x] =
          static_cast<uint16_t>(std::max(0.0, 64 - std::hypot(x - 100, y - 100) * 0.64));
  BlitMaxDoubled16(spot.data(), qel_LightMap.FPixels, TRect{0, 0, 200, 200}, 500, 350, 400,
                   kFrameWidth * 2);

  plat::Surface back(800, 600);
  StageComposeFrame(back, tint);

  // Column 40 of row 40: light factor 64 - the plain picture's first pixel plus the tint.
  const uint16_t p = plain.Pixel(0, 0);
  const auto ch = [](uint16_t v, int shift, int mask) { return (v >> shift) & mask; };
  EXPECT_EQ(back.PixelAt(40, 40), static_cast<uint16_t>((std::min(31, ch(p, 11, 31) + 1) << 11) |
                                                        (std::min(63, ch(p, 5, 63) + 2) << 5) |
                                                        std::min(31, ch(p, 0, 31) + 1)));
  // Column 43 of row 40: (43 - 40) mod 4 = 3, light 0, only the tint.
  EXPECT_EQ(back.PixelAt(43, 40), 0x0841);
  // Inside the ring's hole the frame buffer was left black.
  EXPECT_EQ(qel_FrameBuffer.Pixel(280, 200), 0);

  const plat::SurfaceLock lock = back.Lock();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(lock.Bits, 800, 600, 16, lock.Pitch,
                                                      SDL_PIXELFORMAT_RGB565);
  ASSERT_NE(s, nullptr);
  const std::string path = (std::filesystem::current_path() / "lit_frame.bmp").string();
  EXPECT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
  back.Unlock();
  EXPECT_GT(std::filesystem::file_size(path), 800u * 600u * 2u);
}

}  // namespace
