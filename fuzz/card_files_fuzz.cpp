// Parses arbitrary bytes as both card-album files: whole records only, set
// numbers within 1..400 and texts within their fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/tables/reward_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string problem;
  for (const TCardSet& s : ParseCardSetFile(bytes, problem)) {
    if (s.Number < 1 || s.Number > kMaxCardSetNumber) std::abort();
    if (s.Name.size() > 20 || s.Description.size() > 160) std::abort();
  }
  const auto bonuses = ParseCardBonusFile(bytes, problem);
  if (!bonuses.empty() && 4 + bonuses.size() * kCardBonusRecordSize > size) std::abort();
  return 0;
}
