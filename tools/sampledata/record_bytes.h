#pragma once
// Byte helpers shared by the writers of fixed records: little-endian fields
// written in place, length-prefixed short texts, folder roots and whole
// files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <fstream>

namespace sampledata {

inline void Put16(std::string& b, size_t at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}
inline void Put32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// A length byte at at, then up to width bytes of s.
inline void PutShort(std::string& b, size_t at, size_t width, const std::string& s) {
  const size_t n = std::min(s.size(), width);
  b[at] = static_cast<char>(n);
  std::copy_n(s.begin(), n, b.begin() + static_cast<std::ptrdiff_t>(at) + 1);
}
// Appends a length byte and width bytes: up to width bytes of s, zero fill.
inline void AppendShort(std::string& out, size_t width, const std::string& s) {
  const size_t n = std::min(s.size(), width);
  out += static_cast<char>(n);
  out.append(s, 0, n);
  out.append(width - n, '\0');
}
// root with a trailing separator, so that file names can be appended.
inline std::string WithSlash(const std::string& root) {
  return !root.empty() && root.back() != '/' && root.back() != '\\' ? root + "/" : root;
}
// A plain write (sample data needs no crash-safe replace, and tests write
// these files often); throws when the file cannot be written, so that a test
// never runs on a half-written folder.
inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace sampledata
