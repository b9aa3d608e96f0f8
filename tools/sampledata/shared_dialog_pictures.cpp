#include "sampledata/shared_dialog_pictures.h"

#include <string>

#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

void AddBoth(std::vector<UiPicture>& out, UiPicture p) {
  UiPicture s = p;
  s.name += "s";
  out.push_back(std::move(p));
  out.push_back(std::move(s));
}

constexpr uint16_t kDialogInk = Rgb565(60, 40, 20);

// The NPC dialogue frame: a parchment panel with a dark text area to the
// right and a portrait box at the left, its name plate under it.
UiPicture TalkFrame() {
  UiPicture p = PanelPicture("tlk002", 591, 339, Rgb565(170, 140, 90));
  FillRect(p, 195, 40, 360, 270, Rgb565(40, 36, 48));
  FillRect(p, 48, 56, 124, 124, Rgb565(90, 70, 40));
  FillRect(p, 40, 204, 124, 24, Rgb565(90, 70, 40));
  FillRect(p, 200, 220, 350, 1, Rgb565(120, 100, 70));
  return p;
}

// A two-frame arrow button pointing right.
UiPicture NextArrow() {
  UiPicture p = CaptionButton("arr202", 36, 20, Rgb565(200, 160, 60), "");
  for (int f = 0; f < 2; ++f)
    for (int r = 0; r < 6; ++r) FillRect(p, f * 36 + 13 + r + f, 4 + r + f, 1, 12 - 2 * r, 1);
  return p;
}

// The standard 16 x 16 close button: a cross, normal and pressed frames.
UiPicture CloseCross() {
  UiPicture p = CaptionButton("cls002", 16, 16, Rgb565(180, 60, 50), "");
  for (int f = 0; f < 2; ++f)
    for (int i = 4; i < 12; ++i) {
      PutPixel(p, f * 16 + i + f, i + f, Rgb565(250, 240, 220));
      PutPixel(p, f * 16 + 15 - i + f, i + f, Rgb565(250, 240, 220));
    }
  return p;
}

// A portrait: a coloured face on a plate, numbered in its corner.
UiPicture Portrait(uint16_t number) {
  const uint16_t tones[] = {Rgb565(80, 120, 170), Rgb565(160, 90, 80), Rgb565(90, 150, 90)};
  UiPicture p = PanelPicture("s" + std::to_string(number), 120, 120, tones[number % 3]);
  for (int32_t y = 20; y < 100; ++y)
    for (int32_t x = 20; x < 100; ++x)
      if ((x - 60) * (x - 60) * 5 + (y - 55) * (y - 55) * 4 < 5200)
        PutPixel(p, x, y, Rgb565(240, 200, 160));
  DrawCaption(p, 4, 100, std::to_string(number), Rgb565(250, 250, 250), 12);
  return p;
}

}  // namespace

std::vector<UiPicture> SharedDialogPictures() {
  std::vector<UiPicture> out;
  UiPicture box = PanelPicture("add004", 196, 144, Rgb565(200, 180, 140));
  DrawCaption(box, 12, 4, "消息", kDialogInk, 12);
  AddBoth(out, box);
  AddBoth(out, TalkFrame());
  AddBoth(out, NextArrow());
  UiPicture pop = PanelPicture("add014", 316, 288, Rgb565(40, 50, 80));
  FillRect(pop, 24, 24, 128, 128, Rgb565(20, 24, 40));
  AddBoth(out, pop);
  UiPicture list = PanelPicture("cwugon2", 240, 300, Rgb565(120, 90, 60));
  FillRect(list, 10, 60, 200, 230, Rgb565(50, 36, 24));
  AddBoth(out, list);
  UiPicture note = PanelPicture("add007", 254, 300, Rgb565(60, 60, 90));
  AddBoth(out, note);
  AddBoth(out, CloseCross());
  for (uint16_t n : kSamplePortraitNumbers) out.push_back(Portrait(n));
  return out;
}

}  // namespace sampledata
