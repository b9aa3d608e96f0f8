// Sample pictures of the stall windows: the stock window's bag well and its
// list box, the price list, the price entry, the hawking window and the
// buyer's dialog with its picture frame and separator, and the pop-up's
// scroll arrows of the text dialog's drop-down.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> StallPictures() {
  std::vector<UiPicture> out;
  const uint16_t ink = Rgb565(250, 230, 170);
  const uint16_t face = Rgb565(150, 120, 70);
  UiPicture body = PanelPicture("market03", 232, 168, Rgb565(60, 50, 40));
  FillWells(body, 4, 4, 5, 4, Rgb565(30, 24, 20));
  out.push_back(std::move(body));
  out.push_back(PanelPicture("clrball4", 181, 201, Rgb565(200, 190, 160)));
  UiPicture prices = PanelPicture("lote04", 317, 449, Rgb565(90, 80, 60));
  FillRect(prices, 29, 80, 263, 312, Rgb565(200, 190, 160));
  out.push_back(std::move(prices));
  out.push_back(PanelPicture("ash001", 250, 350, Rgb565(190, 160, 110)));
  UiPicture hawk = PanelPicture("market01", 522, 397, Rgb565(110, 90, 60));
  DrawCaption(hawk, 20, 360, "叫卖", ink, 14);
  out.push_back(std::move(hawk));
  out.push_back(FramePicture("vendor01", 130, 130, 4, Rgb565(200, 170, 90)));
  out.push_back(SolidPicture("vendor02", 297, 4, Rgb565(200, 170, 90)));
  out.push_back(CaptionButton("pad020", 74, 30, face, "确定"));
  out.push_back(CaptionButton("pad021", 74, 30, face, "取消"));
  out.push_back(ButtonPicture("npg001", 15, 15, face, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("npg002", 15, 15, face, ButtonMark::ArrowRight));
  return out;
}

}  // namespace sampledata
