#include "testserver/battle_script.h"

#include <algorithm>
#include <cstdlib>

#include "battle/battle_util.h"
#include "battle/battle_zone_objects.h"
#include "net/battle_wire.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/battle_writer.h"
#include "sampledata/npc_file_writer.h"

namespace testserver {

namespace {

using battlewire::TParsedOrder;

void Put(TBattleMessages& out, uint8_t code, const std::vector<int64_t>& values,
         const std::string& name = std::string()) {
  out.emplace_back(code, EncodeBattleMessage(code, values, name));
}

bool IsFort(const TServerBattle& b) {
  return b.Map == sampledata::kSampleFortMap;
}

// The fort and the besieged headquarters share the fort's field.
bool OnFortField(const TServerBattle& b) {
  return IsFort(b) || b.Map == sampledata::kSampleSiegeMap;
}

bool Walkable(const TServerBattle& b, int m, int n) {
  if (OnFortField(b))
    return m >= 0 && n >= 0 && m <= sampledata::kSampleFortGridSize &&
           n <= sampledata::kSampleFortGridSize && sampledata::SampleFortCellIn(m, n) &&
           !(IsFort(b) && sampledata::SampleFortStructureCell(m, n)) && b.FoeAt(m, n) < 0;
  return m >= 0 && n >= 0 && m <= sampledata::kSampleGridSize && n <= sampledata::kSampleGridSize &&
         sampledata::SampleAreaCellIn(m, n) && !sampledata::SampleAreaRock(m, n) &&
         b.FoeAt(m, n) < 0;
}

int Distance(int m1, int n1, int m2, int n2) {
  return std::abs(m1 - m2) + std::abs(n1 - n2);
}

// A blow that hits no body on its cell was aimed at a unit that stepped
// aside: the first living opponent on a cell next to it (one each way).
int FoeBeside(const TServerBattle& b, int major, int minor) {
  for (size_t i = 0; i < b.Foes.size(); ++i) {
    const TServerBattle::Foe& f = b.Foes[i];
    if (f.Life > 0 && std::abs(f.Major - major) <= kBattleMissReach &&
        std::abs(f.Minor - minor) <= kBattleMissReach)
      return static_cast<int>(i);
  }
  return -1;
}

bool BesideOwn(const TServerBattle& b, int major, int minor) {
  return b.OwnLife > 0 && b.OwnMajor >= 0 && std::abs(b.OwnMajor - major) <= kBattleMissReach &&
         std::abs(b.OwnMinor - minor) <= kBattleMissReach;
}

// The blows at the opponents on a cell: each hit one loses life (216);
// with none hit, the one beside the cell it was meant for dodged (225).
void StrikeFoesAt(TServerBattle& b, TBattleMessages& out, int major, int minor,
                  bool strikeBack) {
  const std::vector<int> hit = b.FoesHitAt(major, minor);
  for (const int foe : hit) {
    TServerBattle::Foe& f = b.Foes[static_cast<size_t>(foe)];
    f.Life = std::max(0, f.Life - kBattleHitDamage);
    Put(out, battlewire::kLife, {2, foe, f.Life});
    // The opponent answers the first blow with one of its own.
    if (strikeBack && f.Life > 0)
      for (auto& message : ArtStrike(b, foe)) out.push_back(std::move(message));
  }
  if (hit.empty()) {
    const int dodged = FoeBeside(b, major, minor);
    if (dodged >= 0) Put(out, battlewire::kMiss, {2, dodged});
  }
}

}  // namespace

std::string EncodeBattleMessage(uint8_t code, const std::vector<int64_t>& values,
                                const std::string& name) {
  const battlewire::TLayout* layout = battlewire::MessageLayout(code);
  if (!layout) return std::string();
  std::string out;
  size_t i = 0;
  for (const battlewire::TFieldSpec& f : layout->Fields) {
    const int64_t v = i < values.size() ? values[i] : 0;
    switch (f.Type) {
      case battlewire::TField::U8:
        lebytes::PutU8(out, static_cast<uint8_t>(v));
        break;
      case battlewire::TField::U16:
        lebytes::PutU16(out, static_cast<uint16_t>(v));
        break;
      case battlewire::TField::I32:
        lebytes::PutI32(out, static_cast<int32_t>(v));
        break;
      case battlewire::TField::Name: {
        std::string field(battlewire::kNameBytes, '\0');
        const size_t n = std::min(name.size(), battlewire::kNameBytes - 1);
        field[0] = static_cast<char>(n);
        field.replace(1, n, name.substr(0, n));
        out += field;
        break;
      }
    }
    ++i;
  }
  return out;
}

bool TServerBattle::Won() const {
  return !Foes.empty() &&
         std::all_of(Foes.begin(), Foes.end(), [](const Foe& f) { return f.Life <= 0; });
}

int TServerBattle::FoeAt(int major, int minor) const {
  for (size_t i = 0; i < Foes.size(); ++i)
    if (Foes[i].Life > 0 && Foes[i].Major == major && Foes[i].Minor == minor)
      return static_cast<int>(i);
  return -1;
}

std::vector<int> TServerBattle::FoesHitAt(int major, int minor) const {
  std::vector<int> out;
  for (size_t i = 0; i < Foes.size(); ++i) {
    const Foe& f = Foes[i];
    if (f.Life > 0 && major <= f.Major && minor <= f.Minor && major >= f.Major - f.ReachMajor &&
        minor >= f.Minor - f.ReachMinor)
      out.push_back(static_cast<int>(i));
  }
  return out;
}

TBattleMessages OpenBattle(TServerBattle& battle, int32_t ownRoleId, int opponents, int32_t ownLife,
                           int32_t ownMaxLife, bool aiHost, int32_t map, uint8_t kind,
                           int32_t firstFoeKind) {
  battle = TServerBattle{};
  battle.Map = map != 0 ? map : sampledata::kSampleBattleMap;
  battle.Kind = kind;
  battle.OwnLife = ownLife;
  battle.OwnMaxLife = ownMaxLife;
  battle.OwnRoleId = ownRoleId;
  battle.AiHost = aiHost;
  TBattleMessages out;
  // The sample role walks about with many states (paralysis, confusion,
  // ...) that bar most commands; it goes into the battle rid of them (114:
  // status counters 1..27 set to 0, each a flagged 32-bit value).
  std::string healed;
  for (uint8_t i = 1; i <= 27; ++i) {
    lebytes::PutU8(healed, 62);
    lebytes::PutU8(healed, i);
    lebytes::PutU8(healed, 1);
    lebytes::PutU32(healed, 0);
  }
  out.emplace_back(114, healed);
  // The rules of the battle set's area, as the client reads them.
  if (battle.Map / 100 == sampledata::kSampleBattleMap / 100) {
    std::string problem;
    ReadBattleSetRules(sampledata::BattleSetRulesBytes(sampledata::SampleTownBattleRules()),
                       battle.Map % 100, battle.Rules, problem);
  }
  // 209: value A, battle id (the random seed), flag, D1 (the side mode: 1,
  // the server makes the opponents), D2, kind, D4, D5, battle map, F, G, H.
  std::string start;
  lebytes::PutU16(start, 1);
  lebytes::PutI32(start, kBattleSeed);
  for (uint8_t b : {uint8_t{0}, kBattleServerSides, uint8_t{0}, kind, uint8_t{0}, uint8_t{0}})
    lebytes::PutU8(start, b);
  lebytes::PutI32(start, battle.Map);
  lebytes::PutI32(start, 0);
  lebytes::PutU16(start, 0);
  lebytes::PutU16(start, 0);
  out.emplace_back(209, start);
  // The own unit: its speed and move range; the client takes its name, life
  // and cell from the role and the field.
  Put(out, battlewire::kUnitData,
      {1, 0, ownRoleId, ownRoleId, 1, kBattleOwnLife, kBattleOwnLife, kBattleOwnSpeed, 0, 0, 0, 0,
       0, kBattleOwnMoveRange});
  // In battle kind 1 a cell next to a start cell of the side will do, one
  // unit a cell, in the order the client scans the field.
  const bool fort = OnFortField(battle);
  const int grid = fort ? sampledata::kSampleFortGridSize : sampledata::kSampleGridSize;
  auto cellIn = fort ? &sampledata::SampleFortCellIn : &sampledata::SampleAreaCellIn;
  auto startSide = fort ? &sampledata::SampleFortStartSide : &sampledata::SampleAreaStartSide;
  std::vector<std::pair<int, int>> starts;
  for (int m = 1; m <= grid; ++m)
    for (int n = 1; n <= grid; ++n) {
      if (!cellIn(m, n)) continue;
      bool side2 = false;
      for (int dm = -1; dm <= 1; ++dm)
        for (int dn = -1; dn <= 1; ++dn) side2 = side2 || startSide(m + dm, n + dn) == 2;
      if (side2) starts.emplace_back(m, n);
    }
  const struct {
    int32_t kind;
    const char* name;
    uint8_t size;
  } units[] = {{kBattleWolfKind, "野狼", sampledata::kSampleWolfSize},
               {kBattleBanditKind, "山贼", sampledata::kSampleBanditSize}};
  // Beyond the first two the wolves and bandits alternate (crowded battles
  // for the benchmarks).
  for (int64_t i = 0; i < std::clamp(opponents, 0, kBattleMaxOpponents); ++i) {
    const bool boss = i == 0 && firstFoeKind != 0;
    const int32_t kind = boss ? firstFoeKind : units[i % 2].kind;
    const int64_t id = 100000000 + i * 100000 + kind;
    Put(out, battlewire::kUnitData,
        {2, i, id, kind, 2, kBattleFoeLife, kBattleFoeLife, 30, 0, 0, 1, i, 0, kBattleFoeMoveRange},
        plat::Utf8ToGbk(boss ? "川岛次郎" : units[i % 2].name));
    const auto cell = static_cast<size_t>(i) < starts.size() ? starts[static_cast<size_t>(i)]
                                                             : std::pair<int, int>{0, 0};
    const battleutil::TBodyReach reach = battleutil::BodyReachOfShape(units[i % 2].size / 10);
    battle.Foes.push_back(
        {kind, cell.first, cell.second, kBattleFoeLife, reach.Major, reach.Minor});
  }
  Put(out, battlewire::kAiHost, {aiHost ? 1 : 0});
  Put(out, battlewire::kGrant, {1});
  return out;
}

namespace {

// An order for a side-2 unit: the AI host's NPC orders, and the own
// double's attack, which every client sends for its own double.
TBattleMessages AnswerUnitOrder(TServerBattle& b, const TParsedOrder& o) {
  TBattleMessages out;
  auto drop = [&](const std::string& why) {
    ++b.NpcOrdersDropped;
    b.Log.push_back("order " + std::to_string(o.Code) + " for unit " + std::to_string(o.Index) +
                    " dropped: " + why);
    return TBattleMessages{};
  };
  const int slot = o.Index;
  if (slot == b.DoubleSlot && o.Code == battlewire::kOrderAction) {
    const int m = static_cast<int>(o.Fields[4]), n = static_cast<int>(o.Fields[5]);
    if (Distance(m, n, b.OwnMajor, b.OwnMinor) > kBattleFoeReach)
      return drop("target out of reach");
    Put(out, battlewire::kActionStart, {2, slot, o.Fields[0], m, n});
    StrikeFoesAt(b, out, m, n, false);
    return out;
  }
  if (!b.AiHost) return drop("the client is not the AI host");
  if (o.Code != battlewire::kOrderNpcMove && o.Code != battlewire::kOrderAction &&
      o.Code != battlewire::kOrderRequested)
    return drop("not an NPC order");
  if (slot >= static_cast<int>(b.Foes.size()) || b.Foes[static_cast<size_t>(slot)].Life <= 0)
    return drop("no such living unit");
  TServerBattle::Foe& f = b.Foes[static_cast<size_t>(slot)];
  switch (o.Code) {
    case battlewire::kOrderNpcMove: {
      const int m = static_cast<int>(o.Fields[0]), n = static_cast<int>(o.Fields[1]);
      if (Distance(m, n, f.Major, f.Minor) > kBattleFoeMoveRange)
        return drop("cell out of its move range");
      // A fallen own unit holds its cell no more, as on the client's field.
      if (!Walkable(b, m, n) || (b.OwnLife > 0 && m == b.OwnMajor && n == b.OwnMinor))
        return drop("cell taken");
      f.Major = m;
      f.Minor = n;
      ++b.NpcMoves;
      b.ToOthers.emplace_back(battlewire::kSide2Move,
                              EncodeBattleMessage(battlewire::kSide2Move, {slot, m, n}));
      break;
    }
    case battlewire::kOrderAction: {
      const int m = static_cast<int>(o.Fields[4]), n = static_cast<int>(o.Fields[5]);
      if (Distance(m, n, f.Major, f.Minor) > kBattleFoeReach) return drop("target out of reach");
      ++b.NpcAttacks;
      Put(out, battlewire::kActionStart, {2, slot, o.Fields[0], m, n});
      if (b.OwnLife > 0 && m == b.OwnMajor && n == b.OwnMinor) {
        // The last blow fells the own unit: its life reaches 0, the
        // client shows the lost battle and reports it.
        b.OwnLife = std::max(0, b.OwnLife - kBattleFoeBlow);
        Put(out, battlewire::kLife, {1, 0, b.OwnLife});
      } else if (BesideOwn(b, m, n)) {
        // The own unit had stepped off the cell the blow was meant for.
        Put(out, battlewire::kMiss, {1, 0});
      }
      break;
    }
    default:
      if (o.Fields[0] != kBattleOrderKindRest) return drop("not a rest");
      ++b.NpcRests;
      f.Life = std::min(kBattleFoeLife, f.Life + kBattleFoeRestHeal);
      Put(out, battlewire::kLife, {2, slot, f.Life});
      break;
  }
  return out;
}

// A zone object's order (sub-code 3): a flag claim or a tower shot, only
// from the AI host and only for an object of the right kind; a shot only at
// a cell within the tower's range.
TBattleMessages AnswerZoneOrder(TServerBattle& b, const TParsedOrder& o) {
  const int object = static_cast<int>(o.Fields[0]);
  auto drop = [&](const std::string& why) {
    ++b.NpcOrdersDropped;
    b.Log.push_back("order " + std::to_string(o.Code) + " for object " + std::to_string(object) +
                    " dropped: " + why);
    return TBattleMessages{};
  };
  if (!b.AiHost) return drop("the client is not the AI host");
  if (object < 0 || object >= static_cast<int>(b.Zone.size()) ||
      b.Zone[static_cast<size_t>(object)].Kind == 0)
    return drop("no such object");
  const FurnitureEntry& e = b.Zone[static_cast<size_t>(object)];
  if (o.Code == battlewire::kOrderClaimFlag) {
    if (!zoneobjects::IsFlagKind(e.Model)) return drop("not a flag");
    ++b.FlagClaims;
    return {};
  }
  if (o.Code != battlewire::kOrderTowerShot) return drop("not a zone order");
  if (!zoneobjects::IsTowerKind(e.Model)) return drop("not a tower");
  const int m = static_cast<int>(o.Fields[2]), n = static_cast<int>(o.Fields[3]);
  if (Distance(m, n, e.X - 1, e.Y - 1) > zoneobjects::TowerRange(e.Model))
    return drop("target out of range");
  ++b.TowerShots;
  return {};
}

}  // namespace

TBattleMessages AnswerFormationRequest(const std::string& request) {
  TBattleMessages out;
  constexpr size_t kValueEnd = 1 + 4;
  if (request.size() < kValueEnd + 1) return out;
  const int32_t value = lebytes::I32(lebytes::Bytes(request), 1);
  const bool mark = request.size() > kValueEnd + 1 && request[kValueEnd + 1] == 1;
  if (!mark) {
    Put(out, battlewire::kFormation, {0, value});
    return out;
  }
  const int kind = value == 0 ? 0 : value / 100 - 4126;
  if (kind < 0 || kind > 4) return out;
  Put(out, battlewire::kFiveCellMark, {0, kind, 0, 0, 0});
  return out;
}

TBattleMessages ArtStrike(TServerBattle& b, int foe) {
  TBattleMessages out;
  if (b.StruckBack || b.Over) return out;
  if (foe < 0)
    for (size_t i = 0; i < b.Foes.size() && foe < 0; ++i)
      if (b.Foes[i].Life > 0) foe = static_cast<int>(i);
  if (foe < 0 || foe >= static_cast<int>(b.Foes.size())) return out;
  b.StruckBack = true;
  // It strikes with one of the sample role's arts, so its effect plays,
  // and shows the state it has just raised.
  // Aimed at the own unit's cell; before the client has named it (a
  // battle it entered without its start cell) at the foe's own.
  const TServerBattle::Foe& f = b.Foes[static_cast<size_t>(foe)];
  const bool aimed = b.OwnMajor >= 0 && b.OwnMinor >= 0;
  Put(out, battlewire::kActionStart,
      {2, foe, kBattleFoeArt, aimed ? b.OwnMajor : f.Major, aimed ? b.OwnMinor : f.Minor});
  Put(out, battlewire::kStatusShow, {2, foe, kBattleFoeStatusShow, 0, 0});
  b.OwnLife = std::max(0, b.OwnLife - kBattleStrikeBack);
  Put(out, battlewire::kLife, {1, 0, b.OwnLife});
  return out;
}

TBattleMessages AnswerBattleOrder(TServerBattle& b, const wire::TWireKeySchedule& keys,
                                  const std::string& order) {
  TBattleMessages out;
  TParsedOrder o;
  if (!battlewire::ParseOrder(keys, order, o) || !o.CheckOk || b.Over) return out;
  if (o.Flag == 1) return AnswerUnitOrder(b, o);
  if (o.Flag == battlewire::kZoneOrderSubCode) return AnswerZoneOrder(b, o);
  const bool own = o.Flag == 0 && o.Index == 0;
  switch (o.Code) {
    case battlewire::kOrderStartCell:
      if (!own) break;
      b.OwnMajor = static_cast<int>(o.Fields[0]);
      b.OwnMinor = static_cast<int>(o.Fields[1]);
      if (!b.Foes.empty() && Walkable(b, b.OwnMajor, b.OwnMinor + kBattleApproachMinor)) {
        TServerBattle::Foe& first = b.Foes.front();
        first.Major = b.OwnMajor;
        first.Minor = b.OwnMinor + kBattleApproachMinor;
        Put(out, battlewire::kSide2Move, {0, first.Major, first.Minor});
      }
      // The fort's structures belong to the defenders (side 2), whole;
      // the client has built them by now, since the own unit stands.
      if (IsFort(b)) {
        const auto elements = sampledata::SampleFortElements();
        for (size_t i = 0; i < elements.size(); ++i)
          Put(out, battlewire::kObjectReport,
              {kBattleObjectIdBase + static_cast<int64_t>(i) * kBattleObjectIdStride +
                   elements[i].Npc,
               2, sampledata::kSampleFortStructureLife});
      }
      break;
    case battlewire::kOrderOwnMove: {
      if (!own) break;
      const int m = static_cast<int>(o.Fields[0]), n = static_cast<int>(o.Fields[1]);
      if (Walkable(b, m, n) && Distance(m, n, b.OwnMajor, b.OwnMinor) <= kBattleOwnMoveRange) {
        b.OwnMajor = m;
        b.OwnMinor = n;
      } else {
        Put(out, battlewire::kSide1Move, {0, b.OwnMajor, b.OwnMinor});
      }
      break;
    }
    case battlewire::kOrderAction: {
      if (!own) break;
      b.LastActionCode = static_cast<int32_t>(o.Fields[0]);
      const int m = static_cast<int>(o.Fields[4]), n = static_cast<int>(o.Fields[5]);
      Put(out, battlewire::kActionStart, {1, 0, b.LastActionCode, m, n});
      const int32_t code = b.LastActionCode;
      const bool item = code == kBattleMedicineAction || code == kBattleHiddenWeaponAction ||
                        code == kBattlePoisonAction;
      // A blow reaches the cells around the own unit; thrown items and
      // medicines a little further, arts further still.
      const bool plainBlow = code / 100 >= 8000 && code / 100 < 8100;
      const int reach = item ? kBattleItemReach : plainBlow ? kBattleBlowReach : kBattleArtReach;
      if (std::abs(m - b.OwnMajor) > reach || std::abs(n - b.OwnMinor) > reach) break;
      if (code == kBattleMedicineAction) {
        if (m == b.OwnMajor && n == b.OwnMinor) {
          b.OwnLife = std::min(b.OwnMaxLife, b.OwnLife + kBattleMedicineHeal);
          Put(out, battlewire::kLife, {1, 0, b.OwnLife});
        }
        break;
      }
      StrikeFoesAt(b, out, m, n, true);
      break;
    }
    case battlewire::kOrderSideChange:
      if (own) b.OwnSide = static_cast<int>(o.Fields[0]);
      break;
    case battlewire::kOrderDouble:
      if (!own) break;
      ++b.DoubleOrders;
      // Auto mode is off: the double leaves.
      if (b.DoubleSlot >= 0) Put(out, battlewire::kUnitLeaves, {2, b.DoubleSlot});
      b.DoubleSlot = -1;
      break;
    case battlewire::kOrderPickUp: {
      if (!own) break;
      ++b.PickUps;
      const int m = static_cast<int>(o.Fields[0]), n = static_cast<int>(o.Fields[1]);
      for (size_t i = 0; i < b.Ground.size(); ++i)
        if (b.Ground[i].Major == m && b.Ground[i].Minor == n && m == b.OwnMajor &&
            n == b.OwnMinor) {
          b.Ground.erase(b.Ground.begin() + static_cast<std::ptrdiff_t>(i));
          Put(out, battlewire::kGroundItem, {m, n, 0, 0, 0});
          break;
        }
      break;
    }
    case battlewire::kOrderHit:
      if (own) Put(out, battlewire::kActionStart, {1, 0, b.LastActionCode, 0, 0});
      break;
    case battlewire::kOrderRequested:
      if (own && o.Fields[0] == kBattleOrderKindRest)
        Put(out, battlewire::kLife, {1, 0, kBattleRestLife});
      if (own && o.Fields[0] == kBattleOrderKindAuto && b.DoubleSlot < 0) {
        // The double comes in on the own unit's cell, owned by it, in the
        // first side-2 slot after the opponents.
        const int slot = static_cast<int>(b.Foes.size());
        b.DoubleSlot = slot;
        Put(out, battlewire::kUnitData,
            {2, slot, 100000000 + slot * 100000 + kBattleDoubleKind, kBattleDoubleKind, b.OwnSide,
             b.OwnLife, b.OwnMaxLife, kBattleOwnSpeed, std::max(b.OwnMajor, 0),
             std::max(b.OwnMinor, 0), 0, 0, 0, kBattleOwnMoveRange, b.OwnRoleId});
      }
      break;
    case battlewire::kOrderOutcomeAlone:
    case battlewire::kOrderOutcome: {
      b.Over = true;
      // A side that holds out for the time limit of list 2 wins too.
      const bool heldOut = !b.Won() && b.Rules.TimeLimit[2] != 0 && b.OwnLife > 0;
      if (heldOut) b.Log.push_back("the own side held out for the time limit");
      out.push_back(
          BattleOverMessage(b.Won() || heldOut ? kBattleResultWon : kBattleResultOther));
      return out;
    }
    default:
      break;
  }
  if (own) Put(out, battlewire::kGrant, {1});
  return out;
}

bool CheckNpcReport(const std::string& payload, int& units) {
  units = 0;
  if (payload.size() < 6) return false;
  const uint32_t sum = lebytes::U32(lebytes::Bytes(payload), 0);
  const std::string body = payload.substr(4);
  units = static_cast<uint8_t>(body[0]);
  return sum == battlewire::ByteSum(body) &&
         body.size() == 2 + static_cast<size_t>(units) * battlewire::kNpcReportUnitBytes;
}

std::pair<uint8_t, std::string> BattleOverMessage(uint8_t result) {
  return {battlewire::kBattleOver, EncodeBattleMessage(battlewire::kBattleOver, {result})};
}

}  // namespace testserver
