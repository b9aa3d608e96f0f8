// A cash-gift shower of 60 envelopes (the most one holds), stepped and drawn
// once, as a frame of the map view does, beside its peer: a plain loop
// drawing 60 frames of the same strips at the same places with the same
// blitter, with no motion. Goal: within 1.5x of the peer.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench_ui_pictures.h"
#include "features/events/cash_gift.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"

namespace {

constexpr int kGifts = static_cast<int>(TMorv_LetCashGift::kMaxGifts);

void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// Spots spread over the view, far enough below the top that the gifts
// fall for many frames.
std::string ShowerRecords() {
  std::string r;
  for (int k = 0; k < kGifts; ++k) {
    Put16(r, 40001);
    Put16(r, static_cast<uint16_t>(40 + (k % 10) * 70));
    Put16(r, static_cast<uint16_t>(1200 + (k / 10) * 60));
  }
  return r;
}

struct Screen {
  plat::Surface back{800, 600};
  std::unique_ptr<Tqel_CachePicDB> pictures =
      LoadUiPicturesForBench("cash_gifts", sampledata::CashGiftPictures());
  Screen() {
    qel_BackSurface = &back;
    qel_NowTime = 100000;
  }
  ~Screen() { qel_BackSurface = nullptr; }
};

void BM_ShowerFrame(benchmark::State& state) {
  Screen screen;
  const std::string records = ShowerRecords();
  auto show = std::make_unique<TMorv_LetCashGift>();
  show->Start(1, records);
  for (auto _ : state) {
    qel_NowTime += 20;
    show->Tick();
    if (show->FFinished) {
      state.PauseTiming();
      show = std::make_unique<TMorv_LetCashGift>();
      show->Start(1, records);
      state.ResumeTiming();
    }
    // The view follows the fall, so that the sprites stay on the screen.
    for (const auto& g : show->FGifts)
      if (g) g->Draw(0, 700);
  }
}
BENCHMARK(BM_ShowerFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainSpriteLoop(benchmark::State& state) {
  Screen screen;
  const int32_t pics[3] = {UiPicIndex("rmo001"), UiPicIndex("rmo003"), UiPicIndex("rmo002")};
  const int32_t sizes[3][2] = {{35, 25}, {75, 30}, {100, 65}};
  int frame = 0;
  for (auto _ : state) {
    frame = (frame + 1) % 5;
    for (int k = 0; k < kGifts; ++k) {
      const int kind = k % 3;
      const int32_t w = sizes[kind][0], h = sizes[kind][1];
      qel_CachePicDB->DrawPicRect(pics[kind], screen.back, 40 + (k % 10) * 70, 40 + (k / 10) * 80,
                                  plat::TRect{w * frame, 0, w * frame + w, h},
                                  PicKeying::Transparent);
    }
    benchmark::DoNotOptimize(screen.back.PixelAt(100, 100));
  }
}
BENCHMARK(BM_PlainSpriteLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
