// The Alt+P screenshot of an 800 x 600 frame (a copy of the frame, the two
// blue text lines, 24-bit rows with the mark in each colour's lowest bit,
// written under a temporary name and renamed) beside a plain write of the
// same frame as a 24-bit bitmap: the conversion and the file write alone.
// Shown only: a screenshot is one key press, not a frame's work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_fonts.h"
#include "gui/text/qel_chinese.h"
#include "gui/screenshot.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/surface.h"

namespace {

struct Shot {
  plat::Surface frame{800, 600};
  std::unique_ptr<Tqel_Chinese> renderer;
  std::string dir;

  Shot() {
    LoadSampleFontsForBench("screenshot");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    plat::SurfaceLock lock = frame.Lock();
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        lock.Bits[y * (lock.Pitch / 2) + x] = static_cast<uint16_t>(x * 37 + y * 101);
    frame.Unlock();
    std::string pattern = "/tmp/qel_shot_bench_XXXXXX";
    dir = std::string(mkdtemp(pattern.data())) + "/";
  }
  ~Shot() {
    qel_Chinese = nullptr;
    std::filesystem::remove_all(dir);
  }
};

void BM_MarkedScreenshot(benchmark::State& state) {
  Shot shot;
  const std::string line1 = plat::Utf8ToGbk("2026年12月15日 18时30分"), line2 = "127.0.0.1";
  for (auto _ : state)
    benchmark::DoNotOptimize(
        SaveMarkedScreenshot(shot.frame, line1, line2, shot.dir + "bmp10001.bmp"));
}
BENCHMARK(BM_MarkedScreenshot)->Unit(benchmark::kMicrosecond);

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

// A plain 24-bit bitmap of the frame, bottom-up rows, no mark.
std::string PlainBitmap(const plat::Surface& f) {
  const uint32_t w = static_cast<uint32_t>(f.Width()), h = static_cast<uint32_t>(f.Height());
  const uint32_t row = (w * 3 + 3) & ~3u;
  std::string out = "BM";
  Put32(out, 54 + row * h);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, w);
  Put32(out, h);
  Put32(out, 1 | (24u << 16));
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  const size_t head = out.size();
  out.resize(head + static_cast<size_t>(row) * h);
  for (uint32_t y = 0; y < h; ++y) {
    uint8_t* d =
        reinterpret_cast<uint8_t*>(out.data()) + head + static_cast<size_t>(h - 1 - y) * row;
    for (uint32_t x = 0; x < w; ++x) {
      const uint16_t c = f.PixelAt(static_cast<int32_t>(x), static_cast<int32_t>(y));
      d[3 * x] = static_cast<uint8_t>((c & 31) << 3);
      d[3 * x + 1] = static_cast<uint8_t>(((c >> 5) & 63) << 2);
      d[3 * x + 2] = static_cast<uint8_t>((c >> 11) << 3);
    }
  }
  return out;
}

void BM_PlainFrameWrite(benchmark::State& state) {
  Shot shot;
  for (auto _ : state)
    benchmark::DoNotOptimize(plat::WriteWholeFile(shot.dir + "plain.bmp", PlainBitmap(shot.frame)));
}
BENCHMARK(BM_PlainFrameWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
