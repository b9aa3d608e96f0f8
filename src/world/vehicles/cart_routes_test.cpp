// The route files read into the coach manager's tables, and the lookups on
// them: stations of positions, positions of stations, the segment counter
// after a stop and the leg paths.
#include "world/vehicles/cart_routes.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "world/vehicles/cart_fixture.h"

namespace {

using namespace cartfixture;

// Line 1 of the sample: stop k at station 10 + k, leaving at minute 10 k;
// segment j entered at minute 10 j + 5.
std::string LineOne() {
  std::vector<StopSpec> stops;
  for (int k = 1; k <= 10; ++k)
    stops.push_back({static_cast<uint16_t>(k == 10 ? 1 : k == 1 ? 1 : 10 + k), 10 * k - 2, 10 * k});
  std::vector<SegmentSpec> segs;
  for (int j = 1; j <= 18; ++j)
    segs.push_back({static_cast<uint16_t>(1000 + j), static_cast<uint16_t>(10 * j + 5), 0, 0});
  return Route(stops, segs);
}

std::string StationsFor(std::initializer_list<uint16_t> ids) {
  std::vector<std::string> r;
  for (uint16_t id : ids) r.push_back(Station(id, {id, 1}, {id, 2}, {id, 3}, {id, 4}));
  return File(r);
}

TEST(CartRoutes, LaterPathRecordWinsAndStrayRecordsChangeNothing) {
  TCartRouteData d;
  d.ParsePaths(File({Path(1, 2, Line(0, 0, 5, 10)), Path(7, 2, Line(0, 0, 3, 10)),
                     Path(1, 0, Line(0, 0, 3, 10)), Path(1, 28, Line(0, 0, 3, 10)),
                     Path(1, 2, Line(100, 7, 3, 10))}));
  // Leg 2 of kind 1 is 3-4.
  const std::vector<TCartPoint>* p = d.SelectLegPath(1, 3, 4);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->size(), 3u) << "the later record's count wins";
  EXPECT_EQ((*p)[0].X, 100);
  EXPECT_EQ((*p)[2].X, 120);
  EXPECT_EQ((*p)[2].Y, 7);
  // Kind 7, leg 0 and a leg number past kind 1's 27 legs stored nothing.
  for (int kind = 1; kind <= 6; ++kind)
    for (const TCartLeg& leg : CartLegs(kind)) {
      if (!(kind == 1 && leg.From == 3)) {
        EXPECT_TRUE(d.SelectLegPath(kind, leg.From, leg.To)->empty());
      }
    }
  EXPECT_EQ(d.SelectLegPath(1, 2, 3), nullptr) << "2-3 is no leg of kind 1";
  EXPECT_EQ(d.SelectLegPath(7, 1, 2), nullptr);
}

TEST(CartRoutes, CountsAreCutToTheTablesAndShortFilesLeaveZeros) {
  TCartRouteData d;
  // 60 points announced, 49 fit in the record.
  std::vector<TCartPoint> many = Line(0, 0, 49, 1);
  d.ParsePaths(File({Path(2, 1, many, 60)}));
  EXPECT_EQ(d.SelectLegPath(2, 1, 2)->size(), 49u);
  EXPECT_EQ(d.SelectLegPath(2, 1, 2)->back().X, 48);

  // Stop count 40 and segment counts of -3 and 31 are capped.
  d.ParseRoutes(File(
      {Route({{1, 0, 5}}, {{2000, 1, 0, 0}}, -3, 40), Route({{1, 0, 5}}, {{2000, 1, 0, 0}}, 31)}));
  EXPECT_EQ(d.Line(1).StopCount, 30);
  EXPECT_EQ(d.Line(1).SegmentCount, 0);
  EXPECT_EQ(d.Line(2).SegmentCount, 30);
  EXPECT_EQ(d.Line(3).StopCount, 0) << "a line without a record is empty";

  // Three stations announced, one and a half there: the rest reads zero.
  std::string stations = StationsFor({5, 6});
  stations.resize(4 + 36 + 20);
  stations.replace(0, 4, Bytes().u32(3).s);
  d.ParseStations(stations);
  ASSERT_EQ(d.FStations.size(), 3u);
  EXPECT_EQ(d.FStations[1].Id, 6);
  EXPECT_EQ(d.FStations[1].Stand[0].X, 0) << "cut off before offset 20";
  EXPECT_EQ(d.FStations[2].Id, 0);
  // A negative count reads nothing.
  d.ParseStations(Bytes().u32(0xFFFFFFFF).raw(StationsFor({5})).s);
  EXPECT_TRUE(d.FStations.empty());
}

TEST(CartRoutes, StationRecordsKeepTheirPointsByKindPair) {
  TCartRouteData d;
  d.ParseStations(File({Station(5, {101, 102}, {103, 104}, {105, 106}, {107, 108})}));
  const TCartStation* s = d.StationRecord(d.StationIndex(5));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Stand[0].X, 101);
  EXPECT_EQ(s->Stand[1].Y, 104);
  EXPECT_EQ(s->Exit[0].X, 105);
  EXPECT_EQ(s->Exit[1].Y, 108);
  EXPECT_EQ(d.StationIndex(9), -1);
}

TEST(CartRoutes, PositionsAndStations) {
  TCartRouteData d;
  d.ParseStations(StationsFor({1, 12, 13, 14}));
  d.ParseRoutes(File({LineOne()}));
  // The home station is stop 1 until the run has passed two segments, then
  // the last stop.
  for (uint8_t seg : {0, 1, 2}) EXPECT_EQ(d.PositionOfStation(1, 1, seg), 1) << int(seg);
  EXPECT_EQ(d.PositionOfStation(1, 1, 3), 19);
  EXPECT_EQ(d.PositionOfStation(13, 1, 5), 5);
  EXPECT_EQ(d.PositionOfStation(99, 1, 0), 0);
  // An even position names the stop it has left.
  EXPECT_EQ(d.StationOfPosition(4, 1), 12);
  EXPECT_EQ(d.StationOfPosition(5, 1), 13);
  EXPECT_EQ(d.StationOfPosition(7, 1), 14);
  EXPECT_EQ(d.StationOfPosition(9, 1), 1) << "stop 5's station 15 has no record";
  EXPECT_EQ(d.StationOfPosition(0, 1), 1);
  EXPECT_EQ(d.StationOfPosition(61, 1), 1) << "stop 31 names no stop";
}

TEST(CartRoutes, SegmentAfterStop) {
  TCartRouteData d;
  d.ParseRoutes(File({LineOne()}));
  // Stop 1 leaves at minute 10, before segment 1's entry at 15.
  EXPECT_EQ(d.SegmentAfterStop(1, 0, 0), 0);
  EXPECT_EQ(d.SegmentAfterStop(1, 1, 0), 0);
  // Stop 3 leaves at 30: segments 1 (15) and 2 (25) come before it.
  EXPECT_EQ(d.SegmentAfterStop(1, 5, 0), 2);
  EXPECT_EQ(d.SegmentAfterStop(1, 6, 0), 2) << "an even position uses the stop it left";
  EXPECT_EQ(d.SegmentAfterStop(1, 0, 3), 2);
  // Stop 10 leaves at 100, after segment 9 (95): 9 before it.
  EXPECT_EQ(d.SegmentAfterStop(1, 19, 0), 9);
  // A line with no later segment gives its count.
  d.ParseRoutes(File({Route({{1, 0, 500}}, {{2000, 15, 0, 0}, {2000, 25, 0, 0}})}));
  EXPECT_EQ(d.SegmentAfterStop(1, 1, 0), 2);
}

TEST(CartRoutes, FixedTablesAgreeWithEachOther) {
  for (int kind = 1; kind <= 6; ++kind) {
    // Every stop and segment leg is a leg of the line.
    for (const auto* table : {&CartStopLegs(kind), &CartSegmentLegs(kind)})
      for (const TCartLegStart& s : *table)
        EXPECT_NE(TCartRouteData::LegMap(kind, s.From, s.To), 0)
            << kind << " " << int(s.From) << "-" << int(s.To);
    // Stop legs start on station nodes, except the last stop's.
    const auto& stops = CartStopLegs(kind);
    for (size_t k = 0; k + 1 < stops.size(); ++k)
      EXPECT_TRUE(IsCartStationNode(kind, stops[k].From));
  }
  EXPECT_EQ(CartStopCount(3), 12);
  EXPECT_EQ(TCartRouteData::LegMap(1, 33, 34), 2000);
  EXPECT_EQ(TCartRouteData::LegMap(2, 13, 14), 2000);
  EXPECT_EQ(CartSeatPoint(4, 20).X, 276);
  EXPECT_EQ(CartSeatPoint(6, 1).X, 610);
  EXPECT_EQ(CartFixedStandPoint(4, 11).X, 454);
  EXPECT_EQ(plat::GbkToUtf8(CartStopName(1, 8)), "华 山 站");
  EXPECT_EQ(plat::GbkToUtf8(CartStationName(19)), "回族市集");
  EXPECT_EQ(CartStationName(20), "");
}

}  // namespace
