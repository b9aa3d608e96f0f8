#include "platform/input_script.h"

#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/frame_timer.h"

namespace {

using Kind = plat::InputEvent::Kind;

TEST(InputScript, ADoubleClickIsTwoPressesTheSecondMarkedDouble) {
  const std::vector<plat::ScriptCommand> c = plat::ParseInputScript("300 dblclick 10 20\n");
  ASSERT_EQ(c.size(), 4u);
  const Kind kinds[4] = {Kind::MouseDown, Kind::MouseUp, Kind::MouseDown, Kind::MouseUp};
  const uint8_t clicks[4] = {1, 1, 2, 2};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(c[i].AtMs, 300u);
    EXPECT_EQ(c[i].Event.kind, kinds[i]) << i;
    EXPECT_EQ(c[i].Event.clicks, clicks[i]) << i;
    EXPECT_EQ(c[i].Event.x, 10);
    EXPECT_EQ(c[i].Event.y, 20);
  }
  EXPECT_THROW(plat::ParseInputScript("300 dblclick 10\n"), std::runtime_error);
}

TEST(InputScript, APressNamesItsButtonAndTheKeysHeldWithIt) {
  const struct {
    const char* line;
    uint8_t button;
    uint16_t modifiers;
  } cases[] = {{"5 click 1 2\n", 1, 0},
               {"5 click 1 2 3\n", 3, 0},
               {"5 click 1 2 Shift\n", 1, KMOD_LSHIFT},
               {"5 click 1 2 1 Ctrl\n", 1, KMOD_LCTRL},
               {"5 down 1 2 Ctrl Shift\n", 1, KMOD_LCTRL | KMOD_LSHIFT}};
  for (const auto& c : cases) {
    const std::vector<plat::ScriptCommand> cmds = plat::ParseInputScript(c.line);
    ASSERT_FALSE(cmds.empty()) << c.line;
    EXPECT_EQ(cmds[0].Event.button, c.button) << c.line;
    EXPECT_EQ(cmds[0].Event.modifiers, c.modifiers) << c.line;
  }
  for (const char* bad : {"5 click 1 2 Alt\n", "5 click 1 2 9\n"})
    EXPECT_THROW(plat::ParseInputScript(bad), std::runtime_error) << bad;
}

// A modifier key held across clicks: its short name is the left key, down
// and up as separate steps, and no character is typed with it.
TEST(InputScript, AModifierKeyIsHeldByItsShortName) {
  const struct {
    const char* name;
    SDL_Keycode key;
  } cases[] = {{"Ctrl", SDLK_LCTRL}, {"Shift", SDLK_LSHIFT}, {"Alt", SDLK_LALT}};
  for (const auto& c : cases) {
    const std::string name = c.name;
    const std::vector<plat::ScriptCommand> cmds =
        plat::ParseInputScript("5 keydown " + name + "\n9 keyup " + name + "\n");
    ASSERT_EQ(cmds.size(), 2u) << name;
    EXPECT_EQ(cmds[0].Event.kind, Kind::KeyDown) << name;
    EXPECT_EQ(cmds[1].Event.kind, Kind::KeyUp) << name;
    EXPECT_EQ(cmds[1].AtMs, 9u) << name;
    for (const plat::ScriptCommand& cmd : cmds) EXPECT_EQ(cmd.Event.key, c.key) << name;
  }
  EXPECT_THROW(plat::ParseInputScript("5 keydown Ctrlx\n"), std::runtime_error);
}

// A wait holds the script's time, not the frames: the steps after it come
// as many frames after the file appears as they were written after the wait.
TEST(InputScript, AWaitHoldsTheScriptsTimeUntilItsFileExists) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("script_wait_" + std::to_string(::getpid()));
  std::filesystem::remove(file);
  plat::HeadlessDisplay inner(8, 8);
  plat::ScriptedDisplay display(
      inner, plat::ParseInputScript("20 wait " + file.string() + "\n40 key Return\n"), 20);
  std::vector<int> keyFrames;
  for (int frame = 0; frame < 12; ++frame) {
    if (frame == 6) std::ofstream(file) << "";
    std::vector<plat::InputEvent> events;
    display.PumpEvents(events);
    for (const plat::InputEvent& e : events)
      if (e.kind == Kind::KeyDown) keyFrames.push_back(frame);
  }
  std::filesystem::remove(file);
  // Frame 1 reaches the wait; it holds through frame 5; frame 6 sees the
  // file at script time 20 and frame 7 is 40 ms.
  EXPECT_EQ(keyFrames, std::vector<int>{7});
  EXPECT_THROW(plat::ParseInputScript("20 wait\n"), std::runtime_error);
}

// A frame budget counts the script's own frames: a run of three frames
// whose script waits five frames for its file still reaches the key after
// the wait.
TEST(InputScript, FramesHeldAtAWaitDoNotCountTowardTheFrameLimit) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("script_budget_" + std::to_string(::getpid()));
  std::filesystem::remove(file);
  plat::HeadlessDisplay inner(8, 8);
  auto run = std::make_shared<plat::ScriptRun>();
  run->Commands = plat::ParseInputScript("20 wait " + file.string() + "\n40 key Return\n");
  plat::ScriptedDisplay display(inner, run, 20);
  plat::FrameLoopOptions options;
  options.intervalMs = 0;
  options.maxFrames = 3;
  options.heldFrames = &run->Held;
  int frame = 0, keys = 0;
  const auto end = plat::RunFrameLoop(
      display,
      [&](std::vector<plat::InputEvent>& events) {
        for (const plat::InputEvent& e : events) keys += e.kind == Kind::KeyDown;
        if (++frame == 6) std::ofstream(file) << "";
      },
      [](const std::string&) {}, options);
  std::filesystem::remove(file);
  EXPECT_EQ(end, plat::FrameLoopEnd::FrameLimit);
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(frame, 3 + static_cast<int>(run->Held));
}

// A wait whose file never comes ends the run once it has held its limit of
// frames, naming the file, instead of holding until something kills the
// program; the steps after it never run. A wait that was held for a while
// and then met starts the next wait's count afresh.
TEST(InputScript, AWaitHeldPastItsLimitEndsTheRunAndNamesItsFile) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("script_never_" + std::to_string(::getpid()));
  const std::filesystem::path first =
      std::filesystem::temp_directory_path() / ("script_first_" + std::to_string(::getpid()));
  std::filesystem::remove(file);
  std::filesystem::remove(first);
  plat::HeadlessDisplay inner(8, 8);
  auto run = std::make_shared<plat::ScriptRun>();
  run->Commands = plat::ParseInputScript("20 wait " + first.string() + "\n40 wait " +
                                         file.string() + "\n60 key Return\n");
  plat::ScriptedDisplay display(inner, run, 20);
  uint64_t frames = 0;
  int keys = 0;
  plat::PumpResult result = plat::PumpResult::Continue;
  while (result != plat::PumpResult::Quit && frames < 3 * plat::kWaitFrameLimit) {
    // The first wait is met just before its limit.
    if (frames == plat::kWaitFrameLimit - 2) std::ofstream(first) << "";
    std::vector<plat::InputEvent> events;
    result = display.PumpEvents(events);
    for (const plat::InputEvent& e : events) keys += e.kind == Kind::KeyDown;
    ++frames;
  }
  std::filesystem::remove(first);
  EXPECT_EQ(result, plat::PumpResult::Quit);
  EXPECT_EQ(run->GaveUpOn, file.string());
  EXPECT_EQ(keys, 0);
  // Both waits held close to the limit: the first's frames did not count
  // toward the second's.
  EXPECT_GT(frames, 2 * plat::kWaitFrameLimit - 10);
  EXPECT_LT(frames, 2 * plat::kWaitFrameLimit + 10);
}

// A road's frame-time record leaves the script's screenshots out: the shot's
// frame is timed without the writing of its file, which the run counts.
TEST(InputScript, AFrameTimedWithoutShotsLeavesTheScreenshotOut) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("script_shot_" + std::to_string(::getpid()) + ".bmp");
  std::filesystem::remove(file);
  plat::HeadlessDisplay inner(800, 600);
  auto run = std::make_shared<plat::ScriptRun>();
  run->Commands = plat::ParseInputScript("40 shot " + file.string() + "\n");
  plat::ScriptedDisplay display(inner, run, 20);
  plat::FrameLoopOptions options;
  options.intervalMs = 0;
  options.maxFrames = 4;
  std::vector<uint32_t> busy;
  options.busyMicros = &busy;
  options.busyClockMicros = plat::ClockWithoutShots(run);
  const std::vector<uint16_t> frame(800 * 600, 0x1234);
  std::vector<uint64_t> shotMicros;
  plat::RunFrameLoop(
      display,
      [&](std::vector<plat::InputEvent>&) {
        shotMicros.push_back(run->ShotMicros);
        display.Present(frame.data(), 800 * 2);
      },
      [](const std::string&) {}, options);
  const bool written = std::filesystem::exists(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(written);
  ASSERT_EQ(busy.size(), 4u);
  // Frame 2's pumping writes the shot: the file's time is counted there and
  // left out of that frame's busy time.
  const uint64_t writing = shotMicros[2] - shotMicros[1];
  EXPECT_GT(writing, 0u);
  EXPECT_LT(busy[2], writing);
  EXPECT_EQ(run->ShotMicros, shotMicros[3]) << "no shot ahead: the last frame is not kept";
}

}  // namespace
