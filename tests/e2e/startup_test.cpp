// Runs the built client headless in a fresh working folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// The client is built next to the test program.
std::filesystem::path ClientBinary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "client";
}

// Starts the client in folder with args under SDL's dummy drivers and
// returns its exit status (-1 when it did not exit normally).
int RunClient(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  const std::string binary = ClientBinary().string();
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
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  if (pid < 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HasFileStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.rfind(prefix, 0) == 0 && name.ends_with(".log"))
      return true;
  }
  return false;
}

TEST(StartupTest, HeadlessRunExitsCleanlyAndWritesTheThreeLogs) {
  ASSERT_TRUE(std::filesystem::exists(ClientBinary())) << ClientBinary();
  testsupport::TempDir dir;
  ASSERT_EQ(RunClient(dir.path(), {"-gwsip", "127.0.0.1", "-gwsport", "17001", "--frames", "5"}),
            0);
  const auto logs = dir.path() / "log";
  ASSERT_TRUE(std::filesystem::is_directory(logs));
  EXPECT_TRUE(HasFileStartingWith(logs, "ErrorLog_"));
  EXPECT_TRUE(HasFileStartingWith(logs, "WarningLog_"));
  EXPECT_TRUE(HasFileStartingWith(logs, "Log_"));
  // Nothing went wrong in the frames: the error log is empty.
  for (const auto& entry : std::filesystem::directory_iterator(logs)) {
    if (entry.path().filename().string().rfind("ErrorLog_", 0) == 0) {
      EXPECT_EQ(std::filesystem::file_size(entry.path()), 0u);
    }
  }
}

TEST(StartupTest, MalformedFrameCountIsRefused) {
  testsupport::TempDir dir;
  EXPECT_EQ(RunClient(dir.path(), {"--frames", "x"}), 2);
}

}  // namespace
