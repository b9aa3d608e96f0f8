// Sample pictures of the crafting windows: the recipe window with its list
// and description wells, the category picker with its drop-down, and their
// buttons in both script variants. The page buttons "Scr001" and "Scr002"
// are the derived widgets' scroll buttons.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> CraftingPictures() {
  std::vector<UiPicture> out;
  UiPicture recipe = PanelPicture("Get003", 400, 360, Rgb565(110, 86, 60));
  DrawCaption(recipe, 176, 14, "合成", Rgb565(250, 230, 170), 16);
  FillRect(recipe, 36, 42, 300, 266, Rgb565(40, 32, 24));     // the recipe list
  FillRect(recipe, 176, 150, 210, 156, Rgb565(52, 44, 34));   // the description
  out.push_back(std::move(recipe));
  // The small chooser's background also serves the whisper partner's name
  // dialog, which writes its own title: it carries no caption.
  UiPicture picker = PanelPicture("ivt002", 180, 130, Rgb565(110, 86, 60));
  FillRect(picker, 40, 48, 106, 22, Rgb565(40, 32, 24));  // the chosen line
  out.push_back(std::move(picker));
  out.push_back(PanelPicture("ivt006", 98, 130, Rgb565(70, 60, 90)));
  const uint16_t face = Rgb565(150, 120, 70);
  for (const char* suffix : {"", "s"}) {
    out.push_back(CaptionButton(std::string("ivt003") + suffix, 48, 20, face, "确定"));
    out.push_back(CaptionButton(std::string("ivt004") + suffix, 48, 20, face, "取消"));
    out.push_back(CaptionButton(std::string("ato001") + suffix, 48, 20, face, "自动"));
  }
  out.push_back(ButtonPicture("ivt005", 17, 20, face, ButtonMark::Bar));
  return out;
}

}  // namespace sampledata
