#include "sampledata/dice_shark_pictures.h"

#include <algorithm>
#include <filesystem>

#include "sampledata/minigame_pictures.h"
#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kFelt = Rgb565(24, 96, 56), kFeltLine = Rgb565(230, 210, 150),
                   kCellFace = Rgb565(34, 120, 70), kInkDark = Rgb565(30, 24, 16),
                   kWater = Rgb565(40, 110, 170), kDeep = Rgb565(20, 60, 130);

MrgEntryData DiceWhole(const UiPicture& p) {
  return {p.name, PaletteEntryFrom(p, p.width, p.height)};
}

MrgEntryData DiceSheet(const UiPicture& p, int32_t frameW, int32_t frameH) {
  return {p.name, PaletteEntryFrom(p, frameW, frameH)};
}

void DiceDisc(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t c) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) PutPixel(p, cx + x, cy + y, c);
}

void Outline(UiPicture& p, int32_t l, int32_t t, int32_t w, int32_t h, uint16_t c) {
  FillRect(p, l, t, w, 2, c);
  FillRect(p, l, t + h - 2, w, 2, c);
  FillRect(p, l, t, 2, h, c);
  FillRect(p, l + w - 2, t, 2, h, c);
}

// A die face of 30 x 30 with its pips.
UiPicture Face(const std::string& name, int face) {
  static const int pips[6][6][2] = {{{15, 15}},
                                    {{8, 8}, {22, 22}},
                                    {{8, 8}, {15, 15}, {22, 22}},
                                    {{8, 8}, {22, 8}, {8, 22}, {22, 22}},
                                    {{8, 8}, {22, 8}, {15, 15}, {8, 22}, {22, 22}},
                                    {{8, 7}, {22, 7}, {8, 15}, {22, 15}, {8, 23}, {22, 23}}};
  UiPicture p = SolidPicture(name, 30, 30, Rgb565(245, 245, 235));
  Outline(p, 0, 0, 30, 30, Rgb565(150, 150, 140));
  for (int i = 0; i < face; ++i)
    DiceDisc(p, pips[face - 1][i][0], pips[face - 1][i][1], 3,
             face == 1 || face == 4 ? Rgb565(200, 20, 20) : kInkDark);
  return p;
}

// The cup: a brown bell of 110 x 100 over a transparent back, tilted a
// little for the shaking frames.
UiPicture Cup(const std::string& name, int32_t tilt) {
  UiPicture p = SolidPicture(name, 110, 100, 0);
  for (int32_t y = 0; y < 100; ++y) {
    const int32_t half = 25 + y * 28 / 100;
    const int32_t cx = 55 + tilt * (100 - y) / 100;
    FillRect(p, cx - half, y, 2 * half, 1, y < 8 ? Rgb565(160, 100, 50) : Rgb565(130, 75, 35));
  }
  FillRect(p, 10, 92, 90, 8, Rgb565(90, 50, 20));
  return p;
}

UiPicture DiceButton(const std::string& name, bool pressed, const char* caption) {
  return CaptionButton(name, 138, 43, pressed ? Rgb565(120, 70, 20) : Rgb565(190, 120, 40), caption,
                       1);
}

UiPicture DiceBackground(const std::string& name, const char* title) {
  UiPicture p = SolidPicture(name, 800, 600, kFelt);
  FillRect(p, 140, 145, 490, 255, Rgb565(20, 80, 46));
  const std::vector<DiceCellRect>& cells = DiceTableCells();
  const std::vector<DiceCellRule>& rules = DiceCellRules();
  for (size_t i = 0; i < cells.size(); ++i) {
    const DiceCellRect& c = cells[i];
    FillRect(p, c.left, c.top, c.right - c.left, c.bottom - c.top, kCellFace);
    Outline(p, c.left, c.top, c.right - c.left, c.bottom - c.top, kFeltLine);
    DrawCaption(p, c.left + 6, c.top + 4, rules[i].caption, kFeltLine, 14);
  }
  // The purse and the stake boxes beside their numbers.
  FillRect(p, 640, 225, 140, 60, Rgb565(60, 40, 20));
  DrawCaption(p, 648, 230, "现金", kFeltLine, 14);
  FillRect(p, 640, 314, 140, 60, Rgb565(60, 40, 20));
  DrawCaption(p, 648, 319, "下注", kFeltLine, 14);
  DrawCaption(p, 30, 30, title, Rgb565(250, 230, 170), 28);
  return p;
}

// A strip of n frames of w x h, each a shark of the colour facing left,
// its tail moving with the frame.
UiPicture SharkStrip(const std::string& name, int n, int32_t w, int32_t h, uint16_t colour) {
  UiPicture p = SolidPicture(name, n * w, h, 0);
  for (int f = 0; f < n; ++f) {
    const int32_t x0 = f * w;
    for (int32_t y = h / 4; y < h * 3 / 4; ++y) {
      const int32_t dy = std::abs(y - h / 2);
      FillRect(p, x0 + 8 + dy, y, w * 3 / 4 - 2 * dy, 1, colour);
    }
    const int32_t wag = (f % 4 - 2) * 2;
    FillRect(p, x0 + w * 3 / 4 + 4, h / 4 + wag, 8, h / 2, colour);
    DiceDisc(p, x0 + 18, h / 2 - 3, 2, Rgb565(250, 250, 250));
  }
  return p;
}

// Water of w x h in three frames whose waves move.
UiPicture WaterStrip(const std::string& name, int32_t w, int32_t h, uint16_t colour,
                     const char* caption) {
  UiPicture p = SolidPicture(name, 3 * w, h, colour);
  for (int f = 0; f < 3; ++f)
    for (int32_t y = 30; y < h; y += 60)
      for (int32_t x = (f * 20 + y) % 80; x < w; x += 80)
        FillRect(p, f * w + x, y, 30, 2, Rgb565(150, 200, 230));
  if (caption)
    for (int f = 0; f < 3; ++f)
      DrawCaption(p, f * w + 20, h - 40, caption, Rgb565(230, 240, 250), 14);
  return p;
}

UiPicture Blob(const std::string& name, int32_t w, int32_t h, uint16_t colour,
               const char* caption = nullptr) {
  UiPicture p = SolidPicture(name, w, h, 0);
  for (int32_t y = 0; y < h; ++y) {
    const double t = (y - h / 2.0) / (h / 2.0);
    const int32_t half = static_cast<int32_t>((w / 2.0) * std::max(0.0, 1 - t * t * 0.8));
    FillRect(p, w / 2 - half, y, 2 * half, 1, colour);
  }
  if (caption) DrawCaption(p, 2, h / 2 - 8, caption, kInkDark, 14);
  return p;
}

UiPicture Rings(const std::string& name, int n, int32_t w, int32_t h, uint16_t colour) {
  UiPicture p = SolidPicture(name, n * w, h, 0);
  for (int f = 0; f < n; ++f) {
    const int32_t r = std::max<int32_t>(3, (std::min(w, h) / 2 - 2) * (f % 8 + 1) / 8);
    DiceDisc(p, f * w + w / 2, h / 2, r, colour);
  }
  return p;
}

}  // namespace

const std::vector<DiceCellRect>& DiceTableCells() {
  static const std::vector<DiceCellRect> cells = {
      {253, 162, 317, 198}, {322, 162, 386, 198}, {393, 162, 457, 198}, {460, 162, 524, 198},
      {248, 202, 313, 241}, {320, 202, 385, 241}, {395, 202, 460, 241}, {464, 202, 529, 241},
      {242, 245, 313, 287}, {316, 245, 387, 287}, {392, 245, 463, 287}, {466, 245, 537, 287},
      {237, 292, 308, 338}, {314, 292, 385, 338}, {392, 292, 463, 338}, {469, 292, 540, 338},
      {150, 342, 221, 390}, {231, 342, 302, 390}, {310, 342, 381, 390}, {393, 342, 464, 390},
      {472, 342, 543, 390}, {553, 342, 624, 390}, {191, 155, 247, 235}, {170, 245, 230, 338},
      {539, 182, 607, 242}, {548, 244, 611, 336}};
  return cells;
}

const std::vector<DiceCellRule>& DiceCellRules() {
  using R = DiceCellRule;
  static const std::vector<DiceCellRule> rules = [] {
    std::vector<DiceCellRule> v;
    static const char* const kSums[16] = {"3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                          "11", "12", "13", "14", "15", "16", "17", "18"};
    static const uint32_t kSumOdds[16] = {200, 60, 30, 20, 12, 8,  7,  7,
                                          7,   7,  8,  12, 20, 30, 60, 200};
    for (int32_t s = 0; s < 16; ++s) v.push_back({R::Sum, s + 3, kSumOdds[s], kSums[s]});
    static const char* const kTriples[6] = {"豹1", "豹2", "豹3", "豹4", "豹5", "豹6"};
    for (int32_t t = 0; t < 6; ++t) v.push_back({R::Triple, t + 1, 200, kTriples[t]});
    v.push_back({R::Small, 0, 1, "小"});
    v.push_back({R::Odd, 0, 1, "单"});
    v.push_back({R::Big, 0, 1, "大"});
    v.push_back({R::Even, 0, 1, "双"});
    return v;
  }();
  return rules;
}

bool DiceCellWins(size_t cell, int32_t d1, int32_t d2, int32_t d3) {
  const std::vector<DiceCellRule>& rules = DiceCellRules();
  if (cell >= rules.size()) return false;
  const DiceCellRule& r = rules[cell];
  const int32_t sum = d1 + d2 + d3;
  const bool triple = d1 == d2 && d2 == d3;
  switch (r.kind) {
    case DiceCellRule::Sum:
      return sum == r.value;
    case DiceCellRule::Triple:
      return triple && d1 == r.value;
    case DiceCellRule::Small:
      return !triple && sum >= 4 && sum <= 10;
    case DiceCellRule::Big:
      return !triple && sum >= 11 && sum <= 17;
    case DiceCellRule::Odd:
      return !triple && sum % 2 == 1;
    case DiceCellRule::Even:
      return !triple && sum % 2 == 0;
  }
  return false;
}

std::vector<MrgEntryData> DiceGamble1Entries() {
  std::vector<MrgEntryData> out;
  for (int f = 1; f <= 6; ++f) out.push_back(DiceWhole(Face("Dice" + std::to_string(f), f)));
  out.push_back(DiceWhole(Cup("Cup", 0)));
  for (int f = 1; f <= 6; ++f)
    out.push_back(DiceWhole(Cup("Cup" + std::to_string(f), (f % 3 - 1) * 12)));
  UiPicture base = SolidPicture("CupBase", 110, 80, 0);
  DiceDisc(base, 55, 40, 38, Rgb565(200, 190, 160));
  DiceDisc(base, 55, 40, 32, Rgb565(160, 30, 30));
  out.push_back(DiceWhole(base));
  UiPicture chip = SolidPicture("5o", 52, 40, 0);
  DiceDisc(chip, 26, 20, 18, Rgb565(220, 180, 40));
  DiceDisc(chip, 26, 20, 12, Rgb565(200, 40, 40));
  DrawCaption(chip, 18, 12, "注", Rgb565(250, 240, 200), 14);
  out.push_back(DiceWhole(chip));
  const struct {
    const char* name;
    bool pressed;
    const char* caption;
  } buttons[] = {{"BtnDice1a", false, "下注"}, {"BtnDice1b", true, "下注"},
                 {"BtnDice1as", true, "下注"}, {"BtnDice1bs", false, "下注"},
                 {"BtnDice2a", false, "重复"}, {"BtnDice2b", true, "重复"},
                 {"BtnDice2as", true, "重复"}, {"BtnDice2bs", false, "重复"}};
  for (const auto& b : buttons) out.push_back(DiceWhole(DiceButton(b.name, b.pressed, b.caption)));
  return out;
}

std::vector<MrgEntryData> DiceGamble2Entries() {
  std::vector<MrgEntryData> out;
  for (const char* name : {"Con1", "Con1s", "Con2", "Con2s"})
    out.push_back(DiceWhole(DiceButton(name, name[3] == '2', "确认")));
  const struct {
    const char* name;
    const char* caption;
  } labels[] = {{"Bet", "赌注"},    {"Bets", "赌注"},  {"Money", "现金"},
                {"Moneys", "现金"}, {"Total", "总额"}, {"Totals", "总额"}};
  for (const auto& l : labels) {
    UiPicture p = SolidPicture(l.name, 140, 28, Rgb565(70, 45, 20));
    DrawCaption(p, 8, 6, l.caption, kFeltLine, 14);
    out.push_back(DiceWhole(p));
  }
  out.push_back(DiceWhole(SolidPicture("Space", 140, 30, Rgb565(40, 25, 10))));
  return out;
}

void WriteDiceBackgrounds(const std::string& root) {
  std::filesystem::create_directories(root + "pic");
  WriteMrg(root + "pic/GambleBG.mrg",
           {{"DiceBG", MiniGameJpeg(DiceBackground("DiceBG", "骰宝"))},
            {"DiceBG1s", MiniGameJpeg(DiceBackground("DiceBG1s", "骰宝"))}});
}

std::vector<MrgEntryData> SharkGameEntries() {
  std::vector<MrgEntryData> out;
  // The frame round the 630 x 470 field, open in the middle.
  out.push_back(DiceWhole(FramePicture("F_S_BF", 630, 470, 12, Rgb565(110, 80, 40))));
  UiPicture aniFrame = FramePicture("F_S_AniF", 140, 120, 4, Rgb565(200, 60, 40));
  out.push_back(DiceWhole(aniFrame));
  UiPicture getBack = SolidPicture("F_S_GetBack", 630, 470, kWater);
  FillRect(getBack, 0, 400, 630, 70, Rgb565(190, 170, 110));
  out.push_back(DiceWhole(getBack));
  const struct {
    const char* name;
    uint16_t colour;
    const char* caption;
  } waters[] = {{"F_S_Shoal", kWater, "浅滩"},
                {"F_S_Deep", kDeep, "深海"},
                {"F_S_Threshold", Rgb565(60, 130, 180), "起点"},
                {"F_S_destination", Rgb565(60, 150, 150), "终点"}};
  for (const auto& w : waters)
    out.push_back(DiceSheet(WaterStrip(w.name, 630, 470, w.colour, w.caption), 630, 470));
  const struct {
    const char* name;
    uint16_t colour;
  } sharks[] = {{"A_S_Black", Rgb565(50, 50, 60)},
                {"A_S_Blue", Rgb565(40, 80, 220)},
                {"A_S_Green", Rgb565(40, 170, 70)},
                {"A_S_Red", Rgb565(210, 50, 40)}};
  for (const auto& s : sharks) {
    out.push_back(DiceSheet(SharkStrip(s.name, 8, 123, 50, s.colour), 123, 50));
    out.push_back(DiceSheet(SharkStrip(std::string(s.name) + "J", 16, 123, 80, s.colour), 123, 80));
  }
  out.push_back(DiceSheet(SharkStrip("A_S_Get", 8, 116, 136, Rgb565(90, 90, 110)), 116, 136));
  out.push_back(DiceWhole(Blob("f_S_Bomb", 28, 25, Rgb565(30, 30, 30))));
  out.push_back(DiceWhole(Blob("F_S_Leg", 43, 95, Rgb565(200, 120, 60), "肉")));
  out.push_back(DiceWhole(Blob("F_S_Fish", 26, 73, Rgb565(180, 200, 220), "鱼")));
  out.push_back(DiceWhole(Blob("F_S_Meet", 40, 40, Rgb565(210, 80, 80), "肉")));
  out.push_back(DiceWhole(Blob("F_S_BombB", 42, 37, Rgb565(20, 20, 20))));
  UiPicture win = CaptionButton("A_S_Win", 240, 90, Rgb565(230, 180, 40), "胜利", 8);
  out.push_back(DiceSheet(win, 240, 90));
  out.push_back(DiceWhole(CaptionButton("A_S_Lost", 240, 90, Rgb565(120, 120, 120), "失败", 1)));
  out.push_back(DiceSheet(Rings("A_S_Atk", 16, 130, 110, Rgb565(220, 40, 40)), 130, 110));
  UiPicture gate = SolidPicture("A_S_Paling", 8 * 148, 296, 0);
  for (int f = 0; f < 8; ++f)
    for (int32_t x = 0; x < 148; x += 24)
      FillRect(gate, f * 148 + x, f * 37, 10, 296 - f * 37, Rgb565(150, 100, 50));
  out.push_back(DiceSheet(gate, 148, 296));
  out.push_back(DiceSheet(Rings("A_S_EndBall", 8, 62, 61, Rgb565(240, 120, 30)), 62, 61));
  out.push_back(DiceWhole(Blob("F_S_Branch1", 80, 30, Rgb565(110, 70, 30))));
  out.push_back(DiceWhole(Blob("F_S_Branch2", 113, 40, Rgb565(110, 70, 30))));
  out.push_back(DiceWhole(Blob("F_S_Branch3", 40, 113, Rgb565(110, 70, 30))));
  return out;
}

std::vector<ItemSpec> DiceSampleItems() {
  // Kind 20 keeps the ticket in bag 3, where the draw looks for it.
  return {SampleItemSpec("字花彩票", 40322, 20, 100, 1, 200, "字花开奖后作废", "g4032")};
}

}  // namespace sampledata
