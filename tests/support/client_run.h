#pragma once
// Runs the built client headless as a separate program in a data folder,
// the way a player's installation runs it, and reads what it leaves behind:
// logs and screenshots.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

inline fs::path BuiltClient() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "client";
}

// The client runs from the data folder like an installed one: the data lies
// beside the executable.
inline fs::path InstallClient(const fs::path& folder) {
  const fs::path target = folder / "client";
  fs::copy_file(BuiltClient(), target, fs::copy_options::overwrite_existing);
  return target;
}

// A client that has not ended after this long hangs: it is killed, so that
// one stuck road fails its own test instead of the whole shard's time
// limit. Roads end by their frame count; the slowest, under the sanitizers
// on a loaded machine, take about a minute and a half.
inline constexpr std::chrono::seconds kClientWatchdog{420};

// Starts the client in folder under SDL's dummy drivers, with the
// environment variables of env set (an empty value unsets one); its exit
// status (-1 when it did not exit normally, -2 when the watchdog killed it).
inline int RunClient(const fs::path& folder, const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& env = {}) {
  const std::string binary = (folder / "client").string();
  std::vector<std::string> all = {binary};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [name, value] : env)
      value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  if (pid < 0) return -1;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + kClientWatchdog;
  while (true) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "the client in %s did not end within %lld s: killed\n", folder.c_str(),
                   static_cast<long long>(kClientWatchdog.count()));
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -2;
    }
    usleep(2000);  // the watchdog's poll, not a wait for the client's work
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The log file of a kind ("ErrorLog_", "Log_", ...), empty path when none.
inline fs::path LogFile(const fs::path& folder, const std::string& prefix) {
  for (const auto& e : fs::directory_iterator(folder / "log")) {
    const std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.ends_with(".log")) return e.path();
  }
  return {};
}

struct Rgb {
  int r, g, b;
};

// A pixel of a 24-bit bottom-up BMP as SDL writes it.
inline Rgb BmpPixel(const std::string& bmp, int x, int y) {
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bmp[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 3])) << 24;
  };
  const uint32_t offset = u32(10);
  const int32_t width = static_cast<int32_t>(u32(18));
  const int32_t height = static_cast<int32_t>(u32(22));
  const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  const size_t at =
      offset + static_cast<size_t>(height - 1 - y) * rowBytes + static_cast<size_t>(x) * 3;
  return Rgb{static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]),
             static_cast<uint8_t>(bmp[at])};
}

// Pixels within tolerance of a colour in the rectangle (left, top) ..
// (right, bottom), clipped to the 800 x 600 screen.
inline int CountNearColour(const std::string& bmp, int left, int top, int right, int bottom, int r,
                           int g, int b, int tolerance) {
  int n = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, 600); ++y)
    for (int x = std::max(left, 0); x < std::min(right, 800); ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      n += std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance &&
           std::abs(p.b - b) < tolerance;
    }
  return n;
}

// Pixels that colour matches in the 40 x 110 box over the feet of a man
// standing at (x, y) on the screen: his body and clothes, not his name.
template <typename Colour>
int ManBoxPixels(const std::string& bmp, int x, int y, Colour colour) {
  int n = 0;
  for (int yy = y - 150; yy < y - 40; ++yy)
    for (int xx = x - 20; xx < x + 20; ++xx)
      if (xx >= 0 && yy >= 0 && xx < 800 && yy < 600) n += colour(BmpPixel(bmp, xx, yy));
  return n;
}

// The sample town men's red shirts. The colours of a man's clothes follow
// his look codes and the scene's light, but every sample figure has dark
// hair and outlines, which nothing of the sample town's ground has.
inline bool RedShirt(Rgb p) {
  return p.r > 100 && p.g < 60 && p.b < 60;
}
inline bool HairAndOutline(Rgb p) {
  return std::max({p.r, p.g, p.b}) < 50;
}

// Pixels of a patch that differ between two screenshots.
inline int ChangedPixels(const std::string& a, const std::string& b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Rgb p = BmpPixel(a, x, y), q = BmpPixel(b, x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

// Pixels of the 40 x 40 block at (x0, y0) in a that equal their place in b
// shifted by (dx, dy): how much of a patch of ground moved with the view.
inline int SameShiftedPixels(const std::string& a, const std::string& b, int x0, int y0, int dx,
                             int dy) {
  int n = 0;
  for (int y = y0; y < y0 + 40; ++y)
    for (int x = x0; x < x0 + 40; ++x) {
      const Rgb p = BmpPixel(a, x, y), q = BmpPixel(b, x + dx, y + dy);
      n += p.r == q.r && p.g == q.g && p.b == q.b;
    }
  return n;
}

}  // namespace testsupport
