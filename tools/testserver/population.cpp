#include "testserver/population.h"

#include "net/net_common.h"
#include "platform/codepage.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

std::string Short(const std::string& text, size_t size) {
  std::string field(size, '\0');
  const size_t n = std::min(text.size(), size - 1);
  field[0] = static_cast<char>(n);
  field.replace(1, n, text.substr(0, n));
  return field;
}

// Walking pace without a horse.
constexpr uint8_t kTownSpeedLevel = 20;

std::string U16(uint16_t v) {
  return PackInt16(static_cast<int16_t>(v));
}

// The 90-byte enter record of message 2.
std::string FullRecord(const TownMan& m) {
  std::string r = U16(m.Point.X) + U16(m.Point.Y) + std::string(1, '\x04');
  r += Short(plat::Utf8ToGbk(m.Name), 17);
  r += Short(plat::Utf8ToGbk(m.Nickname), 17);
  // Sect, organisation (the smith leads the town's), party.
  r += U16(m.Sect) + U16(m.RoleId == kTownOrgLeader ? kTownOrgId : 0) + U16(0);
  r += static_cast<char>(m.Figure);
  r += static_cast<char>(m.BodyFigure);
  r += U16(0) + U16(0) + U16(0);  // effect codes
  r += U16(static_cast<uint16_t>(2000 + m.GoodEvil));
  r += static_cast<char>(m.KillValue);
  r += std::string(3, '\0');  // state, status, camp
  r += static_cast<char>(m.Title);
  const bool escort = m.RoleId == kTownEscortMan, guard = m.RoleId == kTownMercenaryMan;
  r += U16(escort ? kTownEscortKind : 0) + std::string(1, static_cast<char>(m.Aura));
  r += U16(guard ? kTownMercenaryKind : 0) +
       Short(guard ? plat::Utf8ToGbk(kTownMercenaryName) : std::string(), 11);
  const bool pet = m.RoleId == kTownPetMan, walkingPet = m.RoleId == kTownWalkingPetMan;
  r += U16(pet ? kTownPetKind : walkingPet ? kTownWalkingPetKind : 0) +
       Short(pet           ? plat::Utf8ToGbk(kTownPetName)
             : walkingPet ? plat::Utf8ToGbk(kTownWalkingPetName)
                          : std::string(),
             11);
  r += static_cast<char>(kTownSpeedLevel);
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
      {30001,
       "铁匠王五",
       {580, 560},
       {},
       1,
       1,
       "打铁的",
       21,
       62,
       500,
       0,
       3,
       "刀剑便宜卖了，快来看看！"},
      {30002,
       "李小萍",
       {850, 590},
       {{850, 670}, {850, 590}},
       1,
       128,
       "小萍",
       10,
       0,
       0,
       0,
       0,
       "今天天气真好。"},
      {30003,
       "说书张三",
       {660, 740},
       {},
       1,
       2,
       "张铁嘴",
       0,
       12,
       -400,
       0,
       0,
       "话说那日，英雄独闯龙潭……"},
      {30004, "过客赵六", {650, 435}, {}, 1, 1},
      {30005, "卖花周姑", {980, 700}, {}, 1, 128},
      {30006, "镖师孙七", {750, 430}, {{800, 430}, {750, 430}}, 1, 2},
      {30007, "游侠吴八", {480, 790}, {}, 1, 1},
      {30008, "郑九", {920, 490}, {}, 1, 2, "", 0, 0, 0, 1},
  };
  return people;
}

std::string TownManEnterBody(const TownMan& m) {
  return Entry(m, FullRecord(m));
}

std::vector<std::pair<uint8_t, std::string>> TownEntryMessages(TownPoint at) {
  std::vector<std::pair<uint8_t, std::string>> out;
  out.emplace_back(8, U16(kTownMap) + U16(at.X) + U16(at.Y) + std::string(1, '\x04'));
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
  for (const TownMan& m : people)
    if (m.RoleId == kTownKillerId) out.emplace_back(48, Entry(m, FullRecord(m)));
  for (auto& m : TownListMessages()) out.push_back(std::move(m));
  out.emplace_back(185, TownItemSourceBody());
  return out;
}

std::vector<std::pair<uint8_t, std::string>> TownListMessages() {
  std::vector<std::pair<uint8_t, std::string>> out;
  // 67: one sect record of 47 bytes: leader, sect id, 9-byte short name,
  // eight officer ids.
  std::string sect =
      PackInt32(kTownSectLeader) + U16(kTownSectId) + Short(plat::Utf8ToGbk("铁剑门"), 9);
  for (int i = 0; i < 8; ++i) sect += PackInt32(0);
  out.emplace_back(67, U16(1) + sect);
  // 68: one organisation: its id, 15 member ids (the smith leads it), a
  // short name.
  std::string org = U16(kTownOrgId) + PackInt32(kTownOrgLeader);
  for (int i = 1; i < 15; ++i) org += PackInt32(0);
  const std::string name = plat::Utf8ToGbk(kTownOrgName);
  org += std::string(1, static_cast<char>(name.size())) + name;
  out.emplace_back(68, org);
  // 47/3: it is the first organisation under heaven; 157/6: it holds the
  // first two headquarters.
  out.emplace_back(47, std::string(1, '\x03') + U16(kTownOrgId));
  out.emplace_back(157, std::string("\x06\x02", 2) + U16(kTownOrgId) + U16(kTownOrgId));
  // 69: one party record: party id, member role id, short name.
  const std::string party = plat::Utf8ToGbk("镖队");
  out.emplace_back(69, U16(kTownPartyId) + PackInt32(kTownPartyLeader) +
                           std::string(1, static_cast<char>(party.size())) + party);
  return out;
}

std::string TownLeaveBody() {
  return PackInt32(kTownLeaverId);
}

std::pair<uint8_t, std::string> TownTalk(uint32_t step, int32_t ownRoleId) {
  std::vector<const TownMan*> talkers;
  for (const TownMan& m : TownPopulation())
    if (*m.ChatLine != '\0') talkers.push_back(&m);
  const TownMan& speaker = *talkers[step % talkers.size()];
  switch (step % 8) {
    case 3:  // applause at the own role
      return {19, PackInt32(speaker.RoleId) + PackInt32(ownRoleId) + std::string(1, '\x03')};
    case 5:  // a short-lived aura
      return {135, PackInt32(speaker.RoleId) + std::string(1, '\x04')};
    case 6:  // the fight mark over him
      return {126, PackInt32(speaker.RoleId)};
    case 7:  // he takes up the sample sabre (slot type 6: the weapon)
      return {23, PackInt32(speaker.RoleId) + std::string(1, '\x06') + U16(11001) + U16(0) +
                      std::string(1, '\0')};
    default:  // nearby chat: kind 7, sender, no item links, the line
      return {4, std::string(1, '\x07') + PackInt32(speaker.RoleId) + std::string(1, '\0') +
                     plat::Utf8ToGbk(speaker.ChatLine)};
  }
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
