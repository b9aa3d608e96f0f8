#include "platform/frame_timer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "platform/clock.h"

namespace {

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetTickSource([this] { return tick; });
    plat::SetSleeper([this](uint32_t ms) {
      sleeps.push_back(ms);
      tick += ms;
    });
  }
  void TearDown() override {
    plat::SetTickSource({});
    plat::SetSleeper({});
  }
  uint32_t tick = 0xFFFFFFF0u;  // close to the wrap of the counter
  std::vector<uint32_t> sleeps;
  std::vector<std::string> errors;
  plat::FrameErrorSink sink = [this](const std::string& m) { errors.push_back(m); };
};

TEST_F(FrameLoopTest, SleepsTheRestOfEachIntervalAndStopsAtTheFrameLimit) {
  plat::HeadlessDisplay display(4, 2);
  const uint32_t costs[] = {5, 0, 20, 35, 19};
  int frame = 0;
  plat::FrameLoopOptions options;
  options.maxFrames = 5;
  const auto end = plat::RunFrameLoop(
      display,
      [&](std::vector<plat::InputEvent>&) {
        tick += costs[frame++];
        const uint16_t pixels[8] = {};
        display.Present(pixels, 8);
      },
      sink, options);
  EXPECT_EQ(end, plat::FrameLoopEnd::FrameLimit);
  EXPECT_EQ(display.PresentedFrames(), 5);
  // A frame that took the whole interval or longer is not followed by a sleep.
  EXPECT_EQ(sleeps, (std::vector<uint32_t>{15, 20, 1}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(FrameLoopTest, AnExceptionEndsOnlyItsOwnFrame) {
  plat::HeadlessDisplay display(1, 1);
  int frame = 0;
  plat::FrameLoopOptions options;
  options.maxFrames = 4;
  plat::RunFrameLoop(
      display,
      [&](std::vector<plat::InputEvent>&) {
        ++frame;
        if (frame == 2) throw std::runtime_error("Stream read error");
        if (frame == 3) throw 42;
        const uint16_t pixel = 0;
        display.Present(&pixel, 2);
      },
      sink, options);
  EXPECT_EQ(frame, 4);
  EXPECT_EQ(display.PresentedFrames(), 2);
  EXPECT_EQ(errors, (std::vector<std::string>{"Stream read error", "unknown exception"}));
}

TEST_F(FrameLoopTest, ClosingTheWindowEndsTheLoopAndEventsReachTheStep) {
  plat::HeadlessDisplay display(1, 1);
  plat::InputEvent key;
  key.kind = plat::InputEvent::Kind::KeyDown;
  key.key = 'a';
  display.QueueEvent(key);
  std::vector<size_t> seen;
  const auto end = plat::RunFrameLoop(display,
                                      [&](std::vector<plat::InputEvent>& events) {
                                        seen.push_back(events.size());
                                        if (seen.size() == 3) display.RequestQuit();
                                      },
                                      sink, {});
  EXPECT_EQ(end, plat::FrameLoopEnd::WindowClosed);
  EXPECT_EQ(seen, (std::vector<size_t>{1, 0, 0}));
}

// The record holds what each frame's events and step took, not the frame
// loop's sleep, on its own clock.
TEST_F(FrameLoopTest, TheBusyTimeOfEachFrameIsRecordedWithoutItsSleep) {
  plat::HeadlessDisplay display(1, 1);
  const uint64_t costs[] = {1500, 0, 25000, 7};
  uint64_t micros = 5'000'000'000ull;  // past 32 bits: the record holds differences
  int frame = 0;
  std::vector<uint32_t> busy;
  plat::FrameLoopOptions options;
  options.maxFrames = 4;
  options.busyMicros = &busy;
  options.busyClockMicros = [&] { return micros; };
  plat::SetSleeper([&](uint32_t ms) {
    sleeps.push_back(ms);
    tick += ms;
    micros += ms * 1000ull;
  });
  plat::RunFrameLoop(
      display, [&](std::vector<plat::InputEvent>&) { micros += costs[frame++]; }, sink, options);
  EXPECT_EQ(busy, (std::vector<uint32_t>{1500, 0, 25000, 7}));
  EXPECT_EQ(sleeps.size(), 4u) << "the record changes no frame's sleep";
}

TEST(FrameTimesFile, OneLineAFrameThenThePeakMemory) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("frame_times_" + std::to_string(::getpid()) + ".txt");
  ASSERT_TRUE(plat::WriteFrameTimes(path.string(), {12, 0, 4000000}, 98304));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "12\n0\n4000000\n# peak-rss-kb 98304\n");
  std::filesystem::remove(path);
  EXPECT_FALSE(plat::WriteFrameTimes((path / "no-such-folder" / "x").string(), {1}, 0));
  EXPECT_GT(plat::PeakResidentKb(), 0u) << "this process has a peak resident size";
}

TEST(HeadlessDisplayTest, KeepsTheLastFrameWithoutRowPadding) {
  plat::HeadlessDisplay display(2, 2);
  const uint16_t padded[] = {1, 2, 0xDEAD, 3, 4, 0xDEAD};
  display.Present(padded, 6);
  EXPECT_EQ(display.LastFrame(), (std::vector<uint16_t>{1, 2, 3, 4}));
}

}  // namespace
