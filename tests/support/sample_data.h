#pragma once
// The whole sample data set for tests that run the client on it. Writing it
// takes seconds with the optimised writer (minutes with the sanitizer
// build's own), and dozens of tests need it, so it is written once per build
// of its writer into a folder beside the test program and handed to each test in its own folder: small files are copied,
// so the tests still change them as they like, and large ones (the archives,
// some hundred megabytes in all) are hard links, so thirty test processes
// running side by side do not fill a small disk with copies. A test that
// changes a large file must write a new one in its place, never into it; the
// set checks at every hand-out that none of its linked files was written. The
// folder's name carries the writer's build time, so a rebuilt writer never
// hands out an old set; parallel test processes wait on one lock while the
// first writes it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "sampledata/sampledata.h"

namespace testsupport {

namespace sample_data_detail {

namespace fs = std::filesystem;

inline const char* const kPrefix = "sample_data_cache.";
inline const char* const kComplete = ".complete";
// Files at least this large are linked rather than copied.
inline constexpr std::uintmax_t kLinkFrom = 256 * 1024;

inline std::string Stamp(const fs::path& file) {
  return std::to_string(fs::file_size(file)) + " " +
         std::to_string(fs::last_write_time(file).time_since_epoch().count());
}

// The linked files, each with its size and time of writing, one a line.
inline std::string LinkedFiles(const fs::path& set) {
  std::ostringstream out;
  for (const auto& e : fs::recursive_directory_iterator(set))
    if (e.is_regular_file() && e.file_size() >= kLinkFrom)
      out << e.path().lexically_relative(set).string() << "\t" << Stamp(e.path()) << "\n";
  return out.str();
}

inline void CheckLinkedFiles(const fs::path& set) {
  std::ifstream in(set / kComplete);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const fs::path file = set / line.substr(0, tab);
    std::error_code ec;
    if (!fs::exists(file, ec) || Stamp(file) != line.substr(tab + 1))
      throw std::runtime_error("the shared sample set's " + line.substr(0, tab) +
                               " was written by a test; tests share it as a hard link and "
                               "must write a new file in its place");
  }
}

class FileLock {
 public:
  explicit FileLock(const fs::path& path) : fd_(open(path.c_str(), O_CREAT | O_RDWR, 0644)) {
    if (fd_ < 0 || flock(fd_, LOCK_EX) != 0)
      throw std::runtime_error("cannot lock " + path.string());
  }
  ~FileLock() {
    flock(fd_, LOCK_UN);
    close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

// Writes the set kind into folder: with QEL_SAMPLE_DATA_WRITER naming the
// optimised sample-data program (tools/test sets it), that program writes it,
// in seconds where the sanitizer build's own writer takes minutes; otherwise
// write does, in this process.
inline void WriteSet(const std::string& kind, void (*write)(const std::string&),
                     const std::string& folder) {
  const char* writer = std::getenv("QEL_SAMPLE_DATA_WRITER");
  if (writer == nullptr || *writer == '\0') {
    write(folder);
    return;
  }
  const char* const argv[] = {writer, "--set", kind.c_str(), folder.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, writer, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    throw std::runtime_error(std::string("cannot start the sample-data writer ") + writer);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("lost the sample-data writer");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(std::string(writer) + " --set " + kind + " " + folder + " failed");
}

// The program whose build the set belongs to: the optimised writer when
// it writes the sets (its build holds every writer, so a rebuild of the test
// program alone keeps the sets it wrote), otherwise the test program.
inline fs::path SetWriterProgram() {
  const char* writer = std::getenv("QEL_SAMPLE_DATA_WRITER");
  if (writer != nullptr && *writer != '\0') return fs::path(writer);
  return fs::read_symlink("/proc/self/exe");
}

// The set that write makes, written on first use under the name kind.
inline fs::path CachedSet(const std::string& kind, void (*write)(const std::string&)) {
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  const fs::path home = exe.parent_path();
  const std::string suffix = "_" + kind + "_" + exe.filename().string();
  const fs::path set =
      home / (kPrefix +
              std::to_string(fs::last_write_time(SetWriterProgram()).time_since_epoch().count()) +
              suffix);
  const FileLock lock(home / "sample_data_cache.lock");
  if (fs::exists(set / kComplete)) {
    CheckLinkedFiles(set);
    return set;
  }
  // Sets of earlier builds of this program go; other programs' stay.
  for (const auto& e : fs::directory_iterator(home)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(kPrefix, 0) == 0 && name.ends_with(suffix) && e.path() != set &&
        e.is_directory())
      fs::remove_all(e.path());
  }
  fs::remove_all(set);
  fs::create_directories(set);
  WriteSet(kind, write, set.string() + "/");
  const std::string linked = LinkedFiles(set);
  std::ofstream(set / kComplete) << linked;
  return set;
}

}  // namespace sample_data_detail

// Hands what write makes (a sample-data writer taking the data folder) to
// folder, made when missing; kind names the writer's cached set. A file
// already there is replaced, never written into, so a set handed over another
// one leaves the other's links whole.
inline void CopyWrittenSet(const std::string& kind, void (*write)(const std::string&),
                           const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path set = sample_data_detail::CachedSet(kind, write);
  fs::create_directories(folder);
  for (const auto& e : fs::recursive_directory_iterator(set)) {
    const fs::path rel = e.path().lexically_relative(set);
    const fs::path to = folder / rel;
    if (e.is_directory()) {
      fs::create_directories(to);
      continue;
    }
    if (rel == sample_data_detail::kComplete) continue;
    fs::remove(to);
    if (e.file_size() >= sample_data_detail::kLinkFrom) {
      std::error_code ec;  // another file system: copy instead
      fs::create_hard_link(e.path(), to, ec);
      if (!ec) continue;
    }
    fs::copy_file(e.path(), to);
  }
}

// Copies the whole sample data set into folder.
inline void CopySampleData(const std::filesystem::path& folder) {
  CopyWrittenSet("all", &sampledata::WriteAll, folder);
}

}  // namespace testsupport
