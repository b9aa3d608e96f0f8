// The sailing panel's pictures: its background across the bottom of the
// screen, the heading dial's frame sheets, the label strip, the sheet of
// bars and ammunition icons, the mast and crew icons and the command and
// heading buttons, each a plain shape in the panel's sea colours.
#include "platform/codepage.h"
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kSeaPanel = Rgb565(40, 70, 110), kSeaWell = Rgb565(20, 36, 60),
                   kSeaLight = Rgb565(200, 220, 240);

// A sheet of cols x rows frames, each a square well with a mark that moves
// with the frame, so that the frames tell apart.
UiPicture FrameSheet(const std::string& name, int32_t w, int32_t h, int32_t cols, int32_t rows,
                     uint16_t mark) {
  UiPicture p = SolidPicture(name, w * cols, h * rows, 0);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < cols; ++c) {
      const int32_t n = r * cols + c;
      FillRect(p, c * w + w / 2 - 3 + (n % 5) * 2 - 4, r * h + 6 + (n % 7) * 3, 6, 6, mark);
    }
  return p;
}

}  // namespace

std::vector<UiPicture> SeaPanelPictures() {
  std::vector<UiPicture> out;
  UiPicture panel = PanelPicture("seaf37", 800, 158, kSeaPanel);
  FillRect(panel, 358, 33, 76, 76, kSeaWell);     // the dial
  FillRect(panel, 232, 137, 336, 20, kSeaWell);   // the chat line
  FillRect(panel, 592, 142, 69, 7, kSeaWell);     // the power bar
  FillRect(panel, 712, 142, 69, 7, kSeaWell);     // the durability bar
  out.push_back(std::move(panel));
  out.push_back(FrameSheet("seaf38", 76, 76, 3, 1, Rgb565(90, 160, 220)));
  out.push_back(FrameSheet("seaf39", 76, 76, 8, 1, Rgb565(150, 100, 60)));
  out.push_back(FrameSheet("seaf40", 76, 76, 8, 2, Rgb565(240, 220, 80)));
  out.push_back(FrameSheet("seaf41", 76, 76, 8, 2, Rgb565(240, 120, 60)));
  out.push_back(FrameSheet("seaf42", 76, 76, 4, 8, Rgb565(220, 240, 255)));
  out.push_back(FrameSheet("seaf43", 86, 83, 4, 1, Rgb565(255, 200, 60)));
  for (const char* name : {"seaf44", "seaf65"}) {
    UiPicture labels = SolidPicture(name, 103, 79, 0);
    const char* texts[5] = {"粮食", "弹药", "水手", "其他", "炮角"};
    for (int i = 0; i < 5; ++i) DrawCaption(labels, 0, 16 * i, texts[i], kSeaLight, 12);
    out.push_back(std::move(labels));
  }
  UiPicture sheet = SolidPicture("seaf45", 200, 240, 0);
  FillRect(sheet, 74, 126, 69, 7, Rgb565(230, 200, 40));   // power
  FillRect(sheet, 74, 132, 69, 7, Rgb565(60, 200, 90));    // durability
  FillRect(sheet, 74, 138, 69, 7, Rgb565(220, 60, 40));    // reload
  FillRect(sheet, 0, 92, 76, 77, kSeaWell);                // the dial of a hand
  FillRect(sheet, 0, 168, 103, 66, kSeaWell);              // the gun controls' cover
  const int32_t icons[6][2] = {{70, 0}, {96, 26}, {70, 26}, {122, 26}, {122, 0}, {143, 0}};
  for (int i = 0; i < 6; ++i)
    FillRect(sheet, icons[i][0] + 4, icons[i][1] + 4, 18, 18,
             Rgb565(120 + 20 * i, 80, 200 - 25 * i));
  out.push_back(std::move(sheet));
  out.push_back(FrameSheet("seaf56", 22, 23, 8, 2, Rgb565(240, 240, 200)));
  // The crew pop-up's background (its mast frame "seaf74" comes with the
  // famous-sect war's pictures).
  out.push_back(PanelPicture("seaf55", 435, 130, kSeaWell));
  out.push_back(FrameSheet("seaf63", 18, 18, 1, 4, kSeaLight));
  out.push_back(SolidPicture("seaf69", 18, 18, Rgb565(200, 160, 60)));
  out.push_back(FramePicture("seaf77", 26, 26, 2, kSeaLight));
  out.push_back(SolidPicture("seaf75", 19, 19, kSeaWell));
  out.push_back(SolidPicture("seaf71", 19, 19, kSeaWell));
  const char* commands[8][2] = {{"seaf61", "肉搏"}, {"seaf62", "起锚"}, {"seaf60", "扬帆"},
                                {"seaf59", "援助"}, {"seaf58", "分配"}, {"seaf57", "水手"},
                                {"seaf73", "修"},   {"seaf70", "岸"}};
  for (int i = 0; i < 8; ++i) {
    const int32_t side = i < 6 ? 36 : 25;
    out.push_back(CaptionButton(commands[i][0], side, side, Rgb565(70, 110, 160), commands[i][1], 3));
  }
  const struct {
    const char* name;
    int32_t w, h;
    ButtonMark mark;
  } small[] = {{"seaf52", 19, 19, ButtonMark::Bar},       {"seaf53", 19, 19, ButtonMark::Cross},
               {"seaf54", 19, 19, ButtonMark::Cross},     {"seaf50", 19, 19, ButtonMark::ArrowLeft},
               {"seaf51", 19, 19, ButtonMark::ArrowRight}, {"seaf47", 35, 17, ButtonMark::Bar},
               {"seaf47s", 35, 17, ButtonMark::Bar},      {"seaf76", 35, 17, ButtonMark::Cross},
               {"seaf48", 20, 17, ButtonMark::ArrowLeft}, {"seaf49", 20, 17, ButtonMark::ArrowRight}};
  for (const auto& s : small) out.push_back(ButtonPicture(s.name, s.w, s.h, Rgb565(90, 130, 180), s.mark));
  return out;
}

}  // namespace sampledata
