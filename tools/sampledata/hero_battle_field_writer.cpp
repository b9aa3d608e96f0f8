#include "sampledata/hero_battle_field_writer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fs.h"
#include "sampledata/battle_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"

namespace sampledata {

namespace {

// The picture's colours by state (0 whole, 1 damaged, 2 worst): index 1
// stone, 2 roof, 3 banner, 4 outline, 5 crack.
std::vector<uint16_t> StatePalette(int state) {
  static constexpr uint16_t kStone[3] = {0xAD55, 0x7BCF, 0x4A49};
  static constexpr uint16_t kRoof[3] = {0xB0A2, 0x8A22, 0x3186};
  static constexpr uint16_t kBanner[3] = {0xFFE0, 0xC600, 0x2104};
  return {0x0000, kStone[state], kRoof[state], kBanner[state], 0x2104, 0x0000};
}

struct TPiece {
  int32_t W, H;
  uint8_t Colour;  // palette index of its face
  bool Ground;     // a diamond on the ground
};

// Pieces 1..10 of a building: five ground diamonds, the body, two wings,
// the roof and the banner.
TPiece BuildingPiece(int i) {
  if (i <= 5) return {96, 32, 1, true};
  switch (i) {
    case 6:
      return {56, 64, 1, false};
    case 7:
    case 8:
      return {20, 44, 1, false};
    case 9:
      return {72, 24, 2, false};
    default:
      return {8, 30, 3, false};
  }
}

// A piece in a state: a worst upright piece keeps only its lowest third
// (rubble), a damaged one shows a crack.
std::string PieceBytes(const TPiece& p, int state) {
  std::vector<uint8_t> idx(static_cast<size_t>(p.W * p.H), 0);
  for (int32_t y = 0; y < p.H; ++y)
    for (int32_t x = 0; x < p.W; ++x) {
      uint8_t& c = idx[static_cast<size_t>(y * p.W + x)];
      if (p.Ground) {
        const int32_t dx = std::abs(2 * x - p.W + 1), dy = std::abs(2 * y - p.H + 1);
        if (dx * p.H + dy * p.W > p.W * p.H) continue;
        c = dx * p.H + dy * p.W > p.W * p.H - 2 * p.H ? 4 : p.Colour;
        continue;
      }
      if (state == 2 && y < p.H * 2 / 3) continue;
      const bool edge = x == 0 || y == 0 || x == p.W - 1 || y == p.H - 1;
      c = edge ? 4 : p.Colour;
      if (state == 1 && !edge && std::abs(x - y * p.W / p.H) <= 1) c = 5;
    }
  return Mem8bitEntryBytes(p.W, p.H, p.W, p.H, StatePalette(state), PackIndexRows(idx, p.W, p.H));
}

// The hall (96 x 110) and a tower (40 x 90): a body under a roof.
std::string HallBytes(int32_t w, int32_t h, int state) {
  std::vector<uint8_t> idx(static_cast<size_t>(w * h), 0);
  const int32_t roof = h / 4;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      if (state == 2 && y < h * 2 / 3) continue;
      uint8_t& c = idx[static_cast<size_t>(y * w + x)];
      if (y < roof) {
        const int32_t inset = (roof - y) * w / (4 * roof);
        if (x >= inset && x < w - inset) c = 2;
        continue;
      }
      const bool edge = x < 2 || x >= w - 2 || y >= h - 2;
      c = edge ? 4 : 1;
      if (state == 1 && !edge && std::abs(x - (y - roof) * w / (h - roof)) <= 1) c = 5;
    }
  return Mem8bitEntryBytes(w, h, w, h, StatePalette(state), PackIndexRows(idx, w, h));
}

// A ring picture of `frames` 64 x 32 frames whose ring widens frame by frame.
std::string RingBytes(uint16_t colour, int frames) {
  const int32_t fw = 64, fh = 32, w = fw * frames;
  std::vector<uint8_t> idx(static_cast<size_t>(w * fh), 0);
  for (int32_t y = 0; y < fh; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const int32_t f = x / fw, dx = std::abs(2 * (x % fw) - fw + 1), dy = std::abs(2 * y - fh + 1);
      const int32_t r = dx * fh + dy * fw, outer = fw * fh - f * 64;
      if (r <= outer && r > outer - 3 * fw) idx[static_cast<size_t>(y * w + x)] = 1;
    }
  return Mem8bitEntryBytes(w, fh, fw, fh, {0x0000, colour}, PackIndexRows(idx, w, fh));
}

// A burst of light 48 x 64 for picture k (1..9) of the strip: a column of
// golden light rising with k.
std::string StripBytes(int k) {
  const int32_t w = 48, h = 64;
  std::vector<uint8_t> idx(static_cast<size_t>(w * h), 0);
  const int32_t top = h - k * 7;
  for (int32_t y = std::max(top, 0); y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (std::abs(2 * x - w + 1) < 2 * (8 + k))
        idx[static_cast<size_t>(y * w + x)] = y < top + 4 ? 2 : 1;
  return Mem8bitEntryBytes(w, h, w, h, {0x0000, 0xFEA0, 0xFFFF}, PackIndexRows(idx, w, h));
}

// The element indices of the ten pieces of a building of types 2 and 3:
// pieces 1..5 on layer 2, 6..10 on layer 3.
constexpr int kPieceIndices[2][10] = {{2, 1, 5, 4, 0, 6, 5, 7, 8, 9},
                                      {7, 6, 9, 8, 3, 15, 16, 19, 18, 20}};

// Where piece i's picture stands for a building whose cell centre is
// (cx, cy): the ground pieces on the cell and its four neighbours, the
// upright ones on the cell.
void PiecePlace(int i, int32_t cx, int32_t cy, int32_t& x, int32_t& y) {
  static constexpr int kGroundCells[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const TPiece p = BuildingPiece(i);
  if (i <= 5) {
    const int a = kGroundCells[i - 1][0], b = kGroundCells[i - 1][1];
    x = cx + 48 * (b - a) - p.W / 2;
    y = cy + 16 * (a + b) - p.H / 2;
    return;
  }
  const int32_t bodyTop = cy + 8 - 64;
  switch (i) {
    case 6:
      x = cx - 28, y = bodyTop;
      break;
    case 7:
      x = cx - 48, y = cy + 12 - 44;
      break;
    case 8:
      x = cx + 28, y = cy + 12 - 44;
      break;
    case 9:
      x = cx - 36, y = bodyTop - 20;
      break;
    default:
      x = cx - 4, y = bodyTop - 20 - 26;
      break;
  }
}

SceneElementSpec Element(const std::string& name, int32_t w, int32_t h, int32_t x, int32_t y) {
  SceneElementSpec e;
  e.name = name;
  e.frameWidth = static_cast<uint16_t>(w);
  e.frameHeight = static_cast<uint16_t>(h);
  e.x = static_cast<uint16_t>(std::max(x, 0));
  e.y = static_cast<uint16_t>(std::max(y, 0));
  e.frameCount = 1;
  return e;
}

}  // namespace

std::vector<SampleHeroStructure> SampleHeroStructures() {
  return {{60328, 1, 17, 15}, {60329, 1, 22, 23}, {60330, 2, 16, 22}};
}

SceneSpec SampleHeroBattleLayout() {
  SceneSpec s = SampleBattleLayout();
  // No rocks on this field: the heroes stand where the server says.
  SceneAreaSpec& area = s.areas.front();
  for (size_t c = 3; c < area.cells.size(); c += 4)
    if (static_cast<uint8_t>(area.cells[c]) >= 99) area.cells[c] = 1;
  std::vector<SceneElementSpec>& ground = s.layers[0];
  std::vector<SceneElementSpec>& upright = s.layers[1];
  ground.assign(10, Element("", 1, 1, 0, 0));
  upright.assign(21, Element("", 1, 1, 0, 0));
  for (const SampleHeroStructure& st : SampleHeroStructures()) {
    const int32_t cx = kSampleFieldW / 2 - 48 + 48 * (st.Minor - st.Major) + kSampleAreaX1 - 50;
    const int32_t cy = -kSampleFieldH / 2 + 16 + 16 * (st.Major + st.Minor) + kSampleAreaY1 - 50;
    if (st.Kind == 60328) {
      upright[0] = Element("1700101", 96, 110, cx - 48, cy + 16 - 110);
      continue;
    }
    const int row = st.Kind == 60329 ? 0 : 1;
    for (int i = 1; i <= 10; ++i) {
      int32_t x = 0, y = 0;
      PiecePlace(i, cx, cy, x, y);
      const TPiece p = BuildingPiece(i);
      auto& layer = i <= 5 ? ground : upright;
      layer[static_cast<size_t>(kPieceIndices[row][i - 1])] =
          Element(std::to_string(1700205 + i), p.W, p.H, x, y);
    }
  }
  return s;
}

std::string HeroStructurePictureBytes(const std::string& name) {
  const int32_t n = std::atoi(name.c_str());
  if (n >= 1700101 && n <= 1700103) return HallBytes(96, 110, n - 1700101);
  if (n >= 1734026 && n <= 1734031) return HallBytes(40, 90, 2 - (n - 1734026) % 3);
  if (n >= 1700206 && n <= 1700235) {
    const int state = (n - 1700206) / 10;
    return PieceBytes(BuildingPiece((n - 1700206) % 10 + 1), state);
  }
  return std::string();
}

void WriteHeroBattleFieldPictures(const std::string& base) {
  std::string root = base;
  if (!root.empty() && root.back() != '/') root += '/';
  plat::CreateDir(root + "pic");
  std::vector<MrgEntryData> structures;
  for (int32_t first : {1700101, 1700206, 1734026}) {
    const int32_t count = first == 1700101 ? 3 : first == 1700206 ? 30 : 6;
    for (int32_t n = first; n < first + count; ++n)
      structures.push_back({std::to_string(n), HeroStructurePictureBytes(std::to_string(n))});
  }
  WriteMrg(root + "pic/Scene4.mrg", structures);
  // The barriers' rings: magenta, cyan, orange, light green.
  static constexpr uint16_t kRings[4] = {0xF81F, 0x07FF, 0xFBE0, 0x87F0};
  std::vector<MrgEntryData> rings;
  for (int k = 1; k <= 4; ++k)
    rings.push_back({"dotavenn" + std::to_string(k), RingBytes(kRings[k - 1], 4)});
  WriteMrg(root + "pic/Pavrud.mrg", rings);
  std::vector<MrgEntryData> strip;
  for (int k = 1; k <= 9; ++k) strip.push_back({"twelve_" + std::to_string(k), StripBytes(k)});
  AddToMrg(root + "pic/Twelve2.mrg", strip);
}

}  // namespace sampledata
