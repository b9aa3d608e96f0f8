// Sample pictures of the safe trade's window: its background with the wells
// of the bag grid and of both offers, the number boxes of the money, point
// and coin amounts, and the money, point and coin buttons, in both script
// variants. The confirm and withdraw buttons (the appearance windows' OK
// and cancel), the bag tabs, the scroll buttons and the close button are
// the shared ones.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> TradePictures() {
  std::vector<UiPicture> out;
  const uint16_t ink = Rgb565(250, 230, 170);
  for (const char* suffix : {"", "s"}) {
    UiPicture back = PanelPicture(std::string("frm005") + suffix, 549, 433, kTradePanelColour);
    DrawCaption(back, 240, 20, "安全交易", ink, 16);
    DrawCaption(back, 56, 84, "我的物品", ink, 14);
    FillWells(back, 56, 134, 5, 4, kTradeWellColour);
    FillWells(back, 295, 79, 2, 6, kTradeWellColour);
    FillWells(back, 404, 79, 2, 6, kTradeWellColour);
    out.push_back(std::move(back));
  }
  // The number box behind each amount.
  out.push_back(SolidPicture("NumBx", 90, 20, Rgb565(40, 32, 24)));
  const uint16_t face = Rgb565(150, 120, 70);
  for (const char* suffix : {"", "s"}) {
    const std::string s = suffix;
    out.push_back(CaptionButton("sil001" + s, 38, 23, face, "银两"));
    out.push_back(CaptionButton((s.empty() ? "TrainP" : "TrainP_s"), 76, 23, face, "点数"));
    out.push_back(CaptionButton((s.empty() ? "Hobb_Coin" : "Hobb_Coins"), 76, 23, face, "游戏币"));
  }
  return out;
}

}  // namespace sampledata
