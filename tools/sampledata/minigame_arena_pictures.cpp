#include "sampledata/minigame_arena_pictures.h"

#include <cstdint>

#include "sampledata/minigame_pictures.h"
#include "sampledata/picture_captions.h"
#include "sampledata/picture_writers.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

UiPicture ArenaBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

void ArenaEllipse(UiPicture& p, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint16_t colour) {
  for (int32_t y = -ry; y <= ry; ++y)
    for (int32_t x = -rx; x <= rx; ++x)
      if (static_cast<double>(x * x) / (rx * rx) + static_cast<double>(y * y) / (ry * ry) <= 1.0)
        PutPixel(p, cx + x, cy + y, colour);
}

std::string ArenaPalette(const UiPicture& p) {
  return PaletteEntryFrom(p, p.width, p.height);
}

// --- the jigsaw: fifteen landscapes, one per name "aYb": the row a sets
// the season's colours, b the shapes. Bands of 48 pixels alternate in
// shade so that every piece shows where it belongs.

struct Season {
  uint16_t Sky, Hill, Ground, Sun;
};

Season SeasonOf(char row) {
  switch (row) {
    case '1':
      return {Rgb565(120, 170, 230), Rgb565(60, 140, 70), Rgb565(150, 120, 70),
              Rgb565(250, 220, 80)};
    case '2':
      return {Rgb565(240, 170, 110), Rgb565(160, 90, 40), Rgb565(110, 70, 40),
              Rgb565(250, 120, 60)};
    default:
      return {Rgb565(40, 50, 110), Rgb565(200, 210, 230), Rgb565(90, 100, 120),
              Rgb565(240, 240, 200)};
  }
}

UiPicture JigsawPicture(const std::string& name) {
  const Season s = SeasonOf(name[0]);
  const int k = name[2] - '0';
  UiPicture p = SolidPicture(name, 320, 480, s.Sky);
  // The hills: k peaks.
  for (int32_t x = 0; x < 320; ++x) {
    const int32_t phase = (x * k * 2) % 320;
    const int32_t rise = phase < 160 ? phase : 320 - phase;
    FillRect(p, x, 300 - rise / 2, 1, 480, s.Hill);
  }
  FillRect(p, 0, 380, 320, 100, s.Ground);
  ArenaEllipse(p, 60 + 40 * k, 90, 36, 36, s.Sun);
  // A pagoda or a tree by the picture's number.
  FillRect(p, 200 - 10 * k, 250, 40, 130, Rgb565(120, 40, 30));
  FillRect(p, 185 - 10 * k, 240, 70, 14, Rgb565(60, 30, 20));
  FillRect(p, 190 - 10 * k, 200, 60, 12, Rgb565(60, 30, 20));
  // Faint stripes every 48 rows and 64 columns tell the cells apart.
  for (int32_t y = 0; y < 480; y += 96) FillRect(p, 0, y, 320, 3, Rgb565(255, 255, 255));
  for (int32_t x = 0; x < 320; x += 128) FillRect(p, x, 0, 3, 480, Rgb565(30, 30, 30));
  DrawCaption(p, 110, 420, name, Rgb565(255, 255, 255), 40);
  return p;
}

// The thumbnail: the picture at three tenths.
UiPicture JigsawThumb(const std::string& name) {
  const UiPicture full = JigsawPicture(name);
  const std::string thumbName = name.substr(0, 1) + "S" + name.substr(2);
  UiPicture t = ArenaBlank(thumbName, 96, 144);
  for (int32_t y = 0; y < 144; ++y)
    for (int32_t x = 0; x < 96; ++x) {
      const uint16_t c = full.pixels[static_cast<size_t>(y * 10 / 3) * 320 + x * 10 / 3];
      PutPixel(t, x, y, c == 0 ? 1 : c);
    }
  for (int32_t x = 0; x < 96; ++x) {
    PutPixel(t, x, 0, Rgb565(250, 230, 80));
    PutPixel(t, x, 143, Rgb565(250, 230, 80));
  }
  for (int32_t y = 0; y < 144; ++y) {
    PutPixel(t, 0, y, Rgb565(250, 230, 80));
    PutPixel(t, 95, y, Rgb565(250, 230, 80));
  }
  return t;
}

constexpr const char* kJigsawNames[] = {"1Y1", "1Y2", "1Y3", "1Y4", "1Y5", "2Y1", "2Y2", "2Y3",
                                        "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y4", "3Y5"};

// --- the birds: a grove with four cages at the corners.

UiPicture BirdBackground() {
  UiPicture p = SolidPicture("GrabBird", 640, 480, Rgb565(110, 160, 90));
  for (int32_t y = 0; y < 480; y += 32) FillRect(p, 0, y, 640, 2, Rgb565(100, 148, 80));
  for (int i = 0; i < 6; ++i) {
    FillRect(p, 170 + 55 * i, 150 + (i % 2) * 60, 14, 200, Rgb565(100, 70, 40));
    ArenaEllipse(p, 177 + 55 * i, 140 + (i % 2) * 60, 40, 34, Rgb565(50, 120, 50));
  }
  FillRect(p, 0, 0, 640, 11, Rgb565(70, 50, 30));
  FillRect(p, 0, 469, 640, 11, Rgb565(70, 50, 30));
  FillRect(p, 0, 0, 11, 480, Rgb565(70, 50, 30));
  FillRect(p, 629, 0, 11, 480, Rgb565(70, 50, 30));
  return p;
}

// "Bird01": 8 frames of 60 across; rows of 58 for up or down, left, right.
UiPicture BirdSprite() {
  UiPicture p = ArenaBlank("Bird01", 480, 174);
  const uint16_t body = Rgb565(200, 60, 40), wing = Rgb565(120, 40, 30),
                 beak = Rgb565(250, 200, 40);
  for (int row = 0; row < 3; ++row)
    for (int f = 0; f < 8; ++f) {
      const int32_t left = 60 * f, top = 58 * row;
      ArenaEllipse(p, left + 29, top + 30, 12, 16, body);
      const int32_t flap = (f % 4) * 5;
      FillRect(p, left + 6, top + 14 + flap, 14, 6, wing);
      FillRect(p, left + 40, top + 14 + flap, 14, 6, wing);
      const int32_t beakX = row == 1 ? left + 14 : row == 2 ? left + 40 : left + 27;
      FillRect(p, beakX, top + 22, 6, 4, beak);
    }
  return p;
}

// "Bird02": cage i (1..4) in row 116 x (i - 1), plain at x 0, lit at 110.
UiPicture CageSprite() {
  UiPicture p = ArenaBlank("Bird02", 220, 464);
  for (int c = 0; c < 4; ++c)
    for (int lit = 0; lit < 2; ++lit) {
      const int32_t left = 110 * lit, top = 116 * c;
      const uint16_t bar = lit ? Rgb565(255, 230, 60) : Rgb565(150, 110, 50);
      FillRect(p, left + 5, top + 5, 100, 8, bar);
      FillRect(p, left + 5, top + 103, 100, 8, bar);
      for (int32_t x = 5; x <= 97; x += 13) FillRect(p, left + x, top + 5, 4, 106, bar);
    }
  return p;
}

// --- the frame strips the arena games lay over their field: the left and
// right strips side by side, the top and bottom ones one above the other.

std::vector<MrgEntryData> FrameStripEntries() {
  const uint16_t wood = Rgb565(90, 60, 30), edge = Rgb565(150, 110, 60);
  UiPicture lr = SolidPicture("LRframe", 22, 480, wood);
  FillRect(lr, 9, 0, 2, 480, edge);
  FillRect(lr, 11, 0, 2, 480, edge);
  UiPicture ud = SolidPicture("UDframe", 618, 22, wood);
  FillRect(ud, 0, 9, 618, 2, edge);
  FillRect(ud, 0, 11, 618, 2, edge);
  return {{"LRframe", ArenaPalette(lr)}, {"UDframe", ArenaPalette(ud)}};
}

// --- paper cutting: a workbench, the ruler and the stack of sheets, the
// marker, the waiting cutter, the knife, the chips and the two verdicts.

UiPicture PaperBackground() {
  UiPicture p = SolidPicture("CutPaper", 640, 480, Rgb565(150, 110, 70));
  for (int32_t y = 0; y < 480; y += 30) FillRect(p, 0, y, 640, 2, Rgb565(135, 98, 60));
  FillRect(p, 20, 100, 110, 260, Rgb565(110, 80, 50));  // the cutting board
  return p;
}

std::vector<MrgEntryData> PaperEntries() {
  std::vector<MrgEntryData> out;
  // "Cut03": the ruler at x 2..42, the stack of ten sheets at 43..70.
  UiPicture paper = ArenaBlank("Cut03", 72, 236);
  FillRect(paper, 2, 0, 40, 236, Rgb565(200, 170, 90));
  for (int32_t y = 0; y < 236; y += 10) FillRect(paper, 2, y, y % 50 == 0 ? 20 : 10, 2, Rgb565(60, 40, 20));
  FillRect(paper, 43, 7, 27, 229, Rgb565(245, 240, 225));
  for (int32_t y = 7; y < 236; y += 8) FillRect(paper, 43, y, 27, 1, Rgb565(200, 60, 60));
  out.push_back({"Cut03", ArenaPalette(paper)});
  UiPicture marker = ArenaBlank("Cut06", 37, 13);
  for (int32_t x = 0; x < 37; ++x) FillRect(marker, x, 6 - x / 6, 1, 1 + x / 3, Rgb565(240, 40, 40));
  out.push_back({"Cut06", ArenaPalette(marker)});
  UiPicture wait = ArenaBlank("WaitCut", 1560, 260);
  for (int f = 0; f < 4; ++f) {
    ArenaEllipse(wait, 390 * f + 195, 70, 30, 30, Rgb565(230, 190, 150));
    FillRect(wait, 390 * f + 160, 100, 70, 110, Rgb565(60, 90, 150));
    FillRect(wait, 390 * f + 230, 120 + 8 * f, 60, 10, Rgb565(180, 180, 190));
  }
  out.push_back({"WaitCut", ArenaPalette(wait)});
  UiPicture knife = ArenaBlank("BigCut", 1080, 300);
  for (int k = 0; k < 3; ++k) {
    FillRect(knife, 360 * k + 40, 120 + 30 * k, 240, 24, Rgb565(210, 210, 220));
    FillRect(knife, 360 * k + 280, 116 + 30 * k, 60, 32, Rgb565(90, 50, 20));
  }
  out.push_back({"BigCut", ArenaPalette(knife)});
  UiPicture chips = ArenaBlank("Cut05", 768, 212);
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < 6; ++i)
      FillRect(chips, 192 * c + 20 + 25 * i, 30 + 35 * c + (i % 3) * 20, 14, 8, Rgb565(245, 240, 225));
  out.push_back({"Cut05", ArenaPalette(chips)});
  for (const char* name : {"Cut01", "Cut02"}) {
    UiPicture fail = ArenaBlank(name, 300, 120);
    FillRect(fail, 0, 0, 300, 120, Rgb565(150, 20, 20));
    DrawCaption(fail, 90, 30, name[4] == '1' ? "失败" : "失敗", Rgb565(255, 255, 255), 56);
    out.push_back({name, ArenaPalette(fail)});
  }
  UiPicture done = ArenaBlank("Cut04", 300, 120);
  FillRect(done, 0, 0, 300, 120, Rgb565(20, 120, 40));
  DrawCaption(done, 90, 30, "成功", Rgb565(255, 255, 200), 56);
  out.push_back({"Cut04", ArenaPalette(done)});
  return out;
}

// A plain field for a game's background, with its border strips.
UiPicture ArenaField(const std::string& name, uint16_t ground, uint16_t stripe) {
  UiPicture p = SolidPicture(name, 640, 480, ground);
  for (int32_t y = 0; y < 480; y += 40) FillRect(p, 0, y, 640, 3, stripe);
  FillRect(p, 0, 0, 640, 11, Rgb565(70, 50, 30));
  FillRect(p, 0, 469, 640, 11, Rgb565(70, 50, 30));
  FillRect(p, 0, 0, 11, 480, Rgb565(70, 50, 30));
  FillRect(p, 629, 0, 11, 480, Rgb565(70, 50, 30));
  return p;
}

// A figure standing in a cell: a head, a robe and two legs.
void ArenaFigure(UiPicture& p, int32_t left, int32_t top, int32_t w, int32_t h, uint16_t robe,
                 int32_t step) {
  ArenaEllipse(p, left + w / 2, top + h / 5, w / 7, w / 7, Rgb565(230, 190, 150));
  FillRect(p, left + w / 3, top + h / 5 + w / 7, w / 3, h / 2, robe);
  FillRect(p, left + w / 3 + step, top + h * 7 / 10 + w / 7 - 2, w / 8, h / 4, Rgb565(40, 40, 40));
  FillRect(p, left + w * 2 / 3 - w / 8 - step, top + h * 7 / 10 + w / 7 - 2, w / 8, h / 4,
           Rgb565(40, 40, 40));
}

// --- flying stones: the logs, the rocks, the spikes and the jumper.

std::vector<MrgEntryData> StoneEntries() {
  const uint16_t bark = Rgb565(120, 80, 40), rock = Rgb565(120, 120, 130);
  UiPicture trunk = ArenaBlank("trunk", 172, 68);
  FillRect(trunk, 0, 4, 168, 26, bark);
  FillRect(trunk, 0, 38, 172, 26, Rgb565(90, 50, 30));  // the trap log
  for (int32_t x = 10; x < 160; x += 30) FillRect(trunk, x, 12, 12, 3, Rgb565(80, 50, 25));
  UiPicture rock1 = ArenaBlank("rock_01", 221, 282);
  for (int f = 0; f < 3; ++f) ArenaEllipse(rock1, 94, 94 * f + 50, 90, 40 - 4 * f, rock);
  FillRect(rock1, 190, 0, 28, 172, Rgb565(90, 50, 30));  // the sprung trap log
  UiPicture rock2 = ArenaBlank("rock_02", 186, 83);
  ArenaEllipse(rock2, 93, 45, 90, 36, Rgb565(100, 100, 110));
  UiPicture spikes = ArenaBlank("rock_03", 617, 74);
  for (int i = 0; i < 17; ++i)
    for (int32_t y = 0; y < 60; ++y) FillRect(spikes, 36 * i + 8 + y / 5, y, 24 - 2 * (y / 5), 1, rock);
  UiPicture jumper = ArenaBlank("Jump01", 432, 252);
  for (int f = 0; f < 6; ++f) {
    ArenaFigure(jumper, 72 * f, 0, 72, 84, Rgb565(40, 90, 160), f % 3 - 1);
    ArenaFigure(jumper, 72 * f, 84, 72, 84, Rgb565(40, 90, 160), 1 - f % 3);
  }
  for (int f = 0; f < 6; ++f) ArenaFigure(jumper, 72 * f, 168, 72, 84, Rgb565(60, 110, 180), 0);
  // The jump poses after the four idle frames raise an arm on the side
  // they jump to: right at x 288..360, left at 360..432.
  FillRect(jumper, 288 + 50, 168 + 10, 8, 20, kJumpArm);
  FillRect(jumper, 360 + 14, 168 + 10, 8, 20, kJumpArm);
  return {{"trunk", ArenaPalette(trunk)},   {"rock_01", ArenaPalette(rock1)},
          {"rock_02", ArenaPalette(rock2)}, {"rock_03", ArenaPalette(spikes)},
          {"Jump01", ArenaPalette(jumper)}};
}

// --- the poison pot: five creatures, the scenery, the pot and the hand.

std::vector<MrgEntryData> PoisonEntries() {
  constexpr uint16_t kColours[5] = {Rgb565(60, 160, 60), Rgb565(160, 60, 160),
                                    Rgb565(200, 160, 40), Rgb565(60, 60, 200),
                                    Rgb565(200, 60, 40)};
  // Rows by kind (left / right): 0 at 120/180, 1 at 0/60, 2 at 360/420,
  // 3 at 240/300, 4 at 480/540.
  constexpr int32_t kRows[5] = {120, 0, 360, 240, 480};
  UiPicture creatures = ArenaBlank("Poison01", 368, 600);
  for (int k = 0; k < 5; ++k)
    for (int side = 0; side < 2; ++side)
      for (int f = 0; f < 4; ++f) {
        const int32_t top = kRows[k] + 60 * side, left = 92 * f;
        ArenaEllipse(creatures, left + 46, top + 32, 28 - 2 * k, 14 + k, kColours[k]);
        FillRect(creatures, side ? left + 68 : left + 16, top + 26, 6, 6, Rgb565(20, 20, 20));
        FillRect(creatures, left + 30 + 4 * (f % 2), top + 46, 4, 8, kColours[k]);
      }
  UiPicture scenery = ArenaBlank("Poison02", 1135, 252);
  for (int i = 0; i < 5; ++i) {
    ArenaEllipse(scenery, 227 * i + 60, 200, 50, 40, Rgb565(40, 110, 50));
    ArenaEllipse(scenery, 227 * i + 170, 210, 40, 30, Rgb565(50, 120, 60));
  }
  UiPicture pot = ArenaBlank("Poison03", 605, 94);
  for (int f = 0; f < 5; ++f) {
    ArenaEllipse(pot, 105 * f + 52, 56, 44, 34, Rgb565(70, 70, 80));
    if (f > 0) ArenaEllipse(pot, 105 * f + 52, 30, 10 * f, 6, Rgb565(120, 220, 90));
  }
  FillRect(pot, 525, 0, 80, 80, Rgb565(200, 180, 120));
  UiPicture hand = ArenaBlank("Poison04", 448, 64);
  for (int c = 0; c < 7; ++c) {
    const int32_t grip = c < 5 ? c * 3 : 12;
    FillRect(hand, 64 * c + 18, 24 + grip / 2, 28, 26 - grip / 2, Rgb565(230, 190, 150));
    for (int i = 0; i < 4; ++i)
      FillRect(hand, 64 * c + 18 + 7 * i, 6 + grip, 5, 18 - grip / 2, Rgb565(230, 190, 150));
  }
  return {{"Poison01", ArenaPalette(creatures)}, {"Poison02", ArenaPalette(scenery)},
          {"Poison03", ArenaPalette(pot)},       {"Poison04", ArenaPalette(hand)}};
}

// --- the doctor: patients, their remains and ghosts, angels, the jar,
// the needle and the health bar.

std::vector<MrgEntryData> DoctorEntries() {
  std::vector<MrgEntryData> out;
  const char* living[3] = {"PMLeft", "PMMid", "PMMRight"};
  const char* dead[3] = {"SKL", "SKM", "SKR"};
  for (int k = 0; k < 3; ++k) {
    UiPicture p = ArenaBlank(living[k], 80, 540);
    for (int f = 0; f < 6; ++f) {
      FillRect(p, 5, 90 * f + 50, 70, 30, Rgb565(240, 240, 240));  // the bed sheet
      ArenaEllipse(p, 20, 90 * f + 48 - f % 2, 10, 10, Rgb565(230, 190, 150));
    }
    out.push_back({p.name, ArenaPalette(p)});
    UiPicture d = ArenaBlank(dead[k], 80, 90);
    FillRect(d, 5, 50, 70, 30, Rgb565(150, 150, 150));
    ArenaEllipse(d, 20, 48, 10, 10, Rgb565(220, 220, 210));
    out.push_back({d.name, ArenaPalette(d)});
  }
  UiPicture ghost = ArenaBlank("Ghost", 80, 540);
  for (int f = 0; f < 6; ++f) ArenaEllipse(ghost, 40, 90 * f + 45, 20, 30 + f, Rgb565(200, 220, 255));
  out.push_back({"Ghost", ArenaPalette(ghost)});
  UiPicture angel = ArenaBlank("Angel", 75, 630);
  for (int f = 0; f < 7; ++f) {
    ArenaFigure(angel, 0, 90 * f, 75, 90, Rgb565(250, 250, 250), 0);
    FillRect(angel, 2, 90 * f + 25 + f % 3 * 3, 16, 20, Rgb565(255, 240, 180));
    FillRect(angel, 57, 90 * f + 25 + f % 3 * 3, 16, 20, Rgb565(255, 240, 180));
  }
  out.push_back({"Angel", ArenaPalette(angel)});
  UiPicture jar = ArenaBlank("PosCan", 50, 280);
  for (int f = 0; f < 4; ++f) ArenaEllipse(jar, 25, 70 * f + 40 - f, 20, 26, Rgb565(160, 90, 40));
  out.push_back({"PosCan", ArenaPalette(jar)});
  UiPicture needle = ArenaBlank("Sword", 30, 100);
  for (int f = 0; f < 2; ++f) FillRect(needle, 13 + f, 50 * f + 2, 4, 46, Rgb565(210, 210, 220));
  out.push_back({"Sword", ArenaPalette(needle)});
  out.push_back({"LifeBar", ArenaPalette(SolidPicture("LifeBar", 50, 5, Rgb565(220, 30, 30)))});
  return out;
}

// --- the eagles: three valley pictures, the eagle and the man.

std::vector<MrgEntryData> EagleEntries() {
  UiPicture eagle = ArenaBlank("Eagle", 1280, 320);
  for (int row = 0; row < 2; ++row)
    for (int f = 0; f < 8; ++f) {
      const int32_t left = 160 * f, top = 160 * row, flap = (f % 4) * 8;
      ArenaEllipse(eagle, left + 80, top + 80, 40, 18, Rgb565(110, 70, 30));
      FillRect(eagle, left + 10, top + 50 + flap, 60, 10, Rgb565(90, 55, 25));
      FillRect(eagle, left + 90, top + 50 + flap, 60, 10, Rgb565(90, 55, 25));
      FillRect(eagle, row == 0 ? left + 118 : left + 30, top + 74, 12, 8, Rgb565(240, 200, 40));
    }
  UiPicture man = ArenaBlank("EagleMan", 248, 186);
  for (int i = 0; i < 4; ++i) {
    ArenaFigure(man, 62 * i, 0, 62, 62, Rgb565(160, 40, 40), 0);
    ArenaFigure(man, 62 * i, 62, 62, 62, Rgb565(160, 40, 40), 2);
    ArenaFigure(man, 62 * i, 124, 62, 62, Rgb565(160, 40, 40), i % 2 ? 3 : -3);
  }
  FillRect(man, 140, 100, 14, 18, Rgb565(240, 60, 60));  // the life icon
  return {{"Eagle", ArenaPalette(eagle)}, {"EagleMan", ArenaPalette(man)}};
}

std::vector<MrgEntryData> ValleyEntries() {
  std::vector<MrgEntryData> out;
  const uint16_t sky[3] = {Rgb565(150, 190, 230), Rgb565(130, 170, 220), Rgb565(200, 220, 250)};
  const char* names[3] = {"m1", "m2", "m3"};
  for (int i = 0; i < 3; ++i) {
    UiPicture p = SolidPicture(names[i], 640, 480, sky[i]);
    FillRect(p, 0, 0, 90 + 20 * i, 480, Rgb565(100, 90, 80));
    FillRect(p, 550 - 20 * i, 0, 90 + 20 * i, 480, Rgb565(90, 80, 70));
    for (int32_t y = 20; y < 480; y += 120) FillRect(p, 80 + 20 * i, y, 30, 12, Rgb565(60, 120, 60));
    out.push_back({names[i], MiniGameJpeg(p)});
  }
  return out;
}

}  // namespace

std::vector<MrgEntryData> MorvGame4ArenaEntries() {
  std::vector<MrgEntryData> out;
  for (const char* name : kJigsawNames) {
    UiPicture t = JigsawThumb(name);
    out.push_back({t.name, ArenaPalette(t)});
  }
  return out;
}

std::vector<MrgEntryData> MorvGB3ArenaEntries() {
  std::vector<MrgEntryData> out;
  for (const char* name : kJigsawNames) out.push_back({name, MiniGameJpeg(JigsawPicture(name))});
  UiPicture ward = ArenaField("HosBack", Rgb565(200, 200, 180), Rgb565(190, 190, 170));
  FillRect(ward, 11, 300, 618, 169, Rgb565(150, 120, 90));
  out.push_back({"HosBack", MiniGameJpeg(ward)});
  return out;
}

std::vector<MrgEntryData> MorvGBArenaEntries() {
  return {{"GrabBird", MiniGameJpeg(BirdBackground())},
          {"CutPaper", MiniGameJpeg(PaperBackground())},
          {"LightJump", MiniGameJpeg(ArenaField("LightJump", Rgb565(120, 150, 190), Rgb565(110, 140, 180)))},
          {"PoisonBG", MiniGameJpeg(ArenaField("PoisonBG", Rgb565(90, 110, 60), Rgb565(80, 100, 55)))}};
}

std::vector<MrgEntryData> MorvGameArenaEntries() {
  std::vector<MrgEntryData> out = {{"Bird01", ArenaPalette(BirdSprite())},
                                   {"Bird02", ArenaPalette(CageSprite())}};
  for (MrgEntryData& e : FrameStripEntries()) out.push_back(std::move(e));
  for (MrgEntryData& e : PaperEntries()) out.push_back(std::move(e));
  for (MrgEntryData& e : StoneEntries()) out.push_back(std::move(e));
  for (MrgEntryData& e : PoisonEntries()) out.push_back(std::move(e));
  return out;
}

std::vector<MrgEntryData> MorvGame3ArenaEntries() {
  return DoctorEntries();
}

std::vector<MrgEntryData> MorvGB2ArenaEntries() {
  return ValleyEntries();
}

std::vector<MrgEntryData> MorvGame2ArenaEntries() {
  return EagleEntries();
}

uint16_t JigsawSampleColour(const std::string& name, int32_t x, int32_t y) {
  const UiPicture p = JigsawPicture(name);
  return p.pixels[static_cast<size_t>(y) * 320 + x];
}

}  // namespace sampledata
