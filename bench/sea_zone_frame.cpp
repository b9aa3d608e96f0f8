// The sea headquarters: loading 1000 facilities from the zone data beside
// reading the same records plainly (within 3x), and the zone editor's
// placement test for an armed fort, run every frame under the ghost (under
// 1 ms, counting its allocations, which should be none).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "counting_new.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_zone.h"
#include "features/sea/sea_zone_edit.h"
#include "platform/le_bytes.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"

namespace {

std::string ThousandFacilities() {
  std::string data;
  lebytes::PutU16(data, 1000);
  const uint8_t kinds[] = {30, 40, 50, 60};
  for (int i = 0; i < 1000; ++i)
    data += SeaZoneRecordBytes({kinds[i % 4], static_cast<uint16_t>(500 + 11 * (i % 1000)),
                                static_cast<uint16_t>(300 + 7 * i), 1000});
  return data;
}

void BM_LoadThousandFacilities(benchmark::State& state) {
  const std::string data = ThousandFacilities();
  TSeaZone zone;
  for (auto _ : state) {
    zone.Load(data, 0);
    benchmark::DoNotOptimize(zone.Count());
  }
}
BENCHMARK(BM_LoadThousandFacilities);

struct PlainFacility {
  uint8_t kind;
  uint16_t x, y;
  int32_t hp, sprite;
  std::string name;
};

void BM_PlainReadOfTheSameRecords(benchmark::State& state) {
  const std::string data = ThousandFacilities();
  std::vector<std::unique_ptr<PlainFacility>> out(1000);
  for (auto _ : state) {
    TSeaZoneRecord r;
    for (size_t i = 0; i < 1000; ++i) {
      ReadSeaZoneRecord(data, 2 + 9 * i, r);
      out[i] = std::make_unique<PlainFacility>(PlainFacility{r.Kind, r.X, r.Y, r.Hp, 41201, "fort"});
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PlainReadOfTheSameRecords);

// Land everywhere: every cell of the mask is tested.
class LandDrawer : public TMapDrawer {
 public:
  bool IsBlockedCell(int32_t, int32_t) const override { return false; }
  bool IsWaterAt(int32_t, int32_t) const override { return true; }
};

void BM_ArmedFortPlacementTest(benchmark::State& state) {
  LandDrawer drawer;
  qel_MapDrawer = &drawer;
  Tqel_MapCtrl view;
  qel_MapCtrl = &view;
  view.FViewX = 6900;
  view.FViewY = 3700;
  TVOLM_SeaZoneEdit editor;
  editor.FType = kZoneTypeFort;
  editor.FArmed = true;
  int32_t x = 0;
  const int64_t before = g_allocations.load();
  int64_t runs = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(editor.CanPlace(200 + (x++ & 63), 350));
    ++runs;
  }
  state.counters["allocations per test"] =
      runs ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(runs) : 0.0;
  qel_MapCtrl = nullptr;
  qel_MapDrawer = nullptr;
}
BENCHMARK(BM_ArmedFortPlacementTest);

}  // namespace
