#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file_pieces.h"
#include "platform/missing_folders.h"

namespace plat {
namespace {

std::string& ExeFolderOverride() {
  static std::string s;
  return s;
}

bool EqualNoCase(const std::string& a, const char* b) {
  size_t n = a.size();
  if (std::strlen(b) != n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

bool Exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// The names of the folders this thread looked into, each kept with the
// folder's identity and status-change time: a name that has no file of its
// spelling (a data folder spelt in another case, an archive the install
// lacks) is matched against its folder's names, and the game's entry asks
// for dozens of such names in the same few folders. A folder whose entries
// changed since, by this program or another, has another change time and is
// read again. A listing read while its folder may still be changing within
// one tick of the file times is not kept: a second change in that tick would
// leave the time as it was.
struct FolderListing {
  std::string dir;
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed{};  // st_ctim: no program can set it back
  std::vector<std::string> names;
};
constexpr size_t kKeptListings = 8;
constexpr int64_t kSettledNs = 100'000'000;  // well past any file-time tick

thread_local std::vector<FolderListing> keptListings;

bool ReadFolderNames(const std::string& dir, std::vector<std::string>& names) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  names.clear();
  while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
  ::closedir(d);
  return true;
}

bool Settled(const timespec& changed) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const int64_t age = (int64_t{now.tv_sec} - changed.tv_sec) * 1'000'000'000 +
                      (int64_t{now.tv_nsec} - changed.tv_nsec);
  return age > kSettledNs;
}

// The names in folder dir, in the order the folder gives them; null when the
// folder cannot be read. scratch holds a listing that is not kept.
const std::vector<std::string>* FolderNames(const std::string& dir,
                                            std::vector<std::string>& scratch) {
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) return ReadFolderNames(dir, scratch) ? &scratch : nullptr;
  auto kept = std::find_if(keptListings.begin(), keptListings.end(),
                           [&](const FolderListing& l) { return l.dir == dir; });
  if (kept != keptListings.end()) {
    if (kept->device == st.st_dev && kept->inode == st.st_ino &&
        kept->changed.tv_sec == st.st_ctim.tv_sec && kept->changed.tv_nsec == st.st_ctim.tv_nsec)
      return &kept->names;
    keptListings.erase(kept);
  }
  if (!ReadFolderNames(dir, scratch)) return nullptr;
  if (!Settled(st.st_ctim)) return &scratch;
  if (keptListings.size() >= kKeptListings) keptListings.erase(keptListings.begin());
  keptListings.push_back({dir, st.st_dev, st.st_ino, st.st_ctim, std::move(scratch)});
  return &keptListings.back().names;
}

// Finds the entry of folder dir whose name equals name without regard to
// case; an exact match wins.
bool MatchInFolder(const std::string& dir, const std::string& name, std::string& found) {
  std::vector<std::string> scratch;
  const std::vector<std::string>* names = FolderNames(dir.empty() ? "." : dir, scratch);
  if (!names) return false;
  bool ok = false;
  for (const std::string& entry : *names) {
    if (EqualNoCase(name, entry.c_str())) {
      found = entry;
      ok = true;
      if (found == name) break;
    }
  }
  return ok;
}

thread_local MissingFolderMemo* activeMemo = nullptr;

// The remembered missing folder that p lies in, if any.
const MissingFolderMemo::Folder* MissingFolderOf(const std::string& p) {
  if (!activeMemo) return nullptr;
  for (const MissingFolderMemo::Folder& f : activeMemo->folders)
    if (p.size() > f.spelled.size() && p[f.spelled.size()] == '/' &&
        p.compare(0, f.spelled.size(), f.spelled) == 0)
      return &f;
  return nullptr;
}

// The disk write itself: a temporary name, the bytes flushed to the disk
// with `sync`, then renamed over the file, so that a crash leaves either
// the old file or the new one whole.
bool WriteSynced(const std::string& p, const std::string& data,
                 const std::function<int(int)>& sync) {
  std::string tmp = p + ".tmp" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = (sync ? sync(fd) : ::fsync(fd)) == 0;
  if (::close(fd) != 0 || !synced) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), p.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

// A save that failed on the writer thread, told on the program's thread.
struct Failure {
  std::string path;
  std::function<void()> onFailure;  // empty: the failure logger tells it
};

// The writer thread of WriteWholeFileSoon and what waits for it. Paths are
// kept resolved, as the file calls resolve theirs.
class FileWriter {
 public:
  static FileWriter& Get() {
    static FileWriter writer;
    return writer;
  }

  // At exit the thread writes what still waits, then ends.
  ~FileWriter() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    work_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Queue(std::string path, std::string data, std::function<void()> onFailure) {
    auto bytes = std::make_shared<const std::string>(std::move(data));
    std::lock_guard lock(mutex_);
    used_ = true;
    for (Job& job : waiting_)
      if (job.path == path) {
        // The save that wins tells its own failure.
        job.data = std::move(bytes);
        job.onFailure = std::move(onFailure);
        return;
      }
    waiting_.push_back({std::move(path), std::move(bytes), std::move(onFailure)});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    work_.notify_one();
  }

  // The content a write of path still waiting or under way will leave.
  std::shared_ptr<const std::string> Pending(const std::string& path) {
    if (!used_) return nullptr;
    std::lock_guard lock(mutex_);
    for (const Job& job : waiting_)
      if (job.path == path) return job.data;
    if (busy_ && busy_->path == path) return busy_->data;
    return nullptr;
  }

  // Drops a waiting write of path and waits for one under way; true when
  // there was either.
  bool Settle(const std::string& path) {
    if (!used_) return false;
    std::unique_lock lock(mutex_);
    bool had = std::erase_if(waiting_, [&](const Job& job) { return job.path == path; }) > 0;
    if (busy_ && busy_->path == path) had = true;
    idle_.wait(lock, [&] { return !busy_ || busy_->path != path; });
    return had;
  }

  void Flush() {
    if (!used_) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return waiting_.empty() && !busy_; });
  }

  std::vector<Failure> TakeFailures() {
    if (!used_) return {};
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
  }

  void SetSync(std::function<int(int)> sync) {
    std::lock_guard lock(mutex_);
    sync_ = std::move(sync);
  }

 private:
  struct Job {
    std::string path;
    std::shared_ptr<const std::string> data;
    std::function<void()> onFailure;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [&] { return stop_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      const Job job = waiting_.front();
      waiting_.erase(waiting_.begin());
      busy_ = job;
      const std::function<int(int)> sync = sync_;
      lock.unlock();
      const bool ok = WriteSynced(job.path, *job.data, sync);
      lock.lock();
      if (!ok) failures_.push_back({job.path, job.onFailure});
      busy_.reset();
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_, idle_;
  std::vector<Job> waiting_;  // in the order first asked
  std::optional<Job> busy_;
  std::vector<Failure> failures_;
  std::function<int(int)> sync_;
  std::atomic<bool> used_{false};
  bool stop_ = false;
  std::thread thread_;
};

std::function<void(const std::string&)>& FailureLogger() {
  static std::function<void(const std::string&)> logger;
  return logger;
}

void ReportFailedWrites() {
  for (const Failure& failure : FileWriter::Get().TakeFailures()) {
    if (failure.onFailure)
      failure.onFailure();
    else if (FailureLogger())
      FailureLogger()(failure.path);
    else
      std::fprintf(stderr, "Cannot write %s\n", failure.path.c_str());
  }
}

}  // namespace

MissingFolderMemo::MissingFolderMemo() : outer_(activeMemo) {
  activeMemo = this;
}

MissingFolderMemo::~MissingFolderMemo() {
  activeMemo = outer_;
}

std::string ResolvePath(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  std::string out;
  size_t pos = 0;
  bool resolving = true;
  if (const MissingFolderMemo::Folder* missing = MissingFolderOf(p)) {
    // What the walk below made of the path up to that folder; the rest
    // keeps its spelling.
    out = missing->resolved + '/';
    pos = missing->spelled.size() + 1;
    resolving = false;
  } else {
    if (p.empty() || Exists(p)) return p;
    if (p[0] == '/') {
      out = "/";
      pos = 1;
    }
  }
  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string comp = p.substr(pos, next - pos);
    pos = next + 1;
    if (comp.empty()) continue;
    std::string dir = out.empty() ? std::string() : out;
    std::string candidate = out + comp;
    if (resolving && comp != "." && comp != ".." && !Exists(candidate)) {
      std::string found;
      if (MatchInFolder(dir.empty() ? "." : dir, comp, found)) {
        candidate = out + found;
      } else {
        resolving = false;
        if (activeMemo && next < p.size())
          activeMemo->folders.push_back({p.substr(0, next), candidate});
      }
    }
    out = candidate;
    if (next < p.size()) out += '/';
  }
  if (!p.empty() && p.back() == '/' && (out.empty() || out.back() != '/')) out += '/';
  return out;
}

std::string ExeFolder() {
  if (!ExeFolderOverride().empty()) return ExeFolderOverride();
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string s(buf, static_cast<size_t>(n));
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? std::string("./") : s.substr(0, slash + 1);
}

void SetExeFolderForTest(const std::string& folder) {
  ExeFolderOverride() = folder;
}

bool FileExists(const std::string& path) {
  const std::string p = ResolvePath(path);
  if (FileWriter::Get().Pending(p)) return true;
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDir(const std::string& path) {
  if (activeMemo) activeMemo->folders.clear();
  std::string p = ResolvePath(path);
  if (::mkdir(p.c_str(), 0755) == 0) return true;
  return errno == EEXIST && DirectoryExists(p);
}

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
  std::string src = ResolvePath(from), dst = ResolvePath(to);
  if (failIfExists && (Exists(dst) || FileWriter::Get().Pending(dst))) return false;
  std::string data;
  if (!ReadWholeFile(src, data)) return false;
  return WriteWholeFile(dst, data);
}

bool DeleteFileAt(const std::string& path) {
  std::string p = ResolvePath(path);
  // A write still to come would bring the file back.
  const bool pending = FileWriter::Get().Settle(p);
  struct stat st;
  if (::stat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return pending;
  return ::unlink(p.c_str()) == 0;
}

bool RemoveDir(const std::string& path) {
  return ::rmdir(ResolvePath(path).c_str()) == 0;
}

std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = ::opendir(ResolvePath(path).c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  return names;
}

int64_t FileSize(const std::string& path) {
  const std::string p = ResolvePath(path);
  if (const auto pending = FileWriter::Get().Pending(p))
    return static_cast<int64_t>(pending->size());
  struct stat st;
  if (::stat(p.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  const std::string resolved = ResolvePath(path);
  if (const auto pending = FileWriter::Get().Pending(resolved)) {
    out = *pending;
    return true;
  }
  const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A folder opens but is not a file, not even an empty one.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // Read straight into the answer at the size the file has now; a file that
  // grows meanwhile is read on to its end, one that shrinks is cut there.
  std::string data(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0, '\0');
  size_t done = 0;
  char more[4096];
  for (;;) {
    const bool full = done == data.size();
    const ssize_t n =
        full ? ::read(fd, more, sizeof more) : ::read(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    if (full) data.append(more, static_cast<size_t>(n));
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(done);
  out = std::move(data);
  return true;
}

bool ReadFileStart(const std::string& path, const std::function<std::span<uint8_t>(uint64_t)>& room,
                   uint64_t& size, size_t& read) {
  size = 0;
  read = 0;
  const std::string resolved = ResolvePath(path);
  if (const auto pending = FileWriter::Get().Pending(resolved)) {
    size = pending->size();
    const std::span<uint8_t> buffer = room(size);
    read = std::min(buffer.size(), pending->size());
    std::memcpy(buffer.data(), pending->data(), read);
    return true;
  }
  // Not blocking: a pipe would otherwise wait for a writer before it could
  // be told apart from a file.
  const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  size = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  const std::span<uint8_t> buffer = room(size);
  while (read < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + read, buffer.size() - read);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      read = 0;
      return false;
    }
    if (n == 0) break;
    read += static_cast<size_t>(n);
  }
  ::close(fd);
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& data) {
  const std::string p = ResolvePath(path);
  FileWriter::Get().Settle(p);
  return WriteSynced(p, data, {});
}

void WriteWholeFileSoon(const std::string& path, std::string data,
                        std::function<void()> onFailure) {
  ReportFailedWrites();
  FileWriter::Get().Queue(ResolvePath(path), std::move(data), std::move(onFailure));
}

void ReportFileWriteFailures() {
  ReportFailedWrites();
}

void FlushFileWrites() {
  FileWriter::Get().Flush();
  ReportFailedWrites();
}

void SetFileWriteFailureLogger(std::function<void(const std::string& path)> logger) {
  FailureLogger() = std::move(logger);
}

void SetFileSyncForTest(std::function<int(int fd)> sync) {
  FileWriter::Get().SetSync(std::move(sync));
}

}  // namespace plat
