// The game clock and the light of the scene: a calendar that runs at 12
// game minutes per real minute from the last count the server sent, the
// ambient level and tint of the time of day with their blend across period
// edges, lightning during thunderstorms, the music kind of a map, the
// regions that decide the kind of a scene-change request, and map origins.
#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/tables/number_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/sound/sound_form.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

uint32_t qel_GameClockCount = 0;

namespace {

constexpr uint32_t kPhaseMs = 75000;
constexpr uint32_t kPhasesPerDay = 96;
constexpr uint32_t kPhasesPerMonth = 2880;
constexpr uint32_t kPhasesPerYear = 34560;
constexpr int32_t kMinutesPerDay = 1440;

// Light by period 0..11: ambient level and the tint's channels.
constexpr std::array<int32_t, 12> kPeriodLevel = {22, 48, 58, 62, 65, 68, 72, 68, 64, 58, 48, 26};
constexpr std::array<int32_t, 12> kPeriodRed = {0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0};
constexpr std::array<int32_t, 12> kPeriodGreen = {3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
constexpr std::array<int32_t, 12> kPeriodBlue = {5, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 5};

// Thunder: the flash level, flashes per sequence and the pause between two.
constexpr uint32_t kFlashLevel = 78;
constexpr int32_t kThunderFrames = 30;
constexpr uint32_t kThunderPauseMs = 38000;

uint16_t PackTint(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// The mix of two periods' values with weights (75,000 + d) and (75,000 - d).
int32_t BlendPeriods(int32_t near, int32_t far, int64_t d) {
  return static_cast<int32_t>((near * (kPhaseMs + d) + far * (kPhaseMs - d)) / (2 * kPhaseMs));
}

// Element scenes that follow the time of day (every world map does), as
// inclusive ranges.
struct LitMapRange {
  uint16_t lo, hi;
};
constexpr LitMapRange kLitScenes[] = {
    {4, 4},         {14, 14},       {20, 24},       {56, 60},       {66, 66},       {88, 88},
    {1100, 1100},   {1200, 1205},   {1300, 1308},   {1400, 1401},   {1500, 1504},   {1510, 1510},
    {1600, 1607},   {1615, 1615},   {1700, 1702},   {1900, 1901},   {2100, 2102},   {2107, 2108},
    {2200, 2201},   {2203, 2203},   {2208, 2208},   {2210, 2217},   {2300, 2305},   {2400, 2402},
    {2412, 2414},   {2449, 2450},   {2500, 2501},   {2800, 2803},   {2806, 2810},   {2851, 2864},
    {3100, 3101},   {3103, 3103},   {3200, 3201},   {3300, 3308},   {3400, 3400},   {3500, 3501},
    {3505, 3509},   {3701, 3701},   {3706, 3706},   {3708, 3708},   {3800, 3802},   {3809, 3809},
    {4100, 4100},   {4108, 4109},   {4200, 4202},   {4300, 4302},   {4400, 4400},   {4500, 4501},
    {4506, 4506},   {4600, 4600},   {4802, 4802},   {4901, 4901},   {5100, 5100},   {5200, 5200},
    {5301, 5303},   {6100, 6100},   {6110, 6116},   {6200, 6200},   {6300, 6301},   {6304, 6304},
    {6400, 6400},   {6450, 6450},   {7101, 7102},   {7111, 7114},   {7201, 7201},   {7301, 7301},
    {7303, 7303},   {7305, 7305},   {7309, 7309},   {8100, 8106},   {8132, 8135},   {9601, 9613},
    {10100, 10102}, {10200, 10201}, {10300, 10301}, {10307, 10307}, {10309, 10309}, {10400, 10400},
    {10701, 10706}, {21000, 21000}, {22000, 22000},
};

bool ClockMapInRange(uint16_t map, uint16_t lo, uint16_t hi) {
  return map >= lo && map <= hi;
}

bool IsHomeMapForLight(uint16_t map) {
  return ClockMapInRange(map, 21000, 22999);
}

}  // namespace

// --- the clock

void Tqel_SceneCtrl::SetGameClock(int32_t count) {
  const auto value = static_cast<uint32_t>(count);
  const uint32_t passed = value & 3;
  qel_GameClockCount = value - passed;
  FClockBase = qel_NowTime - passed * kPhaseMs;
  UpdateGameClock();
}

void Tqel_SceneCtrl::ResetGameClock(int32_t count) {
  qel_GameClockCount = static_cast<uint32_t>(count);
  FClockBase = qel_NowTime;
}

void Tqel_SceneCtrl::UpdateGameClock() {
  // The clock runs at most three phases past the last count the server
  // sent, so a silent server freezes it rather than letting it drift.
  const uint32_t elapsed = qel_NowTime - FClockBase;
  const uint32_t c = std::min<uint32_t>(elapsed / kPhaseMs, 3);
  const uint32_t v = qel_GameClockCount + c;
  const uint8_t oldPeriod = FPeriod, oldPhase = FPhase;
  FYear = static_cast<uint16_t>(v / kPhasesPerYear);
  FMonth = static_cast<uint8_t>((v % kPhasesPerYear) / kPhasesPerMonth);
  FDay = static_cast<uint8_t>((v % kPhasesPerMonth) / kPhasesPerDay);
  FPeriod = static_cast<uint8_t>((v % kPhasesPerDay) / 8);
  FPhase = static_cast<uint8_t>(v % 8);
  if (FPhase == 0) FPeriodEdgeTime = FClockBase + c * kPhaseMs;
  if (FPhase == 7) FPeriodEdgeTime = FClockBase + (c + 1) * kPhaseMs;
  if (FPeriod != oldPeriod) OnPeriodChanged();
  if (FPhase != oldPhase) OnPhaseChanged();
}

int32_t Tqel_SceneCtrl::GetGameMinutes() const {
  // Unlike the calendar the minutes keep running past the third phase after
  // the count (the timetables go on while the server is silent); they are
  // wrapped into the day, since nothing past 23:59 is a minute of it.
  const uint32_t elapsed = qel_NowTime - FClockBase;
  const auto minutes = static_cast<int64_t>(qel_GameClockCount % kPhasesPerDay) * 15 + elapsed / 5000;
  return static_cast<int32_t>(minutes % kMinutesPerDay);
}

// --- light

uint32_t Tqel_SceneCtrl::ThunderRandom() {
  // A small linear congruential source is enough for the flash rhythm.
  FThunderRandomState = FThunderRandomState * 1103515245u + 12345u;
  return (FThunderRandomState >> 16) % 300 + 1;
}

void Tqel_SceneCtrl::UpdateLighting() {
  if (FThunder && FThunderTime != 0) {
    const uint32_t since = qel_NowTime - FThunderTime;
    if (FThunderCount < kThunderFrames) {
      if (since > ThunderRandom()) {
        // A flash frame: the tint of the frame before stays.
        if (since >= 301) FThunderTime = qel_NowTime;
        FAmbient = kFlashLevel;
        return;
      }
      FThunderTime = qel_NowTime;
      ++FThunderCount;
    } else if (since > kThunderPauseMs) {
      PlaySoundEffect("lighten", false);
      FThunderTime = qel_NowTime;
      FThunderCount = 0;
    }
  }
  const bool unlitScene = FSceneKind != kSceneKindWorld && !IsLitElementScene(FMapNo);
  const bool neutral = unlitScene || (BattleStateExists() && BattleKind() == 5) ||
                       FSceneKind == kSceneKindShipEditor || ClockMapInRange(FMapNo, 9601, 9613) ||
                       FSceneKind == kSceneKindDice || FSceneKind == kSceneKindHeadquartersEdit;
  if (neutral) {
    FAmbient = kNeutralLight;
    FTint = 0;
    return;
  }
  const int32_t p = FPeriod % 12;
  if (FPhase >= 1 && FPhase <= 6) {
    FAmbient = static_cast<uint32_t>(kPeriodLevel[p]);
    FTint = PackTint(kPeriodRed[p], kPeriodGreen[p], kPeriodBlue[p]);
    return;
  }
  int64_t d = 0;
  int32_t q = 0;
  if (FPhase == 0) {
    // The first phase of a period: the blend from the period before.
    d = std::min<int64_t>(qel_NowTime - FPeriodEdgeTime, kPhaseMs);
    q = p == 0 ? 11 : p - 1;
    FAmbient = static_cast<uint32_t>(BlendPeriods(kPeriodLevel[p], kPeriodLevel[q], d));
    FTint = PackTint(BlendPeriods(kPeriodRed[p], kPeriodRed[q], d),
                     BlendPeriods(kPeriodGreen[p], kPeriodGreen[q], d),
                     BlendPeriods(kPeriodBlue[p], kPeriodBlue[q], d));
    return;
  }
  // The last phase: the blend towards the next period, the mean at the edge.
  const int32_t toEdge = static_cast<int32_t>(FPeriodEdgeTime - qel_NowTime);
  d = std::min<int64_t>(std::max(toEdge, 0), kPhaseMs);
  q = p == 11 ? 0 : p + 1;
  FAmbient = static_cast<uint32_t>(BlendPeriods(kPeriodLevel[p], kPeriodLevel[q], d));
  FTint = PackTint(BlendPeriods(kPeriodRed[p], kPeriodRed[q], d),
                   BlendPeriods(kPeriodGreen[p], kPeriodGreen[q], d),
                   BlendPeriods(kPeriodBlue[p], kPeriodBlue[q], d));
}

bool Tqel_SceneCtrl::IsLitElementScene(uint16_t map) {
  if (IsHomeMapForLight(map)) return true;
  for (const LitMapRange& r : kLitScenes)
    if (ClockMapInRange(map, r.lo, r.hi)) return true;
  return false;
}

// --- music, regions and origins

int Tqel_SceneCtrl::GetMusicKind() const {
  const uint16_t n = OwnMan() ? OwnMan()->NowMap : FMapNo;
  const int town = n / 100;
  if (town == 13 || town == 28 || town == 33 || town == 81 || ClockMapInRange(n, 20, 24) ||
      ClockMapInRange(n, 56, 60))
    return 2;
  if (ClockMapInRange(n, 9801, 9899)) return 3;
  return (qel_NowTime & 1) != 0 ? 1 : 4;
}

int32_t Tqel_SceneCtrl::RegionOfMap(uint16_t map) {
  struct Row {
    uint16_t lo, hi;
    int32_t region;  // -1: map mod 100 + base
    int32_t base;
  };
  // First matching row wins.
  static constexpr Row kRows[] = {
      {4311, 4399, 46, 0},  {1, 1, 101, 0},       {3, 3, 101, 0},        {8, 8, 28, 0},
      {15, 15, 102, 0},     {16, 16, 103, 0},     {17, 17, 104, 0},      {18, 18, 105, 0},
      {20, 20, 111, 0},     {21, 21, 112, 0},     {22, 22, 113, 0},      {23, 23, 114, 0},
      {24, 24, 115, 0},     {25, 26, 111, 0},     {36, 37, 111, 0},      {46, 47, 111, 0},
      {27, 28, 112, 0},     {38, 39, 112, 0},     {48, 49, 112, 0},      {29, 30, 113, 0},
      {40, 41, 113, 0},     {50, 51, 113, 0},     {31, 32, 114, 0},      {42, 43, 114, 0},
      {52, 53, 114, 0},     {33, 34, 115, 0},     {44, 45, 115, 0},      {54, 55, 115, 0},
      {64, 64, 108, 0},     {0, 100, 106, 0},     {1234, 1235, 107, 0},  {9001, 9005, 201, 0},
      {9006, 9010, 202, 0}, {9011, 9015, 203, 0}, {9016, 9020, 204, 0},  {9101, 9106, -1, 210},
      {9111, 9113, 251, 0}, {9114, 9114, 252, 0}, {9151, 9160, -1, 300}, {9201, 9210, 217, 0},
      {9211, 9211, 218, 0}, {9212, 9219, 219, 0}, {9501, 9517, -1, 220}, {9601, 9601, 121, 0},
      {9602, 9602, 122, 0}, {9603, 9603, 123, 0}, {9604, 9604, 124, 0},  {9605, 9605, 125, 0},
      {9606, 9606, 121, 0}, {9607, 9607, 122, 0}, {9608, 9608, 123, 0},  {9609, 9609, 124, 0},
      {9610, 9611, 125, 0}, {9612, 9612, 123, 0}, {9613, 9613, 124, 0},  {9701, 9701, 121, 0},
      {9702, 9702, 122, 0}, {9703, 9703, 123, 0}, {9704, 9704, 124, 0},  {9705, 9705, 125, 0},
      {9711, 9711, 125, 0}, {9712, 9712, 123, 0}, {9713, 9713, 124, 0},  {9851, 9860, -1, 400},
  };
  for (const Row& r : kRows) {
    if (!ClockMapInRange(map, r.lo, r.hi)) continue;
    return r.region >= 0 ? r.region : map % 100 + r.base;
  }
  return map / 100;
}

bool Tqel_SceneCtrl::SameRegion(uint16_t map1, uint16_t map2) {
  return RegionOfMap(map1) == RegionOfMap(map2);
}

void Tqel_SceneCtrl::LookupMapOrigin() {
  uint16_t x = 0, y = 0;
  FindSceneWorldOffset(FMapNo, x, y);
  FMapOriginX = x;
  FMapOriginY = y;
}
