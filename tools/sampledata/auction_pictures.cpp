// Sample pictures of the auction house (its four channels, the bid and list buttons, the
// selection window) and the bag item's storage, in both script variants
// where the windows ask for them. The list window of the bank and the
// backpack ("Get003"), the auction and clear buttons ("saf001", "saf002")
// and the scroll, page, tab, close and OK buttons are the shared ones.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> AuctionPictures() {
  std::vector<UiPicture> out;
  const uint16_t ink = Rgb565(250, 230, 170);
  for (const char* suffix : {"", "s"}) {
    const std::string s = suffix;
    UiPicture house = PanelPicture("Frm008" + s, 800, 548, kAuctionPanelColour);
    DrawCaption(house, 360, 20, "拍卖场", ink, 18);
    for (int c = 0; c < 4; ++c) {
      const char* names[4] = {"第一频道", "第二频道", "第三频道", "第四频道"};
      DrawCaption(house, c * 167 + 113, 70, names[c], ink, 14);
      FillWells(house, c * 167 + 168, 98, 1, 1, kAuctionWellColour);
    }
    out.push_back(std::move(house));
    const uint16_t face = Rgb565(150, 110, 60);
    out.push_back(CaptionButton("saf003" + s, 60, 24, face, "出价"));
    out.push_back(CaptionButton("saf004" + s, 60, 24, face, "寄卖"));
  }
  UiPicture select = PanelPicture("ivt001", 549, 435, kAuctionPanelColour);
  DrawCaption(select, 220, 20, "选择拍卖物品", ink, 16);
  FillWells(select, 66, 210, 5, 4, kAuctionWellColour);
  FillWells(select, 320, 80, 4, 6, kAuctionWellColour);
  out.push_back(std::move(select));
  out.push_back(PanelPicture("cwugon3", 520, 361, Rgb565(80, 70, 100)));
  return out;
}

}  // namespace sampledata
