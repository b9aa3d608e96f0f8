#include "foundation/tables/tip_file.h"

#include <algorithm>

#include "platform/le_bytes.h"

namespace {

constexpr size_t kTipLabelAt = 0, kTipLabelMax = 5;
constexpr size_t kTipTitleAt = 6, kTipTitleMax = 40;
constexpr size_t kTipTextAt = 47, kTipTextMax = 255;

std::string TipField(const uint8_t* record, size_t at, size_t most) {
  const size_t n = std::min<size_t>(record[at], most);
  return std::string(reinterpret_cast<const char*>(record + at + 1), n);
}

}  // namespace

std::vector<TipRecord> ParseTipFile(const std::string& bytes, std::string& problem) {
  problem.clear();
  std::vector<TipRecord> tips;
  if (bytes.size() < kTipHeaderSize) {
    problem = "no tip count";
    return tips;
  }
  const uint8_t* p = lebytes::Bytes(bytes);
  const size_t count = lebytes::U16(p, 2);
  const size_t present = (bytes.size() - kTipHeaderSize) / kTipRecordSize;
  if (present < count)
    problem = "count " + std::to_string(count) + " but " + std::to_string(present) + " records";
  const size_t n = std::min(count, present);
  tips.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* r = p + kTipHeaderSize + i * kTipRecordSize;
    tips.push_back({TipField(r, kTipLabelAt, kTipLabelMax), TipField(r, kTipTitleAt, kTipTitleMax),
                    TipField(r, kTipTextAt, kTipTextMax)});
  }
  return tips;
}
