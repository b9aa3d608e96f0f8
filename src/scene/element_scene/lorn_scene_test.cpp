#include "scene/element_scene/lorn_scene.h"

#include <gtest/gtest.h>

#include "platform/le_bytes.h"
#include "sampledata/picture_writers.h"
#include "scene/element_scene/element_scene_fixture.h"
#include "scene/element_scene/element_scene_services.h"

namespace {

using sampledata::SceneAreaSpec;
using sampledata::SceneElementSpec;
using sampledata::SceneEntryBytes;
using sampledata::SceneSpec;

// A scene of rows x cols free cells with a ground name.
SceneSpec Plain(const std::string& ground, uint16_t rows = 10, uint16_t cols = 12) {
  SceneSpec s;
  s.groundName = ground;
  s.width = static_cast<uint16_t>(cols * 20);
  s.height = static_cast<uint16_t>(rows * 20);
  s.rows = rows;
  s.cols = cols;
  return s;
}

SceneElementSpec Elm(const std::string& name, uint16_t x, uint16_t y, uint16_t w = 10,
                     uint16_t h = 10) {
  SceneElementSpec e;
  e.name = name;
  e.x = x;
  e.y = y;
  e.frameWidth = w;
  e.frameHeight = h;
  return e;
}

// A 4 x 4 palette picture of one colour.
std::string Square(uint16_t colour) {
  return sampledata::Mem8bitEntryBytes(
      4, 4, 4, 4, {0, colour}, sampledata::PackIndexRows(std::vector<uint8_t>(16, 1), 4, 4));
}

class BattleFake : public TBattleStateService {
 public:
  uint8_t BattleType() const override { return type; }
  int32_t BattleMap() const override { return map; }
  uint8_t type = 0;
  int32_t map = 0;
  ServiceSlot<TBattleStateService> slot{qel_BattleStateService, this};
};

class GateFake : public TEventGateService {
 public:
  bool EventGateFlag(int32_t k) const override { return k >= 1 && k <= 22 && flags[k]; }
  void ClearEventGateFlags() override {
    ++clears;
    for (bool& f : flags) f = false;
  }
  bool flags[23] = {};
  int clears = 0;
  ServiceSlot<TEventGateService> slot{qel_EventGateService, this};
};

class LornScene : public ElementSceneFixture {};

TEST_F(LornScene, EntryBytesFollowTheFileLayout) {
  SceneSpec s = Plain("bg1", 2, 16);
  s.blocked.assign(32, 0);
  s.blocked[15] = 1;      // row 0, column 15: byte 1, bit 7
  s.blocked[16 + 8] = 1;  // row 1, column 8: byte 1, bit 0
  SceneElementSpec e = Elm("tree", 300, 400, 30, 40);
  e.interval = 250;
  e.depthRow = -2;
  e.animKind = 1;
  e.frameCount = 4;
  e.maskW = 2;
  e.maskH = 3;
  s.layers[1].push_back(e);
  SceneAreaSpec a;
  a.x1 = -5;
  a.n = 2;
  s.areas.push_back(a);
  const std::string b = SceneEntryBytes(s);
  const auto* p = lebytes::Bytes(b);
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(b.substr(1, 3), "bg1");
  EXPECT_EQ(lebytes::U16(p, 51), 320);
  EXPECT_EQ(lebytes::U16(p, 53), 40);
  EXPECT_EQ(lebytes::U16(p, 55), 2);
  EXPECT_EQ(lebytes::U16(p, 57), 16);
  // Columns 16: three bytes a row, the third carrying nothing.
  EXPECT_EQ(b.substr(59, 6), std::string("\x00\x80\x00\x00\x01\x00", 6));
  const size_t counts = 65;
  EXPECT_EQ(lebytes::U16(p, counts + 2), 1);
  const size_t rec = counts + 8;
  EXPECT_EQ(lebytes::U16(p, rec), 250);
  EXPECT_EQ(p[rec + 2], 4);
  EXPECT_EQ(lebytes::U16(p, rec + 53), 30);
  EXPECT_EQ(lebytes::U16(p, rec + 57), 300);
  EXPECT_EQ(static_cast<int16_t>(lebytes::U16(p, rec + 63)), -2);
  EXPECT_EQ(p[rec + 65], 1);
  EXPECT_EQ(p[rec + 66], 4);
  EXPECT_EQ(p[rec + 67], 2);
  const size_t spare = rec + 69 + 6;
  EXPECT_EQ(p[spare + 1], 1);  // area count
  EXPECT_EQ(static_cast<int16_t>(lebytes::U16(p, spare + 2)), -5);
  EXPECT_EQ(p[spare + 10], 2);
  EXPECT_EQ(b.size(), spare + 2 + 9 + 16);
  EXPECT_EQ(b.substr(spare + 11, 4), std::string("\0\0\0\1", 4));
}

TEST_F(LornScene, LoadsTheSampleTownWithGridElementsAndArea) {
  WriteSample(false);
  Scene().LoadScene("3300");
  TLorn_SceneHandle& s = Scene();
  EXPECT_EQ(s.FSceneName, "3300");
  EXPECT_EQ(s.FGroundName, "3300");
  EXPECT_EQ(s.FWidth, 1600);
  EXPECT_EQ(s.FRows, 60);
  EXPECT_EQ(s.FCols, 80);
  EXPECT_TRUE(s.FGroundLoaded);
  EXPECT_TRUE(s.IsBlocked(0, 10));   // the border
  EXPECT_FALSE(s.IsBlocked(30, 2));  // the high street
  EXPECT_GT(s.LayerCount(3), 100);
  EXPECT_GT(s.LayerCount(4), 10);
  EXPECT_EQ(s.FAreaCount, 1);
  EXPECT_EQ(s.Area(0).FSize, 24);
  EXPECT_EQ(s.Area(0).FCells[0][0][3], 1);
  EXPECT_EQ(s.Area(0).FCells[11][11][2], 1);
  EXPECT_GT(s.Element(3, 0)->Picture().FWidth, 0);
  EXPECT_EQ(qel_ElementSceneView, &s);
}

TEST_F(LornScene, NameResolutionPaddingAndRereads) {
  WriteScenes("dat/WSG.dat", {{"0300", SceneEntryBytes(Plain("a"))},
                              {"0015", SceneEntryBytes(Plain("b"))},
                              {"1101", SceneEntryBytes(Plain("c"))},
                              {"17152", SceneEntryBytes(Plain("d"))}});
  WriteSample(false);  // the scene-number table
  WriteScenes("dat/WSG.dat", {{"0300", SceneEntryBytes(Plain("a"))},
                              {"0015", SceneEntryBytes(Plain("b"))},
                              {"1101", SceneEntryBytes(Plain("c"))},
                              {"17152", SceneEntryBytes(Plain("d"))}});
  TLorn_SceneHandle& s = Scene();
  s.LoadScene("300");
  EXPECT_EQ(s.FSceneName, "0300");
  s.LoadScene("300");  // a short name never matches the padded one
  EXPECT_EQ(s.EntriesRead(), 2);
  s.LoadScene("101");
  EXPECT_EQ(s.FSceneName, "0015");
  EXPECT_EQ(s.FGroundName, "b");
  s.LoadScene("1101");
  s.LoadScene("1101");
  EXPECT_EQ(s.EntriesRead(), 4);
  s.LoadScene("17190");  // an instance of 17152
  EXPECT_EQ(s.FSceneName, "17152");
  EXPECT_EQ(s.FGroundName, "d");
}

TEST_F(LornScene, SceneNumberTableTellingRows) {
  WriteSample(false);
  const struct {
    int32_t map, scene;
  } rows[] = {{17176, 17152}, {17195, 17152}, {17196, 17153}, {17315, 17158}, {21009, 21000},
              {10648, 21000}, {22006, 22000}, {1722, 1},      {136, 1},       {15048, 1},
              {14101, 1101},  {14137, 1177},  {14135, 1117},  {15451, 15028}, {15354, 10209},
              {101, 15},      {300, 300},     {17175, 17175}, {0, 0},         {65535, 65535}};
  for (const auto& r : rows) {
    int32_t n = r.map;
    Scene().ResolveSceneNumber(n);
    EXPECT_EQ(n, r.scene) << r.map;
  }
  // 37 floors onto 18 scenes, one to five floors each, in ascending order.
  int32_t last = 0, scenes = 0;
  for (int32_t m = 14101; m <= 14137; ++m) {
    int32_t n = m;
    Scene().ResolveSceneNumber(n);
    EXPECT_GE(n, last);
    scenes += n != last;
    last = n;
  }
  EXPECT_EQ(scenes, 18);
}

TEST_F(LornScene, SceneNumberTableFaultsAreSkipped) {
  TSceneNumberTable t;
  std::string bytes = sampledata::SceneNumberTableBytes(
      {{10, 20, 1}, {30, 25, 2}, {15, 40, 3}, {50, 50, 4}, {40, 60, 5}});
  bytes += "xy";
  testing::internal::CaptureStderr();
  EXPECT_EQ(t.LoadFromBytes(bytes), 2);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("ends before it starts"), std::string::npos);
  EXPECT_NE(log.find("overlaps"), std::string::npos);
  EXPECT_NE(log.find("after the last run"), std::string::npos);
  EXPECT_EQ(t.Resolve(20), 1);
  EXPECT_EQ(t.Resolve(27), 27);
  EXPECT_EQ(t.Resolve(50), 4);  // the earlier row wins over 40..60
  EXPECT_EQ(t.Resolve(45), 45);
  EXPECT_EQ(t.Resolve(-3), -3);
  // No file: every map loads its own scene.
  t.LoadFromFile("dat\\none.dat");
  EXPECT_EQ(t.Resolve(17176), 17176);
}

TEST_F(LornScene, BattleLayoutPairIsExchangedOutsideItsBattles) {
  WriteScenes("dat/WSG.dat", {{"g11311", SceneEntryBytes(Plain("eleven"))},
                              {"g11314", SceneEntryBytes(Plain("fourteen"))}});
  TLorn_SceneHandle& s = Scene();
  s.LoadScene("g11314");
  EXPECT_EQ(s.FGroundName, "eleven");
  s.LoadScene("g11311");
  EXPECT_EQ(s.FGroundName, "fourteen");
  BattleFake battle;
  battle.type = 3;
  battle.map = 5650;
  s.LoadScene("g11314");
  EXPECT_EQ(s.FGroundName, "fourteen");
  battle.map = 5709;
  s.LoadScene("g11311");
  EXPECT_EQ(s.FGroundName, "fourteen");
  battle.type = 2;
  battle.map = 5650;
  s.LoadScene("g11314");
  EXPECT_EQ(s.FGroundName, "eleven");
}

TEST_F(LornScene, ArchiveOrderNewestFirst) {
  WriteScenes("dat/WSG.dat", {{"5001", SceneEntryBytes(Plain("plain"))},
                              {"5002", SceneEntryBytes(Plain("plain"))}});
  WriteScenes("dat/WSG99.dat", {{"5001", SceneEntryBytes(Plain("ninety-nine"))}});
  WriteScenes("dat/WSG2.dat", {{"5002", SceneEntryBytes(Plain("two"))}});
  Scene().LoadScene("5001");
  EXPECT_EQ(Scene().FGroundName, "ninety-nine");
  Scene().LoadScene("5002");
  EXPECT_EQ(Scene().FGroundName, "two");
}

TEST_F(LornScene, BlockBitsAndBounds) {
  SceneSpec layout = Plain("g", 3, 16);
  layout.blocked.assign(48, 0);
  layout.blocked[0 * 16 + 0] = 1;
  layout.blocked[1 * 16 + 9] = 1;
  layout.blocked[2 * 16 + 15] = 1;
  WriteScenes("dat/WSG.dat", {{"6000", SceneEntryBytes(layout)}});
  TLorn_SceneHandle& s = Scene();
  for (int32_t r = -1; r <= 3; ++r)  // nothing loaded: every cell is outside
    EXPECT_TRUE(s.IsBlocked(r, 0));
  s.LoadScene("6000");
  EXPECT_TRUE(s.IsBlocked(0, 0));
  EXPECT_FALSE(s.IsBlocked(0, 1));
  EXPECT_TRUE(s.IsBlocked(1, 9));
  EXPECT_FALSE(s.IsBlocked(1, 8));
  EXPECT_TRUE(s.IsBlocked(2, 15));
  EXPECT_EQ(s.BlockBitRow(2)[1], 0x80);
  EXPECT_TRUE(s.IsBlocked(-1, 0));
  EXPECT_TRUE(s.IsBlocked(3, 0));
  EXPECT_TRUE(s.IsBlocked(0, 16));
  EXPECT_TRUE(s.IsBlocked(0, -1));
}

TEST_F(LornScene, MalformedEntriesChangeNothingAndAreLogged) {
  SceneSpec good = Plain("good");
  good.layers[1].push_back(Elm("pic", 20, 20));
  WriteScenes("pic/Scene2.mrg", {{"pic", Square(0xFFFF)}});
  const auto withWord = [](std::string b, size_t at, uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
    return b;
  };
  const std::string base = SceneEntryBytes(Plain("bad"));
  SceneSpec fiveAreas = Plain("bad");
  SceneAreaSpec area;
  area.n = 1;
  fiveAreas.areas.assign(1, area);
  std::string tooManyAreas = SceneEntryBytes(fiveAreas);
  tooManyAreas[59 + 10 * 2 + 8 + 1] = 11;
  std::string bigArea = SceneEntryBytes(fiveAreas);
  bigArea[59 + 10 * 2 + 8 + 2 + 8] = static_cast<char>(252);
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"7001", withWord(base, 55, 351), "rows 351 above 350"},
      {"7002", withWord(base, 57, 344), "columns 344 above 343"},
      {"7003", withWord(base, 59 + 10 * 2 + 2, 201), "layer count 201 above 200"},
      {"7004", tooManyAreas, "battle areas 11 above 10"},
      {"7005", bigArea, "battle area side 252 above 251"},
      {"7006", base.substr(0, 60), "ends inside"},
      {"7007", withWord(base, 59 + 10 * 2, 3), "ends inside"},  // elements past the end
  };
  std::vector<sampledata::MrgEntryData> entries = {{"7000", SceneEntryBytes(good)}};
  for (const auto& c : cases) entries.push_back({c.name, c.bytes});
  WriteScenes("dat/WSG.dat", entries);
  TLorn_SceneHandle& s = Scene();
  s.LoadScene("7000");
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    s.LoadScene(c.name);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
    EXPECT_EQ(s.FSceneName, "7000") << c.name;
    EXPECT_EQ(s.FGroundName, "good") << c.name;
    EXPECT_EQ(s.FRows, 10) << c.name;
    EXPECT_EQ(s.LayerCount(3), 1) << c.name;
    EXPECT_EQ(s.Element(3, 0)->Picture().FWidth, 4) << c.name;
  }
  testing::internal::CaptureStderr();
  s.LoadScene("33a");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no map number"), std::string::npos);
  EXPECT_EQ(s.Element(3, 0)->Picture().FWidth, 4);
  // A name no archive holds: pictures go, the grid and the name stay.
  s.LoadScene("7999");
  EXPECT_EQ(s.FSceneName, "7000");
  EXPECT_EQ(s.FRows, 10);
  EXPECT_EQ(s.Element(3, 0)->Picture().FWidth, 0);
}

TEST_F(LornScene, EveryLoadClearsTheEventFlags) {
  WriteScenes("dat/WSG.dat", {{"8000", SceneEntryBytes(Plain("x"))}});
  GateFake gate;
  gate.flags[5] = true;
  Scene().LoadScene("8000");
  Scene().LoadScene("8000");  // the same scene: not read, flags cleared all the same
  EXPECT_EQ(gate.clears, 2);
  EXPECT_FALSE(gate.flags[5]);
}

TEST_F(LornScene, GroundFixUps) {
  SceneSpec bands = Plain("9900");
  bands.layers[0].push_back(Elm("990009", 100, 100, 10, 40));
  bands.layers[1].push_back(Elm("990107", 0, 0, 10, 40));
  bands.layers[2].push_back(Elm("990155", 0, 0, 10, 40));
  bands.layers[3].push_back(Elm("123", 0, 0, 10, 40));
  SceneSpec bands2 = bands;
  bands2.groundName = "9903";
  SceneSpec home = Plain("21004");
  home.layers[1].push_back(Elm("2100008", 100, 100));
  home.layers[1].push_back(Elm("2100602", 100, 100));
  home.layers[1].push_back(Elm("2100603", 100, 100));
  WriteScenes("dat/WSG.dat", {{"9900", SceneEntryBytes(bands)},
                              {"9903", SceneEntryBytes(bands2)},
                              {"9950", SceneEntryBytes(home)}});
  TLorn_SceneHandle& s = Scene();
  s.LoadScene("9900");
  EXPECT_EQ(s.Element(2, 0)->FY, 80);
  EXPECT_EQ(s.Element(2, 0)->FBandHeight, 40);
  EXPECT_EQ(s.Element(3, 0)->FBandHeight, 20);
  EXPECT_EQ(s.Element(4, 0)->FBandHeight, 10);
  EXPECT_EQ(s.Element(5, 0)->FBandHeight, 40);
  s.LoadScene("9903");
  EXPECT_EQ(s.Element(2, 0)->FY, 100);  // only ground 9900 lifts it
  s.LoadScene("9950");
  EXPECT_EQ(s.Element(3, 0)->FX, 40);
  EXPECT_EQ(s.Element(3, 0)->FY, 120);
  EXPECT_EQ(s.Element(3, 1)->FX, 107);
  EXPECT_EQ(s.Element(3, 1)->FY, 102);
  EXPECT_EQ(s.Element(3, 2)->FX, 100);
}

TEST_F(LornScene, FreeSpotSpiralAndWalledInStart) {
  SceneSpec layout = Plain("g", 10, 10);
  layout.blocked.assign(100, 1);
  layout.blocked[3 * 10 + 6] = 0;  // the only free cell: row 3, column 6
  SceneSpec walled = Plain("g", 10, 10);
  walled.blocked.assign(100, 1);
  SceneSpec open = Plain("g", 20, 20);
  open.blocked.assign(400, 0);
  open.blocked[10 * 20 + 10] = 1;
  WriteScenes("dat/WSG.dat", {{"9001", SceneEntryBytes(layout)},
                              {"9002", SceneEntryBytes(walled)},
                              {"9003", SceneEntryBytes(open)}});
  TLorn_SceneHandle& s = Scene();
  s.LoadScene("9003");
  int32_t x = 50, y = 70;  // free: stays
  s.FindFreeSpot(x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 70);
  x = 399;  // x = width - 1 moves to 200 before testing: (10, 10) is blocked
  y = 205;
  s.FindFreeSpot(x, y);
  EXPECT_EQ(x, 180);  // phase 0: one cell to the left
  EXPECT_EQ(y, 205);
  s.LoadScene("9001");
  x = 90;
  y = 90;
  s.FindFreeSpot(x, y);
  EXPECT_EQ(x / 20, 6);
  EXPECT_EQ(y / 20, 3);
  s.LoadScene("9002");
  x = 90;
  y = 130;
  s.FindFreeSpot(x, y);  // ends, at the start
  EXPECT_EQ(x, 90);
  EXPECT_EQ(y, 130);
  x = -4;
  s.FindFreeSpot(x, y);
  EXPECT_EQ(x, 200);
}

TEST_F(LornScene, BattleAreasNearestAndReset) {
  SceneSpec layout = Plain("g");
  SceneAreaSpec a;
  a.n = 3;
  a.cells.assign(36, '\x07');
  for (int16_t x : {100, 300, 100}) {
    a.x1 = x;
    a.y1 = 100;
    layout.areas.push_back(a);
  }
  WriteScenes("dat/WSG.dat",
              {{"9100", SceneEntryBytes(layout)}, {"9101", SceneEntryBytes(Plain("h"))}});
  TLorn_SceneHandle& s = Scene();
  EXPECT_EQ(s.NearestBattleArea(10, 10), 0);
  s.LoadScene("9100");
  EXPECT_EQ(s.NearestBattleArea(110, 100), 2);  // a tie: the later area
  EXPECT_EQ(s.NearestBattleArea(290, 100), 1);
  EXPECT_EQ(s.NearestBattleArea(200, 100), 2);
  EXPECT_EQ(s.NearestBattleArea(200000, 0), 0);
  EXPECT_EQ(s.Area(1).FCells[2][2][0], 7);
  s.LoadScene("9101");
  EXPECT_EQ(s.FAreaCount, 0);
  EXPECT_EQ(s.Area(1).FX1, 0);
  for (int32_t b = 0; b < 4; ++b) EXPECT_EQ(s.Area(1).FCells[2][2][b], b == 3 ? 1 : 0);
}

// Every cell of every area reads its reset bytes until a scene's area is
// written over it: in an area no scene gave, in the corner of the largest
// side, outside the square a scene gave, and after that scene left.
TEST_F(LornScene, BattleAreaCellsReadTheirResetBytesWhereNoSceneWrote) {
  SceneSpec layout = Plain("g");
  SceneAreaSpec a;
  a.n = 3;
  a.cells.assign(36, '\x07');
  layout.areas.push_back(a);
  WriteScenes("dat/WSG.dat",
              {{"9100", SceneEntryBytes(layout)}, {"9101", SceneEntryBytes(Plain("h"))}});
  TLorn_SceneHandle& s = Scene();
  const auto reset = [&](int32_t area, int32_t row, int32_t col) {
    const uint8_t* cell = s.Area(area).FCells[row][col];
    return cell[0] == 0 && cell[1] == 0 && cell[2] == 0 && cell[3] == 1;
  };
  EXPECT_TRUE(reset(0, 0, 0));
  EXPECT_TRUE(reset(9, 250, 250));
  s.LoadScene("9100");
  EXPECT_EQ(s.Area(0).FCells[2][2][0], 7);
  EXPECT_TRUE(reset(0, 3, 0));
  EXPECT_TRUE(reset(0, 0, 3));
  EXPECT_TRUE(reset(0, 250, 250));
  EXPECT_TRUE(reset(5, 1, 1));
  s.LoadScene("9101");
  EXPECT_TRUE(reset(0, 2, 2));
  EXPECT_TRUE(reset(0, 250, 250));
}

TEST_F(LornScene, FootprintOfLargeObjects) {
  WriteScenes("dat/WSG.dat", {{"9200", SceneEntryBytes(Plain("g", 30, 30))}});
  TLorn_SceneHandle& s = Scene();
  s.LoadScene("9200");
  s.MarkFootprint(41377, 200, 100);
  EXPECT_FALSE(s.IsBlocked(5, 10));
  s.MarkFootprint(41378, 200, 100);  // col0 10, row0 5
  EXPECT_TRUE(s.IsBlocked(5, 4));
  EXPECT_TRUE(s.IsBlocked(5, 15));
  EXPECT_FALSE(s.IsBlocked(5, 16));
  EXPECT_FALSE(s.IsBlocked(5, 3));
  EXPECT_TRUE(s.IsBlocked(9, 2));
  EXPECT_TRUE(s.IsBlocked(12, 9));
  EXPECT_TRUE(s.IsBlocked(12, 10));
  EXPECT_FALSE(s.IsBlocked(12, 11));
  EXPECT_FALSE(s.IsBlocked(13, 10));
  s.MarkFootprint(41390, 0, 6990);  // clipped at the grid's edges
  EXPECT_TRUE(s.Blocked(349, 0));
}

}  // namespace
