// Sample pictures of the role creation form and its month and day pop-ups.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t ShownRgb(int r, int g, int b) {
  const uint16_t c = Rgb565(r, g, b);
  return c == 0 ? 1 : c;  // 0 is the key colour: black stays visible
}

void Box(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t fill, uint16_t edge) {
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i)
      PutPixel(p, x + i, y + j, (i == 0 || j == 0 || i == w - 1 || j == h - 1) ? edge : fill);
}

void RoleDisc(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t c) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) PutPixel(p, cx + x, cy + y, c);
}

void RoleRing(UiPicture& p, int32_t cx, int32_t cy, int32_t r, int32_t width, uint16_t c) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x) {
      const int32_t d = x * x + y * y;
      if (d <= r * r && d > (r - width) * (r - width)) PutPixel(p, cx + x, cy + y, c);
    }
}

// Frames side by side, each as wide as the first.
UiPicture Strip(const std::string& name, const std::vector<UiPicture>& frames) {
  UiPicture out;
  out.name = name;
  out.width = frames.front().width * static_cast<int32_t>(frames.size());
  out.height = frames.front().height;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (size_t f = 0; f < frames.size(); ++f)
    for (int32_t y = 0; y < out.height; ++y)
      for (int32_t x = 0; x < frames[f].width; ++x)
        PutPixel(out, static_cast<int32_t>(f) * frames[f].width + x, y,
                 frames[f].pixels[static_cast<size_t>(y) * frames[f].width + x]);
  return out;
}

// A plus or minus button: normal, pressed (darker) and disabled (grey).
UiPicture PlusMinusStrip(const std::string& name, bool plus) {
  const uint16_t faces[3] = {ShownRgb(200, 170, 90), ShownRgb(140, 110, 50),
                             ShownRgb(130, 130, 130)};
  std::vector<UiPicture> frames;
  for (uint16_t face : faces) {
    UiPicture f = ButtonPicture(name, 15, 15, face, ButtonMark::Bar);
    if (plus)
      for (int32_t y = 4; y <= 10; ++y) {
        PutPixel(f, 7, y, ShownRgb(16, 16, 24));
        PutPixel(f, 8, y, ShownRgb(16, 16, 24));
      }
    frames.push_back(std::move(f));
  }
  return Strip(name, frames);
}

// A picture button of two frames, normal and pressed.
UiPicture TwoFrameButton(const std::string& name, int32_t w, int32_t h, uint16_t face,
                         uint16_t pressed, ButtonMark mark) {
  return Strip(name,
               {ButtonPicture(name, w, h, face, mark), ButtonPicture(name, w, h, pressed, mark)});
}

// The small drop-down button of the birthday: a triangle pointing down.
UiPicture DropButton() {
  std::vector<UiPicture> frames;
  for (uint16_t face : {ShownRgb(200, 170, 90), ShownRgb(140, 110, 50)}) {
    UiPicture f = ButtonPicture("new010", 18, 20, face, ButtonMark::None);
    for (int32_t row = 0; row < 5; ++row)
      for (int32_t x = 4 + row; x <= 13 - row; ++x) PutPixel(f, x, 8 + row, ShownRgb(16, 16, 24));
    frames.push_back(std::move(f));
  }
  return Strip("new010", frames);
}

// The form's background: fields where the form writes its values.
UiPicture FormBackground(const std::string& name, uint16_t tone) {
  UiPicture p = PanelPicture(name, 707, 579, tone);
  const uint16_t field = ShownRgb(40, 36, 30), edge = ShownRgb(200, 170, 90),
                 light = ShownRgb(236, 224, 190);
  Box(p, 175, 83, 154, 24, field, edge);   // name
  Box(p, 175, 117, 154, 24, field, edge);  // nickname
  Box(p, 155, 155, 34, 24, light, edge);   // month
  Box(p, 274, 155, 34, 24, light, edge);   // day
  // The labels' boxes are as tall as the value boxes beside them, so that
  // the 16-pixel captions stand clear of their lower edge.
  for (int32_t i = 0; i < 7; ++i) {
    Box(p, 120, 187 + 34 * i, 60, 22, ShownRgb(170, 130, 70), edge);  // attribute label
    Box(p, 184, 187 + 34 * i, 44, 22, light, edge);                   // attribute value
  }
  Box(p, 120, 424, 60, 22, ShownRgb(170, 130, 70), edge);
  Box(p, 192, 424, 44, 22, light, edge);                   // free points
  Box(p, 311, 194, 56, 56, ShownRgb(90, 70, 50), edge);    // portrait
  Box(p, 470, 160, 140, 180, ShownRgb(60, 80, 70), edge);  // figure preview
  Box(p, 336, 346, 80, 12, ShownRgb(90, 70, 50), edge);    // face slider track
  Box(p, 497, 377, 80, 12, ShownRgb(90, 70, 50), edge);    // figure slider track
  const uint16_t ink = ShownRgb(40, 24, 10);
  DrawCaption(p, 300, 30, "创造新角色", ink, 24);
  DrawCaption(p, 120, 86, "姓名", ink, 16);
  DrawCaption(p, 120, 120, "外号", ink, 16);
  DrawCaption(p, 110, 158, "生日", ink, 16);
  DrawCaption(p, 212, 158, "月", ink, 16);
  DrawCaption(p, 331, 158, "日", ink, 16);
  const char* const attributes[7] = {"臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨"};
  for (int32_t i = 0; i < 7; ++i) DrawCaption(p, 134, 190 + 34 * i, attributes[i], ink, 16);
  DrawCaption(p, 124, 427, "剩余点数", ink, 13);
  DrawCaption(p, 360, 322, "脸型", ink, 16);
  DrawCaption(p, 521, 352, "体型", ink, 16);
  return p;
}

struct TSpotMark {
  int32_t cx, cy, r;
};
// The birthplace spots in screen coordinates.
constexpr TSpotMark kSpotMarks[4] = {{125, 121, 30}, {120, 522, 30}, {742, 87, 50}, {747, 457, 50}};

// The birthplace map: sea, one large land with hills and a river, and the
// four spots marked as red rings with a town in the middle.
UiPicture BirthplaceMap(const std::string& name, uint16_t sea) {
  UiPicture p = SolidPicture(name, 800, 600, sea);
  const uint16_t land = ShownRgb(96, 150, 80), coast = ShownRgb(214, 196, 140),
                 hill = ShownRgb(140, 112, 70);
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) {
      // A wavy coast line around the centre.
      const double dx = (x - 420) / 380.0, dy = (y - 300) / 290.0;
      const double wave = 0.08 * std::sin(x / 37.0) + 0.06 * std::cos(y / 23.0);
      const double d = dx * dx + dy * dy;
      if (d < 0.92 + wave)
        PutPixel(p, x, y, land);
      else if (d < 0.98 + wave)
        PutPixel(p, x, y, coast);
    }
  for (const auto& h :
       {TSpotMark{330, 220, 40}, TSpotMark{480, 330, 55}, TSpotMark{260, 400, 30}}) {
    RoleDisc(p, h.cx, h.cy, h.r, hill);
    RoleDisc(p, h.cx - h.r / 4, h.cy - h.r / 4, h.r / 3, ShownRgb(190, 170, 130));
  }
  for (int32_t x = 0; x < 800; ++x) {  // the river
    const int32_t y = 300 + static_cast<int32_t>(60 * std::sin(x / 90.0));
    for (int32_t w = -3; w <= 3; ++w) PutPixel(p, x, y + w, ShownRgb(60, 110, 200));
  }
  for (const TSpotMark& s : kSpotMarks) {
    RoleDisc(p, s.cx, s.cy, s.r - 8, coast);
    RoleRing(p, s.cx, s.cy, s.r - 4, 4, ShownRgb(200, 40, 30));
    Box(p, s.cx - 6, s.cy - 6, 12, 12, ShownRgb(120, 60, 40), ShownRgb(40, 20, 10));
  }
  return p;
}

// The highlight of a spot under the mouse, drawn opaque over the map at
// (left, top): the spot lit up in gold.
UiPicture SpotHighlight(const std::string& name, int32_t left, int32_t top, int32_t w, int32_t h,
                        const TSpotMark& s) {
  UiPicture p = SolidPicture(name, w, h, ShownRgb(150, 200, 120));
  const int32_t cx = s.cx - left, cy = s.cy - top;
  RoleDisc(p, cx, cy, std::min(s.r - 8, std::min(w, h) / 2), ShownRgb(250, 230, 140));
  RoleRing(p, cx, cy, std::min(s.r - 2, std::min(w, h) / 2), 4, ShownRgb(250, 190, 20));
  Box(p, cx - 6, cy - 6, 12, 12, ShownRgb(200, 40, 30), ShownRgb(60, 10, 10));
  return p;
}

}  // namespace

std::vector<UiPicture> RoleFormPictures() {
  const uint16_t gold = ShownRgb(200, 160, 60), jade = ShownRgb(60, 150, 110),
                 red = ShownRgb(180, 70, 60);
  const uint16_t dark = ShownRgb(120, 90, 40);
  std::vector<UiPicture> out;
  out.push_back(FormBackground("frm016", ShownRgb(170, 140, 100)));
  out.push_back(FormBackground("frm016s", ShownRgb(160, 140, 110)));
  out.push_back(BirthplaceMap("map006", ShownRgb(40, 80, 150)));
  out.push_back(BirthplaceMap("map006s", ShownRgb(40, 86, 156)));
  out.push_back(SpotHighlight("map008", 94, 100, 62, 42, kSpotMarks[0]));
  out.push_back(SpotHighlight("map009", 86, 502, 68, 40, kSpotMarks[1]));
  out.push_back(SpotHighlight("map007", 679, 44, 126, 86, kSpotMarks[2]));
  out.push_back(SpotHighlight("home18", 685, 428, 124, 58, kSpotMarks[3]));

  out.push_back(PlusMinusStrip("new005", true));
  out.push_back(PlusMinusStrip("new006", false));
  out.push_back(TwoFrameButton("new007", 20, 18, gold, dark, ButtonMark::ArrowLeft));
  out.push_back(TwoFrameButton("new008", 20, 18, gold, dark, ButtonMark::ArrowRight));
  out.push_back(ButtonPicture("new009", 24, 20, ShownRgb(220, 200, 150), ButtonMark::Bar));
  out.push_back(DropButton());
  UiPicture months = PanelPicture("new011", 40, 220, ShownRgb(236, 224, 190));
  for (int32_t m = 1; m < 12; ++m)
    for (int32_t x = 6; x < 34; ++x) PutPixel(months, x, 3 + 18 * m, ShownRgb(200, 170, 90));
  out.push_back(std::move(months));
  UiPicture days = PanelPicture("new012", 130, 150, ShownRgb(236, 224, 190));
  for (int32_t r = 0; r <= 6; ++r)
    for (int32_t x = 13; x <= 115; ++x) PutPixel(days, x, 15 + 20 * r, ShownRgb(200, 170, 90));
  for (int32_t c = 0; c <= 5; ++c)
    for (int32_t y = 15; y <= 135; ++y) PutPixel(days, 13 + 20 * c, y, ShownRgb(200, 170, 90));
  out.push_back(std::move(days));

  // The four large buttons, whose simplified pictures have names of their own.
  const struct {
    const char* traditional;
    const char* simplified;
    int32_t w, h;
    uint16_t face;
    ButtonMark mark;
  } large[] = {
      {"add021", "new001s", 40, 40, ShownRgb(70, 110, 180), ButtonMark::None},
      {"add022", "new002s", 40, 40, red, ButtonMark::None},
      {"add023", "new003s", 52, 28, gold, ButtonMark::Cross},
      {"add024", "new004s", 80, 28, jade, ButtonMark::Bar},
  };
  const char* const captions[] = {"男", "女", "重选", "创建角色"};
  for (size_t i = 0; i < std::size(large); ++i)
    for (const char* name : {large[i].traditional, large[i].simplified})
      out.push_back(CaptionButton(name, large[i].w, large[i].h, large[i].face, captions[i]));
  return out;
}

}  // namespace sampledata
