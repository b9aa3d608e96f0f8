#include "testserver/burst.h"

#include "testserver/population.h"

namespace testserver {

namespace {
void BurstU16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

// Around the entry point, clear of the town's ground items and corpses.
const std::vector<BurstItem>& TownBurstItems() {
  static const std::vector<BurstItem> items = {
      {31101, 0, 30, 590, 600},  {32101, 0, 200, 600, 550}, {44169, 0, 200, 630, 520},
      {23001, 0, 200, 670, 505}, {45001, 0, 200, 730, 505}, {31101, 0, 30, 770, 520},
      {32101, 0, 200, 800, 545}, {44169, 0, 200, 560, 560}, {23001, 0, 200, 600, 660},
      {45001, 0, 200, 640, 700}, {31101, 0, 30, 620, 760},  {32101, 0, 200, 702, 613},
  };
  return items;
}

std::string TownBurstBody() {
  std::string body(1, static_cast<char>(kBurstSub));
  body.push_back(0);  // not the box NPC's burst
  BurstU16(body, kTownEntry.X);
  BurstU16(body, kTownEntry.Y);
  for (const BurstItem& b : TownBurstItems()) {
    BurstU16(body, b.Code);
    BurstU16(body, b.Value);
    body.push_back(static_cast<char>(b.Grade));
    BurstU16(body, b.X);
    BurstU16(body, b.Y);
  }
  return body;
}

}  // namespace testserver
