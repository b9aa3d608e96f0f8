#include "world/vehicles/cart_routes.h"

#include <algorithm>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/place_tables.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace {

using Legs = std::vector<TCartLeg>;
using Starts = std::vector<TCartLegStart>;

const std::array<Legs, kCartKinds + 1> kLegs = {
    Legs{},
    Legs{{1, 2, 5000},   {3, 4, 7000},   {5, 6, 8000},   {6, 7, 8000},   {8, 9, 7000},
         {10, 11, 4000}, {11, 12, 4000}, {13, 14, 3000}, {15, 16, 9351}, {16, 17, 9351},
         {17, 18, 9351}, {19, 20, 3000}, {21, 22, 1000}, {23, 24, 6000}, {24, 25, 6000},
         {26, 27, 9352}, {27, 28, 9352}, {29, 30, 6000}, {31, 32, 1000}, {33, 34, 2000},
         {34, 35, 2000}, {36, 37, 5000}, {38, 39, 9151}, {40, 41, 9350}, {41, 42, 9350},
         {43, 44, 9151}, {45, 46, 5000}},
    Legs{{1, 2, 5000},   {3, 4, 9151},   {5, 6, 9350},   {6, 7, 9350},   {8, 9, 9151},
         {10, 11, 5000}, {12, 13, 2000}, {13, 14, 2000}, {15, 16, 1000}, {17, 18, 6000},
         {19, 20, 9352}, {20, 21, 9352}, {22, 23, 6000}, {23, 24, 6000}, {25, 26, 1000},
         {27, 28, 3000}, {29, 30, 9351}, {30, 31, 9351}, {31, 32, 9351}, {33, 34, 3000},
         {35, 36, 4000}, {36, 37, 4000}, {38, 39, 7000}, {40, 41, 8000}, {41, 42, 8000},
         {43, 44, 7000}, {45, 46, 5000}},
    Legs{{1, 2, 6000},   {2, 3, 6000},   {4, 5, 1000},   {5, 6, 1000},   {7, 8, 3000},
         {9, 10, 9351},  {10, 11, 9351}, {12, 13, 3000}, {14, 15, 4000}, {15, 16, 4000},
         {17, 18, 7000}, {18, 19, 7000}, {20, 21, 8000}, {21, 22, 8000}, {22, 23, 8000},
         {24, 25, 7000}, {26, 27, 5000}, {27, 28, 5000}, {28, 29, 5000}, {30, 31, 2000},
         {31, 32, 2000}, {33, 34, 1000}, {35, 36, 6000}},
    Legs{{1, 2, 6000},   {3, 4, 1000},   {5, 6, 2000},   {6, 7, 2000},   {8, 9, 5000},
         {9, 10, 5000},  {10, 11, 5000}, {12, 13, 7000}, {14, 15, 8000}, {15, 16, 8000},
         {16, 17, 8000}, {18, 19, 7000}, {19, 20, 7000}, {21, 22, 4000}, {22, 23, 4000},
         {24, 25, 3000}, {26, 27, 9351}, {27, 28, 9351}, {29, 30, 3000}, {31, 32, 1000},
         {32, 33, 1000}, {34, 35, 6000}, {35, 36, 6000}},
    Legs{{1, 2, 9804},
         {3, 4, 9809},
         {5, 6, 9819},
         {7, 8, 9853},
         {8, 9, 9853},
         {10, 11, 9819},
         {12, 13, 9809},
         {14, 15, 9804}},
    Legs{{1, 2, 9804},
         {3, 4, 9809},
         {5, 6, 9819},
         {7, 8, 9854},
         {8, 9, 9854},
         {10, 11, 9819},
         {12, 13, 9809},
         {14, 15, 9804}},
};

const std::array<Starts, kCartKinds + 1> kStopLegs = {
    Starts{},
    Starts{{1, 2, 5},
           {6, 7, 0},
           {11, 12, 3},
           {16, 17, 5},
           {17, 18, 3},
           {24, 25, 6},
           {27, 28, 5},
           {34, 35, 5},
           {41, 42, 3},
           {1, 2, 1}},
    Starts{{1, 2, 3},
           {6, 7, 3},
           {13, 14, 3},
           {20, 21, 5},
           {23, 24, 6},
           {30, 31, 6},
           {31, 32, 7},
           {36, 37, 7},
           {41, 42, 6},
           {1, 2, 7}},
    Starts{{1, 2, 3},
           {2, 3, 4},
           {5, 6, 6},
           {10, 11, 7},
           {15, 16, 4},
           {18, 19, 2},
           {21, 22, 4},
           {22, 23, 7},
           {27, 28, 5},
           {28, 29, 2},
           {31, 32, 4},
           {1, 2, 1}},
    Starts{{1, 2, 6},
           {6, 7, 5},
           {9, 10, 2},
           {10, 11, 5},
           {15, 16, 6},
           {16, 17, 3},
           {19, 20, 2},
           {22, 23, 4},
           {27, 28, 7},
           {32, 33, 2},
           {35, 36, 4},
           {1, 2, 6}},
    Starts{{1, 2, 7}, {8, 9, 1}, {1, 2, 3}},
    Starts{{1, 2, 7}, {8, 9, 3}, {1, 2, 3}},
};

const std::array<Starts, kCartKinds + 1> kSegmentLegs = {
    Starts{},
    Starts{{3, 4, 4},
           {5, 6, 4},
           {8, 9, 0},
           {10, 11, 2},
           {13, 14, 2},
           {15, 16, 4},
           {19, 20, 0},
           {21, 22, 0},
           {23, 24, 3},
           {26, 27, 2},
           {29, 30, 6},
           {31, 32, 6},
           {33, 34, 5},
           {36, 37, 5},
           {38, 39, 0},
           {40, 41, 0},
           {43, 44, 4},
           {45, 46, 4}},
    Starts{{3, 4, 0},
           {5, 6, 0},
           {8, 9, 4},
           {10, 11, 4},
           {12, 13, 2},
           {15, 16, 1},
           {17, 18, 3},
           {19, 20, 2},
           {22, 23, 6},
           {25, 26, 6},
           {27, 28, 4},
           {29, 30, 4},
           {33, 34, 0},
           {35, 36, 6},
           {38, 39, 5},
           {40, 41, 4},
           {43, 44, 0},
           {45, 46, 7}},
    Starts{{4, 5, 6},
           {7, 8, 4},
           {9, 10, 6},
           {12, 13, 3},
           {14, 15, 4},
           {17, 18, 7},
           {20, 21, 5},
           {24, 25, 0},
           {26, 27, 0},
           {30, 31, 2},
           {33, 34, 1},
           {35, 36, 3}},
    Starts{{3, 4, 6},
           {5, 6, 5},
           {8, 9, 6},
           {12, 13, 4},
           {14, 15, 4},
           {18, 19, 0},
           {21, 22, 2},
           {24, 25, 2},
           {26, 27, 4},
           {29, 30, 0},
           {31, 32, 0},
           {34, 35, 2}},
    Starts{{3, 4, 6}, {5, 6, 6}, {7, 8, 5}, {10, 11, 0}, {12, 13, 2}, {14, 15, 2}},
    Starts{{3, 4, 6}, {5, 6, 6}, {7, 8, 7}, {10, 11, 2}, {12, 13, 2}, {14, 15, 2}},
};

const std::array<std::vector<int>, kCartKinds + 1> kStationNodes = {
    std::vector<int>{},
    {1, 6, 11, 16, 17, 24, 27, 34, 41},
    {1, 6, 13, 20, 23, 30, 31, 36, 41},
    {1, 2, 5, 10, 15, 18, 21, 22, 27, 28, 31, 36},
    {1, 6, 9, 10, 15, 16, 19, 22, 27, 32, 35, 36},
    {1, 8, 15},
    {1, 8, 15},
};

constexpr TCartPoint kStandKind3[12] = {{5686, 3727}, {550, 2095},  {3574, 8287}, {8422, 5359},
                                        {4438, 5647}, {2854, 6367}, {4582, 4639}, {8614, 5551},
                                        {9334, 3007}, {3766, 3103}, {5158, 1759}, {5686, 3727}};
constexpr TCartPoint kStandKind4[12] = {{5926, 3823}, {5158, 1759}, {3766, 3103}, {9334, 3007},
                                        {8614, 5551}, {4582, 4639}, {2854, 6367}, {4486, 5647},
                                        {8422, 5359}, {3958, 8335}, {454, 2335},  {5926, 3823}};

constexpr TCartPoint kSeatsCoach[20] = {{491, 314}, {551, 334}, {610, 354}, {671, 373}, {431, 334},
                                        {492, 353}, {552, 373}, {612, 393}, {371, 354}, {432, 373},
                                        {492, 394}, {552, 414}, {314, 374}, {372, 393}, {432, 414},
                                        {491, 434}, {251, 394}, {312, 413}, {373, 433}, {191, 413}};
constexpr TCartPoint kSeatsWagon[20] = {{393, 353}, {431, 374}, {469, 391}, {510, 411}, {553, 430},
                                        {354, 374}, {391, 392}, {430, 413}, {471, 431}, {513, 453},
                                        {309, 391}, {350, 411}, {391, 433}, {431, 453}, {471, 473},
                                        {269, 413}, {310, 432}, {352, 451}, {230, 433}, {276, 451}};
constexpr TCartPoint kSeatsFerry[20] = {
    {610, 410},  {670, 390},  {750, 370}, {810, 350},  {870, 330},  {930, 310}, {730, 550},
    {790, 510},  {870, 490},  {930, 470}, {990, 450},  {1050, 410}, {550, 430}, {590, 510},
    {1030, 330}, {1090, 350}, {650, 550}, {1130, 310}, {1190, 310}, {530, 550}};

bool ValidKind(int kind) {
  return kind >= 1 && kind <= kCartKinds;
}

}  // namespace

const std::vector<TCartLeg>& CartLegs(int kind) {
  return kLegs[ValidKind(kind) ? kind : 0];
}
const std::vector<TCartLegStart>& CartStopLegs(int kind) {
  return kStopLegs[ValidKind(kind) ? kind : 0];
}
const std::vector<TCartLegStart>& CartSegmentLegs(int kind) {
  return kSegmentLegs[ValidKind(kind) ? kind : 0];
}

bool IsCartStationNode(int kind, int node) {
  const std::vector<int>& nodes = kStationNodes[ValidKind(kind) ? kind : 0];
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

TCartPoint CartFixedStandPoint(int kind, int stop) {
  if (stop < 1 || stop > 12) return {};
  if (kind == 3) return kStandKind3[stop - 1];
  if (kind == 4) return kStandKind4[stop - 1];
  return {};
}

TCartPoint CartSeatPoint(int kind, int seat) {
  if (seat < 1 || seat > 20) return {};
  if (kind == 3 || kind == 4) return kSeatsWagon[seat - 1];
  if (IsFerryKind(kind)) return kSeatsFerry[seat - 1];
  return kSeatsCoach[seat - 1];
}

int CartStopCount(int kind) {
  return static_cast<int>(CartStopLegs(kind).size());
}

uint16_t CartHomeStation(int kind) {
  if (kind == 1 || kind == 2) return 1;
  if (kind == 3 || kind == 4) return 4;
  if (IsFerryKind(kind)) return 14;
  return 0;
}

std::string CartLineName(int kind) {
  return RouteNames.HasPosition(kind) ? RouteNames.At(kind) : std::string();
}

std::string CartStationName(int stationId) {
  return CoachStationNames.HasPosition(stationId) ? CoachStationNames.At(stationId) : std::string();
}

std::string CartStopName(int kind, int stop) {
  const TextTable* tables[kCartKinds] = {&RouteStationsA, &RouteStationsB, &RouteStationsC,
                                         &RouteStationsD, &FerryRouteA,    &FerryRouteB};
  if (!ValidKind(kind)) return std::string();
  const TextTable& t = *tables[kind - 1];
  return t.HasPosition(stop) ? t.At(stop) : std::string();
}

// ------------------------------------------------------------ the files

namespace {

// The record count a file announces, cut to the table and never negative.
size_t AnnouncedCount(const std::string& bytes, int limit) {
  if (bytes.size() < 4) return 0;
  const int32_t n = lebytes::I32(lebytes::Bytes(bytes), 0);
  return static_cast<size_t>(std::clamp(n, 0, limit));
}

// The announced records as a zero-padded block: a short file leaves the
// rest of the table zero.
std::string RecordBlock(const std::string& bytes, size_t count, size_t size) {
  std::string block(count * size, '\0');
  if (bytes.size() > 4)
    block.replace(0, std::min(block.size(), bytes.size() - 4), bytes, 4,
                  std::min(block.size(), bytes.size() - 4));
  return block;
}

std::string ReadDataFile(const char* name) {
  std::string bytes;
  const std::string path = plat::ResolvePath(qel_SharePath + name);
  if (!plat::FileExists(path) || !plat::ReadWholeFile(path, bytes)) bytes.clear();
  return bytes;
}

}  // namespace

void TCartRouteData::ParseStations(const std::string& bytes) {
  const size_t n = AnnouncedCount(bytes, kMaxCartStations);
  const std::string block = RecordBlock(bytes, n, kCartStationRecordSize);
  const uint8_t* p = lebytes::Bytes(block);
  FStations.assign(n, TCartStation{});
  for (size_t i = 0; i < n; ++i) {
    const size_t at = i * kCartStationRecordSize;
    TCartStation& s = FStations[i];
    s.Id = lebytes::U16(p, at);
    for (int k = 0; k < 2; ++k) {
      s.Stand[k] = {lebytes::U16(p, at + 20 + 4 * k), lebytes::U16(p, at + 22 + 4 * k)};
      s.Exit[k] = {lebytes::U16(p, at + 28 + 4 * k), lebytes::U16(p, at + 30 + 4 * k)};
    }
  }
}

void TCartRouteData::ParseRoutes(const std::string& bytes) {
  const size_t n = AnnouncedCount(bytes, kMaxCartRoutes);
  const std::string block = RecordBlock(bytes, n, kCartRouteRecordSize);
  const uint8_t* p = lebytes::Bytes(block);
  FLines.assign(n, TCartLine{});
  for (size_t i = 0; i < n; ++i) {
    const size_t at = i * kCartRouteRecordSize;
    TCartLine& line = FLines[i];
    // Counts beyond the record's 30 slots would read the next fields.
    line.StopCount = std::min<int32_t>(lebytes::U16(p, at + 26), kMaxCartStops);
    for (int k = 0; k < kMaxCartStops; ++k) {
      const size_t s = at + 28 + 10 * static_cast<size_t>(k);
      line.Stops[k] = {lebytes::U16(p, s), lebytes::I32(p, s + 2), lebytes::I32(p, s + 6)};
    }
    line.SegmentCount = std::clamp<int32_t>(lebytes::I32(p, at + 328), 0, kMaxCartSegments);
    for (int j = 0; j < kMaxCartSegments; ++j) {
      const size_t s = at + 332 + 8 * static_cast<size_t>(j);
      line.Segments[j] = {lebytes::U16(p, s), lebytes::U16(p, s + 2), lebytes::U16(p, s + 4),
                          lebytes::U16(p, s + 6)};
    }
  }
}

void TCartRouteData::ParsePaths(const std::string& bytes) {
  for (auto& legs : FPaths) legs.clear();
  for (int kind = 1; kind <= kCartKinds; ++kind)
    FPaths[kind].assign(CartLegs(kind).size() + 1, std::vector<TCartPoint>{});
  const size_t n = AnnouncedCount(bytes, kMaxCartPathRecords);
  const std::string block = RecordBlock(bytes, n, kCartPathRecordSize);
  const uint8_t* p = lebytes::Bytes(block);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = i * kCartPathRecordSize;
    const int kind = p[at], leg = p[at + 1];
    const int count = std::min<int>(p[at + 3], kMaxCartPathPoints);
    if (!ValidKind(kind) || leg < 1 || leg > static_cast<int>(CartLegs(kind).size())) continue;
    StoreLegPath(kind, leg, CopyLegPoints(p + at, count));
  }
}

std::vector<TCartPoint> TCartRouteData::CopyLegPoints(const uint8_t* record, int count) {
  std::vector<TCartPoint> points(static_cast<size_t>(count));
  for (int k = 1; k <= count; ++k)
    points[static_cast<size_t>(k - 1)] = {lebytes::U16(record, 7 + 5 * static_cast<size_t>(k)),
                                          lebytes::U16(record, 9 + 5 * static_cast<size_t>(k))};
  return points;
}

void TCartRouteData::StoreLegPath(int kind, int leg, std::vector<TCartPoint> points) {
  FPaths[kind][leg] = std::move(points);
}

void TCartRouteData::LoadStationsAndRoutes() {
  ParseStations(ReadDataFile("dat\\CartSta.dat"));
  ParseRoutes(ReadDataFile("dat\\CartRoot.dat"));
}

void TCartRouteData::LoadPaths() {
  ParsePaths(ReadDataFile("dat\\CartPath.dat"));
}

// ------------------------------------------------------------ lookups

const TCartLine& TCartRouteData::Line(int kind) const {
  static const TCartLine kEmpty;
  if (kind < 1 || kind > static_cast<int>(FLines.size())) return kEmpty;
  return FLines[static_cast<size_t>(kind - 1)];
}

int32_t TCartRouteData::StationIndex(int32_t stationId) const {
  for (size_t i = 0; i < FStations.size(); ++i)
    if (FStations[i].Id == stationId) return static_cast<int32_t>(i) + 1;
  return -1;
}

const TCartStation* TCartRouteData::StationRecord(int32_t index) const {
  if (index < 1 || index > static_cast<int32_t>(FStations.size())) return nullptr;
  return &FStations[static_cast<size_t>(index - 1)];
}

uint16_t TCartRouteData::StationOfPosition(uint8_t position, uint8_t kind) const {
  const int k = (position + 1) / 2;
  if (k < 1 || k > kMaxCartStops) return 1;
  const uint16_t id = Line(kind).Stops[static_cast<size_t>(k - 1)].Station;
  return StationIndex(id) == -1 ? 1 : id;
}

uint8_t TCartRouteData::PositionOfStation(uint8_t stationId, uint8_t kind,
                                          uint8_t segmentNo) const {
  const TCartLine& line = Line(kind);
  for (int k = 1; k <= line.StopCount; ++k) {
    if (k == 1 && segmentNo > 2) continue;
    if (line.Stops[static_cast<size_t>(k - 1)].Station == stationId)
      return static_cast<uint8_t>(2 * k - 1);
  }
  return 0;
}

uint8_t TCartRouteData::SegmentAfterStop(uint8_t kind, uint8_t position, uint8_t stopNo) const {
  int k = position != 0 ? (position + 1) / 2 : stopNo;
  if (k == 0 || k > kMaxCartStops) k = stopNo != 0 && stopNo <= kMaxCartStops ? stopNo : 1;
  const TCartLine& line = Line(kind);
  const int32_t d = line.Stops[static_cast<size_t>(k - 1)].Departure;
  for (int j = 1; j <= line.SegmentCount; ++j)
    if (d < line.Segments[static_cast<size_t>(j - 1)].EntryMinute)
      return static_cast<uint8_t>(j - 1);
  return static_cast<uint8_t>(line.SegmentCount);
}

const std::vector<TCartPoint>* TCartRouteData::SelectLegPath(int kind, int from, int to) const {
  if (!ValidKind(kind)) return nullptr;
  const std::vector<TCartLeg>& legs = CartLegs(kind);
  for (size_t i = 0; i < legs.size(); ++i)
    if (legs[i].From * 100 + legs[i].To == from * 100 + to) {
      static const std::vector<TCartPoint> kNone;
      const auto& paths = FPaths[kind];
      return i + 1 < paths.size() ? &paths[i + 1] : &kNone;
    }
  return nullptr;
}

uint16_t TCartRouteData::LegMap(int kind, int from, int to) {
  for (const TCartLeg& leg : CartLegs(kind))
    if (leg.From == from && leg.To == to) return leg.Map;
  return 0;
}
