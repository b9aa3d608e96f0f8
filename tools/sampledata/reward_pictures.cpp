// Plain shapes for the card album: its backdrop and panels, the grid's box
// frames, the filled and empty slot frames, the claimed stamp and the
// tick, the money icon, its buttons and the list scroll bars' parts.
#include "sampledata/picture_captions.h"
#include "sampledata/reward_files_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kAlbumBlue = Rgb565(40, 50, 90), kAlbumDark = Rgb565(20, 24, 44),
                   kAlbumGold = Rgb565(220, 180, 60), kAlbumInk = Rgb565(250, 250, 240),
                   kAlbumRed = Rgb565(190, 40, 40), kAlbumGreen = Rgb565(60, 160, 80);

UiPicture AlbumButton(const char* name, int32_t w, int32_t h, const char* caption) {
  UiPicture p = ButtonPicture(name, w, h, kAlbumGold, ButtonMark::None);
  DrawCaption(p, 8, 8, caption, kAlbumDark, 14);
  return p;
}

}  // namespace

std::vector<UiPicture> RewardPictures() {
  std::vector<UiPicture> out;
  UiPicture bg = PanelPicture("Card_BG", 700, 500, kAlbumBlue);
  DrawCaption(bg, 24, 30, "卡片册", kAlbumGold, 24);
  out.push_back(std::move(bg));
  out.push_back(FramePicture("Card_Br1", 680, 70, 3, kAlbumGold));
  out.push_back(SolidPicture("Card_F1", 284, 300, kAlbumDark));
  out.push_back(SolidPicture("Card_F2", 384, 220, kAlbumDark));
  out.push_back(SolidPicture("Card_F3", 384, 340, kAlbumDark));
  out.push_back(FramePicture("Card_br3", 126, 120, 2, kAlbumGold));
  out.push_back(FramePicture("Card_Br2", 248, 34, 2, kAlbumGold));
  out.push_back(FramePicture("Box001", 42, 42, 2, kAlbumInk));
  out.push_back(FramePicture("Card_R1", 42, 42, 3, kAlbumGreen));
  out.push_back(FramePicture("Card_R2", 42, 42, 3, Rgb565(90, 90, 90)));
  out.push_back(ButtonPicture("Card_ic1", 36, 36, kAlbumGold, ButtonMark::None));
  out.push_back(ButtonPicture("Card_Tk", 16, 16, kAlbumGreen, ButtonMark::Cross));
  UiPicture stamp = SolidPicture("Card_R3", 60, 24, kAlbumRed);
  DrawCaption(stamp, 4, 4, "已领", kAlbumInk, 14);
  out.push_back(std::move(stamp));
  out.push_back(AlbumButton("Card_b3", 114, 35, "套组"));
  out.push_back(AlbumButton("Card_b4", 114, 35, "完成"));
  out.push_back(AlbumButton("Card_b5", 126, 35, "领取奖励"));
  out.push_back(ButtonPicture("Card_b1", 34, 34, kAlbumGold, ButtonMark::ArrowRight));
  out.push_back(SolidPicture("scr079", 27, 200, kAlbumDark));
  out.push_back(ButtonPicture("scr078", 27, 28, kAlbumGold, ButtonMark::None));
  out.push_back(ButtonPicture("scr077", 27, 29, kAlbumGold, ButtonMark::None));
  return out;
}

}  // namespace sampledata
