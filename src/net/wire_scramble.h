#pragma once
// The seven scrambler variants of the server wire and their inverses. A frame
// is scrambled as a whole before its block length is put in front; the
// receiver applies the inverse of the same variant. Obfuscation shared with
// the server, not security.
#include <cstddef>
#include <cstdint>
#include <string>

namespace wire {

void ScrambleBytes(uint8_t* b, size_t m, int variant);
void DescrambleBytes(uint8_t* b, size_t m, int variant);

inline void ScrambleString(std::string& s, int variant) {
  ScrambleBytes(reinterpret_cast<uint8_t*>(s.data()), s.size(), variant);
}
inline void DescrambleString(std::string& s, int variant) {
  DescrambleBytes(reinterpret_cast<uint8_t*>(s.data()), s.size(), variant);
}

}  // namespace wire
