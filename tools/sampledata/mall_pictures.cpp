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

  // The pet shark window: its panel with the item wells and the value
  // column, the six action buttons, the item list's arrows, the four kinds
  // of shark, and the feeding animation (sixteen frames in one row) over
  // its backdrop.
  const uint16_t sea = Rgb565(30, 70, 120), sharkInk = Rgb565(240, 240, 250);
  UiPicture panel = PanelPicture("HobbF005", 534, 420, sea);
  DrawCaption(panel, 220, 12, "我的鲨鱼", sharkInk, 24);
  FillRect(panel, 20, 40, 260, 170, Rgb565(20, 50, 95));   // the shark
  FillRect(panel, 300, 180, 200, 170, Rgb565(20, 50, 95));  // its values
  FillWells(panel, 75, 226, 4, 3, kMallWellColour);
  out.push_back(std::move(panel));
  const char* actions[6] = {"训练", "喂食", "游戏", "点数", "改名", "抛弃"};
  const uint16_t sharkFace = Rgb565(60, 120, 170);
  for (int i = 0; i < 6; ++i)
    out.push_back(CaptionButton("HobbB01" + std::to_string(i + 1), 72, 28, sharkFace, actions[i]));
  out.push_back(ButtonPicture("HobbB017U", 20, 18, sharkFace, ButtonMark::Bar));
  out.push_back(ButtonPicture("HobbB017D", 20, 18, sharkFace, ButtonMark::Bar));
  const uint16_t kinds[4] = {Rgb565(120, 130, 150), Rgb565(70, 110, 190), Rgb565(190, 90, 90),
                             Rgb565(200, 180, 70)};
  for (int k = 0; k < 4; ++k) {
    UiPicture shark = SolidPicture("HobbS" + std::to_string(k + 1), 120, 120, 0);
    FillRect(shark, 10, 45, 100, 30, kinds[k]);  // body
    FillRect(shark, 50, 25, 20, 20, kinds[k]);   // fin
    FillRect(shark, 100, 35, 15, 50, kinds[k]);  // tail
    DrawCaption(shark, 20, 48, "鲨", sharkInk, 24);
    out.push_back(std::move(shark));
  }
  out.push_back(PanelPicture("HobbSF1", 350, 270, Rgb565(10, 40, 80)));
  UiPicture feeding = SolidPicture("HobbSAni1", 340 * 16, 260, Rgb565(10, 40, 80));
  for (int f = 0; f < 16; ++f) {
    FillRect(feeding, 340 * f + 40 + 10 * f, 110, 90, 40, kinds[1]);  // the shark swims in
    FillRect(feeding, 340 * f + 250, 40 + 8 * f, 16, 12, Rgb565(230, 200, 60));  // the food sinks
  }
  out.push_back(std::move(feeding));
  return out;
}

}  // namespace sampledata
