#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace plat {
namespace {
std::function<LocalTimeRec()>& LocalSource() {
  static std::function<LocalTimeRec()> f;
  return f;
}
std::function<uint32_t()>& TickSource() {
  static std::function<uint32_t()> f;
  return f;
}
std::function<void(uint32_t)>& Sleeper() {
  static std::function<void(uint32_t)> f;
  return f;
}
}  // namespace

namespace {

LocalTimeRec FromSystemTime(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  const std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalTimeRec r;
  r.year = tm.tm_year + 1900;
  r.month = tm.tm_mon + 1;
  r.day = tm.tm_mday;
  r.hour = tm.tm_hour;
  r.minute = tm.tm_min;
  r.second = tm.tm_sec;
  r.millisecond =
      static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  r.dayOfWeek = tm.tm_wday;
  return r;
}

}  // namespace

LocalTimeRec LocalTime() {
  if (LocalSource()) return LocalSource()();
  return FromSystemTime(std::chrono::system_clock::now());
}

void UseSteppedClock(std::function<bool(uint32_t nowMs)> pace, bool wallPace) {
  // Shared by the three sources; lives as long as the program.
  static uint32_t elapsed = 0;
  static const auto start = std::chrono::system_clock::now();
  // The wall clock is held to from this moment and this stepped time on.
  static auto wallStart = std::chrono::steady_clock::now();
  static uint32_t elapsedAtWallStart = 0;
  static std::function<bool(uint32_t)> paced;
  static bool toWall = false;
  paced = std::move(pace);
  toWall = wallPace;
  SetTickSource([] { return elapsed; });
  SetSleeper([](uint32_t ms) {
    using namespace std::chrono;
    elapsed += ms;
    if (paced) {
      if (!paced(elapsed)) {
        paced = nullptr;
        wallStart = steady_clock::now();
        elapsedAtWallStart = elapsed;
        return;
      }
      if (!toWall) return;
    }
    const auto wall = steady_clock::now() - wallStart;
    const auto ahead = milliseconds(elapsed - elapsedAtWallStart) - wall;
    if (ahead > milliseconds(0)) std::this_thread::sleep_for(ahead);
  });
  SetLocalTimeSource([] { return FromSystemTime(start + std::chrono::milliseconds(elapsed)); });
}

uint32_t TickMs() {
  if (TickSource()) return TickSource()();
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepMs(uint32_t ms) {
  if (Sleeper()) return Sleeper()(ms);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetLocalTimeSource(std::function<LocalTimeRec()> source) {
  LocalSource() = std::move(source);
}
void SetTickSource(std::function<uint32_t()> source) {
  TickSource() = std::move(source);
}
void SetSleeper(std::function<void(uint32_t)> sleeper) {
  Sleeper() = std::move(sleeper);
}

}  // namespace plat
