// Sample pictures of the crafting windows: the recipe window with its list
// and description wells, the category picker with its drop-down, their
// buttons in both script variants, and the alchemy furnace. The page
// buttons "Scr001" and "Scr002" are the derived widgets' scroll buttons.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> CraftingPictures() {
  std::vector<UiPicture> out;
  // The recipe window's background is also the escort job list's, the
  // bank's, the post office's, the storage box's and the tool groups': it
  // carries no caption of its own.
  UiPicture recipe = PanelPicture("Get003", 400, 360, Rgb565(110, 86, 60));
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
  // The alchemy furnace: the stove over its fire, the level bar's frame and
  // fill, the progress fill (its frame "Life05" is the quiz window's) and
  // the grade list's button.
  UiPicture stove = PanelPicture("gstove", 214, 170, Rgb565(48, 36, 30));
  FillRect(stove, 62, 30, 90, 96, Rgb565(120, 110, 100));   // the cauldron
  FillRect(stove, 50, 126, 114, 12, Rgb565(90, 80, 70));    // its rim
  FillRect(stove, 70, 140, 74, 22, Rgb565(230, 120, 30));   // the fire
  DrawCaption(stove, 80, 8, "炼金炉", Rgb565(250, 230, 170), 16);
  out.push_back(std::move(stove));
  out.push_back(FramePicture("gstove1", 242, 38, 3, Rgb565(200, 170, 90)));
  out.push_back(SolidPicture("gstove2", 230, 26, Rgb565(60, 160, 220)));
  out.push_back(SolidPicture("life06", 220, 14, Rgb565(230, 120, 30)));
  for (const char* suffix : {"", "s"})
    out.push_back(CaptionButton(std::string("gstove4") + suffix, 90, 40, face, "炼制"));
  // The crystal furnace: its window with the three slots' shelf, the start
  // button and the slot cell.
  UiPicture crystal = PanelPicture("MDan1", 516, 326, Rgb565(70, 56, 48));
  DrawCaption(crystal, 220, 14, "晶炼炉", Rgb565(250, 230, 170), 16);
  FillRect(crystal, 270, 125, 214, 64, Rgb565(40, 32, 28));
  out.push_back(std::move(crystal));
  out.push_back(CaptionButton("MDanB", 112, 36, face, "开始晶炼"));
  out.push_back(CaptionButton("MDanB_s", 112, 36, face, "开始晶炼"));
  out.push_back(FramePicture("itmcell", 44, 44, 2, Rgb565(200, 170, 90)));
  return out;
}

}  // namespace sampledata
