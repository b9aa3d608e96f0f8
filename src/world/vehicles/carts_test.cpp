// Coaches and ferries: driving along a leg, the countdown, placing a
// vehicle between stops from the timetable, message 185, the click rules
// and the alight request.
#include "world/vehicles/carts.h"

#include <gtest/gtest.h>

#include "world/lists/group_list.h"
#include "world/vehicles/cart_fixture.h"

namespace {

using namespace cartfixture;

// The real stations of line 1, stop 1 first.
constexpr uint16_t kLineOneStations[10] = {1, 10, 2, 3, 18, 4, 19, 5, 17, 1};

class Carts : public CartWorld {
 protected:
  void SetUp() override {
    CartWorld::SetUp();
    // Line 1: stop k arrives at 100 k - 10 and leaves at 100 k; segment j
    // is entered at 100 j + 50 on map 1000 + j, except the two maps the
    // tests look at: segment 1 (map 7000) at 40, segment 2 (map 8000) at
    // 70, segment 13 (map 2000) at 750.
    std::vector<StopSpec> stops;
    for (int k = 1; k <= 10; ++k) stops.push_back({kLineOneStations[k - 1], 100 * k - 10, 100 * k});
    std::vector<SegmentSpec> segs;
    for (int j = 1; j <= 18; ++j)
      segs.push_back({static_cast<uint16_t>(1000 + j), static_cast<uint16_t>(100 * j + 50), 0, 0});
    segs[0] = {7000, 40, 0, 0};
    segs[1] = {8000, 70, 0, 0};
    segs[12] = {2000, 750, 1500, 900};  // 33-34 enters the sample map
    std::string lines = File({Route(stops, segs), Route({}, {}), Route({}, {}), Route({}, {}),
                              Route({}, {}), Route({}, {})});
    carts->ParseRoutes(lines);
    carts->ParseStations(File({Station(5, {1000, 800}, {1100, 800}, {990, 850}, {1110, 850}),
                               Station(1, {300, 300}, {320, 300}, {310, 350}, {330, 350})}));
    // Every leg of every line: ten points 10 px apart from (1000 + 100 x
    // leg number, 500).
    std::vector<std::string> paths;
    for (int kind = 1; kind <= 6; ++kind)
      for (size_t leg = 1; leg <= CartLegs(kind).size(); ++leg)
        paths.push_back(Path(static_cast<uint8_t>(kind), static_cast<uint8_t>(leg),
                             Line(static_cast<int32_t>(1000 + 100 * leg), 500, 10, 10)));
    carts->ParsePaths(File(paths));
    Own().SetX(1000);
    Own().SetY(800);
  }
  // A standing coach of line 1 at stop 8 (station 5).
  TMorv_Cart& Standing(int32_t id = 108) {
    Dispatch(Bytes().u8(1).u16(id).u8(15).u8(0).s);
    return Cart(id);
  }
  void Step(uint32_t ms) {
    qel_NowTime += ms;
    carts->Tick();
  }
};

TEST_F(Carts, AStepRunsAtItsSpeedRaisesOddPointsAndNeverOvershoots) {
  const int slot = carts->ObtainCart(101);
  TMorv_Cart& c = *carts->GetCart(slot);
  carts->ParsePaths(File({Path(1, 1, {{100, 51}, {200, 51}, {300, 51}})}));
  c.FFromNode = 1;
  c.FToNode = 2;
  c.FX = c.FTargetX = c.FStartX = 100;
  c.FY = c.FTargetY = c.FStartY = 51;
  c.FPointNo = 1;
  c.FMoving = 1;
  Step(0);  // the step to (200, 51) begins
  EXPECT_EQ(c.FTargetX, 200);
  EXPECT_EQ(c.FDir, 6);
  Step(143);  // half of 100 px at 700 px per 2 s
  EXPECT_EQ(c.FX, 151) << "150 + 51 is odd";
  Step(1000);  // a late frame ends on the point and starts the next step
  EXPECT_EQ(c.FX, 200);
  EXPECT_EQ(c.FTargetX, 300);
  Step(20);
  EXPECT_GT(c.FX, 200);
  Step(1000);
  EXPECT_EQ(c.FX, 300);
  EXPECT_EQ(c.FMoving, 0) << "the leg is done";
  // A leg that is no leg of the line: it stops without moving.
  c.FFromNode = 2;
  c.FToNode = 3;
  c.FTargetX = c.FStartX = 300;
  c.FMoving = 1;
  Step(20);
  EXPECT_EQ(c.FMoving, 0);
  EXPECT_EQ(c.FX, 300);
}

TEST_F(Carts, TheRiddenVehicleCarriesTheViewAndTheOwnManUnlessTheInsideIsShown) {
  TMorv_Cart& c = Standing();
  role->FGetOnCartID = 108;
  Dispatch(Bytes().u8(3).u16(108).u8(5).s);
  for (int i = 0; i < 5; ++i) {
    Step(20);
    EXPECT_EQ(mapCtrl.FViewX, c.FX - 400);
    EXPECT_EQ(mapCtrl.FViewY, c.FY - 270);
    EXPECT_EQ(Own().FX, c.FX);
  }
  EXPECT_EQ(carts->FRiddenX, c.FX);
  carts->FInsideView = true;
  Own().SetX(5);
  Step(20);
  EXPECT_EQ(Own().FX, 5);
  EXPECT_EQ(carts->FRiddenX, c.FX);
}

TEST_F(Carts, TheCountdownRunsOnlyWhileTheVehicleIsDrawn) {
  TMorv_Cart& c = Standing();
  c.FCountdown = 30;
  c.FCountTime = qel_NowTime;
  Step(1001);
  EXPECT_EQ(c.FCountdown, 30);
  c.Draw(0, 0);
  EXPECT_EQ(c.FCountdown, 29);
  c.Draw(0, 0);
  EXPECT_EQ(c.FCountdown, 29) << "one second a step";
  // Only the ground map draws it.
  scene.kind = 1;
  Step(1001);
  c.Draw(0, 0);
  EXPECT_EQ(c.FCountdown, 29);
}

TEST_F(Carts, AVehicleBetweenStopsIsPutOnTheLegOfTheCurrentMapByTheTimetable) {
  // Kind 1 between stops 1 and 2: legs 1-2 (5000), 3-4 (7000), 5-6 (8000).
  struct Case {
    uint16_t map;
    int32_t reference;
    uint8_t from, to;
  };
  for (const Case& k : {Case{5000, 40, 1, 2}, Case{7000, 70, 3, 4}, Case{8000, 190, 5, 6}}) {
    scene.map = k.map;
    // On time: the vehicle is due at the end of its leg now.
    scene.minutes = k.reference;
    carts->Clear();
    Dispatch(Bytes().u8(1).u16(100).u8(2).u8(0).s);
    TMorv_Cart& c = Cart(100);
    EXPECT_EQ(c.FFromNode, k.from) << k.map;
    EXPECT_EQ(c.FToNode, k.to) << k.map;
    EXPECT_EQ(c.FPointNo, 10) << k.map << ": the last point";
    EXPECT_EQ(c.FMoving, 1);
    EXPECT_EQ(c.FBoarding, 0);
    // A minute earlier it is 1521 px away, more than the whole leg.
    scene.minutes = k.reference - 1;
    carts->Clear();
    Dispatch(Bytes().u8(1).u16(100).u8(2).u8(0).s);
    EXPECT_EQ(Cart(100).FPointNo, 5) << k.map << ": h div 2 + 1";
    // Late: the last point.
    scene.minutes = k.reference + 30;
    carts->Clear();
    Dispatch(Bytes().u8(1).u16(100).u8(2).u8(0).s);
    EXPECT_EQ(Cart(100).FPointNo, 10) << k.map;
  }
  // A map the run does not cross between the stops: it stays unplaced.
  scene.map = 2000;
  carts->Clear();
  Dispatch(Bytes().u8(1).u16(100).u8(2).u8(0).s);
  EXPECT_EQ(Cart(100).FMoving, 0);
  // Stops 10 and 11 of a 10-stop line: nothing qualifies.
  Dispatch(Bytes().u8(1).u16(101).u8(20).u8(0).s);
  EXPECT_EQ(Cart(101).FMoving, 0);
  // Ferry 6 between stops 1 and 2 seen from 9809; coach 4 between stops 2
  // and 3 seen from 5000 (lines without records: R = 0).
  scene.map = 9809;
  Dispatch(Bytes().u8(1).u16(600).u8(2).u8(0).s);
  EXPECT_EQ(Cart(600).FFromNode, 3);
  EXPECT_EQ(Cart(600).FToNode, 4);
  EXPECT_EQ(Cart(600).FFrameDelay, 120);
  scene.map = 5000;
  Dispatch(Bytes().u8(1).u16(400).u8(4).u8(0).s);
  EXPECT_EQ(Cart(400).FFromNode, 8);
  EXPECT_EQ(Cart(400).FToNode, 9);
}

TEST_F(Carts, TheBackwardSearchCountsWholePixels) {
  const std::vector<TCartPoint> tenPx = Line(0, 0, 6, 10);  // h = 5
  EXPECT_EQ(carts->PointAtDistanceFromEnd(tenPx, 25), 3) << "sums 10, 20, 30: h - 2";
  EXPECT_EQ(carts->PointAtDistanceFromEnd(tenPx, 0), 5);
  EXPECT_EQ(carts->PointAtDistanceFromEnd(tenPx, -40), 5);
  EXPECT_EQ(carts->PointAtDistanceFromEnd(tenPx, 51), 2) << "none reaches it: h div 2";
  EXPECT_EQ(carts->PointAtDistanceFromEnd({{7, 7}}, 10), 0);
  // A one-point leg: placed on it, stopped on the next frame.
  carts->ParsePaths(File({Path(1, 1, {{70, 80}})}));
  const int slot = carts->ObtainCart(100);
  carts->PlaceAtLegPoint(slot, {1, 2, 0}, 0);
  TMorv_Cart& c = *carts->GetCart(slot);
  EXPECT_EQ(c.FX, 70);
  Step(20);
  EXPECT_EQ(c.FMoving, 0);
  EXPECT_EQ(c.FX, 70);
}

TEST_F(Carts, StandingDepartingArrivingAndGone) {
  const int32_t other = 30001;
  Tqel_Man& man = *mans->GetMan(mans->AddMan(other));
  // Two passengers, then an entry with seat 21 that ends the list, then a
  // second vehicle.
  Dispatch(Bytes()
               .u8(1)
               .u16(108)
               .u8(15)
               .u8(3)
               .u32(kOwnId)
               .u8(3)
               .u32(other)
               .u8(4)
               .u32(30002)
               .u8(21)
               .u16(205)
               .u8(15)
               .u8(0)
               .s);
  TMorv_Cart& c = Cart(108);
  EXPECT_EQ(c.FX, 1000) << "the first standing point for kind 1";
  EXPECT_EQ(c.FY, 800);
  EXPECT_EQ(c.FFromNode, 34);
  EXPECT_EQ(c.FDir, 5);
  EXPECT_EQ(c.FStation, 5);
  EXPECT_EQ(c.FBoarding, 1);
  EXPECT_EQ(c.FSeats[2], kOwnId);
  EXPECT_EQ(c.FSeats[3], other);
  EXPECT_EQ(c.OccupiedSeats(), 2);
  EXPECT_EQ(man.FCartID, 108);
  EXPECT_EQ(man.FX, CartSeatPoint(1, 4).X) << "seated at the inside view's point";
  // Line 2 has no stops in its record: stop 8 falls back to station 1,
  // whose second point kind 2 takes.
  EXPECT_EQ(Cart(205).FX, 320);
  EXPECT_EQ(Cart(205).FPicture, 42104);

  Dispatch(Bytes().u8(3).u16(108).u8(5).s);
  EXPECT_EQ(c.FMoving, 1);
  EXPECT_EQ(c.FBoarding, 0);
  EXPECT_TRUE(carts->FTravelScenery);
  Dispatch(Bytes().u8(3).u16(999).u8(5).s);  // unknown: ignored
  EXPECT_EQ(carts->FCount, 2);

  // Arriving at station 5 again: the listed passenger gets off at the exit.
  // The own man, seated in the inside view's place, stands by the stop.
  Own().SetX(1000);
  Own().SetY(800);
  Dispatch(Bytes().u8(2).u16(108).u8(5).u32(other).u8(4).s);
  EXPECT_EQ(c.FMoving, 0);
  EXPECT_EQ(c.FCountdown, 30);
  EXPECT_EQ(c.FSeats[3], 0);
  EXPECT_EQ(man.FCartID, 0);
  EXPECT_EQ(man.FX, 990);
  ASSERT_FALSE(notices.lines.empty());
  EXPECT_EQ(notices.lines.back(), "京华上行线的华山站已靠站，请把握时间上下车");

  Dispatch(Bytes().u8(7).u16(108).s);
  EXPECT_EQ(carts->IndexOfCart(108), -1);
  EXPECT_EQ(carts->FCount, 1);
  EXPECT_EQ(carts->FHighCount, 2) << "slot 0 freed below a used slot";
  Dispatch(Bytes().u8(7).u16(205).s);
  EXPECT_EQ(carts->FHighCount, 0);
}

TEST_F(Carts, AnUnknownVehicleArrivingIsMadeAndARunEndsAtItsHome) {
  Own().SetX(300);
  Own().SetY(300);
  // Station 1 is stop 1; the segments before stop 1's departure (minute
  // 100) count as passed, so the run is over at its home station.
  Dispatch(Bytes().u8(2).u16(107).u8(1).u32(kOwnId).u8(2).s);
  TMorv_Cart& c = Cart(107);
  EXPECT_EQ(c.FSegmentNo, 2);
  EXPECT_EQ(c.FInService, 0);
  EXPECT_EQ(c.FX, 300);
  EXPECT_EQ(Own().FX, 310) << "off at the station's first exit point";
  ASSERT_FALSE(notices.lines.empty());
  EXPECT_EQ(notices.lines.back(), "京华上行线的第 7 班车已到终点站");
  // Too far away for the notice.
  notices.lines.clear();
  Own().SetX(800);
  Dispatch(Bytes().u8(2).u16(107).u8(1).s);
  EXPECT_TRUE(notices.lines.empty());
}

TEST_F(Carts, SeatsTakenAndLeftAndTheAnswers) {
  TMorv_Cart& c = Standing();
  const int32_t other = 30001;
  mans->AddMan(other);
  carts->FBoardPending = true;
  Dispatch(Bytes().u8(4).u16(108).u8(0).u32(kOwnId).u8(1).u32(other).u8(2).u32(30002).u8(5).s);
  EXPECT_EQ(role->FGetOnCartID, 108);
  EXPECT_FALSE(carts->FBoardPending);
  EXPECT_EQ(stage.calls, std::vector<std::string>{"scene 0007"});
  EXPECT_EQ(c.OccupiedSeats(), 3);
  // Riding with one fellow in view: his id alone (the own role and the
  // passenger out of view left out).
  EXPECT_EQ(carts->GetPassengerList(), Bytes().u8(1).u32(other).s);
  // Sub-code 5 frees every seat holding the id, two of them here.
  c.FSeats[7] = other;
  c.FSeats[4] = 0;
  Dispatch(Bytes().u8(5).u16(108).u32(other).s);
  EXPECT_EQ(c.OccupiedSeats(), 1);
  EXPECT_EQ(carts->GetPassengerList(), Bytes().u8(0).s);
  Dispatch(Bytes().u8(5).u16(108).u32(kOwnId).s);
  EXPECT_EQ(role->FGetOnCartID, 0);
  EXPECT_EQ(carts->GetPassengerList(), Bytes().u8(0).s) << "riding nothing";

  // The answers.
  struct Answer {
    std::string body;
    const char* notice;  // "" for none
  };
  for (const Answer& a :
       {Answer{Bytes().u8(8).s, "马车空位不足"}, Answer{Bytes().u8(9).s, "上车失败"},
        Answer{Bytes().u8(10).s, "下车失败"}, Answer{Bytes().u8(11).u8(1).s, "买票成功"},
        Answer{Bytes().u8(11).u8(2).s, "买票失败"}, Answer{Bytes().u8(11).u8(3).s, ""},
        Answer{Bytes().u8(12).s, ""}}) {
    notices.lines.clear();
    carts->FBoardPending = true;
    Dispatch(a.body);
    EXPECT_EQ(notices.lines.empty() ? "" : notices.lines.back(), a.notice);
  }
  // A refusal for want of room ends the pending request like a failure.
  Dispatch(Bytes().u8(8).s);
  EXPECT_FALSE(carts->FBoardPending);
}

TEST_F(Carts, MalformedMessagesKeepWhatCameBefore) {
  // A negative id ends the list; a short entry too.
  Dispatch(Bytes().u8(6).u16(113).u8(26).u32(30001).u8(1).u32(0xFFFFFFFF).u8(2).u32(30003).u8(3).s);
  EXPECT_EQ(Cart(113).OccupiedSeats(), 1);
  Dispatch(Bytes().u8(4).u16(113).u8(0).u32(30004).u8(4).u16(7).s);
  EXPECT_EQ(Cart(113).OccupiedSeats(), 2);
  // A vehicle entry cut inside its passengers: what is whole is kept.
  Dispatch(Bytes().u8(1).u16(108).u8(15).u8(3).u32(30005).u8(1).u16(1).s);
  EXPECT_EQ(Cart(108).OccupiedSeats(), 1);
  // Kinds outside 1..6 make no vehicle; cut bodies raise at the reader.
  Dispatch(Bytes().u8(1).u16(700).u8(1).u8(0).u16(5).u8(1).u8(0).s);
  EXPECT_EQ(carts->IndexOfCart(700), -1);
  EXPECT_EQ(carts->IndexOfCart(5), -1);
  EXPECT_ANY_THROW(Dispatch(Bytes().u8(2).u16(108).s));
  EXPECT_ANY_THROW(Dispatch(std::string()));
  // A 101st vehicle is dropped.
  carts->Clear();
  for (int i = 0; i < 100; ++i) ASSERT_GE(carts->ObtainCart(100 + i % 100 + 100 * (i / 100)), 0);
  EXPECT_EQ(carts->ObtainCart(300), -1);
  EXPECT_EQ(carts->FCount, 100);
}

TEST_F(Carts, AVehicleDrivingInEntersAtItsSegmentOfTheMap) {
  // Kind 1 between stops 7 and 8 (position 14): segment 13 (33-34) lies on
  // map 2000.
  Dispatch(Bytes().u8(6).u16(109).u8(14).u32(kOwnId).u8(9).s);
  TMorv_Cart& c = Cart(109);
  EXPECT_EQ(c.FX, 1500);
  EXPECT_EQ(c.FY, 900);
  EXPECT_EQ(c.FFromNode, 33);
  EXPECT_EQ(c.FToNode, 34);
  EXPECT_EQ(c.FSegmentNo, 14);
  EXPECT_EQ(c.FMoving, 1);
  EXPECT_EQ(role->FGetOnCartID, 109) << "the own role rides in";
  EXPECT_EQ(mapCtrl.FViewX, 1100);
  EXPECT_EQ(Own().FX, 1500);
  EXPECT_EQ(stage.calls, std::vector<std::string>{"hide"});
  // It drives the leg's points and stops at its end, stop 8's node: no
  // border wait, and the coach's travel scenery ends.
  for (int i = 0; i < 300; ++i) Step(20);
  EXPECT_EQ(c.FMoving, 0);
  EXPECT_EQ(c.FX, 1000 + 100 * 20 + 90) << "the last point of leg 20 (33-34)";
  EXPECT_FALSE(carts->FTravelScenery);
  EXPECT_EQ(stage.calls, std::vector<std::string>{"hide"});
  // From stop 8 it drives 34-35, which ends at the map's border.
  Dispatch(Bytes().u8(2).u16(109).u8(5).s);
  Dispatch(Bytes().u8(3).u16(109).u8(5).s);
  for (int i = 0; i < 600; ++i) Step(20);
  EXPECT_EQ(c.FToNode, 35);
  EXPECT_EQ(c.FMoving, 0);
  EXPECT_EQ(stage.calls.back(), "border");
}

class CartClicks : public Carts {
 protected:
  void SetUp() override {
    Carts::SetUp();
    Item(38001, 20);
    Item(38002, 20);
    Item(38101, 20);
  }
  std::string Click(TMorv_Cart& c) {
    notices.lines.clear();
    stage.calls.clear();
    c.Click();
    if (!notices.lines.empty()) return notices.lines.back();
    return stage.calls.empty() ? "" : stage.calls.back();
  }
  std::unique_ptr<Tqel_Group> team;
  void LeadTeamOf(int members) {
    team = std::make_unique<Tqel_Group>(kOwnId, "t");
    team->FMemberCount = static_cast<uint8_t>(members);
    for (int k = 0; k < members; ++k) team->FMemberIds[static_cast<size_t>(k)] = 40000 + k;
    Own().FGroup = team.get();
  }
};

TEST_F(CartClicks, TheRefusalsInTheirOrder) {
  TMorv_Cart& c = Standing();
  EXPECT_EQ(Click(c), "身上无此路线的车票");
  role->AddItem(38002, 0, 1, 0);
  EXPECT_EQ(Click(c), "身上无此路线的车票") << "a ticket of line 2";
  role->AddItem(38001, 0, 1, 0);
  EXPECT_EQ(Click(c), "goal 108 1 5");
  carts->FBoardPending = true;
  EXPECT_EQ(Click(c), "") << "a request on its way";
  carts->FBoardPending = false;

  // 500 px away is near enough, 501 not.
  Own().SetX(1000 + 300);
  Own().SetY(800 + 400);
  EXPECT_EQ(Click(c), "goal 108 1 5");
  Own().SetY(800 + 401);
  EXPECT_EQ(Click(c), "距离太远无法上车");
  Own().SetX(1000);
  Own().SetY(800);

  // 18 seats taken: a leader of three has no room, a leader of two has.
  for (int s = 0; s < 18; ++s) c.FSeats[static_cast<size_t>(s)] = 50000 + s;
  LeadTeamOf(3);
  EXPECT_EQ(Click(c), "座位已满");
  LeadTeamOf(2);
  EXPECT_EQ(Click(c), "goal 108 1 5");
  Own().FGroup = nullptr;
  c.FSeats.fill(0);

  c.FInService = 0;
  EXPECT_EQ(Click(c), "此班车已到终点站，请搭下一班");
  c.FInService = 1;
  c.FBoarding = 0;
  EXPECT_EQ(Click(c), "还未靠站请稍候");
  c.FMoving = 1;
  EXPECT_EQ(Click(c), "龙马公车，绝对安全");
  role->FGetOnCartID = 205;
  EXPECT_EQ(Click(c), "") << "riding another vehicle";
  // The own moving vehicle opens its inside view.
  role->FGetOnCartID = 108;
  EXPECT_EQ(Click(c), "show 下车");
  EXPECT_TRUE(carts->FInsideView);
  // Standing with boarding open, the rider is asked whether to get off.
  c.FMoving = 0;
  c.FBoarding = 1;
  EXPECT_EQ(Click(c), "");
  EXPECT_EQ(stage.question, "确定要在此站下车？");
}

TEST_F(CartClicks, TheAlightRequestNamesTheOwnSeatAndTheMembers) {
  TMorv_Cart& c = Standing();
  role->FGetOnCartID = 108;
  carts->FInsideView = true;
  carts->AlightButtonClicked();
  ASSERT_TRUE(stage.answer);
  stage.answer(true);
  EXPECT_EQ(testsupport::Hex(Sent().at(0)),
            testsupport::Hex(Bytes().u8(153).u8(2).u16(108).u8(5).u8(21).s))
      << "no seat: 21";
  EXPECT_FALSE(carts->FInsideView);
  c.FSeats[6] = kOwnId;
  c.FSeats[0] = 40001;
  c.FSeats[9] = 40001;
  LeadTeamOf(2);
  carts->ConfirmAlight(true);
  EXPECT_EQ(testsupport::Hex(Sent().at(0)), testsupport::Hex(Bytes()
                                                                 .u8(153)
                                                                 .u8(4)
                                                                 .u16(108)
                                                                 .u8(5)
                                                                 .u32(kOwnId)
                                                                 .u8(7)
                                                                 .u32(40001)
                                                                 .u8(1)
                                                                 .u32(40001)
                                                                 .u8(10)
                                                                 .s));
  carts->ConfirmAlight(false);
  EXPECT_TRUE(Sent().empty());
  // A moving vehicle: wait for the stop.
  c.FMoving = 1;
  notices.lines.clear();
  carts->AskAlight();
  EXPECT_EQ(notices.lines.back(), "还未靠站请稍候");
}

}  // namespace
