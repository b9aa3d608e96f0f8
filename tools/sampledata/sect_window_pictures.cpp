// Sample pictures of the sect windows (the situation guide, the sect
// command window, members and duties, rules and punishments, feature
// points, notes) that no other window brings: plain panels of the
// windows' sizes, button strips with their captions and the check boxes.
#include <string>
#include <vector>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> SectWindowPictures() {
  const uint16_t face = Rgb565(150, 110, 60);
  std::vector<UiPicture> out = {
      PanelPicture("teach01", 750, 408, Rgb565(80, 70, 50)),    // members and duties
      PanelPicture("teach04", 380, 80, Rgb565(200, 190, 160)),  // guide and notes panels
      PanelPicture("teach07", 270, 206, Rgb565(40, 40, 60)),    // the two lists' wells
      PanelPicture("amuse22", 265, 110, Rgb565(220, 210, 180)), // the note editor's memo
      PanelPicture("merc02", 599, 422, Rgb565(60, 80, 70)),     // notes
      PanelPicture("cwugon6", 140, 118, Rgb565(220, 200, 160)), // punishment kinds
      PanelPicture("Life01", 323, 34, Rgb565(120, 100, 70)),    // the command window's tabs
      PanelPicture("myteam05", 300, 30, Rgb565(120, 100, 70)),
      ButtonPicture("ash009", 16, 16, Rgb565(230, 230, 230), ButtonMark::None),
      ButtonPicture("ash010", 16, 16, Rgb565(230, 230, 230), ButtonMark::Cross),
  };
  // The button strip: a normal cell (x 0..87) and a highlighted one (x 89..176).
  out.push_back(SolidPicture("myteam06", 177, 24, Rgb565(130, 100, 60)));
  out.push_back(CaptionButton("myteam01", 148, 28, face, "门派规范", 1));
  out.push_back(CaptionButton("myteam02", 148, 28, face, "门派规范", 1));
  out.push_back(CaptionButton("myteam09", 148, 28, face, "门派处罚", 1));
  out.push_back(CaptionButton("myteam10", 148, 28, face, "门派处罚", 1));
  out.push_back(CaptionButton("myteam03", 120, 30, face, "门派规范", 1));
  out.push_back(CaptionButton("myteam04", 120, 30, face, "门派规范", 1));
  return out;
}

}  // namespace sampledata
