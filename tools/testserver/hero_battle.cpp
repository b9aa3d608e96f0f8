#include "testserver/hero_battle.h"

#include <algorithm>

#include "net/battle_wire.h"
#include "platform/le_bytes.h"
#include "sampledata/hero_battle_field_writer.h"
#include "testserver/battle_script.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint8_t kHeroMessage = 252;
constexpr uint8_t kHeroRequest = 0xD1;
constexpr uint8_t kLearn = 0x0B, kUseItem = 0x06, kDrop = 0x05;
// The first map's structures (kinds 60328..60332) and creatures as
// second-list units: 100,000,000 + index x 100,000 + kind.
constexpr int32_t kFieldBase = 100000000;

std::string Sub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

// The 48-byte status block of a hero.
void Status(std::string& b, uint8_t level, uint8_t hero, uint8_t team, const uint8_t skills[5],
            uint8_t points, int32_t gold) {
  using namespace lebytes;
  PutU8(b, level);
  PutU8(b, hero);
  PutU8(b, team);
  PutU8(b, 1);    // radius
  PutU16(b, 10);  // speed value
  PutU16(b, 0);
  PutU16(b, static_cast<uint16_t>(18 + 4 * level));  // damage
  PutU16(b, static_cast<uint16_t>(26 + 4 * level));
  PutU16(b, static_cast<uint16_t>(3 + level));  // armour
  PutU16(b, 22);
  PutU16(b, 17);
  PutU16(b, 15);  // strength, agility, wisdom
  PutU16(b, 6);   // damage bonus
  PutU16(b, 0);
  PutU16(b, 60002);  // a strength malus of 2
  PutU16(b, 3);
  PutU16(b, 0);
  PutI32(b, 340);  // experience of 500
  PutI32(b, 500);
  PutI32(b, gold);
  for (int k = 0; k < 4; ++k) PutU8(b, skills[k]);
  PutU8(b, skills[4]);
  PutU8(b, points);
}

void Vitals(std::string& b, int32_t qi, int32_t qiMax, int32_t inner, int32_t innerMax) {
  lebytes::PutI32(b, qi);
  lebytes::PutI32(b, qiMax);
  lebytes::PutI32(b, inner);
  lebytes::PutI32(b, innerMax);
}

void Position(std::string& b, uint16_t major, uint16_t minor) {
  lebytes::PutU16(b, major);
  lebytes::PutU16(b, minor);
  lebytes::PutU32(b, 0);
}

std::string ItemSlot(int32_t id, uint8_t slot, uint16_t item, uint8_t count) {
  std::string b = Sub(26);
  lebytes::PutI32(b, id);
  lebytes::PutU8(b, slot);
  lebytes::PutU16(b, item);
  lebytes::PutU8(b, count);
  return b;
}

std::string FieldUnit(int index, int32_t kind, uint8_t side, uint8_t major, uint8_t minor,
                      int32_t qi) {
  std::string b = Sub(35);
  lebytes::PutI32(b, kFieldBase + index * 100000 + kind);
  for (uint8_t v : {side, major, minor, uint8_t{0}, uint8_t{0}, uint8_t{1}}) lebytes::PutU8(b, v);
  lebytes::PutI32(b, 0);
  lebytes::PutI32(b, qi);
  lebytes::PutI32(b, qi);
  b.append(12, '\0');
  return b;
}

// The opponents' building's qi (sub-code 8).
std::string FoeBaseQi(int32_t qi) {
  std::string b = Sub(8);
  lebytes::PutI32(b, kHeroFoeBaseId);
  lebytes::PutI32(b, qi);
  return b;
}

}  // namespace

bool THeroBattleShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, THeroBattleCue> kOptions[] = {
      {"--hero-battle-on-shot", THeroBattleCue::Start},
      {"--hero-battle-end-on-shot", THeroBattleCue::End}};
  return ParseFrom(kOptions, option, value);
}

const char* THeroBattleShotCues::Usage() {
  return "  --hero-battle-on-shot FILE  the own man goes to the hero-battle map and the team "
         "hero battle starts once FILE exists\n"
         "  --hero-battle-end-on-shot FILE  the hero battle ends and the own man is back in "
         "town once FILE exists\n";
}

THeroMessages HeroBattleStartMessages(int32_t ownRoleId, const THeroBattleState& state) {
  THeroMessages out;
  // The list by teams: the own player and his mates, then the opponents.
  std::string list = Sub(3);
  lebytes::PutU8(list, 3);
  lebytes::PutU8(list, 4);
  lebytes::PutI32(list, ownRoleId);
  lebytes::PutU8(list, 1);
  for (int i = 0; i < 3; ++i) {
    lebytes::PutI32(list, kHeroMateId + i);
    lebytes::PutU8(list, static_cast<uint8_t>(2 + i));
  }
  lebytes::PutU8(list, 4);
  for (int i = 0; i < 4; ++i) {
    lebytes::PutI32(list, kHeroFoeId + i);
    lebytes::PutU8(list, static_cast<uint8_t>(5 + i));
  }
  out.emplace_back(kHeroMessage, list);
  // The start: every hero's state, the own one first.
  std::string start = Sub(4);
  lebytes::PutU8(start, 1);
  const uint8_t none[5] = {1, 1, 0, 0, 0};
  lebytes::PutI32(start, ownRoleId);
  Status(start, state.Level, 1, 1, state.SkillLevels, state.SkillPoints, 1250);
  Vitals(start, 620, 800, 150, 300);
  Position(start, 20, 20);
  for (int i = 0; i < 3; ++i) {
    lebytes::PutI32(start, kHeroMateId + i);
    Status(start, 3, static_cast<uint8_t>(2 + i), 1, none, 0, 300);
    Vitals(start, 700, 800, 200, 300);
    Position(start, static_cast<uint16_t>(21 + i), static_cast<uint16_t>(18 + 2 * i));
  }
  for (int i = 0; i < 4; ++i) {
    lebytes::PutI32(start, kHeroFoeId + i);
    Status(start, 3, static_cast<uint8_t>(5 + i), 2, none, 0, 300);
    Vitals(start, 500 + 50 * i, 800, 200, 300);
    Position(start, kHeroFoeCells[i][0], kHeroFoeCells[i][1]);
  }
  out.emplace_back(kHeroMessage, start);
  // The bases' hall and buildings where the sample field shows them, and
  // two creatures between the teams.
  int index = 1;
  for (const sampledata::SampleHeroStructure& st : sampledata::SampleHeroStructures())
    out.emplace_back(kHeroMessage, FieldUnit(index++, st.Kind, st.Side, st.Major, st.Minor,
                                             st.Kind == 60328 ? kHeroHallQi : kHeroBaseQi));
  out.emplace_back(kHeroMessage, FieldUnit(5, 60400, 2, 21, 24, 900));
  out.emplace_back(kHeroMessage, FieldUnit(6, 60400, 1, 24, 22, 900));
  // A creature of the other side has come up beside the own hero, under
  // two effects.
  out.emplace_back(kHeroMessage, FieldUnit(7, 60400, 2, 20, 21, state.BesideQi));
  std::string marks = Sub(43);
  lebytes::PutI32(marks, kHeroBesideId);
  for (int j = 0; j < 12; ++j) lebytes::PutU8(marks, j == 0 ? 3 : j == 1 ? 7 : 0);
  out.emplace_back(kHeroMessage, marks);
  // The hall's qi (its look), the opponents' building already hit once,
  // and a barrier of the own side between the teams.
  std::string hall = Sub(38);
  lebytes::PutI32(hall, kHeroHallId);
  lebytes::PutI32(hall, kHeroHallQi);
  lebytes::PutI32(hall, kHeroHallQi);
  hall.append(12, '\0');
  out.emplace_back(kHeroMessage, hall);
  out.emplace_back(kHeroMessage, FoeBaseQi(state.FoeBaseQi));
  std::string barrier = Sub(31);
  lebytes::PutU16(barrier, 19);
  lebytes::PutU16(barrier, 21);
  lebytes::PutU16(barrier, 4086);
  lebytes::PutU8(barrier, 2);
  out.emplace_back(kHeroMessage, barrier);
  // The own items, effects and the team markers of the mini-map.
  std::string items = Sub(11);
  lebytes::PutI32(items, ownRoleId);
  for (int k = 0; k < 6; ++k) {
    lebytes::PutU16(items, state.Items[k]);
    lebytes::PutU8(items, state.Counts[k]);
  }
  out.emplace_back(kHeroMessage, items);
  std::string effects = Sub(6);
  lebytes::PutI32(effects, ownRoleId);
  // Three skill effects (status icons) and an item effect (flag 5).
  for (int j = 0; j < 12; ++j) {
    const bool on = j < 3;
    const bool item = j == 3;
    lebytes::PutU8(effects, on ? 1 : item ? 2 : 0);
    lebytes::PutU16(effects, on ? static_cast<uint16_t>(4078 + 2 + j) : item ? 32205 : 0);
    lebytes::PutU8(effects, item ? 5 : 0);
    lebytes::PutU16(effects, 0);
  }
  out.emplace_back(kHeroMessage, effects);
  std::string markers = Sub(44);
  for (int i = 0; i < 3; ++i) {
    lebytes::PutI32(markers, kHeroMateId + i);
    lebytes::PutU16(markers, static_cast<uint16_t>(21 + i));
    lebytes::PutU16(markers, static_cast<uint16_t>(18 + 2 * i));
    lebytes::PutU8(markers, 1);
  }
  out.emplace_back(kHeroMessage, markers);
  // The opponents walk one cell towards the own base.
  std::string moves = Sub(22);
  for (int i = 0; i < 4; ++i) {
    lebytes::PutI32(moves, kHeroFoeId + i);
    lebytes::PutU16(moves, kHeroFoeCells[i][0]);
    lebytes::PutU16(moves, kHeroFoeCells[i][1]);
    lebytes::PutU16(moves, kHeroFoeCells[i][0]);
    lebytes::PutU16(moves, static_cast<uint16_t>(kHeroFoeCells[i][1] - 1));
  }
  out.emplace_back(kHeroMessage, moves);
  // The own hero may act at once.
  out.emplace_back(battlewire::kGrant, EncodeBattleMessage(battlewire::kGrant, {1}));
  return out;
}

THeroMessages HeroBattleOrderAnswer(uint8_t code, THeroBattleState& state) {
  THeroMessages out;
  if (!battlewire::OrderLayout(code)) return out;
  if (code == battlewire::kOrderHit) {
    out.emplace_back(battlewire::kActionStart,
                     EncodeBattleMessage(battlewire::kActionStart, {1, 0, 801201, 0, 0}));
    if (state.BesideQi > 0) {
      state.BesideQi = std::max(0, state.BesideQi - kHeroBlow);
      std::string qi = Sub(8);
      lebytes::PutI32(qi, kHeroBesideId);
      lebytes::PutI32(qi, state.BesideQi);
      out.emplace_back(kHeroMessage, qi);
    }
    // Meanwhile the mates strike the opponents' building.
    if (state.FoeBaseQi > 0) {
      state.FoeBaseQi = std::max(0, state.FoeBaseQi - kHeroBaseBlow);
      out.emplace_back(kHeroMessage, FoeBaseQi(state.FoeBaseQi));
    }
  }
  out.emplace_back(battlewire::kGrant, EncodeBattleMessage(battlewire::kGrant, {1}));
  return out;
}

THeroMessages HeroBattleEndMessages() {
  THeroMessages out;
  out.emplace_back(kHeroMessage, Sub(47));
  out.push_back(BattleOverMessage(kBattleResultWon));
  return out;
}

bool IsHeroBattleRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kHeroRequest) return false;
  const auto sub = static_cast<uint8_t>(body[1]);
  return sub == kLearn || sub == kUseItem || sub == kDrop;
}

THeroMessages HeroBattleAnswer(const std::string& body, int32_t ownRoleId,
                               THeroBattleState& state) {
  THeroMessages out;
  if (!IsHeroBattleRequest(body) || body.size() < 3) return out;
  const auto sub = static_cast<uint8_t>(body[1]);
  const auto k = static_cast<uint8_t>(body[2]);
  if (sub == kLearn) {
    // A learned level costs a point; the answer is the new level and the
    // points left (sub-code 21).
    if (k < 1 || k > 5 || state.SkillPoints == 0) return out;
    ++state.SkillLevels[k - 1];
    --state.SkillPoints;
    std::string b = Sub(21);
    lebytes::PutI32(b, ownRoleId);
    lebytes::PutU8(b, k);
    lebytes::PutU8(b, state.SkillLevels[k - 1]);
    lebytes::PutU8(b, state.SkillPoints);
    out.emplace_back(kHeroMessage, b);
    return out;
  }
  if (k < 1 || k > 6 || state.Items[k - 1] == 0) return out;
  if (sub == kUseItem) {
    // One charge is used; the last one empties the slot.
    if (--state.Counts[k - 1] == 0) state.Items[k - 1] = 0;
  } else {
    state.Items[k - 1] = 0;
    state.Counts[k - 1] = 0;
  }
  out.emplace_back(kHeroMessage, ItemSlot(ownRoleId, k, state.Items[k - 1], state.Counts[k - 1]));
  return out;
}

void TestServer::SendHeroBattleCue(THeroBattleCue cue) {
  Connection& c = Cur();
  const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
  if (cue == THeroBattleCue::Start) {
    c.HeroBattle = THeroBattleState{};
    c.HeroBattle.Running = true;
    SendSceneChange(kHeroBattleMap, kHeroBattleX, kHeroBattleY, 4);
    for (const auto& [code, body] : HeroBattleStartMessages(own, c.HeroBattle))
      SendToClient(code, body);
    return;
  }
  c.HeroBattle.Running = false;
  for (const auto& [code, body] : HeroBattleEndMessages()) SendToClient(code, body);
  SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
}

}  // namespace testserver
