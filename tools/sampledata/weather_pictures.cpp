#include "sampledata/weather_pictures.h"

#include <map>

#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "scene/weather/b_weather.h"

namespace sampledata {

uint16_t WeatherSampleColour(int kind) {
  switch (kind) {
    case 1:
    case 2:
      return Rgb565(250, 250, 255);
    case 3:
      return Rgb565(120, 160, 230);
    case 4:
      return Rgb565(90, 170, 60);
    case 5:
      return Rgb565(240, 130, 190);
    case 6:
      return Rgb565(220, 80, 30);
    case 7:
      return Rgb565(170, 230, 250);
    case 8:
      return Rgb565(250, 150, 20);
    case 9:
      return Rgb565(240, 220, 80);
    default:
      return Rgb565(200, 60, 220);
  }
}

namespace {

// A sprite grows with its set: a flake, a streak or a small leaf shape.
UiPicture Sprite(const std::string& name, int kind, int set, int frame) {
  const int size = 3 + set;
  UiPicture p;
  p.name = name;
  p.width = size + 2;
  p.height = kind == 3 ? 3 * size : size + 2;
  p.pixels.assign(static_cast<size_t>(p.width * p.height), 0);
  const uint16_t colour = WeatherSampleColour(kind);
  if (kind == 3) {
    FillRect(p, p.width / 2, 0, 1, p.height - frame, colour);
  } else {
    // Landing frames shrink the sprite.
    const int inset = frame > 0 && kind <= 2 ? frame : 0;
    FillRect(p, 1 + inset / 2, 1 + inset / 2, size - inset, size - inset, colour);
  }
  return p;
}

}  // namespace

void WriteWeatherArchives(const std::string& root) {
  plat::CreateDir(root + "pic");
  std::map<std::string, std::map<std::string, std::string>> archives;
  for (uint8_t kind = 1; kind <= 10; ++kind) {
    const TWeatherKindLayout layout = WeatherKindLayout(kind);
    for (int s = 0; s < layout.Sets; ++s)
      for (int f = 0; f < layout.Frames; ++f) {
        const std::string name = WeatherPictureName(kind, s, f);
        const UiPicture p = Sprite(name, kind, s, f);
        archives[layout.Archive][name] = PaletteEntryFrom(p, p.width, p.height);
      }
  }
  for (auto& [archive, entries] : archives) {
    std::vector<MrgEntryData> list;
    for (auto& [name, bytes] : entries) list.push_back({name, bytes});
    std::string path = archive;
    for (char& c : path)
      if (c == '\\') c = '/';
    AddToMrg(root + path, std::move(list));
  }
}

std::vector<UiPicture> FireworksPictures() {
  std::vector<UiPicture> out;
  static const char* const kSparks[5] = {"cfb001", "cfb003", "cfb004", "cfb005", "cfb006"};
  static const uint16_t kColours[5] = {Rgb565(255, 230, 90), Rgb565(255, 90, 90),
                                       Rgb565(120, 255, 120), Rgb565(120, 170, 255),
                                       Rgb565(255, 140, 255)};
  for (int k = 0; k < 5; ++k) {
    const int cellH = (k == 2 || k == 4) ? 14 : 12;
    UiPicture p;
    p.name = kSparks[k];
    p.width = 12 * 20;
    p.height = cellH * 13;
    p.pixels.assign(static_cast<size_t>(p.width * p.height), 0);
    // Each column fades: the spark shrinks with its age.
    for (int row = 0; row < 13; ++row)
      for (int col = 0; col < 20; ++col) {
        const int r = 5 - col / 4;
        FillRect(p, col * 12 + 6 - r, row * cellH + cellH / 2 - r, 2 * r, 2 * r, kColours[k]);
      }
    out.push_back(p);
  }
  UiPicture burst;
  burst.name = "cfb002";
  burst.width = 36 * 8;
  burst.height = 36;
  burst.pixels.assign(static_cast<size_t>(burst.width * burst.height), 0);
  for (int col = 0; col < 8; ++col) {
    const int r = 4 + 2 * col;
    FillRect(burst, col * 36 + 18 - r, 18 - r, 2 * r, 2 * r, Rgb565(255, 250, 200));
  }
  out.push_back(burst);
  // The text fireworks' sparks: square cells (7 and 9 pixels), four twinkle
  // frames across, twelve colour rows down (six colours, twice).
  static const uint16_t kTextColours[6] = {Rgb565(255, 80, 80),  Rgb565(255, 200, 60),
                                           Rgb565(90, 255, 90),  Rgb565(80, 200, 255),
                                           Rgb565(255, 255, 160), Rgb565(255, 110, 255)};
  for (int big = 0; big < 2; ++big) {
    const int c = big ? 9 : 7;
    UiPicture p;
    p.name = big ? "cfr002" : "cfr001";
    p.width = 4 * c;
    p.height = 12 * c;
    p.pixels.assign(static_cast<size_t>(p.width * p.height), 0);
    for (int row = 0; row < 12; ++row)
      for (int f = 0; f < 4; ++f) {
        // The dot grows and shrinks over the four frames.
        const int r = 1 + (f < 2 ? f : 3 - f) + big;
        FillRect(p, f * c + c / 2 - r, row * c + c / 2 - r, 2 * r + 1, 2 * r + 1,
                 kTextColours[row % 6]);
      }
    out.push_back(p);
  }
  return out;
}

}  // namespace sampledata
