// Sample pictures of the small windows: the chat log's pop-up, the
// special options panel, the chat colour chooser and the coach ticket
// office.
#include <string>
#include <vector>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> SmallWindowPictures() {
  std::vector<UiPicture> out;
  // The chat log's pop-up: five label rows of 18 pixels from y 12.
  UiPicture pop = PanelPicture("org009", 105, 109, Rgb565(200, 190, 160));
  for (int row = 1; row < 5; ++row) FillRect(pop, 6, 10 + 18 * row, 93, 1, Rgb565(150, 130, 100));
  out.push_back(std::move(pop));
  out.push_back(PanelPicture("ash004", 300, 400, Rgb565(70, 80, 110)));
  // The colour chooser: a colour field (hue across, light down) and thirty
  // swatches of five columns, its OK and Cancel buttons and the editors'
  // caret.
  UiPicture chooser = PanelPicture("clr001", 577, 412, Rgb565(200, 195, 180));
  for (int y = 71; y < 230; ++y)
    for (int x = 75; x < 277; ++x) {
      const int h = (x - 75) * 6 * 256 / 202, seg = h / 256, f = h % 256;
      const int up = f, down = 255 - f;
      const int rgb[6][3] = {{255, up, 0}, {down, 255, 0}, {0, 255, up},
                             {0, down, 255}, {up, 0, 255}, {255, 0, down}};
      const int* c = rgb[seg < 6 ? seg : 5];
      const int light = 255 - (y - 71) * 200 / 159;
      PutPixel(chooser, x, y, Rgb565(c[0] * light / 255, c[1] * light / 255, c[2] * light / 255));
    }
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 6; ++r)
      FillRect(chooser, 310 + 40 * c, 70 + 40 * r, 33, 33,
               Rgb565(40 + 50 * c, 255 - 40 * r, 60 + 35 * ((c + r) % 6)));
  out.push_back(std::move(chooser));
  out.push_back(CaptionButton("clr002", 97, 30, Rgb565(170, 190, 140), "确定"));
  out.push_back(CaptionButton("clr003", 97, 30, Rgb565(190, 160, 140), "取消"));
  out.push_back(SolidPicture("crt005", 2, 18, Rgb565(0, 0, 255)));
  // The coach ticket office: the three choice fields and the price and
  // route fields, the drop-down lists' background and buttons.
  UiPicture office = PanelPicture("ctg001", 738, 351, Rgb565(150, 120, 80));
  for (int x : {70, 294, 505}) FillRect(office, x, 148, 135, 26, Rgb565(40, 40, 60));
  FillRect(office, 290, 210, 300, 60, Rgb565(60, 50, 40));
  DrawCaption(office, 120, 120, "路线", Rgb565(255, 255, 255));
  DrawCaption(office, 340, 120, "讫站", Rgb565(255, 255, 255));
  DrawCaption(office, 555, 120, "人数", Rgb565(255, 255, 255));
  DrawCaption(office, 230, 216, "票价", Rgb565(255, 255, 255));
  UiPicture simplified = office;
  simplified.name = "ctg001s";
  out.push_back(std::move(office));
  out.push_back(std::move(simplified));
  out.push_back(PanelPicture("Ctg002", 129, 151, Rgb565(230, 225, 200)));
  out.push_back(CaptionButton("Ctg003", 25, 25, Rgb565(120, 140, 170), "v"));
  out.push_back(CaptionButton("Ctg004", 97, 30, Rgb565(170, 190, 140), "买票"));
  out.push_back(CaptionButton("Ctg005", 97, 30, Rgb565(190, 160, 140), "取消"));
  return out;
}

}  // namespace sampledata
