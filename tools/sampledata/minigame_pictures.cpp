#include "sampledata/minigame_pictures.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "sampledata/blade_pictures.h"
#include "sampledata/catch_pictures.h"
#include "sampledata/dice_shark_pictures.h"
#include "sampledata/minigame_arena_pictures.h"
#include "sampledata/needle_toad_writer.h"
#include "sampledata/minigame_fish_pictures.h"
#include "sampledata/minigame_fruit_pictures.h"
#include "sampledata/minigame_river_pictures.h"
#include "sampledata/minigame_road_pictures.h"
#include "sampledata/minigame_wine_pictures.h"
#include "sampledata/picture_captions.h"
#include "sampledata/picture_writers.h"

namespace sampledata {

std::string MiniGameJpeg(const UiPicture& p) {
  std::vector<uint8_t> rgb(static_cast<size_t>(p.width) * p.height * 3);
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    const uint16_t c = p.pixels[i];
    rgb[i * 3] = static_cast<uint8_t>(((c >> 11) & 31) * 255 / 31);
    rgb[i * 3 + 1] = static_cast<uint8_t>(((c >> 5) & 63) * 255 / 63);
    rgb[i * 3 + 2] = static_cast<uint8_t>((c & 31) * 255 / 31);
  }
  return EncodeJpeg(p.width, p.height, rgb, 85);
}

namespace {

// Digits drawn as seven segments: a, b, c, d, e, f, g.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void DrawDigit(UiPicture& p, int32_t left, int32_t top, int32_t w, int32_t h, int digit,
               uint16_t ink) {
  const int32_t t = std::max(2, w / 6), half = h / 2;
  const uint8_t s = kSegments[digit];
  if (s & 0x01) FillRect(p, left, top, w, t, ink);
  if (s & 0x02) FillRect(p, left + w - t, top, t, half, ink);
  if (s & 0x04) FillRect(p, left + w - t, top + half, t, h - half, ink);
  if (s & 0x08) FillRect(p, left, top + h - t, w, t, ink);
  if (s & 0x10) FillRect(p, left, top + half, t, h - half, ink);
  if (s & 0x20) FillRect(p, left, top, t, half, ink);
  if (s & 0x40) FillRect(p, left, top + half - t / 2, w, t, ink);
}

void FillEllipse(UiPicture& p, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint16_t colour) {
  for (int32_t y = -ry; y <= ry; ++y)
    for (int32_t x = -rx; x <= rx; ++x)
      if (static_cast<double>(x * x) / (rx * rx) + static_cast<double>(y * y) / (ry * ry) <= 1.0)
        PutPixel(p, cx + x, cy + y, colour);
}

UiPicture Blank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

std::string Palette(const UiPicture& p) {
  return PaletteEntryFrom(p, p.width, p.height);
}


// --- the countdown board

std::vector<MrgEntryData> NumberEntries() {
  UiPicture small = Blank("Number", 240, 48);
  for (int d = 0; d < 10; ++d) DrawDigit(small, 24 * d + 4, 6, 16, 36, d, kNumberInk);
  UiPicture large = Blank("Number01", 432, 48);
  for (int d = 1; d <= 9; ++d) DrawDigit(large, 48 * (d - 1) + 9, 3, 30, 42, d, kNumberInk);
  UiPicture board = SolidPicture("NumBoard", 60, 60, kNumberBoardColour);
  FillRect(board, 0, 0, 60, kNumberBoardBorder, Rgb565(200, 160, 90));
  FillRect(board, 0, 60 - kNumberBoardBorder, 60, kNumberBoardBorder, Rgb565(200, 160, 90));
  FillRect(board, 0, 0, kNumberBoardBorder, 60, Rgb565(200, 160, 90));
  FillRect(board, 60 - kNumberBoardBorder, 0, kNumberBoardBorder, 60, Rgb565(200, 160, 90));
  return {{"Number", Palette(small)}, {"Number01", Palette(large)}, {"NumBoard", Palette(board)}};
}

// --- arrow dodging: a figure in a robe (walking, then falling) and the
// archers (walking, drawing the bow) with the arrow.

void DrawFigure(UiPicture& p, int32_t left, int32_t top, int32_t step, uint16_t robe) {
  FillEllipse(p, left + 54, top + 30, 12, 12, Rgb565(230, 190, 150));  // head
  FillRect(p, left + 40, top + 44, 28, 40, robe);                      // body
  FillRect(p, left + 42 + step, top + 84, 8, 22, Rgb565(40, 40, 40));  // legs
  FillRect(p, left + 58 - step, top + 84, 8, 22, Rgb565(40, 40, 40));
}

std::vector<MrgEntryData> DodgeEntries() {
  UiPicture archers = Blank("Dodge01", 648, 216);
  for (int f = 0; f < 6; ++f) DrawFigure(archers, 108 * f, 0, f % 3 - 1, Rgb565(150, 40, 40));
  for (int f = 0; f < 2; ++f) {
    DrawFigure(archers, 144 * f + 18, 108, 0, Rgb565(150, 40, 40));
    FillRect(archers, 144 * f + 90, 140, 6 + 10 * f, 40, Rgb565(120, 80, 30));  // the bow
  }
  // The arrow at (295, 140)-(383, 185), its point at (86, 44) of the rectangle.
  for (int i = 0; i < 40; ++i)
    FillRect(archers, 295 + 40 + i, 140 + 1 + i / 1, 3, 3, Rgb565(90, 60, 20));
  FillRect(archers, 295 + 80, 140 + 40, 6, 5, Rgb565(200, 200, 210));
  UiPicture player = Blank("Dodge02", 648, 360);
  for (int f = 0; f < 6; ++f) DrawFigure(player, 108 * f, 0, f % 3 - 1, Rgb565(40, 90, 160));
  for (int f = 0; f < 3; ++f)
    FillRect(player, 144 * f + 20, 216 + 60 + 20 * f, 100, 40 - 10 * f, Rgb565(40, 90, 160));
  return {{"Dodge01", Palette(archers)}, {"Dodge02", Palette(player)}};
}

UiPicture DodgeBackground() {
  UiPicture p = SolidPicture("Dodge", 640, 480, Rgb565(90, 120, 60));
  for (int32_t y = 0; y < 480; y += 40) FillRect(p, 0, y, 640, 3, Rgb565(80, 108, 52));
  // The border the figure's drawing lays over everything.
  FillRect(p, 0, 0, 640, 11, Rgb565(70, 50, 30));
  FillRect(p, 0, 469, 640, 11, Rgb565(70, 50, 30));
  FillRect(p, 0, 0, 11, 480, Rgb565(70, 50, 30));
  FillRect(p, 629, 0, 11, 480, Rgb565(70, 50, 30));
  return p;
}

// --- the cake search

UiPicture CakeBackground() {
  UiPicture p = SolidPicture("cakebg", 640, 480, Rgb565(120, 70, 40));
  for (int32_t y = 0; y < 480; y += 24) FillRect(p, 0, y, 640, 2, Rgb565(100, 56, 30));
  FillRect(p, 20, 70, 600, 400, Rgb565(160, 110, 60));  // the baker's table
  DrawCaption(p, 30, 440, "烧饼摊", Rgb565(250, 230, 170), 24);
  return p;
}

std::vector<MrgEntryData> CakeEntries() {
  std::vector<MrgEntryData> out;
  // Each flatbread is drawn 125 px right and 185 px down of its picture's
  // corner, over its clickable cell; the six pictures differ in their crust.
  for (int k = 1; k <= 6; ++k) {
    UiPicture p = Blank("cake" + std::to_string(k), 200, 200);
    FillEllipse(p, 157, 157, 34, 24, Rgb565(210 - 8 * k, 160 - 6 * k, 80));
    FillEllipse(p, 157 - 4 + k, 153, 20, 10, Rgb565(235, 200, 120));
    for (int s = 0; s < k; ++s) PutPixel(p, 140 + 6 * s, 150, Rgb565(60, 40, 20));
    out.push_back({p.name, Palette(p)});
  }
  UiPicture open = Blank("cakeopen", 200, 120);
  FillEllipse(open, 100, 60, 90, 50, Rgb565(225, 180, 100));
  FillEllipse(open, 100, 60, 60, 30, Rgb565(250, 230, 170));
  out.push_back({"cakeopen", Palette(open)});
  UiPicture miss = Blank("miss", 200, 60);
  FillRect(miss, 10, 10, 180, 40, Rgb565(150, 20, 20));
  DrawCaption(miss, 64, 18, "没有", Rgb565(255, 255, 255), 24);
  out.push_back({"miss", Palette(miss)});
  UiPicture start = Blank("start", 240, 60);
  FillRect(start, 0, 0, 240, 60, Rgb565(20, 110, 40));
  DrawCaption(start, 72, 16, "开始!", Rgb565(255, 255, 200), 28);
  out.push_back({"start", Palette(start)});
  for (const char* name : {"token", "tokenGB"}) {
    UiPicture token = Blank(name, 60, 80);
    FillRect(token, 5, 5, 50, 70, Rgb565(60, 60, 70));
    FillRect(token, 10, 10, 40, 60, Rgb565(110, 110, 130));
    DrawCaption(token, 18, 28, "令", Rgb565(250, 220, 90), 24);
    out.push_back({name, Palette(token)});
  }
  return out;
}

// --- the falling-ball duel

constexpr uint16_t kBallColours[7] = {
    Rgb565(220, 40, 40),  Rgb565(40, 180, 40),  Rgb565(50, 90, 230), Rgb565(230, 210, 40),
    Rgb565(200, 60, 200), Rgb565(40, 200, 210), Rgb565(240, 140, 30)};

// Two frames of 25x25 one above the other: a ball and its linked glow.
UiPicture BallPicture(const std::string& name, uint16_t colour) {
  UiPicture p = Blank(name, 25, 50);
  FillEllipse(p, 12, 12, 11, 11, colour);
  FillEllipse(p, 9, 9, 3, 3, Rgb565(255, 255, 255));
  FillEllipse(p, 12, 37, 11, 11, colour);
  FillEllipse(p, 12, 37, 5, 5, Rgb565(255, 255, 255));
  return p;
}

std::vector<MrgEntryData> BallEntries() {
  std::vector<MrgEntryData> out;
  // Colours 1..7 end in 1, 2, 4, 5, 6, 7 and 8.
  const int suffix[7] = {1, 2, 4, 5, 6, 7, 8};
  for (int k = 0; k < 7; ++k) {
    const std::string name = "MB00" + std::to_string(suffix[k]);
    out.push_back({name, Palette(BallPicture(name, kBallColours[k]))});
  }
  // Explosions: six frames of 140x150 one above the other, a growing ring.
  for (int v = 1; v <= 4; ++v) {
    UiPicture p = Blank("MB01" + std::to_string(v), 140, 900);
    for (int f = 0; f < 6; ++f) {
      const int32_t r = 10 + 9 * f;
      FillEllipse(p, 70, 150 * f + 88, r, r, kBallColours[(v * 2) % 7]);
      if (r > 14) FillEllipse(p, 70, 150 * f + 88, r - 6, r - 6, 0);
    }
    out.push_back({p.name, Palette(p)});
  }
  return out;
}

UiPicture BallBackground() {
  UiPicture p = SolidPicture("MB000", 640, 480, Rgb565(30, 30, 60));
  FillRect(p, 70, 38, 200, 375, Rgb565(10, 10, 25));
  FillRect(p, 367, 38, 200, 375, Rgb565(10, 10, 25));
  FillRect(p, 8, 60, 44, 44, Rgb565(50, 50, 90));  // the previews
  FillRect(p, 597, 60, 44, 44, Rgb565(50, 50, 90));
  FillRect(p, 275, 440, 101, 24, Rgb565(60, 40, 20));  // the clock
  return p;
}

// --- the odd-or-even dice

std::vector<MrgEntryData> DiceEntries() {
  std::vector<MrgEntryData> out;
  const int pips[6][6][2] = {{{20, 20}},
                             {{10, 10}, {30, 30}},
                             {{10, 10}, {20, 20}, {30, 30}},
                             {{10, 10}, {30, 10}, {10, 30}, {30, 30}},
                             {{10, 10}, {30, 10}, {20, 20}, {10, 30}, {30, 30}},
                             {{10, 10}, {30, 10}, {10, 20}, {30, 20}, {10, 30}, {30, 30}}};
  for (int face = 1; face <= 6; ++face) {
    UiPicture p = SolidPicture(std::to_string(face), 40, 40, Rgb565(245, 245, 235));
    for (int i = 0; i < face; ++i)
      FillEllipse(p, pips[face - 1][i][0], pips[face - 1][i][1], 3, 3,
                  face == 1 || face == 4 ? Rgb565(200, 20, 20) : Rgb565(20, 20, 20));
    out.push_back({p.name, Palette(p)});
  }
  for (int n = 0; n <= 12; ++n) {
    const std::string name = n <= 9 ? "10" + std::to_string(n) : "1" + std::to_string(n);
    UiPicture p = Blank(name, 200, 200);
    const int32_t tilt = (n % 3 - 1) * 8;
    FillRect(p, 60 + tilt, 40, 80, 120, Rgb565(120, 70, 30));
    FillRect(p, 50 + tilt, 150, 100, 16, Rgb565(90, 50, 20));
    out.push_back({name, Palette(p)});
  }
  for (const char* name : {"Throw1", "Throw1s", "Throw2", "Throw2s"}) {
    UiPicture p = CaptionButton(
        name, 138, 43, name[5] == '1' ? Rgb565(60, 120, 60) : Rgb565(40, 80, 40), "掷骰", 1);
    out.push_back({name, Palette(p)});
  }
  return out;
}

std::vector<MrgEntryData> LeaveEntries() {
  std::vector<MrgEntryData> out;
  for (const char* name : {"Leavea", "Leaveas", "Leaveb", "Leavebs"}) {
    UiPicture p = CaptionButton(
        name, 138, 43, name[5] == 'a' ? Rgb565(130, 60, 50) : Rgb565(90, 40, 30), "离开", 1);
    out.push_back({name, Palette(p)});
  }
  return out;
}

}  // namespace

std::vector<MrgEntryData> MorvGame4GameEntries() {
  std::vector<MrgEntryData> out = CakeEntries();
  out.push_back({"MB010", Palette(BallPicture("MB010", Rgb565(130, 130, 130)))});
  for (MrgEntryData& e : BladeGame4Entries()) out.push_back(std::move(e));
  for (MrgEntryData& e : FindErrorGame4Entries()) out.push_back(std::move(e));
  for (MrgEntryData& e : FlyGame4Entries()) out.push_back(std::move(e));
  for (MrgEntryData& e : RiverGame4Entries()) out.push_back(std::move(e));
  for (MrgEntryData& e : RingGame4Entries()) out.push_back(std::move(e));
  for (MrgEntryData& e : FigurineGame4Entries()) out.push_back(std::move(e));
  for (MrgEntryData& e : AssassinGame4Entries()) out.push_back(std::move(e));
  return out;
}

std::vector<UiPicture> MiniGameUiPictures() {
  std::vector<UiPicture> out;
  const struct {
    const char* name;
    const char* caption;
    bool lit;
  } buttons[] = {{"gbl001", "单", false},
                 {"gbl002", "单", true},
                 {"gbl003", "双", false},
                 {"gbl004", "双", true}};
  for (const auto& b : buttons)
    for (const char* suffix : {"", "s"}) {
      UiPicture p = CaptionButton(std::string(b.name) + suffix, 70, 45,
                                  b.lit ? Rgb565(230, 180, 40) : Rgb565(110, 90, 60), b.caption, 1);
      out.push_back(std::move(p));
    }
  return out;
}

void WriteMiniGameArchives(const std::string& root) {
  std::filesystem::create_directories(root + "pic");
  std::vector<MrgEntryData> game = NumberEntries();
  for (MrgEntryData& e : DodgeEntries()) game.push_back(std::move(e));
  // The jigsaw and the arena games add theirs to each archive.
  const auto add = [](std::vector<MrgEntryData> to, std::vector<MrgEntryData> more) {
    for (MrgEntryData& e : more) to.push_back(std::move(e));
    return to;
  };
  WriteMrg(root + "pic/MorvGame.mrg",
           add(add(add(std::move(game), MorvGameArenaEntries()), HitLightGameEntries()),
               DrinkGameEntries()));
  WriteMrg(root + "pic/MorvGB.mrg",
           add({{"Dodge", MiniGameJpeg(DodgeBackground())}, HitLightBackgroundEntry(),
                DrinkBackgroundEntry()},
               MorvGBArenaEntries()));
  WriteMrg(root + "pic/MorvGame3.mrg",
           add(add(BallEntries(), MorvGame3ArenaEntries()), CarveGame3Entries()));
  WriteMrg(root + "pic/MorvGB3.mrg",
           add({{"cakebg", MiniGameJpeg(CakeBackground())}, {"MB000", MiniGameJpeg(BallBackground())},
                BladeBackgroundEntry(), FindErrorBackgroundEntry(),
                FlyBackgroundEntry()},
               add(add(MorvGB3ArenaEntries(), RiverGB3Entries()),
                   add(FigurineGB3Entries(), AssassinGB3Entries()))));
  WriteMrg(root + "pic/MorvGB2.mrg", add(MorvGB2ArenaEntries(), CarveGB2Entries()));
  WriteMrg(root + "pic/MorvGame2.mrg", add(MorvGame2ArenaEntries(), CarveGame2Entries()));
  WriteNeedleToadFiles(root);
  WriteCatchPictures(root);
  UiPicture felt = SolidPicture("BG2", 800, 600, Rgb565(20, 90, 50));
  FillRect(felt, 280, 0, 240, 220, Rgb565(30, 110, 60));
  DrawCaption(felt, 560, 40, "猜单双", Rgb565(250, 230, 170), 28);
  WriteMrg(root + "pic/GambleB2.mrg", {{"BG2", MiniGameJpeg(felt)}});
  WriteMrg(root + "pic/Gamble2.mrg", add(DiceEntries(), DiceGamble2Entries()));
  WriteMrg(root + "pic/Gamble1.mrg", add(LeaveEntries(), DiceGamble1Entries()));
  WriteDiceBackgrounds(root);
  WriteFishArchives(root);
  WriteFruitArchives(root);
}

}  // namespace sampledata
