// Sample pictures of the NPC shop window: its background with the wells of
// the bag grid, the goods grid and the picks, and its tab, confirm and
// clear buttons in both script variants. The scroll buttons and the close
// button are the shared ones ("scr001" to "scr003", "cls002").
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> ShopPictures() {
  std::vector<UiPicture> out;
  const uint16_t ink = Rgb565(250, 230, 170);
  for (const char* suffix : {"", "s"}) {
    UiPicture back = PanelPicture(std::string("buy001") + suffix, 737, 408, kShopPanelColour);
    DrawCaption(back, 72, 106, "出售物品", ink, 14);
    DrawCaption(back, 320, 106, "商品", ink, 14);
    DrawCaption(back, 272, 74, "总计", ink, 14);
    DrawCaption(back, 104, 324, "银两", ink, 14);
    FillWells(back, 72, 128, 5, 4, kShopWellColour);
    FillWells(back, 320, 128, 5, 4, kShopWellColour);
    FillWells(back, 572, 71, 2, 6, kShopWellColour);
    FillRect(back, 343, 74, 100, 16, Rgb565(40, 32, 24));  // the total
    FillRect(back, 154, 324, 100, 16, Rgb565(40, 32, 24));  // the money
    out.push_back(std::move(back));
  }
  const uint16_t face = Rgb565(150, 120, 70);
  out.push_back(CaptionButton("Buy002", 56, 30, face, "确定"));
  out.push_back(CaptionButton("Buy003", 56, 30, face, "清除"));
  for (const char* suffix : {"", "s"}) {
    out.push_back(CaptionButton(std::string("Buy004") + suffix, 56, 30, face, "买入"));
    out.push_back(CaptionButton(std::string("Buy005") + suffix, 56, 30, face, "卖出"));
  }
  return out;
}

}  // namespace sampledata
