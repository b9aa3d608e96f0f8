// One frame of the shipyard on the sample pictures: the yard's background
// and name plate, four builders at work, a kind-6 hull with every cell
// filled and seven stock slots, drawn by the editor, beside the same blits
// made straight from the pictures without the editor's lookups (within 2x).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "features/sea/build_ship.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "sampledata/ship_tables_writer.h"
#include "sampledata/shipyard_pictures.h"

namespace {

struct Yard {
  std::string dir;
  std::unique_ptr<TMorv_BuildShip> yard;
  Yard() {
    dir = (std::filesystem::temp_directory_path() / "qel_bench_shipyard").string() + "/";
    std::filesystem::create_directories(dir);
    sampledata::WriteShipTables(dir);
    sampledata::WriteShipyardPictures(dir);
    qel_SharePath = dir;
    qel_FrameBuffer.SetSize(800, 600);
    yard = std::make_unique<TMorv_BuildShip>();
    yard->FCaptainId = 1;
    // A kind-6 ship whose every cell holds a sail, four builders, and a
    // stock of seven rows.
    std::string open{4, 3, 6, 1, 'x'};
    for (int cell = 1; cell <= kShipCells; ++cell)
      open += std::string{static_cast<char>(cell), 61, 50};
    Feed(open);
    std::string builders{5};
    for (int slot = 1; slot <= 4; ++slot) {
      builders += static_cast<char>(slot);
      lebytes::PutI32(builders, 2);
      builders += static_cast<char>(slot == 1 ? 12 : 21);
    }
    Feed(builders);
    std::string stock{6};
    for (int code : {12, 21, 31, 51, 61, 81, 91}) stock += std::string{static_cast<char>(code), 50};
    Feed(stock);
    qel_NowTime += 20000;
    yard->Tick();
  }
  void Feed(const std::string& body) {
    TNetMsgReader r(body);
    yard->HandleMessage(r);
  }
  ~Yard() {
    yard.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_ShipyardFrame(benchmark::State& state) {
  Yard y;
  for (auto _ : state) {
    y.yard->Draw();
    benchmark::DoNotOptimize(qel_FrameBuffer.Pixel(400, 300));
  }
}
BENCHMARK(BM_ShipyardFrame);

// The same blits with the pictures in hand.
void BM_ShipyardPlainBlits(benchmark::State& state) {
  Yard y;
  TMorv_BuildShip& e = *y.yard;
  const Tqel_Mem8bit* back = e.Picture("bsea001");
  const Tqel_Mem8bit* plate = e.Picture("bname");
  const Tqel_Mem8bit* empty = e.Picture("Empty");
  const Tqel_Mem8bit* part = e.Picture("B061");
  const Tqel_Mem8bit* worker = e.Picture("P003");
  const plat::TRect finished{104, 0, 156, 52};
  for (auto _ : state) {
    qel_FrameBuffer.Draw(0, 0, *back, Keying::Off);
    qel_FrameBuffer.Draw(32, 12, *plate, Keying::On);
    for (int s = 1; s <= 4; ++s) {
      const plat::TRect r = TMorv_BuildShip::BuilderRect(s);
      qel_FrameBuffer.DrawRect(r.Left + 5, r.Top + 5, *part, plat::TRect{104, 0, 156, 52},
                               Keying::Off);
      qel_FrameBuffer.DrawRect(r.Left + 13, r.Top + 17, *worker, plat::TRect{0, 0, 50, 50},
                               Keying::On);
    }
    for (int p = 1; p <= kHullPositions; ++p) {
      const plat::TRect r = TMorv_BuildShip::HullRect(p);
      qel_FrameBuffer.Draw(r.Left, r.Top, *empty, Keying::Off);
      qel_FrameBuffer.DrawRect(r.Left + 5, r.Top + 5, *part, finished, Keying::Off);
    }
    for (int s = 1; s <= kStockSlotsShown; ++s) {
      const plat::TRect r = TMorv_BuildShip::StockRect(s);
      qel_FrameBuffer.DrawRect(r.Left + 5, r.Top + 5, *part, finished, Keying::Off);
    }
    benchmark::DoNotOptimize(qel_FrameBuffer.Pixel(400, 300));
  }
}
BENCHMARK(BM_ShipyardPlainBlits);

}  // namespace
