#pragma once
// Writes message and request bodies byte by byte, little-endian, as the
// tables lay them out: tests compare what the code built against these.
#include <cstdint>
#include <initializer_list>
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
  // Texts with an 8-bit or a 16-bit length before them.
  Bytes& str8(const std::string& t) { return u8(static_cast<uint32_t>(t.size())).raw(t); }
  Bytes& str16(const std::string& t) { return u16(static_cast<uint32_t>(t.size())).raw(t); }
  Bytes& i64(uint64_t v) {
    return u32(static_cast<uint32_t>(v)).u32(static_cast<uint32_t>(v >> 32));
  }
};

// Spaced upper-case hex of a body, for readable comparisons.
inline std::string Hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string h;
  for (unsigned char c : s) {
    if (!h.empty()) h += ' ';
    h += d[c >> 4];
    h += d[c & 15];
  }
  return h;
}

// A body from a list of byte values.
inline std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// A fixed field of n bytes after its length byte: the text, padded with
// zeros (or cut) to n.
inline std::string ShortField(const std::string& text, size_t n) {
  std::string f(1, static_cast<char>(text.size()));
  f += text;
  f.resize(n + 1, '\0');
  return f;
}

}  // namespace testsupport
