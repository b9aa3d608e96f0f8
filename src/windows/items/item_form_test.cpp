// The inventory window in the game stage: its scroll rows, its two
// layouts, the two-tab maps, what a finished drag does, and the checks and
// answers item use asks of it.
#include "windows/items/item_form.h"
#include "windows/hud/sys_button.h"

#include "gui/widgets/morv_grid.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/items/item_form_fixture.h"
#include "world/ground/ground_items.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint16_t kFormFood = 31001;    // bag 3
constexpr uint16_t kFormBlade = 11001;   // bag 1, worn in slot 6
constexpr uint16_t kFormSummon = 23045;  // bag 2 summon item
constexpr uint16_t kFormPack = 40943;    // the waist pack, bag 3
constexpr uint16_t kFormManual = 58185;  // sect manual of sect kind 11

class ItemFormTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    Item(kFormFood, 18);
    Item(kFormBlade, 0, 6, "精钢刀");
    Item(kFormSummon, 12);
    Item(kFormPack, 20);
    qel_SceneCtrl->FMapNo = 100;
    qel_SceneCtrl->FSceneKind = kSceneKindWorld;
  }
  // Ends a drag of a bag cell over a target (null: the map).
  void DropCell(int k, Tqel_HoverTarget* target) { Form().ItemDropped(&Cell(k), target); }
  std::vector<std::string> Bodies(int code) {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == code) out.push_back(b);
    return out;
  }
};

// The own child brought in by the child list of message 191 (sub-code 82):
// one record of the child's id.
void BringOwnChild(int32_t child) {
  std::string record(kChildRecordSize, '\0');
  for (int k = 0; k < 4; ++k) record[static_cast<size_t>(k)] = static_cast<char>((child >> (8 * k)) & 0xFF);
  qel_StageCtrl->DispatchMessage(191, std::string("\x52\x01\x00", 3) + record);
}

TEST_F(ItemFormTest, ScrollRowsFollowTheBagAndShrinkWithIt) {
  struct Row {
    int entries;
    int32_t lastRow;
  };
  for (const Row& r : {Row{0, 0}, Row{20, 0}, Row{21, 1}, Row{40, 4}, Row{41, 5}}) {
    qel_Role1->ClearInventory();
    for (int i = 0; i < r.entries; ++i) Give(kFormFood);
    ShowTab(3);
    EXPECT_EQ(Form().FLastRow[3], r.lastRow) << r.entries << " entries";
  }
  // 41 entries, the last row shown; 20 leave and the bags are compacted:
  // the first row comes down to the new last row.
  Form().FTopRow[3] = 5;
  qel_Role1->RemoveItems(kFormFood, 0, 0, 100, 20);
  qel_Role1->CompactBags();
  Form().RefreshScroll();
  EXPECT_EQ(Form().FLastRow[3], 1);
  EXPECT_EQ(Form().FTopRow[3], 1);
  EXPECT_EQ(Form().EntryIndexOfCell(3), 8);
}

TEST_F(ItemFormTest, OnTheTwoTabMapsBagsThreeAndFourFallBackToTheFirst) {
  ShowTab(3);
  Form().Visible = true;
  qel_SceneCtrl->FMapNo = 1751;
  Form().PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(Form().CurrentTab(), 1);
  EXPECT_TRUE(Form().FTabs[1]->Selected);
  EXPECT_FALSE(Form().FTabs[3]->Selected);
  ShowTab(2);
  Form().PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(Form().CurrentTab(), 2);
}

TEST_F(ItemFormTest, TheWaistPackChoosesTheLayout) {
  Form().ApplyLayoutByWaistPack();
  Form().Paint();
  EXPECT_EQ(Form().FLayout, 2);
  EXPECT_EQ(Cell(0).Top, 163);
  EXPECT_EQ(Form().FTabs[1]->Top, 139);
  EXPECT_EQ(Form().FEquipSlots[4]->Top, 188);  // slot 6
  EXPECT_EQ(Form().FPouchSlots[0]->Width, 0);
  // A drop on a pouch slot without the pack does nothing.
  Give(kFormFood);
  ShowTab(3);
  DropCell(0, Form().FPouchSlots[2]);
  EXPECT_EQ(qel_Role1->FWaistPouch[2].ItemCode, 0);

  Give(kFormPack);
  Form().ApplyLayoutByWaistPack();
  Form().Paint();
  EXPECT_EQ(Form().FLayout, 1);
  EXPECT_EQ(Cell(5).Top, 190);
  EXPECT_EQ(Form().FTabs[4]->Top, 126);
  EXPECT_EQ(Form().FPouchSlots[2]->GetBounds(), (TRect{199, 335, 235, 371}));
  EXPECT_EQ(Form().FBagButton->Left, 410);
  qel_NowTime += 1000;
  DropCell(0, Form().FPouchSlots[2]);
  EXPECT_EQ(qel_Role1->FWaistPouch[2].ItemCode, kFormFood);
  EXPECT_EQ(Bodies(152),
            (std::vector<std::string>{std::string("\x98\x0E\x19\x79\x00\x00\x64", 7)}));
}

// The worn items' life-skill totals are drawn in the window's lower row,
// and moved up out of the bag button's way while the button shows.
TEST_F(ItemFormTest, TheBonusTotalsStandClearOfTheBagButton) {
  texttest::FixtureFonts fonts;
  plat::Surface back{800, 600};
  qel_BackSurface = &back;
  Item(58276, 30, 0, "百纳袋");
  // The sun attack's figure, blue, in the lower row and in the upper one.
  auto blue = [this](int32_t row) {
    int n = 0;
    for (int32_t y = Form().Top + row; y < Form().Top + row + 16; ++y)
      for (int32_t x = Form().Left + 82; x < Form().Left + 150; ++x)
        if (qel_BackSurface->PixelAt(x, y) == 0x001F) ++n;
    return n;
  };
  for (const bool bag : {false, true}) {
    SCOPED_TRACE(bag ? "with the bag" : "without");
    qel_Role1->ClearInventory();
    if (bag) Give(58276);
    Form().Open();
    ASSERT_EQ(Form().FBagButton->Visible, bag);
    qel_BackSurface->Fill(0);
    Form().Paint();
    EXPECT_EQ(blue(338) > 0, !bag);
    EXPECT_EQ(blue(82) > 0, bag);
    Form().SetVisible(false);
  }
  qel_BackSurface = nullptr;
}

// The ground's items come with message 61; the player drags one onto his
// own man. Any other item leaves the window as it is; the waist pack
// enlarges it at once, even when the load check then refuses the pack.
TEST_F(ItemFormTest, TheWaistPackTakenFromTheGroundEnlargesTheWindowBeforeTheLoadCheck) {
  Form().ApplyLayoutByWaistPack();
  ASSERT_EQ(Form().FLayout, 2);
  Tqel_Man* own = qel_Mans->MyRole;
  ASSERT_NE(own, nullptr);
  const auto x = static_cast<uint32_t>(own->GetX()), y = static_cast<uint32_t>(own->GetY());
  auto dragOntoOwnMan = [&](uint16_t code) {
    Dispatch(61, testsupport::Bytes().u16(code).u16(0).u8(100).u16(x).u16(y).s);
    ASSERT_NE(qel_GdItemManager->ItemAt(0), nullptr);
    qel_GdItemManager->ItemAt(0)->Click();
    qel_MenuHandler->Hovered = own;
    qel_Cursor->Reset();
    qel_MenuHandler->Hovered = nullptr;
  };
  dragOntoOwnMan(kFormFood);
  EXPECT_EQ(Bodies(15).size(), 1u);
  EXPECT_EQ(Form().FLayout, 2);

  Item(kFormPack, 20).Weight = 255;
  ASSERT_LT(qel_Role1->GetMaxLoad(), 255);
  TakeNotices();
  dragOntoOwnMan(kFormPack);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("负重不足")});
  EXPECT_TRUE(Bodies(15).empty());
  EXPECT_EQ(Form().FLayout, 1);
  EXPECT_EQ(Form().FBackPic, UiPicIndex("Nfrm004"));
  Form().Paint();
  EXPECT_EQ(Form().FTabs[4]->Top, 126);
  EXPECT_EQ(Form().FPouchSlots[2]->GetBounds(), (TRect{199, 335, 235, 371}));
}

TEST_F(ItemFormTest, GroundDropsAreRefusedInOrderAndKeepTheItem) {
  Give(kFormFood);
  ShowTab(3);
  Tqel_Man& own = *OwnMan();
  struct Row {
    const char* what;
    std::function<void()> set;
    const char* notice;
  };
  const Row rows[] = {
      {"prison", [&] { own.NowMap = 1802; }, "被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作"},
      {"cart", [&] { own.NowMap = 100; }, "为维护公共卫生，请勿乱丢东西"},
      {"boat", [&] { qel_Role1->FGetOnCartID = 0; }, "为维护公共卫生，请勿在船上乱丢东西"},
      {"ground full", [&] { qel_Role1->FBoatId = 0; }, "地上物太多，暂时无法丢弃"},
  };
  own.NowMap = 1802;
  qel_Role1->FGetOnCartID = 3;
  qel_Role1->FBoatId = 9;
  qel_GdItemManager->FItemCount = 699;
  for (const Row& r : rows) {
    r.set();
    DropCell(0, nullptr);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(r.notice)}) << r.what;
    EXPECT_EQ(EntryState(qel_Role1->Bag(3)[0]), kStateIdle) << r.what;
    EXPECT_TRUE(Bodies(13).empty()) << r.what;
  }
  qel_GdItemManager->FItemCount = 0;
  DropCell(0, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  const auto drops = Bodies(13);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].substr(0, 6), std::string("\x0D\x19\x79\x00\x00\x64", 6));
  EXPECT_EQ(EntryState(qel_Role1->Bag(3)[0]), kStateDropPending);
}

TEST_F(ItemFormTest, TheSummonItemOfBagTwoIsNeverDroppedAndAManTakesNothing) {
  Give(kFormSummon);
  ShowTab(2);
  DropCell(0, nullptr);
  EXPECT_TRUE(Bodies(13).empty());
  Give(kFormFood);
  ShowTab(3);
  Tqel_Man* man = AddMan(30, "man");
  DropCell(0, man);
  EXPECT_TRUE(Bodies(13).empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ItemFormTest, ASummonItemsCellArmsAPickThatTheNextPressOnAManRuns) {
  qel_SceneCtrl->FMapNo = 3300;  // the town, where items may be used
  Give(kFormSummon, 0, 200);
  ShowTab(2);
  Cell(0).MouseDown(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请选择要赠与的对象")});
  ASSERT_EQ(qel_Cursor->Kind, 101);
  // The press on the man goes through the window manager, as in play.
  Tqel_Man* man = AddMan(61, "man");
  man->SetX(qel_Mans->MyRole->GetX() + 30);
  man->SetY(qel_Mans->MyRole->GetY());
  qel_MenuHandler->Hovered = man;
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 400, 300);
  qel_MenuHandler->Hovered = nullptr;
  // 155, 51, the man's id, the item.
  EXPECT_EQ(Bodies(155),
            std::vector<std::string>{std::string("\x9B\x33\x3D\x00\x00\x00\x05\x5A", 8)});
  EXPECT_EQ(qel_Cursor->Kind, 0);
}

TEST_F(ItemFormTest, ABladeDraggedOntoItsSlotIsPutOnAndBackOntoAnEmptyCellTakenOff) {
  Give(kFormBlade, 5, 90);
  ShowTab(1);
  DropCell(0, Form().FEquipSlots[4]);  // slot 6
  EXPECT_EQ(Bodies(21), (std::vector<std::string>{std::string("\x15\x06\xF9\x2A\x05\x00\x5A", 7)}));
  EXPECT_EQ(qel_Role1->FWorn[6].State, kStateEquipPending);
  EXPECT_EQ(qel_Role1->Bag(1)[0].ItemCode, 0);
  // The server's message 23 settles it.
  Dispatch(23, testsupport::Bytes().u32(kOwnId).u8(6).u16(kFormBlade).u16(5).u8(90).s);
  EXPECT_EQ(qel_Role1->FWorn[6].State, 0);

  // Onto a filled cell nothing happens; onto an empty one it comes off.
  Give(kFormFood);
  ShowTab(3);
  Form().Paint();
  for (Tqel_ItemImage* c : Form().FCells) c->Paint();
  Form().EquipDropped(Form().FEquipSlots[4], &Cell(0));
  EXPECT_TRUE(Bodies(22).empty());
  Form().EquipDropped(Form().FEquipSlots[4], &Cell(5));
  EXPECT_EQ(Bodies(22), (std::vector<std::string>{std::string("\x16\x06", 2)}));
  EXPECT_EQ(qel_Role1->FWorn[6].ItemCode, 0);
  EXPECT_EQ(qel_Role1->CountItemEntries(kFormBlade), 1);
}

TEST_F(ItemFormTest, GroundRoomByScene) {
  struct Row {
    uint8_t scene;
    uint16_t map;
    int32_t count;
    bool room;
  };
  const Row rows[] = {{kSceneKindWorld, 100, 698, true},    {kSceneKindWorld, 100, 699, false},
                      {kSceneKindElement, 1200, 358, true}, {kSceneKindElement, 1200, 359, false},
                      {kSceneKindElement, 1201, 78, true},  {kSceneKindElement, 1201, 79, false},
                      {kSceneKindHouse, 1201, 5000, true}};
  for (const Row& r : rows) {
    qel_SceneCtrl->FSceneKind = r.scene;
    qel_SceneCtrl->FMapNo = r.map;
    qel_GdItemManager->FItemCount = r.count;
    EXPECT_EQ(Form().GroundHasRoom(1), r.room) << int(r.scene) << " " << r.map << " " << r.count;
  }
  qel_GdItemManager->FItemCount = 0;
}

TEST_F(ItemFormTest, BlockReasonsComeInTheirOrder) {
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  EXPECT_EQ(Form().GetBlockReason(1), 4);
  qel_Role1->FGetOnCartID = 2;
  EXPECT_EQ(Form().GetBlockReason(1), 2) << "the cart before the scene kind";
  // A horse under the own character (172 sub-code 6) blocks the alone-only
  // uses; riding it (sub-code 3) blocks the toys too.
  std::string id;
  for (int k = 0; k < 4; ++k) id += static_cast<char>((OwnMan()->FRoleID >> (8 * k)) & 0xFF);
  Dispatch(172, std::string(1, char(6)) + id + std::string(1, char(1)));
  EXPECT_EQ(Form().GetBlockReason(1), 2) << "a horse led, not ridden";
  EXPECT_EQ(Form().GetBlockReason(2), 2);
  Dispatch(172, std::string(1, char(3)) + id + std::string(1, char(1)));
  EXPECT_EQ(Form().GetBlockReason(1), 1);
  EXPECT_EQ(Form().GetBlockReason(2), 2);
  EXPECT_EQ(Form().GetBlockReason(3), 0);
  // The own child out comes first of the alone-only reasons.
  ASSERT_NE(qel_Children, nullptr);
  const int32_t child = ChildIdOfRole(OwnMan()->FRoleID);
  BringOwnChild(child);
  EXPECT_EQ(Form().GetBlockReason(2), 1);
  qel_Children->RemoveChild(child);
  EXPECT_EQ(Form().GetBlockReason(2), 2);
}

// The command that must be done alone (2027, the panel's number 2023)
// refuses while the own child is out beside the own man, as the child list
// of message 191 (sub-code 82) brings it in.
TEST_F(ItemFormTest, TheAloneCommandRefusesWhileTheOwnChildIsOut) {
  ASSERT_NE(qel_CommandForm, nullptr);
  const int32_t child = ChildIdOfRole(OwnMan()->FRoleID);
  BringOwnChild(child);
  ASSERT_NE(qel_Children->FOwnChild, nullptr);
  TakeNotices();
  qel_CommandForm->ExecuteCommand(2023);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请勿携带非相关者")});
  qel_Children->RemoveChild(child);
  qel_CommandForm->ExecuteCommand(2023);
  for (const std::string& n : TakeNotices()) EXPECT_NE(n, G("请勿携带非相关者"));
}

// The lifelong NPC-sect flag comes with message 190 (sub-code 21 sets it,
// 52 clears it); the sect book's other tests follow it.
TEST_F(ItemFormTest, TheNpcSectBookNeedsTheLifelongFlagTheServerSets) {
  Tqel_Role& r = *qel_Role1;
  r.FKongfu[0].KongfuId = 3001;
  r.FKongfu[0].Level = 100;
  r.FKongfuCount = 1;
  r.FCombatExp = 5000000;
  r.FJingMax = r.FJing = 900;
  r.FShenMax = r.FShen = 900;
  for (int s : {5, 7, 12, 13}) r.FSpecialSkills[static_cast<size_t>(s)].Level = 100;
  r.FSectSkillLevel = 100;
  r.FLearnPoints = 65200;
  EXPECT_FALSE(Form().CanStudyNpcSectArt(3001));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你不是NPC门派终身制人员")});
  Dispatch(190, std::string(1, char(21)));
  EXPECT_TRUE(Form().CanStudyNpcSectArt(3001));
  EXPECT_EQ(r.FJing, 0);
  EXPECT_EQ(qel_Cursor->Kind, 67);
  r.FJing = 900;
  r.FShen = 900;
  r.FLearnPoints = 65199;
  EXPECT_FALSE(Form().CanStudyNpcSectArt(3001));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("学点不足")});
  r.FLearnPoints = 65200;
  Dispatch(190, std::string(1, char(52)));
  EXPECT_FALSE(Form().CanStudyNpcSectArt(3001));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你不是NPC门派终身制人员")});
}

TEST_F(ItemFormTest, StudyChecksTheLearningPointsUnlessWaived) {
  Tqel_Role& r = *qel_Role1;
  r.FKongfu[0].KongfuId = 3001;
  r.FKongfu[0].Level = 150;
  r.FKongfuCount = 1;
  r.FCombatExp = 10000000;
  r.FJingMax = r.FJing = 900;
  r.FShenMax = r.FShen = 900;
  r.FQiMax = 9000;
  for (int s : {5, 7, 12, 13}) r.FSpecialSkills[static_cast<size_t>(s)].Level = 100;
  r.FSectSkillLevel = 100;
  r.FLearnPoints = 65199;
  EXPECT_FALSE(Form().CanStudyArt(3001));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("学点不足")});
  Form().FStudyWaiver = true;
  EXPECT_TRUE(Form().CanStudyArt(3001));
  EXPECT_EQ(r.FJing, 0);
  EXPECT_EQ(qel_Cursor->Kind, 65);
  Form().FStudyWaiver = false;
  r.FJing = r.FShen = 900;
  r.FLearnPoints = 65200;
  EXPECT_TRUE(Form().CanStudyArt(3001));
  r.FJing = 899;
  r.FShen = 900;
  EXPECT_FALSE(Form().CanStudyArt(3001));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("精需要全满")});
}

TEST_F(ItemFormTest, PracticeGradeOneNeedsAndTakesEightyPercent) {
  Tqel_Role& r = *qel_Role1;
  r.FLearnPoints = 2000;
  r.FJingMax = 1000;
  r.FShenMax = 500;
  r.FJing = 799;
  r.FShen = 500;
  r.FReadingLevel = 40;
  r.FCombatExp = 5000000;
  EXPECT_FALSE(Form().CanStudyManual(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("「精」必须800以上")});
  r.FJing = 800;
  EXPECT_TRUE(Form().CanStudyManual(1));
  EXPECT_EQ(r.FJing, 0);
  EXPECT_EQ(r.FShen, 100);
  EXPECT_EQ(r.FLearnPoints, 2000) << "paid by the server";
}

TEST_F(ItemFormTest, ASectManualOfAnotherSectIsRefused) {
  qel_Role1->SetFactionId(12);
  Form().UseSectCopyBook(kFormManual);
  Form().UseSectCopyBook(12345);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("此抄本非所属门派的物品"), G("此抄本非所属门派的物品")}));
  EXPECT_TRUE(Sent().empty());
  qel_Role1->SetFactionId(11);
  Form().UseSectCopyBook(kFormManual);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA3\x01", 2)});
}

TEST_F(ItemFormTest, TheLearningPointToggleSwapsOnlyItsTwoEnds) {
  Give(kFormFood);
  struct Row {
    uint16_t before, after;
  };
  for (const Row& r : {Row{0, 65200}, Row{30000, 30000}, Row{65200, 0}, Row{65300, 0}}) {
    qel_Role1->FLearnPoints = r.before;
    Form().ConfirmSwapLearnPoints(true, 0);
    EXPECT_EQ(qel_Role1->FLearnPoints, r.after) << r.before;
    EXPECT_EQ(Bodies(11).size(), 1u) << r.before;
  }
  qel_Role1->FLearnPoints = 5000;
  Form().ConfirmStoreLearnPoints(false, 0);
  Form().ConfirmTakeLearnPointsLarge(true, 0);
  EXPECT_EQ(qel_Role1->FLearnPoints, 30000);
  EXPECT_EQ(Bodies(11).size(), 1u);
}

TEST_F(ItemFormTest, TheButtonOpensTheWindowOnTopAndTheCursorHostHidesIt) {
  Give(kFormFood);
  Tqel_SysButton button(2);  // the inventory's system button
  button.MouseDown(0, 0, 0);
  EXPECT_TRUE(Form().Visible);
  EXPECT_EQ(qel_MenuHandler->Focused, &Form());
  ASSERT_NE(qel_Cursor->Host, nullptr);
  qel_Cursor->Host->HideInventoryWindow();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(Form().Visible);
  qel_SceneCtrl->FMapNo = 6457;
  button.MouseDown(0, 0, 0);
  EXPECT_FALSE(Form().Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("特殊场景不能使用此指令")});
}

}  // namespace
