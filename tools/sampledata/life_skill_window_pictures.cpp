// Sample pictures of the skill removal window: its panel with the list's
// well, the two tab buttons, the OK button and the tick of a chosen row,
// in both script variants.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> LifeSkillWindowPictures() {
  std::vector<UiPicture> out;
  const uint16_t ink = Rgb565(250, 230, 170), face = Rgb565(150, 110, 60);
  for (const char* s : {"", "s"}) {
    UiPicture panel = PanelPicture(std::string("skl001") + s, 400, 350, Rgb565(70, 80, 60));
    DrawCaption(panel, 150, 14, "删除技能", ink, 16);
    // The list's well under the rows and the scroll bar.
    FillRect(panel, 36, 110, 342, 196, Rgb565(30, 34, 26));
    out.push_back(std::move(panel));
  }
  // Upper and lower case as the window asks for them.
  for (const auto& [name, caption] : {std::pair{"skl002", "技能"}, std::pair{"skl002s", "技能"},
                                      std::pair{"Skl003", "武功"}, std::pair{"Skl003s", "武功"}})
    out.push_back(CaptionButton(name, 80, 20, face, caption));
  for (const char* name : {"Skl004", "Skl004s"}) out.push_back(CaptionButton(name, 48, 20, face, "确定"));
  // The row's box: empty in the left 11 columns, ticked in the right 12.
  UiPicture tick = SolidPicture("Skl007", 23, 12, 0);
  const uint16_t edge = Rgb565(220, 210, 180), mark = Rgb565(240, 40, 40);
  for (int32_t x0 : {0, 11}) {
    FillRect(tick, x0 + 1, 1, 10, 1, edge);
    FillRect(tick, x0 + 1, 10, 10, 1, edge);
    FillRect(tick, x0 + 1, 1, 1, 10, edge);
    FillRect(tick, x0 + 10, 1, 1, 10, edge);
  }
  for (int32_t i = 0; i < 3; ++i) FillRect(tick, 14 + i, 5 + i, 1, 1, mark);
  for (int32_t i = 0; i < 5; ++i) FillRect(tick, 17 + i, 7 - i, 1, 1, mark);
  out.push_back(std::move(tick));
  return out;
}

}  // namespace sampledata
