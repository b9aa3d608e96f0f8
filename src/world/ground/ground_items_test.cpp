// The ground-item list: slots, states, removals, the draw list and the drag
// that picks an item up.
#include "world/ground/ground_items.h"

#include <random>

#include "world/ground/ground_fixture.h"

namespace {

using groundfixture::GroundWorld;
using groundfixture::kOwnId;
using groundfixture::kSword;
using testsupport::Bytes;

class GroundItems : public GroundWorld {};

TEST_F(GroundItems, SlotsFillHolesAndTheHighWaterFallsPastTrailingHoles) {
  for (int i = 0; i < 3; ++i) items.AddGroundItem(kSword, 0, 100 + i, 100, 1);
  items.RemoveAt(2);
  EXPECT_EQ(items.FHighWater, 2);
  items.RemoveAt(1);
  EXPECT_EQ(items.FHighWater, 1);  // the trailing hole goes too
  items.AddGroundItem(kSword, 0, 300, 100, 1);
  items.AddGroundItem(kSword, 0, 301, 100, 1);
  items.RemoveAt(1);
  EXPECT_EQ(items.FHighWater, 3);
  EXPECT_EQ(items.FItemCount, 2);
  EXPECT_EQ(items.AddGroundItem(kSword, 0, 302, 100, 1), 1);
  items.RemoveAt(-1);  // a failed search removes nothing
  items.RemoveAt(kMaxGroundItems);
  EXPECT_EQ(items.FItemCount, 3);
}

// A search by place finds what a walk over every slot finds (the first
// slot with that place, grade and state) through adds into holes, removals,
// state changes and clears: with many items sharing a few places, and with
// hundreds of places whose index grows and closes gaps as they empty.
TEST_F(GroundItems, SearchesByPlaceFindTheFirstMatchingSlot) {
  const auto walk = [&](uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade,
                        uint8_t state) {
    for (int32_t i = 0; i < items.FHighWater; ++i) {
      const Tqel_GroundItem* it = items.ItemAt(i);
      if (it && it->FItemState == state && it->FCode == code && it->FValue == value &&
          it->FX == x && it->FY == y && it->FGrade == grade)
        return i;
    }
    return -1;
  };
  struct Spread {
    uint32_t xs, ys, steps;
  };
  for (const Spread spread : {Spread{3, 2, 4000}, Spread{300, 4, 12000}}) {
    std::mt19937 rng(5361);
    items.ClearGroundItems();
    for (uint32_t step = 0; step < spread.steps; ++step) {
      const auto code = static_cast<uint16_t>(kSword + rng() % 2);
      const auto value = static_cast<int16_t>(rng() % 2);
      const auto x = static_cast<uint16_t>(rng() % spread.xs);
      const auto y = static_cast<uint16_t>(rng() % spread.ys);
      const auto grade = static_cast<uint8_t>(rng() % 2);
      switch (rng() % 10) {
        case 0:
        case 1:
        case 2:
          items.AddGroundItem(code, value, x, y, grade);
          break;
        case 3:
          items.AddOwnedGroundItem(code, value, x, y, grade, -1, 0);
          break;
        case 4:
        case 5:
          items.RemoveAt(static_cast<int32_t>(rng() % (items.FHighWater + 1)));
          break;
        case 6:
          items.RemoveListed(code, value, x, y, grade);
          break;
        case 7:
          if (Tqel_GroundItem* it = items.ItemAt(static_cast<int32_t>(rng() % 64)))
            items.MarkPickPending(it);
          break;
        case 8:
          items.RestorePickedUp(code, value, x, y, grade);
          break;
        default:
          if (rng() % 40 == 0) items.ClearGroundItems();
          break;
      }
      for (uint8_t state : {kGroundLying, kGroundPickPending, kGroundOwnDrop})
        ASSERT_EQ(items.FindItem(code, value, x, y, grade, state),
                  walk(code, value, x, y, grade, state))
            << "places " << spread.xs * spread.ys << ", step " << step;
    }
  }
}

TEST_F(GroundItems, AFullListRefusesTheNextItem) {
  for (int i = 0; i < kMaxGroundItems; ++i)
    ASSERT_EQ(items.AddGroundItem(kSword, 0, static_cast<uint16_t>(i), 0, 1), i);
  EXPECT_EQ(items.AddGroundItem(kSword, 0, 1, 1, 1), -1);
  EXPECT_EQ(items.FItemCount, kMaxGroundItems);
}

TEST_F(GroundItems, TheOwnDropTurnsLyingWhenTheServerConfirmsIt) {
  role.AddItem(kSword, 4, 1, kStateDropPending);
  items.AddOwnedGroundItem(kSword, 4, 500, 600, 1, -1, 0);
  EXPECT_EQ(items.ItemAt(0)->FItemState, kGroundOwnDrop);
  EXPECT_EQ(items.ItemAt(0)->FOwnerID, 0);
  Dispatch(13, Bytes().u32(kOwnId).u16(kSword).u16(4).u8(1).u16(500).u16(600).s);
  EXPECT_EQ(items.FItemCount, 1);
  EXPECT_EQ(items.ItemAt(0)->FItemState, kGroundLying);
  EXPECT_EQ(BagState(kSword, 4, 1), -1);  // the bag entry went
  // Another man's drop of the same item is a second item.
  Dispatch(13, Bytes().u32(77).u16(kSword).u16(4).u8(1).u16(500).u16(600).s);
  EXPECT_EQ(items.FItemCount, 2);
}

// The own drop's confirmation takes an idle entry of the item when none
// waits for it; a corpse the own man leaves takes nothing from the bags.
TEST_F(GroundItems, TheOwnDropConfirmationTakesAnIdleEntryWhenNoneIsPending) {
  role.AddItem(kSword, 4, 1, kStateIdle);
  role.AddItem(kSword, 1, 1, kStateIdle);
  const int32_t total = role.FItemTotal;
  Dispatch(13, Bytes().u32(kOwnId).u16(kSword).u16(4).u8(1).u16(500).u16(600).s);
  EXPECT_EQ(BagState(kSword, 4, 1), -1);
  EXPECT_EQ(role.FItemTotal, total - 1);
  Dispatch(13, Bytes().u32(kOwnId).u16(kSword).u16(1).u8(1).u16(500).u16(600).s);  // a body
  EXPECT_EQ(BagState(kSword, 1, 1), kStateIdle);
  EXPECT_EQ(role.FItemTotal, total - 1);
}

TEST_F(GroundItems, ANewListEndsThePendingPickUpAndDrop) {
  items.AddGroundItem(kSword, 2, 10, 10, 1);
  items.MarkPickPending(items.ItemAt(0));
  EXPECT_EQ(BagState(kSword, 2, 1), kStatePickedUp);
  role.AddItem(kSword, 3, 1, kStateDropPending);
  items.AddOwnedGroundItem(kSword, 3, 20, 20, 1, -1, 0);
  Dispatch(61, Bytes().u16(kSword).u16(8).u8(1).u16(30).u16(30).s);
  EXPECT_EQ(BagState(kSword, 2, 1), -1);          // the pick-up is off
  EXPECT_EQ(BagState(kSword, 3, 1), kStateIdle);  // the drop is released
  EXPECT_EQ(items.FItemCount, 1);
  EXPECT_EQ(items.ItemAt(0)->FValue, 8);
}

TEST_F(GroundItems, RemovingTheCarriedItemTellsThePlayerAndEmptiesTheCursor) {
  items.AddGroundItem(kSword, 0, 10, 10, 1);
  items.ItemAt(0)->Click();
  ASSERT_EQ(cursor.CarriedObject, items.ItemAt(0));
  EXPECT_TRUE(cursor.Carrying);
  Dispatch(17, Bytes().u32(5).u16(kSword).u16(0).u8(1).u16(10).u16(10).s);
  EXPECT_EQ(items.FItemCount, 0);
  EXPECT_EQ(cursor.CarriedObject, nullptr);
  EXPECT_FALSE(cursor.Carrying);
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], Gbk("物品已被别人捡走"));
  // A new list frees a carried item too, without a word.
  items.AddGroundItem(kSword, 0, 10, 10, 1);
  items.ItemAt(0)->Click();
  Dispatch(61, "");
  EXPECT_EQ(cursor.CarriedObject, nullptr);
  EXPECT_EQ(notices.lines.size(), 1u);
}

TEST_F(GroundItems, RemovalsSearchLyingThenPendingAndNeverTheOwnDrop) {
  items.AddOwnedGroundItem(kSword, 0, 10, 10, 1, -1, 0);
  Dispatch(53, Bytes().u16(kSword).u16(0).u8(1).u16(10).u16(10).s);
  EXPECT_EQ(items.FItemCount, 1);  // state 16 stays
  items.AddGroundItem(kSword, 2, 20, 20, 1);
  items.MarkPickPending(items.ItemAt(1));
  items.AddGroundItem(kSword, 2, 20, 20, 1);
  Dispatch(53, Bytes().u16(kSword).u16(2).u8(1).u16(20).u16(20).s);
  EXPECT_EQ(items.ItemAt(2), nullptr);  // the lying one first
  ASSERT_NE(items.ItemAt(1), nullptr);
  Dispatch(53, Bytes().u16(kSword).u16(2).u8(1).u16(20).u16(20).s);
  EXPECT_EQ(items.ItemAt(1), nullptr);
  EXPECT_EQ(BagState(kSword, 2, 1), -1);
  items.RemoveOwnDropPending(kSword, 0, 1);
  EXPECT_EQ(items.FItemCount, 0);
}

TEST_F(GroundItems, ThePickUpAnswers) {
  items.AddGroundItem(kSword, 2, 20, 20, 1);
  items.MarkPickPending(items.ItemAt(0));
  Dispatch(168, Bytes().u16(kSword).u16(2).u8(1).u16(20).u16(20).s);
  EXPECT_EQ(items.ItemAt(0)->FItemState, kGroundLying);
  EXPECT_EQ(BagState(kSword, 2, 1), -1);  // the reservation went
  items.MarkPickPending(items.ItemAt(0));
  Dispatch(16, Bytes().u16(kSword).u16(2).u8(1).u16(20).u16(20).s);
  EXPECT_EQ(items.FItemCount, 0);
  EXPECT_EQ(BagState(kSword, 2, 1), kStateIdle);
}

TEST_F(GroundItems, StallGoodsLeaveByOwnerOrSlot) {
  for (uint8_t n = 1; n <= 4; ++n) items.AddOwnedGroundItem(kSword, n, 50, 50, 200, 88, 20 + n);
  items.AddOwnedGroundItem(kSword, 9, 60, 60, 200, 99, 21);
  items.RemoveOwnerItems(88, 3);
  EXPECT_EQ(items.FindStallItem(88, 3), -1);
  EXPECT_EQ(items.FItemCount, 4);
  items.RemoveOwnerItems(88, -1);
  EXPECT_EQ(items.FItemCount, 1);
  EXPECT_EQ(items.FHighWater, 5);
  EXPECT_EQ(items.FindStallItem(99, 1), 4);
  // A press on goods asks the stall; the own stall is not asked.
  items.ItemAt(4)->Click();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), testsupport::Hex(Bytes().u8(160).u8(47).u32(99).u8(1).s));
  EXPECT_EQ(role.FStallAskOwner, 99);
  EXPECT_EQ(role.FStallAskSlot, 1);
  items.AskStallItem(kOwnId, 1);
  items.AskStallItem(-5, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(cursor.CarriedObject, nullptr);
}

// A closing stall takes all its owner's goods (the item NPCs' stall
// removal): a carried one leaves the cursor without the "picked up by
// someone else" notice.
TEST_F(GroundItems, AClosingStallLetsGoOfACarriedGoodWithoutANotice) {
  items.AddOwnedGroundItem(kSword, 1, 50, 50, 1, 88, kGroundLying);
  items.ItemAt(0)->Click();
  ASSERT_EQ(cursor.CarriedObject, items.ItemAt(0));
  items.RemoveOwnerItems(88, -1);
  EXPECT_EQ(items.FItemCount, 0);
  EXPECT_EQ(cursor.CarriedObject, nullptr);
  EXPECT_FALSE(cursor.Carrying);
  EXPECT_TRUE(notices.lines.empty());
}

TEST_F(GroundItems, TheDrawListTakesTheItemsNearTheView) {
  struct Case {
    uint8_t kind;
    int32_t x, y;
    bool listed;
  } cases[] = {
      {0, 1000 + 814, 1100, false}, {0, 1000 - 14, 1100, true},   {0, 1000 + 813, 1100, true},
      {0, 1000 - 15, 1100, false},  {0, 1100, 1000 + 554, false}, {0, 1100, 1000 - 14, true},
      {1, 1000 + 817, 1100, true},  {1, 1000 + 818, 1100, false}, {6, 1000 - 18, 1100, true},
      {8, 1100, 1000 + 558, false}, {2, 1100, 1100, false},
  };
  for (const Case& c : cases) {
    items.ClearGroundItems();
    scene.kind = c.kind;
    items.AddGroundItem(kSword, 0, static_cast<uint16_t>(c.x), static_cast<uint16_t>(c.y), 1);
    view.ClearDrawList();
    items.AddToDrawList(1000, 1000);
    EXPECT_EQ(view.FDrawCount, c.listed ? 1 : 0) << int(c.kind) << " " << c.x << "," << c.y;
  }
  items.MarkPickPending(items.ItemAt(0));
  scene.kind = 0;
  view.ClearDrawList();
  items.AddToDrawList(1000, 1000);
  EXPECT_EQ(view.FDrawCount, 0);  // a pending item is not drawn
}

class GroundPickUp : public GroundWorld {
 protected:
  void SetUp() override {
    GroundWorld::SetUp();
    role.SetAttributeByCode(53, 100);  // the server's load bonus
    Item(3001, 20, 90, "rock");
    role.AddItem(3001, 0, 1, kStateIdle);
    Item(3002, 20, 11, "anvil");
  }
  // Drags the item at a slot and lets go over an object.
  void DragOnto(int32_t slot, Tqel_MapObject* target) {
    items.ItemAt(slot)->Click();
    menu.Hovered = target;
    cursor.Reset();
    menu.Hovered = nullptr;
  }
};

TEST_F(GroundPickUp, ADropOnTheOwnManSendsRequest15WithinTheLoad) {
  items.AddGroundItem(kSword, 7, 0x1234, 0x0567, 3);
  DragOnto(0, &Own());
  EXPECT_EQ(cursor.CarriedObject, nullptr);
  EXPECT_EQ(items.ItemAt(0)->FCarried, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // code 15, item code, value, grade, x, y, check byte.
  const std::string& b = sent[0];
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(testsupport::Hex(b.substr(0, 10)), "0F D1 07 07 00 03 34 12 67 05");
  EXPECT_EQ(items.ItemAt(0)->FItemState, kGroundPickPending);
  EXPECT_EQ(role.FLoad, 90);
  EXPECT_EQ(BagState(kSword, 7, 3), kStatePickedUp);
  // A pending item does not go onto the cursor again.
  items.ItemAt(0)->Click();
  EXPECT_EQ(cursor.CarriedObject, nullptr);
}

TEST_F(GroundPickUp, TooHeavyAnItemIsRefusedWithANotice) {
  items.AddGroundItem(3002, 0, 10, 10, 1);
  DragOnto(0, &Own());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(items.ItemAt(0)->FItemState, kGroundLying);
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], Gbk("负重不足"));
}

TEST_F(GroundPickUp, ADropAnywhereElseLeavesTheItemLying) {
  items.AddGroundItem(kSword, 0, 10, 10, 1);
  Tqel_Man& other = *mans->GetMan(mans->AddMan(555));
  DragOnto(0, &other);
  DragOnto(0, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(items.ItemAt(0)->FItemState, kGroundLying);
  // The own drop cannot be picked up either.
  items.AddOwnedGroundItem(kSword, 0, 10, 10, 1, -1, 0);
  DragOnto(1, &Own());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
