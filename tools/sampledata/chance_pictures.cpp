// Plain shapes for the games of chance: the ring machine's board with its
// bet and collect strips, the coupon machine's cabinet and lever, the
// online wheel, the treasure-box wheel's frame and buttons, the box
// pictures, the ranking panel and the poke board, and a picture per ring
// prize, each with its caption.
#include "sampledata/chance_items_writer.h"
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kFelt = Rgb565(40, 90, 60), kGold = Rgb565(220, 180, 60),
                   kWood = Rgb565(120, 80, 40), kInk = Rgb565(250, 250, 240),
                   kDark = Rgb565(30, 24, 20);

// A strip of two frames of w x h: 0 raised, 1 lit.
UiPicture TwoFrameStrip(const std::string& name, int32_t w, int32_t h, const char* caption,
                        uint16_t face) {
  UiPicture p = CaptionButton(name, w, h, face, caption, 2);
  // The lit frame gets a golden rim.
  for (int32_t x = w; x < 2 * w; ++x) {
    PutPixel(p, x, 0, kGold);
    PutPixel(p, x, h - 1, kGold);
  }
  return p;
}

UiPicture Captioned(UiPicture p, const char* caption, uint16_t colour = kInk, int32_t size = 14) {
  DrawCaption(p, 8, 8, caption, colour, size);
  return p;
}

}  // namespace

std::vector<UiPicture> ChancePictures() {
  std::vector<UiPicture> out;
  // The ring machine.
  UiPicture board = PanelPicture("LabaForm", 522, 480, kFelt);
  FillRect(board, 90, 88, 340, 280, Rgb565(24, 60, 40));
  out.push_back(Captioned(std::move(board), "对对碰拉霸"));
  out.push_back(TwoFrameStrip("LabaB1", 92, 41, "领奖", Rgb565(60, 120, 200)));
  out.push_back(TwoFrameStrip("LabaB2", 92, 41, "小", Rgb565(200, 80, 60)));
  out.push_back(TwoFrameStrip("LabaB3", 92, 41, "大", Rgb565(200, 80, 60)));
  out.push_back(ButtonPicture("LabaB4", 40, 40, kGold, ButtonMark::ArrowRight));
  out.push_back(FramePicture("LabaB5", 64, 64, 4, Rgb565(255, 255, 0)));
  out.push_back(FramePicture("LabaB6", 100, 49, 4, Rgb565(255, 120, 0)));
  out.push_back(Captioned(SolidPicture("LabaB8", 120, 24, 0), "好运连连", kGold));
  out.push_back(Captioned(PanelPicture("Lab1", 56, 56, Rgb565(200, 170, 40)), "币", kDark, 16));
  out.push_back(Captioned(PanelPicture("Lab58181", 56, 56, Rgb565(120, 100, 180)), "书", kInk, 16));
  for (uint16_t code : RingPrizeCodes()) {
    if (code == 58181) continue;  // the book's picture above
    const uint16_t tone = Rgb565(60 + code % 7 * 25, 80 + code % 5 * 30, 90 + code % 3 * 50);
    out.push_back(Captioned(PanelPicture("Lab" + std::to_string(code), 56, 56, tone),
                            std::to_string(code % 100).c_str(), kInk, 16));
  }
  // The coupon machine: cabinet and lever strips (five frames, the knob
  // going down and back up).
  for (const char* name : {"Laba01", "Laba01n"}) {
    UiPicture cab =
        PanelPicture(name, 622, 450, name[6] ? Rgb565(110, 40, 80) : Rgb565(120, 30, 30));
    for (int r = 0; r < 3; ++r) FillRect(cab, 36 + 210 * r, 76, 128, 128, kDark);
    FillRect(cab, 10, 262, 602, 176, Rgb565(60, 20, 20));
    out.push_back(std::move(cab));
  }
  for (const char* name : {"Laba02", "Laba02n"}) {
    UiPicture lever = SolidPicture(name, 49 * 5, 257, 0);
    for (int f = 0; f < 5; ++f) {
      const int32_t knob = f <= 3 ? 10 + 60 * f : 10;
      FillRect(lever, 49 * f + 20, 20, 9, 220, Rgb565(160, 160, 170));
      FillRect(lever, 49 * f + 8, knob, 33, 33, Rgb565(220, 30, 30));
    }
    out.push_back(std::move(lever));
  }
  // The online wheel and the opening pictures.
  out.push_back(Captioned(PanelPicture("trbox03", 313, 264, Rgb565(50, 70, 110)), "在线转盘"));
  out.push_back(ButtonPicture("trbox04", 24, 24, kGold, ButtonMark::ArrowRight));
  out.push_back(FramePicture("trbox05", 38, 38, 3, Rgb565(255, 255, 0)));
  out.push_back(CaptionButton("trbox06", 70, 30, Rgb565(90, 90, 90), "领奖", 1));
  out.push_back(CaptionButton("trbox07", 70, 30, Rgb565(60, 150, 60), "领奖", 1));
  UiPicture shut = SolidPicture("trbox01", 200, 150, 0);
  FillRect(shut, 20, 40, 160, 100, kWood);
  FillRect(shut, 90, 70, 20, 24, kGold);
  out.push_back(std::move(shut));
  UiPicture open = SolidPicture("trbox02", 200, 150, 0);
  FillRect(open, 20, 70, 160, 70, kWood);
  FillRect(open, 30, 10, 140, 50, Rgb565(150, 100, 50));
  FillRect(open, 60, 60, 80, 20, Rgb565(255, 230, 80));
  out.push_back(std::move(open));
  UiPicture chest = SolidPicture("m10_016", 332, 139, 0);
  FillRect(chest, 20, 30, 126, 100, Rgb565(90, 40, 110));
  FillRect(chest, 186, 60, 126, 70, Rgb565(90, 40, 110));
  FillRect(chest, 196, 10, 106, 45, Rgb565(255, 220, 90));
  out.push_back(std::move(chest));
  // The treasure-box wheel.
  for (const char* name : {"m10_001", "m10_017"}) {
    UiPicture back =
        PanelPicture(name, 720, 600, name[5] == '1' ? Rgb565(60, 30, 30) : Rgb565(30, 50, 30));
    FillRect(back, 120, 120, 480, 360, Rgb565(40, 20, 20));
    out.push_back(std::move(back));
  }
  UiPicture overlay = SolidPicture("m10_002", 720, 600, 0);
  DrawCaption(overlay, 300, 130, "究极宝盒", kGold, 16);
  out.push_back(std::move(overlay));
  out.push_back(FramePicture("m10_015", 120, 120, 4, Rgb565(255, 255, 0)));
  const char* buttons[6] = {"再开一次", "换一盒", "再转一次", "加码", "领取", "自动开启"};
  for (int i = 0; i < 6; ++i)
    for (int first : {3, 9}) {
      const int n = first + i;
      const std::string name = std::string(n < 10 ? "m10_00" : "m10_0") + std::to_string(n);
      out.push_back(TwoFrameStrip(name, 108, 34, buttons[i], Rgb565(150, 70, 40)));
    }
  // The box ranking.
  out.push_back(PanelPicture("cser_1", 500, 450, Rgb565(40, 40, 70)));
  out.push_back(SolidPicture("cser_2", 15, 27, Rgb565(200, 200, 220)));
  out.push_back(PanelPicture("cser_3", 450, 340, Rgb565(24, 24, 44)));
  // Poke-a-prize: the board with its 10 x 10 covered cells.
  UiPicture poke = PanelPicture("HaPoke1", 680, 520, Rgb565(120, 40, 40));
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j)
      FillRect(poke, 65 * i - 45, 40 * j + 46, 54, 38, Rgb565(230, 190, 90));
  out.push_back(std::move(poke));
  for (const char* name : {"HaPoke2", "HaPoke2s"}) {
    UiPicture strip = SolidPicture(name, 560, 50, 0);
    FillRect(strip, 200, 0, 360, 50, Rgb565(60, 20, 20));
    DrawCaption(strip, 210, 16, "剩余格数", kInk);
    DrawCaption(strip, 410, 16, "头奖", kInk);
    out.push_back(std::move(strip));
  }
  for (const char* name : {"HaPoke6", "HaPoke6s"})
    out.push_back(Captioned(SolidPicture(name, 54, 38, Rgb565(80, 80, 80)), "开", kInk, 16));
  return out;
}

}  // namespace sampledata
