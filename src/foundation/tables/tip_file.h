#pragma once
// The tips file "dat\tip.dat": two unused bytes, a 16-bit count N, then N
// records of 559 bytes: a number label (length byte and up to 5 bytes), a
// title (length byte and up to 40 bytes) and a text (length byte and up to
// 255 bytes in a 512-byte field).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kTipRecordSize = 559;
constexpr size_t kTipHeaderSize = 4;
constexpr const char* kTipFilePath = "dat\\tip.dat";

struct TipRecord {
  std::string Label;  // GBK
  std::string Title;
  std::string Text;
};

// The whole records of the file, at most its count; each length byte is
// clamped to its field. A file shorter than its count says is described in
// `problem` (empty when the file is whole).
std::vector<TipRecord> ParseTipFile(const std::string& bytes, std::string& problem);
