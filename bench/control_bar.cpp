// Control bar figures. The bar's whole paint (panel, gauges, icons, the
// shortcut area, the clock and the text row) beside blits of the same
// pictures at the same places (the bar's own cost is the difference); and
// the chat line's forbidden-word pass over 5,000 words beside a plain byte
// search of the line for each word (the least any word-by-word pass does).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/dgl_dirty_word.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/font_writer.h"
#include "sampledata/scrambled_text_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

struct BarSetup {
  BarSetup() {
    char name[] = "/tmp/qel_bar_bench_XXXXXX";
    const std::string dir = std::string(mkdtemp(name)) + "/";
    sampledata::WriteFontFiles(dir, 0, sampledata::BuildFontImages(0));
    std::filesystem::create_directories(dir + "pic");
    sampledata::WriteUiPicArchive(dir + "pic/menu.mrg", sampledata::ControlBarPictures());
    qel_SharePath = dir;
    qel_ChineseType = 0;
    LoadFonts();
    SetGlyphCacheClass(2);
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    cache = std::make_unique<Tqel_CachePicDB>(dir + "pic/menu.mrg");
    qel_CachePicDB = cache.get();
    std::filesystem::remove_all(dir);
    qel_BackSurface = &back;
    role.FJing = 80;
    role.FJingMax = 100;
    role.FQi = 300;
    role.FQiMax = 500;
    role.FShen = 60;
    role.FShenMax = 100;
    role.FInnerPower = 900;
    role.FInnerPowerMax = 1000;
    qel_Role1 = &role;
    mans = std::make_unique<Tqel_ManManager>(5);
    mans->MyRole->SetX(5500);
    mans->MyRole->SetY(4210);
    qel_Mans = mans.get();
    bar = std::make_unique<Tqel_ControlForm>();
    bar->SetVisible(true);
    bar->FPlaceName = plat::Utf8ToGbk("大理城");
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  std::unique_ptr<Tqel_CachePicDB> cache;
  plat::Surface back{800, 600};
  Tqel_Role role;
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<Tqel_ControlForm> bar;
};

BarSetup& S() {
  static BarSetup s;
  return s;
}

void BM_BarPaint(benchmark::State& state) {
  BarSetup& s = S();
  for (auto _ : state) {
    s.bar->Paint();
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_BarPaint);

// The same pictures blitted where the expanded bar draws them.
void BM_BarPictureBlits(benchmark::State& state) {
  BarSetup& s = S();
  struct Place {
    const char* name;
    int x, y;
  };
  static const Place places[] = {{"yu009", 0, 492},   {"yu010", 0, 426},   {"yu022", 8, 500},
                                 {"yu022", 8, 523},   {"yu022", 8, 546},   {"yu022", 8, 569},
                                 {"yu016", 13, 503},  {"yu017", 13, 526},  {"yu014", 13, 549},
                                 {"yu015", 13, 572},  {"yu041", 5, 469},   {"yu042", 28, 469},
                                 {"yu043", 50, 469},  {"yu044", 71, 469},  {"yu045", 94, 469},
                                 {"yu046", 115, 469}, {"yu047", 138, 469}, {"yu002", 162, 461},
                                 {"yu003", 162, 492}, {"yu001", 162, 578}, {"yu008", 548, 426}};
  std::vector<std::pair<int32_t, const Place*>> pics;
  for (const Place& p : places) pics.emplace_back(s.cache->IndexOfPic(p.name), &p);
  for (auto _ : state) {
    for (const auto& [pic, p] : pics) DrawUiPic(pic, p->x, p->y, true);
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_BarPictureBlits);

// 5,000 two-character words and a 40-byte line holding two of them.
struct FilterSetup {
  FilterSetup() {
    std::string file;
    for (int i = 0; i < 5000; ++i) {
      std::string w;
      w += static_cast<char>(0xB0 + i % 40);
      w += static_cast<char>(0xA1 + (i / 40) % 90);
      w += static_cast<char>(0xC0 + i % 30);
      w += static_cast<char>(0xA1 + i % 90);
      words.push_back(w);
      file += sampledata::ScrambleLine(w) + "\r\n";
    }
    list.LoadFromText(file, "bench");
    line = plat::Utf8ToGbk("今晚华山论剑，") + words[17] + plat::Utf8ToGbk("带上宝刀来") +
           words[4321] + "!";
  }
  std::vector<std::string> words;
  DGL_DirtyWord list;
  std::string line;
};

class TFilterBenchHost : public TControlBarHost {
 public:
  bool HasForbiddenWord(const std::string&) const override { return true; }
};

FilterSetup& F() {
  static FilterSetup f;
  return f;
}

void BM_FilterChatText(benchmark::State& state) {
  FilterSetup& f = F();
  qel_DirtyWord = &f.list;
  TFilterBenchHost host;
  qel_ControlBarHost = &host;
  for (auto _ : state) benchmark::DoNotOptimize(Tqel_ControlForm::FilterChatText(f.line, f.line));
  qel_ControlBarHost = nullptr;
  qel_DirtyWord = nullptr;
}
BENCHMARK(BM_FilterChatText);

// The peer: one byte search of the line per word.
void BM_ByteSearchPerWord(benchmark::State& state) {
  FilterSetup& f = F();
  for (auto _ : state) {
    size_t hits = 0;
    for (const std::string& w : f.words) hits += f.line.find(w) != std::string::npos;
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_ByteSearchPerWord);

}  // namespace
