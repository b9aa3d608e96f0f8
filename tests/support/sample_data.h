#pragma once
// The whole sample data set for tests that run the client on it. Writing it
// takes seconds (tens under the sanitizers), and dozens of tests need it, so
// it is written once per build of the test program into a folder beside the
// program and copied into each test's own folder: the tests still change
// their copy as they like. The folder's name carries the program's build
// time, so a rebuilt writer never hands out an old set; parallel test
// processes wait on one lock while the first writes it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "sampledata/sampledata.h"

namespace testsupport {

namespace sample_data_detail {

namespace fs = std::filesystem;

inline const char* const kPrefix = "sample_data_cache.";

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

// The set that write makes, written on first use under the name kind.
inline fs::path CachedSet(const std::string& kind, void (*write)(const std::string&)) {
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  const fs::path home = exe.parent_path();
  const std::string suffix = "_" + kind + "_" + exe.filename().string();
  const fs::path set =
      home / (kPrefix + std::to_string(fs::last_write_time(exe).time_since_epoch().count()) +
              suffix);
  const FileLock lock(home / "sample_data_cache.lock");
  if (fs::exists(set / ".complete")) return set;
  // Sets of earlier builds of this program go; other programs' stay.
  for (const auto& e : fs::directory_iterator(home)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(kPrefix, 0) == 0 && name.ends_with(suffix) && e.path() != set &&
        e.is_directory())
      fs::remove_all(e.path());
  }
  fs::remove_all(set);
  fs::create_directories(set);
  write(set.string() + "/");
  std::ofstream(set / ".complete") << "written\n";
  return set;
}

}  // namespace sample_data_detail

// Copies what write makes (a sample-data writer taking the data folder)
// into folder, made when missing; kind names the writer's cached set.
inline void CopyWrittenSet(const std::string& kind, void (*write)(const std::string&),
                           const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  fs::copy(sample_data_detail::CachedSet(kind, write), folder,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::remove(folder / ".complete");
}

// Copies the whole sample data set into folder.
inline void CopySampleData(const std::filesystem::path& folder) {
  CopyWrittenSet("all", &sampledata::WriteAll, folder);
}

}  // namespace testsupport
