#pragma once
// Runs the built client headless as a separate program in a data folder,
// the way a player's installation runs it, and reads what it leaves behind:
// logs and screenshots.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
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
// limit. Roads end by their frame count or their script's close; on the
// lockstep their frames run as fast as they are computed: the longest (some
// 3,700 frames) takes half a minute under the sanitizers on an idle
// machine, three on a loaded one.
inline constexpr std::chrono::seconds kClientWatchdog{420};

// The programs the tests have started and not yet seen end, each with the
// time its own watchdog gives up on it, and when the last one ended. The
// test program's watchdog (test_process.cpp) counts a test's time from its
// start or its last program's end, leaves it alone while a program of it
// may still run, and kills them when it ends a hung test.
struct StartedPrograms {
  using Time = std::chrono::steady_clock::time_point;
  std::mutex Lock;
  std::vector<std::pair<pid_t, Time>> Running;
  Time LastEnded{};
  void Add(pid_t pid, Time deadline) {
    std::lock_guard<std::mutex> hold(Lock);
    Running.emplace_back(pid, deadline);
  }
  void Remove(pid_t pid) {
    std::lock_guard<std::mutex> hold(Lock);
    std::erase_if(Running, [pid](const auto& r) { return r.first == pid; });
    LastEnded = std::chrono::steady_clock::now();
  }
};
// Never destroyed: the test program's watchdog thread may read it while the
// program exits.
inline StartedPrograms& Started() {
  static StartedPrograms* programs = new StartedPrograms;
  return *programs;
}

// The environment a started program gets: this process's own, with SDL's
// dummy drivers and the changes of env (an empty value unsets a variable).
inline std::vector<std::string> ChildEnvironment(
    const std::vector<std::pair<std::string, std::string>>& env) {
  std::vector<std::pair<std::string, std::string>> changes = {{"SDL_VIDEODRIVER", "dummy"},
                                                              {"SDL_AUDIODRIVER", "dummy"}};
  changes.insert(changes.end(), env.begin(), env.end());
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (std::none_of(changes.begin(), changes.end(), [&](const auto& c) { return c.first == name; }))
      out.push_back(entry);
  }
  // A name changed twice takes its last value.
  for (size_t i = 0; i < changes.size(); ++i) {
    // Plain references: clang 14 cannot capture a structured binding.
    const std::string& name = changes[i].first;
    const std::string& value = changes[i].second;
    const bool later = std::any_of(changes.begin() + static_cast<ptrdiff_t>(i) + 1, changes.end(),
                                   [&](const auto& c) { return c.first == name; });
    if (!later && !value.empty()) out.push_back(name + "=" + value);
  }
  return out;
}

// What a program the watchdog is about to kill was doing: its name (a
// child that never got to run the program still bears the test program's),
// each thread's state and what it waits in, and its threads' stacks when gdb
// is installed.
inline std::string WatchdogReport(pid_t pid) {
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  };
  const std::string proc = "/proc/" + std::to_string(pid);
  std::string out = "program: " + read(proc + "/comm") + "\nthreads (id, state, waits in):";
  std::error_code ec;
  for (const auto& t : fs::directory_iterator(proc + "/task", ec)) {
    const std::string stat = read(t.path().string() + "/stat");
    const size_t close = stat.rfind(')');
    const std::string state = close != std::string::npos && close + 2 < stat.size()
                                  ? stat.substr(close + 2, 1)
                                  : "?";
    out += "\n  " + t.path().filename().string() + " " + state + " " +
           read(t.path().string() + "/wchan");
  }
  if (std::system("command -v gdb >/dev/null 2>&1") == 0) {
    const std::string command = "timeout 120 gdb -p " + std::to_string(pid) +
                                " -batch -ex 'thread apply all bt' 2>/dev/null | grep -E "
                                "'^(Thread|#)'";
    if (FILE* p = popen(command.c_str(), "r")) {
      out += "\nstacks:\n";
      char buf[4096];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      pclose(p);
    }
  }
  return out;
}

// The file in a road's folder that keeps the watchdog's report.
inline fs::path WatchdogFile(const fs::path& folder) {
  return folder / "watchdog.txt";
}

// Starts program in folder with args and the environment of
// ChildEnvironment(env); its exit status (-1 when it could not start or did
// not exit normally, -2 when it ran past watchdog: it is then killed, and
// what it was doing goes to standard error and WatchdogFile(folder)).
//
// The start is a posix_spawn, not fork and exec: the tests start programs
// while the test server's thread runs, and a forked child that allocates
// before its exec (setenv does) waits for ever on an allocator lock that
// thread held at the fork, which the sanitizers' allocator does not release
// in the child.
inline int RunProgram(const fs::path& folder, const fs::path& program,
                      const std::vector<std::string>& args,
                      const std::vector<std::pair<std::string, std::string>>& env,
                      std::chrono::steady_clock::duration watchdog) {
  std::vector<std::string> all = {program.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = ChildEnvironment(env);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The folder becomes the working folder before the program starts; the
  // program's path is taken from here.
  const std::string exe = fs::absolute(program).string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  const int started = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + watchdog;
  Started().Add(pid, deadline);
  struct Ended {
    pid_t pid;
    ~Ended() { Started().Remove(pid); }
  } ended{pid};
  while (true) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      const std::string report = WatchdogReport(pid);
      std::fprintf(stderr, "%s did not end within %lld s: killed\n%s\n", program.c_str(),
                   static_cast<long long>(
                       std::chrono::duration_cast<std::chrono::seconds>(watchdog).count()),
                   report.c_str());
      std::ofstream(WatchdogFile(folder)) << report << "\n";
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -2;
    }
    usleep(2000);  // the watchdog's poll, not a wait for the client's work
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts the installed client in folder under SDL's dummy drivers, with the
// environment variables of env set (an empty value unsets one); its exit
// status (-1 when it did not exit normally, -2 when the watchdog killed it).
inline int RunClient(const fs::path& folder, const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& env = {}) {
  return RunProgram(folder, folder / "client", args, env, kClientWatchdog);
}

// The file's bytes in one read: the tests read whole data folders and
// screenshots of over a megabyte, which a character at a time takes seconds
// for in the unoptimised, instrumented test files.
inline std::string ReadAll(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return std::string();
  const std::streamoff size = in.tellg();
  if (size <= 0) return std::string();
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(bytes.data(), size);
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// The log file of a kind ("ErrorLog_", "Log_", ...), empty path when none.
inline fs::path LogFile(const fs::path& folder, const std::string& prefix) {
  // A client that never started has no log folder.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder / "log", ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.ends_with(".log")) return e.path();
  }
  return {};
}

struct Rgb {
  int r, g, b;
};

// A pixel of a 24-bit bottom-up BMP as SDL writes it; black outside the
// picture or for a shot that was never written (its test has said so
// already; the rest of the run goes on).
inline Rgb BmpPixel(const std::string& bmp, int x, int y) {
  if (bmp.size() < 54) return Rgb{0, 0, 0};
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
  if (x < 0 || y < 0 || x >= width || y >= height) return Rgb{0, 0, 0};
  const size_t at =
      offset + static_cast<size_t>(height - 1 - y) * rowBytes + static_cast<size_t>(x) * 3;
  if (at + 2 >= bmp.size()) return Rgb{0, 0, 0};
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

// Pixels within tolerance of a colour inside the battle cell whose 96 x 32
// diamond is centred at (x, y) on the screen.
inline int CountNearColourInCell(const std::string& bmp, int x, int y, int r, int g, int b,
                                 int tolerance) {
  int n = 0;
  for (int yy = std::max(y - 16, 0); yy < std::min(y + 17, 600); ++yy)
    for (int xx = std::max(x - 48, 0); xx < std::min(x + 49, 800); ++xx) {
      if (std::abs(xx - x) * 16 + std::abs(yy - y) * 48 >= 48 * 16) continue;
      const Rgb p = BmpPixel(bmp, xx, yy);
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
  for (int yy = y - 110; yy < y; ++yy)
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
