// The pictures of the windows of setting out: the supplies window's panel
// with a well under each amount editor, the OK and reset buttons, the small
// plus and minus buttons (three frames each) and the close button; the crew
// post window's panel and close button.
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> SeaSupplyPictures() {
  std::vector<UiPicture> out;
  const uint16_t face = Rgb565(40, 70, 110), well = Rgb565(20, 36, 60);
  UiPicture panel = PanelPicture("seaf10", 399, 507, face);
  const int32_t rows[8] = {81, 116, 154, 189, 230, 265, 303, 337};
  for (int32_t y : rows) FillRect(panel, 170, y, 64, 18, well);
  DrawCaption(panel, 150, 20, "补给", Rgb565(240, 220, 120), 16);
  out.push_back(std::move(panel));
  out.push_back(CaptionButton("seaf11", 64, 28, Rgb565(70, 110, 160), "确定"));
  out.push_back(CaptionButton("seaf12", 64, 28, Rgb565(70, 110, 160), "重置"));
  out.push_back(CaptionButton("seaf13", 15, 15, Rgb565(70, 140, 90), "+", 3));
  out.push_back(CaptionButton("seaf14", 15, 15, Rgb565(140, 80, 70), "-", 3));
  out.push_back(ButtonPicture("seaf20", 23, 23, Rgb565(90, 130, 180), ButtonMark::Cross));
  UiPicture posts = PanelPicture("seaf07", 330, 489, face);
  for (int32_t i = 0; i < 6; ++i) FillRect(posts, 50, 100 + 40 * i, 120, 20, well);
  out.push_back(std::move(posts));
  out.push_back(ButtonPicture("seaf08", 23, 23, Rgb565(90, 130, 180), ButtonMark::Cross));
  return out;
}

// The shots' sheet "seaf64": four 21-pixel frames side by side in the rows
// of each shell kind (a ball whose glint moves with the frame), and the
// ground shadow at (0, 119)-(21, 136); and the snowball's frames.
std::vector<UiPicture> SeaShotPictures() {
  UiPicture sheet = SolidPicture("seaf64", 84, 136, 0);
  const struct {
    int32_t top;
    uint16_t colour;
  } rows[] = {{0, Rgb565(250, 120, 40)},  {17, Rgb565(240, 220, 80)}, {34, Rgb565(120, 200, 250)},
              {68, Rgb565(200, 90, 220)}, {85, Rgb565(40, 40, 40)},   {102, Rgb565(230, 60, 50)}};
  for (const auto& r : rows)
    for (int32_t f = 0; f < 4; ++f) {
      FillRect(sheet, 21 * f + 5, r.top + 4, 11, 9, r.colour);
      FillRect(sheet, 21 * f + 6 + 2 * f, r.top + 5, 2, 2, Rgb565(255, 255, 255));
    }
  FillRect(sheet, 4, 127, 13, 5, Rgb565(16, 24, 40));
  // The snowball: four white frames in the first row.
  UiPicture snow = SolidPicture("snowball", 84, 17, 0);
  for (int32_t f = 0; f < 4; ++f) {
    FillRect(snow, 21 * f + 6, 4, 9, 9, Rgb565(245, 250, 255));
    FillRect(snow, 21 * f + 7 + f, 5, 2, 2, Rgb565(180, 200, 230));
  }
  // The pirates' flag over an NPC boat.
  UiPicture flag = SolidPicture("seaf78", 28, 28, 0);
  FillRect(flag, 4, 4, 20, 14, Rgb565(20, 20, 24));
  FillRect(flag, 11, 7, 6, 6, Rgb565(235, 235, 235));
  FillRect(flag, 4, 18, 2, 8, Rgb565(120, 80, 40));
  return {sheet, snow, flag};
}

}  // namespace sampledata
