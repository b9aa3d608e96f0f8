// Sample pictures of the game stage's chat log and question dialogs: the
// log's panel, scroll track, thumb and small buttons, the two dialog panels,
// the OK and Cancel buttons and the answer field, in both script variants.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

void Both(std::vector<UiPicture>& out, UiPicture p) {
  UiPicture s = p;
  s.name += "s";
  out.push_back(std::move(p));
  out.push_back(std::move(s));
}

// The log's panel: a dark body between two lighter 10-pixel strips that
// stay at the window's edges when it is resized; a caption in the bottom
// strip's corner.
UiPicture LogPanel() {
  UiPicture p = PanelPicture("add015", 280, 368, Rgb565(48, 64, 104));
  const uint16_t strip = Rgb565(120, 100, 60);
  FillRect(p, 0, 0, 280, 10, strip);
  FillRect(p, 0, 358, 280, 10, strip);
  DrawCaption(p, 230, 358, "聊天", Rgb565(250, 240, 200), 10);
  return p;
}

// A 12 x 12 button of two frames with a triangle pointing up or down, or a
// square mark.
UiPicture SmallButton(const std::string& name, int mark) {
  UiPicture p = CaptionButton(name, 12, 12, Rgb565(150, 130, 90), "");
  const uint16_t ink = Rgb565(20, 20, 30);
  for (int f = 0; f < 2; ++f) {
    const int x0 = f * 12;
    for (int r = 0; r < 4; ++r) {
      const int y = mark == 2 ? 7 - r : 4 + r;
      const int half = mark == 0 ? 2 : r;
      FillRect(p, x0 + 6 - half, y + f, 2 * half, 1, ink);
    }
  }
  return p;
}

}  // namespace

std::vector<UiPicture> GameStagePictures() {
  std::vector<UiPicture> out;
  Both(out, LogPanel());
  Both(out, FramePicture("scr004", 10, 296, 1, Rgb565(150, 130, 90)));
  Both(out, SolidPicture("scr005", 10, 10, Rgb565(220, 200, 140)));
  Both(out, SmallButton("scr007", 1));
  Both(out, SmallButton("scr008", 2));
  Both(out, SmallButton("scr009", 0));
  UiPicture input = PanelPicture("add001", 194, 195, Rgb565(200, 180, 140));
  DrawCaption(input, 12, 4, "输入", Rgb565(60, 40, 20), 12);
  Both(out, input);
  UiPicture question = PanelPicture("add009", 194, 133, Rgb565(200, 180, 140));
  DrawCaption(question, 12, 4, "确认", Rgb565(60, 40, 20), 12);
  Both(out, question);
  const uint16_t face = Rgb565(200, 160, 60);
  Both(out, CaptionButton("yes001", 48, 20, face, "确定"));
  Both(out, CaptionButton("yes002", 48, 20, face, "取消"));
  Both(out, FramePicture("yes003", 140, 32, 2, Rgb565(90, 70, 40)));
  return out;
}

}  // namespace sampledata
