// Placed furniture in use: what a click on each kind of piece sends, the
// owner's questions and rights dialogs, the hover a piece's picture claims,
// and the priced questions of a bed and a game board.
#include <gtest/gtest.h>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/home_lists.h"
#include "features/housing/quov_home_handle.h"
#include "graphics/pictures/hover_state.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "gui/qel_input_rules.h"
#include "handlers/game_stage_fixture.h"
#include "sampledata/font_writer.h"
#include "sampledata/home_furniture_writer.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/pixel_count.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/map_view/map_ctrl.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;
using testsupport::Hex;
constexpr int kLeftButton = qel_input::kButtonLeft;

class HomeFurnitureUseTest : public GameStageFixture {
 protected:
  void SetUp() override {
    sampledata::WriteHomeFurniture(dir_.str());
    GameStageFixture::SetUp();
    // The fixture's role id lies in the game masters' range; players use
    // furniture.
    EnterGameAs(kPlayerId);
    ASSERT_NE(qel_HomeLayout, nullptr);
    Sent();
  }
  void EnterGameAs(int32_t id) {
    stage_.reset();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->LeaveNewsStage();
    stage_->FOwnRoleId = id;
    stage_->FNextStage = kStageGame;
    stage_->LeaveStage();
    ASSERT_EQ(stage_->Stage(), kStageGame);
  }
  static constexpr int32_t kPlayerId = 40123;
  // The own man enters the house floor 23001, owned by owner and let to
  // tenant, and the floor's furniture comes: entry i holds kinds[i].
  void EnterHouse(int32_t owner, int32_t tenant, const std::vector<int>& kinds) {
    Rquov_EmptySpace lot;
    lot.Style = 1;
    lot.OwnerId = owner;
    lot.RenterId = tenant;
    lot.FloorMap = {23001, 23002};
    EnsureHomeHandle().FLots = {lot};
    Dispatch(8, Bytes().u16(23001).u16(600).u16(300).u8(0).s);
    Bytes b;
    b.u8(3).u8(1).u8(0);
    int i = 0;
    for (int kind : kinds) b.u8(static_cast<uint32_t>(kind)).u8(17 + i % 7).u8(18 + i / 7), ++i;
    Dispatch(187, b.s);
    Sent();
  }
  TDOSK_NPCModule& Marker(int i) { return *qel_HomeLayout->FMarkers[static_cast<size_t>(i)]; }
  std::string SentHex() {
    std::string all;
    for (const std::string& body : Sent()) all += (all.empty() ? "" : " | ") + Hex(body);
    return all;
  }
};

TEST_F(HomeFurnitureUseTest, AClickOnEachKindOfPieceSendsItsRequest) {
  const struct {
    int kind;
    const char* visitor;
    const char* owner;
  } cases[] = {{1, "9D 05 05", "9D 05 05"},
               {16, "9D 05 05", "9D 05 05"},
               {17, "9E 10", "9E 10"},
               {21, "9E 14", "9E 14"},
               {25, "9E 22", ""},
               {32, "9E 22", ""},
               {77, "9E 21", ""},
               {41, "", ""},
               {75, "", ""}};
  for (const auto& c : cases) {
    for (bool owner : {false, true}) {
      EnterHouse(owner ? kPlayerId : 900, 0, {75, 75, 75, 75, c.kind});
      Marker(4).Click();
      EXPECT_EQ(SentHex(), owner ? c.owner : c.visitor)
          << c.kind << (owner ? " owner" : " visitor");
    }
  }
  EXPECT_EQ(EnsureHomeHandle().FSlotMode, 5) << "the owner's selling stall";
  // The owner of a let house is a visitor there; its tenant is the owner.
  EnterHouse(kPlayerId, 900, {25});
  Marker(0).Click();
  EXPECT_EQ(SentHex(), "9E 22");
  EnterHouse(900, kPlayerId, {25});
  Marker(0).Click();
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(qel_OKCancelForm->FAsking);
}

TEST_F(HomeFurnitureUseTest, TheOwnerIsAskedBeforeRestingAndOpensTheBoardHimself) {
  EnterHouse(kPlayerId, 0, {25, 77});
  ASSERT_NE(qel_OKCancelForm, nullptr);
  Marker(0).Click();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk("是否要休息？"));
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(SentHex(), "");
  Marker(0).Click();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), "9E 23");
  Marker(1).Click();
  EXPECT_NE(qel_GameBoardForm, nullptr);
  // A game from the own board ends quietly at the scene.
  ASSERT_NE(qel_SceneCtrl, nullptr);
  EXPECT_TRUE(qel_SceneCtrl->FBoardGameFlag);
  EXPECT_EQ(SentHex(), "");
  if (qel_GameBoardForm) qel_GameBoardForm->CloseClick();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_GameBoardForm, nullptr);
}

TEST_F(HomeFurnitureUseTest, RightPressesOpenTheRightsOfTheOwnersPiecesOnly) {
  EnterHouse(900, 0, {1, 25});
  Marker(0).RightClick();
  Marker(1).RightClick();
  EXPECT_EQ(EnsureHomeHandle().FFurnitureIndex, 0) << "a visitor has no rights to give";
  EnterHouse(kPlayerId, 0, {75, 9, 29, 77, 49, 100});
  Tquov_homeHandle& h = EnsureHomeHandle();
  Marker(1).RightClick();
  EXPECT_EQ(h.FFurnitureIndex, 2);
  EXPECT_EQ(h.FFurnitureModel, 3);
  EXPECT_EQ(h.FChoiceKind, 3);
  Marker(2).RightClick();
  EXPECT_EQ(h.FFurnitureModel, 8);
  EXPECT_EQ(h.FInputPurpose, 6);
  ASSERT_NE(qel_HomeInputForm, nullptr);
  EXPECT_TRUE(qel_HomeInputForm->Visible);
  // A kind beyond the 77 known ones is chosen but has no model of its own:
  // the bed's stays.
  Marker(5).RightClick();
  EXPECT_EQ(h.FFurnitureIndex, 6);
  EXPECT_EQ(h.FFurnitureModel, 8);
}

TEST_F(HomeFurnitureUseTest, GameMastersCannotUseFurniture) {
  EnterGameAs(kOwnId);
  EnterHouse(900, 0, {25, 1});
  Marker(0).Click();
  Marker(1).Click();
  EXPECT_EQ(SentHex(), "");
}

TEST_F(HomeFurnitureUseTest, APlacedPieceIsHoveredWhereItsPictureIsDrawn) {
  EnterHouse(900, 0, {25, 69});
  qel_FrameBuffer.SetSize(800, 600);
  int32_t x = 0, y = 0;
  qel_HomeDraw->CellToMap(17, 18, x, y);
  const int32_t viewX = x - 400, viewY = y - 300;
  qel_MenuHandler->MouseX = 400;
  qel_MenuHandler->MouseY = 300 - 20;
  qel_HoverState.FHoveredControl = nullptr;
  std::vector<int> cells;
  qel_HomeDraw->DrawForMap(viewX, viewY, cells);
  for (int i : cells) qel_HomeDraw->DrawListCell(viewX, viewY, i);
  EXPECT_EQ(qel_HoverState.FHoveredControl, static_cast<const Tqel_HoverTarget*>(&Marker(0)));
  EXPECT_EQ(qel_MenuHandler->Hovered, static_cast<Tqel_HoverTarget*>(&Marker(0)));
  // A carpet under the mouse claims nothing.
  qel_HomeDraw->CellToMap(18, 18, x, y);
  qel_MenuHandler->MouseX = x - viewX;
  qel_MenuHandler->MouseY = y - viewY;
  qel_HoverState.FHoveredControl = nullptr;
  cells.clear();
  qel_HomeDraw->DrawForMap(viewX, viewY, cells);
  for (int i : cells) qel_HomeDraw->DrawListCell(viewX, viewY, i);
  EXPECT_EQ(qel_HoverState.FHoveredControl, nullptr);
  // The hovered piece takes a click as the window manager gives it.
  qel_HomeDraw->CellToMap(17, 18, x, y);
  qel_MenuHandler->MouseX = 400;
  qel_MenuHandler->MouseY = 300 - 20;
  cells.clear();
  qel_HomeDraw->DrawForMap(viewX, viewY, cells);
  for (int i : cells) qel_HomeDraw->DrawListCell(viewX, viewY, i);
  qel_NowTime += 1000;
  qel_MenuHandler->MouseDown(kLeftButton, TShiftState(), 400, 280);
  qel_MenuHandler->MouseUp(kLeftButton, TShiftState(), 400, 280);
  EXPECT_EQ(SentHex(), "9E 22") << "the visitor's bed";
}

// The scene's overlay names the hovered piece in yellow, its offset by
// kind above the anchor cell's point: a bookcase of kind 10 10 pixels right
// of it and 110 above, a vase of kind 75 32 left of it and 100 above.
TEST_F(HomeFurnitureUseTest, TheHoveredPiecesNameIsDrawnOverIt) {
  sampledata::WriteFontFiles(dir_.str(), 0, sampledata::BuildFontImages(0));
  qel_ChineseType = 0;
  LoadFonts();
  Tqel_Chinese renderer;
  Tqel_Chinese* savedChinese = qel_Chinese;
  qel_Chinese = &renderer;
  plat::Surface screen(800, 600);
  plat::Surface* savedSurface = qel_BackSurface;
  qel_BackSurface = &screen;
  EnterHouse(900, 0, {10, 75});
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHouse);
  ASSERT_NE(qel_MapCtrl, nullptr);
  const struct {
    int marker, cellX, cellY, dx, dy;
  } cases[] = {{0, 17, 18, 10, -110}, {1, 18, 18, -32, -100}};
  for (const auto& c : cases) {
    int32_t x = 0, y = 0;
    qel_HomeDraw->CellToMap(c.cellX, c.cellY, x, y);
    qel_MapCtrl->FViewX = x - 400;
    qel_MapCtrl->FViewY = y - 300;
    const int32_t px = 400 + c.dx, py = 300 + c.dy;
    // A frame's drawing makes the piece under the mouse the hovered one.
    qel_FrameBuffer.SetSize(800, 600);
    qel_MenuHandler->MouseX = 400;
    qel_MenuHandler->MouseY = 300 - 20;
    qel_HoverState.FHoveredControl = nullptr;
    qel_MenuHandler->Hovered = nullptr;
    std::vector<int> cells;
    qel_HomeDraw->DrawForMap(qel_MapCtrl->FViewX, qel_MapCtrl->FViewY, cells);
    for (int i : cells) qel_HomeDraw->DrawListCell(qel_MapCtrl->FViewX, qel_MapCtrl->FViewY, i);
    ASSERT_EQ(qel_MenuHandler->Hovered, static_cast<Tqel_HoverTarget*>(&Marker(c.marker)));
    screen.Fill(0);
    qel_SceneCtrl->DrawOverlay();
    // The name starts at the point and keeps to its line.
    EXPECT_GT(testsupport::CountColour(screen, px, py, px + 80, py + 20, 0xFFE0), 20) << c.marker;
    EXPECT_EQ(testsupport::CountColour(screen, px - 40, py, px, py + 20, 0xFFE0), 0) << c.marker;
    EXPECT_EQ(testsupport::CountColour(screen, 0, py + 20, 800, 600, 0xFFE0), 0) << c.marker;
    EXPECT_EQ(testsupport::CountColour(screen, 0, 0, 800, py, 0xFFE0), 0) << c.marker;
  }
  qel_MenuHandler->Hovered = nullptr;
  qel_BackSurface = savedSurface;
  qel_Chinese = savedChinese;
  ReleaseFonts();
}

TEST_F(HomeFurnitureUseTest, PricedQuestionsOfBedAndBoardSendTheirUseOnYes) {
  const struct {
    uint8_t sub;
    int32_t price;
    const char* question;
    const char* sent;
  } cases[] = {{39, 50, "休息要花银两 50 两是否要休息？", "9E 23"},
               {38, 80, "小游戏,需要要花银两 80 两是否要使用？", "9E 24"}};
  for (const auto& c : cases) {
    Dispatch(188, Bytes().u8(c.sub).u32(static_cast<uint32_t>(c.price)).s);
    ASSERT_TRUE(qel_OKCancelForm->FAsking) << int(c.sub);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk(c.question));
    qel_OKCancelForm->OkClick();
    EXPECT_EQ(SentHex(), c.sent);
  }
  // A body too short for its price asks nothing, nor does a negative price.
  Dispatch(188, Bytes().u8(39).u16(50).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  for (const uint8_t sub : {38, 39}) {
    Dispatch(188, Bytes().u8(sub).u32(static_cast<uint32_t>(-5)).s);
    EXPECT_FALSE(qel_OKCancelForm->FAsking) << int(sub);
  }
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
