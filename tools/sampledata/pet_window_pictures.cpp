// Sample pictures of the Q-pet windows: the status window's panel with its
// portrait frame, food wells, value column and page strip; its care
// buttons (each with its simplified-script twin); the food and page arrows.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> PetWindowPictures() {
  std::vector<UiPicture> out;
  const uint16_t face = Rgb565(120, 150, 90);
  UiPicture status = PanelPicture("pad001", 535, 421, Rgb565(70, 90, 60));
  // The portrait's frame, the food grid's wells and the value column.
  FillRect(status, 60, 50, 170, 165, Rgb565(40, 56, 36));
  FillWells(status, 56, 223, 4, 3, Rgb565(30, 40, 26));
  FillRect(status, 268, 58, 220, 230, Rgb565(50, 66, 44));
  FillRect(status, 290, 322, 170, 16, Rgb565(50, 66, 44));
  out.push_back(std::move(status));
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"pad006", "责骂"},     {"pad007", "处罚"}, {"pad008", "抛弃"},
                 {"pad022", "改名"},     {"pad010", "技能"}, {"pad011", "成长"},
                 {"pet002", "宠物钱庄"}, {"pet003", "游玩"}};
  for (const auto& b : buttons) {
    out.push_back(CaptionButton(b.name, 48, 20, face, b.caption));
    out.push_back(CaptionButton(std::string(b.name) + "s", 48, 20, face, b.caption));
  }
  out.push_back(ButtonPicture("pad002", 16, 20, face, ButtonMark::Bar));
  out.push_back(ButtonPicture("pad003", 16, 20, face, ButtonMark::Bar));
  out.push_back(ButtonPicture("pad004", 21, 18, face, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("pad005", 21, 18, face, ButtonMark::ArrowRight));
  return out;
}

}  // namespace sampledata
