#include "platform/display.h"

#include <SDL.h>

#include <cstring>

#include "platform/codepage.h"

namespace plat {
namespace {

class SdlDisplay : public Display {
 public:
  SdlDisplay(int width, int height) : width_(width), height_(height) {}
  ~SdlDisplay() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Open(const std::string& title, WindowMode mode, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("SDL video", error);
    videoStarted_ = true;
    window_ = SDL_CreateWindow(
        GbkToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
        mode == WindowMode::FullScreen ? SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN_DESKTOP
                                       : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) return Fail("SDL window", error);
    // A headless run (the dummy driver) shows nothing, so it takes the
    // software renderer at once instead of starting an offscreen OpenGL
    // stack that would cost a third of the start-up and part of every frame.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headless = driver != nullptr && std::strcmp(driver, "dummy") == 0;
    if (!headless) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Without a GPU the software renderer still works.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return Fail("SDL renderer", error);
    // The picture keeps its 800x600 layout at any window size; SDL scales it
    // and maps mouse positions back to it.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 width_, height_);
    if (!texture_) return Fail("SDL texture", error);
    return true;
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Active() const override { return active_; }
  void PostQuit() override {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

  void Present(const uint16_t* pixels, int pitchBytes) override {
    SDL_UpdateTexture(texture_, nullptr, pixels, pitchBytes);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  PumpResult PumpEvents(std::vector<InputEvent>& events) override {
    PumpResult result = PumpResult::Continue;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      InputEvent ev;
      switch (e.type) {
        case SDL_QUIT:
          result = PumpResult::Quit;
          continue;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) result = PumpResult::Quit;
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) active_ = true;
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) active_ = false;
          continue;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
          ev.key = e.key.keysym.sym;
          ev.scancode = e.key.keysym.scancode;
          ev.modifiers = e.key.keysym.mod;
          ev.repeat = e.key.repeat != 0;
          break;
        case SDL_MOUSEMOTION:
          ev.kind = InputEvent::Kind::MouseMove;
          ev.x = e.motion.x;
          ev.y = e.motion.y;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                  : InputEvent::Kind::MouseUp;
          ev.x = e.button.x;
          ev.y = e.button.y;
          ev.button = e.button.button;
          ev.clicks = e.button.clicks;
          break;
        case SDL_MOUSEWHEEL:
          ev.kind = InputEvent::Kind::MouseWheel;
          ev.x = e.wheel.x;
          ev.y = e.wheel.y;
          break;
        case SDL_TEXTINPUT:
          ev.kind = InputEvent::Kind::Text;
          ev.text = e.text.text;
          break;
        default:
          continue;
      }
      events.push_back(std::move(ev));
    }
    return result;
  }

 private:
  static bool Fail(const char* what, std::string& error) {
    error = std::string(what) + ": " + SDL_GetError();
    return false;
  }

  int width_;
  int height_;
  bool videoStarted_ = false;
  bool active_ = true;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace

std::unique_ptr<Display> CreateSdlDisplay(const std::string& title, int width, int height,
                                          std::string& error, WindowMode mode) {
  auto display = std::make_unique<SdlDisplay>(width, height);
  if (!display->Open(title, mode, error)) return nullptr;
  return display;
}

void HeadlessDisplay::Present(const uint16_t* pixels, int pitchBytes) {
  ++presentedFrames_;
  lastFrame_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  const auto* src = reinterpret_cast<const unsigned char*>(pixels);
  for (int y = 0; y < height_; ++y)
    std::memcpy(&lastFrame_[static_cast<size_t>(y) * static_cast<size_t>(width_)],
                src + static_cast<ptrdiff_t>(y) * pitchBytes,
                static_cast<size_t>(width_) * sizeof(uint16_t));
}

PumpResult HeadlessDisplay::PumpEvents(std::vector<InputEvent>& events) {
  events.insert(events.end(), queued_.begin(), queued_.end());
  queued_.clear();
  return quitRequested_ ? PumpResult::Quit : PumpResult::Continue;
}

}  // namespace plat
