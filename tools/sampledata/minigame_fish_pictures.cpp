#include "sampledata/minigame_fish_pictures.h"

#include <filesystem>
#include <vector>

#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

UiPicture FishBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

MrgEntryData FishEntry(const UiPicture& p, int32_t frameW, int32_t frameH) {
  return {p.name, PaletteEntryFrom(p, frameW, frameH)};
}

// Frames stacked downwards: each frame a shape shifted a little, so the
// animation shows.
UiPicture FishStack(const std::string& name, int32_t w, int32_t h, int frames, uint16_t colour) {
  UiPicture p = FishBlank(name, w, h * frames);
  for (int f = 0; f < frames; ++f)
    FillRect(p, w / 4 + (f % 3), f * h + h / 4, w / 2, h / 2, colour);
  return p;
}

// A swimming fish sheet: 11 steps across, 4 directions down, 119x65 each.
UiPicture SwimSheet(const std::string& name, uint16_t body, int32_t bodyW) {
  UiPicture p = FishBlank(name, 119 * 11, 65 * 4);
  for (int dir = 0; dir < 4; ++dir)
    for (int step = 0; step < 11; ++step) {
      const int32_t x = step * 119, y = dir * 65;
      if (dir == 0 || dir == 2) {
        FillRect(p, x + 30, y + 20, bodyW, 20, body);
        FillRect(p, dir == 0 ? x + 22 : x + 30 + bodyW, y + 22 + step % 3, 8, 16, body);
      } else {
        FillRect(p, x + 42, y + 12, 26, 33, body);
      }
    }
  return p;
}

}  // namespace

void WriteFishArchives(const std::string& root) {
  std::filesystem::create_directories(root + "pic");
  UiPicture pool = SolidPicture("FishBG", 800, 600, Rgb565(90, 120, 70));
  FillRect(pool, 40, 300, 742, 220, kFishPool);
  FillRect(pool, 220, 0, 380, 300, Rgb565(110, 110, 120));
  DrawCaption(pool, 40, 540, "捕鱼", Rgb565(250, 240, 200), 28);
  WriteMrg(root + "pic/CatchBG.mrg", {{"FishBG", MiniGameJpeg(pool)}});

  std::vector<MrgEntryData> pics;
  pics.push_back(FishEntry(FishStack("FishFar", 44, 66, 11, Rgb565(200, 120, 40)), 44, 66));
  pics.push_back(FishEntry(SwimSheet("FishNear", kNearFishBody, 61), 119, 65));
  pics.push_back(FishEntry(SwimSheet("NearFish2", Rgb565(200, 40, 40), 60), 119, 65));
  pics.push_back(FishEntry(FishStack("FishRed", 10, 16, 1, Rgb565(230, 40, 40)), 10, 16));
  pics.push_back(FishEntry(FishStack("Yellow", 10, 16, 1, Rgb565(240, 220, 40)), 10, 16));
  pics.push_back(FishEntry(FishStack("green", 10, 16, 1, Rgb565(40, 220, 60)), 10, 16));
  UiPicture water = FishBlank("WaterFall", 238, 410 * 4);
  for (int f = 0; f < 4; ++f)
    for (int32_t x = 20; x < 218; x += 12)
      FillRect(water, x + f * 3 % 12, f * 410, 6, 410, Rgb565(200, 230, 250));
  pics.push_back(FishEntry(water, 238, 410));
  pics.push_back(FishEntry(FishStack("Cursor", 32, 32, 5, Rgb565(250, 250, 250)), 32, 32));
  pics.push_back(FishEntry(FishStack("Cursor2", 32, 32, 5, Rgb565(250, 80, 80)), 32, 32));
  pics.push_back(FishEntry(FishStack("FishHand", 620, 200, 6, Rgb565(240, 200, 160)), 620, 200));
  UiPicture strike = FishBlank("FishKF", 306, 171 * 6 + 169);
  for (int f = 0; f < 7; ++f) FillRect(strike, 100, f * 171 + 60, 100, 40, Rgb565(250, 250, 120));
  pics.push_back(FishEntry(strike, 306, 169));
  pics.push_back(FishEntry(FishStack("FishCol", 200, 302, 6, Rgb565(240, 160, 60)), 200, 302));
  pics.push_back(FishEntry(FishStack("EmptyCol", 200, 302, 6, Rgb565(180, 220, 250)), 200, 302));
  UiPicture snow = FishBlank("snow", 800, 525 * 3);
  for (int f = 0; f < 3; ++f)
    for (int32_t y = 7 + f * 9; y < 525; y += 41)
      for (int32_t x = (y * 13) % 37; x < 800; x += 97)
        PutPixel(snow, x, f * 525 + y, Rgb565(255, 255, 255));
  pics.push_back(FishEntry(snow, 800, 525));
  UiPicture table = FishBlank("Table", 230, 60);
  FillRect(table, 0, 0, 230, 4, Rgb565(120, 80, 40));
  pics.push_back(FishEntry(table, 230, 60));
  pics.push_back(FishEntry(SolidPicture("TableBG", 224, 20, Rgb565(40, 30, 20)), 224, 20));
  pics.push_back(FishEntry(FishStack("FishLeft", 36, 36, 1, kNearFishBody), 36, 36));
  pics.push_back(FishEntry(FishStack("FishLeft2", 36, 36, 1, Rgb565(200, 40, 40)), 36, 36));
  WriteMrg(root + "pic/CatchPic.mrg", pics);
}

}  // namespace sampledata
