#include "platform/input_script.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace plat {
namespace {

[[noreturn]] void Bad(int line, const std::string& what) {
  throw std::runtime_error("input script line " + std::to_string(line) + ": " + what);
}

int32_t KeyByName(const std::string& name, int line) {
  // SDL names the modifier keys with a blank ("Left Ctrl"), which a script
  // word cannot hold: the short names stand for the left keys.
  for (const auto& [alias, key] : {std::pair<const char*, SDL_Keycode>{"Ctrl", SDLK_LCTRL},
                                   {"Shift", SDLK_LSHIFT},
                                   {"Alt", SDLK_LALT}})
    if (name == alias) return key;
  const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
  if (k == SDLK_UNKNOWN) Bad(line, "unknown key " + name);
  return k;
}

}  // namespace

std::vector<ScriptCommand> ParseInputScript(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const size_t hash = raw.find('#');
    const std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
    std::istringstream ls(line);
    long long at = -1;
    std::string verb;
    if (!(ls >> at)) {
      if (line.find_first_not_of(" \t") == std::string::npos) continue;
      Bad(lineNo, "missing time");
    }
    if (at < 0 || at > 0xFFFFFFFFll) Bad(lineNo, "time out of range");
    if (!(ls >> verb)) Bad(lineNo, "missing command");
    ScriptCommand c;
    c.AtMs = static_cast<uint32_t>(at);
    auto mouse = [&](InputEvent::Kind kind, bool withButton) {
      int x = 0, y = 0, button = SDL_BUTTON_LEFT;
      if (!(ls >> x >> y)) Bad(lineNo, "missing position");
      // A press may name its button and the keys held with it ("Shift",
      // "Ctrl"), as a multi-select list needs.
      uint16_t held = 0;
      std::string word;
      while (withButton && ls >> word) {
        if (word == "Shift")
          held |= KMOD_LSHIFT;
        else if (word == "Ctrl")
          held |= KMOD_LCTRL;
        else if (word.find_first_not_of("0123456789") == std::string::npos && word.size() < 3)
          button = std::stoi(word);
        else
          Bad(lineNo, "bad button");
      }
      if (button < 1 || button > 5) Bad(lineNo, "bad button");
      InputEvent e;
      e.modifiers = held;
      e.kind = kind;
      e.x = x;
      e.y = y;
      e.button = static_cast<uint8_t>(button);
      e.clicks = 1;
      return e;
    };
    auto push = [&](const InputEvent& e) {
      ScriptCommand ec = c;
      ec.Event = e;
      out.push_back(ec);
    };
    if (verb == "key" || verb == "keydown" || verb == "keyup") {
      std::string name;
      if (!(ls >> name)) Bad(lineNo, "missing key");
      InputEvent e;
      // "Ctrl+", "Alt+" and "Shift+" in front of the name hold those keys.
      for (const auto& [prefix, mod] : {std::pair<const char*, uint16_t>{"Ctrl+", KMOD_LCTRL},
                                        {"Alt+", KMOD_LALT},
                                        {"Shift+", KMOD_LSHIFT}}) {
        const std::string p(prefix);
        if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
          e.modifiers |= mod;
          name.erase(0, p.size());
        }
      }
      e.key = KeyByName(name, lineNo);
      e.scancode = SDL_GetScancodeFromKey(e.key);
      if (verb != "keyup") {
        e.kind = InputEvent::Kind::KeyDown;
        push(e);
        // A key that types a character sends it between its down and up,
        // as SDL does for a real key.
        if (e.key >= SDLK_SPACE && e.key < 0x7F && (e.modifiers & (KMOD_CTRL | KMOD_ALT)) == 0) {
          InputEvent typed;
          typed.kind = InputEvent::Kind::Text;
          typed.text = std::string(1, static_cast<char>(e.key));
          push(typed);
        }
      }
      if (verb != "keydown") {
        e.kind = InputEvent::Kind::KeyUp;
        push(e);
      }
    } else if (verb == "click") {
      InputEvent e = mouse(InputEvent::Kind::MouseDown, true);
      push(e);
      e.kind = InputEvent::Kind::MouseUp;
      push(e);
    } else if (verb == "dblclick") {
      // Two presses in quick succession, the second marked double, as SDL
      // reports a double click.
      InputEvent e = mouse(InputEvent::Kind::MouseDown, false);
      push(e);
      e.kind = InputEvent::Kind::MouseUp;
      push(e);
      e.kind = InputEvent::Kind::MouseDown;
      e.clicks = 2;
      push(e);
      e.kind = InputEvent::Kind::MouseUp;
      push(e);
    } else if (verb == "down") {
      push(mouse(InputEvent::Kind::MouseDown, true));
    } else if (verb == "up") {
      push(mouse(InputEvent::Kind::MouseUp, true));
    } else if (verb == "move") {
      push(mouse(InputEvent::Kind::MouseMove, false));
    } else if (verb == "text") {
      std::string rest;
      std::getline(ls >> std::ws, rest);
      InputEvent e;
      e.kind = InputEvent::Kind::Text;
      e.text = rest;
      push(e);
    } else if (verb == "shot") {
      c.Type = ScriptCommand::Kind::Shot;
      if (!(ls >> c.File)) Bad(lineNo, "missing file");
      out.push_back(c);
    } else if (verb == "wait") {
      c.Type = ScriptCommand::Kind::Wait;
      if (!(ls >> c.File)) Bad(lineNo, "missing file");
      out.push_back(c);
    } else if (verb == "close") {
      c.Type = ScriptCommand::Kind::Close;
      out.push_back(c);
    } else {
      Bad(lineNo, "unknown command " + verb);
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.AtMs < b.AtMs; });
  return out;
}

bool SaveScreenshot(const std::string& path, const uint16_t* pixels, int width, int height,
                    int pitchBytes) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint16_t*>(pixels), width, height,
                                                      16, pitchBytes, SDL_PIXELFORMAT_RGB565);
  if (!s) return false;
  const bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

ScriptedDisplay::ScriptedDisplay(Display& inner, std::vector<ScriptCommand> script,
                                 uint32_t frameIntervalMs)
    : ScriptedDisplay(inner, std::make_shared<ScriptRun>(), frameIntervalMs) {
  run_->Commands = std::move(script);
}

ScriptedDisplay::ScriptedDisplay(Display& inner, std::shared_ptr<ScriptRun> run,
                                 uint32_t frameIntervalMs)
    : inner_(inner), run_(std::move(run)), intervalMs_(frameIntervalMs) {}

namespace {

uint64_t SteadyNowMicros() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// Adds the steady time from its making to its end to a counter.
class TimeInto {
 public:
  explicit TimeInto(uint64_t& total) : total_(total), start_(SteadyNowMicros()) {}
  ~TimeInto() { total_ += SteadyNowMicros() - start_; }
  TimeInto(const TimeInto&) = delete;
  TimeInto& operator=(const TimeInto&) = delete;

 private:
  uint64_t& total_;
  uint64_t start_;
};

}  // namespace

std::function<uint64_t()> ClockWithoutShots(std::shared_ptr<const ScriptRun> run) {
  return [run = std::move(run)] { return SteadyNowMicros() - run->ShotMicros; };
}

void ScriptedDisplay::Present(const uint16_t* pixels, int pitchBytes) {
  // The frame is kept only while a screenshot is still to come: a script of
  // input alone would copy every frame for nothing.
  bool shotAhead = false;
  for (size_t i = run_->Next; i < run_->Commands.size() && !shotAhead; ++i)
    shotAhead = run_->Commands[i].Type == ScriptCommand::Kind::Shot;
  if (!shotAhead) {
    inner_.Present(pixels, pitchBytes);
    return;
  }
  {
    const TimeInto timed(run_->ShotMicros);
    const int w = inner_.Width(), h = inner_.Height();
    last_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
      std::memcpy(&last_[static_cast<size_t>(y) * static_cast<size_t>(w)],
                  reinterpret_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitchBytes,
                  static_cast<size_t>(w) * sizeof(uint16_t));
  }
  inner_.Present(pixels, pitchBytes);
}

PumpResult ScriptedDisplay::PumpEvents(std::vector<InputEvent>& events) {
  const uint64_t now = (run_->Frame++ - run_->Held) * intervalMs_;
  PumpResult result = inner_.PumpEvents(events);
  while (run_->Next < run_->Commands.size() && run_->Commands[run_->Next].AtMs <= now) {
    const ScriptCommand& c = run_->Commands[run_->Next];
    std::error_code missing;
    if (c.Type == ScriptCommand::Kind::Wait && !std::filesystem::exists(c.File, missing)) {
      if (++run_->HeldAtThisWait > kWaitFrameLimit) {
        run_->GaveUpOn = c.File;
        run_->Next = run_->Commands.size();
        inner_.PostQuit();
        if (inner_.PumpEvents(events) == PumpResult::Quit) result = PumpResult::Quit;
        break;
      }
      ++run_->Held;
      break;
    }
    run_->HeldAtThisWait = 0;
    ++run_->Next;
    switch (c.Type) {
      case ScriptCommand::Kind::Wait:
        break;
      case ScriptCommand::Kind::Event:
        events.push_back(c.Event);
        break;
      case ScriptCommand::Kind::Shot: {
        const TimeInto timed(run_->ShotMicros);
        if (last_.empty() || !SaveScreenshot(c.File, last_.data(), Width(), Height(), Width() * 2))
          ++failedShots_;
        break;
      }
      case ScriptCommand::Kind::Close:
        // Through the window itself, so the close takes the player's path.
        inner_.PostQuit();
        if (inner_.PumpEvents(events) == PumpResult::Quit) result = PumpResult::Quit;
        break;
    }
  }
  return result;
}

}  // namespace plat
