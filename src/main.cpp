// The program's main block: resource folders, logs, the main window and the
// frame loop.
//
// Options: "--frames N" stops after N frames (test runs and the headless
// demo). The launcher's arguments ("-gwsip", "-gwsport", ...) are accepted
// and not used yet.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/app_log.h"
#include "graphics/archive/resource_paths.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/frame_timer.h"
#include "platform/msgbox.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// Black, the colour the stage draw clears every frame with.
constexpr uint16_t kClearColour = 0x0000;

// Reads "--frames N"; false on a missing or malformed count.
bool ParseArguments(int argc, char** argv, uint64_t& frames) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") != 0) continue;
    if (i + 1 >= argc) return false;
    const char* text = argv[++i];
    char* end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || n == 0) return false;
    frames = n;
  }
  return true;
}

int Run(uint64_t frames) {
  const std::string caption = plat::Utf8ToGbk("Vestrand");
  std::string error;
  auto display = plat::CreateSdlDisplay(caption, kScreenWidth, kScreenHeight, error);
  if (!display) {
    plat::MessageBox(error, caption);
    return 1;
  }

  std::vector<uint16_t> backBuffer(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  plat::FrameLoopOptions options;
  options.maxFrames = frames;
  plat::RunFrameLoop(
      *display,
      [&](std::vector<plat::InputEvent>&) {
        std::fill(backBuffer.begin(), backBuffer.end(), kClearColour);
        display->Present(backBuffer.data(), kScreenWidth * static_cast<int>(sizeof(uint16_t)));
      },
      &WriteErrorLogLine, options);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t frames = 0;
  if (!ParseArguments(argc, argv, frames)) {
    std::fprintf(stderr, "usage: %s [--frames N] [launcher options]\n", argv[0]);
    return 2;
  }

  InitResourcePaths();
  MigrateResourceFolders();
  CreateProgramLogs();
  int status = 1;
  try {
    status = Run(frames);
  } catch (const std::exception& e) {
    // Only start-up can get here: the frame loop catches around each frame.
    plat::MessageBox(e.what(), plat::Utf8ToGbk("Vestrand"));
  }
  FreeProgramLogs();
  return status;
}
