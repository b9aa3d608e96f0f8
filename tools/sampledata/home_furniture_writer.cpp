#include "sampledata/home_furniture_writer.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "features/housing/dosk_piece_files.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/element_scene_art.h"
#include "sampledata/picture_captions.h"
#include "sampledata/picture_writers.h"

namespace sampledata {

namespace {

using lebytes::PutI32;
using lebytes::PutU16;
using lebytes::PutU32;
using lebytes::PutU8;

constexpr int32_t kHouseW = 1152;
constexpr int32_t kHouseH = 800;

struct GroupLook {
  uint8_t first, turns;
  int32_t height;  // of the box above the floor diamond
  ArtRgb colour;
  bool twoCells;
};
// The 22 models: a box of the model's colour and height on each footprint
// cell; carpets are flat and cover 2 x 2 cells.
constexpr GroupLook kLooks[22] = {
    {1, 4, 100, {150, 100, 60}, true},   {5, 4, 60, {170, 120, 70}, false},
    {9, 4, 110, {120, 80, 50}, true},    {13, 4, 110, {140, 95, 55}, false},
    {17, 4, 50, {90, 130, 160}, true},   {21, 4, 50, {180, 140, 70}, true},
    {25, 4, 30, {190, 60, 60}, true},    {29, 4, 30, {160, 130, 90}, true},
    {33, 4, 90, {130, 70, 40}, false},   {37, 4, 90, {100, 100, 110}, false},
    {41, 4, 90, {200, 170, 90}, true},   {45, 4, 90, {170, 140, 100}, true},
    {49, 4, 40, {150, 60, 40}, true},    {53, 4, 40, {170, 150, 110}, true},
    {57, 4, 50, {150, 60, 40}, false},   {61, 4, 50, {170, 150, 110}, false},
    {65, 4, 90, {180, 200, 220}, false}, {69, 4, 0, {110, 80, 50}, true},
    {73, 2, 0, {140, 50, 60}, true},     {75, 1, 60, {60, 170, 110}, false},
    {76, 1, 100, {70, 150, 60}, false},  {77, 1, 30, {200, 180, 120}, false}};

const GroupLook* LookOfKind(int kind) {
  for (int g = 21; g >= 0; --g)
    if (kind >= kLooks[g].first) return kind <= 77 ? &kLooks[g] : nullptr;
  return nullptr;
}

bool IsCarpet(int kind) {
  return kind >= 69 && kind <= 74;
}

void Footprint(int kind, uint8_t& xe, uint8_t& ye) {
  xe = ye = 1;
  const GroupLook* look = LookOfKind(kind);
  if (!look || !look->twoCells) return;
  if (IsCarpet(kind)) {
    xe = ye = 2;
    return;
  }
  // Turns 0 and 2 lie along X, turns 1 and 3 along Y.
  if ((kind - look->first) % 2 == 0)
    xe = 2;
  else
    ye = 2;
}

// A box standing on a 96 x 32 floor diamond: the top face lit, the two
// front faces shaded. Pictures stand with their bottom on the diamond's
// bottom corner.
ArtCanvas PaintBox(int32_t boxH, ArtRgb c, uint32_t salt) {
  const int32_t h = 32 + boxH;
  ArtCanvas canvas(96, h);
  auto edge = [](int32_t x, int32_t cy) {
    return cy + 16.0f * (1.0f - std::abs(x + 0.5f - 48.0f) / 48.0f);
  };
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < 96; ++x) {
      const float dx = std::abs(x + 0.5f - 48.0f) / 48.0f;
      const float dy = std::abs(y + 0.5f - 16.0f) / 16.0f;
      const float grain = 1.0f + 0.08f * ArtNoise(float(x), float(y), 6.0f, salt);
      if (dx + dy <= 1.0f) {
        canvas.Set(x, y, ArtShade(c, 1.15f * grain));
      } else if (boxH > 0 && y + 0.5f > edge(x, 16) && y + 0.5f <= edge(x, 16 + boxH)) {
        canvas.Set(x, y, ArtShade(c, (x < 48 ? 0.65f : 0.85f) * grain));
      }
    }
  return canvas;
}

ArtCanvas PaintMark() {
  ArtCanvas canvas(96, 132);
  auto diamond = [&canvas](int32_t top, ArtRgb c, bool fill) {
    for (int32_t y = 0; y < 33; ++y)
      for (int32_t x = 0; x < 96; ++x) {
        const float d = std::abs(x + 0.5f - 48.0f) / 48.0f + std::abs(y + 0.5f - 16.5f) / 16.5f;
        if (d <= 1.0f && (fill ? (x + y) % 2 == 0 : d > 0.85f)) canvas.Set(x, top + y, c);
      }
  };
  diamond(33, {230, 40, 40}, true);   // a blocked cell
  diamond(66, {240, 60, 60}, false);  // the delete cursor: a crossed diamond
  for (int32_t i = -10; i <= 10; ++i)
    for (int32_t t = 0; t < 2; ++t) {
      canvas.Set(48 + 3 * i + t, 66 + 16 + i, {240, 60, 60});
      canvas.Set(48 + 3 * i + t, 66 + 16 - i, {240, 60, 60});
    }
  diamond(99, {250, 220, 60}, false);  // the move cursor: arrows in a diamond
  for (int32_t i = -20; i <= 20; ++i) canvas.Set(48 + i, 99 + 16, {250, 220, 60});
  for (int32_t i = -8; i <= 8; ++i) canvas.Set(48, 99 + 16 + i, {250, 220, 60});
  return canvas;
}

ArtCanvas PaintDoor(uint32_t salt) {
  ArtCanvas canvas(60, 80);
  for (int32_t y = 0; y < 80; ++y)
    for (int32_t x = 0; x < 60; ++x) {
      const bool frame = x < 4 || x >= 56 || y < 4;
      const float grain = 1.0f + 0.1f * ArtNoise(float(x), float(y) * 0.2f, 4.0f, salt);
      canvas.Set(x, y, frame ? ArtRgb{70, 45, 25} : ArtShade({130, 85, 45}, grain));
    }
  return canvas;
}

}  // namespace

std::string PictureTableBytes(const std::vector<PictureRecordSpec>& records) {
  std::string out;
  for (const PictureRecordSpec& r : records) {
    PutU16(out, r.picture);
    PutU8(out, r.anchor);
    PutU8(out, r.frames);
    PutU8(out, r.yOffset);
    PutI32(out, 0);  // reserved
  }
  return out;
}

std::string PieceTableBytes(const std::vector<PieceSpec>& pieces) {
  std::vector<std::string> records;
  for (const PieceSpec& p : pieces) {
    std::string r;
    PutU8(r, static_cast<uint8_t>(p.type ^ kPieceMasks.Type));
    r.append(20, '\0');
    PutU32(r, 0u ^ kPieceMasks.Reserved1);
    PutU32(r, 0u ^ kPieceMasks.Reserved2);
    PutU8(r, static_cast<uint8_t>(p.xExtent ^ kPieceMasks.XExtent));
    PutU8(r, static_cast<uint8_t>(p.yExtent ^ kPieceMasks.YExtent));
    PutU8(r, 0);
    PutU8(r, static_cast<uint8_t>(p.cells.size()));
    for (const PieceCellSpec& c : p.cells) {
      PutU16(r, c.picture);
      PutI32(r, c.dx);
      PutI32(r, c.dy);
      PutU8(r, 0);
    }
    records.push_back(std::move(r));
  }
  std::string out;
  PutU16(out, static_cast<uint16_t>(records.size()));
  for (const std::string& r : records) PutI32(out, static_cast<int32_t>(r.size()));
  for (const std::string& r : records) out += r;
  return out;
}

uint16_t SampleHomePicture(int kind, int cell) {
  if (kind == 75) return kSampleVasePicture;
  return static_cast<uint16_t>(500 + kind * 4 + cell);
}

std::vector<PieceSpec> SampleHomePieces() {
  std::vector<PieceSpec> out(78);
  for (int kind = 1; kind <= 77; ++kind) {
    PieceSpec& p = out[static_cast<size_t>(kind)];
    Footprint(kind, p.xExtent, p.yExtent);
    int cell = 0;
    for (int dx = -(p.xExtent - 1); dx <= 0; ++dx)
      for (int dy = -(p.yExtent - 1); dy <= 0; ++dy)
        p.cells.push_back({SampleHomePicture(kind, cell++), dx, dy});
  }
  return out;
}

std::vector<PictureRecordSpec> SampleHomePictureRecords() {
  std::vector<PictureRecordSpec> out;
  // Record 0 stands for every picture the table does not list.
  out.push_back({0, 0, 0, 0});
  for (const PieceSpec& p : SampleHomePieces())
    for (const PieceCellSpec& c : p.cells) {
      if (c.picture == kSampleVasePicture) continue;
      out.push_back({c.picture, 0, 0, 0});
    }
  out.push_back({kSampleVasePicture, 0, kSampleVaseFrames, 0});
  return out;
}

std::vector<std::pair<std::string, SceneSpec>> HouseFloorScenes() {
  std::vector<std::pair<std::string, SceneSpec>> out;
  for (const char* name : {"23001", "23002", "24001", "24002", "24006", "24004"}) {
    SceneSpec s;
    s.groundName = name;
    s.width = kHouseW;
    s.height = kHouseH;
    s.rows = kHouseH / 20;
    s.cols = kHouseW / 20;
    out.emplace_back(name, s);
  }
  return out;
}

std::vector<MrgEntryData> HouseFloorGroundEntries() {
  std::vector<MrgEntryData> out;
  const std::vector<uint8_t> planks = PaintInnFloor(kHouseW, kHouseH);
  for (const auto& [name, scene] : HouseFloorScenes()) {
    // The planks inside the rooms' walls, dark stone around them: the
    // floor rectangle of cells 16..28 by 18..29 in the house grid.
    std::vector<uint8_t> rgb = planks;
    for (int32_t y = 0; y < kHouseH; ++y)
      for (int32_t x = 0; x < kHouseW; ++x) {
        const double gy = x / 96.0 + (y - 15) / 32.0 - kHouseW / 192.0 + kHouseH / 64.0;
        const double gx = (y - 15) / 16.0 + kHouseH / 32.0 - gy - 1;
        const bool inside = gx >= 15.5 && gx <= 28.5 && gy >= 17.5 && gy <= 29.5;
        if (inside) continue;
        uint8_t* p = &rgb[(static_cast<size_t>(y) * kHouseW + x) * 3];
        p[0] = static_cast<uint8_t>(p[0] / 4 + 20);
        p[1] = static_cast<uint8_t>(p[1] / 4 + 18);
        p[2] = static_cast<uint8_t>(p[2] / 4 + 22);
      }
    out.push_back({name, EncodeJpeg(kHouseW, kHouseH, rgb, 70)});
  }
  return out;
}

void WriteHomeFurniture(const std::string& root) {
  plat::CreateDir(root + "pic");
  if (!plat::WriteWholeFile(root + "pic/Dosk_Kbjs.pkb",
                            PictureTableBytes(SampleHomePictureRecords())) ||
      !plat::WriteWholeFile(root + "pic/Dosk_Kcbs.pkb", PieceTableBytes(SampleHomePieces())))
    throw std::runtime_error("cannot write the home piece files");
  std::vector<MrgEntryData> pictures;
  uint32_t salt = 1;
  for (const PieceSpec& p : SampleHomePieces()) {
    for (const PieceCellSpec& c : p.cells) {
      if (c.picture == kSampleVasePicture) continue;
      const int kind = (c.picture - 500) / 4;
      const GroupLook& look = *LookOfKind(kind);
      pictures.push_back(
          {"t00" + std::to_string(c.picture),
           ArtToMem8bitEntry(PaintBox(look.height, look.colour, salt++), 96, 32 + look.height)});
    }
  }
  // The vase glints: three frames of rising brightness.
  for (int f = 0; f < kSampleVaseFrames; ++f) {
    const GroupLook& vase = kLooks[19];
    pictures.push_back(
        {"t00" + std::to_string(kSampleVasePicture + f),
         ArtToMem8bitEntry(PaintBox(vase.height, ArtShade(vase.colour, 1.0f + 0.15f * f), 7), 96,
                           32 + vase.height)});
  }
  pictures.push_back({"Mark12", ArtToMem8bitEntry(PaintMark(), 96, 132)});
  WriteMrg(root + "pic/HomeObj.mrg", pictures);
  std::vector<MrgEntryData> doors;
  uint32_t doorSalt = 11;
  for (const char* name : {"210902", "210903", "210904", "210906"})
    doors.push_back({name, ArtToMem8bitEntry(PaintDoor(doorSalt++), 60, 80)});
  WriteMrg(root + "pic/Scene6.mrg", doors);
}

std::vector<UiPicture> HomeEditorPictures() {
  struct Button {
    const char* name;
    int32_t width;
    const char* caption;
  };
  static constexpr Button kButtons[] = {{"Quov002", 57, "保存"},
                                        {"Quov003", 57, "复原"},
                                        {"Quov004", 57, "删除"},
                                        {"Quov005", 57, "搬移"},
                                        {"Quov006", 130, "行走图"}};
  std::vector<UiPicture> out;
  for (const Button& b : kButtons)
    for (const char* suffix : {"", "s"})
      out.push_back(
          CaptionButton(std::string(b.name) + suffix, b.width, 20, Rgb565(90, 70, 50), b.caption));
  return out;
}

UiPicture HomeStylePicture() {
  // Seven cells a row, three rows: the styles 1..20 as small house fronts,
  // the two-floor styles taller, each style in a colour of its own.
  constexpr int32_t kCellW = 170, kCellH = 113;
  UiPicture p{"home07", 7 * kCellW, 3 * kCellH, {}};
  p.pixels.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), 0);
  const auto put = [&](int32_t x, int32_t y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < p.width && y < p.height)
      p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)] = c;
  };
  for (int style = 1; style <= 20; ++style) {
    const int row = style <= 7 ? 0 : style <= 14 ? 1 : 2;
    const int32_t left = (style - 1 - 7 * row) * kCellW, top = row * kCellH;
    const bool tall = style == 1 || style == 2 || style == 7 || style == 8 || style == 12 ||
                      style == 13 || style == 17 || style == 18;
    const uint16_t wall = Rgb565(150 + 5 * style, 120 + 3 * style, 90 + (style % 4) * 30);
    const uint16_t roof = Rgb565(120 + 6 * style, 40, 30 + 4 * style);
    const uint16_t sky = Rgb565(150, 190, 220), grass = Rgb565(70, 130, 60);
    for (int32_t y = 0; y < kCellH; ++y)
      for (int32_t x = 0; x < kCellW; ++x) put(left + x, top + y, y < 95 ? sky : grass);
    const int32_t wallTop = tall ? 40 : 58, wallLeft = 40, wallRight = 130;
    for (int32_t y = wallTop; y < 98; ++y)
      for (int32_t x = wallLeft; x < wallRight; ++x) put(left + x, top + y, wall);
    // The roof, wider than the wall.
    for (int32_t y = wallTop - 24; y < wallTop; ++y) {
      const int32_t half = 8 + (y - (wallTop - 24)) * 55 / 24;
      for (int32_t x = 85 - half; x < 85 + half; ++x) put(left + x, top + y, roof);
    }
    // The door and a window a floor.
    for (int32_t y = 74; y < 98; ++y)
      for (int32_t x = 78; x < 92; ++x) put(left + x, top + y, Rgb565(80, 50, 30));
    for (int32_t floor = 0; floor < (tall ? 2 : 1); ++floor)
      for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 14; ++x) {
          put(left + 52 + x, top + 64 - 22 * floor + y, Rgb565(240, 230, 150));
          put(left + 104 + x, top + 64 - 22 * floor + y, Rgb565(240, 230, 150));
        }
  }
  return p;
}

}  // namespace sampledata
