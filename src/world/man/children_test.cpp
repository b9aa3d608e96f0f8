// Children on the map: the child list and its records, the free spots
// beside a parent, walks and leaps, the appear/vanish effect, and the own
// child's record, items and equipment.
#include "world/man/children.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/tables/item_table.h"
#include "world/lists/world_helpers.h"
#include "world/man/child_fixture.h"
#include "world/path/ground_view.h"

namespace {

using childfixture::ChildWorld;
using childfixture::KidI32;
using childfixture::KidRecord;
using childfixture::KidU16;
using walkfixture::kOwnId;

TEST_F(ChildWorld, CandidatesAroundAPointAndTheOrderOfTheDirections) {
  // Without a ground view the candidates lie on the screen plane: 60 px
  // straight, 42 px on each axis diagonally.
  const auto c = CandidatePointsAround(500, 500, 60);
  const std::array<std::array<int32_t, 2>, 8> expected = {{{500, 440},
                                                           {458, 458},
                                                           {440, 500},
                                                           {458, 542},
                                                           {500, 560},
                                                           {542, 542},
                                                           {560, 500},
                                                           {542, 458}}};
  EXPECT_EQ(c, expected);

  // Only candidate 6 free (element scene, 20-px cells).
  sceneView.cells.rows.assign(200, std::string(200, '#'));
  sceneView.cells.rows[500 / 20][560 / 20] = '.';
  int32_t x = 0, y = 0;
  EXPECT_FALSE(FindFreeSpotAround(500, 500, 60, 7, x, y)) << "direction 7 never tries 6";
  ASSERT_TRUE(FindFreeSpotAround(500, 500, 60, 2, x, y));
  EXPECT_EQ(x, 560);
  EXPECT_EQ(y, 500);

  // Two free candidates: the direction's row decides. Direction 4 tries 7
  // before 1; direction 5 tries 1 first.
  sceneView.cells.rows[458 / 20][542 / 20] = '.';
  sceneView.cells.rows[458 / 20][458 / 20] = '.';
  ASSERT_TRUE(FindFreeSpotAround(500, 500, 60, 4, x, y));
  EXPECT_EQ(x, 542);
  ASSERT_TRUE(FindFreeSpotAround(500, 500, 60, 5, x, y));
  EXPECT_EQ(x, 458);

  // On the world map (16-px cells) the walk bitmap decides; scenes of
  // other kinds never accept a spot.
  scene.kind = 0;
  drawer.world.rows.assign(400, std::string(400, '#'));
  drawer.world.rows[560 / 16][500 / 16] = '.';
  ASSERT_TRUE(FindFreeSpotAround(500, 500, 60, 0, x, y));
  EXPECT_EQ(x, 500);
  EXPECT_EQ(y, 560);
  scene.kind = 3;
  EXPECT_FALSE(FindFreeSpotAround(500, 500, 60, 0, x, y));
}

TEST_F(ChildWorld, TheChildListAddsPlacesAndUpdatesChildren) {
  Tqel_Man& parent = Add(501, 700, 700);
  players.AddPlayer(501);
  const int32_t id = 501 + kChildIdBase;
  const std::string body = KidRecord(id, 1, 4, "Tiger", 0, 700, 700, 27068) +
                           KidRecord(502 + kChildIdBase, 1, 4, "Gone", 5, 800, 800) +
                           KidRecord(503 + kChildIdBase, 1, 4, "Cut", 0, 900, 900).substr(0, 38);
  kids.ReadChildList(body);
  ASSERT_EQ(kids.FLiveCount, 1) << "a city walker and a record cut short add no child";
  TMorv_ChildMan& kid = Kid(id);
  EXPECT_EQ(kid.GetName(), "Tiger");
  EXPECT_EQ(kid.FWorn[0].Code, 27068);
  EXPECT_EQ(kid.FDirection, 4);
  // Placed on the first free candidate for direction 4: candidate 7.
  EXPECT_EQ(kid.GetX(), 742);
  EXPECT_EQ(kid.GetY(), 658);
  EXPECT_TRUE(parent.FHasChild);
  EXPECT_EQ(players.GetPlayer(players.IndexOfPlayer(501))->FChildFlag, 1);

  // A second record of a shown child changes only its state, look, face.
  kids.ReadChildList(KidRecord(id, 2, 9, "Other", 3, 100, 100));
  EXPECT_EQ(kids.FLiveCount, 1);
  EXPECT_EQ(kid.GetName(), "Tiger");
  EXPECT_EQ(kid.GetX(), 742);
  EXPECT_EQ(kid.FState, 3);
  EXPECT_EQ(kid.GetLook(), 2);
  EXPECT_EQ(kid.GetFace(), 9);

  // Names and worn items by id; an unknown slot kind is ignored.
  kids.SetChildName(id, "A very long child name");
  EXPECT_EQ(kid.GetName(), "A very long chil");
  kids.SetChildWornItem(id, 33, 6, 2, 7);
  kids.SetChildWornItem(id, 44, 2, 2, 7);
  EXPECT_EQ(kid.FWorn[2].Code, 33);
  EXPECT_EQ(kid.FWorn[1].Code, 0);

  kids.ChildLeaves(id);
  EXPECT_EQ(kids.FLiveCount, 0);
  EXPECT_EQ(players.GetPlayer(players.IndexOfPlayer(501))->FChildFlag, 0);
}

TEST_F(ChildWorld, SlotsAreReusedTheCountFallsAndAFullListDropsANewcomer) {
  for (int i = 0; i < 4; ++i) kids.AddChild(1000 + i);
  kids.RemoveChild(1001);
  kids.RemoveChild(1002);
  EXPECT_EQ(kids.FCount, 4);
  kids.RemoveChild(1003);
  EXPECT_EQ(kids.FCount, 1) << "lowered past every empty slot";
  EXPECT_EQ(kids.AddChild(1000), -1) << "shown already";
  EXPECT_EQ(kids.AddChild(2000), 1);

  for (int i = kids.FLiveCount; i < kMaxChildren; ++i) ASSERT_GE(kids.AddChild(5000 + i), 0);
  EXPECT_EQ(kids.AddChild(99), -1);
  EXPECT_EQ(kids.FLiveCount, kMaxChildren);
  EXPECT_EQ(kids.AddOrUpdateChild(ReadChildRecord(
                reinterpret_cast<const uint8_t*>(KidRecord(98, 1, 1, "x", 0, 10, 10).data()))),
            -1);
}

TEST_F(ChildWorld, WalksEndOnTheirTargetAndLeapsFromTheTargetLand) {
  kids.AddChild(kOwnId + kChildIdBase);
  TMorv_ChildMan& kid = *kids.FOwnChild;
  kid.PlaceAt(100, 100, 0);
  // x + y odd: the points on the way are moved right, the walk still ends
  // on the target.
  kid.WalkTo(40, 101);
  Frames(100);
  EXPECT_EQ((kid.GetX() + kid.GetY()) % 2, 0);
  Frames(2000);
  EXPECT_EQ(kid.GetX(), 40);
  EXPECT_EQ(kid.GetY(), 101);
  EXPECT_EQ(kid.FAction, kChildStanding);

  // A leap from its own target divides by nothing: the child is put there.
  kid.StartJump(300, 300, 300, 300);
  EXPECT_EQ(kid.GetX(), 300);
  EXPECT_EQ(kid.FAction, kChildStanding);
}

TEST_F(ChildWorld, TheVanishEffectRemovesTheChildAfterItsLastStep) {
  const int slot = kids.AddChild(600 + kChildIdBase);
  kids.AddChild(601 + kChildIdBase);
  kids.StartEffect(slot, kChildEffectVanish);
  // A step each time more than 100 ms have passed: every 120 ms in 20-ms
  // frames. The child goes with the 24th step.
  Frames(23 * 120);
  EXPECT_NE(kids.IndexOfChild(600 + kChildIdBase), -1);
  EXPECT_EQ(kids.GetChild(slot)->FEffectShade, 30);
  Frames(120);
  EXPECT_EQ(kids.IndexOfChild(600 + kChildIdBase), -1);
  EXPECT_NE(kids.IndexOfChild(601 + kChildIdBase), -1) << "the others tick on";

  // Coming back fades in and ends the effect, the child shown again.
  const int back = kids.IndexOfChild(601 + kChildIdBase);
  kids.GetChild(back)->FShown = 0;
  kids.StartEffect(back, kChildEffectComeBack);
  EXPECT_EQ(kids.GetChild(back)->FShown, 1);
  Frames(3000);
  EXPECT_EQ(kids.GetChild(back)->FEffect, 0);
  EXPECT_EQ(kids.GetChild(back)->FEffectShade, 0) << "faded in fully";
}

TEST_F(ChildWorld, OtherChildrenWalkStraightAfterTheirParentsTheOwnChildBesideHim) {
  Tqel_Man& parent = Add(501, 700, 700);
  kids.ReadChildList(KidRecord(501 + kChildIdBase, 1, 4, "Tiger", 0, 700, 700));
  kids.AddChild(kOwnId + kChildIdBase);
  kids.FOwnChild->PlaceAt(1000, 1000, 4);
  Own().FHasChild = true;

  parent.WalkTo(900, 700);
  TMorv_ChildMan& kid = Kid(501 + kChildIdBase);
  EXPECT_EQ(kid.FAction, kChildWalking);
  // Walking right (direction 6): candidate 2, left of the end point.
  EXPECT_EQ(kid.FTargetX, 840);
  EXPECT_EQ(kid.FTargetY, 700);

  Own().WalkTo(1200, 1000);
  EXPECT_EQ(kids.FOwnChild->FAction, kChildWalking);
  EXPECT_EQ(kids.FOwnChild->FTargetX, 1140);

  // A working child stays where it works.
  kid.PlaceAt(840, 700, 4);
  kid.FState = kChildWorking;
  parent.WalkTo(100, 700);
  EXPECT_EQ(kid.FAction, kChildStanding);
}

// The own child's record of 1777 bytes, with the fields the table names.
std::string OwnChildRecord(int32_t childId) {
  std::string r(kOwnChildRecordSize, '\0');
  auto put = [&r](size_t at, const std::string& b) { r.replace(at, b.size(), b); };
  put(11, KidI32(childId));
  put(15, KidI32(kOwnId));
  put(23, KidI32(kOwnId));
  r[28] = 1;
  r[29] = 3;
  r[30] = 77;
  put(38, KidU16(1000) + KidU16(1000) + KidU16(3300));
  put(44, std::string(1, '\x03') + "Bao");
  put(61, std::string(1, '\x01') + "A");
  put(95, KidI32(123456));
  // Slot 1 worn (code 2001), slot 9 too.
  put(99, KidU16(2001) + KidU16(5) + std::string(1, '\x07'));
  put(99 + 40, KidU16(2002) + KidU16(0) + std::string(1, '\x01'));
  // Items: entry 0, an empty entry 1, entry 5 and the last entry, 307.
  put(144, KidU16(3001) + KidU16(1) + std::string(1, '\x02'));
  put(144 + 25, KidU16(3002) + KidU16(0) + std::string(1, '\x01'));
  put(144 + 5 * 307, KidU16(3003) + KidU16(0) + std::string(1, '\x01'));
  put(1754, KidI32(500));
  return r;
}

TEST_F(ChildWorld, TheOwnChildsRecordFillsItsListsAndShowsIt) {
  Item(2001, 3);
  Item(2002, 5);
  Item(3001, 12);
  Item(3002, 20);
  Item(3003, 12);
  const int32_t id = kOwnId + kChildIdBase;
  kids.ReadOwnChild(OwnChildRecord(id).substr(0, kOwnChildRecordSize - 1));
  EXPECT_EQ(kids.FOwnChild, nullptr) << "a record cut short is dropped";

  kids.ReadOwnChild(OwnChildRecord(id));
  ASSERT_NE(kids.FOwnChild, nullptr);
  TMorv_ChildMan& kid = *kids.FOwnChild;
  EXPECT_EQ(kid.GetName(), "Bao");
  EXPECT_EQ(kid.FExtra, 77);
  EXPECT_EQ(kid.FMapId, 3300);
  EXPECT_EQ(kid.FWorn[0].Code, 2001);
  EXPECT_EQ(kid.FWorn[0].Grade, 7);
  EXPECT_TRUE(Own().FHasChild);
  EXPECT_EQ(kids.FChildTime, 123456);
  EXPECT_EQ(kids.FKeepInnerPower, 500);
  EXPECT_EQ(kids.FParentNameA, "A");
  // Lists by kind: 3001 and 3003 in list 2, 3002 in list 3; the empty
  // entry skipped and the last entry read.
  EXPECT_EQ(kids.FItemLists[1][0].Code, 3001);
  EXPECT_EQ(kids.FItemLists[1][1].Code, 3003);
  EXPECT_EQ(kids.FItemLists[2][0].Code, 3002);
  EXPECT_EQ(kids.CountOwnChildEntries(), 3 + 1) << "slot 9 not counted";
  EXPECT_EQ(kids.GetOwnChildLoad(), 3);

  // Another record for the child shown reuses its slot.
  const int slot = kids.IndexOfChild(id);
  kids.ReadOwnChild(OwnChildRecord(id));
  EXPECT_EQ(kids.IndexOfChild(id), slot);
  EXPECT_EQ(kids.FLiveCount, 1);
  EXPECT_EQ(kids.FItemLists[1][2].Code, 0) << "the lists are filled afresh";

  // Removing the own child empties its lists.
  kids.RemoveChild(id);
  EXPECT_EQ(kids.FOwnChild, nullptr);
  EXPECT_EQ(kids.FItemLists[1][0].Code, 0);
}

TEST_F(ChildWorld, ToolsGoWorstFirstAndEquipmentSwapsThroughTheLists) {
  Item(45010, 30);
  Item(2001, 3);
  Item(2003, 3);
  kids.AddOwnChildItem(45010, 1, 50);
  kids.AddOwnChildItem(45010, 2, 20);
  kids.AddOwnChildItem(45010, 3, 20);
  kids.AddOwnChildItem(45010, 4, 90);
  // The lowest grade first, the lower index of two equal grades.
  EXPECT_EQ(kids.RemoveOwnChildItem(1, 45010, 90, 4), 1);
  EXPECT_EQ(kids.RemoveOwnChildItem(1, 45010, 90, 4), 2);
  EXPECT_EQ(kids.RemoveOwnChildItem(1, 45010, 90, 4), 0);
  EXPECT_EQ(kids.CountOwnChildItems(1, 45010, 0, 0), 1);

  const int32_t id = kOwnId + kChildIdBase;
  kids.AddChild(id);
  kids.AddOwnChildItem(2001, 5, 1);
  kids.AddOwnChildItem(2003, 6, 1);
  kids.MarkOwnChildItem(2001, 5, 18, 1);
  kids.EquipOwnChildItem(id, 2001, 1, 1, 5);
  EXPECT_EQ(kids.FEquip[1].Code, 2001);
  EXPECT_EQ(kids.FOwnChild->FWorn[0].Code, 2001);
  EXPECT_EQ(kids.CountOwnChildItems(1, 2001, 0, 0), 0);
  // Into the occupied slot: the old item goes back before the new leaves.
  kids.MarkOwnChildItem(2003, 6, 18, 1);
  kids.EquipOwnChildItem(id, 2003, 1, 1, 6);
  EXPECT_EQ(kids.FEquip[1].Code, 2003);
  EXPECT_EQ(kids.CountOwnChildItems(2, 2001, 1, 5), 1);
  EXPECT_EQ(kids.CountOwnChildItems(1, 2003, 0, 0), 0);
  kids.UnequipOwnChildItem(id, 2003, 1, 1, 6);
  EXPECT_EQ(kids.FEquip[1].Code, 0);
  EXPECT_EQ(kids.FOwnChild->FWorn[0].Code, 0);
  EXPECT_EQ(kids.CountOwnChildItems(1, 2003, 0, 0), 1);
  kids.EquipOwnChildItem(id, 2003, 10, 1, 6);
  EXPECT_EQ(kids.CountOwnChildItems(1, 2003, 0, 0), 1) << "no slot 10";

  // The tools taken out left gaps before the last one; compacting closes
  // them and keeps the order of the other list. An unknown code has no list.
  ASSERT_EQ(kids.FItemLists[2][0].Code, 0);
  ASSERT_EQ(kids.FItemLists[2][3].Code, 45010);
  kids.CompactOwnChildItems();
  EXPECT_EQ(kids.FItemLists[2][0].Code, 45010);
  EXPECT_EQ(kids.FItemLists[2][3].Code, 0);
  EXPECT_EQ(kids.FItemLists[0][0].Code, 2001);
  EXPECT_EQ(kids.FItemLists[0][1].Code, 2003);
  kids.AddOwnChildItem(9999, 1, 1);
  EXPECT_EQ(kids.CountOwnChildItemsOf(9999, 1), 0);
}

TEST_F(ChildWorld, OnlyShownChildrenOfThisMapInsideTheViewAreListed) {
  // The fixture's scene is map 0.
  const int32_t ids[] = {1, 2, 3, 4, 5};
  for (int32_t id : ids) kids.AddChild(id);
  Kid(1).PlaceAt(500, 400, 4);
  Kid(2).PlaceAt(500, 400, 4);
  Kid(2).FMapId = 7;  // another map
  Kid(3).PlaceAt(500, 400, 4);
  Kid(3).FShown = 0;
  Kid(4).PlaceAt(100 - 61, 400, 4);         // left of the element scene's margin
  Kid(5).PlaceAt(100 + 860, 100 + 660, 4);  // the far corner, still inside
  mapCtrl.ClearDrawList();
  kids.AddChildrenToDrawList(100, 100);
  ASSERT_EQ(mapCtrl.FDrawCount, 2);
  mapCtrl.SortDrawList();
  EXPECT_EQ(mapCtrl.FDrawItems[0].object, &Kid(1));
  EXPECT_EQ(mapCtrl.FDrawItems[1].object, &Kid(5));
  // The world map's margins are narrower; a mini-game lists none.
  scene.kind = 0;
  mapCtrl.ClearDrawList();
  kids.AddChildrenToDrawList(100, 100);
  EXPECT_EQ(mapCtrl.FDrawCount, 1);
  scene.kind = 3;
  mapCtrl.ClearDrawList();
  kids.AddChildrenToDrawList(100, 100);
  EXPECT_EQ(mapCtrl.FDrawCount, 0);
}

}  // namespace
