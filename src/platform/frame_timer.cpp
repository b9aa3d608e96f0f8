#include "platform/frame_timer.h"

#include <exception>

#include "platform/clock.h"

namespace plat {

FrameLoopEnd RunFrameLoop(Display& display, const FrameStep& step, const FrameErrorSink& onError,
                          const FrameLoopOptions& options) {
  std::vector<InputEvent> events;
  for (uint64_t frame = 0;; ++frame) {
    const uint64_t held = options.heldFrames ? *options.heldFrames : 0;
    if (options.maxFrames != 0 && frame >= options.maxFrames + held) return FrameLoopEnd::FrameLimit;
    const uint32_t start = TickMs();
    events.clear();
    if (display.PumpEvents(events) == PumpResult::Quit) return FrameLoopEnd::WindowClosed;
    try {
      step(events);
    } catch (const std::exception& e) {
      onError(e.what());
    } catch (...) {
      onError("unknown exception");
    }
    // Unsigned difference: correct across the 2^32 wrap of the tick counter.
    const uint32_t elapsed = TickMs() - start;
    if (elapsed < options.intervalMs) SleepMs(options.intervalMs - elapsed);
  }
}

}  // namespace plat
