#include "features/crafting/inlay_form.h"

#include <gtest/gtest.h>

#include "foundation/tables/item_table.h"
#include "tests/support/bag_drop.h"
#include "gui/widgets/morv_grid.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/morv_form.h"
#include "scene/scene_ctrl.h"
#include "gui/qel_back_surface.h"
#include "platform/surface.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "sampledata/ui_picture_writers.h"
#include "windows/items/item_form_fixture.h"
#include "windows/items/item_use.h"

namespace {

using testsupport::Bytes;

// Special class 1 (attribute equipment), an inlay gem, a Tianqin hammer
// and plain items of bags 1 and 4.
constexpr uint16_t kAttrBlade = 11178, kGem = 61905, kHammer = 37297, kPlainBlade = 11001,
                   kPlainOre = 44152;

class InlayTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    savedRoleId_ = qel_Role1->FRoleId;
    qel_Role1->FRoleId = 50007;  // a player: staff get no services
    Item(kAttrBlade, 2, 0, "attr blade");
    Item(kPlainBlade, 2, 0, "blade");
    Item(kGem, 34, 0, "gem");
    Item(kPlainOre, 34, 0, "ore");
    Item(kHammer, 20, 0, "hammer");
  }
  void TearDown() override {
    if (qel_Inlay) qel_Inlay->CloseWindow();
    qel_MenuHandler->ProcessQueues();
    qel_Role1->FRoleId = savedRoleId_;
    ItemFormFixture::TearDown();
  }
  int32_t savedRoleId_ = 0;
  // The inlay NPC's service, as the scene's effect queue runs it.
  THobb_Inlay& OpenAtNpc() {
    TPelk_Effect e;
    e.FType = 19;
    e.FValueA = 150;
    qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
    EXPECT_NE(qel_Inlay, nullptr);
    qel_Inlay->PaintAndHitTest(*qel_MenuHandler);
    return *qel_Inlay;
  }
  static std::vector<uint16_t> Listed(TMorv_Grid& g, int tab) {
    std::vector<uint16_t> out;
    for (const TGridItem& r : g.TabLists[static_cast<size_t>(tab - 1)])
      if (r.ItemCode != 0) out.push_back(r.ItemCode);
    return out;
  }
  void Drop(THobb_Inlay& w, int tab, uint16_t item, TMorv_Grid& slot) {
    DropFromBag(w, *w.FInventory, tab, item, slot);
  }
  // A click on line n (1-based) of a list window where it is drawn.
  static void ClickLine(TMorv_Form& f, int32_t n) {
    for (int32_t y = f.Top; y < f.Top + f.Height; ++y)
      for (int32_t x = f.Left; x < f.Left + f.Width; x += 4)
        if (f.LineAt(x, y, true) == n - 1) return f.MouseDown(0, x, y);
    ADD_FAILURE() << "no line " << n;
  }
  // An item of a slot dragged back onto the inventory grid's cell that
  // holds `onto` (0: an empty cell) on the current tab.
  static bool DropBack(THobb_Inlay& w, TMorv_Grid& slot, uint16_t onto) {
    for (auto& column : w.FInventory->Cells)
      for (TMorv_GridImage* cell : column) {
        const TGridItem* r = w.FInventory->Record(w.FInventory->CurrentTab(), cell->RecordIndex());
        if ((r ? r->ItemCode : 0) != onto) continue;
        slot.CellDropped(slot.Cell(0, 0), cell);
        w.PaintAndHitTest(*qel_MenuHandler);
        return true;
      }
    return false;
  }
  std::vector<std::string> Inlays() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == 159) out.push_back(b.substr(1));
    return out;
  }
};

// What each mode's inventory grid lists of the carried items, bag by bag,
// as every opener shows it.
TEST_F(InlayTest, EachModeListsItsQualifyingItemsPerBag) {
  Item(37305, 20, 0, "hammer 2");
  Item(37299, 20, 0, "heaven hammer");
  Item(61900, 34, 0, "below the gems");
  Item(61922, 34, 0, "past the gems");
  for (uint16_t code : {kAttrBlade, kPlainBlade, kGem, kPlainOre, kHammer, uint16_t{37305},
                        uint16_t{37299}, uint16_t{61900}, uint16_t{61922}})
    Give(code);
  const struct {
    uint8_t mode;
    std::vector<uint16_t> tabs[4];
  } cases[] = {
      {1, {{kAttrBlade}, {}, {}, {kGem}}},
      {2, {{}, {}, {kHammer, 37305}, {}}},
      {3, {{}, {}, {}, {}}},
      {4, {{}, {}, {}, {}}},
  };
  for (const auto& c : cases) {
    OpenInlay(c.mode);
    ASSERT_NE(qel_Inlay, nullptr);
    for (int tab = 1; tab <= 4; ++tab)
      EXPECT_EQ(Listed(*qel_Inlay->FInventory, tab), c.tabs[tab - 1])
          << "mode " << int(c.mode) << " tab " << tab;
  }
}

TEST_F(InlayTest, TheNpcOpensTheAttributeInlayAndItsRequestCarriesBothItems) {
  Give(kAttrBlade, 0x0040, 90);
  Give(kPlainBlade);
  Give(kGem);
  Give(kPlainOre);
  THobb_Inlay& w = OpenAtNpc();
  EXPECT_EQ(w.FMode, 1);
  EXPECT_EQ(w.FTitle, G("属性镶嵌"));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(Listed(*w.FInventory, 1), std::vector<uint16_t>{kAttrBlade});
  EXPECT_EQ(Listed(*w.FInventory, 4), std::vector<uint16_t>{kGem});
  Drop(w, 1, kAttrBlade, *w.FEquipSlot);
  Drop(w, 4, kGem, *w.FMaterialSlot);
  EXPECT_EQ(w.FEquipCode, kAttrBlade);
  EXPECT_EQ(w.FMaterialCode, kGem);
  w.FOk->MouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_Inlay, nullptr);
  EXPECT_EQ(Inlays(), std::vector<std::string>{
                          Bytes().u8('4').u16(kAttrBlade).u16(0x0040).u8(90).u16(kGem).s});
}

// Mode 1 refuses a full piece and a bag-4 item as equipment, and takes only
// bag-4 materials; a second opening replaces the window.
TEST_F(InlayTest, AttributeInlayTests) {
  THobb_Inlay& w = OpenAtNpc();
  struct Case {
    uint16_t code, value;
    bool accepted;
    bool fullNotice;
  } cases[] = {{kAttrBlade, 0x1020, false, true},
               {kAttrBlade, 0x1000, true, false},
               {kAttrBlade, 0x0020, true, false},
               {kGem, 0, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(w.AcceptEquipment(c.code, c.value), c.accepted) << c.value;
    EXPECT_EQ(TakeNotices(), c.fullNotice ? std::vector<std::string>{G("镶嵌格数已满")}
                                          : std::vector<std::string>{});
  }
  EXPECT_TRUE(w.AcceptMaterial(kGem));
  EXPECT_FALSE(w.AcceptMaterial(kHammer));
  // A second opening closes the first window and shows a fresh one.
  THobb_Inlay* first = &w;
  OpenAtNpc();
  EXPECT_NE(qel_Inlay, first);
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(first));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_Inlay);
  EXPECT_EQ(qel_Inlay->FMode, 1);
}

// The Tianqin enhancement, the second choice of NPC 214's list, sends "5"
// and ends the hammers' effects.
TEST_F(InlayTest, TianqinEnhancementClearsTheHammers) {
  Give(kPlainBlade, 7, 100);
  Give(kHammer);
  TPelk_Effect e;
  e.FType = 19;
  e.FValueA = 214;
  qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  ASSERT_NE(qel_MorvForm, nullptr);
  ClickLine(*qel_MorvForm, 2);
  ASSERT_NE(qel_Inlay, nullptr);
  EXPECT_EQ(qel_Inlay->FMode, 2);
  THobb_Inlay& w = *qel_Inlay;
  EXPECT_EQ(w.FTitle, G("天勤强化"));
  EXPECT_TRUE(w.AcceptEquipment(kPlainBlade, 7));
  EXPECT_FALSE(w.AcceptEquipment(kHammer, 0));
  EXPECT_TRUE(w.AcceptMaterial(kHammer));
  EXPECT_EQ(Listed(*w.FInventory, 3), std::vector<uint16_t>{kHammer});
  Drop(w, 3, kHammer, *w.FMaterialSlot);
  ItemUseState().Hammer1 = 1;
  ItemUseState().Hammer2 = 1;
  w.FOk->MouseDown(0, 0, 0);
  EXPECT_EQ(ItemUseState().Hammer1, 0);
  EXPECT_EQ(ItemUseState().Hammer2, 0);
  // No equipment was placed: its fields go as zeros.
  EXPECT_EQ(Inlays(), std::vector<std::string>{Bytes().u8('5').u16(0).u16(0).u8(0).u16(kHammer).s});
}

// The inventory grid takes an item back only into an empty cell (or a
// tab without items): dropped on a listed item it stays in its slot.
TEST_F(InlayTest, TheInventoryGridTakesItemsBackOnlyIntoEmptyCells) {
  Give(kAttrBlade, 0x0040, 90);
  Give(kAttrBlade, 0x0041, 90);
  THobb_Inlay& w = OpenAtNpc();
  Drop(w, 1, kAttrBlade, *w.FEquipSlot);
  ASSERT_EQ(w.FEquipCode, kAttrBlade);
  ASSERT_TRUE(DropBack(w, *w.FEquipSlot, kAttrBlade));
  EXPECT_EQ(w.FEquipCode, kAttrBlade) << "a cell holding an item refuses";
  EXPECT_EQ(w.FEquipSlot->TabLists[0][0].ItemCode, kAttrBlade);
  ASSERT_TRUE(DropBack(w, *w.FEquipSlot, 0));
  EXPECT_EQ(w.FEquipCode, 0);
  EXPECT_EQ(w.FEquipSlot->TabLists[0][0].ItemCode, 0);
}

// The stone enhancement: command 2035's second line opens mode 4; a suit
// stone of 12 levels (攻加 10 per level) takes the strengthening stone of
// its level, OK sends "8" and the window waits for 169/210.
class InlayStoneTest : public InlayTest {
 protected:
  static constexpr uint16_t kSuit = 61811, kStone1 = 44119, kStone2 = 44120, kStone3 = 44121,
                            kOtherSuit = 61851;
  void SetUp() override {
    InlayTest::SetUp();
    savedStones_ = qel_SuitStones;
    savedCount_ = qel_SuitStoneCount;
    SuitStoneRecord& r = qel_SuitStones[qel_SuitStoneCount++];
    r = SuitStoneRecord{};
    r.Code = kSuit;
    r.Data[1] = 1;   // +3: 攻加
    r.Data[2] = 12;  // +4: levels
    for (int level = 1; level <= 12; ++level)
      r.Data[3 + 4 * (level - 1)] = static_cast<uint8_t>(10 * level);
    for (uint16_t code : {kSuit, kStone1, kStone2, kStone3, kOtherSuit}) Item(code, 34, 0, "stone");
  }
  void TearDown() override {
    qel_SuitStones = savedStones_;
    qel_SuitStoneCount = savedCount_;
    InlayTest::TearDown();
  }
  THobb_Inlay& OpenByCommand() {
    qel_NowTime += 1000;
    qel_CommandForm->ExecuteNumberedCommand(2035);
    EXPECT_NE(qel_MorvForm, nullptr);
    ClickLine(*qel_MorvForm, 2);
    EXPECT_NE(qel_Inlay, nullptr);
    qel_Inlay->PaintAndHitTest(*qel_MenuHandler);
    return *qel_Inlay;
  }
  std::array<SuitStoneRecord, kMaxSuitStones> savedStones_{};
  uint16_t savedCount_ = 0;
};

TEST_F(InlayStoneTest, TheStoneOfTheLevelIsTakenAndTheResultMovesTheLevel) {
  Give(kSuit, 2, 80);
  Give(kStone1, 0, 70);
  Give(kStone2);
  Give(kPlainOre);
  THobb_Inlay& w = OpenByCommand();
  EXPECT_EQ(w.FMode, 4);
  EXPECT_EQ(w.FTitle, G("石头强化"));
  EXPECT_EQ((std::array<int32_t, 4>{w.Left, w.Top, w.Width, w.Height}),
            (std::array<int32_t, 4>{199, 24, 402, 500}));
  EXPECT_EQ((std::array<int32_t, 4>{w.FOk->Left, w.FOk->Top, w.FCancel->Left, w.FCancel->Top}),
            (std::array<int32_t, 4>{114, 410, 219, 410}));
  EXPECT_EQ((std::array<int32_t, 4>{w.FEquipSlot->Left, w.FEquipSlot->Top, w.FMaterialSlot->Left,
                                    w.FMaterialSlot->Top}),
            (std::array<int32_t, 4>{127, 350, 232, 350}));
  EXPECT_EQ(Listed(*w.FInventory, 4), (std::vector<uint16_t>{kSuit, kStone1, kStone2}));
  // No material before the equipment.
  Drop(w, 4, kStone1, *w.FMaterialSlot);
  EXPECT_EQ(w.FMaterialCode, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("未放入武器防具,或武器防具不符")});
  Drop(w, 4, kSuit, *w.FEquipSlot);
  EXPECT_EQ(w.FSuitIndex, savedCount_ + 1);
  EXPECT_EQ(w.FMaxLevel, 12);
  EXPECT_EQ(w.FPipsX, (402 - 21 * 12) / 2);
  EXPECT_EQ(w.FCurrentLevel.Text, G("2级:攻加20"));
  EXPECT_EQ(w.FNextLevel.Text, G("3级:攻加30"));
  EXPECT_EQ(w.FCurrentLevel.X, 201 - 8 * static_cast<int32_t>(G("2级:攻加20").size()) - 16);
  EXPECT_EQ(w.FNextLevel.X, 217);
  EXPECT_EQ(w.FCurrentLevel.Y, 320);
  // Level 2 takes only the first stone.
  Drop(w, 4, kStone2, *w.FMaterialSlot);
  EXPECT_EQ(w.FMaterialCode, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请放入强化石")});
  Drop(w, 4, kStone1, *w.FMaterialSlot);
  EXPECT_EQ(w.FMaterialCode, kStone1);
  Sent();
  w.FOk->MouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(Inlays(), std::vector<std::string>{
                          Bytes().u8('8').u16(kSuit).u16(2).u8(80).u16(kStone1).u16(0).u8(70).s});
  ASSERT_EQ(qel_Inlay, &w) << "the window waits for the result";
  // Success to level 3: the material goes, the level rises.
  Dispatch(169, Bytes().u8(210).u8(1).u8(3).s);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("强化成功"), G("物品升级")}));
  EXPECT_EQ(w.FMaterialCode, 0);
  EXPECT_EQ(w.FMaterialSlot->TabLists[0][0].ItemCode, 0);
  EXPECT_EQ(w.FEquipValue, 3);
  EXPECT_EQ(w.FEquipSlot->TabLists[0][0].Value, 3);
  EXPECT_EQ(w.FCurrentLevel.Text, G("3级:攻加30"));
  // A failure to a lower level moves it without "物品升级".
  Dispatch(169, Bytes().u8(210).u8(0).u8(1).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("强化失败")});
  EXPECT_EQ(w.FEquipValue, 1);
  // Level 0: the equipment is destroyed and leaves its slot.
  Dispatch(169, Bytes().u8(210).u8(0).u8(0).s);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("强化失败"), G("物品损毁")}));
  EXPECT_EQ(w.FEquipCode, 0);
  EXPECT_EQ(w.FEquipSlot->TabLists[0][0].ItemCode, 0);
}

// The stone each level takes, and the top level's refusal at OK.
TEST_F(InlayStoneTest, EachLevelTakesItsStoneAndTheTopLevelSendsNothing) {
  THobb_Inlay& w = OpenByCommand();
  struct Case {
    uint16_t level;
    uint16_t accepted;  // the one stone of the three taken, 0: any
  } cases[] = {{2, kStone1}, {3, kStone2}, {6, kStone2}, {7, kStone3}, {10, kStone3}, {11, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(w.AcceptEquipment(kSuit, c.level));
    w.FEquipCode = kSuit, w.FEquipValue = c.level;
    for (uint16_t stone : {kStone1, kStone2, kStone3, kOtherSuit}) {
      const bool want = c.accepted == 0 || stone == c.accepted;
      EXPECT_EQ(w.AcceptMaterial(stone), want) << c.level << " " << stone;
      EXPECT_EQ(TakeNotices(),
                want ? std::vector<std::string>{} : std::vector<std::string>{G("请放入强化石")});
    }
  }
  EXPECT_FALSE(w.AcceptEquipment(kStone1, 0)) << "only special class 4 is equipment";
  ASSERT_TRUE(w.AcceptEquipment(kSuit, 12));
  w.FEquipCode = kSuit, w.FEquipValue = 12;
  EXPECT_EQ(w.FNextLevel.Text, G("已达上限"));
  Sent();
  w.FOk->MouseDown(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已达强化上限")});
  EXPECT_TRUE(Inlays().empty());
}

// The pips on a small frame: one a level of the stone, 21 pixels apart from
// the centred origin at y 290, the lit half of "Suit002" below the
// equipment's level and the dark half above; none without equipment.
TEST_F(InlayStoneTest, ThePipsShowTheLevelOnTheFrame) {
  constexpr uint16_t kBack = 0x0841, kDark = 0x001F, kLit = 0xF800;
  sampledata::UiPicture pip{"Suit002", 38, 20, std::vector<uint16_t>(38 * 20, kDark)};
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 19; x < 38; ++x) pip.pixels[static_cast<size_t>(y * 38 + x)] = kLit;
  testsupport::UiPicCache pictures{{sampledata::SolidPicture("Suit001", 402, 500, kBack), pip},
                                   400000};
  plat::Surface frame(800, 600);
  plat::Surface* const saved = qel_BackSurface;
  qel_BackSurface = &frame;
  THobb_Inlay& w = OpenByCommand();
  ASSERT_TRUE(w.AcceptEquipment(kSuit, 2));
  w.FEquipCode = kSuit, w.FEquipValue = 2;
  const auto at = [&](int32_t x, int32_t y) {
    const plat::SurfaceLock lock = frame.Lock();
    const uint16_t v = lock.Bits[(w.Top + y) * lock.Pitch / 2 + w.Left + x];
    frame.Unlock();
    return v;
  };
  w.Paint();
  for (int32_t i = 0; i < 12; ++i)
    EXPECT_EQ(at(w.FPipsX + 21 * i + 5, 295), i < 2 ? kLit : kDark) << i;
  EXPECT_EQ(at(w.FPipsX + 21 * 12 + 5, 295), kBack) << "twelve pips, no more";
  w.FEquipCode = 0;
  w.Paint();
  EXPECT_EQ(at(w.FPipsX + 5, 295), kBack) << "no pips without equipment";
  qel_BackSurface = saved;
}

}  // namespace
