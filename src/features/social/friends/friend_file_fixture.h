#pragma once
// The per-account friend file as the friend list window leaves it on disk,
// written byte by byte for the tests of the windows that read it: a u16
// count, then 45-byte entries with the name's length byte at 3 and the
// name after it; or the older text form, a name a line.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/per_character_files.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"

namespace friendfile {

inline std::string FrdBytes(const std::vector<std::string>& names) {
  std::string out;
  out += static_cast<char>(names.size() & 0xFF);
  out += static_cast<char>(names.size() >> 8);
  for (const std::string& name : names) {
    std::string entry(45, '\0');
    entry[3] = static_cast<char>(name.size());
    entry.replace(4, std::min<size_t>(name.size(), 41), name.substr(0, 41));
    out += entry;
  }
  return out;
}

// Writes the ".frd" file (or, with text, the ".txt" one) of the own id in
// the data folder's "prlfile".
inline bool Write(int32_t ownId, const std::string& bytes, bool text = false) {
  std::filesystem::create_directories(qel_SharePath + "prlfile");
  plat::DeleteFileAt(charfiles::FriendFilePath(ownId, !text));
  return plat::WriteWholeFile(charfiles::FriendFilePath(ownId, text), bytes);
}

}  // namespace friendfile
