// Sample pictures of the six-number lotto and the word cards: the ticket's
// tabs, counter frame and buttons, the 49 numbered balls, the lottery
// machine and its ball, the draw window, the claim buttons, the gift
// window with its allot buttons and pages, and the trade window's buttons.
#include <string>
#include <vector>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

UiPicture LottoBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

// A round ball of diameter d with its top-left corner at (x, y).
void LottoBall(UiPicture& p, int32_t x, int32_t y, int32_t d, uint16_t colour) {
  const int32_t r = d / 2;
  for (int32_t dy = 0; dy < d; ++dy)
    for (int32_t dx = 0; dx < d; ++dx) {
      const int32_t cx = dx - r, cy = dy - r;
      if (cx * cx + cy * cy <= r * r) PutPixel(p, x + dx, y + dy, colour);
    }
}

uint16_t LottoBallColour(int n) {
  static const uint16_t kColours[] = {Rgb565(220, 60, 60), Rgb565(60, 120, 220),
                                      Rgb565(60, 170, 80)};
  return kColours[n % 3];
}

// Both script variants of a two-frame caption button.
void LottoButton(std::vector<UiPicture>& out, const std::string& name, int32_t w, int32_t h,
                 uint16_t face, const char* utf8) {
  out.push_back(CaptionButton(name, w, h, face, utf8));
  UiPicture s = CaptionButton(name + "s", w, h, face, utf8);
  out.push_back(std::move(s));
}

}  // namespace

std::vector<UiPicture> LottoPictures() {
  std::vector<UiPicture> out;
  // The tab: its left half at rest, its right half chosen.
  UiPicture tab = LottoBlank("lote01", 172, 30);
  FillRect(tab, 0, 0, 86, 30, Rgb565(150, 120, 80));
  FillRect(tab, 86, 0, 86, 30, Rgb565(230, 190, 90));
  FillRect(tab, 2, 2, 82, 26, Rgb565(120, 95, 60));
  out.push_back(std::move(tab));
  out.push_back(FramePicture("lote03", 100, 20, 1, Rgb565(120, 90, 50)));
  // The numbered balls: cell n shows number n, cell 0 an empty slot.
  UiPicture balls = LottoBlank("lote_k1", 25 * 50, 24);
  FillRect(balls, 1, 1, 23, 22, Rgb565(90, 80, 70));
  FillRect(balls, 3, 3, 19, 18, Rgb565(40, 36, 30));
  for (int n = 1; n <= 49; ++n) {
    LottoBall(balls, 25 * n + 1, 0, 23, LottoBallColour(n));
    const std::string text = (n < 10 ? "0" : "") + std::to_string(n);
    DrawCaption(balls, 25 * n + 5, 5, text, Rgb565(255, 255, 255), 12);
  }
  out.push_back(std::move(balls));
  // The machine: a drum whose spokes turn over ten frames.
  UiPicture machine = LottoBlank("lote07", 84 * 10, 63);
  for (int f = 0; f < 10; ++f) {
    LottoBall(machine, 84 * f + 12, 2, 59, Rgb565(180, 160, 120));
    LottoBall(machine, 84 * f + 16, 6, 51, Rgb565(230, 220, 190));
    for (int b = 0; b < 4; ++b)
      LottoBall(machine, 84 * f + 24 + ((f + 3 * b) % 10) * 3, 16 + b * 8, 9,
                LottoBallColour(b + f));
  }
  out.push_back(std::move(machine));
  UiPicture ball = LottoBlank("lote09", 35 * 8, 35);
  for (int f = 0; f < 8; ++f) {
    LottoBall(ball, 35 * f + 2, 2, 31, Rgb565(240, 200, 60));
    FillRect(ball, 35 * f + 10 + (f % 4) * 3, 10 + (f / 4) * 6, 6, 6, Rgb565(200, 80, 40));
  }
  out.push_back(std::move(ball));
  UiPicture shown = LottoBlank("lote08", 37, 24);
  LottoBall(shown, 7, 0, 23, Rgb565(240, 200, 60));
  out.push_back(std::move(shown));
  UiPicture drawWindow = PanelPicture("lote10", 199, 172, Rgb565(70, 60, 90));
  DrawCaption(drawWindow, 100, 30, "开奖", Rgb565(255, 230, 120), 16);
  FillRect(drawWindow, 8, 133, 183, 28, Rgb565(30, 26, 40));
  out.push_back(std::move(drawWindow));
  LottoButton(out, "lote11", 86, 30, Rgb565(160, 90, 50), "兑奖");
  LottoButton(out, "lote12", 86, 30, Rgb565(70, 110, 150), "查询");
  LottoButton(out, "lote13", 86, 30, Rgb565(120, 120, 120), "清除");
  LottoButton(out, "lote14", 86, 30, Rgb565(170, 60, 60), "停止");
  LottoButton(out, "lote15", 86, 30, Rgb565(60, 140, 70), "产生");
  LottoButton(out, "lote16", 86, 30, Rgb565(190, 140, 40), "购买");
  // The word cards' gift window and its small buttons.
  UiPicture gifts = PanelPicture("lottery1", 450, 468, Rgb565(110, 70, 60));
  DrawCaption(gifts, 150, 22, "乐透字兑换", Rgb565(255, 230, 150), 16);
  out.push_back(std::move(gifts));
  out.push_back(ButtonPicture("lottery4", 18, 16, Rgb565(150, 130, 100), ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("lottery5", 18, 16, Rgb565(150, 130, 100), ButtonMark::ArrowRight));
  // The trade window's confirm and trade buttons, both scripts, and the
  // money box.
  LottoButton(out, "clrball1", 70, 30, Rgb565(60, 120, 160), "交易");
  out.back().name = "clrball2";
  LottoButton(out, "clrball6", 70, 30, Rgb565(70, 150, 80), "确定");
  out.back().name = "clrball7";
  out.push_back(FramePicture("clrball5", 160, 24, 1, Rgb565(200, 180, 120)));
  return out;
}

}  // namespace sampledata
