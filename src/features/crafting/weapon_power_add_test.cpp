#include "features/crafting/weapon_power_add.h"

#include <gtest/gtest.h>

#include "gui/widgets/morv_grid.h"
#include "tests/support/bag_drop.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/items/item_form_fixture.h"
#include "world/man/man_manager.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kBlade9607 = 12181, kBlade9608 = 12182, kCrystal = 44086, kNotCrystal = 44075;

TEST(AncientWeapons, GroupsByHeadquartersMap) {
  struct Case {
    uint16_t item, map;
  } cases[] = {{11180, 9607}, {12181, 9607}, {12182, 9608}, {18124, 9609}, {15122, 9610},
               {11182, 9606}, {11179, 0},    {12180, 0},    {18125, 0},    {44076, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(AncientWeaponMap(c.item), c.map) << c.item;
    EXPECT_EQ(IsAncientWeapon(c.item), c.map != 0) << c.item;
  }
  for (uint16_t item : {44075, 44076, 44086, 44087})
    EXPECT_EQ(IsAttributeCrystal(item), item >= 44076 && item <= 44086) << item;
}

class WeaponUpgradeTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    Item(kBlade9607, 2, 0, "blade7");
    Item(kBlade9608, 2, 0, "blade8");
    Item(kCrystal, 34, 0, "crystal");
    Item(kNotCrystal, 34, 0, "stone");
  }
  void TearDown() override {
    if (qel_WeapPowerAdd) qel_WeapPowerAdd->Close();
    qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  void StandOn(uint16_t map) {
    Dispatch(8, Bytes().u16(map).u16(20).u16(20).u8(0).s);
    ASSERT_EQ(OwnMan()->NowMap, map);
  }
  // The server lists an attribute item: record id (the weapon's value) and
  // item number at +6 of its 25 bytes (message 50 sub-code 105).
  void AttributeItem(uint16_t value, uint16_t item) {
    std::string record(25, '\0');
    record[0] = static_cast<char>(value & 0xFF);
    record[1] = static_cast<char>(value >> 8);
    record[6] = static_cast<char>(item & 0xFF);
    record[7] = static_cast<char>(item >> 8);
    Dispatch(50, Bytes().u8(105).raw(record).s);
    TakeNotices();
  }
  // The headquarters zone menu's choice opens it by name.
  Tdosk_WeapPowerAdd& Open() {
    OpenFeatureWindow("Tdosk_WeapPowerAdd");
    EXPECT_NE(qel_WeapPowerAdd, nullptr);
    qel_WeapPowerAdd->PaintAndHitTest(*qel_MenuHandler);
    return *qel_WeapPowerAdd;
  }
  static std::vector<uint16_t> Listed(TMorv_Grid& g, int tab) {
    std::vector<uint16_t> out;
    for (const TGridItem& r : g.TabLists[static_cast<size_t>(tab - 1)])
      if (r.ItemCode != 0) out.push_back(r.ItemCode);
    return out;
  }
  // A drag from the bag view's tab onto a slot.
  void Drop(Tdosk_WeapPowerAdd& w, int tab, uint16_t item, TMorv_Grid& slot) {
    DropFromBag(w, *w.FBag, tab, item, slot);
  }
  std::vector<std::string> Upgrades() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (b.size() >= 2 && static_cast<uint8_t>(b[0]) == 0x31 && static_cast<uint8_t>(b[1]) == 0x72)
        out.push_back(b);
    return out;
  }
};

TEST_F(WeaponUpgradeTest, TheBagViewListsTheHeadquartersWeaponsAndTheCrystals) {
  Give(kBlade9607, 300);
  Give(kBlade9608, 301);
  Give(kCrystal);
  Give(kNotCrystal);
  for (uint16_t map : {9607, 9608, 3300}) {
    SCOPED_TRACE(map);
    StandOn(map);
    Tdosk_WeapPowerAdd& w = Open();
    const std::vector<uint16_t> weapons = map == 9607   ? std::vector<uint16_t>{kBlade9607}
                                          : map == 9608 ? std::vector<uint16_t>{kBlade9608}
                                                        : std::vector<uint16_t>{};
    EXPECT_EQ(Listed(*w.FBag, 1), weapons);
    EXPECT_TRUE(Listed(*w.FBag, 2).empty());
    EXPECT_TRUE(Listed(*w.FBag, 3).empty());
    EXPECT_EQ(Listed(*w.FBag, 4), std::vector<uint16_t>{kCrystal});
    w.Close();
    qel_MenuHandler->ProcessQueues();
  }
}

// The weapon goes in only when the server listed it; the request carries
// the weapon's value and the crystal's number, and the window closes.
TEST_F(WeaponUpgradeTest, SlotsAndTheUpgradeRequest) {
  Give(kBlade9607, 300);
  Give(kCrystal);
  Give(kNotCrystal);
  StandOn(9607);
  Tdosk_WeapPowerAdd& first = Open();
  Drop(first, 1, kBlade9607, *first.FWeaponSlot);
  EXPECT_EQ(first.FWeaponItem, 0);
  EXPECT_TRUE(TakeNotices().empty());
  // Only the listed crystal reaches the bag view: the wrong stone is offered
  // by a drop straight onto the slot's own test.
  EXPECT_FALSE(first.AcceptCrystal(kNotCrystal, 0, 100));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请放入属性水晶")});
  Drop(first, 4, kCrystal, *first.FCrystalSlot);
  EXPECT_EQ(first.FCrystalItem, kCrystal);
  // Pressing upgrade without the weapon closes the window and sends nothing.
  first.FUpgrade->MouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_WeapPowerAdd, nullptr);
  EXPECT_TRUE(Upgrades().empty());

  AttributeItem(300, kBlade9607);
  Tdosk_WeapPowerAdd& w = Open();
  // A crystal dropped while the weapon tab is not shown is not a weapon.
  EXPECT_FALSE(w.AcceptWeapon(kCrystal, 0, 100));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请挑选上古武器")});
  Drop(w, 1, kBlade9607, *w.FWeaponSlot);
  EXPECT_EQ(w.FWeaponItem, kBlade9607);
  EXPECT_EQ(w.FWeaponValue, 300);
  Drop(w, 4, kCrystal, *w.FCrystalSlot);
  w.FUpgrade->MouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_WeapPowerAdd, nullptr);
  EXPECT_EQ(Upgrades(),
            std::vector<std::string>{Bytes().u8(0x31).u8(0x72).u16(300).u16(kCrystal).s});
}

TEST_F(WeaponUpgradeTest, AnItemDraggedBackEmptiesItsSlot) {
  Give(kBlade9607, 300);
  Give(kCrystal);
  StandOn(9607);
  AttributeItem(300, kBlade9607);
  Tdosk_WeapPowerAdd& w = Open();
  Drop(w, 1, kBlade9607, *w.FWeaponSlot);
  Drop(w, 4, kCrystal, *w.FCrystalSlot);
  ASSERT_EQ(w.FCrystalItem, kCrystal);
  w.FCrystalSlot->CellDropped(w.FCrystalSlot->Cell(0, 0), w.FBag->Cell(0, 0));
  EXPECT_EQ(w.FCrystalItem, 0);
  EXPECT_EQ(w.FWeaponItem, kBlade9607);
  w.FUpgrade->MouseDown(0, 0, 0);
  EXPECT_TRUE(Upgrades().empty());
}

}  // namespace
