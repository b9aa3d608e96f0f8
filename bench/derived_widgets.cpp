// The derived widgets' frames: a 20-line markup list (colour blocks on every
// line) and a full memo of each kind, painted once a frame, each beside the
// text renderer drawing the same plain lines at the same places, which is
// what the widget cannot beat. The goal is within 1.5 times the renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "foundation/files/resource_paths.h"
#include "gui/text/markup_text.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/scroll_list_box.h"
#include "gui/widgets/widget_host_form.h"
#include "platform/codepage.h"
#include "platform/surface.h"

namespace {

struct WidgetBench {
  WidgetBench() {
    LoadSampleFontsForBench("widget");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    qel_BackSurface = &back;
    qel_MenuHandler = &manager;
    const char* colours[] = {"Yellow", "Red", "Green", "Gold"};
    for (int i = 0; i < 20; ++i)
      markup.push_back("[[[FontColor=" + std::string(colours[i % 4]) + "]]]" +
                       plat::Utf8ToGbk("第") + std::to_string(i + 1) +
                       plat::Utf8ToGbk("行 [[[FontColor=White]]]侠客行江湖路远"));
    memoText = plat::Utf8ToGbk(
        "江湖路远，侠客相逢，一壶浊酒话当年。明日再会于长安城外，切记独自前来，不可声张。"
        "今夜子时，城东古庙见，带上那把青锋剑与三两碎银，莫要误了时辰。");
    memoText.resize(200);
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  plat::Surface back{800, 600};
  Tqel_MenuHandler manager;
  std::vector<std::string> markup;
  std::string memoText;
};

WidgetBench& Bench() {
  static WidgetBench b;
  return b;
}

void BM_MarkupList20(benchmark::State& state) {
  WidgetBench& b = Bench();
  TWidgetHostForm host(100, 50, 300, 420);
  auto* list = new TScrollListBox(&host);
  list->AutoSize = false;
  list->SetBounds(0, 0, 300, 420);
  for (const auto& l : b.markup) list->AddItem(l);
  host.SetVisible(true);
  for (auto _ : state) {
    list->PaintAndHitTest(b.manager);
    benchmark::ClobberMemory();
  }
}

// The floor of the markup list: its lines' plain texts drawn as the list
// draws its pieces, with their background (not keyed).
void BM_RendererPlain20(benchmark::State& state) {
  WidgetBench& b = Bench();
  std::vector<std::string> plain;
  for (const auto& l : b.markup) plain.push_back(StripMarkup(l));
  for (auto _ : state) {
    for (size_t i = 0; i < plain.size(); ++i)
      b.renderer->DrawText(120, 60 + static_cast<int32_t>(i) * 15, 0, 0xFFE0, 0, 280, 15, plain[i],
                           b.back, false);
    benchmark::ClobberMemory();
  }
}

void BM_MailMemoFull(benchmark::State& state) {
  WidgetBench& b = Bench();
  TWidgetHostForm host(100, 50, 300, 220);
  auto* memo = new TPelk_Memo(&host);
  memo->SetBounds(0, 0, 240, 210);
  memo->SetText(b.memoText + "\r");
  host.SetVisible(true);
  for (auto _ : state) {
    memo->PaintAndHitTest(b.manager);
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = std::min<int32_t>(memo->VisibleRows, memo->LineCount);
}

void BM_RendererMailLines(benchmark::State& state) {
  WidgetBench& b = Bench();
  TPelk_Memo memo;
  memo.SetBounds(0, 0, 240, 210);
  memo.SetText(b.memoText + "\r");
  std::vector<std::string> rows;
  for (int32_t r = 0; r < memo.VisibleRows && r < memo.LineCount; ++r) {
    const std::string& l = memo.Lines[static_cast<size_t>(r)];
    rows.push_back(l.substr(0, l.size() - 1));
  }
  for (auto _ : state) {
    for (size_t r = 0; r < rows.size(); ++r)
      b.renderer->DrawText(104, 58 + static_cast<int32_t>(r) * 20, 0, 0xFFFF, 0, 240, 18, rows[r],
                           b.back, true);
    benchmark::ClobberMemory();
  }
}

void BM_LineMemoFull(benchmark::State& state) {
  WidgetBench& b = Bench();
  TWidgetHostForm host(100, 50, 300, 120);
  auto* memo = new TMorv_Memo(&host);
  memo->SetBounds(0, 0, 252, 100);
  memo->LoadText(b.memoText.substr(0, 140));
  host.SetVisible(true);
  for (auto _ : state) {
    memo->PaintAndHitTest(b.manager);
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = static_cast<double>(memo->Lines.size());
}

void BM_RendererLineMemoLines(benchmark::State& state) {
  WidgetBench& b = Bench();
  TMorv_Memo memo;
  memo.SetBounds(0, 0, 252, 100);
  memo.LoadText(b.memoText.substr(0, 140));
  for (auto _ : state) {
    for (size_t r = 0; r < memo.Lines.size() && static_cast<int32_t>(r) <= memo.LastRow; ++r)
      b.renderer->DrawText(104, 52 + static_cast<int32_t>(r) * 17, 0, 0xFFFF, 0, 252, 15,
                           memo.Lines[r], b.back, true);
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_MarkupList20);
BENCHMARK(BM_RendererPlain20);
BENCHMARK(BM_MailMemoFull);
BENCHMARK(BM_RendererMailLines);
BENCHMARK(BM_LineMemoFull);
BENCHMARK(BM_RendererLineMemoLines);
