// The world map's ground on the pixels of small frames: texture rectangles,
// transitions on a 3 x 3 map, water phases, the tile cache, and the source
// rectangles of the coast, maze-road and mountain sheets.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "scene/world_map/world_map_test_fixture.h"

namespace {

using worldmaptest::BlockColour;
using worldmaptest::BlockSheet;
using worldmaptest::RawMap;
using worldmaptest::SolidJpeg;

class WorldGround : public worldmaptest::WorldMapFixture {
 protected:
  // The transition mask: variant column 0 shows nothing of a neighbour; in
  // column 1 only row 4 (the left neighbour) shows, on the left half.
  void WriteMask() {
    std::vector<uint8_t> idx(96 * 384, 0);
    for (int y = 4 * 48; y < 5 * 48; ++y)
      for (int x = 48; x < 48 + 24; ++x) idx[static_cast<size_t>(y) * 96 + x] = 1;
    WriteArchive("pic/Pelk_Com5.mrg",
                 {{"Mask3", sampledata::Mem8bitEntryBytes(96, 384, 0, 0, {0, 0xFFFF},
                                                          sampledata::PackIndexRows(idx, 96, 384))},
                  {"MazRoad", BlockSheet(144, 816)}});
  }
  void WriteTextures() {
    WriteArchive("pic/Pelk_J5.mrg",
                 {{"Grass1", sampledata::EncodeJpeg(480, 384, sampledata::GradientRgb(480, 384))},
                  {"Water1", SolidJpeg(20, 40, 200)},
                  {"Water2", SolidJpeg(40, 200, 200)},
                  {"Water3", SolidJpeg(200, 200, 240)}});
    WriteArchive("pic/Pelk_J4.mrg", {{"Water4", SolidJpeg(10, 10, 90)}});
    WriteArchive("pic/Pelk_J.mrg", {{"Dirt1", SolidJpeg(120, 90, 60)}});
  }
  std::vector<uint16_t> Tile(const Tqel_PlainPic& frame, int32_t sx, int32_t sy) const {
    std::vector<uint16_t> out;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) out.push_back(frame.Pixel(sx + x, sy + y));
    return out;
  }
  std::vector<uint16_t> TextureTile(const Tqel_PlainPic& t, int32_t x0, int32_t y0) const {
    std::vector<uint16_t> out;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) out.push_back(t.Pixel(x0 + x, y0 + y));
    return out;
  }
  void Draw(TPelk_Draw& d, Tqel_PlainPic& frame, int32_t vx = 0, int32_t vy = 0) {
    std::fill_n(frame.FPixels, frame.FWidth * frame.FHeight, 0);
    std::vector<int32_t> standing;
    d.FTarget = &frame;
    d.DrawMap(vx, vy, standing);
  }
};

TEST_F(WorldGround, TextureRectanglesRepeatEveryTenByEightTiles) {
  WriteTextures();
  RawMap m(20, 20);
  m.Fill(44);
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(800, 600);
  Draw(d, frame);
  const Tqel_PlainPic* grass = d.TexturePictureOf(44, 0);
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(Tile(frame, 12 * 48, 9 * 48), TextureTile(*grass, 96, 48));
  EXPECT_EQ(Tile(frame, 3 * 48, 2 * 48), TextureTile(*grass, 144, 96));
  // A view between tiles shifts the picture by the sub-tile offset.
  Draw(d, frame, 10, 20);
  EXPECT_EQ(frame.Pixel(0, 0), grass->Pixel(10, 20));
  EXPECT_EQ(frame.Pixel(48 * 2 - 10, 48 - 20), grass->Pixel(96, 48));

  int32_t x = 0, y = 0;
  d.TextureSourceOf(12, 9, 44, x, y);
  EXPECT_EQ(x, 96);
  EXPECT_EQ(y, 48);
  d.TextureSourceOf(9, 7, 2, x, y);  // a scrolling kind
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  d.FScrollX = 430;
  d.TextureSourceOf(9, 7, 2, x, y);
  EXPECT_EQ(x, 430);
  d.TextureSourceOf(10, 7, 2, x, y);
  EXPECT_EQ(x, (48 + 430) % 432);
}

TEST_F(WorldGround, BlendingOnAThreeByThreeMap) {
  WriteTextures();
  WriteMask();
  struct Case {
    const char* what;
    uint8_t centre, left;
    int32_t leftVariant;
    int32_t waterHalf;  // pixels of the centre's left half from the left neighbour
  } cases[] = {
      {"water over land", 44, 80, 1, 24 * 48},
      {"variant column 0 shows nothing", 44, 80, 0, 0},
      {"a variant past the mask has no piece", 44, 80, 5, 0},
      {"land never over water", 80, 44, 1, 0},
      {"no transition between 80 and 90", 80, 90, 1, 0},
      {"no transition between 90 and 80", 90, 80, 1, 0},
  };
  for (const Case& k : cases) {
    RawMap m(3, 3);
    m.Fill(k.centre);
    m.Cell(0, 1)[0] = static_cast<char>(k.left);
    m.Cell(0, 1)[1] = static_cast<char>(k.leftVariant);
    WriteMaps({{"3000", m.Packed()}});
    TPelk_Draw d;
    ASSERT_TRUE(d.LoadMap("3000"));
    Tqel_PlainPic frame(200, 200);
    Draw(d, frame);  // frame 0: water phase 0
    const Tqel_PlainPic& own = *d.TexturePictureOf(k.centre, 0);
    const Tqel_PlainPic& left = *d.TexturePictureOf(k.left, 0);
    int fromLeft = 0, fromOwn = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        const uint16_t p = frame.Pixel(48 + x, 48 + y);
        int32_t ox = 0, oy = 0, lx = 0, ly = 0;
        d.TextureSourceOf(1, 1, k.centre, ox, oy);
        d.TextureSourceOf(1, 1, k.left, lx, ly);
        if (p == own.Pixel(ox + x, oy + y))
          ++fromOwn;
        else if (x < 24 && p == left.Pixel(lx + x, ly + y))
          ++fromLeft;
      }
    EXPECT_EQ(fromLeft, k.waterHalf) << k.what;
    EXPECT_EQ(fromOwn + fromLeft, 48 * 48) << k.what;
    // The left cell's own left neighbour lies outside the map: nothing
    // blends into it from there.
    const Tqel_PlainPic& edge = *d.TexturePictureOf(k.left, 0);
    int32_t ex = 0, ey = 0;
    d.TextureSourceOf(0, 1, k.left, ex, ey);
    EXPECT_EQ(frame.Pixel(0, 48 + 20), edge.Pixel(ex, ey + 20)) << k.what;
  }
}

TEST_F(WorldGround, WaterPhasesLastSevenSevenAndSixFrames) {
  WriteTextures();
  RawMap m(1, 1);
  m.Fill(80);
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(48, 48);
  const uint16_t phase[3] = {d.TexturePictureOf(80, 0)->Pixel(5, 5),
                             d.TexturePictureOf(80, 1)->Pixel(5, 5),
                             d.TexturePictureOf(80, 2)->Pixel(5, 5)};
  ASSERT_NE(phase[0], phase[1]);
  ASSERT_NE(phase[1], phase[2]);
  std::string seen;
  for (int f = 0; f < 40; ++f) {
    Draw(d, frame);
    const uint16_t p = frame.Pixel(5, 5);
    seen += p == phase[0] ? '0' : p == phase[1] ? '1' : p == phase[2] ? '2' : '?';
  }
  EXPECT_EQ(seen, "0000000111111122222200000001111111222222");
  // Every phase of the tile was rendered once; the rest came from the cache.
  EXPECT_EQ(d.FRenderedTiles, 18 * 13 + 2);
}

TEST_F(WorldGround, TheCacheRendersEachTileOnceWhileItStaysInView) {
  WriteTextures();
  RawMap m(40, 30);
  m.Fill(44);
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(800, 600);
  Draw(d, frame);
  EXPECT_EQ(d.FRenderedTiles, 18 * 13);
  Draw(d, frame, 20, 30);  // same tile
  EXPECT_EQ(d.FRenderedTiles, 18 * 13);
  Draw(d, frame, 48, 30);  // one tile to the right: one new column
  EXPECT_EQ(d.FRenderedTiles, 18 * 13 + 13);
  // After a map load the first frame renders everything again, even where
  // the view did not move.
  ASSERT_TRUE(d.LoadMap("3000"));
  Draw(d, frame, 48, 30);
  EXPECT_EQ(d.FRenderedTiles, 2 * 18 * 13 + 13);
}

TEST_F(WorldGround, CoastPiecesTakeTheirSheetRectangles) {
  WriteArchive("pic/Pelk_Com.mrg", {{"Coast", BlockSheet(432, 2976)}});
  struct Case {
    uint8_t value;
    int32_t left, top, width, height, shift;  // 0 width: nothing drawn
  } cases[] = {
      {4, 0, 0, 144, 144, 0},                           // piece 1, column 0
      {5, 144, 0, 144, 144, 0},                         // piece 1, column 1
      {7, 0, 144, 144, 144, -48},                       // piece 2
      {13, 0, 432, 144, 96, 0},                         // piece 4
      {25, 0, 816, 144, 96, -48},                       // piece 8
      {37, 0, 1200, 96, 96, 0},                         // piece 12
      {45, 192, 1392, 96, 96, 0},                       // piece 14, column 2
      {49, 0, 1488, 144, 144, 0},                       // piece 16: piece 1 of the lower half
      {19, 0, 0, 0, 0, 0},                              // piece 6
      {47, 0, 0, 0, 0, 0},                              // piece 15
      {46, 0, 0, 0, 0, 0},                              // skipped before decoding
      {92, 0, 0, 0, 0, 0},        {94, 0, 0, 0, 0, 0},  // piece 31
  };
  for (const Case& k : cases) {
    RawMap m(10, 10);
    m.Cell(5, 5)[4] = static_cast<char>(k.value);
    WriteMaps({{"3000", m.Packed()}});
    TPelk_Draw d;
    ASSERT_TRUE(d.LoadMap("3000"));
    Tqel_PlainPic frame(800, 600);
    Draw(d, frame);
    int drawn = 0;
    for (int i = 0; i < 800 * 600; ++i) drawn += frame.FPixels[i] != 0;
    if (k.width == 0) {
      EXPECT_EQ(drawn, 0) << int(k.value);
      continue;
    }
    const int32_t sx = 240 + k.shift, sy = 240;
    EXPECT_EQ(drawn, k.width * k.height) << int(k.value);
    EXPECT_EQ(frame.Pixel(sx, sy), BlockColour(k.left, k.top, 432)) << int(k.value);
    EXPECT_EQ(frame.Pixel(sx + k.width - 1, sy + k.height - 1),
              BlockColour(k.left + k.width - 1, k.top + k.height - 1, 432))
        << int(k.value);
  }
}

TEST_F(WorldGround, MazeRoadPiecesSixAndNineDrawNothing) {
  WriteMask();
  struct Case {
    uint8_t value;
    int32_t left, top, height;
  } cases[] = {{4, 0, 0, 48},    {8, 48, 48, 48}, {16, 0, 192, 96}, {25, 0, 384, 48},
               {34, 0, 528, 96}, {19, 0, 0, 0},   {28, 0, 0, 0},    {46, 0, 0, 0}};
  for (const Case& k : cases) {
    RawMap m(10, 10);
    m.Cell(5, 5)[3] = static_cast<char>(k.value);
    WriteMaps({{"9130", m.Packed()}});
    TPelk_Draw d;
    ASSERT_TRUE(d.LoadMap("9130"));
    ASSERT_TRUE(d.FMazeRoad);
    Tqel_PlainPic frame(800, 600);
    Draw(d, frame);
    int drawn = 0;
    for (int i = 0; i < 800 * 600; ++i) drawn += frame.FPixels[i] != 0;
    EXPECT_EQ(drawn, 48 * k.height) << int(k.value);
    if (k.height == 0) continue;
    EXPECT_EQ(frame.Pixel(240, 240), BlockColour(k.left, k.top, 144)) << int(k.value);
    EXPECT_EQ(frame.Pixel(240 + 47, 240 + k.height - 1),
              BlockColour(k.left + 47, k.top + k.height - 1, 144))
        << int(k.value);
  }
}

TEST_F(WorldGround, MountainPiecesReachDownByTheCellTwoRowsBelow) {
  WriteArchive("pic/Pelk_Com.mrg", {{"Mt1", BlockSheet(432, 2108)}});
  struct Case {
    const char* what;
    uint8_t below;
    bool tall;
  } cases[] = {{"empty below", 0, true},
               {"piece 5 below", 16, true},
               {"piece 0 below", 2, false},
               {"piece 2 below", 7, false}};
  for (const Case& k : cases) {
    RawMap m(10, 10);
    m.Cell(5, 3)[3] = 4;  // piece 1, column 0
    m.Cell(5, 5)[3] = static_cast<char>(k.below);
    WriteMaps({{"3000", m.Packed()}});
    TPelk_Draw d;
    ASSERT_TRUE(d.LoadMap("3000"));
    Tqel_PlainPic frame(800, 600);
    Draw(d, frame);
    // Piece 1 sits one tile to the left of its cell: (192, 144).
    EXPECT_EQ(frame.Pixel(192, 144), BlockColour(0, 0, 432)) << k.what;
    EXPECT_EQ(frame.Pixel(192 + 143, 144 + 90), BlockColour(143, 90, 432)) << k.what;
    if (k.tall)
      EXPECT_EQ(frame.Pixel(192 + 20, 144 + 200), BlockColour(20, 200, 432)) << k.what;
    else
      EXPECT_NE(frame.Pixel(192 + 20, 144 + 200), BlockColour(20, 200, 432)) << k.what;
  }

  // On the last rows of the grid the cell two rows below is past the grid:
  // it counts as empty.
  RawMap tall(1, 480);
  tall.Cell(0, 478)[3] = 4;
  WriteMaps({{"3000", tall.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  Tqel_PlainPic frame(800, 600);
  Draw(d, frame, 0, 478 * 48 - 100);
  EXPECT_EQ(frame.Pixel(20, 100 + 200), BlockColour(48 + 20, 200, 432));
}

TEST_F(WorldGround, KindsOutsideTheTableTakeTheDefaultTexture) {
  WriteTextures();
  RawMap m(3, 3);
  m.Fill(44);
  m.Cell(1, 1)[0] = 7;  // no such kind
  WriteMaps({{"3000", m.Packed()}});
  TPelk_Draw d;
  ASSERT_TRUE(d.LoadMap("3000"));
  EXPECT_EQ(d.TexturePictureOf(7, 0), d.TexturePictureOf(0, 0));
  Tqel_PlainPic frame(200, 200);
  Draw(d, frame);
  // Grass (priority 17) neighbours blend over it as over the lowest kind,
  // but the mask is missing here, so the tile stays the default texture.
  EXPECT_EQ(frame.Pixel(48 + 30, 48 + 30), d.TexturePictureOf(0, 0)->Pixel(30 + 48, 30 + 48));
}

TEST_F(WorldGround, AMissingTextureIsNamedInAMessageBoxAndTheMapStillLoads) {
  WriteTextures();
  RawMap m(2, 2);
  m.Fill(44);
  m.Cell(1, 1)[0] = 64;  // "Snow1", in neither texture archive
  WriteMaps({{"3000", m.Packed()}});
  std::vector<std::string> boxes;
  plat::SetMessageBoxLogger([&](const std::string& text) { boxes.push_back(text); });
  TPelk_Draw d;
  const bool loaded = d.LoadMap("3000");
  plat::SetMessageBoxLogger({});
  EXPECT_TRUE(loaded);
  EXPECT_EQ(boxes, std::vector<std::string>{"Snow1" + plat::Utf8ToGbk("缺图")});
}

}  // namespace
