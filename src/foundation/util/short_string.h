#pragma once
// A short string as the game's records keep it: a length byte followed by up
// to N bytes of GBK text. The stored length byte may claim more than N (files
// and the server are outside input); reading clamps it, writing cuts the text.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

template <size_t N>
struct ShortString {
  uint8_t Len = 0;
  char Chars[N] = {};

  std::string Text() const { return std::string(Chars, std::min<size_t>(Len, N)); }
  void Assign(const std::string& text) {
    size_t n = std::min(text.size(), N);
    std::memset(Chars, 0, N);
    std::memcpy(Chars, text.data(), n);
    Len = static_cast<uint8_t>(n);
  }
  // Takes the raw 1 + N bytes of a record field as stored.
  void Load(const uint8_t* p) {
    Len = p[0];
    std::memcpy(Chars, p + 1, N);
  }
  bool Empty() const { return Len == 0; }
};
