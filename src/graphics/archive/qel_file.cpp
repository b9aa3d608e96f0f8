#include "graphics/archive/qel_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <numeric>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/errors.h"
#include "platform/fs.h"

namespace {

constexpr int64_t kMaxPos = std::numeric_limits<int32_t>::max();

int32_t GetInt32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

// The key a name is compared by. Archive names are GBK: a byte 0x81..0xFE
// starts a two-byte character whose second byte may fall in 'A'..'Z' and
// must not be folded, or two different characters would become one name.
// Single-byte ASCII letters are folded to small letters; everything else is
// kept, and keys are compared as unsigned bytes. This is not the order of
// the Windows locale compare that the archive tools sorted with, which is why
// entry numbers come from the names' stored positions and this order is only
// used to find them.
// The hash of an already folded name (FNV-1a).
uint32_t FoldedHash(const std::string& key) {
  uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// The hash of name's folded form (FoldName's rule, byte by byte), without
// making the folded string.
uint32_t NameHash(const std::string& name) {
  uint32_t h = 2166136261u;
  const size_t n = name.size();
  for (size_t k = 0; k < n; ++k) {
    unsigned char c = static_cast<unsigned char>(name[k]);
    if (c >= 0x81 && c <= 0xFE && k + 1 < n) {
      h = (h ^ c) * 16777619u;
      c = static_cast<unsigned char>(name[++k]);  // the trail byte as it is
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<unsigned char>(c + ('a' - 'A'));
    }
    h = (h ^ c) * 16777619u;
  }
  return h;
}

// Whether name folds to key.
bool FoldsTo(const std::string& name, const std::string& key) {
  const size_t n = name.size();
  if (n != key.size()) return false;
  for (size_t k = 0; k < n; ++k) {
    unsigned char c = static_cast<unsigned char>(name[k]);
    if (c >= 0x81 && c <= 0xFE && k + 1 < n) {
      if (key[k] != name[k] || key[k + 1] != name[k + 1]) return false;
      ++k;
      continue;
    }
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + ('a' - 'A'));
    if (static_cast<unsigned char>(key[k]) != c) return false;
  }
  return true;
}

std::string FoldName(const std::string& name) {
  std::string key = name;
  const size_t n = key.size();
  for (size_t k = 0; k < n; ++k) {
    unsigned char c = static_cast<unsigned char>(key[k]);
    if (c >= 0x81 && c <= 0xFE && k + 1 < n) {
      ++k;  // keep the trail byte as it is
    } else if (c >= 'A' && c <= 'Z') {
      key[k] = static_cast<char>(c + ('a' - 'A'));
    }
  }
  return key;
}

// Splits the name text the way a string list takes a text: every CR, LF or
// CR LF ends a name (empty lines give empty names), text after the last line
// end is one more name, and a 0 byte ends the whole list.
std::vector<std::string> SplitNames(const uint8_t* text, size_t length) {
  std::vector<std::string> names;
  size_t k = 0;
  while (k < length && text[k] != 0) {
    size_t start = k;
    while (k < length && text[k] != 0 && text[k] != '\r' && text[k] != '\n') ++k;
    names.emplace_back(reinterpret_cast<const char*>(text + start), k - start);
    if (k < length && text[k] == '\r') ++k;
    if (k < length && text[k] == '\n') ++k;
  }
  return names;
}

// Reads exactly count bytes at pos; false on an error or a short read.
bool ReadExactly(int fd, int64_t pos, void* buffer, size_t count) {
  auto* out = static_cast<uint8_t*>(buffer);
  while (count > 0) {
    ssize_t n = ::pread(fd, out, count, static_cast<off_t>(pos));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    pos += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

// A missing archive is left behind as an empty one: N = 0, L = 0. Errors
// name the file by its path on disk, as the logs do.
void CreateEmptyArchive(const std::string& realPath) {
  int fd = ::open(realPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return;  // someone else made it meanwhile
    throw EInOutError("I/O error " + std::to_string(errno) + ": " + std::strerror(errno) + " (" +
                      realPath + ")");
  }
  const uint8_t zeros[8] = {};
  bool ok = ::write(fd, zeros, sizeof zeros) == static_cast<ssize_t>(sizeof zeros);
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok)
    throw EInOutError("I/O error " + std::to_string(err) + ": " + std::strerror(err) + " (" +
                      realPath + ")");
}

}  // namespace

int MrgCompareNames(const std::string& a, const std::string& b) {
  return FoldName(a).compare(FoldName(b));
}

namespace {
std::string CompletedName(const std::string& path) {
  return path.find(qel_SharePath) == std::string::npos ? qel_SharePath + path : path;
}
}  // namespace

std::string Tqel_MrgFile::DiskPathOf(const std::string& path) {
  return plat::ResolvePath(CompletedName(path));
}

Tqel_MrgFile::Tqel_MrgFile(const std::string& path) {
  FFileName = CompletedName(path);
  FDiskPath = plat::ResolvePath(FFileName);
  const std::string& realPath = FDiskPath;

  struct stat st;
  if (::stat(realPath.c_str(), &st) != 0) {
    CreateEmptyArchive(realPath);
    WriteErrorLogLine("archive " + realPath + " is missing: opened as an empty archive");
  }

  FHandle = ::open(realPath.c_str(), O_RDWR | O_CLOEXEC);
  if (FHandle < 0) throw EFOpenError(realPath);
  try {
    if (::fstat(FHandle, &st) != 0) throw EReadError();
    ReadIndexAndNames(static_cast<int64_t>(st.st_size));
    if (FEntriesOutside > 0)
      WriteErrorLogLine("archive " + realPath +
                        " is cut short: " + std::to_string(FEntriesOutside) + " of its " +
                        std::to_string(FCount) + " entries lie past the end of its " +
                        std::to_string(st.st_size) + " bytes");
  } catch (...) {
    ::close(FHandle);
    FHandle = -1;
    throw;
  }
}

Tqel_MrgFile::~Tqel_MrgFile() {
  if (FHandle >= 0) ::close(FHandle);
}

void Tqel_MrgFile::ReadIndexAndNames(int64_t fileSize) {
  FFileSize = fileSize;
  uint8_t header[8];
  if (fileSize < 8 || !ReadExactly(FHandle, 0, header, sizeof header)) throw EReadError();
  const int32_t count = GetInt32(header);
  const int32_t nameLength = GetInt32(header + 4);
  // Every size is checked against the file before anything is allocated, so
  // a damaged header cannot ask for gigabytes.
  if (count < 0 || nameLength < 0) throw EReadError();
  const int64_t indexBytes = int64_t{kMrgIndexRecordSize} * count;
  const int64_t dataStart = 8 + indexBytes + nameLength;
  if (dataStart > kMaxPos) throw EReadError();
  if (count != 0 && dataStart > fileSize) throw EReadError();
  FCount = count;
  FNameLength = nameLength;
  FDataStart = static_cast<int32_t>(dataStart);
  // An empty archive's name text, if any, is not read.
  if (count == 0) return;

  std::vector<uint8_t> bytes(static_cast<size_t>(indexBytes + nameLength));
  if (!ReadExactly(FHandle, 8, bytes.data(), bytes.size())) throw EReadError();

  FIndex.resize(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* rec = bytes.data() + int64_t{kMrgIndexRecordSize} * i;
    FIndex[i].size = GetInt32(rec);
    FIndex[i].offset = GetInt32(rec + 4);
    FIndex[i].cursor = GetInt32(rec + 8);
    const int64_t first = dataStart + FIndex[i].offset;
    FIndex[i].inFile =
        FIndex[i].size >= 0 && FIndex[i].offset >= 0 && first + FIndex[i].size <= fileSize;
    if (!FIndex[i].inFile) ++FEntriesOutside;
  }

  // The i-th stored name names entry i. The names are ordered for lookup
  // by our own comparison rather than trusted to be in it.
  std::vector<std::string> names =
      SplitNames(bytes.data() + indexBytes, static_cast<size_t>(nameLength));
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) keys.push_back(FoldName(name));
  std::vector<int32_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&keys](int32_t a, int32_t b) {
    int c = keys[a].compare(keys[b]);
    return c != 0 ? c < 0 : a < b;
  });
  FSortedNames.reserve(order.size());
  FSortedIndex.reserve(order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    if (k > 0 && keys[order[k]] == FSortedNames.back()) throw EStringListError();
    FSortedNames.push_back(std::move(keys[order[k]]));
    FSortedIndex.push_back(order[k]);
  }
  size_t slots = 16;
  while (slots < 2 * FSortedNames.size()) slots *= 2;
  FNameSlots.assign(slots, 0);
  for (size_t k = 0; k < FSortedNames.size(); ++k) {
    size_t at = FoldedHash(FSortedNames[k]) & (slots - 1);
    while (FNameSlots[at] != 0) at = (at + 1) & (slots - 1);
    FNameSlots[at] = static_cast<uint32_t>(k + 1);
  }
}

int32_t Tqel_MrgFile::IndexOf(const std::string& name) const {
  if (FNameSlots.empty()) return -1;
  const size_t mask = FNameSlots.size() - 1;
  size_t at = NameHash(name) & mask;
  size_t place = 0;
  for (;; at = (at + 1) & mask) {
    const uint32_t slot = FNameSlots[at];
    if (slot == 0) return -1;
    if (FoldsTo(name, FSortedNames[slot - 1])) {
      place = slot - 1;
      break;
    }
  }
  int32_t index = FSortedIndex[place];
  // A name text with more names than entries names nothing past the last.
  return InRange(index) ? index : -1;
}

int32_t Tqel_MrgFile::EntrySize(int32_t i) const {
  if (!InRange(i)) return -1;
  if (!FIndex[i].inFile) throw EReadError();
  return FIndex[i].size;
}

int32_t Tqel_MrgFile::EntryPos(int32_t i) const {
  if (!InRange(i)) return -1;
  const MrgIndexRecord& rec = FIndex[i];
  return static_cast<int32_t>(int64_t{rec.cursor} - rec.offset - FDataStart);
}

void Tqel_MrgFile::SeekEntry(int32_t i, int32_t offset) {
  if (!InRange(i)) return;
  FIndex[i].cursor = static_cast<int32_t>(int64_t{FDataStart} + FIndex[i].offset + offset);
}

int32_t Tqel_MrgFile::ReadFrom(int32_t i, int64_t pos, void* buffer, int32_t count) {
  if (count < 0 || pos < 0 || pos + count > kMaxPos) throw EReadError();
  if (count > 0) {
    if (pos + count > FFileSize) throw EReadError();
    if (!ReadExactly(FHandle, pos, buffer, static_cast<size_t>(count))) throw EReadError();
  }
  FIndex[i].cursor = static_cast<int32_t>(pos + count);
  return count;
}

int32_t Tqel_MrgFile::ReadAt(int32_t i, void* buffer, int32_t count, int32_t offset) {
  if (!InRange(i)) return 0;
  return ReadFrom(i, int64_t{FDataStart} + FIndex[i].offset + offset, buffer, count);
}

int32_t Tqel_MrgFile::ReadNext(int32_t i, void* buffer, int32_t count) {
  if (!InRange(i)) return 0;
  return ReadFrom(i, FIndex[i].cursor, buffer, count);
}

int32_t Tqel_MrgFile::ReadEntry(int32_t i, void* buffer) {
  if (!InRange(i)) return 0;
  return ReadFrom(i, int64_t{FDataStart} + FIndex[i].offset, buffer, FIndex[i].size);
}
