#pragma once
// The hero file the hero battle's tests load: hero 2's skill 1 at levels 1
// and 2 is skill 4079 (active, range 3, 10 inner power, cooldown 5 s,
// learnt from hero level 1), laid out as the file keeps it; the plain
// attack of hero 2 reaches `attackRange` cells and its skill's level 1
// strikes an area of `area` cells.
#include <cstdint>
#include <string>

namespace herotest {

inline std::string SkillHeroFile(uint8_t attackRange = 0, uint8_t area = 0) {
  std::string b(75123, '\0');
  const size_t hero = 1473;
  b[hero + 1] = 1;
  b[hero + 1442] = 4;
  b.replace(hero + 1443, 4, "Hero");
  b[hero + 1459] = static_cast<char>(attackRange);
  for (size_t level = 0; level < 2; ++level) {
    const size_t at = hero + 2 + level * 72;
    b[at] = static_cast<char>(4079 & 0xFF);
    b[at + 1] = static_cast<char>(4079 >> 8);
    b[at + 4] = 5;
    b.replace(at + 5, 5, "Blade");
    b[at + 23] = 2;
    b[at + 24] = 10;
    b[at + 27] = 3;
    b[at + 28] = 5;
    b[at + 30] = 1;
  }
  b[hero + 2 + 40] = static_cast<char>(area);
  return b;
}

}  // namespace herotest
