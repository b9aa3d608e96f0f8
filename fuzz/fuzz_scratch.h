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

// Made on first use as "/tmp/<prefix>_XXXXXX/" with the given sub-folders.
inline const std::string& Folder(const char* prefix,
                                 std::initializer_list<const char*> subfolders) {
  static const std::string folder = [&] {
    std::string pattern = std::string("/tmp/") + prefix + "_XXXXXX";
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
