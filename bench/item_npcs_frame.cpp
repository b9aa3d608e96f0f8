// The map frame with 2500 map item NPCs (campfires with food, from message
// 184 sub 20), 200 of them in view and the rest far away on the map: each
// frame the manager's tick (every object animates) and the map view's frame,
// which lists the objects in view and draws them from the sample pictures.
// Beside it, the same work done plainly: the campfires in view drawn as
// run blits of what each drew, after a bare animation step of every record;
// and the copy of a whole frame, the limit of any frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_runs.h"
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


// The peer doing the same work plainly: each campfire in view drawn once
// on a clear frame and cut to its box (its fire's and its food's frames as
// they stand), kept as runs (bench_runs.h) and blitted at its place every
// frame, after a bare animation step of every one of the 2500 records (a
// frame counter against its interval), as the manager's tick steps them.
void BM_BareRunBlitsOfTheCampfires(benchmark::State& state) {
  Field& f = F();
  f.Place();
  f.Frame();
  TMorv_ItemNpcManager& manager = ItemNpcManager();
  constexpr uint16_t kClear = 0x0821;  // no pixel of the sample pictures
  struct Drawn {
    std::unique_ptr<benchruns::RunsPicture> runs;
    int32_t x, y;
  };
  std::vector<Drawn> drawn;
  Tqel_PlainPic& frame = qel_FrameBuffer;
  for (int i = 0; i < TMorv_ItemNpcManager::kSlots; ++i) {
    TMorv_ItemNpc* n = manager.GetItemNpc(i);
    if (!n) continue;
    std::fill_n(frame.FPixels, kFrameWidth * kFrameHeight, kClear);
    n->Draw(f.view.FViewX, f.view.FViewY);
    int x0 = kFrameWidth, y0 = kFrameHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < kFrameHeight; ++y)
      for (int x = 0; x < kFrameWidth; ++x)
        if (frame.FPixels[y * kFrameWidth + x] != kClear) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) continue;  // off the view
    Tqel_PlainPic pic(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        pic.FPixels[(y - y0) * pic.FWidth + (x - x0)] = frame.FPixels[y * kFrameWidth + x];
    pic.SetTransparent(true);
    pic.SetKeyColor(kClear);
    drawn.push_back({std::make_unique<benchruns::RunsPicture>(pic), x0, y0});
  }
  if (drawn.size() != static_cast<size_t>(kInView)) {
    static std::string why;
    why = std::to_string(drawn.size()) + " campfires drew on the frame, not " +
          std::to_string(kInView);
    state.SkipWithError(why.c_str());
    FreeItemNpcManager();
    return;
  }
  struct Record {
    uint32_t last;
    uint16_t frame, count;
    int16_t interval;
  };
  std::vector<Record> records(static_cast<size_t>(kObjects), Record{0, 0, 8, 100});
  uint32_t now = 0;
  for (auto _ : state) {
    now += kFrameMs;
    for (Record& r : records)
      if (now - r.last >= static_cast<uint32_t>(r.interval)) {
        r.last = now;
        r.frame = static_cast<uint16_t>((r.frame + 1) % r.count);
      }
    for (const Drawn& d : drawn) d.runs->Draw(frame, d.x, d.y);
    benchmark::DoNotOptimize(records.data());
    benchmark::ClobberMemory();
  }
  FreeItemNpcManager();
}
BENCHMARK(BM_BareRunBlitsOfTheCampfires)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_MapFrameWith2500ItemNpcs)->Unit(benchmark::kMicrosecond);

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
