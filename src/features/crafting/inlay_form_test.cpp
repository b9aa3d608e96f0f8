#include "features/crafting/inlay_form.h"

#include <gtest/gtest.h>

#include "gui/widgets/morv_grid.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/items/item_form_fixture.h"
#include "windows/items/item_use.h"

namespace {

using testsupport::Bytes;

// Special class 1 (attribute equipment), an inlay gem, a Tianqin hammer
// and plain items of bags 1 and 4.
constexpr uint16_t kAttrBlade = 11178, kGem = 61905, kHammer = 37297, kPlainBlade = 11001,
                   kPlainOre = 44152;

TEST(InlayOffers, WhatEachModeListsPerBag) {
  struct Case {
    uint8_t mode;
    int32_t bag;
    uint16_t item;
    bool offered;
  } cases[] = {
      {1, 1, kAttrBlade, true},  {1, 1, kPlainBlade, false}, {1, 4, kGem, true},
      {1, 4, 61900, false},      {1, 4, 61922, false},       {1, 3, kHammer, false},
      {2, 3, kHammer, true},     {2, 3, 37305, true},        {2, 3, 37299, false},
      {2, 1, kAttrBlade, false}, {2, 4, kGem, false},        {3, 1, kAttrBlade, false},
      {4, 4, kGem, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InlayOffers(c.mode, c.bag, c.item), c.offered)
        << int(c.mode) << " bag " << c.bag << " item " << c.item;
}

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
    w.ClickTag = tab - 1;
    w.FInventory->SelectTab();
    w.PaintAndHitTest(*qel_MenuHandler);
    for (auto& column : w.FInventory->Cells)
      for (TMorv_GridImage* cell : column) {
        const TGridItem* r = w.FInventory->Record(w.FInventory->CurrentTab(), cell->RecordIndex());
        if (r && r->ItemCode == item) {
          w.FInventory->CellDropped(cell, slot.Cell(0, 0));
          w.PaintAndHitTest(*qel_MenuHandler);
          return;
        }
      }
    FAIL() << item << " is not listed on tab " << tab;
  }
  std::vector<std::string> Inlays() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == 159) out.push_back(b.substr(1));
    return out;
  }
};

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

// The Tianqin enhancement sends "5" and ends the hammers' effects.
TEST_F(InlayTest, TianqinEnhancementClearsTheHammers) {
  Give(kPlainBlade, 7, 100);
  Give(kHammer);
  OpenFeatureWindow("THobb_Inlay", {2});
  ASSERT_NE(qel_Inlay, nullptr);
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

}  // namespace
