// Sample pictures of the command panel: its frame, the six page tabs in
// both scripts, one two-frame button for every picture its pages name
// (captioned with the first characters of the command's hint) and the
// backgrounds of the lists its commands fill. The system button that opens
// it is among the HUD's pictures.
#include <set>
#include <string>

#include "platform/codepage.h"
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"
#include "windows/command/command_form.h"

namespace sampledata {

namespace {

// The first two characters of a UTF-8 text.
std::string FirstTwoCharacters(const std::string& utf8) {
  size_t end = 0;
  for (int n = 0; n < 2 && end < utf8.size(); ++n) {
    ++end;
    while (end < utf8.size() && (static_cast<uint8_t>(utf8[end]) & 0xC0) == 0x80) ++end;
  }
  return utf8.substr(0, end);
}

UiPicture PageTab(const std::string& name, const std::string& caption) {
  UiPicture p = CaptionButton(name, 56, 20, Rgb565(170, 140, 90), "");
  for (int f = 0; f < 2; ++f) DrawCaption(p, f * 56 + 8, 3, caption, Rgb565(40, 20, 10), 12);
  return p;
}

}  // namespace

std::vector<UiPicture> CommandPanelPictures() {
  std::vector<UiPicture> out;
  UiPicture frame = PanelPicture("frm001", 523, 458, Rgb565(90, 70, 50));
  FillRect(frame, 80, 170, 320, 170, Rgb565(40, 32, 24));
  DrawCaption(frame, 230, 110, "指令", Rgb565(250, 230, 170), 16);
  out.push_back(std::move(frame));
  const char* tabs[6][2] = {{"tab006", "交谈"}, {"tab005", "动作"}, {"tab007", "武功"},
                            {"tab008", "表情"}, {"tab021", "组织"}, {"tab009", "系统"}};
  for (const auto& t : tabs) {
    out.push_back(PageTab(t[0], t[1]));
    out.push_back(PageTab(std::string(t[0]) + "s", t[1]));
  }
  std::set<std::string> done;
  for (int page = 1; page <= 6; ++page)
    for (int slot = 0; slot < 32; ++slot) {
      // Page 1 slot 12 is named whatever the GM flag says now.
      const std::string name =
          page == 1 && slot == 12 ? "btn010" : Tqel_CommandForm::PictureNameOfSlot(page, slot);
      if (name.empty() || !done.insert(name).second) continue;
      const std::string hint = plat::GbkToUtf8(Tqel_CommandForm::HintOfSlot(page, slot));
      out.push_back(CaptionButton(name, 36, 36, Rgb565(60 + 25 * page, 110, 170 - 15 * page),
                                  FirstTwoCharacters(hint.empty() ? "天外" : hint)));
    }
  out.push_back(PanelPicture("amuse21", 353, 217, Rgb565(200, 180, 140)));
  out.push_back(PanelPicture("add010", 260, 300, Rgb565(60, 60, 90)));
  out.push_back(PanelPicture("add011", 290, 300, Rgb565(60, 60, 90)));
  // The death notice query's list.
  out.push_back(PanelPicture("ash005", 500, 400, Rgb565(70, 50, 50)));
  // The numbered prompts' larger backgrounds: the expulsion list and the
  // lists of layout D (skills, crystals, weapon attributes, migration).
  out.push_back(PanelPicture("lote06", 570, 449, Rgb565(205, 195, 165)));
  out.push_back(PanelPicture("child02", 290, 340, Rgb565(190, 175, 150)));
  // The expulsion dialog of the organisation page.
  out.push_back(PanelPicture("add003", 238, 200, Rgb565(200, 180, 140)));
  return out;
}

}  // namespace sampledata
