#include "sampledata/minigame_fruit_pictures.h"

#include <filesystem>

#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

void WriteFruitArchives(const std::string& root) {
  std::filesystem::create_directories(root + "pic");
  UiPicture orchard = SolidPicture("fruit", 640, 480, Rgb565(120, 180, 230));
  FillRect(orchard, 0, 420, 640, 60, Rgb565(90, 150, 60));
  DrawCaption(orchard, 500, 30, "接水果", Rgb565(250, 250, 250), 28);
  UiPicture meadow = SolidPicture("bee", 640, 480, Rgb565(110, 190, 80));
  for (int32_t y = 200; y < 480; y += 37)
    for (int32_t x = (y * 7) % 50; x < 640; x += 61)
      FillRect(meadow, x, y, 6, 6, Rgb565(250, 230, 60));
  DrawCaption(meadow, 520, 440, "捕蜂", Rgb565(250, 250, 250), 28);
  // Both games' pictures live in the same two archives.
  WriteMrg(root + "pic/roqa_jpg.mrg",
           {{"fruit", MiniGameJpeg(orchard)}, {"bee", MiniGameJpeg(meadow)}});

  UiPicture sheet;
  sheet.name = "fruit";
  sheet.width = 480;
  sheet.height = 410;
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0);
  const uint16_t fruit[6] = {Rgb565(220, 40, 40),  Rgb565(250, 160, 30), Rgb565(240, 220, 40),
                             Rgb565(120, 200, 60), Rgb565(150, 60, 180), Rgb565(40, 40, 40)};
  for (int k = 0; k < 6; ++k) FillRect(sheet, k * 40 + 8, 8, 24, 24, fruit[k]);
  FillRect(sheet, 5, 65, 30, 8, Rgb565(140, 60, 40));  // the mark on the ground
  // The catcher: a basket carrier, standing (row at 300) and walking right
  // (80) and left (190), four frames each.
  const int32_t rows[3] = {80, 190, 300};
  for (int32_t top : rows)
    for (int f = 0; f < 4; ++f) {
      FillRect(sheet, f * 120 + 45, top + 10, 30, 30, Rgb565(240, 200, 160));
      FillRect(sheet, f * 120 + 35, top + 40, 50, 60, Rgb565(60, 90, 160));
      FillRect(sheet, f * 120 + 25 + f * 2, top + 40, 70, 10, Rgb565(160, 110, 50));
    }
  // The bee sheet: the dark hive (0, 0), the lit hive's two frames at
  // (0, 100) and (80, 100), the bee facing left (280, 0) and right
  // (280, 25), the counter icon (280, 120).
  UiPicture bees;
  bees.name = "bee";
  bees.width = 320;
  bees.height = 200;
  bees.pixels.assign(static_cast<size_t>(bees.width) * bees.height, 0);
  FillRect(bees, 15, 10, 50, 80, Rgb565(140, 100, 40));
  FillRect(bees, 15, 110, 50, 80, Rgb565(240, 190, 60));
  FillRect(bees, 95, 110, 50, 80, Rgb565(250, 220, 90));
  for (int32_t top : {0, 25}) {
    FillRect(bees, 284, top + 8, 17, 10, Rgb565(240, 200, 20));
    FillRect(bees, top == 0 ? 284 : 297, top + 10, 4, 6, Rgb565(20, 20, 20));
  }
  FillRect(bees, 285, 125, 30, 30, Rgb565(240, 200, 20));
  WriteMrg(root + "pic/roqa_bmp.mrg",
           {{"fruit", PaletteEntryFrom(sheet, sheet.width, sheet.height)},
            {"bee", PaletteEntryFrom(bees, bees.width, bees.height)}});
}

}  // namespace sampledata
