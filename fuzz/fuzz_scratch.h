#pragma once
// A scratch folder per fuzz process, removed at exit, and a whole-file writer
// into it: the targets that feed readers through real files share these.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <stdlib.h>

namespace fuzzscratch {

// The folder scratch folders go into: TMPDIR when it is set, as for every
// other program, else /tmp. Parallel runs and runs on a small /tmp point it
// elsewhere.
inline std::string Root() {
  const char* dir = std::getenv("TMPDIR");
  std::string root = dir && *dir ? dir : "/tmp";
  if (root.back() != '/') root += '/';
  return root;
}

// Made on first use as "<Root()><prefix>_XXXXXX/" with the given
// sub-folders; one a process, whatever the prefix of a later call.
inline const std::string& Folder(const char* prefix,
                                 std::initializer_list<const char*> subfolders = {}) {
  static const std::string folder = [&] {
    std::string pattern = Root() + prefix + "_XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    static std::string dir = pattern + "/";
    for (const char* sub : subfolders) std::filesystem::create_directories(dir + sub);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
    return dir;
  }();
  return folder;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzzscratch
