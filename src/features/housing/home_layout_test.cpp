// The home layouts on a game stage: the floor slots, the house set-up and
// walk bitmap, the furniture list message, the drawing lists and their
// order, the picture cache and the pieces drawn on a small frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/kdosk_cache_pic.h"
#include "features/housing/quov_home_handle.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "handlers/game_stage_fixture.h"
#include "sampledata/home_furniture_writer.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

struct Piece {
  int kind, x, y;
};

class HomeLayoutTest : public GameStageFixture {
 protected:
  void SetUp() override {
    sampledata::WriteHomeFurniture(dir_.str());
    GameStageFixture::SetUp();
    ASSERT_NE(qel_HomeDraw, nullptr);
    ASSERT_TRUE(qel_HomeDraw->Files().Available());
  }
  // The server takes the own man to a map (message 8).
  void Enter(uint16_t map, int cellX = 20, int cellY = 22) {
    int32_t x = 0, y = 0;
    D().CellToMap(cellX, cellY, x, y);
    if (!D().HasFloor()) x = 600, y = 300;
    Dispatch(8,
             Bytes().u16(map).u16(static_cast<uint32_t>(x)).u16(static_cast<uint32_t>(y)).u8(0).s);
  }
  // Message 187/3: the floor's furniture.
  void Furniture(uint8_t houseKind, const std::vector<Piece>& pieces, std::string tail = "") {
    Bytes b;
    b.u8(3).u8(houseKind).u8(4);
    for (const Piece& p : pieces)
      b.u8(static_cast<uint32_t>(p.kind))
          .u8(static_cast<uint32_t>(p.x))
          .u8(static_cast<uint32_t>(p.y));
    Dispatch(187, b.s + tail);
  }
  TDOSK_KDraw& D() { return *qel_HomeDraw; }
  TDOSK_KBuildingNPC& S() { return D().Store(); }
  // The house kind of the controller; its lot messages would set it.
  void HouseKind(uint8_t k) { EnsureHomeHandle().FStyle = k; }
};

TEST(HomeSlotTest, FloorMapsTakeNeighbouringSlotsAndOtherMapsTheMirror) {
  const struct {
    uint32_t map;
    int slot;
  } cases[] = {{24037, 75}, {23037, 74},  {9601, 0},    {1000, 0},   {23001, 2},
               {24001, 3},  {23059, 118}, {24059, 119}, {23061, -1}, {24099, -1}};
  for (const auto& c : cases) EXPECT_EQ(HomeSlotOfMap(c.map), c.slot) << c.map;
}

TEST_F(HomeLayoutTest, TheFurnitureListFillsTheFloorSlotMarkersAndWalkBitmap) {
  Enter(23001);
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHouse);
  // A bed along X, a carpet (2 x 2), a cabinet; kinds 0, 78 and 200 are no
  // home furniture and are dropped.
  Furniture(1, {{25, 19, 20}, {0, 20, 20}, {69, 22, 23}, {78, 21, 21}, {1, 21, 19}, {200, 3, 3}});
  EXPECT_EQ(S().FCurrentSlot, 2u);
  EXPECT_EQ(S().FCounts[2], 3);
  EXPECT_EQ(S().FCounts[0], 3);
  const FurnitureEntry& bed = S().FSlots[2][0];
  EXPECT_EQ(bed.Kind, 25);
  EXPECT_EQ(bed.XExtent, 2);
  EXPECT_EQ(bed.Blocks, 1);
  EXPECT_EQ(S().FSlots[2][1].Kind, 69);
  EXPECT_EQ(S().FSlots[2][1].Blocks, 0);
  EXPECT_EQ(S().FSlots[0][2], S().FSlots[2][2]) << "the mirror holds the same entries";
  EXPECT_EQ(EnsureHomeHandle().FInstalmentsLeft, 4);
  // The carpet is never clickable.
  EXPECT_EQ(S().FMarkers[0]->FClickable, 1);
  EXPECT_EQ(S().FMarkers[1]->FClickable, 0);
  EXPECT_EQ(S().FMarkers[2]->FClickable, 1);
  EXPECT_EQ(S().FMarkers[3]->FClickable, 0);
  // The bed at (19, 20) covers (18, 20) and (19, 20); the carpet blocks nothing.
  EXPECT_TRUE(D().IsCellBlocked(18, 20));
  EXPECT_TRUE(D().IsCellBlocked(19, 20));
  EXPECT_FALSE(D().IsCellBlocked(17, 20));
  EXPECT_FALSE(D().IsCellBlocked(22, 23));
  EXPECT_FALSE(D().IsCellBlocked(21, 22));
  // The carpet's four cells are drawn first; the bed's and cabinet's among
  // the men.
  EXPECT_EQ(D().ListCount(0), 4);
  EXPECT_EQ(D().ListCount(1), 4);
  // The map view walks the floor through the drawer.
  int32_t u = 0, v = 0, mx = 0, my = 0;
  D().CellToMap(19, 20, mx, my);
  ASSERT_NE(qel_MapDrawer, nullptr);
  qel_MapDrawer->MapToFloorCell(mx + 10, my - 3, u, v);
  EXPECT_EQ(u, 19);
  EXPECT_EQ(v, 20);
  EXPECT_TRUE(qel_MapDrawer->IsFloorCellBlocked(19, 20));
  EXPECT_TRUE(qel_MapDrawer->IsFloorCellBlocked(-1, 20));
  EXPECT_TRUE(qel_MapDrawer->IsFloorCellBlocked(300, 20));
}

TEST_F(HomeLayoutTest, AFloorNeverSentShowsNoFurnitureAndTheFloorSentKeepsItsList) {
  Enter(23001);
  Furniture(1, {{25, 19, 20}, {1, 21, 19}});
  ASSERT_EQ(S().FCounts[2], 2);
  // The floor above has had no list: nothing on it blocks or is clickable.
  Enter(24001, 20, 22);
  EXPECT_EQ(S().FCounts[3], 0);
  for (int i = 0; i < kHomeEntries; ++i) {
    ASSERT_EQ(S().CurrentEntry(i), FurnitureEntry{}) << i;
    ASSERT_EQ(S().FMarkers[static_cast<size_t>(i)]->FClickable, 0) << i;
  }
  for (const FurnitureEntry& e : S().FSlots[3]) ASSERT_EQ(e, FurnitureEntry{});
  for (const FurnitureEntry& e : S().FSlots[kHomeSlots - 1]) ASSERT_EQ(e, FurnitureEntry{});
  EXPECT_EQ(D().ListCount(1), 0);
  // Back on the first floor its pieces are placed again from its list.
  Enter(23001);
  EXPECT_EQ(S().FCounts[2], 2);
  EXPECT_EQ(S().FSlots[2][0].Kind, 25);
  EXPECT_EQ(S().FMarkers[0]->FClickable, 1);
  EXPECT_TRUE(D().IsCellBlocked(19, 20));
}

TEST_F(HomeLayoutTest, ShortAndOverlongFurnitureListsAreCutAtWholePieces) {
  Enter(23001);
  Dispatch(187, Bytes().u8(3).s);
  Dispatch(187, Bytes().u8(3).u8(1).s);
  EXPECT_EQ(S().FCounts[2], 0);
  // 130 one-cell vases in a row of cells; the store keeps 120, and a piece
  // cut short by the end of the body is no piece.
  std::vector<Piece> many;
  for (int i = 0; i < 130; ++i) many.push_back({75, 17 + i % 7, 18 + i / 7 % 8});
  Furniture(1, many, "\x4b\x14");
  EXPECT_EQ(S().FCounts[2], 120);
  // Entering the floor again places the stored pieces once more.
  Enter(23001);
  EXPECT_EQ(S().FCounts[2], 120);
  EXPECT_EQ(S().FCounts[0], 120);
}

TEST_F(HomeLayoutTest, HouseSetUpPicksFloorRectangleAndScene) {
  const struct {
    uint8_t houseKind;
    uint16_t map;
    TFloorRect floor;
    const char* scene;
  } cases[] = {{3, 23001, {17, 18, 23, 25}, "23004"},  {3, 23002, {17, 18, 23, 25}, "23002"},
               {1, 23001, {17, 18, 23, 25}, "23001"},  {9, 23037, {17, 19, 24, 25}, "24004"},
               {7, 23037, {16, 18, 23, 24}, "24001"},  {12, 24030, {18, 21, 28, 28}, "24006"},
               {14, 24011, {18, 19, 27, 29}, "23007"}, {12, 24012, {19, 19, 26, 29}, "23006"}};
  for (const auto& c : cases) {
    HouseKind(c.houseKind);
    Enter(c.map);
    EXPECT_EQ(D().FSceneName, c.scene) << c.map;
    EXPECT_EQ(D().FFloor.Left, c.floor.Left) << c.map;
    EXPECT_EQ(D().FFloor.Top, c.floor.Top) << c.map;
    EXPECT_EQ(D().FFloor.Right, c.floor.Right) << c.map;
    EXPECT_EQ(D().FFloor.Bottom, c.floor.Bottom) << c.map;
    // The grid is a whole number of cells.
    EXPECT_EQ(D().FW % 96, 0);
    EXPECT_EQ(D().FH % 32, 0);
  }
  // An even 24xxx floor has no fixed cells: exactly its rectangle is free.
  HouseKind(12);
  Enter(24030, 20, 25);
  int free = 0;
  for (int x = 0; x < kHomeGrid; ++x)
    for (int y = 0; y < kHomeGrid; ++y)
      if (!D().IsCellBlocked(x, y)) ++free;
  EXPECT_EQ(free, 11 * 8);
}

TEST_F(HomeLayoutTest, TheFurnitureListPicksTheFloorsObjectListAndSizeClass) {
  // Lot 3 of 雁阳村: floor 1 is 23105, floor 2 23106.
  const struct {
    uint16_t map;
    uint8_t houseKind;
    uint16_t objects;
    uint8_t sizeClass;
  } cases[] = {{23105, 4, 23004, 4},  {23106, 4, 23002, 4}, {24001, 19, 24007, 7},
               {24002, 17, 24026, 5}, {24002, 0, 24026, 0}, {24001, 21, 24026, 0}};
  for (const auto& c : cases) {
    HouseKind(c.houseKind);
    Enter(c.map);
    Furniture(c.houseKind, {});
    EXPECT_EQ(stage_->FHouseObjMap, c.objects) << c.map << " " << int(c.houseKind);
    EXPECT_EQ(D().FSizeClass, c.sizeClass) << c.map << " " << int(c.houseKind);
  }
}

TEST_F(HomeLayoutTest, TheUpperDoorOpensTheCorridorOfALowerFloor) {
  Tquov_homeHandle& h = EnsureHomeHandle();
  Rquov_EmptySpace lot;
  lot.Style = 12;
  lot.FloorMap = {24011, 24012};
  for (uint8_t door : {1, 2}) {
    lot.Door2 = door;
    h.FLots = {lot};
    HouseKind(12);
    Enter(24011, 20, 22);
    EXPECT_EQ(D().FDoorState, door);
    EXPECT_EQ(D().FSizeClass, 5);
    // The first ten corridor cells open either way, the last two only with
    // the door open.
    EXPECT_FALSE(D().IsCellBlocked(17, 26)) << int(door);
    EXPECT_FALSE(D().IsCellBlocked(12, 21)) << int(door);
    EXPECT_EQ(D().IsCellBlocked(11, 20), door == 2);
    EXPECT_EQ(D().IsCellBlocked(11, 19), door == 2);
    EXPECT_TRUE(D().IsCellBlocked(18, 25)) << "the stair well";
    EXPECT_FALSE(D().IsCellBlocked(28, 24));
  }
}

TEST_F(HomeLayoutTest, TheOwnManStandingOnFurnitureIsMovedOffItOnEntry) {
  HouseKind(1);
  Enter(23001);
  Furniture(1, {{75, 20, 22}});
  Enter(23001, 20, 22);
  const Tqel_Man& own = *qel_Mans->MyRole;
  EXPECT_FALSE(D().IsBlocked(own.GetX(), own.GetY()));
}

// The literal sort the drawing lists were defined by: an exchange sort on
// sort y, then each run of equal sort y ordered by sort x.
void ExchangeSort(std::vector<TDrawCell>& cells) {
  const size_t n = cells.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (cells[j].SortY < cells[i].SortY) std::swap(cells[i], cells[j]);
  for (size_t start = 0; start < n;) {
    size_t end = start;
    while (end < n && cells[end].SortY == cells[start].SortY) ++end;
    for (size_t i = start; i < end; ++i)
      for (size_t j = i + 1; j < end; ++j)
        if (cells[j].SortX < cells[i].SortX) std::swap(cells[i], cells[j]);
    start = end;
  }
}

TEST(HomeDrawListTest, TheStableSortGivesTheExchangeSortsOrder) {
  std::mt19937 random(108);
  for (int round = 0; round < 200; ++round) {
    const int n = static_cast<int>(random() % 300);
    const bool distinct = round % 2 == 0;
    std::vector<TDrawCell> cells(static_cast<size_t>(n));
    std::vector<int32_t> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (int i = 0; i < n; ++i) {
      TDrawCell& c = cells[static_cast<size_t>(i)];
      // Distinct keys in half the rounds, many repeats in the other half.
      c.SortY = distinct ? order[static_cast<size_t>(i)] / 3 : static_cast<int32_t>(random() % 9);
      c.SortX = distinct ? order[static_cast<size_t>(i)] % 3 : static_cast<int32_t>(random() % 5);
      c.Owner = static_cast<uint16_t>(i);
    }
    std::vector<TDrawCell> expected = cells, actual = cells;
    ExchangeSort(expected);
    SortDrawCells(actual.data(), n);
    for (int i = 0; i < n; ++i) {
      const TDrawCell &e = expected[static_cast<size_t>(i)], &a = actual[static_cast<size_t>(i)];
      ASSERT_EQ(a.SortY, e.SortY) << round << " at " << i;
      ASSERT_EQ(a.SortX, e.SortX) << round << " at " << i;
      // Cells with equal keys in both coordinates are the same picture
      // place; only there may the two orders differ.
      if (distinct) {
        ASSERT_EQ(a.Owner, e.Owner) << round << " at " << i;
      }
    }
  }
}

TEST_F(HomeLayoutTest, PicturesAreNamedAndLoadedOnceIntoTheirRing) {
  EXPECT_EQ(TKDOSK_CachePic::PictureName(7), "t00007");
  EXPECT_EQ(TKDOSK_CachePic::PictureName(123), "t00123");
  EXPECT_EQ(TKDOSK_CachePic::PictureName(65535), "t65535");
  TKDOSK_CachePic& cache = D().Cache();
  Tqel_Mem8bit& bed = cache.GetSlot(sampledata::SampleHomePicture(25, 0));
  EXPECT_EQ(bed.FWidth, 96);
  EXPECT_EQ(&cache.GetSlot(sampledata::SampleHomePicture(25, 0)), &bed);
  // A picture the archive lacks takes a slot without pixels, even one that
  // held a picture before.
  for (int i = 0; i < kHomePictureSlots - 1; ++i) cache.GetSlot(static_cast<uint16_t>(2000 + i));
  Tqel_Mem8bit& missing = cache.GetSlot(3000);
  EXPECT_EQ(&missing, &bed) << "the ring came round";
  EXPECT_EQ(missing.FPixels, nullptr);
  int32_t dx = 0, dy = 0;
  const struct {
    uint16_t picture;
    int32_t dx, dy;
  } corrections[] = {{1, 10, 0},    {2, 0, 0},     {31, -30, -5}, {113, 10, -20}, {338, 20, -15},
                     {443, -25, 0}, {444, -25, 0}, {445, 0, 0},   {500, 0, 0}};
  for (const auto& c : corrections) {
    TKDOSK_CachePic::Correction(c.picture, dx, dy);
    EXPECT_EQ(dx, c.dx) << c.picture;
    EXPECT_EQ(dy, c.dy) << c.picture;
  }
}

TEST_F(HomeLayoutTest, AnimatedCellsStepTheirOwnPhasesOnEvenFrames) {
  // Each animated cell drawn in a frame has a phase of its own, random at
  // the start, stepped on even frames only.
  const int first = D().FPhases[0], second = D().FPhases[1];
  ASSERT_LT(first, 100);
  ASSERT_LT(second, 100);
  std::vector<int> shownFirst, shownSecond, expectFirst, expectSecond;
  int a = first, b = second;
  for (int frame = 1; frame <= 7; ++frame) {
    D().FFrameCounter = frame;
    D().FPhaseCursor = 0;
    shownFirst.push_back(D().NextPhase(3));
    shownSecond.push_back(D().NextPhase(3));
    if (frame % 2 == 0) a = (a + 1) % 3, b = (b + 1) % 3;
    expectFirst.push_back(a % 3);
    expectSecond.push_back(b % 3);
  }
  EXPECT_EQ(shownFirst, expectFirst);
  EXPECT_EQ(shownSecond, expectSecond);
}

// The pieces of a floor drawn on a small frame, as the map view draws them.
class HomeFrameTest : public HomeLayoutTest {
 protected:
  void SetUp() override {
    HomeLayoutTest::SetUp();
    qel_FrameBuffer.SetSize(kFrameW, kFrameH);
  }
  void TearDown() override {
    qel_FrameBuffer.SetSize(800, 600);
    HomeLayoutTest::TearDown();
  }
  // One frame of the floor: the carpets, then the listed cells in order.
  void DrawFrame(int32_t viewX, int32_t viewY) {
    std::fill_n(qel_FrameBuffer.FPixels, kFrameW * kFrameH, uint16_t{0});
    std::vector<int> cells;
    D().DrawForMap(viewX, viewY, cells);
    for (int i : cells) D().DrawListCell(viewX, viewY, i);
  }
  uint16_t At(int32_t x, int32_t y) const {
    return qel_FrameBuffer.FPixels[static_cast<size_t>(y) * kFrameW + x];
  }
  // The colour of a piece's picture at its middle column, dy above the
  // bottom corner of its cell.
  uint16_t PieceColour(int kind, int dy) {
    const Tqel_Mem8bit& pic = D().Cache().GetSlot(sampledata::SampleHomePicture(kind, 0));
    return pic.FPixels[static_cast<size_t>(pic.FHeight - dy) * pic.FWidth + 48];
  }
  static constexpr int32_t kFrameW = 240, kFrameH = 200;
};

TEST_F(HomeFrameTest, PiecesInFrontCoverThoseBehindAndTheManShowsThroughThem) {
  HouseKind(1);
  Enter(23001, 18, 24);
  // A small cabinet (kind 5, 60 high) and in front of it a chair (kind 57,
  // 50 high) one cell nearer the viewer.
  Furniture(1, {{57, 21, 22}, {5, 20, 21}});
  ASSERT_EQ(D().ListCount(1), 2);
  int32_t backX = 0, backY = 0, frontX = 0, frontY = 0;
  D().CellToMap(20, 21, backX, backY);
  D().CellToMap(21, 22, frontX, frontY);
  const int32_t viewX = frontX - 120, viewY = frontY - 150;
  DrawFrame(viewX, viewY);
  // Where both pictures lie, the front one's top face shows.
  const uint16_t chairTop = PieceColour(57, 50 + 16);
  const uint16_t cabinetTop = PieceColour(5, 60 + 16);
  ASSERT_NE(chairTop, cabinetTop);
  EXPECT_EQ(At(frontX - viewX, frontY - viewY - 50), chairTop);
  EXPECT_EQ(At(backX - viewX, backY - viewY - 60), cabinetTop);
  // The own man steps behind the chair: the chair is drawn every other
  // pixel, and the cabinet behind shows through between.
  Tqel_Man& own = *qel_Mans->MyRole;
  own.SetX(frontX);
  own.SetY(frontY - 30);
  DrawFrame(viewX, viewY);
  const int32_t y = frontY - viewY - 8;
  int chair = 0, other = 0;
  for (int32_t x = frontX - viewX - 20; x < frontX - viewX + 20; ++x)
    (At(x, y) == At(x + 1, y) ? other : chair)++;
  EXPECT_GT(chair, 30) << "neighbouring pixels differ: a checkerboard";
  // A carpet is never drawn see-through: the man on it is drawn over it.
  Furniture(1, {{69, 21, 22}});
  own.SetX(frontX);
  own.SetY(frontY - 2);
  DrawFrame(viewX, viewY);
  int gaps = 0;
  for (int32_t x = frontX - viewX - 20; x < frontX - viewX + 20; ++x)
    if (At(x, frontY - viewY) == 0) ++gaps;
  EXPECT_EQ(gaps, 0);
}

}  // namespace
