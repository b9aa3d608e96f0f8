// The map frame with 2500 map item NPCs (campfires with food, from message
// 184 sub 20), 200 of them in view and the rest far away on the map: each
// frame the manager's tick (every object animates) and the map view's frame,
// which lists the objects in view and draws them from the sample pictures.
// Beside it, the peer: the same view's frame on the same map with no item
// NPCs at all.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "features/lifeskills/item_npc_manager.h"
#include "features/lifeskills/lifeskills_registration.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/le_bytes.h"
#include "sampledata/item_npc_writer.h"
#include "world/map_view/map_ctrl.h"
#include "world/world_services.h"

namespace {

constexpr int kObjects = 2500;
constexpr int kInView = 200;
constexpr uint32_t kFrameMs = 20;

class TownScene : public TSceneService {
 public:
  uint8_t SceneKind() const override { return 0; }
};

struct Field {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_item_npcs_bench_" + std::to_string(getpid()));
  TownScene scene;
  Tqel_MapCtrl view;

  Field() {
    const std::string root = dir.string() + "/";
    qel_SharePath = root;
    std::filesystem::create_directories(dir);
    sampledata::WriteItemNpcArchive2(root);
    sampledata::WriteMrg(root + "pic/ItemNpc1.mrg", sampledata::ItemNpcArchive1Entries());
    qel_SceneService = &scene;
    qel_FrameBuffer.SetSize(kFrameWidth, kFrameHeight);
    qel_MapCtrl = &view;
    view.SetMapSize(20000, 20000);
    view.FViewX = 1000;
    view.FViewY = 1000;
    qel_NowTime = 100000;
  }
  ~Field() {
    FreeItemNpcManager();
    qel_MapCtrl = nullptr;
    qel_SceneService = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // 200 campfires on a grid over the view, the rest in rows far away.
  void Place() {
    std::string body;
    for (int i = 0; i < kObjects; ++i) {
      const bool near = i < kInView;
      const int x = near ? 1000 + 40 * (i % 20) : 6000 + 60 * (i % 200);
      const int y = near ? 1000 + 60 * (i / 20) : 6000 + 80 * (i / 200);
      lebytes::PutU32(body, static_cast<uint32_t>(i + 1));
      lebytes::PutU16(body, static_cast<uint16_t>(x));
      lebytes::PutU16(body, static_cast<uint16_t>(y));
      lebytes::PutU8(body, static_cast<uint8_t>(1 + i % 5));
      lebytes::PutU8(body, static_cast<uint8_t>(i % 3));
    }
    HandleItemNpc184(20, body);
  }
  void Frame() {
    qel_NowTime += kFrameMs;
    if (qel_ItemNpcService) qel_ItemNpcService->Tick();
    view.DrawWorld();
  }
};

Field& F() {
  static Field f;
  return f;
}

void BM_MapFrameWith2500ItemNpcs(benchmark::State& state) {
  Field& f = F();
  f.Place();
  int listed = 0;
  for (auto _ : state) {
    f.Frame();
    listed = f.view.FDrawCount;
  }
  state.counters["listed"] = listed;
  FreeItemNpcManager();
}

void BM_MapFrameWithoutItemNpcs(benchmark::State& state) {
  Field& f = F();
  FreeItemNpcManager();
  for (auto _ : state) f.Frame();
}

BENCHMARK(BM_MapFrameWith2500ItemNpcs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameWithoutItemNpcs)->Unit(benchmark::kMicrosecond);

// The limit of any map frame: its 800 x 600 pixels copied once. The frame
// without item NPCs draws nothing and is no peer.
void BM_ItemNpcsFrameCopyLimit(benchmark::State& state) {
  std::vector<uint16_t> a(800 * 600, 1), b(800 * 600);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 2);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_ItemNpcsFrameCopyLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
