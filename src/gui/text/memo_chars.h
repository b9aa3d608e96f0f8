#pragma once
// How the memos step through a GBK line: a byte of 0x80 or above starts a
// two-byte character, any other byte is a character of its own. A lead byte
// at the very end of a line counts as one byte, so no step passes the end.
#include <cstdint>
#include <string>

namespace memochars {

inline int32_t CharLenAt(const std::string& s, int32_t i) {
  const auto n = static_cast<int32_t>(s.size());
  if (i < 0 || i >= n) return 0;
  return static_cast<uint8_t>(s[static_cast<size_t>(i)]) >= 0x80 && i + 1 < n ? 2 : 1;
}

// The start of the character holding byte i (i itself when it starts one).
inline int32_t CharStart(const std::string& s, int32_t i) {
  int32_t p = 0;
  for (;;) {
    const int32_t len = CharLenAt(s, p);
    if (len == 0 || p + len > i) return p;
    p += len;
  }
}

// Bytes of the character before column (0 at 0).
inline int32_t SizeBefore(const std::string& s, int32_t column) {
  if (column <= 0) return 0;
  return column - CharStart(s, column - 1);
}

// Bytes of the character after column (0 at the end).
inline int32_t SizeAfter(const std::string& s, int32_t column) {
  if (column < 0 || column >= static_cast<int32_t>(s.size())) return 0;
  return CharLenAt(s, column);
}

// A column moved back onto a character boundary and into the line.
inline int32_t OnBoundary(const std::string& s, int32_t column) {
  const auto n = static_cast<int32_t>(s.size());
  if (column <= 0) return 0;
  if (column >= n) return n;
  return CharStart(s, column);
}

// Length of the front piece of s: characters are counted until `bytes` is
// reached or passed (one byte more when a double-byte character starts at
// the last counted byte).
inline int32_t PieceLength(const std::string& s, int32_t bytes) {
  int32_t p = 0;
  const auto n = static_cast<int32_t>(s.size());
  while (p < bytes && p < n) p += CharLenAt(s, p);
  return p;
}

// Length of the front piece of s that fits in `bytes`, never cutting a
// character in two (at least one character, so every cut moves on).
inline int32_t FitLength(const std::string& s, int32_t bytes) {
  int32_t p = 0;
  const auto n = static_cast<int32_t>(s.size());
  while (p < n && p + CharLenAt(s, p) <= bytes) p += CharLenAt(s, p);
  return p == 0 ? CharLenAt(s, 0) : p;
}

// Gathers a typed byte into the pending character: a lead byte waits for
// its trail byte. True when a whole character is pending. The pair is
// already GB: the input layer gives the client's own code page whatever the
// system locale.
inline bool GatherTypedByte(bool& leadPending, std::string& pending, uint8_t c) {
  if (leadPending) {
    pending.push_back(static_cast<char>(c));
    leadPending = false;
    return true;
  }
  pending.assign(1, static_cast<char>(c));
  leadPending = c >= 0x80;
  return !leadPending;
}

}  // namespace memochars
