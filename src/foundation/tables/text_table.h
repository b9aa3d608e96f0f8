#pragma once
// A read-only table of the game's constant texts. The entries live in the
// program as UTF-8 literals and are converted to GBK once, on the first read,
// so that the tables need no start-up order and cost nothing until used.
// Positions count from 1, the way every reader of these tables addresses them.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

class TextTable {
 public:
  template <std::size_t N>
  constexpr explicit TextTable(const char* const (&utf8)[N])
      : utf8_(utf8), count_(static_cast<int>(N)) {}
  TextTable(const TextTable&) = delete;
  TextTable& operator=(const TextTable&) = delete;

  int Count() const { return count_; }
  bool HasPosition(int position) const { return position >= 1 && position <= count_; }
  // The GBK entry at a position 1..Count(); raises ERangeError outside.
  const std::string& At(int position) const;
  // Every entry, position 1 first.
  const std::vector<std::string>& Entries() const;

 private:
  const char* const* utf8_;
  int count_;
  mutable std::once_flag converted_;
  mutable std::vector<std::string> gbk_;
};
