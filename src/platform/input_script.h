#pragma once
// Test equipment: input from a script file instead of (in addition to) the
// player, and screenshots on command, so that whole-program runs can be
// driven headless. Off unless the program is given a script.
//
// One command a line, "#" starts a comment:
//   <ms> key <name>           a key pressed and released (SDL key name, e.g. Return;
//                             "Ctrl+", "Alt+", "Shift+" in front hold those)
//   <ms> keydown|keyup <name>  a key held down or let go ("Ctrl", "Shift" and
//                             "Alt" name the left modifier keys)
//   <ms> click <x> <y> [button]   button 1 left (default), 2 middle, 3 right
//   <ms> dblclick <x> <y>         a left double click
//   <ms> down|up <x> <y> [button]
//   <ms> move <x> <y>
//   <ms> text <utf-8 text>
//   <ms> shot <file.bmp>      the last presented frame as a BMP file
//   <ms> close                the window is closed
//   <ms> wait <file>          the script's time stands still until the file
//                             exists; the frames go on meanwhile
// Times are milliseconds of frame time (frames x interval, less the frames
// spent waiting), so a script runs the same at any speed. A wait lets a run
// hold its next steps until something outside the program has happened (a
// test server writes a file once it has answered a request), where a fixed
// time could come first on a loaded machine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace plat {

struct ScriptCommand {
  enum class Kind : uint8_t { Event, Shot, Close, Wait };
  uint32_t AtMs = 0;
  Kind Type = Kind::Event;
  InputEvent Event;
  std::string File;  // Shot, Wait
};

// The most frames one wait holds the script: two minutes at the frame
// interval, far beyond any answer a healthy server gives. A wait whose file
// never comes means an earlier step went wrong, and the run says so.
inline constexpr uint64_t kWaitFrameLimit = 6000;

// Parses a script; throws std::runtime_error naming the line of an error.
std::vector<ScriptCommand> ParseInputScript(const std::string& text);

// Saves a width x height RGB565 picture (pitch in bytes) as a BMP file.
bool SaveScreenshot(const std::string& path, const uint16_t* pixels, int width, int height,
                    int pitchBytes);

// A display that passes everything on to an inner one and adds the script's
// events at their times.
// Where a script stands: the next command and the frame count. Displays
// that one run opens in turn share it, so times count on across them.
struct ScriptRun {
  std::vector<ScriptCommand> Commands;
  size_t Next = 0;
  uint64_t Frame = 0;
  // Frames spent at a wait, left out of the script's time.
  uint64_t Held = 0;
  // Frames held at the wait now reached, and the file of the wait that
  // held past kWaitFrameLimit: the run then ends instead of standing still
  // until something kills it.
  uint64_t HeldAtThisWait = 0;
  std::string GaveUpOn;
  // Steady microseconds spent keeping frames for the script's screenshots
  // and writing them: the harness's work, not the program's.
  uint64_t ShotMicros = 0;
};

// The steady clock in microseconds less the run's screenshot time: a frame
// timed on it is measured without the shots the script takes in it.
std::function<uint64_t()> ClockWithoutShots(std::shared_ptr<const ScriptRun> run);

class ScriptedDisplay : public Display {
 public:
  ScriptedDisplay(Display& inner, std::vector<ScriptCommand> script, uint32_t frameIntervalMs);
  ScriptedDisplay(Display& inner, std::shared_ptr<ScriptRun> run, uint32_t frameIntervalMs);
  int Width() const override { return inner_.Width(); }
  int Height() const override { return inner_.Height(); }
  void Present(const uint16_t* pixels, int pitchBytes) override;
  PumpResult PumpEvents(std::vector<InputEvent>& events) override;
  bool Active() const override { return inner_.Active(); }
  void PostQuit() override { inner_.PostQuit(); }

  // Screenshots that could not be written.
  int FailedShots() const { return failedShots_; }

 private:
  Display& inner_;
  std::shared_ptr<ScriptRun> run_;
  uint32_t intervalMs_;
  std::vector<uint16_t> last_;
  int failedShots_ = 0;
};

}  // namespace plat
