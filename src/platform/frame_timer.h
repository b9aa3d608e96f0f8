#pragma once
// The 20 ms frame timer of the main window. Each frame pumps the display's
// events and runs one step; an exception thrown by a step never ends the
// loop: it is handed to onError and the next frame runs. The time left of
// each interval is slept through plat::SleepMs, so tests step the clock
// instead of sleeping.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace plat {

struct FrameLoopOptions {
  uint32_t intervalMs = 20;
  // Stop after this many frames; 0 runs until the window is closed.
  uint64_t maxFrames = 0;
  // Frames that do not count toward maxFrames, when given: those an input
  // script spent at its waits, so that a budget written for the script's
  // own steps still reaches its end however long the waits lasted.
  const uint64_t* heldFrames = nullptr;
  // When given, each frame's busy time (its events and its step, without
  // the sleep) in microseconds of the machine's steady clock is appended:
  // the record a run's frame-time figures are taken from. The stepped clock
  // of test runs does not move while a frame computes, so it cannot be
  // used for this.
  std::vector<uint32_t>* busyMicros = nullptr;
  // The clock of that record; empty for the machine's steady clock.
  std::function<uint64_t()> busyClockMicros;
};

enum class FrameLoopEnd : uint8_t { WindowClosed, FrameLimit };

using FrameStep = std::function<void(std::vector<InputEvent>& events)>;
using FrameErrorSink = std::function<void(const std::string& message)>;

FrameLoopEnd RunFrameLoop(Display& display, const FrameStep& step, const FrameErrorSink& onError,
                          const FrameLoopOptions& options);

// The process's peak resident set size in KiB (VmHWM), 0 when unknown.
uint64_t PeakResidentKb();

// Writes a frame-time record: one line per frame, its busy microseconds,
// then "# peak-rss-kb N". False when the file cannot be written.
bool WriteFrameTimes(const std::string& path, const std::vector<uint32_t>& busyMicros,
                     uint64_t peakRssKb);

}  // namespace plat
