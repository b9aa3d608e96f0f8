#include "sampledata/minigame_road_pictures.h"

#include <string>

#include "sampledata/minigame_pictures.h"
#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

UiPicture RoadBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

MrgEntryData RoadPalette(const UiPicture& p, int32_t frameWidth = 0) {
  return {p.name, PaletteEntryFrom(p, frameWidth > 0 ? frameWidth : p.width, p.height)};
}

// A figure filling a frame: head, robe and a sword when it has one.
void RoadFigure(UiPicture& p, int32_t left, int32_t w, int32_t h, uint16_t robe, bool sword) {
  const int32_t cx = left + w / 2;
  FillRect(p, cx - w / 10, h / 10, w / 5, w / 5, Rgb565(240, 200, 160));
  FillRect(p, cx - w / 5, h / 10 + w / 5 + 2, 2 * w / 5, h / 2, robe);
  FillRect(p, cx - w / 5, h / 10 + w / 5 + 2 + h / 2, w / 10, h / 4, robe);
  FillRect(p, cx + w / 10, h / 10 + w / 5 + 2 + h / 2, w / 10, h / 4, robe);
  if (sword) FillRect(p, left + w / 10, h / 3, 4 * w / 5, 4, Rgb565(220, 220, 230));
}

}  // namespace

std::vector<MrgEntryData> FigurineGame4Entries() {
  std::vector<MrgEntryData> out;
  // Small clay figures 12x20; the clay covers the top-left spot a press
  // must hit.
  const uint16_t hats[3] = {Rgb565(200, 40, 40), Rgb565(40, 160, 40), Rgb565(40, 60, 200)};
  for (int k = 0; k < 3; ++k) {
    UiPicture p = RoadBlank("DDoll" + std::to_string(k + 1), 12, 20);
    FillRect(p, 0, 0, 12, 20, kFigurineClay);
    FillRect(p, 3, 12, 6, 4, hats[k]);
    out.push_back(RoadPalette(p));
  }
  return out;
}

std::vector<MrgEntryData> FigurineGB3Entries() {
  std::vector<MrgEntryData> out;
  // Busy market pictures: stripes of stalls and crowds in changing colours.
  for (int n = 1; n <= 18; ++n) {
    UiPicture p =
        SolidPicture("DDBG" + std::to_string(n), 640, 480, Rgb565(60 + 8 * n, 110, 90 + 5 * n));
    for (int32_t y = 0; y < 480; y += 24)
      for (int32_t x = (y / 24) % 2 * 16; x < 640; x += 32)
        FillRect(p, x, y, 14, 10,
                 Rgb565((x * 3 + n * 20) % 200 + 40, (y + n * 30) % 180 + 40, 120));
    DrawCaption(p, 20, 440, "第" + std::to_string(n) + "图", Rgb565(250, 240, 200), 24);
    out.push_back({p.name, MiniGameJpeg(p)});
  }
  return out;
}

std::vector<MrgEntryData> AssassinGame4Entries() {
  std::vector<MrgEntryData> out;
  // The swordsman: a running strip of two frames, the leap and the three
  // sword swings (each strip's second half is the frame drawn).
  UiPicture run = RoadBlank("Killer1", 528, 265);
  RoadFigure(run, 0, 264, 265, kSwordsmanRobe, true);
  RoadFigure(run, 264, 264, 265, kSwordsmanRobe, true);
  out.push_back(RoadPalette(run, 264));
  UiPicture leap = RoadBlank("Killer2", 264, 265);
  RoadFigure(leap, 0, 264, 200, kSwordsmanRobe, true);
  out.push_back(RoadPalette(leap));
  const int32_t swings[3][2] = {{976, 478}, {1176, 350}, {1236, 228}};
  for (int i = 0; i < 3; ++i) {
    const int32_t half = swings[i][0] / 2, h = swings[i][1];
    UiPicture p = RoadBlank("Killer" + std::to_string(i + 3), swings[i][0], h);
    RoadFigure(p, 0, half, h, kSwordsmanRobe, true);
    RoadFigure(p, half, half, h, kSwordsmanRobe, true);
    FillRect(p, half + half / 2, h / 3, half / 2, 6, Rgb565(250, 250, 255));
    out.push_back(RoadPalette(p, half));
  }
  // The assassins: frames 1..4 grow as they come closer; frame 5 is the
  // wind-up and the strike side by side.
  const char* names[3] = {"Assa", "Assb", "Assc"};
  const int32_t strike[3][2] = {{421, 215}, {404, 266}, {323, 264}};
  const uint16_t robes[3] = {kAssassinRobe, Rgb565(90, 30, 30), Rgb565(30, 70, 40)};
  for (int k = 0; k < 3; ++k) {
    for (int f = 1; f <= 4; ++f) {
      const int32_t w = 60 + 20 * f, h = 100 + 30 * f;
      UiPicture p = RoadBlank(names[k] + std::to_string(f), w, h);
      RoadFigure(p, 0, w, h, robes[k], k != 2);
      out.push_back(RoadPalette(p));
    }
    const int32_t w = strike[k][0], h = strike[k][1];
    UiPicture p = RoadBlank(names[k] + std::string("5"), 2 * w, h);
    RoadFigure(p, 0, w, h, robes[k], k != 2);
    RoadFigure(p, w, w, h, robes[k], k != 2);
    FillRect(p, w + w / 4, h / 2, w / 2, 8, Rgb565(250, 60, 60));
    out.push_back(RoadPalette(p, w));
  }
  UiPicture weapon = RoadBlank("HideW", 132, 32);
  FillRect(weapon, 5, 12, 56, 8, Rgb565(180, 180, 200));
  FillRect(weapon, 71, 8, 56, 16, Rgb565(180, 180, 200));
  out.push_back(RoadPalette(weapon, 66));
  UiPicture blood = RoadBlank("Blooding", 288, 94);
  FillRect(blood, 30, 20, 84, 54, Rgb565(200, 0, 0));
  FillRect(blood, 164, 10, 104, 74, Rgb565(160, 0, 0));
  out.push_back(RoadPalette(blood, 144));
  return out;
}

std::vector<MrgEntryData> AssassinGB3Entries() {
  std::vector<MrgEntryData> out;
  UiPicture sky = SolidPicture("KABG", 800, 600, Rgb565(120, 150, 200));
  FillRect(sky, 0, 200, 800, 60, Rgb565(90, 110, 80));
  DrawCaption(sky, 600, 30, "刺客", Rgb565(250, 240, 200), 28);
  out.push_back({"KABG", MiniGameJpeg(sky)});
  // The road under the runner moves by a third of its stones each frame.
  for (int n = 1; n <= 3; ++n) {
    UiPicture road = SolidPicture("BGMove" + std::to_string(n), 800, 600, Rgb565(150, 120, 80));
    for (int32_t x = (n - 1) * 20; x < 800; x += 60)
      FillRect(road, x, 150, 30, 12, Rgb565(110, 90, 60));
    out.push_back({road.name, MiniGameJpeg(road)});
  }
  return out;
}

}  // namespace sampledata
