// The derived widgets' pictures: the track scroll bar (track,
// buttons, thumb and the held-track highlights), the item grid's scroll bar
// parts and bag tabs in both script variants, and the two caret strips of
// the mail editor and the memos.
#include "sampledata/derived_widget_pictures.h"

#include <algorithm>
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kGroove = Rgb565(60, 48, 34);
constexpr uint16_t kEdge = Rgb565(150, 124, 80);
constexpr uint16_t kFace = Rgb565(176, 148, 96);
constexpr uint16_t kInk = Rgb565(40, 28, 16);

// A button strip of two frames with a triangle pointing up or down; the
// pressed frame is darker and its mark one pixel lower.
UiPicture ArrowButton(const std::string& name, int32_t width, int32_t height, bool up) {
  UiPicture p = CaptionButton(name, width, height, kFace, "");
  for (int f = 0; f < 2; ++f) {
    const int32_t cx = f * width + width / 2;
    const int32_t rows = std::max(2, std::min(width, height) / 3);
    const int32_t top = (height - rows) / 2 + f;
    for (int32_t r = 0; r < rows; ++r) {
      const int32_t half = up ? r : rows - 1 - r;
      FillRect(p, cx - half - 1, top + r, 2 * half + 2, 1, kInk);
    }
  }
  return p;
}

UiPicture Thumb(const std::string& name, int32_t width, int32_t height) {
  UiPicture p = ButtonPicture(name, width, height, kFace, ButtonMark::Bar);
  return p;
}

UiPicture Tab(const std::string& name, const char* caption, bool simplified) {
  UiPicture p = CaptionButton(name, 56, 20, simplified ? Rgb565(170, 140, 90) : kFace, caption);
  // The selected frame stands out: a light top edge over the whole frame.
  FillRect(p, 56, 0, 56, 2, Rgb565(250, 230, 160));
  return p;
}

}  // namespace

UiPicture TrackPicture(const std::string& name, int32_t width, int32_t height) {
  UiPicture p = SolidPicture(name, width, height, kGroove);
  FillRect(p, 0, 0, 1, height, kEdge);
  FillRect(p, width - 1, 0, 1, height, kEdge);
  FillRect(p, 0, 0, width, 1, kEdge);
  FillRect(p, 0, height - 1, width, 1, kEdge);
  // A thin centre line whose colour spells the row, so that the slices the
  // bar draws can be read back from the screen.
  for (int32_t y = 0; y < height; ++y) PutPixel(p, width / 2, y, TrackRowColour(y));
  return p;
}

std::vector<UiPicture> DerivedWidgetPictures() {
  std::vector<UiPicture> out;
  out.push_back(TrackPicture("cwugon21", 15, 200));
  out.push_back(ArrowButton("cwugon22", 15, 15, true));
  out.push_back(ArrowButton("cwugon23", 15, 15, false));
  out.push_back(Thumb("cwugon24", 13, 13));
  out.push_back(SolidPicture("vscrBG", 15, 300, Rgb565(120, 160, 210)));
  out.push_back(SolidPicture("vscrBG1", 26, 112, Rgb565(120, 160, 210)));
  out.push_back(ArrowButton("scr001", 18, 20, true));
  out.push_back(ArrowButton("scr002", 18, 20, false));
  out.push_back(Thumb("scr003", 24, 20));
  const char* tabs[4] = {"装备", "物品", "材料", "特殊"};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "tab00" + std::to_string(i + 1);
    out.push_back(Tab(name, tabs[i], false));
    out.push_back(Tab(name + "s", tabs[i], true));
  }
  out.push_back(SolidPicture("crt001", 2, 24, Rgb565(255, 255, 255)));
  out.push_back(SolidPicture("crt002", 2, 27, Rgb565(255, 255, 255)));
  return out;
}

}  // namespace sampledata
