#include "sampledata/cart_files_writer.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/record_bytes.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/world_map_writer.h"

namespace sampledata {

namespace {

// The lines' stations, stop 1 first, and the route node of each stop.
struct LineSpec {
  std::vector<uint16_t> stations;
  std::vector<int> stopNodes;
  // The entry node and the map of each map segment, in order.
  std::vector<std::pair<int, uint16_t>> segments;
};

const std::vector<LineSpec>& Lines() {
  static const std::vector<LineSpec> lines = {
      {{1, 10, 2, 3, 18, 4, 19, 5, 17, 1},
       {1, 6, 11, 16, 17, 24, 27, 34, 41, 46},
       {{3, 7000},
        {5, 8000},
        {8, 7000},
        {10, 4000},
        {13, 3000},
        {15, 9351},
        {19, 3000},
        {21, 1000},
        {23, 6000},
        {26, 9352},
        {29, 6000},
        {31, 1000},
        {33, 2000},
        {36, 5000},
        {38, 9151},
        {40, 9350},
        {43, 9151},
        {45, 5000}}},
      {{1, 17, 5, 19, 4, 18, 3, 2, 10, 1},
       {1, 6, 13, 20, 23, 30, 31, 36, 41, 46},
       {{3, 9151},
        {5, 9350},
        {8, 9151},
        {10, 5000},
        {12, 2000},
        {15, 1000},
        {17, 6000},
        {19, 9352},
        {22, 6000},
        {25, 1000},
        {27, 3000},
        {29, 9351},
        {33, 3000},
        {35, 4000},
        {38, 7000},
        {40, 8000},
        {43, 7000},
        {45, 5000}}},
      {{4, 6, 7, 3, 8, 11, 12, 10, 1, 13, 9, 4},
       {1, 2, 5, 10, 15, 18, 21, 22, 27, 28, 31, 36},
       {{4, 1000},
        {7, 3000},
        {9, 9351},
        {12, 3000},
        {14, 4000},
        {17, 7000},
        {20, 8000},
        {24, 7000},
        {26, 5000},
        {30, 2000},
        {33, 1000},
        {35, 6000}}},
      {{4, 9, 13, 1, 10, 12, 11, 8, 3, 7, 6, 4},
       {1, 6, 9, 10, 15, 16, 19, 22, 27, 32, 35, 36},
       {{3, 1000},
        {5, 2000},
        {8, 5000},
        {12, 7000},
        {14, 8000},
        {18, 7000},
        {21, 4000},
        {24, 3000},
        {26, 9351},
        {29, 3000},
        {31, 1000},
        {34, 6000}}},
      {{14, 16, 14},
       {1, 8, 15},
       {{3, 9809}, {5, 9819}, {7, 9853}, {10, 9819}, {12, 9809}, {14, 9804}}},
      {{14, 15, 14},
       {1, 8, 15},
       {{3, 9809}, {5, 9819}, {7, 9854}, {10, 9819}, {12, 9809}, {14, 9804}}},
  };
  return lines;
}

constexpr int32_t kMapWidth = 80 * 48;

// The legs of map 2000 (kind, leg number, from x, to x) along the road:
// line 1 comes in from the west to its stop and leaves to the east, line 2
// comes in from the east and leaves to the west.
struct RoadLeg {
  uint8_t kind, leg;
  int32_t fromX, toX;
};
std::vector<RoadLeg> RoadLegs() {
  return {{1, 20, 24, CoachStandPoint(1).X},
          {1, 21, CoachStandPoint(1).X, kMapWidth - 24},
          {2, 7, kMapWidth - 24, CoachStandPoint(2).X},
          {2, 8, CoachStandPoint(2).X, 24}};
}

// Points every 96 px along the road, the last one on the end.
std::vector<CoachPoint> RoadPath(int32_t fromX, int32_t toX) {
  std::vector<CoachPoint> out;
  const int32_t step = toX > fromX ? 96 : -96;
  for (int32_t x = fromX; (step > 0 ? x < toX : x > toX); x += step)
    out.push_back({x, CoachRoadY(x)});
  out.push_back({toX, CoachRoadY(toX)});
  return out;
}

// One 96 x 64 vehicle frame, its foot point 48 px in and 60 px down.
SpriteFrameSpec VehicleFrame(const std::string& pixels) {
  SpriteFrameSpec f;
  f.OffsetX = -48;
  f.OffsetY = -60;
  f.Width = 96;
  f.Height = 64;
  f.Pixels = pixels;
  return f;
}

// A vehicle seen from the side: a body with a roof and two wheels, the
// horse or the bow towards the facing. The vehicles count 8 frames in both
// actions: the wheels turn while it moves.
std::string VehicleEntry(int kindIndex, int action) {
  SpritePalette pal{};
  const uint8_t* c = kCoachBody[kindIndex];
  pal[1] = Rgb565(20, 16, 16);
  pal[2] = Rgb565(c[0], c[1], c[2]);
  pal[3] = Rgb565(90, 60, 30);
  pal[4] = Rgb565(60, 60, 60);
  std::vector<SpriteFrameSpec> frames;
  constexpr int perDirection = 8;
  constexpr int kW = 96, kH = 64;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < perDirection; ++k) {
      std::string px(static_cast<size_t>(kW * kH), '\0');
      auto set = [&](int x, int y, uint8_t i) {
        if (x >= 0 && y >= 0 && x < kW && y < kH)
          px[static_cast<size_t>(y * kW + x)] = static_cast<char>(i);
      };
      const bool ferry = kindIndex == 2;
      const int face = (d >= 1 && d <= 3) ? -1 : (d >= 5 ? 1 : 0);
      for (int y = ferry ? 30 : 14; y < (ferry ? 52 : 46); ++y)
        for (int x = 14; x < 82; ++x) set(x, y, 2);
      for (int x = 10; x < 86; ++x) set(x, ferry ? 28 : 12, 3);  // roof or deck
      if (!ferry)
        for (int w : {28, 68})
          for (int y = 40; y < 62; ++y)
            for (int x = w - 10; x <= w + 10; ++x)
              if ((x - w) * (x - w) + (y - 51) * (y - 51) <= 100)
                set(x, y, (x + y + (action == 1 ? k : 0)) % 4 ? 4 : 1);
      // The horse or the bow in front.
      const int fx = face < 0 ? 4 : (face > 0 ? 84 : 44);
      for (int y = 20; y < 36; ++y)
        for (int x = fx; x < fx + 8; ++x) set(x, y + (action == 1 ? k % 2 : 0), 3);
      frames.push_back(VehicleFrame(px));
    }
  return EncodeSpriteCpEntry(pal, frames);
}

// A vehicle's shadow, the same in every facing and frame: a flat ellipse
// under its wheels or hull, drawn checkered.
std::string VehicleShadowEntry() {
  SpritePalette pal{};
  pal[1] = Rgb565(16, 16, 16);
  constexpr int kW = 96, kH = 64;
  std::string px(static_cast<size_t>(kW * kH), '\0');
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if ((x - 48) * (x - 48) * 36 + (y - 58) * (y - 58) * 1600 <= 1600 * 36)
        px[static_cast<size_t>(y * kW + x)] = 1;
  return EncodeSpriteCpEntry(pal, std::vector<SpriteFrameSpec>(8 * 8, VehicleFrame(px)));
}

}  // namespace

int32_t CoachRoadY(int32_t x) {
  return SampleWorldRoadRow(x / 48) * 48 + 24;
}

CoachPoint CoachStandPoint(int kind) {
  const int32_t x = kind == 2 ? 1864 : 1700;
  return {x, CoachRoadY(x)};
}

CoachPoint CoachExitPoint(int kind) {
  const CoachPoint p = CoachStandPoint(kind);
  return {p.X, p.Y + 96};
}

std::string CartStationFile() {
  std::string out(4, '\0');
  Put32(out, 0, 19);
  for (uint16_t id = 1; id <= 19; ++id) {
    std::string r(36, '\0');
    Put16(r, 0, id);
    // Station 5 stands on map 2000's road; the others somewhere on their
    // own maps, which the sample does not have.
    const CoachPoint s1 =
        id == kCoachStation ? CoachStandPoint(1) : CoachPoint{1000 + 40 * id, 1000};
    const CoachPoint s2 =
        id == kCoachStation ? CoachStandPoint(2) : CoachPoint{1100 + 40 * id, 1000};
    const CoachPoint e1 =
        id == kCoachStation ? CoachExitPoint(1) : CoachPoint{1000 + 40 * id, 1096};
    const CoachPoint e2 =
        id == kCoachStation ? CoachExitPoint(2) : CoachPoint{1100 + 40 * id, 1096};
    size_t at = 20;
    for (CoachPoint p : {s1, s2, e1, e2}) {
      Put16(r, at, static_cast<uint16_t>(p.X));
      Put16(r, at + 2, static_cast<uint16_t>(p.Y));
      at += 4;
    }
    out += r;
  }
  return out;
}

std::string CartRouteFile() {
  std::string out(4, '\0');
  Put32(out, 0, static_cast<uint32_t>(Lines().size()));
  for (size_t kind = 1; kind <= Lines().size(); ++kind) {
    const LineSpec& line = Lines()[kind - 1];
    std::string r(572, '\0');
    Put16(r, 26, static_cast<uint16_t>(line.stations.size()));
    for (size_t k = 0; k < line.stations.size(); ++k) {
      const int32_t minute = line.stopNodes[k] * kCoachMinutesPerNode;
      Put16(r, 28 + 10 * k, line.stations[k]);
      Put32(r, 30 + 10 * k, static_cast<uint32_t>(minute - 2));
      Put32(r, 34 + 10 * k, static_cast<uint32_t>(minute + 3));
    }
    Put32(r, 328, static_cast<uint32_t>(line.segments.size()));
    for (size_t j = 0; j < line.segments.size(); ++j) {
      const auto [node, map] = line.segments[j];
      Put16(r, 332 + 8 * j, map);
      Put16(r, 334 + 8 * j, static_cast<uint16_t>(node * kCoachMinutesPerNode));
      // Where a vehicle enters map 2000: the first point of its road leg.
      for (const RoadLeg& leg : RoadLegs())
        if (map == kCoachMap && leg.kind == kind && leg.fromX != CoachStandPoint(leg.kind).X) {
          Put16(r, 336 + 8 * j, static_cast<uint16_t>(leg.fromX));
          Put16(r, 338 + 8 * j, static_cast<uint16_t>(CoachRoadY(leg.fromX)));
        }
    }
    out += r;
  }
  return out;
}

std::string CartPathFile() {
  const std::vector<RoadLeg> legs = RoadLegs();
  std::string out(4, '\0');
  Put32(out, 0, static_cast<uint32_t>(legs.size()));
  for (const RoadLeg& leg : legs) {
    std::string r(256, '\0');
    std::vector<CoachPoint> points = RoadPath(leg.fromX, leg.toX);
    if (points.size() > 49) points.resize(49);
    r[0] = static_cast<char>(leg.kind);
    r[1] = static_cast<char>(leg.leg);
    r[3] = static_cast<char>(points.size());
    for (size_t i = 1; i <= points.size(); ++i) {
      Put16(r, 7 + 5 * i, static_cast<uint16_t>(points[i - 1].X));
      Put16(r, 9 + 5 * i, static_cast<uint16_t>(points[i - 1].Y));
    }
    out += r;
  }
  return out;
}

void WriteCartFiles(const std::string& root) {
  const std::string base = WithSlash(root);
  std::filesystem::create_directories(plat::ResolvePath(base + "dat"));
  std::filesystem::create_directories(plat::ResolvePath(base + "role"));
  WriteFile(plat::ResolvePath(base + "dat/CartSta.dat"), CartStationFile());
  WriteFile(plat::ResolvePath(base + "dat/CartRoot.dat"), CartRouteFile());
  WriteFile(plat::ResolvePath(base + "dat/CartPath.dat"), CartPathFile());
  std::vector<MrgEntryData> entries;
  const int32_t sprites[3] = {42104, 42106, 20605};
  static const char* const kSuffix[] = {"w", "s"};
  for (int k = 0; k < 3; ++k)
    for (int action = 1; action <= 2; ++action) {
      const std::string name = "role\\" + std::to_string(sprites[k]) + kSuffix[action - 1];
      entries.push_back({name + ".cp", VehicleEntry(k, action)});
      // The vehicles are drawn over a shadow entry of their own; without it
      // every frame would look for it in every archive.
      entries.push_back({name + "-s.cp", VehicleShadowEntry()});
    }
  WriteMrg(base + "role/npc16.mrg", std::move(entries));
}

}  // namespace sampledata
