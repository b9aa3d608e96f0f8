// The headquarters zone menu from a building click, its six services, and
// the necklace upgrade window.
#include "features/social/headquarters/hq_zone_menu.h"

#include <gtest/gtest.h>

#include "features/crafting/recipe_form.h"
#include "features/crafting/weapon_power_add.h"
#include "features/housing/pelk_kbuilding_npc.h"
#include "features/social/headquarters/holy_beast.h"
#include "features/social/headquarters/holy_feed_forms.h"
#include "gui/widgets/morv_grid.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "windows/items/item_form_fixture.h"
#include "windows/social_windows_service.h"
#include "world/lists/sect_org_lists.h"
#include "world/housing_service.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kNecklace9611 = 24038, kStone9611 = 44041, kNecklace9601 = 24034,
                   kStone9601 = 44037;

class HqZoneMenuTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    ASSERT_NE(qel_SocialWindowsService, nullptr);
    Item(kNecklace9611, 12, 0, "necklace11");
    Item(kNecklace9601, 12, 0, "necklace1");
    Item(kStone9611, 34, 0, "stone11");
    Item(kStone9601, 34, 0, "stone1");
  }
  void TearDown() override {
    if (qel_ZoneCompoundPop) qel_ZoneCompoundPop->CloseWindow();
    if (qel_ZoneCompound) qel_ZoneCompound->CloseWindow();
    if (qel_NewHoly) qel_NewHoly->CloseWindow();
    if (qel_HolyGrowItem) qel_HolyGrowItem->CloseWindow();
    if (qel_WeapPowerAdd) qel_WeapPowerAdd->Close();
    qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  void StandOn(uint16_t map) {
    Dispatch(8, Bytes().u16(map).u16(20).u16(20).u8(0).s);
    ASSERT_EQ(OwnMan()->NowMap, map);
  }
  // A click on the building's marker on the headquarters map.
  Tdosk_ZoneCompound_Pop* ClickBuilding(int32_t kind) {
    TPelk_NPCModule marker(static_cast<int16_t>(kind));
    marker.Click();
    if (qel_ZoneCompoundPop) qel_ZoneCompoundPop->PaintAndHitTest(*qel_MenuHandler);
    return qel_ZoneCompoundPop;
  }
  // A click in the middle of option i's line.
  void Choose(int32_t i) {
    Tdosk_ZoneCompound_Pop* menu = ClickBuilding(93);
    ASSERT_NE(menu, nullptr);
    menu->MouseDown(ssLeft, menu->Left + 40, menu->Top + 45 + 25 * i + 8);
    qel_MenuHandler->ProcessQueues();
  }
  void Lead() {
    Tqel_Man& own = *qel_Mans->MyRole;
    own.Player()->FOrgId = 33;
    const int slot = qel_Orgs->AddOrg(33);
    ASSERT_GE(slot, 0);
    qel_Orgs->GetOrg(slot)->FMembers[0] = qel_Role1->FRoleId;
    qel_Orgs->GetOrg(slot)->FPosts[0] = 1;
  }
  static std::vector<uint16_t> Listed(TMorv_Grid& g, int tab) {
    std::vector<uint16_t> out;
    for (const TGridItem& r : g.TabLists[static_cast<size_t>(tab - 1)])
      if (r.ItemCode != 0) out.push_back(r.ItemCode);
    return out;
  }
  // A drag from the bag view's tab onto a slot.
  void Drop(Tdosk_ZoneCompound& w, int tab, uint16_t item, TMorv_Grid& slot) {
    w.FBag->ClickTag = tab - 1;
    w.ClickTag = tab - 1;
    w.FBag->SelectTab();
    w.PaintAndHitTest(*qel_MenuHandler);
    for (auto& column : w.FBag->Cells)
      for (TMorv_GridImage* cell : column) {
        const TGridItem* r = w.FBag->Record(w.FBag->CurrentTab(), cell->RecordIndex());
        if (r && r->ItemCode == item) {
          w.FBag->CellDropped(cell, slot.Cell(0, 0));
          w.PaintAndHitTest(*qel_MenuHandler);
          return;
        }
      }
    FAIL() << item << " is not listed on tab " << tab;
  }
};

TEST_F(HqZoneMenuTest, OnlyTheServiceBuildingsOpenTheMenuAndOnlyOneAtATime) {
  struct Case {
    int32_t kind;
    bool opens;
  } cases[] = {{92, false},  {93, true},  {97, true},  {98, false},
               {159, false}, {160, true}, {162, true}, {163, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Tdosk_ZoneCompound_Pop* menu = ClickBuilding(c.kind);
    ASSERT_EQ(menu != nullptr, c.opens);
    if (!menu) continue;
    EXPECT_EQ(menu->FBuildingKind, c.kind);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, menu);
    // A second click keeps the one menu.
    EXPECT_EQ(ClickBuilding(94), menu);
    EXPECT_EQ(menu->FBuildingKind, c.kind);
    menu->CloseWindow();
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
  }
  // Not while the beast is being fed.
  OpenHolyGrowItem();
  EXPECT_EQ(ClickBuilding(93), nullptr);
}

TEST_F(HqZoneMenuTest, TheOptionsAreHitByTheirLinesAndAClickBetweenThemClosesTheMenu) {
  Tdosk_ZoneCompound_Pop* menu = ClickBuilding(95);
  ASSERT_NE(menu, nullptr);
  const int32_t l = menu->Left, t = menu->Top;
  struct Case {
    int32_t x, y, option;
  } cases[] = {{l + 18, t + 42, 0},       {l + 180, t + 61, 0}, {l + 181, t + 50, -1},
               {l + 17, t + 50, -1},      {l + 40, t + 64, -1}, {l + 40, t + 67, 1},
               {l + 40, t + 42 + 125, 5}, {l + 40, t + 190, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(menu->OptionAt(c.x, c.y), c.option) << c.x - l << "," << c.y - t;
  // Between two lines: the menu closes and nothing is asked.
  menu->MouseDown(ssLeft, l + 40, t + 64);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

// The option under the mouse is drawn on green; the others are not.
TEST_F(HqZoneMenuTest, TheOptionUnderTheMouseIsLit) {
  texttest::FixtureFonts fonts;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Tdosk_ZoneCompound_Pop* menu = ClickBuilding(93);
  ASSERT_NE(menu, nullptr);
  const int32_t l = menu->Left, t = menu->Top;
  qel_MenuHandler->MouseMove(0, l + 40, t + 45 + 25 * 2 + 8);
  surface.Fill(0);
  menu->PaintAndHitTest(*qel_MenuHandler);
  const auto lit = [&](int32_t i) {
    return testsupport::CountColour(surface, l + 18, t + 45 + 25 * i, l + 180, t + 61 + 25 * i,
                                    0x07E0);
  };
  EXPECT_GT(lit(2), 100);
  EXPECT_EQ(lit(1), 0);
  EXPECT_EQ(lit(3), 0);
  qel_BackSurface = saved;
}

TEST_F(HqZoneMenuTest, UpgradingTheBeastIsTheLeadersAndRaisingItNeedsAnUpgradedBeast) {
  StandOn(9603);
  Choose(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您不是帮主,无法使用此指令")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
  Lead();
  Choose(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(31).u8(3).s});
  EXPECT_NE(qel_ZoneCompoundPop, nullptr) << "the leader's menu stays open";

  Choose(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("圣兽尚未升级")});
  EXPECT_EQ(qel_NewHoly, nullptr);
  // The server says headquarters 3's beast is on branch 2, level 3.
  Dispatch(169, Bytes().u8(51).u8(3).u8(2).u8(3).s);
  Choose(3);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(33).s});
  ASSERT_NE(qel_NewHoly, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_NewHoly);
  EXPECT_EQ(qel_NewHoly->FFigure, 44000 + 30 + 5 + 3);
  EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
  qel_NewHoly->CloseWindow();
  qel_MenuHandler->ProcessQueues();

  // Off the headquarters maps raising does nothing and the menu stays.
  StandOn(1001);
  Sent();
  Choose(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(qel_NewHoly, nullptr);
  EXPECT_NE(qel_ZoneCompoundPop, nullptr);
}

TEST_F(HqZoneMenuTest, TheRingIsAskedOnceEachHeadquartersRingKept) {
  const uint16_t kZone7Earlier = 23105, kZone7Top = 23108;
  Item(kZone7Earlier, 12, 0, "ring7a");
  Item(kZone7Top, 12, 0, "ring7b");
  StandOn(9603);  // no ring zone
  Choose(4);
  EXPECT_TRUE(Sent().empty());
  StandOn(9612);  // ring zone 7
  Choose(4);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(148).u8(20).s});
  // The earlier ring counts while the beast is still growing ...
  Give(kZone7Earlier);
  Choose(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已领过总坛戒指")});
  EXPECT_TRUE(Sent().empty());
  // ... but not once it is fully grown.
  Dispatch(169, Bytes().u8(51).u8(7).u8(1).u8(5).s);
  Choose(4);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(148).u8(20).s});
  Give(kZone7Top);
  Choose(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已领过总坛戒指")});
}

TEST_F(HqZoneMenuTest, AWornRingCountsAndTheRingWaitsForBattlesAndTheLayoutEditor) {
  const uint16_t kZone7Top = 23108;
  Item(kZone7Top, 12, 0, "ring7b");
  StandOn(9612);
  qel_Role1->FWorn[8].ItemCode = kZone7Top;
  Choose(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已领过总坛戒指")});
  EXPECT_TRUE(Sent().empty());
  qel_Role1->FWorn[8] = WornEntry{};

  // The layout editor's palette open: the menu closes, nothing is asked.
  Dispatch(180, Bytes().u8(5).u8(1).s);
  ASSERT_TRUE(qel_HousingService->HeadquartersPaletteOpen());
  Sent();
  Choose(4);
  EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(HqZoneMenuTest, NoRingIsAskedDuringABattle) {
  StandOn(9612);
  StartBattle(1);
  ASSERT_TRUE(qel_BattleRoleService->InBattle());
  Sent();
  Choose(4);
  EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HqZoneMenuTest, MakingEquipmentOpensTheBuildingsRecipeListModal) {
  StandOn(9607);
  Tdosk_ZoneCompound_Pop* menu = ClickBuilding(96);
  ASSERT_NE(menu, nullptr);
  menu->MouseDown(ssLeft, menu->Left + 40, menu->Top + 45 + 8);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
  ASSERT_NE(qel_ComChooseForm2, nullptr);
  EXPECT_EQ(qel_ComChooseForm2->FListCode, 96);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_ComChooseForm2);
  qel_ComChooseForm2->CloseWindow();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqZoneMenuTest, TheWeaponAttributeChoiceOpensItsWindow) {
  StandOn(9607);
  Choose(5);
  ASSERT_NE(qel_WeapPowerAdd, nullptr);
  EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
}

TEST_F(HqZoneMenuTest, TheUpgradeWindowOffersThisHeadquartersPairOnly) {
  uint16_t necklace = 0, stone = 0;
  struct Case {
    int32_t map;
    uint16_t necklace, stone;
  } cases[] = {{9601, 24034, 44037}, {9606, 24034, 44037}, {9604, 24037, 44040},
               {9609, 24037, 44040}, {9605, 24038, 44041}, {9611, 24038, 44041},
               {9613, 24038, 44041}, {9600, 0, 0},         {9614, 0, 0}};
  for (const Case& c : cases) {
    necklace = stone = 0;
    EXPECT_EQ(HqNecklaceAndStone(c.map, necklace, stone), c.necklace != 0) << c.map;
    EXPECT_EQ(necklace, c.necklace) << c.map;
    EXPECT_EQ(stone, c.stone) << c.map;
  }
  Give(kNecklace9611, 500);
  Give(kNecklace9601, 501);
  Give(kStone9611);
  Give(kStone9601);
  StandOn(9611);
  Choose(1);
  ASSERT_NE(qel_ZoneCompound, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_ZoneCompound);
  EXPECT_TRUE(Listed(*qel_ZoneCompound->FBag, 1).empty());
  EXPECT_EQ(Listed(*qel_ZoneCompound->FBag, 2), std::vector<uint16_t>{kNecklace9611});
  EXPECT_TRUE(Listed(*qel_ZoneCompound->FBag, 3).empty());
  EXPECT_EQ(Listed(*qel_ZoneCompound->FBag, 4), std::vector<uint16_t>{kStone9611});
}

TEST_F(HqZoneMenuTest, WrongItemsAreRefusedAndTheRequestCarriesBothItems) {
  Give(kNecklace9611, 0x1234, 77);
  Give(kStone9611, 0x0506, 88);
  StandOn(9611);
  Choose(1);
  ASSERT_NE(qel_ZoneCompound, nullptr);
  Tdosk_ZoneCompound& w = *qel_ZoneCompound;
  Drop(w, 4, kStone9611, *w.FNecklaceSlot);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("属性不合")});
  EXPECT_EQ(w.FNecklace, 0);
  EXPECT_FALSE(w.AcceptStone(kNecklace9611, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("属性不合")});
  Drop(w, 4, kStone9611, *w.FStoneSlot);
  EXPECT_EQ(w.FStone, kStone9611);
  Drop(w, 2, kNecklace9611, *w.FNecklaceSlot);
  EXPECT_EQ(w.FNecklace, kNecklace9611);
  w.FOkButton->MouseDown(ssLeft, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_ZoneCompound, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes()
                                                 .u8(150)
                                                 .u8(200)
                                                 .u16(kNecklace9611)
                                                 .u16(0x1234)
                                                 .u8(77)
                                                 .u16(kStone9611)
                                                 .u16(0x0506)
                                                 .u8(88)
                                                 .s});
}

TEST_F(HqZoneMenuTest, ANecklaceDraggedBackEmptiesItsSlotAndOkThenSendsNothing) {
  Give(kNecklace9611, 500);
  Give(kStone9611);
  StandOn(9611);
  Choose(1);
  ASSERT_NE(qel_ZoneCompound, nullptr);
  Tdosk_ZoneCompound& w = *qel_ZoneCompound;
  Drop(w, 2, kNecklace9611, *w.FNecklaceSlot);
  Drop(w, 4, kStone9611, *w.FStoneSlot);
  ASSERT_EQ(w.FNecklace, kNecklace9611);
  w.FNecklaceSlot->CellDropped(w.FNecklaceSlot->Cell(0, 0), w.FBag->Cell(0, 0));
  EXPECT_EQ(w.FNecklace, 0);
  EXPECT_EQ(w.FNecklaceSlot->TabLists[0][0].ItemCode, 0);
  EXPECT_EQ(w.FStone, kStone9611);
  w.FOkButton->MouseDown(ssLeft, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_ZoneCompound, nullptr);
  EXPECT_TRUE(Sent().empty());
}

// The window reaches down to its buttons, so that a click on them lands
// inside it.
TEST_F(HqZoneMenuTest, TheUpgradeWindowHoldsItsButtons) {
  StandOn(9611);
  Choose(1);
  ASSERT_NE(qel_ZoneCompound, nullptr);
  for (Tqel_Button* b : {qel_ZoneCompound->FOkButton, qel_ZoneCompound->FCancelButton})
    EXPECT_LE(b->Top + b->Height, qel_ZoneCompound->Height);
}

}  // namespace
