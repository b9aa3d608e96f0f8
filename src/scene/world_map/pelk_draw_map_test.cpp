// The world map as data: the entry layout, bit addressing of the walk and
// water bitmaps, the loading order (water lookup, aliases, archive order,
// openings), whole refusal of damaged entries, the battle-ground code and
// the relocation zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "platform/msgbox.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "scene/world_map/pelk_draw.h"
#include "scene/world_map/world_map_test_fixture.h"

namespace {

using sampledata::LzssEncode;
using sampledata::MrgEntryData;

using worldmaptest::RawMap;

class WorldMapData : public worldmaptest::WorldMapFixture {
 protected:
  void WriteMaps(const std::string& archive, std::vector<MrgEntryData> entries) {
    WriteArchive("pic/" + archive, std::move(entries));
  }
  static std::string Packed(const RawMap& m) { return m.Packed(); }
};

TEST_F(WorldMapData, EntryFieldsLandWhereTheLayoutPutsThem) {
  RawMap m(2, 3);
  m.stepX = 128 + 3;
  m.stepY = 128 - 2;
  // Cell (1, 2) is the sixth cell of the x-major grid.
  const std::string cell = {char(44), char(2), char(0), char(7), char(40)};
  m.cells.replace(5 * (1 * 3 + 2), 5, cell);
  m.layers[0] = {{3300, 1, 2}};
  m.layers[1] = {{100, 0, 0}, {101, 1, 1}};
  m.layers[3] = {{500, -4, 9}};
  m.walk[1441] = static_cast<char>(0x80);
  WriteMaps("MapMrg5.mrg", {{"3000", Packed(m)}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  EXPECT_EQ(d.FW, 2);
  EXPECT_EQ(d.FH, 3);
  EXPECT_EQ(d.FScrollStepX, 3);
  EXPECT_EQ(d.FScrollStepY, -2);
  const WorldMapCell& c = d.Cell(1, 2);
  EXPECT_EQ(c.kind, 44);
  EXPECT_EQ(c.variant, 2);
  EXPECT_EQ(c.overlay1, 7);
  EXPECT_EQ(c.overlay2, 40);
  EXPECT_EQ(d.Cell(0, 0).kind, 0);
  EXPECT_EQ(d.FLayerCount[0], 1);
  EXPECT_EQ(d.FLayerCount[1], 2);
  EXPECT_EQ(d.FLayerCount[2], 0);
  EXPECT_EQ(d.FLayerCount[3], 1);
  EXPECT_EQ(d.Object(1, 1).picture, 101);
  EXPECT_EQ(d.Object(3, 0).tileX, -4);
  EXPECT_EQ(d.Object(3, 0).tileY, 9);
}

TEST_F(WorldMapData, WalkBitsAreMostSignificantFirstInColumnsOf1441) {
  RawMap m(4, 3);                              // 12 x 9 sub-cells
  m.walk[1441] = static_cast<char>(0x80);      // sub-cell (8, 0)
  m.walk[5] = static_cast<char>(0x01);         // sub-cell (7, 5)
  m.walk[1441 + 8] = static_cast<char>(0x10);  // sub-cell (11, 8), the last one
  WriteMaps("MapMrg5.mrg", {{"3000", Packed(m)}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  struct Case {
    int32_t sx, sy;
    bool blocked;
  } cases[] = {{8, 0, true},  {9, 0, false}, {7, 5, true},   {6, 5, false},
               {7, 4, false}, {11, 8, true}, {10, 8, false}, {12, 0, true},
               {0, 9, true},  {-1, 0, true}, {0, -1, true},  {0, 0, false}};
  for (const Case& k : cases)
    EXPECT_EQ(d.IsBlockedCell(k.sx, k.sy), k.blocked) << k.sx << "," << k.sy;

  // Pixel coordinates, truncated toward zero; outside the map nothing changes.
  d.SetWalkBit(16 * 9 + 15, 16 * 2, true);
  EXPECT_TRUE(d.IsBlockedCell(9, 2));
  EXPECT_EQ(static_cast<uint8_t>(d.WalkBitmap()[1441 + 2]), 0x40);
  d.SetWalkBit(-15, 0, true);  // truncates to sub-cell 0
  EXPECT_TRUE(d.IsBlockedCell(0, 0));
  d.SetWalkBit(16 * 8, 0, false);
  EXPECT_FALSE(d.IsBlockedCell(8, 0));
  d.SetWalkBit(16 * 12, 0, true);  // sub-cell 12 is outside 3W
  d.SetWalkBit(-16, 0, true);
  EXPECT_EQ(static_cast<uint8_t>(d.WalkBitmap()[1441]), 0x00);
}

TEST_F(WorldMapData, WaterBitsAreLeastSignificantFirstInColumnsOf480) {
  std::string water(38400, '\0');
  water[483] = 0x02;  // tile (9, 3)
  water[0] = 0x01;    // tile (0, 0)
  WriteWater("SeaBK.mrg", {{"3000", water}});
  WriteMaps("MapMrg5.mrg", {{"3000", Packed(RawMap())}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  struct Case {
    int32_t x, y;
    bool water;
  } cases[] = {{48 * 9, 48 * 3, true},  {48 * 9 + 47, 48 * 3 + 47, true},
               {48 * 8, 48 * 3, false}, {48 * 9, 48 * 4, false},
               {-1, -1, true},  // truncates to tile (0, 0)
               {-48, 0, true},          {0, -48, true},
               {48, 0, false},          {48 * 640, 0, false},
               {0, 48 * 480, false}};
  for (const Case& k : cases) EXPECT_EQ(d.IsWaterAt(k.x, k.y), k.water) << k.x << "," << k.y;
}

TEST_F(WorldMapData, WaterIsReadFromTheFirstArchiveAndCutAt38400Bytes) {
  std::string first(38400, '\0'), second(38400, '\0');
  first[0] = 0x01;
  second[0] = 0x02;
  std::string longer(40000, '\xFF');
  WriteWater("SeaBK1.mrg", {{"3000", first}, {"3001", longer}});
  WriteWater("SeaBK.mrg", {{"3000", second}, {"3002", second}});
  WriteMaps("MapMrg5.mrg",
            {{"3000", Packed(RawMap())}, {"3001", Packed(RawMap())}, {"3002", Packed(RawMap())}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  EXPECT_EQ(d.WaterBitmap()[0], 0x01);
  ASSERT_TRUE(d.LoadMap("3002"));
  EXPECT_EQ(d.WaterBitmap()[0], 0x02);
  ASSERT_TRUE(d.LoadMap("3001"));
  EXPECT_EQ(d.WaterBitmap()[38399], 0xFF);
}

TEST_F(WorldMapData, AliasesArchiveOrderAndOpenings) {
  // "6457" is drawn from the entry "1000" with map 1000's openings, but its
  // water is its own.
  RawMap big(210, 48);
  big.walk.assign(347281, '\xFF');
  std::string water6457(38400, '\0'), water1000(38400, '\0');
  water6457[0] = 0x04;
  water1000[0] = 0x08;
  WriteWater("SeaBK.mrg", {{"6457", water6457}, {"1000", water1000}, {"9114", water6457}});
  RawMap from15(3, 3), from5(4, 4);
  WriteMaps("MapMrg15.mrg", {{"3000", Packed(from15)}});
  WriteMaps("MapMrg5.mrg", {{"1000", Packed(big)},
                            {"3000", Packed(from5)},
                            {"9120", Packed(RawMap(5, 5))},
                            {"9501", Packed(RawMap(6, 6))},
                            {"9114", Packed(RawMap(7, 7))}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("6457"));
  EXPECT_EQ(d.FW, 210);
  EXPECT_EQ(d.WaterBitmap()[0], 0x04);
  EXPECT_FALSE(d.IsBlockedCell(9624 / 16, 2011 / 16));
  EXPECT_FALSE(d.IsBlockedCell(9305 / 16, 2200 / 16));
  EXPECT_TRUE(d.IsBlockedCell(9624 / 16 + 1, 2011 / 16));

  ASSERT_TRUE(d.LoadMap("3000"));
  EXPECT_EQ(d.FW, 3) << "MapMrg15 comes before MapMrg5";

  // "9115" becomes "9114" before the water lookup; "9853" only after it.
  ASSERT_TRUE(d.LoadMap("9115"));
  EXPECT_EQ(d.FW, 7);
  EXPECT_EQ(d.WaterBitmap()[0], 0x04);
  ASSERT_TRUE(d.LoadMap("9853"));
  EXPECT_EQ(d.FW, 5);
  EXPECT_EQ(d.WaterBitmap()[0], 0x00);
  EXPECT_TRUE(d.FAltWater) << "9120 uses the second coast set";
  ASSERT_TRUE(d.LoadMap("8201"));
  EXPECT_EQ(d.FW, 6);
  ASSERT_TRUE(d.LoadMap("9577"));
  EXPECT_EQ(d.FW, 6);
  EXPECT_FALSE(d.FAltWater);
  EXPECT_FALSE(d.FMazeRoad);
}

TEST_F(WorldMapData, DamagedEntriesAreRefusedWholeAndTheOldMapStays) {
  RawMap good(3, 3);
  good.cells[0] = 44;
  RawMap tooWide(641, 1);
  tooWide.cells.assign(5 * 641, '\0');
  RawMap tooTall(1, 481);
  tooTall.cells.assign(5 * 481, '\0');
  RawMap manyObjects(2, 2);
  manyObjects.cells.assign(20, '\0');
  manyObjects.layers[2].assign(3601, {1, 0, 0});
  const std::string shortMap = RawMap(2, 2).Bytes().substr(0, 60);
  std::string noMagic = RawMap(2, 2).Bytes();
  std::string water(38400, '\x55');
  WriteWater("SeaBK.mrg", {{"4001", water}, {"4002", water}});
  WriteMaps("MapMrg5.mrg", {{"3000", Packed(good)},
                            {"4001", Packed(tooWide)},
                            {"4002", Packed(tooTall)},
                            {"4003", Packed(manyObjects)},
                            {"4004", LzssEncode(shortMap)},
                            {"4005", noMagic},
                            {"4006", ""}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  for (const char* name : {"4001", "4002", "4003", "4004", "4005", "4006", "4999"}) {
    EXPECT_FALSE(d.LoadMap(name)) << name;
    EXPECT_EQ(d.FW, 3) << name;
    EXPECT_EQ(d.Cell(0, 0).kind, 44) << name;
    EXPECT_EQ(d.WaterBitmap()[0], 0) << name << ": no water of the refused map";
    EXPECT_EQ(d.FMapName, "3000");
  }
}

TEST_F(WorldMapData, AnUnpackedLengthThatDiffersFromTheHeaderIsUsedAsProduced) {
  // The header claims 100 bytes more than the packed data gives: the load
  // goes on with what was produced, which is a whole map.
  std::string packed = Packed(RawMap(2, 2));
  const uint32_t claimed = lebytes::U32(lebytes::Bytes(packed), 4) + 100;
  std::string header;
  lebytes::PutU32(header, claimed);
  packed.replace(4, 4, header);
  WriteMaps("MapMrg5.mrg", {{"3000", packed}});
  std::vector<std::string> boxes;
  plat::SetMessageBoxLogger([&](const std::string& text) { boxes.push_back(text); });
  TPelk_Draw d;
  EXPECT_TRUE(d.LoadMap("3000"));
  plat::SetMessageBoxLogger({});
  EXPECT_EQ(d.FW, 2);
  // (The fixture has no ground textures: their boxes follow.)
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), "express error");
  EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "express error"), 1);
}

TEST_F(WorldMapData, SpecialWaterOfTheSeaZoneEditor) {
  std::string sbk(40000, '\xFF');
  ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "dat/9857.sbk", sbk));
  WriteMaps("MapMrg5.mrg", {{"9857", Packed(RawMap(2, 2))}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("9857"));
  const uint8_t* w = d.WaterBitmap();
  EXPECT_EQ(w[8736], 0);  // tiles 144..151 of row 96
  for (int i = 9216; i < 9220; ++i) EXPECT_EQ(w[i], 0) << i;
  EXPECT_EQ(w[8735], 0xFF);
  EXPECT_EQ(w[9220], 0xFF);
  EXPECT_FALSE(d.IsWaterAt(48 * 150, 48 * 96));
  EXPECT_TRUE(d.IsWaterAt(48 * 150, 48 * 95));

  // Without the file the sea stays as the water entry left it.
  std::filesystem::remove(dir_ / "dat/9857.sbk");
  ASSERT_TRUE(d.LoadMap("9857"));
  EXPECT_EQ(d.WaterBitmap()[0], 0);
}

TEST_F(WorldMapData, BattleGroundCodes) {
  RawMap m(40, 40);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 40; ++y) m.cells[5 * (x * 40 + y)] = 44;  // class 2 everywhere
  // A landmark near tile (10, 10); water and overlay around tile (30, 30).
  m.layers[0] = {{3300, 11, 9}};
  for (int x = 28; x <= 29; ++x) m.cells[5 * (x * 40 + 30)] = 80;
  for (int y = 25; y <= 27; ++y) m.cells[5 * (31 * 40 + y) + 3] = 4;
  RawMap roads(20, 20);
  for (int i = 0; i < 400; ++i) roads.cells[5 * i] = 20;  // a kind in no class
  WriteMaps("MapMrg5.mrg",
            {{"3000", Packed(m)}, {"3001", Packed(RawMap(20, 20))}, {"3002", Packed(roads)}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  struct Case {
    uint16_t x, y;
    uint8_t dir;
    uint16_t code;
  } cases[] = {
      {480, 480, 1, 10314},    // landmark 3300, whatever the ground
      {480, 480, 0, 11314},    // facing outside 1..4
      {470, 470, 4, 10314},    // 470 rounds up to tile 10
      {1440, 1440, 2, 10102},  // 2 water cells, fewer than the 3 overlay cells
      {960, 960, 3, 10002},    // grass all round: class 2
  };
  for (const Case& k : cases) {
    d.ComputeBattleGround(k.x, k.y, k.dir);
    EXPECT_EQ(d.FBattleGround, k.code) << k.x << "," << k.y;
  }
  ASSERT_TRUE(d.LoadMap("3001"));  // kind 0 everywhere: class 0
  d.ComputeBattleGround(480, 480, 2);
  EXPECT_EQ(d.FBattleGround, 10000);
  ASSERT_TRUE(d.LoadMap("3002"));  // nothing dominates
  d.ComputeBattleGround(480, 480, 2);
  EXPECT_EQ(d.FBattleGround, 10001);
}

TEST_F(WorldMapData, RelocationZones) {
  TPelk_Draw d;
  struct Case {
    int32_t map, x, y, ex, ey;
  } cases[] = {
      {1000, 100, 100, 25 * 48, 21 * 48},       // zone (0, 0)
      {1000, 2111, 100, 2111, 100},             // the right edge belongs to no zone
      {1000, 2112, 100, 55 * 48, 15 * 48},      // zone (1, 0)
      {3000, 12000, 9000, 228 * 48, 180 * 48},  // zone (5, 4): right edge 12815
      {3000, 12815, 100, 12815, 100},
      {6000, 100, 1920, 21 * 48, 64 * 48},
      {7000, 100, 100, 100, 100},  // no table
      {2500, 100, 100, 100, 100},
  };
  for (const Case& k : cases) {
    int32_t x = k.x, y = k.y;
    d.RelocateFromBlocked(k.map, x, y);
    EXPECT_EQ(x, k.ex) << k.map << ":" << k.x << "," << k.y;
    EXPECT_EQ(y, k.ey) << k.map << ":" << k.x << "," << k.y;
  }
}

}  // namespace
