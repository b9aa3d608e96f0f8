#pragma once
// Files that start with a 32-bit record count and then hold fixed-size
// records: how many records to read. The count is bounded by the whole
// records present (a negative count reads none); a file that claims more
// than it holds is described in problem, and its whole records still count.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/le_bytes.h"

inline size_t CountedRecords(const std::string& bytes, size_t recordSize, std::string& problem) {
  problem.clear();
  if (bytes.size() < 4) {
    problem = "no record count";
    return 0;
  }
  const int32_t count = lebytes::I32(lebytes::Bytes(bytes), 0);
  const size_t present = (bytes.size() - 4) / recordSize;
  const size_t wanted = count > 0 ? static_cast<size_t>(count) : 0;
  const size_t n = std::min(wanted, present);
  if (n < wanted)
    problem = "count " + std::to_string(count) + " but " + std::to_string(present) + " records";
  return n;
}
