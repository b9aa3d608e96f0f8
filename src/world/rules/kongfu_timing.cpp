#include "world/rules/kongfu_timing.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "world/rules/battle_rules_host.h"
#include "world/role/role.h"

int32_t qel_ActionTimerInterval = 20;
TSelfMadeArtService* qel_SelfMadeArtService = nullptr;

namespace {

struct TimingRow {
  int32_t Id;
  uint8_t FrameCount, Pace, TailFrames;
};

// Sorted by id, so a lookup is a binary search over a constant array.
constexpr TimingRow kTimingTable[] = {
#include "world/rules/kongfu_timing_table.inc"
};

struct ArtRange {
  int32_t First, Last;
};

constexpr ArtRange kFixedTimeArts[] = {
    {1050, 1050}, {1054, 1054}, {1125, 1125}, {1129, 1129}, {1214, 1214}, {1217, 1218},
    {1335, 1335}, {1422, 1424}, {1523, 1523}, {1526, 1527}, {1914, 1915}, {2130, 2130},
    {2225, 2225}, {2311, 2311}, {2314, 2315}, {2514, 2514}, {2517, 2518}, {2623, 2623},
    {2626, 2628}, {2727, 2727}, {3207, 3207}, {3210, 3210}, {3313, 3314}, {3613, 3613},
    {3616, 3616}, {5500, 5529}};

// Arts whose moves always last 300 ms.
constexpr ArtRange kConstant300Arts[] = {{1124, 1124}, {2209, 2209}, {2403, 2403}, {2509, 2509},
                                         {2613, 2613}, {3009, 3009}, {3306, 3306}, {3833, 3833},
                                         {3926, 3926}, {3930, 3930}, {3941, 3941}, {3957, 3957},
                                         {3969, 3969}, {3974, 3981}, {4013, 4015}, {8014, 8014}};

template <size_t N>
constexpr bool InRanges(const ArtRange (&ranges)[N], int32_t art) {
  for (const ArtRange& r : ranges)
    if (art >= r.First && art <= r.Last) return true;
  return false;
}

// Every battle unit asks for its move's time each frame, so the table is
// reached by the art (id / 100) rather than searched: each art's moves are
// one run of the sorted table, and whether its moves always last 300 ms is
// kept beside the run.
constexpr int32_t kLastIndexedArt = 10000;
struct ArtRun {
  uint16_t First = 0;
  uint8_t Count = 0;
  bool Constant300 = false;
};
struct ArtRuns {
  ArtRun Runs[kLastIndexedArt + 1]{};
};

constexpr ArtRuns MakeArtRuns() {
  ArtRuns index;
  for (size_t i = 0; i < std::size(kTimingTable); ++i) {
    ArtRun& run = index.Runs[kTimingTable[i].Id / 100];
    if (run.Count == 0) run.First = static_cast<uint16_t>(i);
    ++run.Count;
  }
  for (int32_t art = 0; art <= kLastIndexedArt; ++art)
    index.Runs[art].Constant300 = InRanges(kConstant300Arts, art);
  return index;
}

constexpr bool TableFitsArtRuns() {
  int32_t last = -1, count = 0;
  for (const TimingRow& r : kTimingTable) {
    if (r.Id < last || r.Id < 0 || r.Id / 100 > kLastIndexedArt) return false;
    count = r.Id / 100 == last / 100 ? count + 1 : 1;
    if (count > 255) return false;
    last = r.Id;
  }
  return true;
}
static_assert(TableFitsArtRuns(), "the timing table is sorted, its arts fit the index");

constexpr ArtRuns kArtRuns = MakeArtRuns();

const TimingRow* FindTimingRow(int32_t id) {
  if (id < 0 || id / 100 > kLastIndexedArt) return nullptr;
  const ArtRun& run = kArtRuns.Runs[id / 100];
  for (int i = 0; i < run.Count; ++i) {
    const TimingRow& r = kTimingTable[run.First + i];
    if (r.Id == id) return &r;
  }
  return nullptr;
}

bool AlwaysLasts300(int32_t art) {
  if (art >= 0 && art <= kLastIndexedArt) return kArtRuns.Runs[art].Constant300;
  return InRanges(kConstant300Arts, art);
}

constexpr int32_t kDurationCap = 65500;
constexpr int32_t kSelfMadeArtFloor = 10000;

}  // namespace

static_assert(std::size(kTimingTable) == 1870, "the table holds 1,870 moves");

void GetKongfuTiming(int32_t id, int32_t& frameCount, int32_t& pace, int32_t& tailFrames) {
  const TimingRow* it = FindTimingRow(id);
  if (!it) {
    frameCount = pace = tailFrames = 0;
    return;
  }
  frameCount = it->FrameCount;
  pace = it->Pace;
  tailFrames = it->TailFrames;
}

int32_t KongfuTimingCount() {
  return static_cast<int32_t>(std::size(kTimingTable));
}

int32_t KongfuTimingId(int32_t i) {
  return i >= 0 && i < KongfuTimingCount() ? kTimingTable[i].Id : 0;
}

int32_t GetActionDuration(int32_t id, int32_t step) {
  return GetActionDuration(id, step, qel_ActionTimerInterval);
}

int32_t GetActionDuration(int32_t id, int32_t step, int32_t interval) {
  const int32_t art = id / 100;
  const int32_t c = 1000 / (interval + 1);
  int32_t t = 0;
  if (art > kSelfMadeArtFloor) {
    const int32_t n = GetSelfMadeArtFrames(static_cast<uint16_t>(art));
    const int32_t extra = n < 25 ? step * 30 / 10 : 0;
    t = (c + extra) * n;
  } else {
    int32_t f = 0, p = 0, tail = 0;
    GetKongfuTiming(id, f, p, tail);
    if (f == 0 && p == 0)
      t = 300;
    else
      t = (f - tail) * (c + std::abs(p - 20) * step / 10) + (c + step * 30 / 10) * tail;
    if (AlwaysLasts300(art)) t = 300;
  }
  return t >= kDurationCap ? kDurationCap : t;
}

int32_t GetSelfMadeArtFrames(uint16_t art) {
  uint8_t moves[4] = {};
  if (!qel_SelfMadeArtService || !qel_SelfMadeArtService->SelfMadeArtMoves(art, moves)) return 0;
  int32_t n = 0;
  for (uint8_t m : moves) n += m > 80 ? 12 : 6;
  return n;
}

int32_t GetSpeedStep(int32_t value) {
  if (value >= 0 && value <= 19) return 10;
  if (value >= 20 && value <= 39) return 9;
  if (value >= 40 && value <= 59) return 8;
  if (value >= 60 && value <= 79) return 6;
  if (value >= 80 && value <= 99) return 4;
  if (value >= 100 && value <= 299) return 2;
  if (value >= 300 && value <= 600) return 0;
  return 10;
}

bool KnowsKongfu3004() {
  if (!qel_Role1) return false;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId == 3004) return true;
  return false;
}

bool IsFixedTimeKongfu(int32_t id) {
  return InRanges(kFixedTimeArts, id / 100);
}

bool IsInBattleNow() {
  return qel_Role1 && qel_Role1->FInBattle != 0 && qel_BattleRulesHost &&
         qel_BattleRulesHost->BattleRunning() && qel_BattleRulesHost->BattleType() != 11;
}
