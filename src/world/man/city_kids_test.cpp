// Kids walking a city on their own: the kid table, showing a kid where its
// walk has taken it, new walks, expiry, and the own child's round of three
// routes and the city's row.
#include "world/man/city_kids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sampledata/child_route_writer.h"
#include "world/man/child_fixture.h"

namespace {

using childfixture::ChildWorld;
using childfixture::KidI32;
using childfixture::KidU16;
using walkfixture::kOwnId;

constexpr int32_t kKid = 30000777;

// One 35-byte kid record: id, look, face, three worn codes, name (length
// byte + 16), state, route code, seconds walked, creature sprite.
std::string KidEntryBytes(int32_t id, uint8_t state, uint16_t route, uint8_t seconds,
                          uint16_t sprite = 0) {
  std::string r = KidI32(id) + std::string(2, '\x05') + KidU16(1) + KidU16(2) + KidU16(3);
  std::string n(17, '\0');
  n[0] = 3;
  n.replace(1, 3, "Kid");
  return r + n + std::string(1, static_cast<char>(state)) + KidU16(route) +
         std::string(1, static_cast<char>(seconds)) + KidU16(sprite);
}

class KidWorld : public ChildWorld {
 protected:
  void SetUp() override {
    ChildWorld::SetUp();
    scene.kind = 0;
    // A line of city 3 (map 3000): waypoints 2000 px apart along x, about
    // 15.4 s each.
    sampledata::TChildLineRow line{1, 3000, 3300, {}};
    for (uint16_t k = 0; k < 20; ++k) line.Points.emplace_back(100 + 2000 * k, 500);
    sampledata::TChildLineRow second{2, 3000, 3300, {}};
    for (uint16_t k = 0; k < 20; ++k) second.Points.emplace_back(300 + 10 * k, 700);
    routes.ParseRoutes(sampledata::ChildLineBytes({line, second}));
    // Row 3 (city 33): three points 1300 px apart (10 s each).
    std::vector<std::vector<sampledata::TCityPointRow>> cities(4);
    cities[3] = {{3300, 100, 900}, {3300, 1400, 900}, {3300, 2700, 900}};
    routes.ParseCities(sampledata::CityChildBytes(cities));
  }
  TMorv_ChildMan* Shown(int32_t id) { return kids.GetChild(kids.IndexOfChild(id)); }
};

TEST_F(KidWorld, TheTableStoresReusesAndShrinks) {
  kidTable.ReadKidList(KidEntryBytes(kKid, 5, 9911, 0) + KidEntryBytes(kKid + 1, 5, 9911, 0) +
                       std::string(20, '\x01'));
  ASSERT_EQ(kidTable.FKidCount, 2) << "the short last record is dropped";
  const TKidEntry& k = kidTable.Kid(0);
  EXPECT_EQ(k.Id, kKid);
  EXPECT_EQ(k.Look, 5);
  EXPECT_EQ(k.Worn[2], 3);
  EXPECT_EQ(k.Name, "Kid");
  EXPECT_EQ(k.State, 5);
  EXPECT_EQ(k.RouteCode, 9911);
  EXPECT_EQ(k.Time, qel_NowTime);

  kidTable.RemoveKid(kKid);
  EXPECT_EQ(kidTable.FKidCount, 2);
  EXPECT_EQ(kidTable.StoreKid(ReadKidRecord(
                reinterpret_cast<const uint8_t*>(KidEntryBytes(kKid + 2, 0, 0, 0).data()))),
            0)
      << "the empty record is reused";
  kidTable.RemoveKid(kKid + 1);
  kidTable.RemoveKid(kKid + 2);
  EXPECT_EQ(kidTable.FKidCount, 0);

  // A full table drops the newcomer.
  TKidRecord r;
  for (int i = 0; i < kMaxKids; ++i) {
    r.Id = kKid + i;
    ASSERT_GE(kidTable.StoreKid(r), 0);
  }
  r.Id = kKid + kMaxKids;
  EXPECT_EQ(kidTable.StoreKid(r), -1);
  EXPECT_EQ(kidTable.IndexOfKid(r.Id), -1);
}

TEST_F(KidWorld, AKidAppearsWhereItsWalkHasTakenIt) {
  mapScene.map = 3000;  // city 3 walks routes
  // Set off 200 s ago with 100 s walked: 300 s are capped at 255, where
  // the walk is between waypoints 17 and 18.
  kidTable.StoreKid(
      ReadKidRecord(reinterpret_cast<const uint8_t*>(KidEntryBytes(kKid, 5, 311, 100).data())));
  qel_NowTime += 200000;
  kids.EnterScene(3000);
  TMorv_ChildMan* c = Shown(kKid);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FX, 100 + 2000 * 17);
  EXPECT_EQ(c->FTargetX, 100 + 2000 * 18);
  EXPECT_EQ(c->FAction, kChildWalking);
  EXPECT_EQ(c->FStep, 17);
  EXPECT_EQ(c->FMapId, 3000);

  // Reached waypoint 18 or beyond (line 2 is short): it stands on
  // waypoint 19.
  kids.RemoveChild(kKid);
  kidTable.StoreKid(
      ReadKidRecord(reinterpret_cast<const uint8_t*>(KidEntryBytes(kKid, 5, 321, 30).data())));
  kidTable.ShowCityKids();
  c = Shown(kKid);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FX, 300 + 10 * 19);
  EXPECT_EQ(c->FAction, kChildStanding);

  // Another city's kid is only stored.
  kidTable.StoreKid(
      ReadKidRecord(reinterpret_cast<const uint8_t*>(KidEntryBytes(kKid + 5, 5, 421, 10).data())));
  kidTable.ShowCityKids();
  EXPECT_EQ(Shown(kKid + 5), nullptr);
}

TEST_F(KidWorld, ARowWalkShowsOnItsPointOrHiddenAtItsEnd) {
  mapScene.map = 3300;  // city 33 walks row 3
  kidTable.ReadKidList(KidEntryBytes(kKid, 6, 3300, 5));
  TMorv_ChildMan* c = Shown(kKid);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FCityRow, 3);
  EXPECT_EQ(c->FX, 1400) << "10 s walked: on point 1";
  EXPECT_EQ(c->FTargetX, 2700);
  EXPECT_EQ(c->FShown, 1);

  // Past the last point: hidden on it.
  kids.RemoveChild(kKid);
  kidTable.ReadKidList(KidEntryBytes(kKid, 6, 3300, 200));
  c = Shown(kKid);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FX, 2700);
  EXPECT_EQ(c->FShown, 0);

  // A row with no point on this map shows nothing.
  kids.RemoveChild(kKid);
  mapScene.map = 3301;
  kidTable.ReadKidList(KidEntryBytes(kKid, 6, 3300, 5));
  EXPECT_EQ(Shown(kKid), nullptr);
}

TEST_F(KidWorld, ARowWalkEndsHiddenAndExpiredKidsAreForgotten) {
  mapScene.map = 3300;
  kidTable.MoveKid(kKid, 3300);
  EXPECT_EQ(Shown(kKid), nullptr) << "no record: nothing to make";
  kidTable.ReadKidList(KidEntryBytes(kKid, 6, 3300, 0));
  TMorv_ChildMan* c = Shown(kKid);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FX, 1400) << "the first point whose walk takes longer than 0 s";
  Frames(25000);
  EXPECT_EQ(c->FShown, 0);
  EXPECT_EQ(c->FAction, kChildStanding);
  EXPECT_GE(kidTable.IndexOfKid(kKid), 0);
  Frames(kKidLifeMs);
  EXPECT_EQ(kidTable.IndexOfKid(kKid), -1);
}

TEST_F(KidWorld, MoveKidRestartsHereAndRemovesElsewhere) {
  mapScene.map = 3000;
  kidTable.ReadKidList(KidEntryBytes(kKid, 5, 311, 40));
  TMorv_ChildMan* c = Shown(kKid);
  ASSERT_NE(c, nullptr);
  ASSERT_GT(c->FX, 100);

  kidTable.MoveKid(kKid, 312);  // line 1 backwards, in this city
  c = Shown(kKid);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FX, 100 + 2000 * 19) << "from the start of the new walk";
  EXPECT_EQ(c->FTargetX, 100 + 2000 * 18);
  EXPECT_EQ(kids.FCityCode, 4000) << "map 3000 is no city of the code table";
  EXPECT_EQ(kidTable.Kid(kidTable.IndexOfKid(kKid)).RouteCode, 312);
  EXPECT_EQ(kidTable.Kid(kidTable.IndexOfKid(kKid)).Seconds, 0);

  kidTable.MoveKid(kKid, 421);
  EXPECT_EQ(Shown(kKid), nullptr);
}

TEST_F(KidWorld, TheOwnChildWalksItsThreeRoutesThenTheCityRow) {
  mapScene.map = 3000;
  const int32_t own = kOwnId + kChildIdBase;
  const int slot = kids.AddChild(own);
  TMorv_ChildMan& c = *kids.GetChild(slot);
  c.FState = kChildCityWalkA;
  c.FSpeed = 200000;  // each leg ends on the next frame
  kids.FRouteCodes = {321, 322, 311};
  kids.FRouteIndex = 0;
  c.FRoute = routes.GetRoute(321);
  c.RestartRoute();
  EXPECT_EQ(c.FX, 300);
  ChildRequests();
  Frames(20 * 22);
  std::vector<std::string> sent = ChildRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x1C") + KidU16(322));
  EXPECT_EQ(c.FRoute.Direction, 2);
  Frames(20 * 22);
  sent = ChildRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x1C") + KidU16(311));
  Frames(20 * 22);
  // The three routes walked: the city map of the last line names row 3.
  sent = ChildRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x1C") + KidU16(3300));
  EXPECT_EQ(c.FCityRow, 3);
  EXPECT_EQ(c.FMapId, 3300);
}

TEST_F(KidWorld, AnotherPlayersChildLeavesAtTheEndOfItsRoute) {
  mapScene.map = 3000;
  kidTable.ReadKidList(KidEntryBytes(kKid, 5, 311, 255));
  ASSERT_NE(Shown(kKid), nullptr);
  TMorv_ChildMan& c = *Shown(kKid);
  c.FSpeed = 200000;
  c.FStep = 18;
  c.WalkTo(c.FX + 10, c.FY);
  Frames(60);
  // The line's city map (3300) has a row: the child goes home.
  EXPECT_EQ(Shown(kKid), nullptr);
  EXPECT_TRUE(ChildRequests().empty());
}

TEST_F(KidWorld, AChildLeftWithItsParentComesIntoViewWithHim) {
  players.AddPlayer(501);
  players.GetPlayer(players.IndexOfPlayer(501))->FChildFlag = 1;
  TChildRecord rec;
  rec.Id = 501 + kChildIdBase;
  rec.Name = "Tiger";
  kidTable.StoreKidFromChild(rec);
  Tqel_Man& parent = Add(501, 640, 480);
  kidTable.ShowKidOfPlayer(501, -1);
  TMorv_ChildMan* c = Shown(501 + kChildIdBase);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(kidTable.Kid(0).X, 640);
  EXPECT_NE(c->FX, 0);

  // Through the child list's own path: a man whose child is not shown.
  kids.RemoveChild(501 + kChildIdBase);
  parent.FCartID = 0;
  EXPECT_GE(kids.ShowChildOfMan(501 + kChildIdBase, -1), 0);

  // Not in the player list, or out walking: nothing.
  kids.RemoveChild(501 + kChildIdBase);
  kidTable.SetKidState(501 + kChildIdBase, kChildCityWalkA);
  kidTable.ShowKidOfPlayer(501, -1);
  EXPECT_EQ(Shown(501 + kChildIdBase), nullptr);
}

}  // namespace
