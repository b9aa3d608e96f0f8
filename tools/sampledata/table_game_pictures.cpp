// Plain shapes for the game-table hall and the board games: panels for the
// hall and its information box, square and round tables, captioned buttons,
// faces as coloured discs, and a wooden board with its 19 x 19 lines.
#include "sampledata/table_game_pictures.h"

#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

constexpr uint16_t kHall = Rgb565(90, 60, 40), kTable = Rgb565(150, 100, 50),
                   kCloth = Rgb565(40, 120, 60), kLine = Rgb565(60, 40, 20);

void Disc(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t c) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) PutPixel(p, cx + x, cy + y, c);
}

// Two 26 x 26 frames of a face: open eyes, then closed.
UiPicture FaceSheet(const std::string& name, uint16_t skin) {
  UiPicture p = SolidPicture(name, 52, 26, 0);
  for (int f = 0; f < 2; ++f) {
    Disc(p, 26 * f + 13, 13, 11, skin);
    FillRect(p, 26 * f + 8, 10, 3, f == 0 ? 3 : 1, kLine);
    FillRect(p, 26 * f + 15, 10, 3, f == 0 ? 3 : 1, kLine);
    FillRect(p, 26 * f + 10, 18, 6, 1, kLine);
  }
  return p;
}

UiPicture Portrait(const std::string& name, uint16_t skin, uint16_t hair) {
  UiPicture p = SolidPicture(name, 65, 64, Rgb565(50, 50, 70));
  Disc(p, 32, 34, 24, skin);
  FillRect(p, 10, 6, 45, 12, hair);
  FillRect(p, 22, 30, 5, 5, kLine);
  FillRect(p, 38, 30, 5, 5, kLine);
  FillRect(p, 26, 46, 13, 2, kLine);
  return p;
}

MrgEntryData Entry(const UiPicture& p, int32_t frameWidth) {
  return {p.name, PaletteEntryFrom(p, frameWidth, p.height)};
}

}  // namespace

std::vector<UiPicture> TableGamePictures() {
  std::vector<UiPicture> out;
  UiPicture hall = PanelPicture("amuse01", 538, 507, kHall);
  FillRect(hall, 30, 320, 230, 100, Rgb565(50, 34, 24));   // the own table's panel
  FillRect(hall, 266, 330, 206, 124, Rgb565(50, 34, 24));  // the player list
  out.push_back(std::move(hall));
  UiPicture two = SolidPicture("amuse02", 102, 106, 0);
  FillRect(two, 20, 28, 62, 50, kTable);
  FillRect(two, 26, 34, 50, 38, kCloth);
  out.push_back(std::move(two));
  UiPicture four = SolidPicture("amuse03", 102, 106, 0);
  Disc(four, 51, 53, 30, kTable);
  Disc(four, 51, 53, 24, kCloth);
  out.push_back(std::move(four));
  const struct {
    const char* name;
    const char* caption;
    uint16_t face;
  } buttons[] = {{"amuse04", "加入", Rgb565(60, 100, 160)}, {"amuse05", "加入", Rgb565(230, 200, 60)},
                 {"amuse06", "离开", Rgb565(60, 100, 160)}, {"amuse07", "開始", Rgb565(60, 100, 160)},
                 {"amuse08", "開始", Rgb565(230, 200, 60)}, {"amuse09", "开始", Rgb565(60, 100, 160)},
                 {"amuse10", "开始", Rgb565(230, 200, 60)},
                 // The race table's ready button for a player who does not own it.
                 {"HobbCk1", "準備", Rgb565(60, 100, 160)},   {"HobbCk2", "準備", Rgb565(230, 200, 60)},
                 {"HobbCk1s", "准备", Rgb565(60, 100, 160)},  {"HobbCk2s", "准备", Rgb565(230, 200, 60)}};
  for (const auto& b : buttons) out.push_back(CaptionButton(b.name, 48, 20, b.face, b.caption));
  out.push_back(FramePicture("amuse11", 106, 110, 3, Rgb565(250, 230, 90)));
  const uint16_t skins[9] = {Rgb565(250, 200, 170), Rgb565(240, 190, 160), Rgb565(230, 180, 150),
                             Rgb565(220, 170, 140), Rgb565(210, 160, 130), Rgb565(255, 210, 180),
                             Rgb565(245, 200, 175), Rgb565(235, 190, 165), Rgb565(225, 180, 155)};
  for (int n = 12; n <= 20; ++n) {
    const std::string name = "amuse" + std::to_string(n);
    out.push_back(FaceSheet(name, skins[n - 12]));
  }
  // The settings dialog's memo backdrop "amuse22" is the sect note
  // editor's, written with the sect windows' pictures.
  out.push_back(FramePicture("amuse23", 106, 110, 3, Rgb565(90, 230, 120)));
  out.push_back(ButtonPicture("cwugon8", 21, 31, Rgb565(150, 120, 80), ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("cwugon9", 21, 31, Rgb565(150, 120, 80), ButtonMark::ArrowRight));
  out.push_back(PanelPicture("add013", 196, 200, Rgb565(40, 50, 80)));
  return out;
}

std::vector<MrgEntryData> BoardGameEntries() {
  std::vector<MrgEntryData> out;
  for (int b = 1; b <= 2; ++b) {
    UiPicture board = SolidPicture(b == 1 ? "BWBG1" : "BWBG2", 537, 487, Rgb565(70, 50, 30));
    FillRect(board, 12, 35, 420, 420, b == 1 ? kBoardWood : Rgb565(190, 170, 110));
    // The lines run through the points' centres: 32 + 21i across, 55 + 21i down.
    for (int i = 0; i < 19; ++i) {
      FillRect(board, 32 + 21 * i, 55, 1, 18 * 21 + 1, kLine);
      FillRect(board, 32, 55 + 21 * i, 18 * 21 + 1, 1, kLine);
    }
    out.push_back(Entry(board, board.width));
  }
  UiPicture sel = FramePicture("BWSel", 24, 24, 2, Rgb565(230, 40, 40));
  out.push_back(Entry(sel, 24));
  UiPicture chess = SolidPicture("BWChess", 40, 20, 0);
  Disc(chess, 9, 9, 9, kBlackStone);
  Disc(chess, 29, 9, 9, kWhiteStone);
  out.push_back(Entry(chess, 40));
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"chess3", "認輸"}, {"chess3s", "认输"}, {"chess2", "求和"}, {"chess2s", "求和"},
                 {"BWHand", "放棄"}, {"BWHands", "放弃"}, {"BWStop", "中止"}, {"BWStops", "中止"}};
  for (const auto& b : buttons) {
    const UiPicture p = CaptionButton(b.name, 86, 48, Rgb565(120, 80, 40), b.caption, 3);
    out.push_back(Entry(p, 86));
  }
  return out;
}

std::vector<MrgEntryData> SeatPortraitEntries() {
  std::vector<MrgEntryData> out;
  out.push_back(Entry(FramePicture("F_status", 80, 16, 1, Rgb565(230, 200, 120)), 80));
  const struct {
    const char* prefix;
    int count;
    uint16_t hair;
  } kinds[] = {{"man", 4, Rgb565(30, 30, 30)}, {"bman", 4, Rgb565(120, 80, 40)},
               {"woman", 5, Rgb565(60, 30, 20)}, {"bwoman", 5, Rgb565(160, 110, 60)}};
  for (const auto& k : kinds)
    for (int i = 1; i <= k.count; ++i) {
      const std::string name = std::string(k.prefix) + (i < 10 ? "0" : "") + std::to_string(i);
      out.push_back(Entry(Portrait(name, Rgb565(240 - 8 * i, 200, 170), k.hair), 65));
    }
  return out;
}

}  // namespace sampledata
