// The world map's objects: the picture numbering, the object table read
// from its two files, animation by draw position, the 50-slot picture cache,
// culling, spot decorations and pixel-exact picking.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fs.h"
#include "scene/world_map/world_map_test_fixture.h"

namespace {

using worldmaptest::PalettePicture;
using worldmaptest::RawMap;

TEST(WorldObjectTables, PictureNumbering) {
  struct Case {
    int32_t number, index;
  } cases[] = {{0, 0},       {999, 999},   {1000, 500},  {1200, 700}, {2000, 700},
               {2199, 899},  {2200, 750},  {2400, 800},  {2600, 850}, {3000, 900},
               {3199, 1099}, {3200, 950},  {5839, 3589}, {5840, -1},  {9989, -1},
               {9990, 3590}, {9999, 3599}, {10000, -1},  {-1, -1}};
  for (const Case& k : cases) EXPECT_EQ(worldmap::ObjectIndexOf(k.number), k.index) << k.number;
}

TEST(WorldObjectTables, ToolItemsAndTheirPictures) {
  using worldmap::IsWorkSpotToolItem;
  using worldmap::ToolPictureOf;
  using S = worldmap::ToolPicture::Sheet;
  EXPECT_TRUE(IsWorkSpotToolItem(44222));
  EXPECT_FALSE(IsWorkSpotToolItem(44223));
  EXPECT_FALSE(IsWorkSpotToolItem(44230));
  EXPECT_TRUE(IsWorkSpotToolItem(59630));
  EXPECT_FALSE(IsWorkSpotToolItem(59631));
  EXPECT_TRUE(IsWorkSpotToolItem(55048));
  struct Case {
    uint16_t code;
    S sheet;
    int32_t slot;
  } cases[] = {{16121, S::Spot, worldmap::kSpotRice},
               {59650, S::Spot, worldmap::kSpotRice},
               {44202, S::Spot, worldmap::kSpotMy},
               {44211, S::Spot, worldmap::kSpotVegetable},
               {44219, S::Tool, 1},
               {44223, S::Tool, 1},
               {44228, S::Tool, 6},
               {44229, S::Tool, 6},
               {55002, S::Tool, 5},
               {55048, S::Tool, 27},
               {12345, S::Spot, worldmap::kSpotDropStone}};
  for (const Case& k : cases) {
    const worldmap::ToolPicture p = ToolPictureOf(k.code);
    EXPECT_EQ(p.sheet, k.sheet) << k.code;
    EXPECT_EQ(p.slot, k.slot) << k.code;
  }
  EXPECT_EQ(worldmap::SpotKindOfPicture(3544), 4);
  EXPECT_EQ(worldmap::SpotKindOfPicture(3549), 1);
  EXPECT_EQ(worldmap::SpotKindOfPicture(3550), -1);
  EXPECT_EQ(worldmap::SpotKindOfPicture(3557), 3);
  EXPECT_EQ(worldmap::SpotKindOfPicture(3571), 2);
}

// One ObjectPictureRecord laid out by its offsets: name as a short string in
// 100 bytes, number at 100, width 104, height 106, anchors 108 and 110, the
// reserved byte at 112, frames 114, delay 116, bytes 118 .. 123, then the
// per-sub-cell and per-tile bytes.
std::string Record(const std::string& file, int32_t number, uint16_t w, uint16_t h, int16_t ax,
                   int16_t ay, uint8_t frames, int8_t delay) {
  std::string r(124, '\0');
  r[0] = static_cast<char>(file.size());
  r.replace(1, file.size(), file);
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) r[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put(100, static_cast<uint32_t>(number), 4);
  put(104, w, 2);
  put(106, h, 2);
  put(108, static_cast<uint16_t>(ax), 2);
  put(110, static_cast<uint16_t>(ay), 2);
  r[112] = static_cast<char>(0xFF);
  r[113] = 0x55;  // ignored
  r[114] = static_cast<char>(frames);
  r[115] = 0x55;
  r[116] = static_cast<char>(delay);
  r[117] = 0x55;
  r.append(10u * (h / 48) * (w / 48), '\x77');
  return r;
}

class WorldObjects : public worldmaptest::WorldMapFixture {
 protected:
  struct Object {
    int32_t number;
    std::string file;
    uint16_t w, h;
    int16_t ax, ay;
    uint8_t frames = 255;
    int8_t delay = 0;
  };
  // Writes the table pair for the objects (index records in order).
  void WriteTable(const std::vector<Object>& objects, std::string extraIndex = {}) {
    std::string pos, pak;
    for (const Object& o : objects) {
      lebytes::PutI32(pos, o.number);
      lebytes::PutI32(pos, static_cast<int32_t>(pak.size()));
      pak += Record(o.file, o.number, o.w, o.h, o.ax, o.ay, o.frames, o.delay);
    }
    pos += extraIndex;
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "pic/Comt2.Pos", pos));
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "pic/S02.pak", pak));
  }
  // A 40 x 30 tree: a trunk-coloured column in a transparent square, and a
  // crown of another colour on top.
  static std::string TreePicture() {
    std::vector<uint16_t> px(40 * 30, 0);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        if (y < 12 && x >= 8 && x < 32) px[static_cast<size_t>(y) * 40 + x] = 0x07E0;
        if (y >= 12 && x >= 18 && x < 22) px[static_cast<size_t>(y) * 40 + x] = 0x8200;
      }
    return PalettePicture(40, 30, px);
  }
  static std::string Solid(int w, int h, uint16_t colour) {
    return PalettePicture(w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h, colour));
  }
  void Draw(TPelk_Draw& d, Tqel_PlainPic& frame, int32_t vx = 0, int32_t vy = 0) {
    std::fill_n(frame.FPixels, frame.FWidth * frame.FHeight, 0);
    d.FTarget = &frame;
    std::vector<int32_t> standing;
    d.DrawMap(vx, vy, standing);
    for (size_t i = 0; i < standing.size(); ++i)
      d.DrawStandingObject(vx, vy, standing[i], static_cast<int32_t>(i));
    d.DrawUpperObjects(vx, vy);
    d.DrawTopObjects(vx, vy);
  }
};

class TestHost : public TWorldMapHost {
 public:
  int32_t SceneKind() const override { return 0; }
  int32_t OwnMap() const override { return map; }
  void MousePoint(int32_t& x, int32_t& y) const override {
    x = mx;
    y = my;
  }
  bool FindWorkSpot(int32_t, int32_t, int32_t, bool& p) const override {
    p = present;
    return true;
  }
  uint8_t SlotStage(int32_t slot) const override { return slot == 1 ? stage : 0; }
  uint16_t SlotTool(int32_t) const override { return tool; }
  void SetCursorShape(int32_t shape) override { cursor = shape; }
  int32_t map = 3000, mx = -1000, my = -1000;
  bool present = true;
  uint8_t stage = 0;
  uint16_t tool = 0;
  int32_t cursor = 0;
};

TEST_F(WorldObjects, TheTableIsReadFieldByField) {
  WriteTable({{100, "tree01.bmp", 96, 144, 24, -92, 7, -3},
              {1200, "first.bmp", 10, 10, 0, 0},
              {2000, "second.bmp", 10, 10, 0, 0},  // same index as 1200: read last wins
              {300, "nodot", 10, 10, 0, 0},
              {301, "averyveryverylongpicturename.bmp", 10, 10, 0, 0},
              {5840, "outside.bmp", 10, 10, 0, 0}},
             // an index record past the end of the picture file
             std::string("\x2D\x01\x00\x00\xFF\xFF\x00\x00", 8));
  TPelk_Draw d;
  const TPelk_Com* e = d.ComOf(100);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->FNumber, 100);
  EXPECT_EQ(e->FName, "tree01");
  EXPECT_EQ(e->FWidth, 96);
  EXPECT_EQ(e->FHeight, 144);
  EXPECT_EQ(e->FAnchorX, 24);
  EXPECT_EQ(e->FAnchorY, -92);
  EXPECT_EQ(e->FReserved1, 255);
  EXPECT_EQ(e->FFrames, 7);
  EXPECT_EQ(e->FDelay, -3);
  EXPECT_EQ(e->FSource, (TRect{0, 0, 96, 144}));
  EXPECT_EQ(d.ComOf(1200)->FName, "second");
  EXPECT_EQ(d.ComOf(300)->FName, "") << "a name without a dot is empty";
  EXPECT_EQ(d.ComOf(301)->FName, "averyveryverylongpic");
  EXPECT_EQ(d.ComOf(301)->FNumber, 301);
  EXPECT_EQ(d.ComOf(5840), nullptr);
  // The last index record (number 301 at offset 65535) lies past the
  // picture file: skipped, the entry read before stays.
  EXPECT_EQ(d.ComOf(301)->FWidth, 10);
}

TEST_F(WorldObjects, AnimationBelongsToTheDrawPosition) {
  WriteTable({{100, "still.bmp", 40, 30, 0, 0, 255, 0},
              {101, "strip.bmp", 40, 30, 0, 0, 4, -10},
              {102, "none.bmp", 40, 30, 0, 0, 0, 0}});
  WriteArchive("pic/Pelk_Com.mrg", {{"still", Solid(40, 30, 0x1234)},
                                    {"strip", Solid(40, 120, 0x2345)},
                                    {"none", Solid(40, 30, 0x3456)}});
  RawMap m(10, 10);
  m.layers[0] = {{100, 1, 1}, {101, 3, 1}, {102, 5, 1}};
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  d.FAnimDelay.fill(3);  // 3 + (-10) is no delay: 2 frames each
  d.FAnimPhase.fill(0);
  Tqel_PlainPic frame(400, 300);
  std::vector<int32_t> tops;
  for (int f = 0; f < 8; ++f) {
    Draw(d, frame);
    tops.push_back(d.ComOf(101)->FSource.Top);
    EXPECT_EQ(d.ComOf(100)->FSource, (TRect{0, 0, 40, 30}));
    EXPECT_EQ(d.ComOf(102)->FSource, (TRect{0, 0, 40, 30})) << "no frames counts as one";
  }
  // Delay 3 - 10 is no delay: the frame changes every second frame.
  EXPECT_EQ(tops, (std::vector<int32_t>{0, 30, 30, 60, 60, 90, 90, 0}));
  // The strip is the second object drawn: its phase lives in slot 1.
  d.FAnimPhase[1] = 2;
  Draw(d, frame);
  EXPECT_EQ(d.ComOf(101)->FSource.Top, 60);
}

TEST_F(WorldObjects, TheCacheRotatesThroughFiftySlotsUnderItsBudget) {
  std::vector<WorldObjects::Object> objects;
  std::vector<sampledata::MrgEntryData> pictures;
  RawMap m(20, 20);
  for (int i = 0; i < 51; ++i) {
    objects.push_back({i, "p" + std::to_string(i) + ".bmp", 10, 10, 0, 0});
    pictures.push_back({"p" + std::to_string(i), Solid(10, 10, static_cast<uint16_t>(0x100 + i))});
    m.layers[0].push_back({i, i % 15, i / 15});
  }
  WriteTable(objects);
  WriteArchive("pic/Pelk_Com7.mrg", std::move(pictures));
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(800, 600);
  Draw(d, frame);
  // The 51st distinct picture replaced the slot at the cursor, the first.
  EXPECT_EQ(d.FSlots[0].number, 50);
  EXPECT_EQ(d.FSlots[1].number, 1);
  EXPECT_EQ(d.FSlotCursor, 1);
  EXPECT_EQ(frame.Pixel(0, 0), 0x100) << "drawn before its slot was taken";
  EXPECT_EQ(frame.Pixel(5 * 48, 3 * 48), 0x100 + 50);

  // A budget of three pictures keeps the newest three after a trim.
  d.SetObjectCacheBudget(3 * 10 * 10 * 2);
  Draw(d, frame);
  int occupied = 0;
  for (const auto& s : d.FSlots) occupied += s.number != -1;
  EXPECT_LE(occupied, 3);
  for (int i = 0; i < 51; ++i)
    EXPECT_EQ(frame.Pixel((i % 15) * 48 + 2, (i / 15) * 48 + 2), 0x100 + i) << i;
}

TEST_F(WorldObjects, APictureInNoArchiveDrawsNothingNotTheSlotsOldOne) {
  WriteTable({{100, "here.bmp", 10, 10, 0, 0}, {101, "gone.bmp", 10, 10, 0, 0}});
  WriteArchive("pic/Pelk_Com.mrg", {{"here", Solid(10, 10, 0x4321)}});
  RawMap m(4, 4);
  m.layers[0] = {{100, 0, 0}};
  RawMap m2(4, 4);
  m2.layers[0] = {{101, 1, 1}};
  WriteMaps({{"3000", m.Packed()}, {"3001", m2.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(200, 200);
  Draw(d, frame);
  EXPECT_EQ(frame.Pixel(1, 1), 0x4321);
  // The cursor is put back on the slot that holds "here", as fifty more
  // loads would.
  d.FSlotCursor = 0;
  ASSERT_TRUE(d.LoadMap("3001"));
  Draw(d, frame);
  EXPECT_EQ(frame.Pixel(48 + 1, 48 + 1), 0);
}

TEST_F(WorldObjects, APictureSmallerThanItsRecordDrawsOnlyWhatItHas) {
  // The record promises a strip of 4 frames of 40 x 30, the picture holds
  // one frame; the other frames lie outside it.
  WriteTable({{100, "short.bmp", 40, 30, 0, 0, 4, -10}});
  WriteArchive("pic/Pelk_Com.mrg", {{"short", Solid(30, 45, 0x0ACE)}});
  RawMap m(4, 4);
  m.layers[0] = {{100, 1, 1}};
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  d.FAnimDelay.fill(3);
  d.FAnimPhase.fill(0);
  Tqel_PlainPic frame(200, 200);
  std::vector<int> drawn;
  for (int f = 0; f < 8; ++f) {
    Draw(d, frame);
    int n = 0;
    for (int i = 0; i < 200 * 200; ++i) n += frame.FPixels[i] == 0x0ACE;
    drawn.push_back(n);
  }
  // Frame 0: rows 0..29 of 30 columns; frame 1: rows 30..44; then nothing.
  EXPECT_EQ(drawn, (std::vector<int>{900, 450, 450, 0, 0, 0, 0, 900}));
}

TEST_F(WorldObjects, LayersAreCulledWithTheirMargins) {
  WriteTable({{100, "p.bmp", 10, 10, 0, 0}, {101, "p.bmp", 10, 10, 0, 0}});
  WriteArchive("pic/Pelk_Com.mrg", {{"p", Solid(10, 10, 0x0F0F)}});
  RawMap m(100, 100);
  // View at tile (20, 20): 18 x 12 tiles after a load.
  m.layers[1] = {{100, 10, 20}, {100, 9, 20},  {100, 48, 20}, {100, 49, 20},
                 {100, 20, 15}, {100, 20, 14}, {100, 20, 44}, {100, 20, 45}};
  // Layer 2 keeps 4 tiles: the records outside (picture 101) are not drawn.
  m.layers[2] = {{100, 16, 20}, {101, 15, 20}, {100, 20, 36}, {101, 20, 37}};
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  EXPECT_EQ(d.FViewCols, 18);
  EXPECT_EQ(d.FViewRows, 12);
  Tqel_PlainPic frame(800, 600);
  std::vector<int32_t> standing;
  d.FTarget = &frame;
  d.DrawMap(20 * 48, 20 * 48, standing);
  EXPECT_EQ(standing, (std::vector<int32_t>{0, 2, 4, 6}));
  int32_t sy = 0, sx = 0;
  d.StandingSortKey(6, sy, sx);
  EXPECT_EQ(sy, 48 * 44 + 48);
  EXPECT_EQ(sx, 48 * 20);
  d.DrawUpperObjects(20 * 48, 20 * 48);
  EXPECT_EQ(d.FPictureLoads, 1);
}

TEST_F(WorldObjects, ToolAimPicksOnlyOpaquePixelsOfSpots) {
  WriteTable({{3545, "tree.bmp", 40, 30, 0, 0}, {100, "rock.bmp", 40, 30, 0, 0}});
  WriteArchive("pic/Pelk_Com.mrg", {{"tree", TreePicture()}, {"rock", TreePicture()}});
  RawMap m(10, 10);
  m.layers[0] = {{100, 1, 1}, {3545, 1, 1}};
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  auto host = std::make_unique<TestHost>();
  TestHost& h = *host;
  d.FHost = std::move(host);
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(400, 300);
  d.FToolAim = true;
  struct Case {
    int32_t mx, my, spot, hitPos;
  } cases[] = {
      {48 + 10, 48 + 5, 1, 2},   // crown: the rock is hit first but is no spot
      {48 + 2, 48 + 20, -1, 0},  // transparent beside the trunk
      {48 + 19, 48 + 20, 1, 2},  // trunk
      {48 + 40, 48 + 5, -1, 0},  // right of the picture
  };
  for (const Case& k : cases) {
    h.mx = k.mx;
    h.my = k.my;
    d.FLastHitPos = 0;
    Draw(d, frame);
    EXPECT_EQ(d.FPickedSpot, k.spot) << k.mx << "," << k.my;
    EXPECT_EQ(d.FLastHitPos, k.hitPos) << k.mx << "," << k.my;
  }
  // Without an aim mode the spot kind is cleared by every object.
  d.FToolAim = false;
  h.mx = 48 + 10;
  h.my = 48 + 5;
  Draw(d, frame);
  EXPECT_EQ(d.FPickedSpot, -1);

  // The child aim switches the cursor: 67 on the picture, 64 beside it.
  d.FChildAim = true;
  d.FChildAimValue = -1;
  h.mx = 48 + 2;
  h.my = 48 + 20;
  Draw(d, frame);
  EXPECT_EQ(h.cursor, 64);
  EXPECT_FALSE(d.FChildAimHit);
  h.mx = 48 + 19;
  d.FChildAimValue = -1;
  Draw(d, frame);
  EXPECT_TRUE(d.FChildAimHit);
}

TEST_F(WorldObjects, SpotDecorations) {
  WriteTable({{3545, "tree.bmp", 40, 30, 0, 0},
              {3555, "stone.bmp", 40, 30, 0, 0},
              {3558, "field.bmp", 40, 30, 0, 0}});
  WriteArchive("pic/Pelk_Com.mrg", {{"tree", Solid(40, 30, 0x1111)},
                                    {"stone", Solid(40, 30, 0x2222)},
                                    {"field", Solid(40, 30, 0x3333)},
                                    {"KTree", Solid(8, 8, 0x4444)},
                                    {"DropStone", Solid(8, 8, 0x5555)},
                                    {"farm2", Solid(8, 8, 0x6666)},
                                    {"Rice", Solid(8, 8, 0x7777)}});
  RawMap m(10, 10);
  m.layers[0] = {{3545, 1, 1}, {3555, 3, 1}, {3558, 5, 1}};
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  auto host = std::make_unique<TestHost>();
  TestHost& h = *host;
  d.FHost = std::move(host);
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(500, 400);

  // Spots in stock: the objects themselves.
  Draw(d, frame);
  EXPECT_EQ(frame.Pixel(48 + 1, 48 + 1), 0x1111);
  EXPECT_EQ(frame.Pixel(144 + 1, 48 + 1), 0x2222);
  EXPECT_EQ(frame.Pixel(240 + 1, 48 + 1), 0x3333);

  // Used up: a stump below the tree, a drop stone, the field hidden.
  h.present = false;
  Draw(d, frame);
  EXPECT_EQ(frame.Pixel(48 + 1, 48 + 1), 0);
  EXPECT_EQ(frame.Pixel(48 + 48 + 1, 48 + 144 + 1), 0x4444);
  EXPECT_EQ(frame.Pixel(144 + 1, 48 + 24 + 1), 0x5555);
  EXPECT_EQ(frame.Pixel(144 + 20, 48 + 10), 0);
  EXPECT_EQ(frame.Pixel(240 + 1, 48 + 1), 0);

  // On map 9804 the fields are never hidden.
  h.map = 9804;
  Draw(d, frame);
  EXPECT_EQ(frame.Pixel(240 + 1, 48 + 1), 0x3333);

  // Work-slot maps: the first layer-0 position is slot 1, stage 2 with a
  // seed: the plot and the seed picture, the object hidden.
  h.map = 9501;
  h.stage = 2;
  h.tool = 16121;
  Draw(d, frame);
  EXPECT_EQ(frame.Pixel(48 + 1, 48 + 1), 0x6666);
  EXPECT_EQ(frame.Pixel(48 + 24 + 1, 48 + 1), 0x7777);
  EXPECT_EQ(frame.Pixel(48 + 20, 48 + 20), 0);
  EXPECT_EQ(frame.Pixel(144 + 1, 48 + 1), 0x2222) << "slot 2 has stage 0";
}

TEST_F(WorldObjects, WorkSlotsBeyondTwentyAreLeftAlone) {
  std::vector<WorldObjects::Object> objects{{3544, "farm.bmp", 10, 10, 0, 0}};
  WriteTable(objects);
  WriteArchive("pic/Pelk_Com.mrg",
               {{"farm", Solid(10, 10, 0x1357)}, {"farm1", Solid(4, 4, 0x2468)}});
  RawMap m(30, 5);
  for (int i = 0; i < 22; ++i) m.layers[0].push_back({3544, i, 1});
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  class AllPlanted : public TestHost {
    uint8_t SlotStage(int32_t) const override { return 1; }
  };
  auto host = std::make_unique<AllPlanted>();
  host->map = 9501;
  d.FHost = std::move(host);
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(1100, 100);
  Draw(d, frame);
  EXPECT_EQ(frame.Pixel(19 * 48 + 1, 48 + 1), 0x2468) << "slot 20";
  EXPECT_EQ(frame.Pixel(20 * 48 + 1, 48 + 1), 0x1357) << "position 21 is no slot";
}

}  // namespace
