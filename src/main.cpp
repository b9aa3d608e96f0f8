// The program's main block: the unit start-ups, the main window's start-up,
// the 20 ms frame loop until the window closes, and shutdown.
//
// Besides the launcher's options ("-gwsip", "-gwsport", ...) two options
// serve test runs and the headless demo: "--frames N" stops after N frames,
// and "--script FILE" adds the timed input and screenshots of an input
// script (platform/input_script.h). "--stepped-clock" makes every clock
// advance by the frame loop's waits instead of in real time, so that long
// play runs in a test at the speed the frames are computed. "--frame-times
// FILE" writes each frame's busy time and the run's peak memory when the
// loop ends, for the frame-time figures of a whole road (a script's
// screenshots left out). "--lockstep SOCKET" (with the stepped clock) lets
// the stepped clock run as fast as the frames are computed, kept in step
// with a local test server listening on that Unix socket
// (platform/lockstep.h); "--wall-pace" beside it keeps the lockstep's
// frames from running ahead of the wall clock.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "foundation/files/f_ini_unit.h"
#include "foundation/files/program_logs.h"
#include "app/main_form.h"
#include "app/qel_game.h"
#include "foundation/text/common_ini.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/overlay_pictures.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/frame_timer.h"
#include "platform/fs.h"
#include "platform/input_script.h"
#include "platform/lockstep.h"
#include "platform/msgbox.h"
#include "world/rules/kongfu_timing.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr uint32_t kFrameIntervalMs = 20;

struct TestOptions {
  uint64_t frames = 0;
  std::string script;
  std::string frameTimes;
  std::string lockstep;
  bool steppedClock = false;
  bool wallPace = false;
};

// Takes "--frames N", "--script FILE", "--frame-times FILE",
// "--stepped-clock", "--lockstep SOCKET" and "--wall-pace" out of args;
// false when one is malformed (a lockstep without the stepped clock, or the
// wall pace without a lockstep, among them). What is left goes to the
// launcher's command line.
bool TakeTestOptions(std::vector<std::string>& args, TestOptions& options) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--frames") {
      if (i + 1 >= args.size()) return false;
      const std::string& text = args[++i];
      char* end = nullptr;
      errno = 0;
      const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
      if (errno != 0 || end == text.c_str() || *end != '\0' || text[0] == '-' || n == 0)
        return false;
      options.frames = n;
    } else if (args[i] == "--stepped-clock") {
      options.steppedClock = true;
    } else if (args[i] == "--wall-pace") {
      options.wallPace = true;
    } else if (args[i] == "--script") {
      if (i + 1 >= args.size()) return false;
      options.script = args[++i];
    } else if (args[i] == "--frame-times") {
      if (i + 1 >= args.size()) return false;
      options.frameTimes = args[++i];
    } else if (args[i] == "--lockstep") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      options.lockstep = args[++i];
    } else {
      rest.push_back(args[i]);
    }
  }
  args.swap(rest);
  if (options.wallPace && options.lockstep.empty()) return false;
  return options.lockstep.empty() || options.steppedClock;
}

int Run(std::vector<std::string> args, const TestOptions& options) {
  std::vector<plat::ScriptCommand> script;
  if (!options.script.empty()) {
    std::string text;
    if (!plat::ReadWholeFile(options.script, text)) {
      std::fprintf(stderr, "cannot read input script %s\n", options.script.c_str());
      return 2;
    }
    script = plat::ParseInputScript(text);
  }

  TForm1 form(
      [](plat::WindowMode mode, std::string& error) {
        return plat::CreateSdlDisplay(plat::Utf8ToGbk("Vestrand"), kScreenWidth, kScreenHeight,
                                      error, mode);
      },
      &GetGameClock);
  std::shared_ptr<plat::ScriptRun> run;
  if (!options.script.empty()) {
    // One script for the run: the agreement window, when there is one, and
    // the main window take its commands in turn on one frame clock.
    run = std::make_shared<plat::ScriptRun>();
    run->Commands = std::move(script);
    form.WrapDisplay = [run](plat::Display& window) -> std::unique_ptr<plat::Display> {
      return std::make_unique<plat::ScriptedDisplay>(window, run, kFrameIntervalMs);
    };
  }
  form.AgreementFrameLimit = options.frames;
  const TStartResult started = form.FormCreate(args);
  if (started != TStartResult::Running) {
    form.FormDestroy();
    if (started == TStartResult::Declined) return 0;
    return form.ExitStatus() != 0 ? form.ExitStatus() : 1;
  }
  plat::FrameLoopOptions loop;
  loop.intervalMs = kFrameIntervalMs;
  // Battle actions last a number of frames of this timer.
  qel_ActionTimerInterval = static_cast<int32_t>(kFrameIntervalMs);
  loop.maxFrames = options.frames;
  if (run) loop.heldFrames = &run->Held;
  std::vector<uint32_t> busyMicros;
  if (!options.frameTimes.empty()) loop.busyMicros = &busyMicros;
  // A scripted run's screenshots are the harness's work: its frames are
  // timed without them.
  if (run) loop.busyClockMicros = plat::ClockWithoutShots(run);
  plat::RunFrameLoop(
      *form.Display(), [&](std::vector<plat::InputEvent>& events) { form.DXTimer1Timer(events); },
      &WriteErrorLogLine, loop);
  if (!options.frameTimes.empty() &&
      !plat::WriteFrameTimes(options.frameTimes, busyMicros, plat::PeakResidentKb()))
    std::fprintf(stderr, "cannot write frame times to %s\n", options.frameTimes.c_str());
  WriteLogLine("main window closed");
  form.FormDestroy();
  if (run && !run->GaveUpOn.empty()) {
    std::fprintf(stderr, "script: the wait for %s held %llu frames without the file: run ended\n",
                 run->GaveUpOn.c_str(), static_cast<unsigned long long>(plat::kWaitFrameLimit));
    return 3;
  }
  return form.ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  TestOptions options;
  if (!TakeTestOptions(args, options)) {
    std::fprintf(stderr,
                 "usage: %s [launcher options] [--frames N] [--script FILE] [--stepped-clock]\n"
                 "       [--lockstep SOCKET [--wall-pace]] [--frame-times FILE]\n",
                 argv[0]);
    return 2;
  }
  // Lives as long as the program: the clock's pace calls it at every frame.
  static plat::LockstepLink lockstep;
  if (!options.lockstep.empty()) {
    std::string error;
    if (!lockstep.Connect(options.lockstep, error)) {
      std::fprintf(stderr, "cannot reach the lockstep socket %s: %s\n", options.lockstep.c_str(),
                   error.c_str());
      return 2;
    }
    plat::UseSteppedClock(
        [](uint32_t nowMs) {
          if (lockstep.Sync(nowMs)) return true;
          std::fprintf(stderr, "the lockstep server is gone: the clock keeps to the wall clock\n");
          return false;
        },
        options.wallPace);
  } else if (options.steppedClock) {
    plat::UseSteppedClock();
  }

  InitResourcePaths();
  MigrateResourceFolders();
  // The optional tuning file, before the script setting that writes through
  // its INI writer.
  LoadSettingIni();
  InitCommonIni();
  QelGameStartup();
  // The light masks and the bones strip are read once, before anything is
  // drawn; the world and the features use them for the whole run.
  LoadOverlayPictures();
  int status = 1;
  try {
    // The bitmap fonts of the chosen script; a missing or short font file
    // stops the start.
    InitChineseFonts();
    status = Run(std::move(args), options);
  } catch (const std::exception& e) {
    // Only start-up can get here: the frame loop catches around each frame.
    plat::MessageBox(e.what(), plat::Utf8ToGbk("Vestrand"));
  }
  ReleaseFonts();
  FreeOverlayPictures();
  QelGameFinalize();
  return status;
}
