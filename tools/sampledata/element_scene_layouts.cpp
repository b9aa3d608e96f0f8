// The sample town "3300" and its inn "3309": where every element stands, the
// cells it blocks, and the pictures it shows.
#include <algorithm>
#include <cmath>
#include <functional>

#include "sampledata/element_scene_art.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/picture_writers.h"
#include "sampledata/town_npcs_writer.h"
#include "foundation/tables/home_tables.h"
#include "scene/element_scene/plot_elements.h"

namespace sampledata {
namespace {

constexpr int32_t kTownW = 1600, kTownH = 1200;
constexpr int32_t kLandW = 3200, kLandH = 2400;
constexpr int32_t kInnW = 800, kInnH = 600;

// The pictures of "pic\Scene2.mrg".
struct PictureSpec {
  std::string name;
  int32_t frameW, frameH;  // of one frame; a still picture is one frame
  std::function<ArtCanvas()> paint;
};

// Village lots' pictures, named by the element codes the lot list gives:
// houses of kinds 1..11 on the three house bases, their closed doors, and
// the six signboards.
void AddVillageLotPictures(std::vector<PictureSpec>& out) {
  for (uint32_t base : {2100000u, 2100200u, 2100300u})
    for (uint32_t kind = 1; kind <= 11; ++kind)
      out.push_back({std::to_string(base + kind), 160, 120, [kind] {
                       return kind % 2 ? PaintStoneWall(160, 120, kind)
                                       : PaintWoodWall(160, 120, kind);
                     }});
  for (uint32_t kind = 1; kind <= 11; ++kind)
    out.push_back({std::to_string(2100600 + kind), 30, 30, [] { return PaintCrate(); }});
  for (uint32_t sign = 1; sign <= 6; ++sign)
    out.push_back({std::to_string(21030 + sign), 60, 30, [] { return PaintFence(); }});
}

const std::vector<PictureSpec>& Pictures() {
  static const std::vector<PictureSpec> pictures = [] {
    std::vector<PictureSpec> v = {
        {"330001", 160, 120, [] { return PaintStoneWall(160, 120, 1); }},
        {"330002", 188, 96,
         [] {
           return PaintRoof(188, 96, ArtRgb{78, 88, 108}, 2);
         }},
        {"330003", 140, 110, [] { return PaintWoodWall(140, 110, 3); }},
        {"330004", 166, 90,
         [] {
           return PaintRoof(166, 90, ArtRgb{150, 70, 50}, 4);
         }},
        {"330005", 96, 128, [] { return PaintTree(96, 128, 5); }},
        {"330006", 24, 56, [] { return PaintTorch(4); }},
        {"330007", 48, 48, [] { return PaintLanternGlow(3); }},
        {"330008", 28, 34, [] { return PaintBarrel(); }},
        {"330009", 30, 30, [] { return PaintCrate(); }},
        {"330010", 60, 30, [] { return PaintFence(); }},
        {"330011", 64, 60, [] { return PaintWell(); }},
        {"330012", 100, 80, [] { return PaintStall(12); }},
        {"330013", 120, 80, [] { return PaintPaving(13); }},
        {"330014", 80, 40, [] { return PaintFlowerBed(14); }},
        {"330015", 200, 140, [] { return PaintGatePosts(); }},
        {"330016", 224, 70,
         [] {
           return PaintRoof(224, 70, ArtRgb{70, 80, 96}, 16);
         }},
        {"330017", 300, 30, [] { return PaintPennants(); }},
        {"330018", 96, 128, [] { return PaintTree(96, 128, 18); }},
        {"330901", 80, 50, [] { return PaintTable(); }},
        {"330902", 70, 20, [] { return PaintBench(); }},
        {"330903", 200, 60, [] { return PaintCounter(); }},
        {"330904", 120, 90, [] { return PaintShelf(); }},
        {"330905", 30, 150, [] { return PaintPillar(); }},
        {"330906", 800, 30, [] { return PaintBeam(); }},
        {"330907", 160, 100, [] { return PaintRug(); }},
        {"330908", 90, 120, [] { return PaintStairs(); }},
    };
    AddVillageLotPictures(v);
    return v;
  }();
  return pictures;
}

const PictureSpec& Picture(const std::string& name) {
  for (const PictureSpec& p : Pictures())
    if (name == p.name) return p;
  return Pictures().front();
}

// Builds a scene: elements by layer, and the cells they block.
class SceneBuilder {
 public:
  SceneBuilder(const std::string& ground, int32_t w, int32_t h) {
    s.groundName = ground;
    s.width = static_cast<uint16_t>(w);
    s.height = static_cast<uint16_t>(h);
    s.rows = static_cast<uint16_t>(h / 20);
    s.cols = static_cast<uint16_t>(w / 20);
    s.blocked.assign(static_cast<size_t>(s.rows) * s.cols, 0);
    for (int32_t c = 0; c < s.cols; ++c) Block(0, c), Block(s.rows - 1, c);
    for (int32_t r = 0; r < s.rows; ++r) Block(r, 0), Block(r, s.cols - 1);
  }
  void Block(int32_t row, int32_t col) {
    if (row >= 0 && col >= 0 && row < s.rows && col < s.cols)
      s.blocked[static_cast<size_t>(row) * s.cols + col] = 1;
  }
  // Blocks the cells under the pixel rectangle.
  void BlockRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    for (int32_t r = y0 / 20; r <= (y1 - 1) / 20; ++r)
      for (int32_t c = x0 / 20; c <= (x1 - 1) / 20; ++c) Block(r, c);
  }
  // Adds an element of picture name at (x, y); it stands on the cell row of
  // its bottom edge unless depthRow says otherwise.
  SceneElementSpec& Add(int32_t layer, const std::string& name, int32_t x, int32_t y,
                        int32_t depthRow = -1) {
    const PictureSpec& p = Picture(name);
    SceneElementSpec e;
    e.name = name;
    e.frameWidth = static_cast<uint16_t>(p.frameW);
    e.frameHeight = static_cast<uint16_t>(p.frameH);
    e.x = static_cast<uint16_t>(x);
    e.y = static_cast<uint16_t>(y);
    e.depthRow = static_cast<int16_t>(depthRow >= 0 ? depthRow : (y + p.frameH - 1) / 20);
    e.maskW = static_cast<uint8_t>((p.frameW + 19) / 20);
    e.maskH = 1;
    auto& list = s.layers[static_cast<size_t>(layer - 2)];
    list.push_back(e);
    return list.back();
  }
  SceneElementSpec& Animate(SceneElementSpec& e, uint8_t kind, uint8_t frames, uint16_t interval) {
    e.animKind = kind;
    e.frameCount = frames;
    e.interval = interval;
    return e;
  }

  SceneSpec s;
};

void AddHouse(SceneBuilder& b, int32_t x, int32_t bottom, bool stone) {
  const char* wall = stone ? "330001" : "330003";
  const char* roof = stone ? "330002" : "330004";
  const PictureSpec& w = Picture(wall);
  const PictureSpec& r = Picture(roof);
  const int32_t y = bottom - w.frameH;
  b.Add(3, wall, x, y);
  b.Add(4, roof, x - (r.frameW - w.frameW) / 2, y - r.frameH + 14);
  b.BlockRect(x, bottom - 40, x + w.frameW, bottom);
  // A lantern by the door, lit all night.
  auto& lantern = b.Add(3, "330007", x + w.frameW / 2 + 20, bottom - 66, (bottom - 1) / 20);
  b.Animate(lantern, 2, 3, 180);
}

}  // namespace

SceneSpec SampleTownScene() {
  SceneBuilder b(kSampleTownScene, kTownW, kTownH);
  // Layer 2: paving round the plaza and flower beds.
  for (int32_t i = 0; i < 8; ++i) {
    const float a = i * 0.785f;
    b.Add(2, "330013", 740 + int32_t(std::cos(a) * 120), 570 + int32_t(std::sin(a) * 90));
  }
  for (int32_t x : {120, 420, 980, 1280})
    for (int32_t y : {680, 1140}) b.Add(2, "330014", x, y);
  // Houses north and south of the high street, two rows each side.
  int32_t flip = 0;
  for (int32_t bottom : {300, 540, 860, 1110})
    for (int32_t x : {90, 330, 960, 1210, 1420}) {
      if (x == 1420 && (bottom == 300 || bottom == 1110)) continue;
      AddHouse(b, x > 1400 ? 1420 : x, bottom, (flip++ % 3) != 1);
    }
  // Torches along the high street.
  for (int32_t x = 60; x < 1560; x += 100) {
    if (x > 600 && x < 1000) continue;
    for (int32_t y : {546, 664}) {
      auto& t = b.Add(3, "330006", x, y - 56);
      b.Animate(t, 1, 4, 120 + (x / 100 % 3) * 20);
      b.BlockRect(x + 8, y - 20, x + 16, y);
    }
  }
  // The plaza: well, stalls, pennants overhead.
  b.Add(3, "330011", 768, 580);
  b.BlockRect(770, 600, 830, 640);
  for (int32_t sx : {560, 840})
    for (int32_t sy : {440, 700}) {
      b.Add(3, "330012", sx, sy);
      b.BlockRect(sx + 8, sy + 56, sx + 92, sy + 80);
    }
  b.Add(5, "330017", 650, 470);
  b.Add(5, "330017", 650, 700);
  // Trees behind the first row, in the gaps between houses and along the
  // south edge.
  const int32_t trees[][2] = {{20, 0},     {270, 0},     {520, 4},     {640, 0},     {880, 6},
                              {1140, 0},   {1380, 2},    {1500, 0},    {500, 200},   {860, 180},
                              {1125, 170}, {240, 160},   {250, 1060},  {500, 1066},  {620, 1060},
                              {880, 1070}, {1120, 1060}, {1380, 1066}, {1500, 1060}, {10, 1060},
                              {500, 760},  {1125, 740},  {240, 760},   {1360, 400}};
  int32_t kind = 0;
  for (const auto& t : trees) {
    b.Add(3, kind++ % 2 ? "330005" : "330018", t[0], t[1]);
    b.BlockRect(t[0] + 40, t[1] + 112, t[0] + 56, t[1] + 128);
  }
  // Barrels, crates and fences by the houses.
  for (int32_t i = 0; i < 30; ++i) {
    const int32_t bottom = (i % 4 == 0) ? 540 : (i % 4 == 1 ? 860 : (i % 4 == 2 ? 300 : 1110));
    const int32_t x = 250 + (i * 173) % 1150;
    if (x > 560 && x < 1000) continue;
    const bool barrel = i % 2 == 0;
    const int32_t h = barrel ? 34 : 30;
    b.Add(3, barrel ? "330008" : "330009", x, bottom - h + 8);
    b.BlockRect(x, bottom - 12, x + 28, bottom + 8);
  }
  for (int32_t i = 0; i < 20; ++i) {
    const int32_t x = 40 + i * 60, y = i < 10 ? 380 : 990;
    if (x > 560 && x < 1060) continue;
    b.Add(3, "330010", x + (i < 10 ? 0 : 200), y);
    b.BlockRect(x + (i < 10 ? 0 : 200), y + 18, x + (i < 10 ? 60 : 260), y + 30);
  }
  // Market day round the square: flagstones, flower beds along the street,
  // goods by the stalls, benches, lamps along the cross street and lanterns
  // hung from the pennant lines.
  for (int32_t x = 650; x <= 870; x += 110)
    for (int32_t y = 470; y <= 710; y += 80) b.Add(2, "330013", x, y);
  for (int32_t x = 410; x <= 1190; x += 46) {
    if (x > 700 && x < 900) continue;
    b.Add(2, "330014", x, 672);
    b.Add(2, "330014", x, 508);
  }
  for (int32_t sx : {560, 840})
    for (int32_t sy : {440, 700})
      for (int32_t k = 0; k < 5; ++k) {
        const bool barrel = k % 2 == 0;
        const int32_t px = sx - 10 + k * 26, py = sy + 80;
        b.Add(3, barrel ? "330008" : "330009", px, py);
        b.BlockRect(px, py + 20, px + 28, py + 34);
      }
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t bx = 420 + i * 100, by = i % 2 ? 780 : 400;
    if (bx > 700 && bx < 900) continue;
    b.Add(3, "330902", bx, by);
    b.BlockRect(bx, by, bx + 70, by + 20);
  }
  for (int32_t y = 330; y <= 900; y += 95) {
    if (std::abs(y - 610) < 200) continue;
    for (int32_t x : {716, 860}) {
      auto& t = b.Add(3, "330006", x, y);
      b.Animate(t, 1, 4, 130);
      b.BlockRect(x + 8, y + 36, x + 16, y + 56);
    }
  }
  for (int32_t line : {470, 700})
    for (int32_t k = 0; k < 8; ++k) {
      auto& lantern = b.Add(5, "330007", 660 + k * 36, line - 6 + (k % 2) * 6);
      b.Animate(lantern, 2, 3, 160 + k * 10);
    }
  for (int32_t x : {430, 1080})
    for (int32_t y : {300, 720}) {
      b.Add(3, (x + y) % 2 ? "330005" : "330018", x, y);
      b.BlockRect(x + 40, y + 112, x + 56, y + 128);
    }
  for (int32_t x = 420; x < 1200; x += 64) {
    if (x > 640 && x < 960) continue;
    b.Add(3, "330010", x, 860);
    b.BlockRect(x, 878, x + 60, 890);
  }
  // A hedge west of the plaza with a gap in it: a walk across it from the
  // entry point goes round by the gap.
  b.BlockRect(620, 440, 640, 680);
  b.BlockRect(620, 720, 640, 800);
  // The pen of the penned wolf between the houses north of the high street:
  // blocked cells only, no picture.
  using Pen = SampleTownNpcSpots;
  b.BlockRect(Pen::kPenLeft, Pen::kPenTop, Pen::kPenRight, Pen::kPenBottom);
  // The town gate at the west end of the high street.
  b.Add(3, "330015", 10, 520);
  b.Add(4, "330016", 0, 470);
  b.BlockRect(10, 640, 50, 660);
  b.BlockRect(166, 640, 210, 660);
  // The market square is a battle ground.
  SceneAreaSpec area;
  area.x1 = 640;
  area.y1 = 450;
  area.x2 = 960;
  area.y2 = 770;
  area.n = 24;
  for (int32_t r = 0; r < area.n; ++r)
    for (int32_t c = 0; c < area.n; ++c) {
      const bool wellCell = r >= 10 && r <= 13 && c >= 10 && c <= 13;
      area.cells += std::string(1, '\0') + std::string(1, '\0') + std::string(1, wellCell ? 1 : 0) +
                    std::string(1, wellCell ? 0 : 1);
    }
  b.s.areas.push_back(area);
  return b.s;
}

SceneSpec SampleInnScene() {
  SceneBuilder b(kSampleInnScene, kInnW, kInnH);
  b.BlockRect(0, 0, kInnW, 100);  // the back wall
  b.Add(2, "330907", 320, 330);
  b.Add(3, "330904", 60, 10, 4);
  b.Add(3, "330904", 620, 10, 4);
  b.Add(3, "330903", 300, 110);
  b.BlockRect(300, 130, 500, 170);
  b.Add(3, "330908", 700, 60, 8);
  b.BlockRect(700, 100, 790, 180);
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t x = 90 + (i % 3) * 240, y = 250 + (i / 3) * 190;
    b.Add(3, "330902", x + 5, y - 18);
    b.Add(3, "330901", x, y);
    b.Add(3, "330902", x + 5, y + 50);
    b.BlockRect(x, y + 16, x + 80, y + 50);
  }
  for (int32_t x : {40, 730})
    for (int32_t y : {180, 420}) {
      b.Add(3, "330905", x, y);
      b.BlockRect(x, y + 130, x + 30, y + 150);
    }
  for (int32_t x : {200, 360, 520}) {
    auto& lantern = b.Add(3, "330007", x, 64, 29);
    b.Animate(lantern, 2, 3, 200);
  }
  for (int32_t x : {30, 660}) {
    auto& candle = b.Add(3, "330006", x, 60);
    b.Animate(candle, 1, 4, 140);
  }
  b.Add(4, "330906", 0, 160);
  return b.s;
}

// Housing: the village land map 21000. Its first 100 elements of layer 3
// are the lot elements and the fixed ones, in the village's element order:
// each lot's house, door and signboard stand on the lot, named so that
// they show nothing until the lot list names their pictures; the fixed
// elements are trees along the lanes and the south edge. The rest is open
// ground to walk.
SceneSpec SampleLandScene() {
  SceneBuilder b(kSampleLandScene, kLandW, kLandH);
  const TPlotSceneSet& village = *PlotSceneSetOfMap(21000);
  std::vector<SceneElementSpec> elements(village.ElementCount);
  for (uint8_t lot = 1; lot <= village.Lots.size(); ++lot) {
    const TLotRect r = HomeLotTable()[static_cast<size_t>(HomeLotIndex(21000, lot) - 1)].ClickRect;
    const TPlotElementSlots& at = village.Lots[lot - 1];
    const int32_t houseY = r.Bottom - 120;
    elements[at.House] = b.Add(3, "2100001", r.Left, houseY);
    elements[at.Door] =
        b.Add(3, "2100601", (r.Left + r.Right) / 2 - 15, r.Bottom - 30, (r.Bottom + 19) / 20);
    elements[at.Sign] = b.Add(3, "21031", r.Right - 20, houseY + 10, (r.Bottom + 19) / 20);
    for (uint8_t i : {at.House, at.Door, at.Sign}) elements[i].name = "lot";
  }
  std::vector<std::array<int32_t, 2>> trees = {{120, 300},  {700, 420},  {1200, 1000},
                                               {1700, 250}, {2500, 900}, {2900, 1700},
                                               {400, 1900}, {1900, 2100}};
  for (int32_t x = 40; trees.size() < village.Fixed.size(); x += 135) trees.push_back({x, 2262});
  size_t next = 0;
  for (uint8_t i : village.Fixed) {
    const auto& t = trees[next];
    elements[i] = b.Add(3, next++ % 2 ? "330005" : "330018", t[0], t[1]);
    b.BlockRect(t[0] + 40, t[1] + 112, t[0] + 56, t[1] + 128);
  }
  b.s.layers[1] = std::move(elements);
  return b.s;
}

std::vector<MrgEntryData> SampleScenePictures() {
  std::vector<MrgEntryData> out;
  for (const PictureSpec& p : Pictures())
    out.push_back({p.name, ArtToMem8bitEntry(p.paint(), p.frameW, p.frameH)});
  return out;
}

std::vector<MrgEntryData> ElementSceneGroundEntries() {
  return {{kSampleTownScene, EncodeJpeg(kTownW, kTownH, PaintTownGround(kTownW, kTownH), 90)},
          {kSampleInnScene, EncodeJpeg(kInnW, kInnH, PaintInnFloor(kInnW, kInnH), 90)},
          {kSampleLandScene, EncodeJpeg(kLandW, kLandH, PaintTownGround(kLandW, kLandH), 60)}};
}

}  // namespace sampledata
