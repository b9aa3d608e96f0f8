// The waist pouch on a stepped clock (puts and take-outs pending until the
// server confirms them, the refusals, the 300-entry limit, the scene rules)
// and the medicine chest's pairs, also as message 184 fills them.
#include <gtest/gtest.h>

#include "foundation/util/frame_clock.h"
#include "platform/errors.h"
#include "world/role/role_actions_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kPill = 31001;   // bag 3, weight 1
constexpr uint16_t kPill2 = 31002;  // bag 3
constexpr uint16_t kHerb = 44151;   // bag 4
constexpr uint16_t kUniform = 58404;

class RolePouch : public roleactions::RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    Item(kPill, 18, 1, "pill");
    Item(kPill2, 18, 1, "pill2");
    Item(kHerb, 34, 1, "herb");
    Item(kUniform, 20, 1, "uniform").DropClass = 4;
    Item(40943, 20, 1, "pouch");
    Item(28055, 20, 1, "potion");
    Item(31005, 20, 1, "locked").DropClass = 8;
    qel_NowTime = 100000;
    role.FArmStrength = 200;  // carries 1000
  }
  void Later() { qel_NowTime += 600; }
  std::string Move(uint8_t sub, uint16_t code, uint16_t value, uint8_t grade) {
    return Bytes().u8(152).u8(sub).u16(code).u16(value).u8(grade).s;
  }
};

TEST_F(RolePouch, PutIntoAnEmptySlotLowersTheCountsByOne) {
  const int i = Add(kPill, 2, 50);
  const int32_t total = role.FItemTotal, bag3 = role.FBagItemCount[3];
  role.PutIntoPouch(0, 3, i);
  EXPECT_EQ(Sent(), std::vector<std::string>{Move(14, kPill, 2, 50)});
  EXPECT_EQ(role.FWaistPouch[0].ItemCode, kPill);
  EXPECT_EQ(role.FWaistPouch[0].State, kStatePouchPending);
  EXPECT_EQ(role.FItemTotal, total - 1);
  EXPECT_EQ(role.FBagItemCount[3], bag3 - 1);
  EXPECT_EQ(role.Bag(3)[i].Loaded, 1);
  // Pending: taking it out does nothing.
  Later();
  role.TakeFromPouch(0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RolePouch, PutIntoAnOccupiedSlotSwapsAndKeepsTheCounts) {
  role.SetPouchSlot(kHerb, 7, 2, 7, kStateIdle);
  const int i = Add(kPill, 2, 50);
  const int32_t total = role.FItemTotal;
  role.PutIntoPouch(2, 3, i);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Move(15, kHerb, 7, 7), Move(14, kPill, 2, 50)}));
  EXPECT_EQ(role.FItemTotal, total);
  EXPECT_EQ(BagState(kHerb, 7, 7), kStateFromPouch);
  EXPECT_EQ(role.FWaistPouch[2].ItemCode, kPill);
  EXPECT_EQ(role.FWaistPouch[2].State, kStatePouchPending);
  // The confirmations end both marks.
  Dispatch(184, Bytes().u8(18).u16(kPill).u16(2).u8(50).s);
  Dispatch(184, Bytes().u8(19).u16(kHerb).u16(7).u8(7).s);
  EXPECT_EQ(role.FWaistPouch[2].State, kStateIdle);
  EXPECT_EQ(BagState(kHerb, 7, 7), kStateIdle);
}

TEST_F(RolePouch, TheOldItemNeedsRoomInItsOwnBag) {
  role.SetPouchSlot(kHerb, 7, 0, 7, kStateIdle);
  const int i = Add(kPill);
  role.FBagLength[4] = kBagSize;
  for (int k = 0; k < kBagSize; ++k) role.Bag(4)[k] = BagEntry{kHerb, 1, 1, 0, 0, 0};
  role.PutIntoPouch(0, 3, i);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("空间不足")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role.FWaistPouch[0].ItemCode, kHerb);
  EXPECT_EQ(role.Bag(3)[i].ItemCode, kPill);
  // Same bag: the new item's entry makes the room.
  role.FBagLength[4] = 0;
  notices.lines.clear();
  role.SetPouchSlot(kPill2, 1, 1, 1, kStateIdle);
  role.FBagLength[3] = kBagSize;
  for (int k = 1; k < kBagSize; ++k) role.Bag(3)[k] = BagEntry{kPill, 9, 9, 0, 0, 0};
  Later();
  role.PutIntoPouch(1, 3, i);
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_EQ(role.FWaistPouch[1].ItemCode, kPill);
  EXPECT_EQ(role.Bag(3)[i].ItemCode, kPill2);
}

TEST_F(RolePouch, ItemsThatMayNotBeStoredAndBadIndexes) {
  Add(40943);
  Add(31005);
  Add(kUniform);
  role.PutIntoPouch(0, 3, 0);
  Later();
  role.PutIntoPouch(0, 3, 1);
  EXPECT_EQ(notices.lines,
            (std::vector<std::string>{Gbk("此物品不可存放"), Gbk("此物品不可存放")}));
  Later();
  role.PutIntoPouch(0, 3, 2);  // the uniform pieces may be stored
  EXPECT_EQ(role.FWaistPouch[0].ItemCode, kUniform);
  Sent();
  for (auto [slot, bag, index] : {std::tuple{7, 3, 0},
                                  {-1, 3, 0},
                                  {0, 5, 0},
                                  {0, 0, 0},
                                  {0, 3, 99},
                                  {0, 3, -1},
                                  {0, 3, kBagSize}}) {
    Later();
    role.PutIntoPouch(slot, bag, index);
  }
  role.TakeFromPouch(7);
  role.TakeFromPouch(-1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RolePouch, TakeOutRefusals) {
  role.SetPouchSlot(kPill, 1, 0, 1, kStateIdle);
  // 300 carried entries refuse although the bags have room.
  for (int k = 0; k < 300; ++k) role.AddItem(kHerb, 1, 1, 0);
  role.TakeFromPouch(0);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("空间不足，无法拿霹雳腰包上的东西")});
  role.ClearInventory();
  notices.lines.clear();
  role.FArmStrength = 0;
  role.TakeFromPouch(0);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("负重超载，无法拿霹雳腰包上的东西")});
  EXPECT_EQ(role.FWaistPouch[0].ItemCode, kPill);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RolePouch, SceneRulesOfTakingOut) {
  struct Case {
    uint16_t map;
    uint16_t code;
    const char* notice;
  };
  const Case cases[] = {
      {1744, kUniform, "特殊场景,请装备统一装备"},
      {1755, kUniform, "特殊场景,请装备统一装备"},
      {1706, kUniform, "特殊场景,不能取出此物品"},
      {1721, kUniform, "特殊场景,不能取出此物品"},
      {1750, kPill, "特殊场景不能使用此物品"},
      {1751, 28055, "特殊场景不能使用此物品"},
      {1722, kUniform, nullptr},
      {1750, kHerb, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    notices.lines.clear();
    Sent();
    scene.map = c.map;
    role.SetPouchSlot(c.code, 1, 0, 1, kStateIdle);
    role.TakeFromPouch(0);
    if (c.notice) {
      EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk(c.notice)});
      EXPECT_TRUE(Sent().empty());
    } else {
      EXPECT_EQ(Sent(), std::vector<std::string>{Move(15, c.code, 1, 1)});
      EXPECT_EQ(BagState(c.code, 1, 1), kStateFromPouch);
    }
  }
}

TEST_F(RolePouch, ChestAddTakeAndCap) {
  EXPECT_TRUE(role.IsChestEmpty());
  role.AddChestItem(kPill, 3);
  role.AddChestItem(kPill, 4);
  EXPECT_EQ(role.GetChestCount(kPill), 7);
  EXPECT_EQ(role.IndexOfChestItem(kPill), 0);
  role.TakeChestItem(kPill, 2);
  EXPECT_EQ(role.GetChestCount(kPill), 5);
  role.TakeChestItem(kPill, 5);
  EXPECT_EQ(role.GetChestCount(kPill), -1);
  EXPECT_TRUE(role.IsChestEmpty());
  role.TakeChestItem(kPill, 1);  // absent: nothing
  // A count stops at 65535.
  role.AddChestItem(kHerb, 65000);
  role.AddChestItem(kHerb, 1000);
  EXPECT_EQ(role.GetChestCount(kHerb), 65535);
  // All 65 pairs taken: a new code finds none.
  for (uint16_t c = 1; c < 65; ++c) role.AddChestItem(static_cast<uint16_t>(20000 + c), 1);
  role.AddChestItem(30000, 1);
  EXPECT_EQ(role.GetChestCount(30000), -1);
  role.ClearChest();
  EXPECT_TRUE(role.IsChestEmpty());
}

TEST_F(RolePouch, Message184FillsAndEmptiesTheChestAndThePouch) {
  EXPECT_EQ(role.FChestLoaded, 0);
  Dispatch(184, Bytes().u8(151).u16(kPill).u16(10).u16(kHerb).u16(2).u8(9).s);
  EXPECT_EQ(role.FChestLoaded, 1);
  EXPECT_EQ(role.GetChestCount(kPill), 10);
  EXPECT_EQ(role.GetChestCount(kHerb), 2);
  Dispatch(184, Bytes().u8(152).u16(kPill).u16(5).s);
  EXPECT_EQ(role.GetChestCount(kPill), 15);
  // 153 takes out into the bags, 154 only empties.
  Dispatch(184, Bytes().u8(153).u16(kPill).u16(4).s);
  EXPECT_EQ(role.GetChestCount(kPill), 11);
  EXPECT_EQ(role.CountItemEntries(kPill), 4);
  Dispatch(184, Bytes().u8(154).u16(kHerb).u16(2).s);
  EXPECT_EQ(role.GetChestCount(kHerb), -1);
  EXPECT_EQ(role.CountItemEntries(kHerb), 0);
  // A pair that would take a count past 65535 ends the message: the pair
  // before it is added, the one after it is not, and the count stays.
  Dispatch(184, Bytes().u8(152).u16(kPill).u16(65524).s);
  EXPECT_EQ(role.GetChestCount(kPill), 65535);
  EXPECT_THROW(Dispatch(184, Bytes().u8(152).u16(kHerb).u16(3).u16(kPill).u16(1).u16(kHerb).u16(4).s),
               ERangeError);
  EXPECT_EQ(role.GetChestCount(kPill), 65535);
  EXPECT_EQ(role.GetChestCount(kHerb), 3);
  Dispatch(184, Bytes().u8(154).u16(kPill).u16(65535).u16(kHerb).u16(3).s);
  // Sub-code 17 fills at most 7 slots; a trailing partial record is
  // ignored.
  Bytes pouch;
  pouch.u8(17);
  for (int k = 0; k < 9; ++k) pouch.u16(kPill).u16(static_cast<uint16_t>(k)).u8(1);
  pouch.u16(kHerb);
  Dispatch(184, pouch.s);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(role.FWaistPouch[static_cast<size_t>(k)].Value, k);
}

}  // namespace
