#pragma once
// A request body under construction: the code byte, an optional sub-code,
// then little-endian fields appended in the order the catalogue gives.
#include <cstdint>
#include <string>

struct TRequestBody {
  std::string s;
  TRequestBody() = default;
  explicit TRequestBody(uint8_t code) { s.push_back(static_cast<char>(code)); }
  TRequestBody(uint8_t code, uint8_t sub) {
    s.push_back(static_cast<char>(code));
    s.push_back(static_cast<char>(sub));
  }
  TRequestBody& u8(uint32_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  TRequestBody& u16(uint32_t v) { return u8(v).u8(v >> 8); }
  TRequestBody& u32(uint32_t v) { return u16(v).u16(v >> 16); }
  TRequestBody& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
  TRequestBody& i64(int64_t v) {
    return u32(static_cast<uint32_t>(static_cast<uint64_t>(v)))
        .u32(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
  }
  TRequestBody& raw(const std::string& t) {
    s += t;
    return *this;
  }
  // The caller has checked that the text fits in 255 bytes.
  TRequestBody& str8(const std::string& t) { return u8(static_cast<uint32_t>(t.size())).raw(t); }
};
