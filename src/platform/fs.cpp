#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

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

// Finds the entry of folder dir whose name equals name without regard to
// case; an exact match wins.
bool MatchInFolder(const std::string& dir, const std::string& name, std::string& found) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    if (EqualNoCase(name, e->d_name)) {
      found = e->d_name;
      ok = true;
      if (found == name) break;
    }
  }
  ::closedir(d);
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

void SetExeFolderForTest(const std::string& folder) { ExeFolderOverride() = folder; }

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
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
  if (failIfExists && Exists(dst)) return false;
  std::string data;
  if (!ReadWholeFile(src, data)) return false;
  return WriteWholeFile(dst, data);
}

bool DeleteFileAt(const std::string& path) {
  std::string p = ResolvePath(path);
  struct stat st;
  if (::stat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(p.c_str()) == 0;
}

bool RemoveDir(const std::string& path) { return ::rmdir(ResolvePath(path).c_str()) == 0; }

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
  struct stat st;
  if (::stat(ResolvePath(path).c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  const std::string resolved = ResolvePath(path);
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
    const ssize_t n = full ? ::read(fd, more, sizeof more)
                           : ::read(fd, data.data() + done, data.size() - done);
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
  // Not blocking: a pipe would otherwise wait for a writer before it could
  // be told apart from a file.
  const int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
  std::string p = ResolvePath(path);
  std::string tmp = p + ".tmp" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), p.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace plat
