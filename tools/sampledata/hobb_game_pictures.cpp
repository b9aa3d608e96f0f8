// Plain shapes with readable captions for the tile and card games.
#include "sampledata/hobb_game_pictures.h"

#include <algorithm>
#include <cstdio>

#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

constexpr uint16_t kInk = Rgb565(30, 24, 16), kRed = Rgb565(200, 30, 30),
                   kRim = Rgb565(120, 80, 40), kBackBlue = Rgb565(40, 60, 150),
                   kWood = Rgb565(120, 80, 50), kGold = Rgb565(240, 200, 60);

MrgEntryData Sheet(const UiPicture& p, int32_t cellW, int32_t cellH) {
  return {p.name, PaletteEntryFrom(p, cellW, cellH)};
}

MrgEntryData Whole(const UiPicture& p) {
  return Sheet(p, p.width, p.height);
}

MrgEntryData Renamed(MrgEntryData e, const std::string& name) {
  e.name = name;
  return e;
}

void Disc(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t c) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) PutPixel(p, cx + x, cy + y, c);
}

// A three-frame button strip of w x h frames with a caption (rest, pressed,
// highlighted), as the toggle buttons of the tables show it.
UiPicture Button3(const std::string& name, int32_t w, int32_t h, const char* utf8) {
  UiPicture p = SolidPicture(name, 3 * w, h, kRim);
  const uint16_t faces[3] = {Rgb565(70, 130, 70), Rgb565(40, 80, 40), Rgb565(110, 170, 110)};
  for (int f = 0; f < 3; ++f) {
    FillRect(p, f * w + 2, 2, w - 4, h - 4, faces[f]);
    const int32_t cw = CaptionWidth(utf8, 14);
    DrawCaption(p, f * w + (w - cw) / 2 + (f == 1 ? 1 : 0), (h - 14) / 2 - 1, utf8,
                Rgb565(250, 250, 230), 14);
  }
  return p;
}

// One row of n cells of w x h: a coloured disc that grows, so that the
// frames read as a sequence, with an optional caption.
UiPicture Strip(const std::string& name, int n, int32_t w, int32_t h, uint16_t colour,
                const char* utf8 = nullptr) {
  UiPicture p = SolidPicture(name, n * w, h, 0);
  for (int i = 0; i < n; ++i) {
    const int32_t r = std::max<int32_t>(3, (std::min(w, h) / 2 - 2) * (i % 8 + 1) / 8);
    Disc(p, i * w + w / 2, h / 2, r, colour);
    if (utf8) DrawCaption(p, i * w + 4, h / 2 - 8, utf8, kInk, 14);
  }
  return p;
}

// The pieces: side 0 red, side 1 black; value v = 7 * side + i + 1.
const char* const kPieceNames[2][7] = {{"帥", "仕", "相", "俥", "傌", "炮", "兵"},
                                       {"將", "士", "象", "車", "馬", "包", "卒"}};

UiPicture Pieces(const std::string& name, int32_t w, int32_t h, int32_t text) {
  UiPicture p = SolidPicture(name, 7 * w, 2 * h, 0);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 7; ++i) {
      const int32_t x = i * w, y = side * h;
      Disc(p, x + w / 2, y + h / 2, w / 2 - 1, kPieceFace);
      Disc(p, x + w / 2, y + h / 2, w / 2 - 4, Rgb565(220, 190, 130));
      const int32_t cw = CaptionWidth(kPieceNames[side][i], text);
      DrawCaption(p, x + (w - cw) / 2, y + (h - text) / 2 - 1, kPieceNames[side][i],
                  side == 0 ? kRed : kInk, text);
    }
  return p;
}

const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char* const kSuits[5] = {"", "♣", "♦", "♥", "♠"};
constexpr int kSuitRowOf[5] = {0, 2, 0, 1, 3};

// 13 x 4 faces; suit s on row kSuitRowOf[s].
UiPicture Cards(const std::string& name, int32_t w, int32_t h, int32_t text) {
  UiPicture p = SolidPicture(name, 13 * w, 4 * h, 0);
  for (int s = 1; s <= 4; ++s)
    for (int r = 1; r <= 13; ++r) {
      const int32_t x = (r - 1) * w, y = kSuitRowOf[s] * h;
      FillRect(p, x + 1, y + 1, w - 2, h - 2, kInk);
      FillRect(p, x + 2, y + 2, w - 4, h - 4, kCardFace);
      const uint16_t ink = s == 2 || s == 3 ? kRed : kInk;
      DrawCaption(p, x + 4, y + 3, kRanks[r - 1], ink, text);
      DrawCaption(p, x + 4, y + 4 + text, kSuits[s], ink, text);
      DrawCaption(p, x + w / 2 - text / 3, y + h / 2, kSuits[s], ink, 2 * text);
    }
  return p;
}

UiPicture CardBack(const std::string& name, int32_t w, int32_t h) {
  UiPicture p = SolidPicture(name, w, h, kInk);
  FillRect(p, 1, 1, w - 2, h - 2, kBackBlue);
  for (int32_t y = 4; y < h - 4; y += 6) FillRect(p, 4, y, w - 8, 2, Rgb565(90, 110, 200));
  return p;
}

UiPicture Panel(const std::string& name, int32_t w, int32_t h, uint16_t fill, const char* utf8) {
  UiPicture p = SolidPicture(name, w, h, kRim);
  FillRect(p, 3, 3, w - 6, h - 6, fill);
  if (utf8) DrawCaption(p, 10, 8, utf8, Rgb565(250, 240, 200), 14);
  return p;
}

}  // namespace

std::vector<MrgEntryData> HobbGameEntries() {
  std::vector<MrgEntryData> out;
  // The kit.
  UiPicture digits = SolidPicture("Str_Num", 10 * kDigitCell, kDigitCell, 0);
  for (int d = 0; d < 10; ++d) {
    FillRect(digits, d * kDigitCell + 4, 4, kDigitCell - 8, kDigitCell - 8, HobbDigitColour(d));
    const char text[2] = {static_cast<char>('0' + d), 0};
    DrawCaption(digits, d * kDigitCell + 17, 8, text, kInk, 36);
  }
  out.push_back(Sheet(digits, kDigitCell, kDigitCell));
  out.push_back(Whole(Panel("F_back2", 370, 270, Rgb565(60, 50, 40), nullptr)));
  out.push_back(Whole(Panel("Btn_fu", 60, 24, kRed, "胡")));
  out.push_back(Whole(Panel("Btn_gun", 60, 24, Rgb565(90, 90, 90), "放炮")));
  out.push_back(Whole(Panel("Str_draw", 80, 24, Rgb565(90, 90, 90), "流局")));
  out.push_back(Sheet(Button3("Btn_Again", 70, 34, "再来"), 70, 34));
  out.push_back(Sheet(Button3("Btn_Over", 70, 34, "结束"), 70, 34));
  out.push_back(Whole(Panel("F_feeling", 105, 54, Rgb565(80, 60, 40), nullptr)));
  UiPicture emotes = SolidPicture("Btn_feeling", 40, 160, 0);
  for (int i = 0; i < 8; ++i)
    for (int f = 0; f < 2; ++f) {
      Disc(emotes, 20 * f + 10, 20 * i + 10, 9, f ? kGold : Rgb565(230, 200, 80));
      FillRect(emotes, 20 * f + 6, 20 * i + 7, 2, 2 + i % 3, kInk);
      FillRect(emotes, 20 * f + 12, 20 * i + 7, 2, 2 + i % 3, kInk);
    }
  out.push_back(Sheet(emotes, 20, 20));
  const int feelingFrames[4] = {20, 30, 20, 20};
  for (int i = 0; i < 4; ++i)
    out.push_back(Sheet(Strip("A_feeling" + std::to_string(i + 1), feelingFrames[i], 40, 40,
                              Rgb565(240, 180 - 30 * i, 60)),
                        40, 40));
  const char* const phrases[4] = {"养", "药", "逢", "骗"};
  for (int i = 0; i < 4; ++i) {
    const MrgEntryData e = Whole(
        Panel("Str_felling" + std::to_string(i + 1), 60, 26, Rgb565(250, 240, 200), phrases[i]));
    out.push_back(e);
    out.push_back(Renamed(e, "Str_felling" + std::to_string(i + 1) + "s"));
  }
  out.push_back(Whole(Panel("A_pass", 50, 26, Rgb565(60, 60, 160), "过")));
  for (int s = 1; s <= 4; ++s) {
    UiPicture bubble = SolidPicture("F_Tk" + std::to_string(s), 100, 56, 0);
    Disc(bubble, 50, 28, 26, Rgb565(250, 250, 250));
    FillRect(bubble, 10, 16, 80, 24, Rgb565(250, 250, 250));
    out.push_back(Whole(bubble));
  }
  // Shared by both tables.
  UiPicture board = Panel("F_back", 535, 482, kBoardCloth, nullptr);
  out.push_back(Whole(board));
  out.push_back(Whole(Panel("F_Confirm", 186, 90, Rgb565(70, 50, 40), "离开?")));
  out.push_back(Sheet(Button3("Btn_LYes", 70, 34, "是"), 70, 34));
  out.push_back(Sheet(Button3("Btn_LNO", 70, 34, "否"), 70, 34));
  UiPicture head = SolidPicture("F_Head", 70, 90, 0);
  FillRect(head, 0, 0, 70, 90, kWood);
  FillRect(head, 4, 25, 62, 62, 0);
  out.push_back(Whole(head));
  for (int s = 1; s <= 4; ++s)
    out.push_back(Sheet(Strip("A_Arr" + std::to_string(s), 8, 30, 30, kGold), 30, 30));

  // The tile game.
  const struct {
    const char* name;
    const char* caption;
  } tileButtons[] = {{"Btn_Eat", "吃"}, {"Btn_Get", "摸"}, {"Btn_Leave", "离开"}};
  for (const auto& b : tileButtons) {
    const MrgEntryData e = Sheet(Button3(b.name, 70, 34, b.caption), 70, 34);
    out.push_back(e);
    out.push_back(Renamed(e, std::string(b.name) + "s"));
  }
  out.push_back(Sheet(Strip("A_wash", 6, 370, 270, Rgb565(200, 170, 110), "洗牌"), 370, 270));
  out.push_back(Sheet(Strip("A_fu", 4, 48, 48, kRed, "胡"), 48, 48));
  out.push_back(Sheet(Strip("A_Gun", 4, 48, 48, Rgb565(90, 90, 90), "炮"), 48, 48));
  const MrgEntryData master = Whole(Panel("F_master", 26, 24, kRed, "庄"));
  out.push_back(master);
  out.push_back(Renamed(master, "F_masters"));
  out.push_back(Sheet(Pieces("F_Chess", kPieceWidth, kPieceHeight, 24), kPieceWidth, kPieceHeight));
  out.push_back(Sheet(Pieces("F_ChessB", 86, 94, 48), 86, 94));
  UiPicture pieceBack = SolidPicture("F_ChessC", kPieceWidth, kPieceHeight, 0);
  Disc(pieceBack, kPieceWidth / 2, kPieceHeight / 2, kPieceWidth / 2 - 1, Rgb565(150, 110, 60));
  out.push_back(Whole(pieceBack));
  for (const char* n : {"F_ChessR", "F_ChessU", "F_ChessL"}) {
    UiPicture back = SolidPicture(n, kPieceWidth, kPieceHeight, 0);
    Disc(back, kPieceWidth / 2, kPieceHeight / 2, kPieceWidth / 2 - 1, Rgb565(110, 80, 50));
    out.push_back(Whole(back));
  }

  // The card game.
  out.push_back(Whole(Panel("F_Desk", 370, 270, Rgb565(30, 90, 50), nullptr)));
  out.push_back(Whole(Panel("F_X2", 24, 24, kRed, "x2")));
  out.push_back(Sheet(Cards("F_poker", kCardWidth, kCardHeight, 14), kCardWidth, kCardHeight));
  out.push_back(Sheet(Cards("F_Bpoker", 2 * kCardWidth, 2 * kCardHeight, 28), 2 * kCardWidth,
                      2 * kCardHeight));
  out.push_back(Whole(CardBack("F_porkU", kCardWidth, kCardHeight)));
  out.push_back(Whole(CardBack("F_porkL", kCardHeight, kCardWidth)));
  out.push_back(Whole(CardBack("F_porkR", kCardHeight, kCardWidth)));
  out.push_back(Sheet(Strip("A_PWash", 12, 120, 100, Rgb565(90, 110, 200), "洗"), 120, 100));
  const struct {
    const char* name;
    int frames;
    int32_t w, h;
    uint16_t colour;
    const char* caption;
  } cardAnis[] = {{"A_win", 4, 48, 48, kGold, "胜"},
                  {"A_four", 8, 200, 60, kRed, "四条炸弹"},
                  {"A_same", 8, 200, 60, Rgb565(160, 60, 200), "同花顺"},
                  {"A_four2", 53, 120, 40, kRed, "四条"},
                  {"A_same2", 53, 120, 40, Rgb565(160, 60, 200), "同花顺"}};
  for (const auto& a : cardAnis) {
    const MrgEntryData e = Sheet(Strip(a.name, a.frames, a.w, a.h, a.colour, a.caption), a.w, a.h);
    out.push_back(e);
    out.push_back(Renamed(e, std::string(a.name) + "s"));
  }
  const struct {
    const char* name;
    const char* caption;
  } cardButtons[] = {{"Btn_pork", "出牌"}, {"Btn_reselect", "重选"}, {"Btn_PLeave", "离开"}};
  for (const auto& b : cardButtons) {
    const MrgEntryData e = Sheet(Button3(b.name, 55, 34, b.caption), 55, 34);
    out.push_back(e);
    out.push_back(Renamed(e, std::string(b.name) + "s"));
  }
  out.push_back(Sheet(Button3("Btn_pass", 55, 34, "不出"), 55, 34));
  return out;
}

}  // namespace sampledata
