#include "testserver/population.h"

#include "net/net_common.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

std::string Short(const std::string& text, size_t size) {
  std::string field(size, '\0');
  const size_t n = std::min(text.size(), size - 1);
  field[0] = static_cast<char>(n);
  field.replace(1, n, text.substr(0, n));
  return field;
}

std::string U16(uint16_t v) {
  return PackInt16(static_cast<int16_t>(v));
}

// The 90-byte enter record of message 2.
std::string FullRecord(const TownMan& m) {
  std::string r = U16(m.Point.X) + U16(m.Point.Y) + std::string(1, '\x04');
  r += Short(plat::Utf8ToGbk(m.Name), 17);
  r += Short("", 17);             // nickname
  r += U16(0) + U16(0) + U16(0);  // sect, organisation, party
  r += static_cast<char>(m.Figure);
  r += static_cast<char>(m.BodyFigure);
  r += U16(0) + U16(0) + U16(0);       // effect codes
  r += U16(2000);                      // good/evil 0
  r += std::string(5, '\0');           // kill value, state, status, camp, title
  r += U16(0) + std::string(1, '\0');  // escort, aura
  r += U16(0) + Short("", 11);         // mercenary
  r += U16(0) + Short("", 11);         // pet
  r += '\x01';                         // speed level
  return r;
}

// The 48-byte record of message 97: the full one without its identity block.
std::string ShortRecord(const TownMan& m) {
  const std::string full = FullRecord(m);
  return full.substr(0, 5) + full.substr(47);
}

std::string Entry(const TownMan& m, const std::string& record) {
  return PackInt32(m.RoleId) + U16(kTownMap) + record;
}

}  // namespace

const std::vector<TownMan>& TownPopulation() {
  static const std::vector<TownMan> people = {
      {30001, "铁匠王五", {580, 560}, {}, 1, 0},
      {30002, "李小萍", {850, 590}, {{850, 670}, {850, 590}}, 1, 128},
      {30003, "说书张三", {660, 740}, {}, 1, 0},
      {30004, "过客赵六", {1000, 410}, {}, 1, 0},
      {30005, "卖花周姑", {980, 700}, {}, 1, 128},
      {30006, "镖师孙七", {750, 430}, {{800, 430}, {750, 430}}, 1, 0},
      {30007, "游侠吴八", {480, 790}, {}, 1, 0},
      {30008, "郑九", {920, 490}, {}, 1, 0},
  };
  return people;
}

std::vector<std::pair<uint8_t, std::string>> TownEntryMessages() {
  std::vector<std::pair<uint8_t, std::string>> out;
  out.emplace_back(8,
                   U16(kTownMap) + U16(kTownEntry.X) + U16(kTownEntry.Y) + std::string(1, '\x04'));
  const auto& people = TownPopulation();
  std::string two, ninetySeven;
  for (size_t i = 0; i < people.size(); ++i) {
    if (i < kTownFullRecords)
      two += Entry(people[i], FullRecord(people[i]));
    else
      ninetySeven += Entry(people[i], ShortRecord(people[i]));
  }
  out.emplace_back(2, two);
  out.emplace_back(97, ninetySeven);
  out.emplace_back(68, std::string(2, '\0'));  // no organisation records
  return out;
}

std::string TownLeaveBody() {
  return PackInt32(kTownLeaverId);
}

TownPoint TownWalkerPoint(const TownMan& m, uint32_t round) {
  if (round == 0 || m.Route.empty()) return m.Point;
  return m.Route[(round - 1) % m.Route.size()];
}

std::string TownWalkBody(uint32_t round) {
  std::string body;
  for (const TownMan& m : TownPopulation()) {
    if (m.Route.empty()) continue;
    const TownPoint from = TownWalkerPoint(m, round - 1), to = TownWalkerPoint(m, round);
    body += PackInt32(m.RoleId) + U16(from.X) + U16(from.Y) + U16(to.X) + U16(to.Y);
  }
  return body;
}

std::string TownPlaceBody(int32_t roleId, TownPoint p, uint8_t dir) {
  return PackInt32(roleId) + U16(p.X) + U16(p.Y) + std::string(1, static_cast<char>(dir));
}

}  // namespace testserver
