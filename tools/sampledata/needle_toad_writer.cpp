#include "sampledata/needle_toad_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

struct CourseRect {
  int32_t l, t, r, b;
};

// The carving course: the path's rectangles, then the checkpoint areas.
constexpr CourseRect kCoursePath[69] = {
    {-30, 244, 24, 255},  {15, 249, 23, 315},   {19, 305, 73, 314},   {63, 310, 73, 375},
    {71, 365, 107, 374},  {98, 191, 107, 370},  {97, 192, 138, 201},  {129, 146, 138, 200},
    {128, 148, 173, 158}, {164, 152, 173, 248}, {124, 241, 172, 250}, {125, 240, 134, 298},
    {129, 289, 203, 297}, {195, 292, 203, 333}, {126, 324, 203, 333}, {127, 324, 136, 372},
    {132, 363, 263, 372}, {253, 322, 262, 368}, {251, 323, 321, 332}, {311, 326, 320, 359},
    {277, 353, 321, 362}, {279, 357, 288, 428}, {284, 418, 452, 427}, {443, 333, 452, 422},
    {399, 334, 449, 342}, {400, 332, 409, 387}, {347, 380, 410, 388}, {347, 274, 356, 388},
    {235, 275, 353, 284}, {236, 239, 245, 282}, {195, 240, 244, 248}, {195, 196, 204, 248},
    {192, 198, 277, 207}, {269, 152, 277, 204}, {227, 154, 277, 162}, {228, 112, 237, 161},
    {227, 114, 340, 123}, {331, 116, 339, 220}, {288, 214, 339, 223}, {289, 212, 298, 257},
    {292, 248, 395, 257}, {386, 251, 395, 311}, {390, 304, 455, 313}, {444, 213, 453, 308},
    {379, 212, 454, 221}, {380, 110, 389, 215}, {379, 112, 494, 121}, {485, 115, 494, 154},
    {415, 148, 493, 157}, {416, 147, 425, 186}, {419, 178, 516, 187}, {508, 182, 517, 228},
    {480, 223, 516, 232}, {480, 223, 489, 361}, {485, 353, 520, 362}, {511, 323, 520, 358},
    {510, 324, 574, 333}, {566, 295, 575, 328}, {509, 297, 574, 306}, {509, 263, 519, 303},
    {509, 264, 593, 273}, {587, 233, 596, 268}, {533, 232, 594, 241}, {533, 114, 542, 237},
    {534, 114, 675, 123}, {666, 117, 675, 167}, {575, 162, 673, 171}, {574, 162, 583, 209},
    {577, 201, 653, 210},
};
constexpr CourseRect kCourseCheckpoints[6] = {{110, 193, 122, 200}, {188, 363, 204, 371},
                                              {442, 393, 451, 405}, {244, 114, 258, 121},
                                              {444, 111, 461, 118}, {641, 200, 654, 210}};

// The spot-the-difference game's candidate spots, puzzle by puzzle.
constexpr std::array<const char*, 48> kFieldRows = {
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXX",
    "XXX...........XXXXXXXXXXXXXXXXXXXXXXXXXX..................XXXXXX",
    "................XXXXXXXXX.XXXXXXXXXX..........................XX",
    ".................XXXXXXX......XX..........XXXXXXXXXXXXXXXX......",
    "......X.XX...X.......X...............XXXXXX......XXXXXXXXXXX....",
    ".......XXXXXXXXX....................X..............XXXXXXXXXX...",
    "..........XXXXXXX........XXXXXXXXXXX......X..........XXXXXXXX...",
    "X...........XXXXXXXXX.XXXXXXXXXXXXX....XXXXXXXXXX.......XXXX....",
    "XXX....X......XXXXXXXXXXXXXXXXXXXXX....XXXXXXXXXX...............",
    "XXXXXXXXX........XXXXXXXXXXXXXXXXXX....XXXXXXXXXXXXXX........XXX",
    "XXX.....XX..................XXXXXXXX....XXXXXXXXXXXXXXXXXXXXXXXX",
    "XX...........................XXXXXXXX..................XXXXXXXXX",
    "XX..........XXXX..X.............XXXXXX....................XXXXXX",
    "XX......XXXXXXXXXXXXXXXXXXXX......XX.XX...................XXXXXX",
    "XX.......XXXXXXXXXXXXXXXXXXXXX.......XXXXXXXXXXXXXXXXX....XXXXXX",
    "XXX.......XXX..XXXXXXXX...XXXXXX....XX.XXXXXXXXXXXXXX....XXXXXXX",
    "XXXXX..................................XXXXXXXXX......XXXXXXXXXX",
    "XXXXXXX................................XXXXXX.........XXXXXXXXXX",
    "XXXXXXXX......X........XX.X..XXXXX...XXXXXX.......X....XX.XXXXXX",
    "XXXXXXXX.....XXXXXXXXXXXXXXXXXXXX.....XX......XXXXXXXX.....XXXXX",
    "XXXXXXXX.............X......XXXX...XX.XX.....XXXXXXXX.......XXXX",
    "XXXXXXXXX..XX......................XXXXX.....XXXXXXXX.........XX",
    "XXXXXXXXXXXXXX......................XXXXXXX....XXXXXXXXXXXX....X",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXX.....X.XXXX...................X",
    "XXXX.......XXXXXXXXXXXXXXXXXX.X.XXX.......XXXXX................X",
    "X.................XXXX.XXX.........XXX......XXXXXXXXXXXXXXX...XX",
    "X.....................................XXX....XXXXXXXXXXXXXX....X",
    "X...........................XXXXXX.......XX..XXXXXXXXXXXX......X",
    "X....X.XXXXXXXX......XX..XXXXXXXXXXXX..........XXXXXXXX.....XXXX",
    "X.....XXXXXXXXXXXXXXXXX...XXXXXXXXXXXXX.XX.....XXXXXXX....XXXXXX",
    "XX.....XXXXXXXXXXXXXXXX................X.....X.XXXXXXX....XXXXXX",
    "XX......XX.......X.........................XXXXXXXXXXXX.....XXXX",
    "XXXX.....................................XXXXXXXXXXXXX.........X",
    "XXXXX............X.....XXXXXXXXXXXXXXXXXXXXXXXXXXXXX...........X",
    "XXXXX.....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX...........X",
    "XXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.......XX",
    "XXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXX......XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXX.....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXX......XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
};

UiPicture NtBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

void NtEllipse(UiPicture& p, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint16_t colour) {
  for (int32_t y = -ry; y <= ry; ++y)
    for (int32_t x = -rx; x <= rx; ++x)
      if (static_cast<double>(x * x) / (rx * rx) + static_cast<double>(y * y) / (ry * ry) <= 1.0)
        PutPixel(p, cx + x, cy + y, colour);
}

void NtLine(UiPicture& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t thick,
            uint16_t colour) {
  const int32_t steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int32_t i = 0; i <= steps; ++i) {
    const int32_t x = x0 + (x1 - x0) * i / std::max(steps, 1);
    const int32_t y = y0 + (y1 - y0) * i / std::max(steps, 1);
    FillRect(p, x, y, thick, thick, colour);
  }
}

std::string NtPalette(const UiPicture& p, int32_t fw = 0, int32_t fh = 0) {
  return PaletteEntryFrom(p, fw ? fw : p.width, fh ? fh : p.height);
}

// --- the needle carving

// The background is drawn 10 px right of the screen's corner; the course's
// rectangles are screen points.
UiPicture CarveBackground() {
  UiPicture p = SolidPicture("BeeBg", 800, 600, Rgb565(70, 45, 30));
  for (int32_t y = 0; y < 600; y += 30) FillRect(p, 0, y, 800, 2, Rgb565(80, 52, 34));
  const auto fill = [&](const CourseRect& r, uint16_t colour) {
    FillRect(p, r.l - 10, r.t, r.r - r.l, r.b - r.t, colour);
  };
  for (const CourseRect& r : kCoursePath) fill(r, kCarvePathColour);
  for (const CourseRect& r : kCourseCheckpoints) fill(r, Rgb565(230, 60, 60));
  FillRect(p, 640, 240, 150, 160, Rgb565(50, 30, 20));  // the panel
  return p;
}

UiPicture CarveNeedle() {
  // The point is the picture's corner; the middle, where it is grabbed, is
  // at (55, 41).
  UiPicture p = NtBlank("Bee4", 112, 84);
  NtLine(p, 0, 0, 108, 80, 2, Rgb565(250, 210, 60));
  NtEllipse(p, 55, 41, 4, 4, Rgb565(255, 240, 120));
  NtEllipse(p, 106, 78, 4, 4, Rgb565(200, 160, 40));
  return p;
}

UiPicture CarveBees() {
  // Two rows of eight 120x60 frames: facings 0..3 above, 4..7 below, two
  // wing frames each.
  UiPicture p = NtBlank("Bee2", 960, 120);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 8; ++col) {
      const int32_t x = 120 * col, y = 60 * row;
      NtEllipse(p, x + 60, y + 32, 18, 11, Rgb565(240, 200, 30));
      FillRect(p, x + 52, y + 22, 4, 20, Rgb565(30, 30, 30));
      FillRect(p, x + 64, y + 22, 4, 20, Rgb565(30, 30, 30));
      NtEllipse(p, x + 56, y + 16 + (col % 2) * 4, 10, 6, Rgb565(210, 230, 250));
    }
  return p;
}

UiPicture CarveClock() {
  UiPicture p = NtBlank("Bee1", 160, 40);
  for (int f = 0; f < 4; ++f) {
    NtEllipse(p, 40 * f + 20, 20, 17, 17, Rgb565(230, 230, 210));
    NtLine(p, 40 * f + 20, 20,
           40 * f + 20 +
               (f == 1   ? 12
                : f == 3 ? -12
                         : 0),
           20 + (f == 0   ? -12
                 : f == 2 ? 12
                          : 0),
           2, Rgb565(30, 30, 30));
  }
  return p;
}

UiPicture CarveWords() {
  static constexpr const char* kWords[6] = {"一", "二", "三", "四", "五", "六"};
  UiPicture p = NtBlank("BeeWord", 6 * 40, 30);
  for (int i = 0; i < 6; ++i) {
    FillRect(p, 40 * i + 2, 2, 36, 26, Rgb565(150, 30, 30));
    DrawCaption(p, 40 * i + 8, 4, kWords[i], Rgb565(255, 230, 120), 22);
  }
  return p;
}

UiPicture CarveMark(const std::string& name, uint16_t colour) {
  UiPicture p = NtBlank(name, 40, 40);
  NtLine(p, 4, 4, 34, 34, 4, colour);
  NtLine(p, 34, 4, 4, 34, 4, colour);
  return p;
}

// Eight rows (facings) of four 160x160 frames; the snake and the centipede
// lie along their row, the spider sits in the frame's middle.
UiPicture CarveCreature(int kind) {
  UiPicture p = NtBlank("CB00" + std::to_string(kind), 640, 1280);
  const uint16_t colour = kind == 1   ? Rgb565(60, 160, 60)
                          : kind == 2 ? Rgb565(170, 60, 30)
                                      : Rgb565(40, 40, 40);
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 4; ++col) {
      const int32_t x = 160 * col, y = 160 * row;
      if (kind == 3) {
        NtEllipse(p, x + 80, y + 80, 20, 20, colour);
        for (int leg = 0; leg < 4; ++leg) {
          NtLine(p, x + 80, y + 70 + 7 * leg, x + 50 - 2 * col, y + 60 + 12 * leg, 2, colour);
          NtLine(p, x + 80, y + 70 + 7 * leg, x + 110 + 2 * col, y + 60 + 12 * leg, 2, colour);
        }
      } else {
        for (int s = 0; s < 7; ++s)
          NtEllipse(p, x + 40 + 12 * s, y + 80 + ((s + col) % 2) * 4, 7, 6, colour);
      }
    }
  return p;
}

// --- the fire toad maze

UiPicture ToadField(int frame) {
  UiPicture p = SolidPicture("BG0" + std::to_string(frame), 640, 480, kToadSafeColour);
  for (int r = 0; r < 48; ++r)
    for (int c = 0; c < 64; ++c)
      if (kFieldRows[static_cast<size_t>(r)][c] == 'X')
        FillRect(p, 10 * c, 10 * r, 10, 10,
                 (c + r + frame) % 3 == 0 ? Rgb565(250, 140, 30) : kToadHotColour);
  return p;
}

UiPicture ToadFrame(int i) {
  UiPicture p = NtBlank("Toad0" + std::to_string(i), 24, 24);
  NtEllipse(p, 11, 12, 10, 8 + (i % 2), kToadColour);
  NtEllipse(p, 6, 6, 2, 2, Rgb565(250, 250, 250));
  NtEllipse(p, 16, 6, 2, 2, Rgb565(250, 250, 250));
  return p;
}

// A small figure in a 45x45 cell; its feet are near (19, 35).
void ToadFigure(UiPicture& p, int32_t x, int32_t y, int step, bool squat) {
  const int32_t top = squat ? 12 : 0;
  NtEllipse(p, x + 19, y + 8 + top, 6, 6, Rgb565(230, 190, 150));
  FillRect(p, x + 12, y + 14 + top, 14, squat ? 12 : 16, kToadManColour);
  if (!squat) {
    FillRect(p, x + 13 + step, y + 30, 4, 7, Rgb565(30, 30, 30));
    FillRect(p, x + 21 - step, y + 30, 4, 7, Rgb565(30, 30, 30));
  }
}

UiPicture ToadWalk() {
  UiPicture p = NtBlank("ManWalk", 180, 180);
  for (int row = 0; row < 4; ++row)
    for (int f = 0; f < 4; ++f) ToadFigure(p, 45 * f, 45 * row, f % 2 * 2 - 1, false);
  return p;
}

UiPicture ToadSquat() {
  UiPicture p = NtBlank("ManSquat", 45, 180);
  for (int row = 0; row < 4; ++row) ToadFigure(p, 0, 45 * row, 0, true);
  return p;
}

UiPicture ToadFall() {
  UiPicture p = NtBlank("Fall", 40, 30);
  FillRect(p, 2, 14, 30, 10, kToadManColour);
  NtEllipse(p, 34, 18, 5, 5, Rgb565(230, 190, 150));
  return p;
}

UiPicture ToadBat() {
  UiPicture p = NtBlank("bat", 240, 35);
  for (int f = 0; f < 4; ++f) {
    NtEllipse(p, 60 * f + 28, 12, 6, 6, Rgb565(80, 40, 90));
    const int32_t wing = f % 2 ? 2 : 10;
    NtLine(p, 60 * f + 24, 10, 60 * f + 8, wing, 3, Rgb565(110, 60, 120));
    NtLine(p, 60 * f + 32, 10, 60 * f + 48, wing, 3, Rgb565(110, 60, 120));
  }
  return p;
}

}  // namespace

const std::array<const char*, 48>& FireToadRows() {
  return kFieldRows;
}

std::string FireToadFieldBytes() {
  std::string out;
  for (int c = 0; c < 64; ++c)
    for (int r = 0; r < 48; ++r)
      out.push_back(kFieldRows[static_cast<size_t>(r)][c] == 'X' ? '\x01' : '\x00');
  return out;
}

std::vector<MrgEntryData> FindErrorGame4Entries() {
  std::vector<MrgEntryData> out;
  // Each puzzle: a landscape of its own colours, 286x380; each candidate
  // spot: a 20x20 patch of a colour the picture does not have there.
  for (int k = 0; k < 15; ++k) {
    UiPicture p = SolidPicture("GB" + std::to_string(k + 1), 286, 380,
                               Rgb565(60 + 10 * k, 120 + 5 * k, 200 - 8 * k));
    FillRect(p, 0, 250, 286, 130, Rgb565(80 + 6 * k, 140, 60));
    NtEllipse(p, 60 + 10 * k, 70, 30, 30, Rgb565(250, 220, 80));
    DrawCaption(p, 100, 330, std::to_string(k + 1), Rgb565(255, 255, 255), 24);
    out.push_back({p.name, NtPalette(p)});
    for (int s = 0; s < 20; ++s) {
      const std::string name =
          "G" + std::to_string(k + 1) + (s + 1 < 10 ? "0" : "") + std::to_string(s + 1);
      UiPicture patch = SolidPicture(name, 20, 20, kFindErrorPatchColour);
      NtEllipse(patch, 10, 10, 6, 6, Rgb565(40 + 10 * s, 20, 120));
      out.push_back({name, NtPalette(patch)});
    }
  }
  UiPicture token = SolidPicture("GDO", 36, 36, Rgb565(120, 90, 40));
  DrawCaption(token, 6, 6, "令", Rgb565(250, 220, 90), 24);
  out.push_back({"GDO", NtPalette(token)});
  UiPicture circle = NtBlank("GOO", 40, 40);
  for (int a = 0; a < 360; a += 3) {
    const double r = a * 3.14159265 / 180;
    FillRect(circle, 18 + static_cast<int32_t>(17 * std::cos(r)),
             18 + static_cast<int32_t>(17 * std::sin(r)), 3, 3, kFindErrorCircleColour);
  }
  out.push_back({"GOO", NtPalette(circle)});
  out.push_back({"GXX", NtPalette(CarveMark("GXX", Rgb565(250, 40, 40)))});
  UiPicture life = SolidPicture("GCH", 30, 30, Rgb565(200, 40, 60));
  out.push_back({"GCH", NtPalette(life)});
  UiPicture left = SolidPicture("GQU", 30, 30, Rgb565(60, 120, 200));
  DrawCaption(left, 7, 3, "?", Rgb565(255, 255, 255), 22);
  out.push_back({"GQU", NtPalette(left)});
  return out;
}

MrgEntryData FindErrorBackgroundEntry() {
  UiPicture p = SolidPicture("GMIST", 640, 480, Rgb565(90, 60, 40));
  FillRect(p, 50, 47, 292, 386, Rgb565(50, 35, 25));
  FillRect(p, 336, 47, 292, 386, Rgb565(50, 35, 25));
  return {"GMIST", MiniGameJpeg(p)};
}

std::vector<MrgEntryData> CarveGB2Entries() {
  return {{"BeeBg", MiniGameJpeg(CarveBackground())}};
}

std::vector<MrgEntryData> CarveGame2Entries() {
  const UiPicture bees = CarveBees();
  return {{"Bee1", NtPalette(CarveClock(), 40, 40)},
          {"Bee2", NtPalette(bees, 120, 60)},
          {"Bee3", NtPalette(CarveMark("Bee3", Rgb565(220, 30, 30)))},
          {"Bee4", NtPalette(CarveNeedle())},
          {"BeeWord", NtPalette(CarveWords(), 40, 30)}};
}

std::vector<MrgEntryData> CarveGame3Entries() {
  std::vector<MrgEntryData> out;
  for (int k = 1; k <= 3; ++k)
    out.push_back({"CB00" + std::to_string(k), NtPalette(CarveCreature(k), 160, 160)});
  return out;
}

void WriteNeedleToadFiles(const std::string& root) {
  // The folders may exist under another case ("Dat"): the writes go
  // through the same case-blind lookup the client uses.
  plat::CreateDir(root + "dat");
  plat::CreateDir(root + "pic");
  if (!plat::WriteWholeFile(plat::ResolvePath(root + "dat/FireToad.dat"), FireToadFieldBytes()))
    throw std::runtime_error("cannot write the mini-game boards under " + root);
  WriteMrg(root + "pic/CatchPic.mrg",
           {{"Bee5", NtPalette(CarveMark("Bee5", Rgb565(240, 240, 60)))},
            {"Bee6", NtPalette(CarveMark("Bee6", Rgb565(240, 60, 60)))}});
  std::vector<MrgEntryData> backs;
  for (int f = 1; f <= 3; ++f)
    backs.push_back({"BG0" + std::to_string(f), MiniGameJpeg(ToadField(f))});
  WriteMrg(root + "pic/ToadBG.mrg", backs);
  std::vector<MrgEntryData> pics;
  for (int i = 0; i < 4; ++i)
    pics.push_back({"Toad0" + std::to_string(i), NtPalette(ToadFrame(i))});
  pics.push_back({"ManWalk", NtPalette(ToadWalk(), 45, 45)});
  pics.push_back({"ManSquat", NtPalette(ToadSquat(), 45, 45)});
  pics.push_back({"Fall", NtPalette(ToadFall())});
  pics.push_back({"bat", NtPalette(ToadBat(), 60, 35)});
  WriteMrg(root + "pic/ToadPic.mrg", pics);
}

}  // namespace sampledata
