// Sample pictures of the wedding windows (the booking calendar with its day
// and period grid, the gift window with its tab strip, slot wells and bag
// grid, the proposal, the invitation card) and of the tournament prize
// window with its buttons, in both script variants where the client asks
// for two. The captions belong to the backgrounds: the windows draw only
// the values.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

const uint16_t kWedRed = Rgb565(150, 30, 30);
const uint16_t kWedPaper = Rgb565(230, 200, 150);
const uint16_t kWedInk = Rgb565(90, 20, 20);
const uint16_t kWedGold = Rgb565(240, 200, 60);
// The wells the values are drawn on (not black, which is the colour key).
const uint16_t kWedWell = Rgb565(60, 20, 20);

UiPicture BookingBackground(const std::string& name) {
  UiPicture p = PanelPicture(name, 739, 370, kWedRed);
  DrawCaption(p, 300, 30, "婚礼预约", kWedGold, 20);
  DrawCaption(p, 40, 60, "点选空白时段预约婚礼，预约金2000两", kWedPaper);
  static const char* const kRows[4] = {"子丑寅", "卯辰巳", "午未申", "酉戌亥"};
  for (int r = 0; r < 4; ++r) DrawCaption(p, 40, 130 + 42 * r, kRows[r], kWedPaper, 12);
  for (int d = 0; d < 8; ++d) {
    FillRect(p, 100 + 72 * d, 96, 68, 22, kWedWell);
    for (int r = 0; r < 4; ++r) FillRect(p, 102 + 72 * d, 122 + 42 * r, 68, 42, kWedWell);
  }
  return p;
}

UiPicture GiftBackground(const std::string& name) {
  UiPicture p = PanelPicture(name, 567, 448, kWedRed);
  DrawCaption(p, 60, 30, "设定婚礼抽奖礼品", kWedGold, 18);
  DrawCaption(p, 60, 70, "点选或拖曳物品放入礼品格", kWedPaper);
  for (int s = 0; s < 3; ++s) FillRect(p, 92 + 68 * s, 101, 40, 40, kWedWell);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) FillRect(p, 68 + 40 * c, 182 + 40 * r, 40, 40, kWedWell);
  return p;
}

UiPicture CardBackground(const std::string& name) {
  UiPicture p = PanelPicture(name, 504, 261, kWedRed);
  DrawCaption(p, 200, 30, "喜  帖", kWedGold, 24);
  FillRect(p, 40, 90, 134, 24, kWedWell);
  DrawCaption(p, 180, 93, "谨订于", kWedPaper);
  DrawCaption(p, 245, 93, "月", kWedPaper);
  DrawCaption(p, 292, 93, "日", kWedPaper);
  DrawCaption(p, 345, 93, "时至", kWedPaper);
  DrawCaption(p, 412, 93, "时", kWedPaper);
  DrawCaption(p, 150, 132, "举行婚礼，敬请光临", kWedPaper);
  DrawCaption(p, 43, 200, "抽奖礼品：", kWedPaper);
  return p;
}

UiPicture PrizeBackground(const std::string& name) {
  UiPicture p = PanelPicture(name, 511, 413, kWedPaper);
  DrawCaption(p, 180, 30, "选择比赛奖品", kWedInk, 20);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 6; ++i) FillRect(p, 126 + 40 * i, 89 + 40 * j, 40, 40, kWedWell);
  DrawCaption(p, 40, 250, "奖品顺位：第一　第二　第三", kWedInk);
  for (int k = 0; k < 3; ++k) FillRect(p, 116 + 40 * k, 273, 40, 40, kWedWell);
  return p;
}

}  // namespace

std::vector<UiPicture> WeddingPictures() {
  std::vector<UiPicture> out;
  for (const char* suffix : {"", "s"}) {
    out.push_back(BookingBackground(std::string("mag002") + suffix));
    out.push_back(GiftBackground(std::string("mag001") + suffix));
    out.push_back(CardBackground(std::string("mag011") + suffix));
    out.push_back(PrizeBackground(std::string("gif001") + suffix));
  }
  UiPicture ask = PanelPicture("mag008", 352, 255, kWedRed);
  DrawCaption(ask, 30, 40, "求婚", kWedGold, 24);
  FillRect(ask, 166, 44, 152, 124, kWedWell);
  out.push_back(std::move(ask));
  out.push_back(CaptionButton("gif002", 97, 30, kWedGold, "确定"));
  out.push_back(CaptionButton("gif003", 97, 30, kWedGold, "关闭"));
  out.push_back(ButtonPicture("gif004", 16, 18, kWedGold, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("gif005", 16, 18, kWedGold, ButtonMark::ArrowRight));
  return out;
}

}  // namespace sampledata
