// NPC boats as the hunted player's client drives them: the patrol ring over
// the near rectangle, the courses it steers and sends (156/60), the chase
// past a target too close, the volleys (156/62) with the elevation from
// the cannon table and the aim digit, and the wreck that goes 4 s after it
// sank.
#include "features/sea/morv_npc_boat.h"

#include <gtest/gtest.h>

#include <deque>

#include "features/sea/sea_fixture.h"
#include "foundation/util/frame_clock.h"

namespace {

class TFixedRandom : public TSceneRandom {
 public:
  explicit TFixedRandom(std::deque<int32_t> v) : FValues(std::move(v)) {}
  int32_t Next(int32_t n) override {
    if (FValues.empty()) return 0;
    const int32_t v = FValues.front();
    FValues.pop_front();
    return n > 0 ? v % n : 0;
  }

 private:
  std::deque<int32_t> FValues;
};

class NpcBoats : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    qel_NowTime = 3000000;
    AddPlayer(kOwnId, "me");
    BoardOwnShip();
    Sea(Bytes().u8(25).u8(1).s);
    Sea(Bytes().u8(60).raw(BoatRecord(kOwnId, 1, "own", 1000, 1000, 3000, 3000)).s);
    ASSERT_NE(Boats().FOwnBoat, nullptr);
    Boats().FOwnBoat->FX = Boats().FOwnBoat->FDestX = 3000;
    Boats().FOwnBoat->FY = Boats().FOwnBoat->FDestY = 3000;
  }
  // 186/100: id, hit points, position, target.
  TMorv_NpcBoat& Npc(uint32_t id, uint16_t x, uint16_t y, uint32_t target) {
    Sea(Bytes().u8(100).u32(id).u16(500).u16(x).u16(y).u32(target).s);
    TMorv_NpcBoat* n = Boats().GetNpcBoat(Boats().IndexOfNpcBoat(static_cast<int32_t>(id)));
    EXPECT_NE(n, nullptr);
    return *n;
  }
  std::vector<std::string> Requests(uint8_t sub) {
    std::vector<std::string> out;
    for (const std::string& r : ShipRequests())
      if (r.size() >= 5 && r.substr(3, 2) == testsupport::Hex(std::string(1, static_cast<char>(sub))))
        out.push_back(r);
    return out;
  }
};

TEST_F(NpcBoats, ThePatrolRingOverTheNearRectangle) {
  TMorv_NpcBoat& n = Npc(100000012, 1250, 1200, 0);
  EXPECT_EQ(n.FNearRect.Left, 1000);
  const struct {
    int area;
    TSeaRect r;
  } cases[] = {{1, {1000, 1000, 1125, 1100}}, {4, {1375, 1000, 1500, 1100}},
               {6, {1375, 1100, 1500, 1200}}, {7, {1000, 1200, 1125, 1300}},
               {12, {1375, 1300, 1500, 1400}}};
  for (const auto& c : cases) {
    const TSeaRect& a = n.FAreas[c.area - 1];
    EXPECT_EQ(a.Left, c.r.Left) << c.area;
    EXPECT_EQ(a.Top, c.r.Top) << c.area;
    EXPECT_EQ(a.Right, c.r.Right) << c.area;
    EXPECT_EQ(a.Bottom, c.r.Bottom) << c.area;
  }
  // At the map's edges: the left clamped to 0, the right cut to 12750.
  TMorv_NpcBoat& edge = Npc(100000022, 100, 5000, 0);
  EXPECT_EQ(edge.FAreas[0].Left, 0);
  TMorv_NpcBoat& right = Npc(100000032, 12790, 5000, 0);
  EXPECT_EQ(right.FNearRect.Right, 12750);
  EXPECT_LE(right.FAreas[3].Right, 12750);
}

TEST_F(NpcBoats, TheHuntersCoursesAreSteeredAndSentFromThisClientOnly) {
  Boats().SetRandom(std::make_unique<TFixedRandom>(std::deque<int32_t>{2, 30, 40}));
  // Hunting the own ship, outside its near rectangle: a patrol course.
  TMorv_NpcBoat& n = Npc(100000012, 5000, 5000, kOwnId);
  n.FX = 6000;
  Sent();
  qel_NowTime += 4001;
  Boats().Tick();
  // From area 12 the third candidate is 3: (5000, 4800, 5125, 4900).
  EXPECT_EQ(n.FCurrentArea, 3);
  EXPECT_EQ(n.FCourseX, 5000 + 1 + 30);
  EXPECT_EQ(n.FCourseY, 4800 + 1 + 40);
  const auto sent = Requests(60);
  ASSERT_EQ(sent.size(), 1u);
  const std::string want = testsupport::Hex(Bytes()
                                                .u8(156)
                                                .u8(60)
                                                .u32(100000012)
                                                .u16(n.FHeading)
                                                .u16(5031)
                                                .u16(4841)
                                                .u8(GetDir8(6000, 5000, 5031, 4841))
                                                .s);
  EXPECT_EQ(sent[0], want);
  // Not again within 4 s; moving inside its near rectangle it keeps on.
  Boats().Tick();
  EXPECT_TRUE(Requests(60).empty());
  n.FX = 5000;
  n.FVelocityX = 10;
  qel_NowTime += 4001;
  Boats().Tick();
  EXPECT_TRUE(Requests(60).empty());
  // Another's hunter is only shown.
  TMorv_NpcBoat& other = Npc(100000022, 8000, 8000, 55);
  other.FX = 9000;
  qel_NowTime += 4001;
  Boats().Tick();
  for (const std::string& r : Requests(60)) EXPECT_EQ(r.find("16 E1 F5 05"), std::string::npos);
}

TEST_F(NpcBoats, AChaserTooCloseSailsPastItsTarget) {
  TMorv_NpcBoat& n = Npc(100000012, 2950, 3000, kOwnId);
  n.FTargetInZone = 1;
  ASSERT_TRUE(n.ChooseCourse());
  EXPECT_EQ(n.FCourseX, 3000 + 100) << "50 to the left: past it on the right";
  EXPECT_EQ(n.FCourseY, 3000 + 100);
  n.FX = 2500;
  ASSERT_TRUE(n.ChooseCourse());
  EXPECT_EQ(n.FCourseX, 3000);
  n.FTargetId = 77;  // a boat that is not here
  EXPECT_FALSE(n.ChooseCourse());
}

TEST_F(NpcBoats, VolleysAtUpToThreeTargetsWithTheTablesElevation) {
  // Kind 5: three shots per target. Aim digits: table, table, lower,
  // higher.
  Boats().SetRandom(std::make_unique<TFixedRandom>(std::deque<int32_t>{0, 0, 6, 2}));
  TMorv_NpcBoat& n = Npc(100000015, 3000, 3300, kOwnId);
  EXPECT_EQ(n.FSizeClass, 3);
  n.FMotion = kBoatIdle;  // standing: it only fires
  Sea(Bytes().u8(60).raw(BoatRecord(41, 2, "sloop", 100, 100, 3350, 3300)).s);
  Sent();
  qel_NowTime += 8001;
  Boats().Tick();
  // Up 300 (direction 0): 290 lies in [290, 351), elevation 39.
  auto shots = Requests(62);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0], testsupport::Hex(Bytes().u8(156).u8(62).u32(100000015).u16(3000).u16(3000).u8(39).u8(3).s));
  // Right 350 (direction 6): 323 <= 350 < 430, elevation 29.
  EXPECT_EQ(shots[1].substr(shots[1].size() - 5), "1D 03") << "the sloop";
  qel_NowTime += 1001;
  Boats().Tick();
  shots = Requests(62);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].substr(shots[0].size() - 5), "1D 03") << "ten lower: 29";
  EXPECT_EQ(shots[1].substr(shots[1].size() - 5), "27 03") << "ten higher: 39";
  qel_NowTime += 1001;
  Boats().Tick();
  EXPECT_EQ(Requests(62).size(), 2u);
  EXPECT_EQ(n.FVolleysDone, 1);
  qel_NowTime += 1001;
  Boats().Tick();
  EXPECT_TRUE(Requests(62).empty()) << "done until the next scan";
  // Nearer than the row's first value: no band, -1.
  EXPECT_EQ(n.ChooseElevation(3000, 3300 - 10), -1);
}

TEST_F(NpcBoats, AWreckIsGoneFourSecondsAfterItSank) {
  TMorv_NpcBoat& n = Npc(100000012, 2500, 2500, 0);
  Sea(Bytes().u8(77).u32(100000012).u8(0).str8("npc").u16(2500).u16(2500).u8(0).s);
  ASSERT_EQ(n.FMotion, kBoatSunk);
  qel_NowTime += 4000;
  n.Draw(0, 0);
  EXPECT_EQ(n.FGone, 0);
  qel_NowTime += 1;
  n.Draw(0, 0);
  EXPECT_EQ(n.FGone, 1);
  Boats().Tick();
  EXPECT_EQ(Boats().IndexOfNpcBoat(100000012), -1);
}

TEST_F(NpcBoats, AnNpcRecordWithAPlayerBoatsIdMakesNothing) {
  // The NPC lists name ids above 100000000; one that names a player's ship
  // would otherwise replace it.
  Sea(Bytes().u8(60).raw(BoatRecord(41, 2, "sloop", 100, 100, 3350, 3300)).s);
  TMorv_Boat* sloop = Boats().BoatById(41);
  ASSERT_NE(sloop, nullptr);
  Sea(Bytes().u8(100).u32(41).u16(500).u16(100).u16(100).u32(0).s);
  Sea(Bytes().u8(101).u32(41).s);
  EXPECT_EQ(Boats().IndexOfNpcBoat(41), -1);
  EXPECT_EQ(Boats().BoatById(41), sloop);
  EXPECT_EQ(sloop->FX, 3350);
}

}  // namespace
