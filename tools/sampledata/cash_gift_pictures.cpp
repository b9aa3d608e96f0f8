// Sample pictures of the cash-gift shower: the envelopes, the money and the
// gift bag as horizontal strips of five frames (the picture swaying a pixel
// or two from frame to frame), and the gift bag of the third shower whole.
#include <algorithm>
#include <string>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kGiftRed = Rgb565(200, 30, 30), kGiftGold = Rgb565(240, 200, 60),
                   kGiftDarkGold = Rgb565(170, 130, 30), kGiftSilver = Rgb565(210, 210, 220);

// Five frames of w x h: an envelope body with a gold band and seal.
UiPicture GiftEnvelopeStrip(const std::string& name, int32_t w, int32_t h) {
  UiPicture p{name, w * 5, h, std::vector<uint16_t>(static_cast<size_t>(w * 5 * h), 0)};
  for (int32_t f = 0; f < 5; ++f) {
    const int32_t sway = (f == 1 || f == 3) ? 1 : f == 2 ? 2 : 0;
    const int32_t left = f * w + 1 + sway, width = w - 4, top = 1, height = h - 2;
    FillRect(p, left, top, width, height, kGiftRed);
    FillRect(p, left, top + height / 3, width, std::max(2, height / 8), kGiftGold);
    FillRect(p, left + width / 2 - 2, top + height / 3 - 2, 5, 5, kGiftDarkGold);
  }
  return p;
}

// Five frames of a coin turning: a disc narrowing and widening.
UiPicture GiftCoinStrip(const std::string& name, int32_t w, int32_t h, uint16_t face) {
  UiPicture p{name, w * 5, h, std::vector<uint16_t>(static_cast<size_t>(w * 5 * h), 0)};
  static constexpr int32_t kHalfWidth[5] = {9, 6, 2, 6, 9};
  for (int32_t f = 0; f < 5; ++f) {
    const int32_t cx = f * w + w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
    const int32_t hw = std::min(kHalfWidth[f], r);
    for (int32_t y = -r; y <= r; ++y)
      for (int32_t x = -hw; x <= hw; ++x)
        if (x * x * r * r + y * y * hw * hw <= r * r * hw * hw)
          PutPixel(p, cx + x, cy + y, (y == 0 || x == 0) ? kGiftDarkGold : face);
  }
  return p;
}

UiPicture GiftBagPicture() {
  UiPicture p{"ThreeF", 40, 44, std::vector<uint16_t>(40 * 44, 0)};
  FillRect(p, 6, 12, 28, 30, Rgb565(180, 40, 120));
  FillRect(p, 18, 12, 4, 30, kGiftGold);
  FillRect(p, 6, 24, 28, 4, kGiftGold);
  FillRect(p, 12, 4, 16, 8, kGiftGold);
  return p;
}

}  // namespace

std::vector<UiPicture> CashGiftPictures() {
  return {
      GiftEnvelopeStrip("rmo001", 35, 25),
      GiftEnvelopeStrip("rmo003", 75, 30),
      GiftEnvelopeStrip("rmo002", 100, 65),
      GiftCoinStrip("wpa001", 20, 24, kGiftGold),
      GiftCoinStrip("wpa002", 23, 20, kGiftSilver),
      GiftCoinStrip("wpa003", 23, 20, Rgb565(200, 120, 60)),
      GiftBagPicture(),
  };
}

}  // namespace sampledata
