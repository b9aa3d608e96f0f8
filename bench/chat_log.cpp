// Chat log and scene light figures. Adding 50 chat lines that carry item
// links (resolution, wrapping, the history's bookkeeping) and painting a
// full 20-row log, beside the text renderer drawing the same 20 rows (the
// log's own cost is the difference); the light map's fill and the frame
// composition, beside memcpy of one 800x600 16-bit frame (the limit of any
// pass over a frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "app/stage_frame.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "scene/scene_light.h"
#include "windows/chat/note_form.h"
#include "foundation/tables/item_table.h"

namespace {

struct Setup {
  Setup() {
    LoadSampleFontsForBench("chat");
    SetGlyphCacheClass(2);
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    qel_BackSurface = &back;
    qel_ItemTable[1].Name.Assign(plat::Utf8ToGbk("精钢宝刀"));
    qel_ItemCodeIndex[11001] = 1;
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  plat::Surface back{800, 600};
};

Setup& S() {
  static Setup s;
  return s;
}

// A world-channel line with a link to the sample item in its middle.
std::string ChatLine() {
  const std::string link = std::string(1, '\0') + "\xF9\x2A\x01\x00\x00";
  return plat::Utf8ToGbk("<全>侠客: 今晚华山论剑，带上") + link + plat::Utf8ToGbk("来会一会");
}

void BM_AddFiftyLinkedLines(benchmark::State& state) {
  S();
  const std::string line = ChatLine();
  for (auto _ : state) {
    Tqel_NoteForm log;
    for (int i = 0; i < 50; ++i) log.AddChatLine(line, 1, 0, 10001);
    benchmark::DoNotOptimize(log.FLineCount);
  }
}
BENCHMARK(BM_AddFiftyLinkedLines);

void BM_PaintTwentyRowLog(benchmark::State& state) {
  S();
  Tqel_NoteForm log;
  for (int i = 0; i < 30; ++i) log.AddChatLine(ChatLine(), 1, 0, 10001);
  for (auto _ : state) log.Paint();
}
BENCHMARK(BM_PaintTwentyRowLog);

void BM_RendererTwentyRows(benchmark::State& state) {
  Setup& s = S();
  Tqel_NoteForm log;
  for (int i = 0; i < 30; ++i) log.AddChatLine(ChatLine(), 1, 0, 10001);
  std::vector<std::string> rows(log.FLines.end() - 20, log.FLines.end());
  for (auto _ : state) {
    int32_t y = 96;
    for (const std::string& r : rows) {
      s.renderer->DrawText(20, y, 0, 0x07FE, 0, 280, 16, r, s.back, true);
      y += 16;
    }
  }
}
BENCHMARK(BM_RendererTwentyRows);

void BM_LightFillAndCompose(benchmark::State& state) {
  Setup& s = S();
  for (auto _ : state) {
    FillSceneLightMap(48, LightFill::Dither);
    StageComposeFrame(s.back, 0x0841);
  }
}
BENCHMARK(BM_LightFillAndCompose);

void BM_ChatMemcpyFrame(benchmark::State& state) {
  std::vector<uint16_t> a(800 * 600, 1), b(800 * 600);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 2);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_ChatMemcpyFrame);

}  // namespace
