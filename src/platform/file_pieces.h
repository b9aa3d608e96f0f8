#pragma once
// Large tables read from the start of their file straight into the memory
// that keeps them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace plat {

// Reads the start of a regular file into the caller's memory: `room` is
// told the file's size once it is open and gives the buffer to fill (it may
// be shorter than the file, or empty). The buffer is filled in one read
// unless the system hands out less or the file ends first. False when the
// file cannot be opened or read or is not a regular file (a folder, a
// pipe); otherwise `size` is the file's size when it was opened and `read`
// the number of bytes placed.
bool ReadFileStart(const std::string& path, const std::function<std::span<uint8_t>(uint64_t)>& room,
                   uint64_t& size, size_t& read);

}  // namespace plat
