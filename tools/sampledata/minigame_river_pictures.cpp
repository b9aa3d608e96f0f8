#include "sampledata/minigame_river_pictures.h"

#include <string>

#include "sampledata/minigame_pictures.h"
#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

UiPicture RiverBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

MrgEntryData RiverPalette(const UiPicture& p, int32_t frameWidth = 0) {
  return {p.name, PaletteEntryFrom(p, frameWidth > 0 ? frameWidth : p.width, p.height)};
}

// A standing figure 50x100: head, robe in the person's colour, and the
// first character of his title on the robe.
UiPicture RiverFigure(const std::string& name, uint16_t robe, const char* title, bool facesLeft) {
  UiPicture p = RiverBlank(name, 50, 100);
  FillRect(p, 17, 4, 16, 16, Rgb565(240, 200, 160));
  FillRect(p, 10, 22, 30, 70, robe);
  FillRect(p, facesLeft ? 12 : 32, 10, 6, 4, Rgb565(20, 20, 20));
  DrawCaption(p, 14, 40, title, Rgb565(255, 255, 255), 22);
  return p;
}

const struct {
  const char* title;
  uint16_t robe;
} kRiverPeople[8] = {
    {"侠", Rgb565(40, 120, 200)},  {"盗", Rgb565(60, 60, 60)},   {"师", Rgb565(150, 110, 40)},
    {"女", Rgb565(230, 120, 170)}, {"女", Rgb565(220, 90, 150)}, {"母", Rgb565(180, 60, 120)},
    {"男", Rgb565(70, 150, 70)},   {"男", Rgb565(50, 130, 50)},
};

}  // namespace

std::vector<MrgEntryData> RiverGame4Entries() {
  std::vector<MrgEntryData> out;
  for (int i = 0; i < 8; ++i) {
    const std::string n = std::to_string(i + 1);
    out.push_back(
        RiverPalette(RiverFigure("LRole" + n, kRiverPeople[i].robe, kRiverPeople[i].title, false)));
    out.push_back(
        RiverPalette(RiverFigure("RRole" + n, kRiverPeople[i].robe, kRiverPeople[i].title, true)));
  }
  // Two-frame strips: the blow raised, then landed.
  const int32_t strips[3][2] = {{148, 111}, {156, 128}, {160, 116}};
  for (int i = 0; i < 3; ++i) {
    UiPicture p = RiverBlank("Hit" + std::to_string(i + 1), strips[i][0], strips[i][1]);
    const int32_t half = strips[i][0] / 2;
    FillRect(p, 10, 10, half - 20, strips[i][1] - 20, Rgb565(200, 40, 40));
    FillRect(p, half + 10, 30, half - 20, strips[i][1] - 40, Rgb565(240, 120, 40));
    out.push_back(RiverPalette(p));
  }
  UiPicture fight = RiverBlank("RFight", 60, 40);
  FillRect(fight, 0, 15, 60, 10, Rgb565(250, 220, 60));
  out.push_back(RiverPalette(fight));
  UiPicture raft = RiverBlank("RBoat", 200, 90);
  for (int32_t x = 0; x < 200; x += 20) FillRect(raft, x + 1, 60, 18, 30, Rgb565(140, 90, 40));
  out.push_back(RiverPalette(raft));
  out.push_back(RiverPalette(CaptionButton("RPButton", 42, 42, Rgb565(160, 120, 60), "渡", 1)));
  return out;
}

std::vector<MrgEntryData> RingGame4Entries() {
  std::vector<MrgEntryData> out;
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1);
    UiPicture stand = RiverFigure("IFMana" + n, Rgb565(60 + 30 * i, 80, 160), "武", false);
    out.push_back(RiverPalette(stand));
    UiPicture fallen = RiverBlank("IFManb" + n, 100, 50);
    FillRect(fallen, 0, 15, 100, 20, Rgb565(60 + 30 * i, 80, 160));
    out.push_back(RiverPalette(fallen));
  }
  out.push_back(RiverPalette(RiverFigure("IFMan", Rgb565(200, 60, 60), "我", false)));
  // Sixteen ring frames of 35x35, each a ring with one more step gone.
  UiPicture rings = RiverBlank("IFLife", 35 * 16, 35);
  for (int f = 0; f < 16; ++f)
    for (int step = 0; step < 16 - f; ++step)
      FillRect(rings, f * 35 + 2 + 2 * step, 14, 2, 7, kRingColour);
  out.push_back(RiverPalette(rings));
  UiPicture round = RiverBlank("IFRound", 128, 63);
  FillRect(round, 10, 25, 43, 13, Rgb565(250, 240, 120));
  FillRect(round, 73, 20, 43, 23, Rgb565(250, 240, 120));
  out.push_back(RiverPalette(round));
  return out;
}

std::vector<MrgEntryData> RiverGB3Entries() {
  UiPicture river = SolidPicture("RBG", 800, 600, Rgb565(70, 150, 60));
  // The river runs from the top right down to the bottom left, between the
  // banks the people stand on.
  for (int32_t y = 0; y < 600; ++y) FillRect(river, 330 - y / 6, y, 230, 1, kRiverWater);
  DrawCaption(river, 600, 540, "渡河", Rgb565(250, 240, 200), 28);
  // The river crossing's intro shares "GMIST" with the spot-the-difference
  // game, which writes it.
  UiPicture hall = SolidPicture("IFBG", 800, 600, Rgb565(90, 70, 50));
  FillRect(hall, 80, 420, 640, 180, Rgb565(120, 100, 70));
  return {
      {"RBG", MiniGameJpeg(river)}, {"IFBG", MiniGameJpeg(hall)}};
}

std::vector<UiPicture> RiverAndTicketUiPictures() {
  std::vector<UiPicture> out;
  UiPicture ticket = SolidPicture("flw001", 200, 100, Rgb565(90, 50, 30));
  FillRect(ticket, 2, 2, 196, 96, Rgb565(120, 70, 40));
  for (int32_t x : {31, 76, 120}) FillRect(ticket, x, 30, 34, 24, Rgb565(30, 20, 10));
  out.push_back(std::move(ticket));
  out.push_back(CaptionButton("RPBtns", 42, 42, Rgb565(160, 120, 60), "渡", 1));
  return out;
}

}  // namespace sampledata
