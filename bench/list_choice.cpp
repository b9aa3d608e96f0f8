// The list-choice dialog's frame: paint and hit-test of 500 lines in the
// plain mode (every line) and in the scrolling mode (one page of them),
// beside the same lines drawn by the text renderer alone, which is what
// the dialog cannot beat. The goal is within 1.5 times the renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_fonts.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "windows/dialogs/morv_form.h"

namespace {

struct ListBench {
  ListBench() {
    LoadSampleFontsForBench("list");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    qel_BackSurface = &back;
    qel_MenuHandler = &manager;
    for (int i = 0; i < 500; ++i)
      lines.push_back(plat::Utf8ToGbk("装备") + std::to_string(i) + plat::Utf8ToGbk(" 精钢宝刀"));
  }
  void Fill(TMorv_Form& list, uint8_t mode) {
    list.SetBounds(200, 0, 300, 600);
    for (const auto& l : lines) list.AddLine(l);
    list.ShowForm(mode);
    manager.SetMousePos(200 + list.FLineX[3] + 4, list.FTextTop + 3 * list.FLineHeight + 4);
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  plat::Surface back{800, 600};
  Tqel_MenuHandler manager;
  std::vector<std::string> lines;
};

ListBench& Bench() {
  static ListBench b;
  return b;
}

void ListFrame(benchmark::State& state, uint8_t mode) {
  ListBench& b = Bench();
  TMorv_Form list;
  b.Fill(list, mode);
  for (auto _ : state) {
    list.PaintAndHitTest(b.manager);
    list.MouseDown(0, b.manager.MouseX, b.manager.MouseY + 1000);  // a miss: the whole test
    benchmark::ClobberMemory();
  }
  state.counters["lines"] = list.ShownLineCount();
}

void RendererAlone(benchmark::State& state, uint8_t mode) {
  ListBench& b = Bench();
  TMorv_Form list;
  b.Fill(list, mode);
  const int32_t rows = list.ShownLineCount();
  for (auto _ : state) {
    for (int32_t i = 0; i < rows; ++i)
      b.renderer->DrawText(200 + list.FLineX[static_cast<size_t>(i)],
                           list.FTextTop + i * list.FLineHeight, 0, 31, 0, 450, 18,
                           b.lines[static_cast<size_t>(i)], b.back, true);
    benchmark::ClobberMemory();
  }
  state.counters["lines"] = rows;
}

void BM_ListPlain500(benchmark::State& s) {
  ListFrame(s, 1);
}
void BM_RendererPlain500(benchmark::State& s) {
  RendererAlone(s, 1);
}
void BM_ListScrolling500(benchmark::State& s) {
  ListFrame(s, 2);
}
void BM_RendererScrollingPage(benchmark::State& s) {
  RendererAlone(s, 2);
}

}  // namespace

BENCHMARK(BM_ListPlain500);
BENCHMARK(BM_RendererPlain500);
BENCHMARK(BM_ListScrolling500);
BENCHMARK(BM_RendererScrollingPage);
