// Sample pictures of the house windows: the house window's buttons, the
// selling stall's occupant and visitor windows with their frames and
// buttons, and the bookshelf's panel.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> HousingWindowPictures() {
  std::vector<UiPicture> out;
  const uint16_t face = Rgb565(120, 90, 60);
  const uint16_t ink = Rgb565(250, 230, 170);
  // The house window's buttons, each with its simplified-script twin.
  struct Button {
    const char* name;
    const char* caption;
  };
  static constexpr Button kHouseButtons[] = {
      {"home01", "出租"}, {"home02", "卖屋"}, {"home03", "授权"}, {"home04", "取消"},
      {"home06", "缴款"}, {"home08", "招牌"}, {"home09", "关门"}, {"Market14", "开门"}};
  for (const Button& b : kHouseButtons) {
    out.push_back(CaptionButton(b.name, 48, 20, face, b.caption));
    const std::string twin =
        std::string(b.name) == "Market14" ? std::string("Market15") : std::string(b.name) + "s";
    out.push_back(CaptionButton(twin, 48, 20, face, b.caption));
  }
  // The selling stall: the occupant's window with its bag wells and list,
  // the visitor's with its list and cart wells.
  UiPicture own = PanelPicture("home11", 625, 414, Rgb565(80, 64, 44));
  FillWells(own, 84, 111, 5, 4, Rgb565(30, 24, 20));
  FillRect(own, 340, 80, 220, 280, Rgb565(50, 40, 30));
  DrawCaption(own, 40, 370, "点选背包物品放入贩卖摊", ink, 12);
  out.push_back(std::move(own));
  UiPicture visit = PanelPicture("home12", 629, 417, Rgb565(80, 64, 44));
  FillRect(visit, 84, 72, 220, 270, Rgb565(50, 40, 30));
  FillWells(visit, 448, 108, 2, 6, Rgb565(30, 24, 20));
  out.push_back(std::move(visit));
  out.push_back(FramePicture("home19", 260, 36, 3, Rgb565(200, 170, 90)));
  out.push_back(SolidPicture("home20", 2, 270, Rgb565(200, 170, 90)));
  // Shared by the stall buyer, the advanced repair and the pet trade: a
  // caption that fits all three.
  out.push_back(CaptionButton("pad015", 76, 30, face, "确定"));
  out.push_back(CaptionButton("pad016", 76, 30, face, "取消"));
  // The buying stall: its candidate list and wanted wells, and the
  // quantity dialog with its two captions.
  UiPicture buying = PanelPicture("home10", 571, 418, Rgb565(80, 64, 44));
  FillRect(buying, 84, 80, 262, 270, Rgb565(50, 40, 30));
  FillWells(buying, 403, 88, 2, 6, Rgb565(30, 24, 20));
  out.push_back(std::move(buying));
  for (const char* name : {"home13", "home13s"}) {
    UiPicture quantity = PanelPicture(name, 192, 192, Rgb565(90, 70, 50));
    DrawCaption(quantity, 15, 26, "收购数量", ink, 12);
    DrawCaption(quantity, 15, 96, "收购总额", ink, 12);
    FillRect(quantity, 15, 48, 132, 18, 0x0020);
    FillRect(quantity, 15, 118, 132, 18, 0x0020);
    out.push_back(std::move(quantity));
  }
  // The bookshelf.
  UiPicture shelf = PanelPicture("home14", 527, 401, Rgb565(90, 70, 50));
  FillWells(shelf, 94, 100, 2, 3, Rgb565(30, 24, 20));
  for (int32_t c = 0; c < 5; ++c) FillRect(shelf, 202 + 41 * c, 100, 36, 156, Rgb565(40, 30, 22));
  out.push_back(std::move(shelf));
  return out;
}

}  // namespace sampledata
