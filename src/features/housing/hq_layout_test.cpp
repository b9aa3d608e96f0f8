// The headquarters layouts on a game stage: the slots, the layout message
// (180/8) with the built-in objects, the walk bitmap with its floors, gates
// and entrances, the edit layout's limits and what an upload carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/housing/hq_object_groups.h"
#include "features/housing/kpelk_cache_pic.h"
#include "features/housing/pelk_kdraw.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sprites/mainrole.h"
#include "gui/text/text_test_fixture.h"
#include "app/shell/game_set.h"
#include "app/stage_frame.h"
#include "gui/qel_back_surface.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/pixel_count.h"
#include "tests/support/sample_data.h"
#include "world/housing_service.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/hq_pictures_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

struct Obj {
  int kind, x, y;
};

// A global the program owns, given a test's own value while in scope.
template <class T>
class Swapped {
 public:
  Swapped(T& global, T value) : FGlobal(global), FSaved(global) { global = value; }
  ~Swapped() { FGlobal = FSaved; }
  Swapped(const Swapped&) = delete;
  Swapped& operator=(const Swapped&) = delete;

 private:
  T& FGlobal;
  T FSaved;
};

// The battle the store reads its siege rule from.
class FakeBattle : public TBattleStateService {
 public:
  FakeBattle(uint8_t kind, int32_t map) : FKind(kind), FMap(map) { qel_BattleStateService = this; }
  ~FakeBattle() override { qel_BattleStateService = nullptr; }
  uint8_t BattleKind() const override { return FKind; }
  int32_t BattleMap() const override { return FMap; }
  uint8_t FKind;
  int32_t FMap;
};

class HQLayoutTest : public GameStageFixture {
 protected:
  void SetUp() override {
    sampledata::WriteHQPictures(dir_.str());
    GameStageFixture::SetUp();
    ASSERT_NE(qel_KDraw, nullptr);
    ASSERT_TRUE(qel_KDraw->Files().Available());
  }
  // The server takes the own man to a map (message 8).
  void Enter(uint16_t map) {
    Dispatch(8, Bytes().u16(map).u16(3000).u16(1500).u8(0).s);
  }
  // Message 180/8: the own map's layout.
  void Layout(const std::vector<Obj>& objects, const std::string& tail = "") {
    Bytes b;
    b.u8(8);
    for (const Obj& o : objects)
      b.u8(static_cast<uint32_t>(o.kind)).u8(static_cast<uint32_t>(o.x)).u8(static_cast<uint32_t>(o.y));
    Dispatch(180, b.s + tail);
  }
  TPelk_KDraw& D() { return *qel_KDraw; }
  TPelk_KBuildingNPC& S() { return D().Store(); }
  int32_t vx_ = 0, vy_ = 0;
  int CountKind(int slot, int kind) {
    int n = 0;
    for (const FurnitureEntry& e : S().Slot(slot)) n += e.Kind == kind;
    return n;
  }
};

TEST(HQSlotTest, GroundsHallsAndSiegesHaveTheirSlots) {
  const struct {
    int32_t map;
    int slot;
  } cases[] = {{9712, 25}, {9600, 0},  {9601, 2},  {9613, 26}, {9713, 27},
               {9714, -1}, {9614, -1}, {1000, 0},  {9799, -1}, {9701, 3}};
  for (const auto& c : cases) EXPECT_EQ(HQSlotOfMap(c.map), c.slot) << c.map;
  // A siege of kind 12 on 9602 (sent as 999902) shows slot 4 wherever the
  // own man stands; kind 12 elsewhere is no siege.
  {
    FakeBattle siege(12, 999902);
    EXPECT_TRUE(HQSiegeRunning());
    EXPECT_EQ(HQCurrentSlot(), 4);
    EXPECT_EQ(HQGroupSetNow(), THQGroupSet::A);
  }
  {
    FakeBattle siege(15, 999915);
    EXPECT_EQ(HQCurrentSlot(), 10);
  }
  {
    FakeBattle other(12, 5601);
    EXPECT_FALSE(HQSiegeRunning());
  }
}

TEST(HQSlotTest, ModelsMarginsAndGroupsFollowTheirTables) {
  EXPECT_EQ(HQModelOfKind(1), 45001);
  EXPECT_EQ(HQModelOfKind(99), 45029);
  EXPECT_EQ(HQModelOfKind(156), 45029);
  EXPECT_EQ(HQModelOfKind(162), 41393);
  EXPECT_EQ(HQModelOfKind(81), 0);
  EXPECT_EQ(HQDrawMarginOfKind(77), 15);
  EXPECT_EQ(HQDrawMarginOfKind(160), 8);
  EXPECT_EQ(HQDrawMarginOfKind(3), 0);
  THQObjectGroups g;
  EXPECT_EQ(g.GroupOfKind(THQGroupSet::C, 155), 98);
  EXPECT_EQ(g.GroupOfKind(THQGroupSet::A, 35), 3);
  EXPECT_EQ(g.GroupOfKind(THQGroupSet::B, 80), 72);
  EXPECT_EQ(g.GroupOfKind(THQGroupSet::B, 16), 14);
  EXPECT_EQ(g.GroupOfKind(THQGroupSet::A, 43), 42);
  EXPECT_EQ(g.GroupOfKind(THQGroupSet::None, 1), 0);
  // Stock key 75 fills the wooden gate's group; the second 91 row of set B
  // is left empty, so the stock goes to one group only.
  g.SetHQGroupStock(75, 4);
  g.SetHQGroupStock(91, 3);
  int gates = 0, tables = 0;
  for (const THQModelGroup& r : g.Rows(THQGroupSet::A)) gates += r.FirstKind == 76 ? r.Stock : 0;
  for (const THQModelGroup& r : g.Rows(THQGroupSet::B)) tables += r.FirstKind == 91 ? r.Stock : 0;
  EXPECT_EQ(gates, 4);
  EXPECT_EQ(tables, 3);
  EXPECT_EQ(HQStorageName(75), Gbk("木制城门"));
  EXPECT_EQ(HQStorageName(1), Gbk("石柱")) << "set C is looked up first";
}

TEST_F(HQLayoutTest, TheLayoutMessageFillsTheSlotWithTheBuiltInObjectsAndTheWalkBitmap) {
  Enter(9606);
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHeadquarters);
  // A stone wall, an arrow tower (2 x 2 in the sample), kinds 0 and 200
  // dropped, and a record cut short by the end of the body.
  Layout({{98, 120, 100}, {0, 1, 1}, {12, 130, 110}, {200, 5, 5}}, std::string("\x62\x70", 2));
  EXPECT_EQ(CountKind(12, 98), 1);
  EXPECT_EQ(CountKind(12, 12), 1);
  EXPECT_EQ(CountKind(12, 200), 0);
  // 9606's banner row (8) and its six buildings and altar follow.
  EXPECT_EQ(CountKind(12, 42), 8);
  EXPECT_EQ(CountKind(12, 93), 1);
  EXPECT_EQ(S().SlotCount(12), 2 + 8 + 6);
  EXPECT_EQ(S().SlotCount(0), S().SlotCount(12));
  EXPECT_EQ(S().Slot(0)[0], S().Slot(12)[0]) << "the mirror holds the same entry";
  // The footprints block; the floor around them is free.
  EXPECT_TRUE(D().IsCellBlocked(120, 100));
  EXPECT_TRUE(D().IsCellBlocked(129, 109));
  EXPECT_FALSE(D().IsCellBlocked(121, 100));
  // The built-in buildings' places and the entrance path.
  EXPECT_TRUE(D().IsCellBlocked(84, 103));
  EXPECT_FALSE(D().IsCellBlocked(70, 100));
  EXPECT_TRUE(D().IsCellBlocked(68, 101));
  EXPECT_TRUE(D().IsCellBlocked(300, 10));
  EXPECT_TRUE(D().IsCellBlocked(-1, 10));
  // The map view walks the ground through the drawer.
  int32_t mx = 0, my = 0, u = 0, v = 0;
  D().CellToMap(120, 100, mx, my);
  ASSERT_NE(qel_MapDrawer, nullptr);
  qel_MapDrawer->MapToFloorCell(mx + 10, my - 3, u, v);
  EXPECT_EQ(u, 120);
  EXPECT_EQ(v, 100);
  EXPECT_TRUE(qel_MapDrawer->IsFloorCellBlocked(120, 100));
  EXPECT_FALSE(qel_MapDrawer->IsFloorCellBlocked(110, 105));
  // The standing objects are listed for the map view to sort among the men.
  std::vector<TMapElement> cells;
  qel_MapDrawer->CollectCells(mx - 400, my - 300, cells);
  EXPECT_FALSE(cells.empty());
}

TEST_F(HQLayoutTest, AGroundShownAgainKeepsItsBuiltInObjectsOnce) {
  Enter(9601);
  Layout({{1, 40, 60}, {1, 41, 60}});
  EXPECT_EQ(S().SlotCount(2), 2 + 8 + 1);
  // The slot now ends with the altar: showing it again adds nothing.
  S().ShowLayout();
  S().ShowLayout();
  EXPECT_EQ(S().SlotCount(2), 11);
  EXPECT_EQ(CountKind(2, 42), 8);
  EXPECT_EQ(CountKind(2, 93), 1);
  // On 9606 the built-in objects end with a building, not the altar: a
  // second show adds them no more than the first.
  Enter(9606);
  Layout({});
  const int32_t shown = S().SlotCount(12);
  S().ShowLayout();
  EXPECT_EQ(S().SlotCount(12), shown);
  EXPECT_EQ(CountKind(12, 126), 1);
  // The lists a show fills are in depth order.
  for (int list = 0; list < 3; ++list)
    for (int i = 1; i < D().ListCount(list); ++i) {
      const TDrawCell &a = D().ListCell(list, i - 1), &b = D().ListCell(list, i);
      ASSERT_TRUE(a.SortY < b.SortY || (a.SortY == b.SortY && a.SortX <= b.SortX)) << list << " " << i;
    }
  Enter(9601);
  // Another ground's layout leaves this slot as it is.
  Enter(9602);
  Layout({{2, 30, 50}});
  EXPECT_EQ(S().SlotCount(4), 1 + 8 + 1);
  EXPECT_EQ(S().SlotCount(2), 11);
  EXPECT_EQ(CountKind(2, 1), 2);
}

TEST_F(HQLayoutTest, AGroundEnteredBeforeItsLayoutHoldsItsBuiltInObjectsAndUnseenSlotsStayFree) {
  Enter(9601);
  Layout({{1, 40, 60}, {1, 41, 60}});
  ASSERT_EQ(S().SlotCount(2), 11);
  // 9606 is shown before the server sends its layout: only its built-in
  // objects, 8 banners and 6 buildings with the altar, as its own layout
  // message would add to the objects it sends.
  Enter(9606);
  EXPECT_EQ(S().SlotCount(12), 8 + 6);
  EXPECT_EQ(CountKind(12, 42), 8);
  EXPECT_EQ(CountKind(12, 93), 1);
  EXPECT_EQ(CountKind(12, 1), 0);
  EXPECT_EQ(S().KindAt(S().SlotCount(12)), 0);
  EXPECT_EQ(S().StoredState(kHQLayoutEntries - 1), 0);
  // The layout then comes and the objects join them.
  Layout({{98, 120, 100}});
  EXPECT_EQ(S().SlotCount(12), 1 + 8 + 6);
  EXPECT_EQ(S().Slot(0)[0], S().Slot(12)[0]);
  // A ground never shown holds 1500 free entries; the first ground keeps its own.
  for (int slot : {20, 27}) {
    ASSERT_EQ(S().Slot(slot).size(), static_cast<size_t>(kHQLayoutEntries)) << slot;
    EXPECT_EQ(S().SlotCount(slot), 0) << slot;
    for (const FurnitureEntry& e : S().Slot(slot)) ASSERT_EQ(e, FurnitureEntry{}) << slot;
  }
  EXPECT_EQ(S().SlotCount(2), 11);
  EXPECT_EQ(CountKind(2, 1), 2);
}

TEST_F(HQLayoutTest, GatesOpenTheCellsOfTheirDoors) {
  Enter(9601);
  Layout({{78, 50, 60}, {76, 60, 70}});
  // The stone gate's footprint (47..50 by 58..60) is blocked but for the
  // row its door stands on; the wooden gate's (60, 68..70) but for (60, 68).
  for (int x = 47; x <= 50; ++x) {
    EXPECT_FALSE(D().IsCellBlocked(x, 58)) << x;
    EXPECT_TRUE(D().IsCellBlocked(x, 59)) << x;
  }
  EXPECT_FALSE(D().IsCellBlocked(60, 68));
  EXPECT_TRUE(D().IsCellBlocked(60, 69));
  // Outside the floor rectangle nothing is free.
  EXPECT_TRUE(D().IsCellBlocked(19, 50));
  EXPECT_FALSE(D().IsCellBlocked(20, 50));
}

TEST_F(HQLayoutTest, FloorsEntrancesAndHallsFollowTheirMaps) {
  // 9608 and 9612 share floor, blocked places and entrance path.
  for (uint16_t map : {9608, 9612}) {
    Enter(map);
    Layout({});
    EXPECT_FALSE(D().IsCellBlocked(86, 88)) << map;
    EXPECT_TRUE(D().IsCellBlocked(88, 93)) << map;
    EXPECT_FALSE(D().IsCellBlocked(64, 95)) << map;
    EXPECT_TRUE(D().IsCellBlocked(63, 95)) << map;
  }
  // On 9610 row 98 ends one cell short of its neighbours.
  Enter(9610);
  Layout({});
  EXPECT_FALSE(D().IsCellBlocked(158, 98));
  EXPECT_TRUE(D().IsCellBlocked(159, 98));
  EXPECT_FALSE(D().IsCellBlocked(159, 99));
  // 9609's entrance is open outside battles only.
  Enter(9609);
  Layout({});
  EXPECT_FALSE(D().IsCellBlocked(70, 103));
  {
    FakeBattle battle(3, 100);
    D().RebuildWalkMap();
    EXPECT_TRUE(D().IsCellBlocked(70, 103));
  }
  // A hall frees only its floor rectangle.
  Enter(9705);
  Layout({});
  EXPECT_FALSE(D().IsCellBlocked(62, 60));
  EXPECT_FALSE(D().IsCellBlocked(79, 81));
  EXPECT_TRUE(D().IsCellBlocked(61, 60));
  EXPECT_TRUE(D().IsCellBlocked(80, 81));
}

TEST_F(HQLayoutTest, StateChangesReachTheMirrorAndTheSlot) {
  Enter(9602);
  Layout({{2, 30, 50}, {1, 31, 50}});
  S().SetObjectState(1, 2);
  EXPECT_EQ(S().Slot(4)[1].State, 2);
  EXPECT_EQ(S().Entry(1).State, 2);
  EXPECT_EQ(S().StoredState(1), 2);
  // A siege loads the besieged slot into the mirror with its count.
  Enter(1000);
  S().LoadStoredLayout(4);
  EXPECT_EQ(S().ObjectCount(), S().SlotCount(4));
  EXPECT_EQ(S().Entry(1).State, 2);
  S().LoadStoredLayout(28);  // refused
  EXPECT_EQ(S().ObjectCount(), S().SlotCount(4));
}

TEST_F(HQLayoutTest, TheEditLayoutStopsAt1400AndUploadsOnlyWhatTravels) {
  Enter(9607);
  for (int i = 0; i < kHQEditEntries; ++i) ASSERT_GE(S().AddEditObject(99, i % 200, i / 200, 1, 1, 1), 0);
  EXPECT_LT(S().AddEditObject(99, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(Notices().back(), Gbk("布置物不能超过1400个物品"));
  EXPECT_EQ(S().Edit()[kHQEditEntries].Kind, 0) << "entries past 1400 are never filled";

  // What 9607 uploads: not its banners, buildings or altar.
  Enter(9607);
  Layout({{99, 120, 100}});
  S().BeginHQLayoutEdit();
  Sent();
  D().SendLayout();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x93\x05\x87\x25\x63\x78\x64", 7));
  // On 9603 the banners at x 90 stay home, a banner elsewhere travels.
  Enter(9603);
  Layout({{42, 40, 60}});
  S().BeginHQLayoutEdit();
  Sent();
  D().SendLayout();
  const std::vector<std::string> sent2 = Sent();
  ASSERT_EQ(sent2.size(), 1u);
  EXPECT_EQ(sent2[0], std::string("\x93\x05\x83\x25\x2A\x28\x3C", 7));
}

// The frame with nothing drawn, and one picture drawn plainly at a point.
void ClearFrame() {
  std::fill(qel_FrameBuffer.FPixels,
            qel_FrameBuffer.FPixels + static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight,
            uint16_t{0});
}

TEST_F(HQLayoutTest, WallsJoinTheirNeighboursAndDamagedObjectsShowTheirDamage) {
  Enter(9601);
  // Two walls side by side, a lone wall, and a poison pillar (model 45023).
  Layout({{1, 40, 60}, {1, 41, 60}, {1, 44, 57}, {103, 38, 64}});
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  TKPelk_CachePic& cache = D().Cache();
  // Where a 96-wide picture of cell (x, y) lands, and the pixel of its
  // diamond's middle that every sample picture fills.
  auto origin = [&](int x, int y, uint16_t picture, int32_t& sx, int32_t& sy) {
    int32_t mx = 0, my = 0;
    D().CellToMap(x, y, mx, my);
    sx = mx - vx_ - 48;
    sy = my - vy_ - cache.GetSlot(picture).FHeight + 16;
  };
  auto plain = [&](int x, int y, uint16_t picture, int32_t lift = 0) {
    int32_t sx = 0, sy = 0;
    origin(x, y, picture, sx, sy);
    ClearFrame();
    qel_FrameBuffer.Draw(sx, sy - lift, cache.GetSlot(picture), Keying::On);
    return qel_FrameBuffer.Pixel(sx + 48, sy - lift + cache.GetSlot(picture).FHeight - 16);
  };
  auto drawn = [&](int x, int y, uint16_t probe, int32_t lift = 0) {
    int32_t sx = 0, sy = 0;
    origin(x, y, probe, sx, sy);
    return qel_FrameBuffer.Pixel(sx + 48, sy - lift + cache.GetSlot(probe).FHeight - 16);
  };
  int32_t mx = 0, my = 0;
  D().CellToMap(40, 60, mx, my);
  vx_ = mx - 400;
  vy_ = my - 450;
  // The left wall has a neighbour on x + 1: its own picture, then the one
  // seven on drawn 160 pixels higher.
  const uint16_t left = D().WallPictureAt(40, 60, 1);
  ASSERT_GE(left, 1);
  ASSERT_LE(left, 3);
  const uint16_t wantLow = plain(40, 60, left), wantHigh = plain(40, 60, left + 7, 160);
  ClearFrame();
  D().DrawCellPicture(vx_, vy_, 0, 0, 0, 0, left, 1, 40, 60);
  EXPECT_EQ(drawn(40, 60, left), wantLow);
  EXPECT_EQ(drawn(40, 60, left + 7, 160), wantHigh);
  EXPECT_NE(wantLow, 0);
  // The lone wall is a post: picture 7.
  const uint16_t lone = D().WallPictureAt(44, 57, 1);
  const uint16_t post = plain(44, 57, 7);
  ClearFrame();
  D().DrawCellPicture(vx_, vy_, 0, 0, 0, 0, lone, 1, 44, 57);
  EXPECT_EQ(drawn(44, 57, 7), post);
  EXPECT_NE(post, plain(44, 57, lone)) << "each wall picture has a shade of its own";
  // The pillar in state 3 shows picture 359 instead of 356.
  int index = -1;
  for (int i = 0; i < D().ListCount(1); ++i)
    if (D().ListCell(1, i).Picture == 356) index = i;
  ASSERT_GE(index, 0);
  const int entry = D().ListCell(1, index).Owner;
  const uint16_t damaged = plain(38, 64, 359);
  ClearFrame();
  D().DrawObjectCell(vx_, vy_, 0, 0, index);
  EXPECT_EQ(drawn(38, 64, 356), plain(38, 64, 356));
  S().SetObjectState(entry, 3);
  ClearFrame();
  D().DrawObjectCell(vx_, vy_, 0, 0, index);
  EXPECT_EQ(drawn(38, 64, 359), damaged);
  EXPECT_NE(damaged, plain(38, 64, 356));
  // In the editor a piece that cannot stand is tinted red.
  qel_SceneCtrl->FSceneKind = kSceneKindHeadquartersEdit;
  ClearFrame();
  cache.DrawPicture(vx_, vy_, 0, -1, 0, 1, 356, 2, 38, 64);
  int32_t sx = 0, sy = 0;
  origin(38, 64, 356, sx, sy);
  const uint16_t tinted = qel_FrameBuffer.Pixel(sx + 48, sy + cache.GetSlot(356).FHeight - 16);
  ClearFrame();
  qel_FrameBuffer.DrawBrightened(sx, sy, cache.GetSlot(356), 0x5000);
  EXPECT_EQ(tinted, qel_FrameBuffer.Pixel(sx + 48, sy + cache.GetSlot(356).FHeight - 16));
  EXPECT_NE(tinted, plain(38, 64, 356));
  qel_SceneCtrl->FSceneKind = kSceneKindHeadquarters;
}

// The altar's holy beast is the creature sprite of the stage's record for
// its headquarters (169/51): nothing before the server names it, the plain
// figure of a beast never upgraded, the upgraded one after. The figure is
// hit where it is drawn, and the hovered altar's name label follows the
// record: yellow at its plain place, then in the branch's colour at the
// level's place.
TEST_F(HQLayoutTest, TheAltarShowsTheBeastOfItsRecordWithItsLabel) {
  testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir_.path());
  Tmainrole composer;
  composer.SetBudgetsForMemoryClass(0);
  Swapped<Tmainrole*> useComposer(qel_MainRole, &composer);
  Enter(9606);
  Layout({});
  int index = -1;
  for (int i = 0; i < D().ListCount(1); ++i)
    if (D().ListCell(1, i).Picture == 1001) index = i;
  ASSERT_GE(index, 0) << "the altar of kind 93 stands on 9606";
  const TDrawCell cell = D().ListCell(1, index);
  int32_t mx = 0, my = 0;
  D().CellToMap(cell.X, cell.Y, mx, my);
  vx_ = mx - 400;
  vy_ = my - 420;
  const size_t frameSize = static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight;
  auto frame = [&] {
    return std::vector<uint16_t>(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + frameSize);
  };
  auto drawnByLayout = [&] {
    ClearFrame();
    D().DrawObjectCell(vx_, vy_, 0, 0, index);
    return frame();
  };
  // The sprite at the cell's point: action 1, facing 1, frame 10.
  auto sprite = [&](int32_t figure) {
    ClearFrame();
    composer.DrawNpc(400, 420, nullptr, figure, 1, 1, 10, qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
    return frame();
  };
  const std::vector<uint16_t> empty(frameSize, 0);
  EXPECT_EQ(drawnByLayout(), empty) << "no beast before the server names it";

  Dispatch(169, Bytes().u8(51).u8(1).u8(0).u8(0).s);
  const std::vector<uint16_t> plain = sprite(41051);
  ASSERT_NE(plain, empty);
  EXPECT_EQ(drawnByLayout(), plain);
  Dispatch(169, Bytes().u8(51).u8(1).u8(2).u8(3).s);
  const std::vector<uint16_t> upgraded = sprite(44008);
  ASSERT_NE(upgraded, plain);
  EXPECT_EQ(drawnByLayout(), upgraded);

  // The mouse on one of the figure's pixels makes the altar the hovered
  // object.
  int32_t hx = -1, hy = -1;
  for (size_t k = 0; k < frameSize && hx < 0; ++k)
    if (upgraded[k] != 0) {
      hx = static_cast<int32_t>(k % static_cast<size_t>(qel_FrameBuffer.FWidth));
      hy = static_cast<int32_t>(k / static_cast<size_t>(qel_FrameBuffer.FWidth));
    }
  qel_MenuHandler->MouseMove(0, hx, hy);
  StageBeginFrame(FrameBufferUse::Composed);
  D().DrawObjectCell(vx_, vy_, 0, 0, index);
  TPelk_NPCModule* altar = S().Marker(93);
  ASSERT_NE(altar, nullptr);
  EXPECT_EQ(qel_MenuHandler->HoveredMapObject(), altar);

  // The label, drawn by the scene's overlay pass for the hovered altar.
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  Swapped<plat::Surface*> useBack(qel_BackSurface, &back);
  auto label = [&](int32_t dx, int32_t dy, uint16_t colour) {
    return testsupport::CountColour(back, 400 + dx, 420 + dy, 400 + dx + 40, 420 + dy + 24, colour);
  };
  auto overlay = [&] {
    back.Fill(0);
    ASSERT_NE(qel_HousingService, nullptr);
    qel_HousingService->DrawOverlays(vx_, vy_);
  };
  overlay();
  EXPECT_GT(label(-47, -200, 0xFFFF), 0) << "branch 2 is white at level 3's place";
  EXPECT_EQ(label(-47, -121, 0xFFFF), 0);
  Dispatch(169, Bytes().u8(51).u8(1).u8(0).u8(0).s);
  overlay();
  EXPECT_GT(label(-47, -121, 0xFFE0), 0) << "never upgraded: yellow at the plain place";
  EXPECT_EQ(label(-47, -200, 0xFFE0), 0);
  Dispatch(169, Bytes().u8(51).u8(1).u8(3).u8(5).s);
  overlay();
  EXPECT_GT(label(-47, -360, 0x001F), 0) << "branch 3 is blue at level 5's place";
}

// The strips of a burning object, as the siege's Tenth pictures hold them:
// every frame of a strip one colour of its own.
class HQSiegeTest : public HQLayoutTest {
 protected:
  static uint16_t FrameColour(int tenth, int frame) {
    return static_cast<uint16_t>((tenth << 8) | (frame + 1));
  }
  void SetUp() override {
    std::vector<sampledata::MrgEntryData> entries;
    for (int tenth : {36, 39}) {
      sampledata::UiPicture p{std::to_string(tenth), 7 + 17 * 192, 130, {}};
      p.pixels.assign(static_cast<size_t>(p.width) * p.height, 0);
      for (int f = 0; f < 17; ++f)
        sampledata::FillRect(p, 7 + 192 * f, 0, 192, 130, FrameColour(tenth, f));
      entries.push_back({p.name, sampledata::PaletteEntryFrom(p, p.width, p.height)});
    }
    plat::CreateDir(dir_.str() + "pic");
    sampledata::WriteMrg(dir_.str() + "pic/Tenth.mrg", entries);
    HQLayoutTest::SetUp();
  }
};

// With game option 96 on and a battle of kind 5 running, the poison pillar
// (picture 356) burns: strip 39 at (-116, +6) from where the pillar is
// drawn, its frame stepping every 80 ms; nothing without the option or in
// another battle.
TEST_F(HQSiegeTest, ABurningPillarShowsItsSiegeStripsOnlyInASiegeWithTheOption) {
  Enter(9601);
  Layout({{103, 38, 64}});
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  int index = -1;
  for (int i = 0; i < D().ListCount(1); ++i)
    if (D().ListCell(1, i).Picture == 356) index = i;
  ASSERT_GE(index, 0);
  int32_t mx = 0, my = 0;
  D().CellToMap(38, 64, mx, my);
  vx_ = mx - 400;
  vy_ = my - 300;
  const int32_t sx = mx - vx_ - 48, sy = my - vy_ - D().Cache().GetSlot(356).FHeight + 16;
  const auto strip = [&] {
    ClearFrame();
    D().DrawObjectCell(vx_, vy_, 0, 0, index);
    return qel_FrameBuffer.Pixel(sx - 116 + 1, sy + 6 + 1);
  };
  qel_NowTime = 500000;
  qel_GameSet->Option(96) = 0;
  const uint16_t plain = strip();
  {
    FakeBattle siege(5, 9601);
    EXPECT_EQ(strip(), plain) << "the option is off";
    qel_GameSet->Option(96) = 1;
    const uint16_t first = strip();
    EXPECT_EQ(first, FrameColour(39, 1)) << "strip 39, its counter stepped once, added on nothing";
    qel_NowTime += 80;
    EXPECT_EQ(strip(), first) << "not yet 80 ms";
    qel_NowTime += 1;
    const uint16_t second = strip();
    EXPECT_EQ(second, FrameColour(39, 2)) << "the next frame";
  }
  {
    FakeBattle other(4, 9601);
    EXPECT_EQ(strip(), plain) << "another kind of battle";
  }
  qel_GameSet->Option(96) = 0;
}

}  // namespace
