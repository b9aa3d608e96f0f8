// Sample pictures of the prospecting radar and the permit window: the
// radar's round screen, its dial strip (the sweep dial, then eight blips),
// the three pulse strips (six rings growing outwards), the greyed and the
// live button faces in both scripts, and the permit window's authorise
// button.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

void Disc(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t colour) {
  for (int32_t y = cy - r; y <= cy + r; ++y)
    for (int32_t x = cx - r; x <= cx + r; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) PutPixel(p, x, y, colour);
}

void Ring(UiPicture& p, int32_t cx, int32_t cy, int32_t r, int32_t width, uint16_t colour) {
  for (int32_t y = cy - r; y <= cy + r; ++y)
    for (int32_t x = cx - r; x <= cx + r; ++x) {
      const int32_t d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d <= r * r && d >= (r - width) * (r - width)) PutPixel(p, x, y, colour);
    }
}

UiPicture PulseStrip(const char* name, uint16_t colour) {
  UiPicture p{name, 93 * 6, 94, std::vector<uint16_t>(93 * 6 * 94, 0)};
  for (int32_t k = 0; k < 6; ++k) Ring(p, 93 * k + 46, 47, 10 + 7 * k, 4, colour);
  return p;
}

UiPicture Face(const std::string& name, const char* caption, uint16_t colour) {
  UiPicture p = ButtonPicture(name, 40, 20, colour, ButtonMark::None);
  DrawCaption(p, 4, 3, caption, Rgb565(250, 245, 220), 12);
  return p;
}

}  // namespace

std::vector<UiPicture> RadarPictures() {
  std::vector<UiPicture> out;
  UiPicture screen{"radar", 101, 102, std::vector<uint16_t>(101 * 102, 0)};
  Disc(screen, 50, 51, 50, Rgb565(40, 60, 40));
  Ring(screen, 50, 51, 50, 4, Rgb565(150, 140, 110));
  Ring(screen, 50, 51, 30, 1, Rgb565(60, 110, 60));
  out.push_back(std::move(screen));
  // Frame 0 the dial's cross hair; frames 1..8 a bright blip.
  UiPicture dial{"radar01", 41 * 9, 41, std::vector<uint16_t>(41 * 9 * 41, 0)};
  FillRect(dial, 19, 4, 3, 33, Rgb565(90, 200, 90));
  FillRect(dial, 4, 19, 33, 3, Rgb565(90, 200, 90));
  for (int32_t d = 1; d <= 8; ++d) Disc(dial, 41 * d + 20, 20, 9, Rgb565(250, 250, 120));
  out.push_back(std::move(dial));
  out.push_back(PulseStrip("radarR", Rgb565(240, 60, 50)));
  out.push_back(PulseStrip("radarY", Rgb565(240, 220, 60)));
  out.push_back(PulseStrip("radarG", Rgb565(80, 230, 90)));
  out.push_back(Face("UnApp", "申请", Rgb565(110, 110, 110)));
  out.push_back(Face("UnCan", "取消", Rgb565(110, 110, 110)));
  for (const char* name : {"AppRes", "AppRes_s"})
    out.push_back(Face(name, "申请", Rgb565(60, 130, 70)));
  for (const char* name : {"CanSer", "CanSer_s"})
    out.push_back(Face(name, "取消", Rgb565(150, 70, 50)));
  // The permit window's authorise button ("home03", "home03s") is the house
  // window's rights button, written with the house window's pictures.
  return out;
}

}  // namespace sampledata
