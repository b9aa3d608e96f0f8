#pragma once
// Little-endian field access for the fixed records of the client's files
// and messages. Callers check the record length first; these only assemble
// bytes, so no record is ever read by casting a buffer.
#include <cstdint>
#include <string>

namespace lebytes {

inline uint8_t U8(const uint8_t* p, size_t at) {
  return p[at];
}
inline uint16_t U16(const uint8_t* p, size_t at) {
  return static_cast<uint16_t>(p[at] | (p[at + 1] << 8));
}
inline uint32_t U32(const uint8_t* p, size_t at) {
  return static_cast<uint32_t>(p[at]) | (static_cast<uint32_t>(p[at + 1]) << 8) |
         (static_cast<uint32_t>(p[at + 2]) << 16) | (static_cast<uint32_t>(p[at + 3]) << 24);
}
inline int32_t I32(const uint8_t* p, size_t at) {
  return static_cast<int32_t>(U32(p, at));
}

inline void PutU8(std::string& out, uint8_t v) {
  out.push_back(static_cast<char>(v));
}
inline void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
inline void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void PutI32(std::string& out, int32_t v) {
  PutU32(out, static_cast<uint32_t>(v));
}

inline const uint8_t* Bytes(const std::string& s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}

}  // namespace lebytes
