// Plain shapes for the chess table: the board's lines run through the
// centres of the pieces' drawing places, the pieces are light discs with a
// red or a dark rim and their character.
#include "sampledata/chess_mahjong_pictures.h"

#include <cstdio>
#include <tuple>
#include <utility>

#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

constexpr uint16_t kLine = Rgb565(70, 40, 20), kRed = Rgb565(190, 30, 30),
                   kChessDark = Rgb565(30, 40, 60);
// The pieces' drawing corners on the screen, less the board's corner
// (260, 0), plus half a piece: the points' centres on the board.
constexpr int32_t kColumnX[9] = {269, 316, 363, 411, 460, 507, 553, 603, 650};
constexpr int32_t kRowY[10] = {6, 51, 96, 145, 194, 244, 290, 337, 387, 434};

MrgEntryData Entry(const UiPicture& p) {
  return {p.name, PaletteEntryFrom(p, p.width, p.height)};
}

void Disc(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t c) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) PutPixel(p, cx + x, cy + y, c);
}

UiPicture Board() {
  UiPicture b = SolidPicture("ChessBg", 440, 490, Rgb565(120, 80, 40));
  FillRect(b, 6, 4, 428, 482, kChessWood);
  const auto cx = [](int c) { return kColumnX[c] - 260 + 21; };
  const auto cy = [](int r) { return kRowY[r] + 23; };
  for (int r = 0; r < 10; ++r) FillRect(b, cx(0), cy(r), cx(8) - cx(0) + 1, 1, kLine);
  for (int c = 0; c < 9; ++c) {
    const bool edge = c == 0 || c == 8;
    FillRect(b, cx(c), cy(0), 1, (edge ? cy(9) : cy(4)) - cy(0) + 1, kLine);
    if (!edge) FillRect(b, cx(c), cy(5), 1, cy(9) - cy(5) + 1, kLine);
  }
  // The palaces' diagonals.
  for (int top : {0, 7})
    for (int i = 0; i <= 96; ++i) {
      PutPixel(b, cx(3) + i, cy(top) + i * (cy(top + 2) - cy(top)) / 96, kLine);
      PutPixel(b, cx(5) - i, cy(top) + i * (cy(top + 2) - cy(top)) / 96, kLine);
    }
  DrawCaption(b, cx(1) + 20, cy(4) + 12, "楚  河", kLine, 18);
  DrawCaption(b, cx(5) + 20, cy(4) + 12, "汉  界", kLine, 18);
  return b;
}

UiPicture Piece(int n) {
  static constexpr const char* kRedNames[7] = {"帅", "仕", "相", "车", "马", "炮", "兵"};
  static constexpr const char* kDarkNames[7] = {"将", "士", "象", "车", "马", "炮", "卒"};
  const bool red = n <= 7;
  char name[16];
  std::snprintf(name, sizeof name, "chess%.3d", n);
  UiPicture p = SolidPicture(name, 43, 47, 0);
  Disc(p, 21, 23, 20, red ? kRed : kChessDark);
  Disc(p, 21, 23, 17, red ? kRedPiece : kBlackPiece);
  const char* text = red ? kRedNames[n - 1] : kDarkNames[n - 8];
  DrawCaption(p, 21 - CaptionWidth(text, 20) / 2, 13, text, red ? kRed : kChessDark, 20);
  return p;
}

// --- mahjong

constexpr uint16_t kIvory = Rgb565(240, 235, 215), kEdge = Rgb565(120, 110, 90),
                   kBack = Rgb565(40, 120, 80);

void Tile(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t face) {
  FillRect(p, x, y, w, h, kEdge);
  FillRect(p, x + 1, y + 1, w - 2, h - 2, face);
}

// Nine cells of one suit for one seat position: upright 21 x 32 (positions
// 1 and 3) or lying 28 x 24 (2 and 4).
UiPicture TileStrip(int position, int suit) {
  static constexpr const char* kSuit[5] = {"won", "sol", "ton", "zei", "wha"};
  static constexpr const char* kMark[5] = {"万", "条", "筒", "", "花"};
  static constexpr const char* kHonours[7] = {"东", "南", "西", "北", "中", "发", "白"};
  static constexpr uint16_t kInk[5] = {Rgb565(180, 20, 20), Rgb565(20, 120, 40), Rgb565(20, 60, 160),
                                       Rgb565(20, 20, 20), Rgb565(200, 80, 160)};
  const bool upright = position == 1 || position == 3;
  const int32_t w = upright ? 21 : 28, h = upright ? 32 : 24;
  UiPicture p = SolidPicture(std::to_string(position) + kSuit[suit], 9 * w, h, 0);
  for (int r = 1; r <= 9; ++r) {
    const int32_t x = (r - 1) * w;
    Tile(p, x, 0, w, h, kIvory);
    const std::string text = suit == 3 ? (r <= 7 ? kHonours[r - 1] : "") : std::to_string(r);
    DrawCaption(p, x + 3, 2, text, kInk[suit], 12);
    DrawCaption(p, x + (upright ? 3 : 14), upright ? 16 : 8, kMark[suit], kInk[suit], 11);
  }
  return p;
}

// A strip of frames, each a raised face with a caption; the second frame
// greyed (not offered).
UiPicture Buttons(const std::string& name, int32_t w, int32_t h, int frames, const char* caption,
                  uint16_t face) {
  UiPicture p = SolidPicture(name, w * frames, h, 0);
  for (int f = 0; f < frames; ++f) {
    Tile(p, f * w, 0, w, h, f == 0 ? face : Rgb565(120, 120, 120));
    DrawCaption(p, f * w + (w - CaptionWidth(caption, 14)) / 2, (h - 16) / 2, caption, Rgb565(250, 250, 250));
  }
  return p;
}

UiPicture Faces(const std::string& name, uint16_t skin) {
  UiPicture p = SolidPicture(name, 52, 26, 0);
  for (int f = 0; f < 2; ++f) {
    Disc(p, 26 * f + 13, 13, 12, skin);
    FillRect(p, 26 * f + 8, 10, 3, f == 0 ? 3 : 1, kLine);
    FillRect(p, 26 * f + 15, 10, 3, f == 0 ? 3 : 1, kLine);
  }
  return p;
}

std::vector<UiPicture> MahjongPictures() {
  std::vector<UiPicture> out;
  UiPicture table = SolidPicture("mjtable", 538, 487, Rgb565(60, 40, 25));
  FillRect(table, 10, 10, 518, 467, kMahjongCloth);
  out.push_back(std::move(table));
  for (int position = 1; position <= 4; ++position)
    for (int suit = 0; suit < 5; ++suit) out.push_back(TileStrip(position, suit));
  for (const auto& [name, w, h] : {std::tuple{"2mj", 12, 24}, std::tuple{"4mj", 12, 24},
                                   std::tuple{"3mj", 21, 32}, std::tuple{"7mj", 28, 24}}) {
    UiPicture back = SolidPicture(name, w, h, 0);
    Tile(back, 0, 0, w, h, kBack);
    out.push_back(std::move(back));
  }
  out.push_back(FramePicture("8mj", 26, 26, 2, Rgb565(250, 220, 60)));
  out.push_back(FramePicture("9mj", 21, 32, 2, Rgb565(250, 220, 60)));
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"hu", "胡"}, {"gang", "槓"}, {"gangBG", "杠"}, {"pen", "碰"}, {"eat", "吃"},
                 {"mjleave", "離開"}, {"mjleaveBG", "离开"}};
  for (const auto& b : buttons) out.push_back(Buttons(b.name, 50, 30, 2, b.caption, Rgb565(170, 60, 40)));
  out.push_back(FramePicture("mjkuang", 50, 30, 2, Rgb565(250, 220, 60)));
  for (const auto& [name, caption] : {std::pair{"eat2", "吃"}, std::pair{"pen2", "碰"}, std::pair{"gang2", "槓"},
                                      std::pair{"gang2BG", "杠"}}) {
    UiPicture a = SolidPicture(name, 60, 40, 0);
    Disc(a, 30, 20, 19, Rgb565(230, 60, 40));
    DrawCaption(a, 30 - CaptionWidth(caption, 20) / 2, 8, caption, Rgb565(255, 250, 200), 20);
    out.push_back(std::move(a));
  }
  for (int i = 1; i <= 4; ++i) out.push_back(Faces("male" + std::to_string(i), Rgb565(240 - 10 * i, 190, 150)));
  for (int i = 1; i <= 5; ++i) out.push_back(Faces("female" + std::to_string(i), Rgb565(250, 205 - 8 * i, 180)));
  out.push_back(Buttons("mjstart", 50, 30, 1, "繼續", Rgb565(40, 120, 170)));
  out.push_back(Buttons("mjstartBG", 50, 30, 1, "继续", Rgb565(40, 120, 170)));
  out.push_back(Buttons("mjdice", 58, 28, 2, "開始", Rgb565(40, 120, 170)));
  out.push_back(Buttons("mjdiceGB", 58, 28, 2, "开始", Rgb565(40, 120, 170)));
  out.push_back(FramePicture("kuangdice", 160, 130, 3, Rgb565(200, 170, 90)));
  UiPicture dice = SolidPicture("dice", 6 * 27, 29, 0);
  for (int face = 1; face <= 6; ++face) {
    Tile(dice, (face - 1) * 27, 0, 27, 29, Rgb565(250, 250, 250));
    DrawCaption(dice, (face - 1) * 27 + 9, 6, std::to_string(face), Rgb565(200, 30, 30), 14);
  }
  out.push_back(std::move(dice));
  UiPicture sheet = SolidPicture("mjform2", 140, 200, Rgb565(60, 50, 90));
  FillRect(sheet, 3, 3, 134, 194, Rgb565(40, 30, 70));
  out.push_back(std::move(sheet));
  for (const auto& [name, c] : {std::pair{"QKOarr", Rgb565(250, 200, 40)}, std::pair{"QKBarr", Rgb565(250, 120, 40)}}) {
    UiPicture arrows = SolidPicture(name, 200, 50, 0);
    // Frames 0 right, 1 left, 2 up, 3 down: a bar with a head.
    FillRect(arrows, 10, 22, 30, 6, c);
    FillRect(arrows, 34, 15, 6, 20, c);
    FillRect(arrows, 60, 22, 30, 6, c);
    FillRect(arrows, 60, 15, 6, 20, c);
    FillRect(arrows, 122, 10, 6, 30, c);
    FillRect(arrows, 115, 10, 20, 6, c);
    FillRect(arrows, 172, 10, 6, 30, c);
    FillRect(arrows, 165, 34, 20, 6, c);
    out.push_back(std::move(arrows));
  }
  for (const char* name : {"LiPai01", "LiPai02"}) {
    UiPicture mark = SolidPicture(name, 24, 24, 0);
    Disc(mark, 12, 12, 11, Rgb565(200, 30, 30));
    DrawCaption(mark, 12 - CaptionWidth("庄", 14) / 2, 4, "庄", Rgb565(255, 240, 200));
    out.push_back(std::move(mark));
  }
  return out;
}

}  // namespace

std::vector<UiPicture> MahjongUiPictures() {
  UiPicture box = PanelPicture("add012", 200, 180, Rgb565(50, 60, 90));
  return {box};
}

MrgEntryData DrawnTileArrowEntry() {
  UiPicture arrows = SolidPicture("arrow1", 6 * 28, 27, 0);
  for (int f = 0; f < 6; ++f) {
    FillRect(arrows, 28 * f + 11, 2 + f, 6, 14, Rgb565(250, 200, 40));
    FillRect(arrows, 28 * f + 6, 14 + f, 16, 4, Rgb565(250, 200, 40));
  }
  return {"arrow1", PaletteEntryFrom(arrows, 28, 27)};
}

std::vector<MrgEntryData> ChessAndMahjongEntries() {
  std::vector<MrgEntryData> out;
  out.push_back(Entry(Board()));
  for (int n = 1; n <= 14; ++n) out.push_back(Entry(Piece(n)));
  out.push_back(Entry(FramePicture("chess015", 47, 55, 2, Rgb565(40, 200, 60))));
  UiPicture label = SolidPicture("chess1", 120, 24, 0);
  DrawCaption(label, 2, 4, "简体字", kLine, 14);
  out.push_back(Entry(label));
  for (const UiPicture& p : MahjongPictures()) out.push_back(Entry(p));
  return out;
}

}  // namespace sampledata
