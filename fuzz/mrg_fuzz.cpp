// Archives from outside: the bytes become an archive file, which is opened,
// searched and read whole and in pieces. Every failure must be one of the
// client's own errors, never a crash or a huge allocation.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_scratch.h"
#include "graphics/archive/qel_file.h"
#include "platform/errors.h"

namespace {

const std::string& ArchivePath() {
  static const std::string path = fuzzscratch::Folder("qel_mrg_fuzz") + "fuzz.mrg";
  return path;
}

// Names worth looking up: the lines of the input itself (some of them are
// the archive's names) and a few fixed ones.
std::vector<std::string> Candidates(const uint8_t* data, size_t size) {
  std::vector<std::string> names = {"", "a", "A", "x.bmp"};
  size_t start = 0;
  for (size_t k = 0; k <= size && names.size() < 64; ++k) {
    if (k == size || data[k] == '\r' || data[k] == '\n' || data[k] == 0) {
      if (k > start && k - start < 64)
        names.emplace_back(reinterpret_cast<const char*>(data + start), k - start);
      start = k + 1;
    }
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ArchivePath();
  {
    // A plain write: no need for the safe replace (and its sync) of WriteWholeFile.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) return 0;
  }
  try {
    Tqel_MrgFile mrg(path);
    for (const std::string& name : Candidates(data, size)) {
      int32_t i = mrg.IndexOf(name);
      if (i < -1 || i >= mrg.FCount) std::abort();
    }
    const int32_t last = mrg.FCount < 200 ? mrg.FCount : 200;
    std::vector<uint8_t> buf;
    for (int32_t i = -1; i <= last; ++i) {
      // The reader vouches for every size it reports: an entry that does not
      // fit in the file raises instead, so the whole entry is always read.
      int32_t entrySize = -1;
      try {
        entrySize = mrg.EntrySize(i);
        if (entrySize >= 0) {
          if (entrySize > static_cast<int64_t>(size)) std::abort();
          buf.assign(static_cast<size_t>(entrySize), 0);
          if (mrg.ReadEntry(i, buf.data()) != entrySize) std::abort();
        }
      } catch (const EQelError&) {
        if (mrg.EntryInFile(i)) std::abort();
      }
      mrg.EntryPos(i);
      try {
        uint8_t piece[7];
        mrg.SeekEntry(i, 0);
        for (int k = 0; k < 8; ++k) mrg.ReadNext(i, piece, sizeof piece);
      } catch (const EQelError&) {
      }
      try {
        uint8_t piece[4];
        mrg.ReadAt(i, piece, 4, entrySize > INT32_MIN + 2 ? entrySize - 2 : 0);
      } catch (const EQelError&) {
      }
    }
  } catch (const EQelError&) {
  }
  return 0;
}
