// The figure draws on the sample data: NPCs with their ground shadows, a
// dressed player figure in every direction and at three-quarter size, and
// portraits clipped to a window's picture box, saved as a BMP in the working
// folder (the build folder under ctest) for a look by eye.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/files/resource_paths.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/item_files.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "foundation/tables/item_table.h"

namespace {

constexpr int kW = 640, kH = 420;
constexpr uint16_t kGround = 0x4A69;
constexpr uint16_t kShadowColour = ((16 >> 3) << 11) | ((16 >> 2) << 5) | (16 >> 3);

int CountColour(const Tqel_PlainPic& pic, const plat::TRect& r, uint16_t colour) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += pic.FPixels[y * pic.FWidth + x] == colour;
  return n;
}

TEST(FigureGallery, NpcsFiguresAndAClippedPortrait) {
  testsupport::TempDir dir;
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  std::filesystem::create_directories(dir / "Dat");
  sampledata::WriteItemFiles(dir.str());
  testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir.path());
  LoadItemTable();
  BuildItemCodeIndex();
  {
    auto m = std::make_unique<Tmainrole>();
    m->SetBudgetsForMemoryClass(0);
    Tqel_PlainPic picture(kW, kH);
    for (int i = 0; i < kW * kH; ++i) picture.FPixels[i] = kGround;

    // NPCs and creatures walking, each on its ground shadow; one dyed.
    const int32_t creatures[] = {10001, 10002, 10003, 10010, 10011, 10100, 10598};
    int x = 50;
    for (int32_t sprite : creatures) {
      m->DrawNpc(x, 170, nullptr, sprite, 1, (x / 50) % 8, 0, picture, sprite == 10003 ? 13 : 0, 0,
                 1, 1, 0, 0);
      // The shadow's ellipse lies around the feet, y0 - 52 (the dyed one's
      // shadow is dyed too).
      if (sprite != 10003) {
        EXPECT_GT(CountColour(picture, plat::Rect(x - 22, 111, x + 18, 125), kShadowColour), 40)
            << sprite;
      }
      x += 85;
    }

    // A dressed figure (shirt and sword) in all eight directions, one
    // attacking, and a woman in a robe at three-quarter size.
    for (int d = 0; d < 8; ++d) {
      std::array<uint16_t, 3> parts{22001, 11001, 0};
      const plat::TRect cell = plat::Rect(20 + 75 * d, 190, 20 + 75 * d + 60, 300);
      const int before = CountColour(picture, cell, kGround);
      m->DrawRole(50 + 75 * d, 294, nullptr, 1, d == 7 ? 3 : 1, d, 0, parts, picture, 0, 0, 1, 1, 0,
                  0, 0);
      EXPECT_GT(before - CountColour(picture, cell, kGround), 1500) << d;
    }
    for (int d = 0; d < 4; ++d) {
      std::array<uint16_t, 3> parts{24001, 0, 0};
      m->DrawRoleSmall(60 + 70 * d, 373, nullptr, 128, 1, 2 * d, 1, parts, picture, 0, 0, 1, 1, 0,
                       0, 0);
    }

    // The frame picture goes onto the back surface; a window's picture box
    // there shows a portrait cut off at the box's edges.
    plat::Surface back(kW, kH);
    {
      const plat::SurfaceLock lock = back.Lock();
      for (int y = 0; y < kH; ++y)
        std::copy_n(
            picture.FPixels + y * kW, kW,
            reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(lock.Bits) + y * lock.Pitch));
      back.Unlock();
    }
    const plat::TRect frameRect = plat::Rect(340, 300, 630, 415);
    const plat::TRect box = plat::Rect(350, 310, 450, 370);
    back.FillRect(frameRect, 0x8410);
    const plat::TRect creatureBox = plat::Rect(530, 340, 600, 400);
    back.FillRect(box, 0x2945);
    back.FillRect(creatureBox, 0x2945);
    std::vector<uint16_t> before(back.Pixels(), back.Pixels() + back.Pitch() / 2 * kH);
    std::array<uint16_t, 3> parts{22001, 13001, 0};
    m->DrawRoleOnSurface(400, 407, nullptr, 2, 1, 3, 0, parts, back, box, 0, 0);
    m->DrawNpcOnSurface(560, 420, nullptr, 10100, 1, 5, 0, back, creatureBox, 0);
    int changedInBox = 0;
    for (int y = 0; y < kH; ++y)
      for (int x2 = 0; x2 < kW; ++x2) {
        if (back.PixelAt(x2, y) == before[y * (back.Pitch() / 2) + x2]) continue;
        const bool inBoxes = plat::PtInRect(box, x2, y) || plat::PtInRect(creatureBox, x2, y);
        ASSERT_TRUE(inBoxes) << x2 << "," << y;
        changedInBox += plat::PtInRect(box, x2, y);
      }
    EXPECT_GT(changedInBox, 500);

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint16_t*>(back.Pixels()), kW, kH, 16, back.Pitch(), SDL_PIXELFORMAT_RGB565);
    ASSERT_NE(s, nullptr);
    const char* file = "figure_gallery.bmp";
    EXPECT_EQ(SDL_SaveBMP(s, file), 0) << SDL_GetError();
    SDL_FreeSurface(s);
    SDL_Surface* loaded = SDL_LoadBMP(file);
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    EXPECT_EQ(loaded->w, kW);
    EXPECT_EQ(loaded->h, kH);
    SDL_FreeSurface(loaded);
  }
  qel_SharePath = saved;
}

}  // namespace
