#include "testserver/ground_lists.h"

#include "net/ground_probe.h"
#include "sampledata/role_action_items.h"
#include "testserver/population.h"

namespace testserver {

namespace {

std::string GroundU16(uint16_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
std::string GroundI32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return GroundU16(static_cast<uint16_t>(u & 0xFFFF)) + GroundU16(static_cast<uint16_t>(u >> 16));
}
std::string GroundRecordBytes(uint16_t code, uint16_t value, uint8_t grade, uint16_t x,
                              uint16_t y) {
  return GroundU16(code) + GroundU16(value) + std::string(1, static_cast<char>(grade)) +
         GroundU16(x) + GroundU16(y);
}

}  // namespace

const std::vector<TownGroundItem>& TownGroundItems() {
  static const std::vector<TownGroundItem> items = {
      {31101, 0, 30, 900, 640},                   // a cake
      {32101, 0, 200, 760, 660},                  // ginseng
      {44169, 0, 200, 820, 580},                  // silk
      {23001, 0, 200, 520, 620},                  // a jade ring
      {sampledata::kRiceSeed, 0, 200, 700, 700},  // seed
  };
  return items;
}

const std::vector<TownCorpse>& TownCorpses() {
  static const std::vector<TownCorpse> corpses = {
      {kTownLeaverId, 6, 1, 1000, 560},
      {0, 5, 1, 780, 720},
  };
  return corpses;
}

std::vector<std::pair<uint8_t, std::string>> TownGroundMessages() {
  std::string items = GroundRecordBytes(31101, 0, 30, wire::kGroundProbeX, wire::kGroundProbeY);
  for (const TownGroundItem& g : TownGroundItems())
    items += GroundRecordBytes(g.Code, g.Value, g.Grade, g.X, g.Y);
  std::string corpses;
  for (const TownCorpse& c : TownCorpses())
    corpses += GroundI32(c.Owner) + GroundU16(c.Code) + GroundU16(c.Value) + GroundU16(c.X) +
               GroundU16(c.Y);
  return {{61, items}, {66, corpses}};
}

std::vector<std::pair<uint8_t, std::string>> PickUpAnswer(const std::string& request, bool refuse) {
  if (request.size() < 10) return {};
  const auto word = [&](size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(request[i]) |
                                 static_cast<uint8_t>(request[i + 1]) << 8);
  };
  const uint16_t code = word(1), value = word(3), x = word(6), y = word(8);
  const auto grade = static_cast<uint8_t>(request[5]);
  const std::string record = GroundRecordBytes(code, value, grade, x, y);
  for (const TownGroundItem& g : TownGroundItems())
    if (g.Code == code && g.Value == value && g.Grade == grade && g.X == x && g.Y == y)
      return {{static_cast<uint8_t>(refuse ? 168 : 16), record}};
  for (const TownCorpse& c : TownCorpses())
    if (c.Code == code && c.Value == value && c.X == x && c.Y == y) {
      if (refuse) return {{132, GroundU16(code) + GroundU16(value)}};
      return {{17, GroundI32(0) + record}};
    }
  return {};
}

}  // namespace testserver
