// Figures and creatures of the sample data, expanded and drawn into one
// picture that is saved as a BMP in the working folder (the build folder
// under ctest) for a look by eye.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "foundation/files/resource_paths.h"
#include "graphics/sprites/mainrole.h"

#include "sampledata/item_files.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "foundation/tables/item_table.h"

namespace {

// Draws one layer's frame with its anchor at (x, y).
void DrawLayer(Tmainrole& m, const SpriteFrameRecord& f, const uint8_t* pixels,
               const uint16_t* palette, int x, int y, int dye, bool small, Tqel_PlainPic& target) {
  const int fx = x + (small ? f.OffsetX * 3 / 4 : f.OffsetX);
  const int fy = y + (small ? f.OffsetY * 3 / 4 : f.OffsetY);
  if (small)
    m.Expander.ExpandFrameSmall(fx, fy, 0, f.Width, f.Height, pixels, palette, dye);
  else
    m.Expander.ExpandFrame(fx, fy, 0, f.Width, f.Height, pixels, palette, dye);
  m.Expander.DrawTo(fx, fy, nullptr, Keying::On, target);
}

void DrawFigure(Tmainrole& m, int figure, int action, int direction, int x, int y,
                const std::vector<uint16_t>& items, int dye, bool small, Tqel_PlainPic& target) {
  int32_t slot = -1;
  m.GetBodySprite(figure, action, direction, 1, slot);
  ASSERT_GE(slot, 0);
  DrawLayer(m, m.BodySlots[slot].Frames[0], m.BodySlots[slot].FramePixels[0],
            m.BodySlots[slot].Palette.data(), x, y, 10, small, target);
  m.GetBodySprite(figure, action, direction, 0, slot);
  ASSERT_GE(slot, 0);
  DrawLayer(m, m.BodySlots[slot].Frames[0], m.BodySlots[slot].FramePixels[0],
            m.BodySlots[slot].Palette.data(), x, y, 0, small, target);
  for (uint16_t item : items) {
    int32_t variant = 0;
    m.GetPartSprite(figure, action, direction, item, slot, variant);
    ASSERT_GE(slot, 0) << item;
    const PartSpriteSlot& part = m.PartSlots[slot];
    DrawLayer(m, part.Frames[0], part.FramePixels[0],
              m.PartPalettes[part.PaletteRecord].Palettes[variant].data(), x, y, dye, small,
              target);
  }
}

TEST(SpriteFigures, SampleFiguresAndCreaturesMakeAPicture) {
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
    Tqel_PlainPic picture(640, 240);
    for (int i = 0; i < 640 * 240; ++i) picture.FPixels[i] = 0x4A69;

    // Dressed figures: shirt 22001 and a sword 11001 on the men, the robe
    // 24001 on the woman; one dyed, one three-quarter size.
    ASSERT_NO_FATAL_FAILURE(DrawFigure(*m, 1, 1, 0, 40, 110, {22001, 11001}, 0, false, picture));
    ASSERT_NO_FATAL_FAILURE(DrawFigure(*m, 2, 2, 6, 110, 110, {22001, 13001}, 0, false, picture));
    ASSERT_NO_FATAL_FAILURE(DrawFigure(*m, 128, 3, 2, 180, 110, {24001, 12001}, 0, false, picture));
    ASSERT_NO_FATAL_FAILURE(DrawFigure(*m, 1, 2, 4, 250, 110, {22001}, 24, false, picture));
    ASSERT_NO_FATAL_FAILURE(DrawFigure(*m, 128, 1, 1, 310, 110, {24001}, 0, true, picture));

    const int32_t creatures[] = {10001, 10002, 10003, 10010, 10011, 10100, 10598};
    int x = 40;
    for (int32_t sprite : creatures) {
      int32_t slot = -1;
      m->GetCreatureSprite(sprite, 1, 7, slot);
      ASSERT_GE(slot, 0) << sprite;
      const CreatureSpriteSlot& c = m->CreatureSlots[slot];
      DrawLayer(*m, c.Frames[0], c.FramePixels[0], c.Palette.data(), x, 230,
                sprite == 10003 ? 13 : 0, false, picture);
      x += 85;
    }

    int drawn = 0;
    for (int i = 0; i < 640 * 240; ++i) drawn += picture.FPixels[i] != 0x4A69;
    EXPECT_GT(drawn, 10000);

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(picture.FPixels, 640, 240, 16, 640 * 2,
                                                        SDL_PIXELFORMAT_RGB565);
    ASSERT_NE(s, nullptr);
    const char* file = "sprite_figures.bmp";
    EXPECT_EQ(SDL_SaveBMP(s, file), 0) << SDL_GetError();
    SDL_FreeSurface(s);
    SDL_Surface* back = SDL_LoadBMP(file);
    ASSERT_NE(back, nullptr) << SDL_GetError();
    EXPECT_EQ(back->w, 640);
    EXPECT_EQ(back->h, 240);
    SDL_FreeSurface(back);
  }
  qel_SharePath = saved;
}

// The figures that ride take their riding pictures (8 on the move, 9 at a
// stand) from the horse archive: each direction holds the eight frames of
// a man's cycle, and the horse's coat fills much of the drawn figure. A
// figure that does not ride has none.
TEST(SpriteFigures, TheRidingFiguresShowAManOnHisHorseInEveryDirection) {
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
    // The coat's colour (150, 92, 48) in RGB565.
    constexpr uint16_t kCoat = ((150 >> 3) << 11) | ((92 >> 2) << 5) | (48 >> 3);
    constexpr uint16_t kGround = 0x4A69;
    for (int figure : {1, 2, 3, 4, 128, 129, 130, 131})
      for (int action : {8, 9})
        for (int d = 0; d < 8; ++d) {
          int32_t slot = -1;
          m->GetBodySprite(figure, action, d, 0, slot);
          ASSERT_GE(slot, 0) << figure << " " << action << " " << d;
          EXPECT_EQ(m->BodySlots[slot].FrameCount, 8) << figure << " " << action << " " << d;
          Tqel_PlainPic frame(120, 120);
          for (int i = 0; i < 120 * 120; ++i) frame.FPixels[i] = kGround;
          std::array<uint16_t, 3> parts{0, 0, 0};
          m->DrawRoleSmall(60, 105, nullptr, figure, action, d, 3, parts, frame, 0, 0, 1, 1, 0, 0,
                           0);
          int coat = 0, drawn = 0;
          for (int i = 0; i < 120 * 120; ++i) {
            const uint16_t c = frame.FPixels[i];
            // Within a step of each channel: the three-quarter size may blend.
            coat += std::abs((c >> 11) - (kCoat >> 11)) <= 2 &&
                    std::abs(((c >> 5) & 63) - ((kCoat >> 5) & 63)) <= 4 &&
                    std::abs((c & 31) - (kCoat & 31)) <= 2;
            drawn += c != kGround;
          }
          EXPECT_GT(coat, 600) << figure << " " << action << " " << d;
          EXPECT_GT(drawn, coat) << "the rider over the horse: " << figure << " " << d;
        }
    int32_t slot = -1;
    m->GetBodySprite(6, 8, 4, 0, slot);
    EXPECT_LT(slot, 0) << "figure 6 does not ride";
  }
  qel_SharePath = saved;
}

}  // namespace
