#pragma once
// The scheduled coach and ferry lines: the three route files read once per
// game stage ("dat\CartSta.dat" stations, "dat\CartRoot.dat" lines,
// "dat\CartPath.dat" leg paths) and the fixed tables of the client (legs of
// each line with their maps, the leg taken at each stop and on entering
// each map, station nodes, standing and seat points).
//
// Cart id: route kind x 100 + run number. Position byte: 2k - 1 stands at
// stop k, 2k is between stop k and stop k + 1.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kCartKinds = 6;
constexpr size_t kCartStationRecordSize = 36;
constexpr size_t kCartRouteRecordSize = 572;
constexpr size_t kCartPathRecordSize = 256;
constexpr int kMaxCartStations = 200;
constexpr int kMaxCartRoutes = 150;
constexpr int kMaxCartPathRecords = 150;
constexpr int kMaxCartStops = 30;
constexpr int kMaxCartSegments = 30;
constexpr int kMaxCartPathPoints = 49;

struct TCartPoint {
  int32_t X = 0, Y = 0;
};

struct TCartStation {
  uint16_t Id = 0;
  TCartPoint Stand[2];  // kinds 1 and 5 / kinds 2 and 6
  TCartPoint Exit[2];   // kinds 1, 4 and 5 / kinds 2, 3 and 6
};

struct TCartStop {
  uint16_t Station = 0;
  int32_t Arrival = 0, Departure = 0;
};

struct TCartSegment {
  uint16_t Map = 0;
  uint16_t EntryMinute = 0;
  uint16_t EntryX = 0, EntryY = 0;
};

struct TCartLine {
  int32_t StopCount = 0;  // capped at 30
  std::array<TCartStop, kMaxCartStops> Stops{};
  int32_t SegmentCount = 0;  // capped at 0..30
  std::array<TCartSegment, kMaxCartSegments> Segments{};
};

// One leg of a line: from node, to node and the map it lies on.
struct TCartLeg {
  uint8_t From, To;
  uint16_t Map;
};
// A leg with the direction a vehicle faces on it.
struct TCartLegStart {
  uint8_t From, To, Dir;
};

// The fixed tables, by route kind 1..6 (empty for other kinds).
const std::vector<TCartLeg>& CartLegs(int kind);
const std::vector<TCartLegStart>& CartStopLegs(int kind);
const std::vector<TCartLegStart>& CartSegmentLegs(int kind);
bool IsCartStationNode(int kind, int node);
// The standing point of kinds 3 and 4 at stop 1..12 ((0, 0) otherwise).
TCartPoint CartFixedStandPoint(int kind, int stop);
// Where a passenger on seat 1..20 sits in the inside view of a kind.
TCartPoint CartSeatPoint(int kind, int seat);
// The line's stop count of the fixed tables: 10, 10, 12, 12, 3, 3.
int CartStopCount(int kind);
// The home station of a line: 1 (kinds 1, 2), 4 (3, 4), 14 (5, 6).
uint16_t CartHomeStation(int kind);
inline bool IsFerryKind(int kind) {
  return kind == 5 || kind == 6;
}
// Texts (GBK): the line name, a station name by id 1..19 (empty outside),
// the name of stop n of a line (empty outside).
std::string CartLineName(int kind);
std::string CartStationName(int stationId);
std::string CartStopName(int kind, int stop);

// The route data of the coach manager. Parsing never reads past the bytes
// given: a short file leaves the rest of its table zero.
class TCartRouteData {
 public:
  void ParseStations(const std::string& bytes);
  void ParseRoutes(const std::string& bytes);
  void ParsePaths(const std::string& bytes);
  // Reads "dat\CartSta.dat", then "dat\CartRoot.dat"; a missing file leaves
  // its table empty.
  void LoadStationsAndRoutes();
  void LoadPaths();

  // The 1-based number of the first station record with that id, or -1.
  int32_t StationIndex(int32_t stationId) const;
  const TCartStation* StationRecord(int32_t index) const;
  // The station of stop (position + 1) div 2; 1 when it has no record.
  uint16_t StationOfPosition(uint8_t position, uint8_t kind) const;
  // 2k - 1 for the first stop k with that station (stop 1 only while
  // segmentNo <= 2), 0 when none.
  uint8_t PositionOfStation(uint8_t stationId, uint8_t kind, uint8_t segmentNo) const;
  // The segments of the line that start before the departure of the stop.
  uint8_t SegmentAfterStop(uint8_t kind, uint8_t position, uint8_t stopNo) const;
  // The path of a leg (kind, from, to); null when the pair is no leg.
  const std::vector<TCartPoint>* SelectLegPath(int kind, int from, int to) const;
  // The map a leg lies on; 0 when the pair is no leg.
  static uint16_t LegMap(int kind, int from, int to);

  // Line k (1..150); an empty line for any other number.
  const TCartLine& Line(int kind) const;

  std::vector<TCartStation> FStations;
  std::vector<TCartLine> FLines;  // FLines[k - 1] is route kind k
  // Paths by kind 1..6 and leg number 1.. (index 0 unused).
  std::array<std::vector<std::vector<TCartPoint>>, kCartKinds + 1> FPaths;

 private:
  void StoreLegPath(int kind, int leg, std::vector<TCartPoint> points);
  // The points of one path record (count of them, after its header).
  static std::vector<TCartPoint> CopyLegPoints(const uint8_t* record, int count);
};
