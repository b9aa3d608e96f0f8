// The hero battle's two data files as they come: a file shorter than its
// table is refused and leaves the table empty; a whole one is read, and
// every name keeps to its field whatever its length byte claims.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "features/herobattle/hero_battle_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Small inputs stand for the start of a file padded with their own bytes
  // to its whole size, so that whole tables are read as often as short
  // ones.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (size > 0 && data[0] % 2 == 1)
    while (bytes.size() < kDotaNoteFileBytes) bytes += bytes;
  auto heroes = std::make_unique<std::array<TDotaHeroRec, kDotaHeroCount>>();
  const bool heroOk = ParseDotaHeroTable(bytes, *heroes);
  if (heroOk != (bytes.size() >= kDotaHeroFileBytes)) std::abort();
  for (const TDotaHeroRec& h : *heroes) {
    if (h.FName.Text().size() > 16) std::abort();
    if (!heroOk && (h.FMainAttribute != 0 || !h.FName.Empty())) std::abort();
    for (const TDotaSkillRec& s : h.FSkills)
      for (const TDotaSkillLevelRec& l : s.FLevels)
        if (l.FName.Text().size() > 18) std::abort();
  }
  auto notes = std::make_unique<std::array<ShortString<100>, kDotaNoteCount>>();
  const bool noteOk = ParseDotaNoteTable(bytes, *notes);
  if (noteOk != (bytes.size() >= kDotaNoteFileBytes)) std::abort();
  for (const ShortString<100>& n : *notes)
    if (n.Text().size() > 100 || (!noteOk && !n.Empty())) std::abort();
  return 0;
}
