#include "sampledata/catch_pictures.h"

#include <filesystem>

#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

UiPicture CatchBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

std::string CatchPalette(const UiPicture& p) {
  return PaletteEntryFrom(p, p.width, p.height);
}

// The catcher: a figure holding a net, 80x60; its legs by the frame.
UiPicture Catcher(const std::string& name, int step, bool catching) {
  UiPicture p = CatchBlank(name, 80, 60);
  FillRect(p, 4, catching ? 0 : 4, 72, 8, kCatcherColour);  // the net
  FillRect(p, 34, 14, 12, 12, Rgb565(230, 190, 150));
  FillRect(p, 30, 26, 20, 20, Rgb565(120, 60, 40));
  FillRect(p, 31 + step, 46, 6, 14, Rgb565(30, 30, 30));
  FillRect(p, 43 - step, 46, 6, 14, Rgb565(30, 30, 30));
  return p;
}

UiPicture Faller(const std::string& name, uint16_t colour, int frame, int kind) {
  UiPicture p = CatchBlank(name, 30, 40);
  switch (kind) {
    case 0:  // falling, arms by the frame
      FillRect(p, 10, 2, 10, 10, Rgb565(230, 190, 150));
      FillRect(p, 9, 12, 12, 16, colour);
      FillRect(p, frame % 2 ? 0 : 3, 10 + frame, 8, 3, colour);
      FillRect(p, frame % 2 ? 22 : 19, 10 + frame, 8, 3, colour);
      FillRect(p, 10, 28, 4, 12, Rgb565(30, 30, 30));
      FillRect(p, 16, 28, 4, 12, Rgb565(30, 30, 30));
      break;
    case 1:  // caught: safe, in a bubble
      FillRect(p, 2, 2, 26, 36, Rgb565(180, 220, 250));
      FillRect(p, 10, 10, 10, 20, colour);
      break;
    default:  // landed
      FillRect(p, 0, 30, 30, 10, colour);
      FillRect(p, 24, 28, 6, 6, Rgb565(230, 190, 150));
      break;
  }
  return p;
}

std::vector<MrgEntryData> FallerSet(const char* fall, const char* caught, const char* landed,
                                    uint16_t colour, bool fourFrames) {
  std::vector<MrgEntryData> out;
  if (fourFrames) {
    for (int f = 0; f < 4; ++f) {
      const std::string name = "0" + std::to_string(f);
      out.push_back({name, CatchPalette(Faller(name, colour, f, 0))});
    }
  } else {
    out.push_back({fall, CatchPalette(Faller(fall, colour, 0, 0))});
  }
  out.push_back({caught, CatchPalette(Faller(caught, colour, 0, 1))});
  out.push_back({landed, CatchPalette(Faller(landed, colour, 0, 2))});
  return out;
}

}  // namespace

void WriteCatchPictures(const std::string& root) {
  std::filesystem::create_directories(root + "pic");
  UiPicture field = SolidPicture("CatchMan", 640, 480, Rgb565(110, 140, 170));
  FillRect(field, 0, 400, 640, 80, Rgb565(100, 80, 50));
  for (int lane = 1; lane <= 5; ++lane)
    FillRect(field, 100 * lane - 80 + 12, 20, 6, 380, Rgb565(100, 130, 160));
  DrawCaption(field, 520, 60, "接人", Rgb565(250, 250, 230), 24);
  WriteMrg(root + "pic/CatchMan.mrg", {{"CatchMan", MiniGameJpeg(field)}});

  std::vector<MrgEntryData> mp;
  for (int i = 1; i <= 11; ++i) {
    const std::string name = (i < 10 ? "00" : "0") + std::to_string(i);
    mp.push_back({name, CatchPalette(Catcher(name, i % 2 ? 2 : -2, i == 11))});
  }
  for (MrgEntryData& e : FallerSet("", "Safe", "Dead", kFallerColour, true))
    mp.push_back(std::move(e));
  WriteMrg(root + "pic/CatchMp.mrg", std::move(mp));

  AddToMrg(root + "pic/ItemNpc1.mrg",
           FallerSet("sdown", "sbubble", "sbroken1", Rgb565(240, 240, 255), false));
  AddToMrg(root + "pic/ItemNpc2.mrg",
           FallerSet("sdown2", "sbubble", "kbroken1", Rgb565(250, 200, 60), false));
  AddToMrg(root + "pic/KongFu9.mrg", FallerSet("951", "952", "953", Rgb565(200, 60, 60), false));
}

}  // namespace sampledata
