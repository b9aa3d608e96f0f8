// The second message box: a two-row announcement added to a full history
// of 100 rows (the oldest rows drop out), beside the same rows rotated
// through a plain deque of strings; and one paint of the panel at its
// tallest (9 rows) with 21 ticker entries waiting (a step every frame),
// beside the text renderer drawing the same ten rows alone. Shown only: the
// box adds a few lines a second and paints once a frame.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "bench_ui_pictures.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "windows/chat/note_form2.h"

namespace {

constexpr size_t kTickerEntries = 21;

struct BoxSetup {
  BoxSetup() {
    LoadSampleFontsForBench("second_box");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    std::vector<sampledata::UiPicture> pictures = sampledata::ControlBarPictures();
    for (auto& p : sampledata::GameStagePictures()) pictures.push_back(std::move(p));
    cache = LoadUiPicturesForBench("second_box", pictures);
    qel_BackSurface = &back;
    qel_NowTime = 100000;
    menu = std::make_unique<Tqel_MenuHandler>();
    qel_MenuHandler = menu.get();
    menu->SetMousePos(100, 100);
    // 34 bytes of kind 26: a row of 23 and one of 4 + 11.
    announcement = plat::Utf8ToGbk("扬州城灯会开幕, 城门大开, 欢迎光临");
    ticker = plat::Utf8ToGbk("荧幕对话清除");
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  std::unique_ptr<Tqel_CachePicDB> cache;
  plat::Surface back{800, 600};
  std::unique_ptr<Tqel_MenuHandler> menu;
  std::string announcement;
  std::string ticker;
};

BoxSetup& S() {
  static BoxSetup s;
  return s;
}

std::unique_ptr<Tqel_NoteForm2> FullBox(const BoxSetup& s) {
  auto box = std::make_unique<Tqel_NoteForm2>();
  box->SetVisible(true);
  while (box->FRowCount < Tqel_NoteForm2::kCapacity) box->AddLine(s.announcement, 26, -1);
  return box;
}

void BM_SecondBoxAddLineFullHistory(benchmark::State& state) {
  BoxSetup& s = S();
  auto box = FullBox(s);
  for (auto _ : state) {
    box->AddLine(s.announcement, 26, -1);
    benchmark::DoNotOptimize(box->FHistory.data());
  }
}
BENCHMARK(BM_SecondBoxAddLineFullHistory);

// The same two rows through a deque that keeps 100.
void BM_DequeRotateSameRows(benchmark::State& state) {
  BoxSetup& s = S();
  const std::string first = s.announcement.substr(0, 23);
  const std::string second = "    " + s.announcement.substr(23);
  std::deque<std::string> rows(100, first);
  for (auto _ : state) {
    for (const std::string* row : {&first, &second}) {
      rows.pop_front();
      rows.push_back(*row);
    }
    benchmark::DoNotOptimize(rows.back().data());
  }
}
BENCHMARK(BM_DequeRotateSameRows);

void BM_SecondBoxPaint21Tickers(benchmark::State& state) {
  BoxSetup& s = S();
  auto box = FullBox(s);
  box->ResizeTo(402);  // nine rows
  box->ScrollToEnd();
  box->FTickerSpeed = 0;
  for (auto _ : state) {
    while (box->FTickerQueue.size() < kTickerEntries) box->AddTicker(s.ticker, 1);
    qel_NowTime += 20;
    box->PaintAndHitTest(*s.menu);
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_SecondBoxPaint21Tickers);

// The ticker row and the nine history rows drawn by the renderer alone.
void BM_RendererSameTenRows(benchmark::State& state) {
  BoxSetup& s = S();
  auto box = FullBox(s);
  box->ResizeTo(402);
  box->ScrollToEnd();
  const std::string tickerRow = Tqel_NoteForm2::FitPrefix(std::string(8, ' ') + s.ticker +
                                                              std::string(6, ' ') + s.ticker,
                                                          box->FColumns);
  for (auto _ : state) {
    s.renderer->DrawText(568, box->Top + 10, 0, 0xFFE0, 0, 252, 15, tickerRow, s.back, true);
    for (int32_t r = 0; r < box->FRows; ++r)
      s.renderer->DrawText(568, box->Top + 32 + 16 * r, 0, 0x07E0, 0, 252, 16,
                           box->FHistory[static_cast<size_t>(box->FFirstRow + r)], s.back, false);
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_RendererSameTenRows);

}  // namespace
