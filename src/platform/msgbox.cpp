#include "platform/msgbox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"

namespace plat {
namespace {

std::function<void(const std::string&)>& Logger() {
  static std::function<void(const std::string&)> f;
  return f;
}

bool IsHeadlessDriver(const char* name) {
  return name && (SDL_strcasecmp(name, "dummy") == 0 || SDL_strcasecmp(name, "offscreen") == 0);
}

}  // namespace

bool HasRealDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return !IsHeadlessDriver(SDL_GetCurrentVideoDriver());
  if (IsHeadlessDriver(std::getenv("SDL_VIDEODRIVER"))) return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

void MessageBox(const std::string& text, const std::string& caption) {
  if (HasRealDisplay()) {
    const std::string utf8Text = GbkToUtf8(text), utf8Caption = GbkToUtf8(caption);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, utf8Caption.c_str(), utf8Text.c_str(),
                                 nullptr) == 0)
      return;
  }
  // The text is GBK like every text of the client; a terminal shows UTF-8.
  std::fprintf(stderr, "%s: %s\n", GbkToUtf8(caption).c_str(), GbkToUtf8(text).c_str());
  if (Logger()) Logger()(caption.empty() ? text : caption + ": " + text);
}

void SetMessageBoxLogger(std::function<void(const std::string&)> logger) {
  Logger() = std::move(logger);
}

}  // namespace plat
