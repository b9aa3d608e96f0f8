#pragma once
// A file read from its start in pieces, for tables too large to be held
// whole on their way to being parsed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// Hands the file's bytes to `take` in pieces of `piece` bytes (the last one
// shorter) as soon as each is read, so that a large table is parsed while
// its bytes are still in the processor's cache; false when the file cannot
// be opened or read, or is a folder.
bool ReadFilePieces(const std::string& path, size_t piece,
                    const std::function<void(const uint8_t*, size_t)>& take);

}  // namespace plat
