#include "platform/frame_timer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/fs.h"

namespace plat {

namespace {

uint64_t SteadyMicros() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

}  // namespace

FrameLoopEnd RunFrameLoop(Display& display, const FrameStep& step, const FrameErrorSink& onError,
                          const FrameLoopOptions& options) {
  std::vector<InputEvent> events;
  for (uint64_t frame = 0;; ++frame) {
    const uint64_t held = options.heldFrames ? *options.heldFrames : 0;
    if (options.maxFrames != 0 && frame >= options.maxFrames + held) return FrameLoopEnd::FrameLimit;
    const uint32_t start = TickMs();
    const uint64_t busyStart =
        options.busyMicros ? (options.busyClockMicros ? options.busyClockMicros() : SteadyMicros()) : 0;
    events.clear();
    if (display.PumpEvents(events) == PumpResult::Quit) return FrameLoopEnd::WindowClosed;
    try {
      step(events);
    } catch (const std::exception& e) {
      onError(e.what());
    } catch (...) {
      onError("unknown exception");
    }
    // A save the writer thread failed is logged within a frame, not only
    // at the next save or the program's end.
    ReportFileWriteFailures();
    if (options.busyMicros) {
      const uint64_t busy =
          (options.busyClockMicros ? options.busyClockMicros() : SteadyMicros()) - busyStart;
      options.busyMicros->push_back(busy > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(busy));
    }
    // Unsigned difference: correct across the 2^32 wrap of the tick counter.
    const uint32_t elapsed = TickMs() - start;
    if (elapsed < options.intervalMs) SleepMs(options.intervalMs - elapsed);
  }
}

uint64_t PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10);
  return 0;
}

bool WriteFrameTimes(const std::string& path, const std::vector<uint32_t>& busyMicros,
                     uint64_t peakRssKb) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  for (uint32_t busy : busyMicros) std::fprintf(out, "%u\n", busy);
  std::fprintf(out, "# peak-rss-kb %llu\n", static_cast<unsigned long long>(peakRssKb));
  return std::fclose(out) == 0;
}

}  // namespace plat
