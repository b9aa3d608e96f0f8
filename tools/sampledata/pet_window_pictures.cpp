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

  // The errand window: its panel with the two grids' wells, the money and
  // title strips; the six page symbols (a row per script) and the grids'
  // scroll thumb.
  UiPicture errand = PanelPicture("pad027", 469, 465, Rgb565(64, 80, 96));
  FillWells(errand, 66, 104, 3, 6, Rgb565(34, 42, 52));
  FillWells(errand, 274, 104, 3, 6, Rgb565(34, 42, 52));
  FillRect(errand, 60, 66, 380, 30, Rgb565(44, 56, 70));
  FillRect(errand, 100, 356, 300, 28, Rgb565(150, 170, 190));
  DrawCaption(errand, 150, 20, "Q宝生活技能", Rgb565(250, 230, 140), 16);
  out.push_back(std::move(errand));
  UiPicture symbols = PanelPicture("pad026", 132, 44, Rgb565(200, 180, 90));
  static const char* const kSymbols[6] = {"买", "卖", "寄", "修", "送", "寻"};
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t i = 0; i < 6; ++i) {
      FillRect(symbols, 22 * i + 1, 22 * row + 1, 20, 20, Rgb565(120, 60, 30));
      DrawCaption(symbols, 22 * i + 3, 22 * row + 3, kSymbols[i], Rgb565(255, 255, 255), 16);
    }
  out.push_back(std::move(symbols));
  out.push_back(ButtonPicture("seaf04", 24, 20, face, ButtonMark::Bar));

  // The pet bank: the portrait's frame, the money purse and its coin, the
  // pet places' strip and their scroll arrows.
  UiPicture frame = FramePicture("pad023", 150, 130, 3, Rgb565(180, 150, 80));
  DrawCaption(frame, 8, 6, "Q宝", Rgb565(250, 230, 140), 14);
  out.push_back(std::move(frame));
  UiPicture purse = PanelPicture("pad024", 24, 32, Rgb565(200, 160, 40));
  DrawCaption(purse, 4, 8, "钱", Rgb565(90, 40, 10), 14);
  out.push_back(std::move(purse));
  out.push_back(PanelPicture("seaf18", 96, 12, Rgb565(60, 50, 30)));
  out.push_back(PanelPicture("seaf05", 20, 217, Rgb565(80, 90, 100)));
  out.push_back(ButtonPicture("seaf02", 20, 20, face, ButtonMark::Bar));
  out.push_back(ButtonPicture("seaf03", 20, 20, face, ButtonMark::Bar));

  // The pet shop: its panel with the goods wells, the portrait's frame and
  // the money and price strips; the goods arrows.
  UiPicture shop = PanelPicture("pad017", 536, 425, Rgb565(70, 90, 60));
  FillWells(shop, 43, 131, 5, 4, Rgb565(30, 40, 26));
  FillRect(shop, 300, 80, 180, 170, Rgb565(40, 56, 36));
  FillRect(shop, 70, 88, 160, 20, Rgb565(150, 170, 120));
  FillRect(shop, 316, 266, 170, 20, Rgb565(150, 170, 120));
  DrawCaption(shop, 200, 8, "Q宝商店", Rgb565(250, 230, 140), 16);
  out.push_back(std::move(shop));
  // The pet trade: its panel with the portrait's frame, the value rows and
  // the offered items' wells; page arrows, confirm and cancel, the offer
  // button.
  UiPicture trade = PanelPicture("pad012", 536, 425, Rgb565(80, 70, 60));
  FillRect(trade, 100, 40, 180, 20, Rgb565(150, 140, 110));
  FillRect(trade, 320, 40, 140, 20, Rgb565(150, 140, 110));
  FillRect(trade, 80, 200, 200, 110, Rgb565(50, 44, 36));
  FillWells(trade, 356, 74, 2, 6, Rgb565(34, 30, 24));
  DrawCaption(trade, 210, 8, "Q宝交易", Rgb565(250, 230, 140), 16);
  out.push_back(std::move(trade));
  out.push_back(ButtonPicture("pad013", 21, 17, face, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("pad014", 21, 17, face, ButtonMark::ArrowRight));
  // Its confirm and cancel buttons ("pad015", "pad016") are the stall
  // buyer's, written with the house windows' pictures.
  out.push_back(CaptionButton("pad23", 24, 38, face, "物"));
  out.push_back(ButtonPicture("pad018", 17, 20, face, ButtonMark::Bar));
  out.push_back(ButtonPicture("pad019", 17, 20, face, ButtonMark::Bar));
  return out;
}

}  // namespace sampledata
