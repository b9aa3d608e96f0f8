#include "features/crafting/gun_bullet_loaded.h"

#include <gtest/gtest.h>

#include "features/crafting/crafting_fixture.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_panel_clicks_test_support.h"
#include "windows/command/master_menus.h"
#include "windows/dialogs/morv_form.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kBullet = 58214;

TEST(GunInfo, CapacityShotsAndRangeByItemAndValue) {
  struct Case {
    uint16_t item, value;
    uint8_t capacity, loaded, free;
    const char* range;
  } cases[] = {
      {14901, 0, 3, 0, 3, "3X3"},
      {14902, (2 << 2) | (3 << 10), 5, 2, 2, "6X6"},
      {14903, 63 << 2, 8, 63, 8, "9X9"},
      {14904, 1 << 10, 12, 0, 11, "12X12"},
      {14905, 0, 24, 0, 24, "6X6"},
      {14906, 0, 8, 0, 8, "1X1"},
      {14907, 0, 8, 0, 8, "3X3"},
      {14908, 9 << 10, 8, 0, 0, "1X1"},  // loaded past its kind: no space, not 255
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const Rquov_GunInfo g = GunInfoOf(c.item, c.value, 7);
    EXPECT_EQ(g.Capacity, c.capacity);
    EXPECT_EQ(g.Loaded, c.loaded);
    EXPECT_EQ(g.Free, c.free);
    EXPECT_EQ(g.Range, c.range);
    EXPECT_EQ(g.Grade, 7);
  }
}

class GunBulletTest : public CraftingFixture {
 protected:
  void SetUp() override {
    CraftingFixture::SetUp();
    Item(14901, 2, "short gun");
    Item(14903, 2, "long gun");
    Item(kBullet, 20, "bullet");
    qel_NoteForm->FNotices.clear();
  }
  void TearDown() override {
    if (qel_GunBulletLoaded) qel_GunBulletLoaded->Close();
    qel_MenuHandler->ProcessQueues();
    CommandPanel().Guns.clear();
    CommandPanel().CurrentGun = 0;
    CraftingFixture::TearDown();
  }
  // The gun menu opened by the system page's ninth button (row 1, column
  // 0), whose command runs six frames after the click, and gun n chosen,
  // as a click on its line does.
  void Choose(int32_t n) {
    ClickCommandPanelCell(kSystemPageTag, 0, 1);
    ASSERT_FALSE(qel_CommandForm->Visible);
    ASSERT_TRUE(qel_MorvForm->OnLineClick);
    qel_MorvForm->OnLineClick(n);
  }
  static std::string Request(uint8_t sub, uint16_t item, uint16_t value, uint8_t grade) {
    return Bytes().u8(163).u8(sub).u16(item).u16(value).u8(grade).s;
  }
  TMorv_GridImage& BagCell(int32_t k) { return *qel_GunBulletLoaded->FBag->Cell(k % 5, k / 5); }
  TMorv_GridImage& ShotCell(int32_t k) { return *qel_GunBulletLoaded->FMagazine->Cell(0, k); }
};

TEST_F(GunBulletTest, TheMenuListsTheGunsAndAChoiceOpensTheWindowWithItsMagazine) {
  Give(14901, 1, (1 << 2) | (1 << 10), 90);  // one shot in, two more may go
  Give(14903, 1, 0, 80);
  Give(kBullet, 2, 0, 200);
  Choose(2);
  ASSERT_EQ(CommandPanel().Guns.size(), 2u);
  EXPECT_EQ(qel_MorvForm->FTitle, G("请选择欲装填枪枝"));
  ASSERT_NE(qel_GunBulletLoaded, nullptr);
  Tquov_GunBulletLoaded& w = *qel_GunBulletLoaded;
  EXPECT_EQ(CommandPanel().CurrentGun, 2);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FBulletCount, 2);
  // Eight shots of capacity: four cells that scroll.
  EXPECT_EQ(w.FCapacity, 8);
  EXPECT_EQ(w.FMagazine->Rows, 4);
  EXPECT_NE(w.FMagazine->ScrollBar(), nullptr);
  w.PaintAndHitTest(*qel_MenuHandler);
  w.Close();
  qel_MenuHandler->ProcessQueues();

  Choose(1);
  ASSERT_NE(qel_GunBulletLoaded, nullptr);
  Tquov_GunBulletLoaded& small = *qel_GunBulletLoaded;
  EXPECT_EQ(small.FCapacity, 3);
  EXPECT_EQ(small.FMagazine->Rows, 3);
  EXPECT_EQ(small.FMagazine->ScrollBar(), nullptr);
  const TGridItem* shot = small.FMagazine->Record(0, 0);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->ItemCode, kBullet);
  EXPECT_EQ(shot->Grade, 200);
}

TEST_F(GunBulletTest, NeitherBulletsNorShotsGivesTheNoticeAndNoWindow) {
  Give(14903, 1, 0, 80);
  Choose(1);
  EXPECT_EQ(qel_GunBulletLoaded, nullptr);
  EXPECT_EQ(TakeNotices(), G1("你身上没有子弹可装填, 这把枪也没有子弹可取出"));
}

TEST_F(GunBulletTest, RightClicksMoveOneShotEachAndNotWithinHalfASecond) {
  Give(14903, 1, 0, 80);
  Give(kBullet, 2, 0, 200);
  Choose(1);
  Tquov_GunBulletLoaded& w = *qel_GunBulletLoaded;
  Sent();
  qel_NowTime += 500;
  BagCell(0).RightMouseDown(0, 0, 0);
  qel_NowTime += 300;
  BagCell(1).RightMouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(7, 14903, 0, 80)});
  EXPECT_EQ(w.FBulletCount, 1);
  EXPECT_EQ(w.FMagazine->Record(0, 0)->ItemCode, kBullet);
  qel_NowTime += 200;
  ShotCell(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(8, 14903, 0, 80)});
  EXPECT_EQ(w.FBulletCount, 2);
  EXPECT_EQ(w.FMagazine->Record(0, 0)->ItemCode, 0);
}

TEST_F(GunBulletTest, AFullGunRefusesLoadingButUnloads) {
  Give(14901, 1, (3 << 2) | (3 << 10), 90);  // three in, none may follow
  Give(kBullet, 1, 0, 200);
  Choose(1);
  Tquov_GunBulletLoaded& w = *qel_GunBulletLoaded;
  Sent();
  qel_NowTime += 600;
  BagCell(0).RightMouseDown(0, 0, 0);
  EXPECT_FALSE(w.LoadByDrop());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("你的枪枝已无法再装填子弹了"),
                                                     G("你的枪枝已无法再装填子弹了")}));
  EXPECT_TRUE(w.UnloadByDrop());
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(8, 14901, (3 << 2) | (3 << 10), 90)});
}

// The server's answers replace the chosen gun in the bag and in the list;
// a bullet leaves the bag on loading and comes back on unloading.
TEST_F(GunBulletTest, LoadAndUnloadAnswersReplaceTheGun) {
  Give(14901, 1, 0, 90);
  Give(kBullet, 2, 0, 200);
  Choose(1);
  const uint16_t loadedOnce = (1 << 2) | (1 << 10);
  Dispatch(190, Bytes().u8(9).u16(14901).u16(loadedOnce).u8(90).s);
  EXPECT_EQ(TakeNotices(), G1("装弹成功 目前剩余弹发1 已装过弹发1"));
  EXPECT_EQ(qel_Role1->CountItemEntries(kBullet), 1);
  const BagEntry* guns = qel_Role1->Bag(1);
  const auto held = [&](uint16_t value) {
    for (int32_t i = 0; i < qel_Role1->FBagLength[1]; ++i)
      if (guns[i].ItemCode == 14901 && guns[i].Value == value && guns[i].Grade == 90) return true;
    return false;
  };
  EXPECT_TRUE(held(loadedOnce));
  EXPECT_FALSE(held(0));
  const Rquov_GunInfo& gun = CommandPanel().Guns[0];
  EXPECT_EQ(gun.Value, loadedOnce);
  EXPECT_EQ(gun.Loaded, 1);
  EXPECT_EQ(gun.Free, 2);
  // The next request names the gun as it is now.
  Sent();
  EXPECT_TRUE(qel_GunBulletLoaded->UnloadByDrop());
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(8, 14901, loadedOnce, 90)});
  Dispatch(190, Bytes().u8(10).u16(14901).u16(1 << 10).u8(90).s);
  EXPECT_EQ(TakeNotices(), G1("取弹成功 目前剩余弹发0 已装过弹发1"));
  EXPECT_EQ(qel_Role1->CountItemEntries(kBullet), 2);
  EXPECT_EQ(gun.Loaded, 0);
  EXPECT_EQ(gun.Free, 2);
  // With no gun chosen only the notice and the bullet change.
  CommandPanel().CurrentGun = 5;
  Dispatch(190, Bytes().u8(9).u16(14901).u16(0).u8(90).s);
  EXPECT_EQ(gun.Value, 1 << 10);
  EXPECT_ANY_THROW(Dispatch(190, Bytes().u8(10).u16(14901).s));
}

TEST_F(GunBulletTest, TheValueWordTellsShotsLeftAndShotsLoaded) {
  Give(kBullet, 1, 0, 200);
  Dispatch(190, Bytes().u8(9).u16(14901).u16(0x1404).u8(90).s);
  EXPECT_EQ(TakeNotices(), G1("装弹成功 目前剩余弹发1 已装过弹发5"));
  Dispatch(190, Bytes().u8(10).u16(14901).u16(0xFC00 | (63 << 2)).u8(90).s);
  EXPECT_EQ(TakeNotices(), G1("取弹成功 目前剩余弹发63 已装过弹发63"));
}

TEST_F(GunBulletTest, TheAnsweredGunLeavesItsEntryAndComesInAsANewItem) {
  // An empty entry before the gun's: the new gun fills it, as a new item does.
  Give(14903, 1, 0, 80);
  Give(14901, 1, 0, 90);
  ASSERT_TRUE(qel_Role1->RemoveItem(14903, 0, 80, 0));
  Give(kBullet, 1, 0, 200);
  Choose(1);
  ASSERT_EQ(CommandPanel().Guns.size(), 1u);
  const uint16_t loadedOnce = (1 << 2) | (1 << 10);
  Dispatch(190, Bytes().u8(9).u16(14902).u16(loadedOnce).u8(91).s);
  const BagEntry* bag = qel_Role1->Bag(1);
  EXPECT_EQ(bag[0].ItemCode, 14902);
  EXPECT_EQ(bag[0].Value, loadedOnce);
  EXPECT_EQ(bag[0].Grade, 91);
  EXPECT_EQ(EntryState(bag[0]), 0);
  EXPECT_EQ(bag[1].ItemCode, 0) << "the old gun's entry is gone";
  EXPECT_EQ(CommandPanel().Guns[0].Item, 14902);
}

}  // namespace
