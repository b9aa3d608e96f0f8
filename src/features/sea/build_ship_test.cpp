// The shipyard through message 186: the yard opened by sub 4 with the hull
// of the ship kind, the stock of sub 6 in rows by part group, builders at
// work and their stages, placing, swapping and discarding parts by drag
// and drop with the requests they send, the money of discards, and the
// yard closing for builders and for everyone; short bodies are dropped.
#include <gtest/gtest.h>

#include "features/economy/text_input_form.h"
#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "features/sea/sea_fixture.h"
#include "features/sea/sea_supply.h"
#include "features/sea/ship_item_making.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_input_rules.h"
#include "platform/errors.h"
#include "gui/widgets/qel_button.h"
#include "sampledata/shipyard_pictures.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/talker_pop.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "windows/hud/control_form.h"
#include "features/sea/sea_chat.h"
#include "gui/text/qel_editor.h"
#include "foundation/tables/sect_skill_tables.h"
#include "net/qel_commute.h"
#include "world/ground/ground_shared.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

namespace {

class ShipYard : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    AddPlayer(kOwnId, "me");
    AddMan(kOwnId, "me");
    AddPlayer(9, "helper");
    Map(66);
    // Parts: masts 12 and 15 (kind 1), sails 21 and 23 (kind 2), a
    // cannon 41 (kind 4), a food store 31 (kind 6) and 101 (kind 3), which
    // asks for smithing (life skill 7) at level 5.
    Bytes items;
    items.u32(7);
    items.raw(YardPart(12, 1, "mast"))
        .raw(YardPart(15, 1, "pole"))
        .raw(YardPart(21, 2, "sail", 3, -2));
    items.raw(YardPart(23, 2, "jib")).raw(YardPart(41, 4, "gun")).raw(YardPart(31, 6, "food"));
    std::string rudder = YardPart(101, 3, "rudder");
    rudder[44] = 7;
    rudder[45] = 5;
    items.raw(rudder);
    plat::WriteWholeFile(qel_SharePath + "dat/ShipItem.dat", items.s);
  }
  void TearDown() override {
    FreeBuildShip();
    SeaFixture::TearDown();
  }
  static std::string YardPart(uint8_t code, uint8_t kind, const std::string& name, uint8_t load = 0,
                              int8_t power = 0) {
    std::string r(54, '\0');
    r[0] = static_cast<char>(code);
    r[1] = static_cast<char>(name.size());
    r.replace(2, name.size(), name);
    r[22] = 50;
    r[50] = static_cast<char>(power);
    r[51] = static_cast<char>(kind);
    r[52] = static_cast<char>(load);
    return r;
  }
  // A new kind-k ship accepted (sub 1 after the new-ship window's pending
  // kind), then the yard opened with cell entries.
  void OpenYard(uint8_t kind, const std::string& cells = {}) {
    SetSeaPendingValue(kind);
    Sea(Bytes().u8(1).u8(1).s);
    Sea(Bytes().u8(4).u8(3).u8(kind).str8("hope").raw(cells).s);
    ASSERT_NE(qel_BuildShip, nullptr);
  }
  TMorv_BuildShip& Y() { return *qel_BuildShip; }
  std::vector<int> PresentCells() {
    std::vector<int> out;
    for (int c = 1; c <= kShipCells; ++c)
      if (Y().FCells[static_cast<size_t>(c)].Present) out.push_back(c);
    return out;
  }
  std::vector<uint16_t> RowCodes(int row) {
    std::vector<uint16_t> out;
    for (int e = 1; e <= kStockEntries; ++e) {
      const TShipPartSlot& s = Y().FStock[static_cast<size_t>(row)][static_cast<size_t>(e)];
      if (s.Filled) out.push_back(s.Code);
    }
    return out;
  }
  static plat::TRect R(const plat::TRect& r) { return r; }
  // The mouse as the player moves it: each frame paints the windows, which
  // finds the one under the mouse, before the press and the release.
  void Point(int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    qel_MenuHandler->PaintAll();
  }
  void Drag(const plat::TRect& from, const plat::TRect& to) {
    Point(from.Left + 10, from.Top + 10);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, from.Left + 10, from.Top + 10);
    Point(to.Left + 10, to.Top + 10);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, ssLeft, to.Left + 10, to.Top + 10);
  }
};

TEST_F(ShipYard, OpeningTheYardLaysOutTheHullOfTheKind) {
  qel_Role1->FMoney = 60000;
  OpenYard(1, Bytes().u8(13).u8(12).u8(9).u8(5).u8(21).u8(40).s);
  EXPECT_EQ(qel_Role1->FMoney, 10000u);
  EXPECT_EQ(Y().FCaptainId, kOwnId);
  EXPECT_EQ(Y().FShipKind, 1);
  EXPECT_EQ(SeaPendingValue(), 0);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindShipEditor);
  EXPECT_FALSE(qel_ControlForm->Visible);
  ASSERT_NE(qel_BuildStock, nullptr);
  EXPECT_FALSE(qel_BuildStock->FRowBLeft->Visible);
  EXPECT_EQ(PresentCells(), (std::vector<int>{5, 9, 10, 13, 14, 15, 16, 17}));
  // Cell 13 stays the captain's room whatever the server lists there.
  EXPECT_EQ(Y().FCells[13].Code, 99);
  EXPECT_EQ(Y().FCells[13].Picture, "B070");
  EXPECT_EQ(Y().FCells[5].Code, 21);
  EXPECT_EQ(Y().FCells[5].Picture, "B021");
  EXPECT_EQ(Y().FCells[5].Durability, 40);
  EXPECT_EQ(Y().FCells[9].Kind, 4);
  FreeBuildShip();
  OpenYard(6);
  EXPECT_EQ(PresentCells(),
            (std::vector<int>{1,  3,  4,  5,  6,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                              20, 21, 22, 23, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}));
  // The ghost ship has no layout: an empty hull but the captain's room.
  FreeBuildShip();
  OpenYard(7, Bytes().u8(5).u8(21).u8(40).s);
  EXPECT_EQ(PresentCells(), std::vector<int>{13});
  EXPECT_EQ(Y().FCells[5].Code, 0);
}

TEST_F(ShipYard, StockRowsFollowThePartGroups) {
  OpenYard(6);
  Sea(Bytes().u8(6).u8(21).u8(5).u8(41).u8(9).u8(23).u8(7).u8(21).u8(3).s);
  EXPECT_EQ(RowCodes(1), (std::vector<uint16_t>{21, 21, 23}));
  EXPECT_EQ(RowCodes(2), std::vector<uint16_t>{41});
  EXPECT_EQ(Y().FStock[1][1].Durability, 3);
  EXPECT_EQ(Y().FRowEntry[1], 1);
  EXPECT_EQ(Y().FRowEntry[2], 1);
  EXPECT_TRUE(Y().FStockHasRoom);
  // Fifty parts fill the stock: part making is refused.
  Bytes full;
  full.u8(6);
  for (int i = 0; i < 50; ++i) full.u8(12).u8(static_cast<uint32_t>(i));
  Sea(full.s);
  EXPECT_FALSE(Y().FStockHasRoom);
  const plat::TRect slot = TMorv_BuildShip::BuilderRect(1);
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, slot.Left + 5, slot.Top + 5);
  EXPECT_EQ(LastNotice(), "仓库已满，无法建造");
  EXPECT_EQ(qel_DoShipItem, nullptr);
}

// The part-making window from an empty builder slot: the makeable parts
// (all seven of the table), a selection by its name's rectangle, making it
// oneself (156/2 with salary 0) and hiring a man within 500 x 400 pixels,
// picked from the list (the dialog's editor takes no typing), for the salary
// asked next.
TEST_F(ShipYard, PartMakingMakesItselfOrHiresAHelperNearby) {
  OpenYard(6);
  Sea(Bytes().u8(6).u8(21).u8(5).s);
  const plat::TRect slot = TMorv_BuildShip::BuilderRect(1);
  const auto open = [&] {
    qel_NowTime += 1000;
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, slot.Left + 5, slot.Top + 5);
    ASSERT_NE(qel_DoShipItem, nullptr);
  };
  open();
  TMorv_DoShipItem& w = *qel_DoShipItem;
  ASSERT_EQ(w.FList.size(), 7u);
  w.PageDown();
  EXPECT_EQ(w.FOffset, 0) << "one page holds them all";
  // Row 1 ("pole", 4 letters): its rectangle is 32 pixels wide.
  w.MouseDown(ssLeft, w.Left + 55 + 33, w.Top + 80 + 22 + 2);
  EXPECT_EQ(w.FSelected, -1);
  w.MouseDown(ssLeft, w.Left + 55 + 31, w.Top + 80 + 22 + 2);
  EXPECT_EQ(w.FSelected, 1);
  EXPECT_EQ(Y().FPreviewKey, "m015");
  Sent();
  w.MakeClick();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{testsupport::Hex(
                                Bytes().u8(156).u8(2).u32(kOwnId).u8(Y().FShip).u8(15).u32(0).s)});
  EXPECT_EQ(qel_DoShipItem, nullptr);
  qel_MenuHandler->ProcessQueues();

  open();
  qel_DoShipItem->MouseDown(ssLeft, qel_DoShipItem->Left + 57, qel_DoShipItem->Top + 82);
  Tqel_Man* own = qel_Mans->MyRole;
  own->SetX(2000);
  own->SetY(2000);
  Tqel_Man* helper = AddMan(9, "helper");
  helper->NowMap = own->NowMap;
  helper->SetX(2501);
  helper->SetY(2000);
  qel_DoShipItem->HireClick();
  EXPECT_EQ(LastNotice(), "码头附近无人可邀请");
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);
  helper->SetX(2500);
  helper->SetY(2400);
  qel_DoShipItem->HireClick();
  ASSERT_NE(qel_MorvTextInputForm, nullptr);
  EXPECT_FALSE(qel_MorvTextInputForm->FEditor->Editable);
  qel_MorvTextInputForm->FEditor->SetText("helper");
  qel_MorvTextInputForm->OkClick();
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(plat::GbkToUtf8(qel_TextInputForm->FPrompt.Text), "请输入你愿意付给helper多少薪水？");
  Sent();
  qel_TextInputForm->FEditor->SetText("300");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{testsupport::Hex(
                                Bytes().u8(156).u8(2).u32(9).u8(Y().FShip).u8(12).u32(300).s)});
  EXPECT_EQ(qel_DoShipItem, nullptr);
}

// A captain hires a part maker among the men within 500 px left and right
// and 400 px up and down of him; with nobody there he is told so and no
// name is asked for.
TEST_F(ShipYard, AHiredPartMakerIsSoughtWithin500By400PxOfTheCaptain) {
  OpenYard(6);
  Sea(Bytes().u8(6).u8(21).u8(5).s);
  Tqel_Man& own = *qel_Mans->MyRole;
  own.FX = 2000;
  own.FY = 2000;
  const auto click = [&](int32_t x, int32_t y) {
    Point(x, y);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, ssLeft, x, y);
  };
  const plat::TRect slot = TMorv_BuildShip::BuilderRect(1);
  click(slot.Left + 5, slot.Top + 5);
  ASSERT_NE(qel_DoShipItem, nullptr);
  TMorv_DoShipItem& w = *qel_DoShipItem;
  click(w.Left + 57, w.Top + 84);  // the first part's name
  ASSERT_EQ(w.FSelected, 0);
  Tqel_Man* helper = AddMan(9, "helper");
  const auto hire = [&](int32_t dx, int32_t dy) {
    helper->FX = own.FX + dx;
    helper->FY = own.FY + dy;
    qel_NoteForm->FNotices.clear();
    // The hire button as the player presses it (the sample data has no
    // picture for it to be hit on the frame).
    qel_NowTime += 1000;
    qel_MenuHandler->PaintAll();  // the last press's frame is over
    w.FHire->MouseDown(TShiftState{}, 1, 1);
    w.FHire->MouseUp(TShiftState{}, 1, 1);
    return LastNotice() != "码头附近无人可邀请";
  };
  EXPECT_FALSE(hire(501, 0));
  EXPECT_FALSE(hire(0, -401));
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);
  EXPECT_TRUE(hire(480, -380)) << "beyond 400 x 300 but within 500 x 400";
  EXPECT_NE(qel_MorvTextInputForm, nullptr) << "the names are asked for";
}

// The part-making window's list holds the makeable records only (not code
// 66, not durability 0) by pages of 13; making it oneself checks materials
// and then skills, each first shortage named with no request; a captain
// already building in a slot makes nothing.
TEST_F(ShipYard, PartMakingPagesItsListAndChecksWhatAPartNeeds) {
  constexpr uint16_t kPlank = 58107;
  Bytes items;
  items.u32(16);
  // A part needing two planks, one needing life skill 3 at level 5.
  std::string planks = YardPart(12, 1, "mast");
  planks[24] = static_cast<char>(kPlank & 0xFF);
  planks[25] = static_cast<char>(kPlank >> 8);
  planks[26] = 2;
  std::string skilled = YardPart(15, 1, "pole");
  skilled[44] = 3;
  skilled[45] = 5;
  items.raw(planks).raw(skilled);
  for (uint8_t code = 20; code < 32; ++code) items.raw(YardPart(code, 2, "p" + std::to_string(code)));
  std::string unmade = YardPart(33, 6, "none");
  unmade[22] = 0;
  items.raw(YardPart(66, 6, "flag")).raw(unmade);
  plat::WriteWholeFile(qel_SharePath + "dat/ShipItem.dat", items.s);
  OpenYard(6);
  const plat::TRect slot = TMorv_BuildShip::BuilderRect(1);
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, slot.Left + 5, slot.Top + 5);
  ASSERT_NE(qel_DoShipItem, nullptr);
  TMorv_DoShipItem& w = *qel_DoShipItem;
  EXPECT_EQ(w.FList.size(), 14u);
  // Without a selection both buttons do nothing.
  w.MakeClick();
  w.HireClick();
  EXPECT_TRUE(ShipRequests().empty());
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);
  // Fourteen parts: page down shows index 13 alone, once; page up returns.
  w.PageDown();
  EXPECT_EQ(w.FOffset, 13);
  w.PageDown();
  EXPECT_EQ(w.FOffset, 13);
  EXPECT_EQ(w.IndexAt(w.Left + 57, w.Top + 82), 13);
  EXPECT_EQ(w.IndexAt(w.Left + 57, w.Top + 82 + 22), -1);
  w.PageUp();
  EXPECT_EQ(w.FOffset, 0);

  // One plank short of two: the plank is named and nothing is sent.
  w.MouseDown(ssLeft, w.Left + 57, w.Top + 82);
  ASSERT_EQ(w.FSelected, 0);
  qel_Role1->AddItem(kPlank, 0, 200, 0);
  w.MakeClick();
  EXPECT_EQ(LastNotice(), plat::GbkToUtf8(GroundItemName(kPlank)) + "原料不够");
  EXPECT_TRUE(ShipRequests().empty());
  ASSERT_EQ(qel_DoShipItem, &w) << "the window stays open";
  // The life skill one level short.
  w.MouseDown(ssLeft, w.Left + 57, w.Top + 82 + 22);
  ASSERT_EQ(w.FSelected, 1);
  qel_Role1->FLifeSkills[2].Level = 4;
  w.MakeClick();
  EXPECT_EQ(LastNotice(), plat::GbkToUtf8(LifeSkillNames.At(3)) + "技能不足");
  EXPECT_TRUE(ShipRequests().empty());
  qel_Role1->FLifeSkills[2].Level = 5;
  // A captain at work in a builder slot makes nothing more, silently.
  Sea(Bytes().u8(7).u32(kOwnId).u8(2).u8(21).s);
  ASSERT_EQ(Y().FOwnBuildSlot, 2);
  const size_t notices = Notices().size();
  Sent();
  w.MakeClick();
  EXPECT_TRUE(ShipRequests().empty());
  EXPECT_EQ(Notices().size(), notices);
  ASSERT_EQ(qel_DoShipItem, &w);
  // Once his bar is full the skilled part goes out with salary 0.
  qel_NowTime += 121000;
  qel_BuildStock->TickBars();
  ASSERT_EQ(Y().FOwnBuildSlot, 0);
  Sent();
  w.MakeClick();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{testsupport::Hex(
                                Bytes().u8(156).u8(2).u32(kOwnId).u8(Y().FShip).u8(15).u32(0).s)});
  EXPECT_EQ(qel_DoShipItem, nullptr);
}

// The salary for a helper who has left the game sends nothing and keeps
// the window; a cancelled salary question closes it.
TEST_F(ShipYard, ASalaryForAHelperWhoLeftSendsNothing) {
  OpenYard(6);
  Tqel_Man* helper = AddMan(9, "helper");
  helper->NowMap = qel_Mans->MyRole->NowMap;
  helper->SetX(qel_Mans->MyRole->FX + 10);
  helper->SetY(qel_Mans->MyRole->FY);
  const plat::TRect slot = TMorv_BuildShip::BuilderRect(1);
  const auto askSalary = [&] {
    qel_NowTime += 1000;
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, slot.Left + 5, slot.Top + 5);
    ASSERT_NE(qel_DoShipItem, nullptr);
    qel_DoShipItem->MouseDown(ssLeft, qel_DoShipItem->Left + 57, qel_DoShipItem->Top + 82);
    qel_DoShipItem->HireClick();
    ASSERT_NE(qel_MorvTextInputForm, nullptr);
    EXPECT_EQ(plat::GbkToUtf8(qel_MorvTextInputForm->FPrompt), "请选择要帮你做「mast」物件的人？");
    qel_MorvTextInputForm->FEditor->SetText("helper");
    qel_MorvTextInputForm->OkClick();
    ASSERT_TRUE(qel_TextInputForm->FAsking);
  };
  askSalary();
  qel_Players->RemovePlayer(9);
  Sent();
  qel_TextInputForm->FEditor->SetText("300");
  qel_TextInputForm->OkClick();
  EXPECT_TRUE(ShipRequests().empty());
  ASSERT_NE(qel_DoShipItem, nullptr);
  qel_DoShipItem->CloseWindow();
  qel_MenuHandler->ProcessQueues();
  AddPlayer(9, "helper");
  askSalary();
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(qel_DoShipItem, nullptr);
  EXPECT_FALSE(Y().FMaking);
  EXPECT_TRUE(ShipRequests().empty());
}

TEST_F(ShipYard, DragAndDropPlacesSwapsAndDiscards) {
  OpenYard(6, Bytes().u8(4).u8(23).u8(30).s);
  Sea(Bytes().u8(6).u8(21).u8(5).u8(41).u8(9).s);
  // A sail (kind 2) on the cannon's cell 9 (kind 4): refused locally.
  Drag(TMorv_BuildShip::StockRect(1), TMorv_BuildShip::HullRect(9));
  EXPECT_EQ(LastNotice(), "装错位置");
  EXPECT_EQ(Y().FDrag, 0);
  EXPECT_TRUE(ShipRequests().empty());
  // On cell 4 (kind 2, holding a jib): the jib is held, sub 6 goes out.
  Drag(TMorv_BuildShip::StockRect(1), TMorv_BuildShip::HullRect(4));
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 06 03 04 15 05"});
  EXPECT_EQ(Y().FDrag, 1);
  EXPECT_TRUE(Y().FHasHeld);
  // While the placement waits, the stock's scroll buttons do nothing.
  const int first = Y().FFirstRow;
  qel_BuildStock->RowsForward();
  EXPECT_EQ(Y().FFirstRow, first);
  // The answer places the sail and stores the jib.
  Sea(Bytes().u8(11).u8(4).u8(21).u8(5).s);
  EXPECT_EQ(Y().FCells[4].Code, 21);
  EXPECT_EQ(RowCodes(1), std::vector<uint16_t>{23});
  EXPECT_FALSE(Y().FHasHeld);
  EXPECT_EQ(Y().FDrag, 0);
  // Position 13 is the captain's room while row A starts at 13.
  Drag(TMorv_BuildShip::StockRect(2), TMorv_BuildShip::HullRect(13));
  EXPECT_EQ(Y().FDrag, 0);
  EXPECT_TRUE(ShipRequests().empty());
  // A cell's part dragged to the discard area, and a stock part.
  Drag(TMorv_BuildShip::HullRect(4), plat::TRect{716, 540, 748, 584});
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 05 03 04 15 05"});
  Drag(TMorv_BuildShip::StockRect(2), plat::TRect{716, 540, 748, 584});
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 05 03 00 29 09"});
  // A cell's part dragged onto the stock: held and asked for (sub 20); a
  // full stock keeps it in the cell.
  Drag(TMorv_BuildShip::HullRect(4), TMorv_BuildShip::StockRect(3));
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 14 03 04"});
  Sea(Bytes().u8(40).u8(4).u8(2).s);
  EXPECT_EQ(LastNotice(), "仓库已满");
  EXPECT_EQ(Y().FCells[4].Code, 21);
  EXPECT_FALSE(Y().FHasHeld);
}

TEST_F(ShipYard, DiscardRefundStopsAtTheMoneyCap) {
  OpenYard(6, Bytes().u8(9).u8(41).u8(9).s);
  Sea(Bytes().u8(6).u8(21).u8(5).s);
  const struct {
    uint32_t money, refund, after;
  } cases[] = {{100, 50, 150}, {5999999, 1, 5999999}, {4000000000u, 400000000u, 4000000000u}};
  for (const auto& c : cases) {
    qel_Role1->FMoney = c.money;
    Sea(Bytes().u8(10).u32(c.refund).u8(0).u8(99).u8(99).s);
    EXPECT_EQ(qel_Role1->FMoney, c.after) << c.money;
  }
  EXPECT_EQ(LastNotice(), "船长已成功丢弃");
  Sea(Bytes().u8(10).u32(0).u8(9).u8(41).u8(9).s);
  EXPECT_EQ(Y().FCells[9].Code, 0);
  EXPECT_EQ(Y().FCells[9].Present, 1);
  EXPECT_EQ(LastNotice(), "船长已成功丢弃gun");
  Sea(Bytes().u8(10).u32(0).u8(0).u8(21).u8(5).s);
  EXPECT_TRUE(RowCodes(1).empty());
}

TEST_F(ShipYard, BuildersWorkInStagesAndTheirPartsLandInTheStock) {
  OpenYard(6);
  // The captain builds a sail in slot 2; a helper a mast in slot 1.
  Sea(Bytes().u8(7).u32(kOwnId).u8(2).u8(21).s);
  Sea(Bytes().u8(7).u32(9).u8(1).u8(15).s);
  EXPECT_EQ(Y().FOwnBuildSlot, 2);
  EXPECT_EQ(Y().FBuilders[1].Worker, "helper");
  EXPECT_EQ(Y().FWorkerPic[1], "P004");
  EXPECT_EQ(Y().FWorkerPic[2], "P003");
  ASSERT_TRUE(qel_BuildStock->FBars[1]);
  ASSERT_TRUE(qel_BuildStock->FBars[2]);
  const struct {
    uint32_t after;
    int stage;
    const char* worker;
  } steps[] = {{1, 1, "P003"}, {10002, 2, "P001"}, {20004, 3, "P002"}, {40000, 3, "P002"}};
  const uint32_t start = qel_NowTime;
  for (const auto& s : steps) {
    qel_NowTime = start + s.after;
    qel_SceneCtrl->Tick();
    EXPECT_EQ(Y().FAnim[2].Stage, s.stage) << s.after;
    EXPECT_EQ(Y().FWorkerPic[2], s.worker) << s.after;
    EXPECT_EQ(Y().FWorkerPic[1], "P004");
  }
  // A full bar on the captain's client asks for the part once.
  qel_NowTime = start + 121000;
  qel_BuildStock->TickBars();
  EXPECT_EQ(ShipRequests(), (std::vector<std::string>{"9C 04 03 01", "9C 04 03 02"}));
  EXPECT_FALSE(qel_BuildStock->FBars[1]);
  EXPECT_EQ(Y().FOwnBuildSlot, 0);
  // The finished sail goes into the stock.
  Sea(Bytes().u8(9).u32(kOwnId).u8(2).u8(44).s);
  EXPECT_EQ(RowCodes(1), std::vector<uint16_t>{21});
  EXPECT_EQ(Y().FStock[1][1].Durability, 44);
  EXPECT_EQ(Y().FBuilders[2].Filled, 0);
  // Bad slots and short bodies are dropped.
  Sea(Bytes().u8(7).u32(9).u8(5).u8(15).s);
  EXPECT_THROW(Sea(Bytes().u8(7).u32(9).s), ERangeError);
  Sea(Bytes().u8(5).u8(1).u32(0xFFFFFFFF).u8(12).s);
  EXPECT_EQ(Y().FBuilders[1].Code, 15);
}

TEST_F(ShipYard, TheYardClosesForBuildersAndForEveryone) {
  OpenYard(2);
  // Sub 12 is for the builders: the captain stays.
  Sea(Bytes().u8(12).s);
  ASSERT_NE(qel_BuildShip, nullptr);
  // Sub 3 answer 1 shows nothing; 2 and 3 name the player.
  const size_t mark = Notices().size();
  Sea(Bytes().u8(3).u8(1).u32(9).s);
  EXPECT_EQ(Notices().size(), mark);
  Sea(Bytes().u8(3).u8(2).u32(9).s);
  EXPECT_EQ(LastNotice(), "helper不答应");
  Sea(Bytes().u8(13).u8(1).s);
  EXPECT_EQ(LastNotice(), "恭喜你建造「hope」号，大功告成");
  EXPECT_EQ(qel_BuildShip, nullptr);
  EXPECT_EQ(qel_BuildStock, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindElement);
  EXPECT_TRUE(qel_ControlForm->Visible);
  // A hired builder's yard closes on sub 12.
  Sea(Bytes().u8(2).u32(9).u8(12).u32(300).u8(3).u8(8).s);
  ASSERT_NE(qel_BuildShip, nullptr);
  EXPECT_EQ(Y().FCaptainId, 9);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->FIntAnswer(true, 12);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 03 09 00 00 00 03 01 08"});
  Sea(Bytes().u8(4).u8(3).u8(2).str8("hope").s);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindShipEditor);
  Sea(Bytes().u8(12).s);
  EXPECT_EQ(qel_BuildShip, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindElement);
}

// A skill the maker lacks is named in the refusal: life skill 7 is
// smithing, "打铁". A hired maker's yes then answers 3 (cannot make).
TEST_F(ShipYard, AHiredMakerShortOfALifeSkillIsToldWhichOne) {
  Sea(Bytes().u8(2).u32(9).u8(101).u32(300).u8(3).u8(8).s);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  Sent();
  qel_OKCancelForm->FIntAnswer(true, 101);
  EXPECT_EQ(LastNotice(), "打铁技能不足");
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 03 09 00 00 00 03 03 08"});
}

// The captain making the part himself is refused the same way, and nothing
// is asked of the server.
TEST_F(ShipYard, TheOwnMakingNamesTheMissingLifeSkill) {
  OpenYard(6);
  Sea(Bytes().u8(6).u8(21).u8(5).s);
  const plat::TRect slot = TMorv_BuildShip::BuilderRect(1);
  qel_NowTime += 1000;
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, slot.Left + 5, slot.Top + 5);
  ASSERT_NE(qel_DoShipItem, nullptr);
  TMorv_DoShipItem& w = *qel_DoShipItem;
  w.MouseDown(ssLeft, w.Left + 57, w.Top + 80 + 22 * 6 + 2);
  ASSERT_EQ(w.FSelected, 6);
  Sent();
  w.MakeClick();
  EXPECT_EQ(LastNotice(), "打铁技能不足");
  EXPECT_TRUE(ShipRequests().empty());
}

// The yard's later replies speak to an open yard: without one they make no
// editor and leave the scene and the control bar as they are.
TEST_F(ShipYard, TheYardsRepliesWithoutAYardChangeNothing) {
  qel_SceneCtrl->FSceneKind = 0;
  for (const std::string& body :
       {Bytes().u8(12).s, Bytes().u8(13).u8(1).s, Bytes().u8(8).u32(kOwnId).u8(1).s,
        Bytes().u8(9).u32(kOwnId).u8(1).u8(5).s, Bytes().u8(3).u8(2).u32(9).s}) {
    Sea(body);
    EXPECT_EQ(qel_BuildShip, nullptr) << testsupport::Hex(body);
    EXPECT_EQ(qel_SceneCtrl->FSceneKind, 0) << testsupport::Hex(body);
    EXPECT_TRUE(qel_ControlForm->Visible) << testsupport::Hex(body);
  }
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ShipYard, ResultsAndShortBodiesOfTheBuildReply) {
  Sea(Bytes().u8(1).u8(2).s);
  EXPECT_EQ(LastNotice(), "造船厂已客满，请稍待！");
  Sea(Bytes().u8(1).u8(3).s);
  EXPECT_EQ(LastNotice(), "每人最多只能拥有三艘船");
  for (const std::string& body : {Bytes().u8(1).s, Bytes().u8(4).u8(3).s, Bytes().u8(10).u32(5).s,
                                  Bytes().u8(2).u32(9).u8(1).s, Bytes().u8(11).u8(99).u8(1).u8(1).s,
                                  Bytes().u8(4).u8(200).u8(1).str8("x").s}) {
    // A field cut short ends the message with the client's range error.
    try {
      Sea(body);
    } catch (const ERangeError&) {
    }
  }
  EXPECT_NE(qel_SceneCtrl->FSceneKind, kSceneKindShipEditor);
}

TEST_F(ShipYard, StockButtonsStopAtTheirEndsAndTipsStackTheirLines) {
  OpenYard(6);
  Sea(Bytes().u8(6).u8(21).u8(5).u8(21).u8(7).s);
  TMorv_BuildStock& w = *qel_BuildStock;
  // At the first row, rows back hides itself; rows forward brings it back.
  w.RowsBack();
  EXPECT_FALSE(w.FRowsBack->Visible);
  EXPECT_EQ(Y().FFirstRow, 1);
  w.RowsForward();
  EXPECT_TRUE(w.FRowsBack->Visible);
  EXPECT_EQ(Y().FFirstRow, 2);
  w.RowsBack();
  // The first slot chosen (picked up and let go outside), its row has two
  // entries: down moves to the second, then hides itself.
  Drag(TMorv_BuildShip::StockRect(1), plat::TRect{400, 300, 401, 301});
  ASSERT_EQ(Y().FSelectedSlot, 1);
  w.EntryNext();
  EXPECT_EQ(Y().FRowEntry[1], 2);
  EXPECT_EQ(w.FShownEntry, 2);
  w.EntryNext();
  EXPECT_EQ(Y().FRowEntry[1], 2);
  EXPECT_FALSE(w.FEntryDown->Visible);
  // The sail (load 3, power -2): load, power and range lines at 40, 60
  // and 80; the jib (neither) has its range line at 60.
  using L = std::vector<std::pair<int32_t, std::string>>;
  const auto utf8 = [](const L& lines) {
    L out;
    for (const auto& [y, t] : lines) out.push_back({y, plat::GbkToUtf8(t)});
    return out;
  };
  EXPECT_EQ(utf8(TMorv_BuildStock::PartTipLines(21, 5)), (L{{0, "sail"},
                                                            {20, "耐久度：5"},
                                                            {40, "置入量：3"},
                                                            {60, "影响动力：-2"},
                                                            {80, "射程：中程"}}));
  EXPECT_EQ(utf8(TMorv_BuildStock::PartTipLines(23, 7)),
            (L{{0, "jib"}, {20, "耐久度：7"}, {60, "射程：短程"}}));
  EXPECT_EQ(utf8(TMorv_BuildStock::PartTipLines(42, 1)).back().second, "防御：火鸟弹");
  EXPECT_EQ(utf8(TMorv_BuildStock::PartTipLines(45, 1)).back().second, "防御：雷火弹,火炎弹");
}

// Emptying a stock row takes the selection off the visible slots, whichever
// row the selected slot shows.
TEST_F(ShipYard, AStockRowLeftEmptyClearsTheSelectedSlot) {
  OpenYard(6);
  EXPECT_EQ(Y().FRowEntry[12], 1) << "an opened yard starts every row on its first entry";
  Sea(Bytes().u8(6).u8(21).u8(5).u8(41).u8(9).s);
  Drag(TMorv_BuildShip::StockRect(1), plat::TRect{400, 300, 401, 301});
  ASSERT_EQ(Y().FSelectedSlot, 1);
  Sea(Bytes().u8(10).u32(0).u8(0).u8(41).u8(9).s);
  EXPECT_TRUE(RowCodes(2).empty());
  EXPECT_EQ(Y().FSelectedSlot, 0);
}

// The stock window's channel list button opens its pop-up over the yard;
// a row picks the channel on the stock's button and the control bar's. A
// three-channel server offers three rows, except on maps 17334..17336.
TEST_F(ShipYard, TheStockChannelPopupPicksTheChannel) {
  OpenYard(1);
  TMorv_BuildStock& w = *qel_BuildStock;
  const auto click = [&](int32_t x, int32_t y) {
    Point(x, y);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, ssLeft, x, y);
    qel_MenuHandler->ProcessQueues();
  };
  const auto pickRowAt = [&](int32_t rowsTop, int32_t row) {
    w.SetChannel(0);
    qel_NowTime += 1000;
    // The button as the player presses it (the sample data has no picture
    // for it to be hit on the frame).
    qel_MenuHandler->PaintAll();
    w.FChannelMenuButton->MouseDown(TShiftState{}, 1, 1);
    w.FChannelMenuButton->MouseUp(TShiftState{}, 1, 1);
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(qel_MenuHandler->Popup, w.FChannelPop);
    EXPECT_TRUE(w.FChannelPop->Visible);
    click(152 + 12 + 5, 322 + rowsTop + 18 * row + 5);
    return w.FChannelButton->FChannel;
  };
  const auto pickRow = [&](int32_t row) { return pickRowAt(14, row); };
  // Three rows are drawn from 114 below the pop-up's top and are clicked
  // there.
  const auto pickShortRow = [&](int32_t row) { return pickRowAt(114, row); };
  EXPECT_EQ(pickRow(3), 3);
  EXPECT_EQ(qel_ControlForm->FChannelTag, 3);
  EXPECT_FALSE(w.FRowBLeft->Visible) << "a kind-1 ship keeps its row B arrows hidden";
  ASSERT_NE(qel_Commute, nullptr);
  qel_Commute->FCrossServer = true;
  EXPECT_EQ(pickShortRow(3), 0);
  EXPECT_EQ(pickShortRow(2), 2);
  EXPECT_EQ(pickRow(2), 0) << "no row is drawn where the eight rows start";
  Map(17335);
  EXPECT_EQ(pickRow(3), 3);
  qel_Commute->FCrossServer = false;
}

TEST_F(ShipYard, TheWhisperPartnerWindowNamesThePartnerThroughTheStockWindow) {
  OpenYard(2);
  ASSERT_NE(qel_SelectTalkerForm, nullptr);
  qel_SelectTalkerForm->FEditor->SetText("nobody");
  qel_SelectTalkerForm->ConfirmClick();
  EXPECT_EQ(LastNotice(), " 不在游戏中");
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 0);
  qel_SelectTalkerForm->FEditor->SetText("helper");
  qel_SelectTalkerForm->ConfirmClick();
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 9);
  EXPECT_EQ(qel_BuildStock->FChannelButton->FChannel, 1);
  EXPECT_EQ(LastLineKind(), 3);
}

TEST_F(ShipYard, TheSceneDrawsTheHullAndTheStock) {
  // Without the archive the yard draws nothing and does not fail.
  OpenYard(1);
  qel_SceneCtrl->DrawBackground();
  FreeBuildShip();
  sampledata::WriteShipyardPictures(qel_SharePath);
  OpenYard(1, Bytes().u8(5).u8(21).u8(40).s);
  Sea(Bytes().u8(6).u8(61).u8(50).s);
  qel_FrameBuffer.SetSize(800, 600);
  qel_SceneCtrl->DrawBackground();
  const Tqel_Mem8bit* empty = Y().Picture("Empty");
  const Tqel_Mem8bit* yard = Y().Picture("bsea001");
  const Tqel_Mem8bit* sail = Y().Picture("B061");
  ASSERT_NE(empty, nullptr);
  ASSERT_NE(yard, nullptr);
  ASSERT_NE(sail, nullptr);
  // Cell 1 is not on a kind-1 ship: the yard shows there; cell 10 is, and
  // empty: its frame; cell 5 holds a part drawn over its frame; the first
  // stock slot shows the sail's finished stage.
  const plat::TRect c1 = TMorv_BuildShip::HullRect(1), c10 = TMorv_BuildShip::HullRect(10);
  const plat::TRect c5 = TMorv_BuildShip::HullRect(5), s1 = TMorv_BuildShip::StockRect(1);
  EXPECT_EQ(qel_FrameBuffer.Pixel(c1.Left, c1.Top), yard->Pixel(c1.Left, c1.Top));
  EXPECT_EQ(qel_FrameBuffer.Pixel(c10.Left, c10.Top), empty->Pixel(0, 0));
  EXPECT_EQ(qel_FrameBuffer.Pixel(c5.Left, c5.Top), empty->Pixel(0, 0));
  const Tqel_Mem8bit* gun = Y().Picture("B021");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(qel_FrameBuffer.Pixel(c5.Left + 5 + 20, c5.Top + 5 + 26), gun->Pixel(104 + 20, 26));
  EXPECT_EQ(qel_FrameBuffer.Pixel(s1.Left + 5 + 26, s1.Top + 5 + 26), sail->Pixel(104 + 26, 26));
  // A builder at work shows the strip's first stage and a worker.
  Sea(Bytes().u8(7).u32(kOwnId).u8(1).u8(61).s);
  qel_SceneCtrl->Tick();
  qel_SceneCtrl->DrawBackground();
  const plat::TRect b1 = TMorv_BuildShip::BuilderRect(1);
  EXPECT_EQ(qel_FrameBuffer.Pixel(b1.Left + 5 + 2, b1.Top + 5 + 45), sail->Pixel(2, 45));
  EXPECT_NE(qel_FrameBuffer.Pixel(b1.Left + 5 + 2, b1.Top + 5 + 45),
            qel_FrameBuffer.Pixel(b1.Left - 3, b1.Top + 50));
}

}  // namespace
