// The home layout editor on a game stage: the edit start message, the
// placement rules, presses on the floor through the window manager, turning,
// deleting and moving, undo, the palette's save and close, the server's
// edit result, the storage window and the editing view's scrolling and
// preview.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_work_form.h"
#include "features/housing/kdosk_cache_pic.h"
#include "features/housing/quov_home_handle.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_input_rules.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "sampledata/home_furniture_writer.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

using qel_input::kButtonLeft;
using qel_input::kButtonRight;
using testsupport::Bytes;
using testsupport::Gbk;
using testsupport::Hex;

struct EditPiece {
  int kind, x, y;
};

// The sample pieces, with a screen whose first turn cannot stand (type 2)
// and a vase that may stand on other pieces (type 7).
std::vector<sampledata::PieceSpec> EditorPieces() {
  std::vector<sampledata::PieceSpec> pieces = sampledata::SampleHomePieces();
  pieces[41].type = 2;
  pieces[75].type = 7;
  return pieces;
}

class HomeEditTest : public GameStageFixture {
 protected:
  void SetUp() override {
    sampledata::WriteHomeFurniture(dir_.str());
    plat::WriteWholeFile(dir_.str() + "pic/Dosk_Kcbs.pkb",
                         sampledata::PieceTableBytes(EditorPieces()));
    GameStageFixture::SetUp();
    ASSERT_NE(qel_HomeDraw, nullptr);
  }
  void TearDown() override {
    if (qel_HomeWorkForm) qel_HomeWorkForm->CloseClick();
    if (qel_HomeStoreForm) qel_HomeStoreForm->CloseClick();
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  // The own man enters floor map of a house of kind houseKind whose pieces
  // come with 187/3; then the editing starts with the stock given.
  void StartEditing(uint16_t map, uint8_t houseKind, const std::vector<EditPiece>& pieces,
                    const std::vector<std::pair<int, int>>& stock,
                    const std::string& occupied = "") {
    EnsureHomeHandle().FStyle = houseKind;
    Dispatch(8, Bytes().u16(map).u16(600).u16(300).u8(0).s);
    Dispatch(49, "");  // the scene is ready
    Bytes f;
    f.u8(3).u8(houseKind).u8(0);
    for (const EditPiece& p : pieces)
      f.u8(static_cast<uint32_t>(p.kind))
          .u8(static_cast<uint32_t>(p.x))
          .u8(static_cast<uint32_t>(p.y));
    Dispatch(187, f.s);
    Bytes e;
    e.u8(1).u16(map).u8(1).u8(static_cast<uint32_t>(stock.size()));
    for (const auto& [group, count] : stock)
      e.u8(static_cast<uint32_t>(group)).u16(static_cast<uint32_t>(count));
    Dispatch(187, e.s + occupied);
    Sent();
    // Clicks right after an entry are the last scene's.
    qel_NowTime += 1000;
  }
  TDOSK_KDraw& D() { return *qel_HomeDraw; }
  int Stock(int group) const { return qel_HomeDraw->FGroups[static_cast<size_t>(group - 1)].Stock; }
  // The screen point of a cell in the editing view.
  void CellPoint(int x, int y, int32_t& sx, int32_t& sy) {
    D().CellToMap(x, y, sx, sy);
    sx -= D().FViewX;
    sy -= D().FViewY;
  }
  // Chooses a palette row as a press on its line does; the palette picks
  // the row's model as it paints.
  void ChooseRow(int row) {
    TDOSK_HomeWorkForm& p = *qel_HomeWorkForm;
    const int32_t x = p.Left + p.FList->Left + 20, y = p.Top + p.FList->Top + 10 + 18 * row + 5;
    p.FList->MouseDown(TShiftState(), x, y);
    p.PaintAndHitTest(*qel_MenuHandler);
  }
  // A click on the floor at a cell: press, a scene tick, release.
  void ClickCell(int x, int y) {
    int32_t sx = 0, sy = 0;
    CellPoint(x, y, sx, sy);
    qel_MenuHandler->MouseMove(TShiftState(), sx, sy);
    // A frame's paint finds what lies under the mouse.
    qel_MenuHandler->PaintAll();
    qel_MenuHandler->MouseDown(kButtonLeft, TShiftState(), sx, sy);
    qel_SceneCtrl->Tick();
    qel_MenuHandler->MouseUp(kButtonLeft, TShiftState(), sx, sy);
  }
  int WorkingKindAt(int x, int y) {
    D().PickAt(x, y);
    return D().FPicks.empty() ? 0 : D().Store().FWorking[static_cast<size_t>(D().FPicks[0])].Kind;
  }
};

TEST_F(HomeEditTest, EditStartLoadsTheFloorIntoTheWorkingLayoutWithTheStock) {
  // Two beds on the floor, one more and a chair in storage.
  StartEditing(23001, 1, {{25, 20, 20}, {27, 22, 22}}, {{7, 1}, {15, 2}, {40, 9}});
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHomeEdit);
  ASSERT_NE(qel_HomeWorkForm, nullptr);
  EXPECT_EQ(D().Store().WorkingCount(), 2);
  // The placed beds took their stock back: what is left is what lies stored.
  EXPECT_EQ(Stock(7), 1);
  EXPECT_EQ(Stock(15), 2);
  EXPECT_EQ(D().FKind, 0);
  EXPECT_EQ(qel_HomeWorkForm->FList->Lines.size(), 22u);
  EXPECT_EQ(qel_HomeWorkForm->FList->Lines[6], Gbk("雕花木纹床  1"));
  EXPECT_EQ(Notices().back(), Gbk("警告!重新布置或搬移,家俱授权使用名单需重新设定"));
  // Another map's edit start, or someone else editing: no editing here.
  Dispatch(187, Bytes().u8(1).u16(23002).u8(3).s);
  EXPECT_NE(Notices().back(), Gbk("您并非屋主及租主,无权布置"));
  Dispatch(187, Bytes().u8(1).u16(23001).u8(2).u32(999).s);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHouse);
  Dispatch(187, Bytes().u8(1).u16(23001).u8(3).s);
  EXPECT_EQ(Notices().back(), Gbk("您并非屋主及租主,无权布置"));
}

TEST_F(HomeEditTest, AnEditStartNamingAnEntryPastTheFloorOrANegativeEditorEndsThere) {
  // The placed-pieces list names entry 121: editing does not start.
  StartEditing(23001, 1, {{25, 20, 20}}, {{7, 1}}, Bytes().u8(1).u8(0).u8(0).u8(121).u8(0).u8(0).s);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHouse);
  EXPECT_TRUE(Notices().empty() ||
              Notices().back() != Gbk("警告!重新布置或搬移,家俱授权使用名单需重新设定"));
  // Editing; someone else's edit with a negative id ends before the scene
  // changes.
  StartEditing(23001, 1, {{25, 20, 20}}, {{7, 1}});
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHomeEdit);
  Dispatch(187, Bytes().u8(1).u16(23001).u8(2).u32(0x80000001u).s);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHomeEdit);
}

TEST_F(HomeEditTest, PlacementRulesOfEdgesOverlapsTurnsAndFixtures) {
  // A carpet at (20, 22) .. (21, 23) and a cabinet on (20, 20).
  StartEditing(23001, 1, {{69, 21, 23}, {5, 20, 20}}, {{7, 5}, {20, 5}, {11, 5}});
  D().SelectPiece(25);  // a bed two cells along X
  const struct {
    int x, y;
    bool ok;
  } bed[] = {{17, 20, false}, {18, 20, true},  {23, 21, true}, {24, 21, false}, {21, 20, false},
             {21, 22, true},  {18, 24, false}, {20, 25, true}, {19, 25, false}};
  for (const auto& c : bed) EXPECT_EQ(D().CanPlaceAt(c.x, c.y), c.ok) << c.x << "," << c.y;
  // The vase (type 7) stands on the cabinet but not on the carpet.
  D().SelectPiece(75);
  EXPECT_TRUE(D().CanPlaceAt(20, 20));
  EXPECT_FALSE(D().CanPlaceAt(21, 23));
  // A turn that cannot stand is turned on by the test itself.
  D().SelectPiece(41);
  EXPECT_TRUE(D().CanPlaceAt(19, 19));
  EXPECT_EQ(D().FKind, 42);
  // On the upper floor the fixture area is free.
  StartEditing(23002, 1, {}, {{7, 1}});
  D().SelectPiece(25);
  EXPECT_TRUE(D().CanPlaceAt(18, 24));
}

TEST_F(HomeEditTest, PressesPlaceTurnAndUndoWithTheStock) {
  StartEditing(23001, 1, {}, {{7, 2}});
  ChooseRow(6);
  ASSERT_EQ(D().FKind, 25);
  EXPECT_EQ(D().FPlacing, 1);
  // A right press turns the bed.
  int32_t sx = 0, sy = 0;
  CellPoint(20, 20, sx, sy);
  qel_MenuHandler->MouseMove(TShiftState(), sx, sy);
  qel_MenuHandler->PaintAll();
  qel_MenuHandler->MouseDown(kButtonRight, TShiftState(), sx, sy);
  qel_MenuHandler->MouseUp(kButtonRight, TShiftState(), sx, sy);
  EXPECT_EQ(D().FKind, 26);
  ClickCell(20, 20);
  EXPECT_EQ(WorkingKindAt(20, 20), 26);
  EXPECT_EQ(WorkingKindAt(20, 19), 26) << "the turned bed lies along Y";
  EXPECT_EQ(Stock(7), 1);
  // Undo takes the bed away, and undo again brings it back; the stock is
  // the palette's count and stays as the placement left it.
  qel_HomeWorkForm->UndoClick();
  EXPECT_EQ(WorkingKindAt(20, 20), 0);
  EXPECT_EQ(D().Store().WorkingCount(), 0);
  EXPECT_EQ(D().ListCount(1), 0) << "nothing of the bed is drawn";
  EXPECT_EQ(Stock(7), 1);
  qel_HomeWorkForm->UndoClick();
  EXPECT_EQ(WorkingKindAt(20, 20), 26);
  EXPECT_EQ(D().Store().WorkingCount(), 1);
  EXPECT_EQ(Stock(7), 1);
  // The last bed, then no stock: the piece is dropped, placing stays on.
  ClickCell(22, 22);
  EXPECT_EQ(Stock(7), 0);
  ClickCell(21, 19);
  EXPECT_EQ(WorkingKindAt(21, 19), 0);
  EXPECT_EQ(D().FKind, 0);
  EXPECT_EQ(D().FPlacing, 1);
}

TEST_F(HomeEditTest, UndoRightAfterTheStartChangesNothingAndKeepsTheStallCounts) {
  StartEditing(23001, 1, {{25, 19, 19}}, {{5, 2}});
  const FurnitureList before = D().Store().FWorking;
  qel_HomeWorkForm->UndoClick();
  EXPECT_EQ(D().Store().FWorking, before);
  EXPECT_EQ(D().Store().WorkingCount(), 1);
  // A buying stall placed by a press and undone still counts: a second one
  // is refused until the editing starts again.
  ChooseRow(4);
  ASSERT_EQ(D().FKind, 17);
  ClickCell(21, 22);
  ASSERT_EQ(WorkingKindAt(21, 22), 17);
  EXPECT_EQ(D().FBuyingStalls, 1);
  qel_HomeWorkForm->UndoClick();
  EXPECT_EQ(WorkingKindAt(21, 22), 0);
  EXPECT_EQ(D().FBuyingStalls, 1);
  EXPECT_EQ(Stock(5), 1);
  // The rebuild left the bed current; the stall's row is chosen again.
  ChooseRow(4);
  ASSERT_EQ(D().FKind, 17);
  ClickCell(21, 22);
  EXPECT_EQ(WorkingKindAt(21, 22), 0);
  EXPECT_EQ(Notices().back(), Gbk("一楼收购摊只能布置一个"));
}

TEST_F(HomeEditTest, StallsAreOneOfEachAndOnlyDownstairs) {
  StartEditing(23001, 1, {}, {{5, 3}, {6, 3}});
  D().SelectPiece(17);
  D().PlaceAt(20, 20);
  EXPECT_EQ(D().FBuyingStalls, 1);
  D().SelectPiece(17);
  D().PlaceAt(22, 22);
  EXPECT_EQ(Notices().back(), Gbk("一楼收购摊只能布置一个"));
  EXPECT_EQ(Stock(5), 2);
  // Deleting the first allows another.
  qel_HomeWorkForm->DeleteClick();
  ClickCell(20, 20);
  EXPECT_EQ(D().FBuyingStalls, 0);
  EXPECT_EQ(Stock(5), 3);
  D().SelectPiece(17);
  D().PlaceAt(22, 22);
  EXPECT_EQ(D().FBuyingStalls, 1);
  StartEditing(23002, 1, {}, {{6, 1}});
  D().SelectPiece(21);
  D().PlaceAt(20, 20);
  EXPECT_EQ(Notices().back(), Gbk("二楼不能布置贩卖摊"));
  EXPECT_EQ(D().FSellingStalls, 0);
}

TEST_F(HomeEditTest, PiecesHoldingItemsAreNeitherDeletedNorMoved) {
  // A vase stands on a cabinet (a type-7 piece may); the cabinet holds
  // items.
  StartEditing(23001, 1, {{5, 20, 20}, {75, 20, 20}, {9, 22, 22}}, {},
               Bytes().u8(1).u8(20).u8(20).s);
  qel_HomeWorkForm->DeleteClick();
  ClickCell(20, 20);
  EXPECT_EQ(Notices().back(), Gbk("此家俱内尚有物品,不能删除"));
  EXPECT_EQ(D().Store().WorkingCount(), 2) << "the vase went instead";
  EXPECT_EQ(Stock(20), 1);
  ClickCell(20, 20);
  EXPECT_EQ(D().Store().WorkingCount(), 2);
  // Taking the bookcase up carries it; the next press puts it down.
  qel_HomeWorkForm->MoveClick();
  ClickCell(22, 22);
  EXPECT_EQ(qel_HomeWorkForm->FMode, kPaletteModeCarry);
  EXPECT_EQ(D().FKind, 9);
  EXPECT_EQ(WorkingKindAt(22, 22), 0);
  ClickCell(18, 19);
  EXPECT_EQ(WorkingKindAt(18, 19), 9);
  EXPECT_EQ(D().FKind, 0);
}

TEST_F(HomeEditTest, TheHundredAndTwentyFirstPieceIsRefused) {
  std::vector<EditPiece> full;
  for (int i = 0; i < kHomeEntries; ++i) full.push_back({75, 17 + i % 7, 18 + i / 7 % 8});
  StartEditing(23002, 1, full, {{20, 3}});
  ASSERT_EQ(D().Store().WorkingCount(), kHomeEntries);
  D().SelectPiece(75);
  D().PlaceAt(20, 20);
  EXPECT_EQ(Notices().back(), Gbk("布置物不能超过120件物品"));
  EXPECT_EQ(Stock(20), 3);
}

TEST_F(HomeEditTest, SavingSendsTheLayoutAndTheServersAnswerCommitsIt) {
  StartEditing(23001, 1, {{25, 19, 19}}, {{8, 1}});
  D().SelectPiece(29);
  D().PlaceAt(22, 22);
  qel_HomeWorkForm->ConfirmClick();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text,
            Gbk("警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？"));
  qel_OKCancelForm->OkClick();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_HomeWorkForm, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHouse);
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(Hex(sent.back()), "9D 02 19 13 13 1D 16 16");
  // Accepted: the floor holds the new bed by kind and cell; its blocks flag
  // and footprint come with the floor's next list. The walk bitmap the
  // editor built goes on blocking it, and it can be clicked.
  Dispatch(187, Bytes().u8(2).u8(1).s);
  EXPECT_EQ(Notices().back(), Gbk("布置玩家的家成功"));
  const FurnitureEntry& bed = D().Store().FSlots[2][1];
  EXPECT_EQ(bed.Kind, 29);
  EXPECT_EQ(bed.X, 22);
  EXPECT_EQ(bed.Y, 22);
  EXPECT_EQ(bed.XExtent, 0);
  EXPECT_EQ(bed.YExtent, 0);
  EXPECT_EQ(bed.Blocks, 0);
  EXPECT_EQ(D().Store().FCounts[2], 2);
  EXPECT_TRUE(D().IsCellBlocked(21, 22));
  EXPECT_EQ(D().Store().FMarkers[1]->FClickable, 1);
  // Editing again and leaving without saving redraws the stored floor: the
  // saved bed blocks from its definition.
  Dispatch(187, Bytes().u8(1).u16(23001).u8(1).u8(0).s);
  ASSERT_NE(qel_HomeWorkForm, nullptr);
  qel_HomeWorkForm->CloseClick();
  EXPECT_TRUE(D().IsCellBlocked(21, 22));
  EXPECT_TRUE(D().IsCellBlocked(22, 22));
  // Entering the floor again sets the pieces up from their definitions.
  Dispatch(8, Bytes().u16(23001).u16(600).u16(300).u8(0).s);
  const FurnitureEntry& again = D().Store().FSlots[2][1];
  EXPECT_EQ(again.Kind, 29);
  EXPECT_EQ(again.XExtent, 2);
  EXPECT_EQ(again.Blocks, 1);
  EXPECT_TRUE(D().IsCellBlocked(21, 22));
}

// Entries keep their indexes through the editing: a floor of eight vases of
// which five are deleted commits entries 0, 3 and 7, and only those.
TEST_F(HomeEditTest, ACommitKeepsEachEntryAtItsIndex) {
  std::vector<EditPiece> vases;
  for (int i = 0; i < 8; ++i) vases.push_back({75, 17 + i % 7, 18 + i / 7});
  StartEditing(23001, 1, vases, {});
  qel_HomeWorkForm->DeleteClick();
  for (int i : {1, 2, 4, 5, 6}) ClickCell(vases[static_cast<size_t>(i)].x, vases[static_cast<size_t>(i)].y);
  ASSERT_EQ(D().Store().WorkingCount(), 3);
  qel_HomeWorkForm->ConfirmLayout();
  EXPECT_EQ(Hex(Sent().back()), "9D 02 4B 11 12 4B 14 12 4B 11 13");
  Dispatch(187, Bytes().u8(2).u8(1).s);
  const FurnitureList& floor = D().Store().FSlots[2];
  for (int i = 0; i < kHomeEntries; ++i) {
    const bool kept = i == 0 || i == 3 || i == 7;
    EXPECT_EQ(floor[static_cast<size_t>(i)].Kind, kept ? 75 : 0) << i;
  }
  EXPECT_EQ(floor[3].X, 20);
  EXPECT_EQ(floor[7].Y, 19);
  EXPECT_EQ(D().Store().FCounts[2], 3);
}

TEST_F(HomeEditTest, ARefusedOrAbandonedLayoutLeavesTheStoredFloor) {
  StartEditing(23001, 1, {{25, 19, 19}}, {{20, 1}});
  D().SelectPiece(75);
  D().PlaceAt(22, 22);
  qel_HomeWorkForm->ConfirmLayout();
  Dispatch(187, Bytes().u8(2).u8(2).s);
  EXPECT_EQ(Notices().back(), Gbk("布置玩家的家失败"));
  EXPECT_EQ(D().Store().FSlots[2][1].Kind, 0);
  EXPECT_FALSE(D().IsCellBlocked(22, 22));
  // Closing without saving tells the server and redraws the stored floor.
  StartEditing(23001, 1, {{25, 19, 19}}, {{20, 1}});
  D().SelectPiece(75);
  D().PlaceAt(22, 22);
  qel_HomeWorkForm->CloseClick();
  EXPECT_EQ(Hex(Sent().back()), "9D 03");
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHouse);
  EXPECT_EQ(D().ListCount(1), 2) << "the stored bed's two cells";
}

TEST_F(HomeEditTest, TheEditingViewScrollsWithinTheGrid) {
  StartEditing(23001, 1, {}, {});
  ASSERT_EQ(D().FW, 1152);
  for (int i = 0; i < 10; ++i) D().KeyScroll(4);
  EXPECT_EQ(D().FViewX, 352);
  for (int i = 0; i < 10; ++i) D().KeyScroll(3);
  EXPECT_EQ(D().FViewX, 0);
  D().KeyScroll(1);
  EXPECT_EQ(D().FViewY, 0);
  for (int i = 0; i < 20; ++i) D().KeyScroll(2);
  EXPECT_EQ(D().FViewY, D().FH - 512);
  // The mouse at the right edge scrolls a cell per frame.
  D().KeyScroll(3), D().KeyScroll(3), D().KeyScroll(3), D().KeyScroll(3);
  D().SetMouse(799, 300);
  D().EdgeScroll();
  EXPECT_EQ(D().FViewX, 96);
}

TEST_F(HomeEditTest, ThePreviewOnAnOccupiedCellIsDrawnRed) {
  StartEditing(23001, 1, {{5, 22, 22}}, {{2, 2}});
  qel_FrameBuffer.SetSize(800, 600);
  ChooseRow(1);
  ASSERT_EQ(D().FKind, 5);
  auto previewAt = [&](int x, int y) {
    int32_t sx = 0, sy = 0;
    CellPoint(x, y, sx, sy);
    qel_MenuHandler->MouseMove(TShiftState(), sx, sy);
    std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0});
    D().DrawForEdit();
    // The middle of the piece's front.
    return qel_FrameBuffer.FPixels[static_cast<size_t>(sy - 10) * 800 + sx];
  };
  const uint16_t free = previewAt(20, 20);
  const uint16_t taken = previewAt(22, 22);
  EXPECT_EQ(D().FLastTest, 0);
  EXPECT_GT(taken >> 11, free >> 11) << "more red";
  EXPECT_EQ(taken & 0x7FF, free & 0x7FF) << "green and blue as they were";
}

TEST_F(HomeEditTest, ARowWithoutStockDropsThePieceAndTheCurrentRowKeepsItsTurn) {
  StartEditing(23001, 1, {}, {{7, 1}});
  ChooseRow(6);
  ASSERT_EQ(D().FKind, 25);
  qel_HomeWorkForm->NextTurn();
  ASSERT_EQ(D().FKind, 26);
  ChooseRow(6);
  EXPECT_EQ(D().FKind, 26) << "the chosen model keeps its turn";
  ChooseRow(7);
  EXPECT_EQ(D().FKind, 0) << "no plank bed in stock";
  EXPECT_EQ(D().FPlacing, 1);
}

// The walk-map button rebuilds the bitmap from the working layout and
// toggles the marks: every blocked cell (off the floor too) gets the mark,
// a free floor cell none.
TEST_F(HomeEditTest, TheWalkMapButtonMarksTheBlockedCellsOfTheWorkingLayout) {
  StartEditing(23001, 1, {}, {{7, 1}});
  qel_FrameBuffer.SetSize(800, 600);
  D().SelectPiece(25);
  D().PlaceAt(20, 20);
  ASSERT_EQ(WorkingKindAt(20, 20), 25);
  qel_MenuHandler->MouseMove(TShiftState(), 400, 300);
  auto pixelAt = [&](int x, int y) {
    int32_t sx = 0, sy = 0;
    CellPoint(x, y, sx, sy);
    return qel_FrameBuffer.FPixels[static_cast<size_t>(sy) * 800 + static_cast<size_t>(sx)];
  };
  auto frame = [&] {
    std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0});
    D().DrawForEdit();
  };
  qel_HomeWorkForm->WalkMapClick();
  EXPECT_TRUE(D().IsCellBlocked(20, 20)) << "the bed placed in the editor";
  frame();
  const uint16_t mark = pixelAt(16, 20);
  EXPECT_GE(mark >> 11, 24) << "the red mark off the floor";
  EXPECT_EQ(pixelAt(20, 20), mark);
  EXPECT_EQ(pixelAt(19, 20), mark);
  EXPECT_EQ(pixelAt(22, 22), 0) << "a free floor cell";
  qel_HomeWorkForm->WalkMapClick();
  frame();
  EXPECT_EQ(pixelAt(16, 20), 0);
}

TEST_F(HomeEditTest, TheStorageWindowListsWhatLiesStored) {
  Dispatch(8, Bytes().u16(23001).u16(600).u16(300).u8(0).s);
  Bytes b;
  b.u8(4).u16(23001);
  for (int i = 0; i < 80; ++i) b.u8(i == 1 ? 26 : 25).u16(static_cast<uint32_t>(3 + i));
  Dispatch(187, b.s);
  ASSERT_NE(qel_HomeStoreForm, nullptr);
  EXPECT_TRUE(qel_HomeStoreForm->Visible);
  EXPECT_EQ(qel_HomeStoreForm->FRows[76].Total, 79);
  // Kind 26 is no model's first kind: its row has no name and no line.
  ASSERT_EQ(qel_HomeStoreForm->FList->Lines.size(), 76u);
  EXPECT_EQ(qel_HomeStoreForm->FList->Lines[0], Gbk("雕花木纹床") + std::string(10, ' ') + "3" +
                                                    std::string(13, ' ') + "3" +
                                                    std::string(13, ' '));
  // A second list for the open window only refreshes it; another map's is
  // ignored.
  Dispatch(187, Bytes().u8(4).u16(23001).u8(77).u16(1).s);
  EXPECT_EQ(qel_HomeStoreForm->FList->Lines.size(), 76u);
  qel_HomeStoreForm->CloseClick();
  Dispatch(187, Bytes().u8(4).u16(23002).u8(77).u16(1).s);
  EXPECT_EQ(qel_HomeStoreForm, nullptr);
}

}  // namespace
