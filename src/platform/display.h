#pragma once
// The main window: an 800x600 window showing a 16-bit RGB565 back buffer.
// The frame loop only knows the Display interface, so tests run it with the
// headless display below, which keeps the presented frames in memory instead
// of talking to SDL.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// One input event as SDL gave it. Key codes, scan codes and modifiers are
// SDL's own; mapping them to the client's key codes is done by the input layer.
struct InputEvent {
  enum class Kind : uint8_t { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, MouseWheel, Text };
  Kind kind = Kind::KeyDown;
  int32_t key = 0;       // SDL_Keycode (keys)
  int32_t scancode = 0;  // SDL_Scancode (keys)
  uint16_t modifiers = 0;
  bool repeat = false;  // a key held down
  int32_t x = 0;        // window position (mouse); wheel steps (MouseWheel)
  int32_t y = 0;
  uint8_t button = 0;  // SDL_BUTTON_LEFT, ... (mouse buttons)
  uint8_t clicks = 0;
  std::string text;  // typed text, UTF-8 as SDL gives it (Text)
};

enum class PumpResult : uint8_t { Continue, Quit };

class Display {
 public:
  virtual ~Display() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Shows a Width() x Height() RGB565 picture; pitch is the row length in bytes.
  virtual void Present(const uint16_t* pixels, int pitchBytes) = 0;
  // Appends the pending input events to events; Quit when the window was closed.
  virtual PumpResult PumpEvents(std::vector<InputEvent>& events) = 0;
  // Whether the window has the input focus (as of the last PumpEvents).
  virtual bool Active() const { return true; }
  // Asks for the window to close: the next PumpEvents reports Quit.
  virtual void PostQuit() = 0;
};

// Windowed is a sizeable window; full screen is the desktop's full screen,
// the 800x600 picture scaled to fit. Neither changes the system's display mode.
enum class WindowMode : uint8_t { Windowed, FullScreen };

// The SDL window with a streaming RGB565 texture. Works under SDL's dummy
// video driver as well (a software renderer). Returns null and sets error
// when SDL cannot make the window. The title is GBK text.
std::unique_ptr<Display> CreateSdlDisplay(const std::string& title, int width, int height,
                                          std::string& error,
                                          WindowMode mode = WindowMode::Windowed);

// A display without a window, for tests: counts and keeps the presented
// frames and hands out events queued by the test.
class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Present(const uint16_t* pixels, int pitchBytes) override;
  PumpResult PumpEvents(std::vector<InputEvent>& events) override;
  bool Active() const override { return active_; }
  void PostQuit() override { quitRequested_ = true; }

  void SetActive(bool active) { active_ = active; }
  void QueueEvent(const InputEvent& event) { queued_.push_back(event); }
  // The next PumpEvents reports that the window was closed.
  void RequestQuit() { quitRequested_ = true; }
  int PresentedFrames() const { return presentedFrames_; }
  // The last presented picture, row by row without padding.
  const std::vector<uint16_t>& LastFrame() const { return lastFrame_; }

 private:
  int width_;
  int height_;
  int presentedFrames_ = 0;
  bool quitRequested_ = false;
  bool active_ = true;
  std::deque<InputEvent> queued_;
  std::vector<uint16_t> lastFrame_;
};

}  // namespace plat
