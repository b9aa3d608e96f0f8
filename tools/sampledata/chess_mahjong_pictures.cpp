// Plain shapes for the chess table: the board's lines run through the
// centres of the pieces' drawing places, the pieces are light discs with a
// red or a dark rim and their character.
#include "sampledata/chess_mahjong_pictures.h"

#include <cstdio>

#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

constexpr uint16_t kLine = Rgb565(70, 40, 20), kRed = Rgb565(190, 30, 30),
                   kDark = Rgb565(30, 40, 60);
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
  Disc(p, 21, 23, 20, red ? kRed : kDark);
  Disc(p, 21, 23, 17, red ? kRedPiece : kBlackPiece);
  const char* text = red ? kRedNames[n - 1] : kDarkNames[n - 8];
  DrawCaption(p, 21 - CaptionWidth(text, 20) / 2, 13, text, red ? kRed : kDark, 20);
  return p;
}

}  // namespace

std::vector<MrgEntryData> ChessAndMahjongEntries() {
  std::vector<MrgEntryData> out;
  out.push_back(Entry(Board()));
  for (int n = 1; n <= 14; ++n) out.push_back(Entry(Piece(n)));
  out.push_back(Entry(FramePicture("chess015", 47, 55, 2, Rgb565(40, 200, 60))));
  UiPicture label = SolidPicture("chess1", 120, 24, 0);
  DrawCaption(label, 2, 4, "简体字", kLine, 14);
  out.push_back(Entry(label));
  return out;
}

}  // namespace sampledata
