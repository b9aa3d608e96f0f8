#include "sampledata/wedding_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> WeddingSampleItems() {
  std::vector<ItemSpec> v;
  v.push_back(SampleItemSpec("同心结", kWeddingKeepsake, 33, 200, 1, 200, "永结同心", "g4010"));
  v.push_back(SampleItemSpec("鸳鸯佩", kWeddingPendant, 34, 300, 1, 200, "成双成对", "g4402"));
  // The first division's fifteen prizes, weapons and armour of the arena.
  struct Prize {
    uint16_t code;
    uint8_t kind;
    const char* name;
  };
  static constexpr Prize kPrizes[] = {
      {12020, 1, "擂台长剑"},  {11025, 0, "擂台宝刀"},  {12021, 1, "擂台短剑"},
      {14013, 3, "擂台长枪"},  {15016, 4, "擂台铁棍"},  {12044, 1, "擂台软剑"},
      {11024, 0, "擂台弯刀"},  {12023, 1, "擂台重剑"},  {27003, 10, "擂台战袍"},
      {18031, 11, "擂台护腕"}, {13061, 2, "擂台铁扇"},  {11197, 0, "擂台金刀"},
      {11198, 0, "擂台银刀"},  {18136, 11, "擂台金冠"}, {18137, 11, "擂台银冠"},
  };
  for (const Prize& p : kPrizes)
    v.push_back(SampleItemSpec(p.name, p.code, p.kind, 5000, 5, 200, "武林大会的奖品", "g1102"));
  return v;
}

}  // namespace sampledata
