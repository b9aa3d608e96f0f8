// Sample pictures of the item mall: the full-screen background with the
// wells of the goods, the shopping list and the featured goods, the
// bulletin backdrop and its bars, the side panel, the shopkeeper, the five
// tabs, the buy, clear and arrow buttons. The close button and the thumb
// are the shared ones ("cls002", "scr003"). Beside them the zodiac
// draw's band, lucky ball and twelve sign pictures and the sign window's
// OK and cancel buttons.
#include <string>

#include "sampledata/mall_bulletin_writer.h"
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> MallPictures() {
  std::vector<UiPicture> out;
  const uint16_t ink = Rgb565(250, 230, 170);
  UiPicture back = PanelPicture("HobbF001", 800, 600, kMallPanelColour);
  DrawCaption(back, 330, 30, "商城", ink, 24);
  FillRect(back, 22, 112, 240, 250, Rgb565(40, 36, 60));   // the role's lines
  FillRect(back, 22, 350, 240, 20, Rgb565(30, 26, 44));    // the total
  FillWells(back, 28, 417, 5, 4, kMallWellColour);
  FillRect(back, 305, 110, 460, 30, Rgb565(60, 56, 90));   // the series row
  for (int j = 0; j < 10; ++j)
    FillWells(back, 329 + 170 * (j / 5), 180 + 74 * (j % 5), 1, 1, kMallWellColour);
  FillWells(back, 712, 215, 1, 3, kMallWellColour);
  out.push_back(std::move(back));
  UiPicture side = PanelPicture("HobbF003", 120, 190, Rgb565(90, 70, 120));
  DrawCaption(side, 20, 10, "推荐商品", ink, 14);
  FillWells(side, 48, 57, 1, 1, kMallWellColour);
  FillWells(side, 48, 107, 1, 1, kMallWellColour);
  FillWells(side, 48, 157, 1, 1, kMallWellColour);
  out.push_back(std::move(side));
  out.push_back(PanelPicture("HobbF002", 350, 360, Rgb565(50, 60, 90)));
  out.push_back(PanelPicture("HobbF004", 331, 43, Rgb565(80, 90, 130)));
  UiPicture man = PanelPicture("HobbSman", 160, 200, Rgb565(120, 90, 60));
  DrawCaption(man, 40, 80, "掌柜", ink, 24);
  out.push_back(std::move(man));
  const uint16_t face = Rgb565(150, 110, 160);
  out.push_back(CaptionButton("HobbB001", 102, 28, face, "结帐"));
  out.push_back(CaptionButton("HobbB002", 102, 28, face, "清除"));
  const char* tabs[] = {"公告", "兵器", "药品", "赠品", "其他"};
  for (int i = 0; i < 5; ++i)
    out.push_back(CaptionButton("HobbB00" + std::to_string(i + 3), 74, 23, face, tabs[i]));
  out.push_back(CaptionButton("HobbB008", 86, 18, face, "购买"));
  out.push_back(ButtonPicture("HobbB009U", 20, 18, face, ButtonMark::Bar));
  out.push_back(ButtonPicture("HobbB009D", 20, 18, face, ButtonMark::Bar));
  out.push_back(ButtonPicture("HobbB010L", 20, 18, face, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("HobbB010R", 20, 18, face, ButtonMark::ArrowRight));

  UiPicture band = PanelPicture("Band", 800, 101, Rgb565(150, 30, 30));
  DrawCaption(band, 20, 30, "元宵生肖猜猜乐", Rgb565(255, 220, 80), 24);
  out.push_back(std::move(band));
  UiPicture luck = PanelPicture("Ball_Luc", 100, 100, Rgb565(230, 180, 40));
  DrawCaption(luck, 26, 36, "福", Rgb565(160, 20, 20), 48);
  out.push_back(std::move(luck));
  out.push_back(PanelPicture("Ball_Bac", 100, 100, Rgb565(200, 150, 40)));
  const char* signs[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
  for (int i = 0; i < 12; ++i) {
    UiPicture sign = PanelPicture("Year_" + std::to_string(i + 1), 60, 60, Rgb565(250, 240, 200));
    DrawCaption(sign, 6, 6, signs[i], Rgb565(160, 20, 20), 48);
    out.push_back(std::move(sign));
  }
  // The zodiac windows' OK and Cancel ("org007", "org008") are the
  // organisation windows' buttons (org_flower_pictures.cpp).
  return out;
}

}  // namespace sampledata
