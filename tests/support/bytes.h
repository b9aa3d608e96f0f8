#pragma once
// Writes message and request bodies byte by byte, little-endian, as the
// tables lay them out: tests compare what the code built against these.
#include <cstdint>
#include <string>

namespace testsupport {

struct Bytes {
  std::string s;
  Bytes& u8(uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    return *this;
  }
  Bytes& u16(uint32_t v) { return u8(v).u8(v >> 8); }
  Bytes& u32(uint32_t v) { return u16(v).u16(v >> 16); }
  Bytes& raw(const std::string& t) {
    s += t;
    return *this;
  }
};

}  // namespace testsupport
