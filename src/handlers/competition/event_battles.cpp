#include "handlers/competition/event_battles.h"

#include <algorithm>
#include <array>
#include <memory>

#include "app/stage_ctrl.h"
#include "battle/gtime.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "foundation/tables/fighter_tables.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/saturating.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "windows/command/command_form.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

TEventBattleState qel_EventBattle;

namespace {

constexpr uint8_t kCompetitionFamily = 169;
constexpr uint8_t kSubNamedTimer = 28, kSubSide1Life = 30, kSubNamedTimer2 = 40;
constexpr uint8_t kSubLives = 42, kSubCellMarks = 25, kSubCellMark = 26;
constexpr uint8_t kSubClearPlayerStates = 196, kSubClearNpcStates = 197;
constexpr uint8_t kSubEventValues = 27, kSubOwnValueCapped = 29, kSubOwnValue = 41;
constexpr uint8_t kSubControllerValues = 32, kSubControllerBytes = 130, kSubControllerWord = 152;
constexpr uint8_t kSubControllerWord2 = 200, kSubEventBytes = 131;
constexpr uint8_t kSubEventAdded = 48, kSubEventCleared = 49, kSubSideLists = 190;
constexpr uint8_t kSubUnitState = 118, kSubUnitStatusKind = 119, kSubUnitTitle = 191;
constexpr uint8_t kSubMarkList1 = 201, kSubMarkList2 = 202;
constexpr uint8_t kSubNpcPoison = 31, kSubBossPoison = 43, kSubUnitEffect = 45;
constexpr uint8_t kSubPlayerMarks = 37, kSubOwnMarkValue = 38, kSubEventKind = 70;
constexpr uint8_t kSubSideScores = 132, kSubBattleMode = 189, kSubHeroEvent = 207;
// The poison countdown's two timers start here.
constexpr int32_t kPoisonTicks = 200;
// Sub-code 132's tables belong to the boss kinds from this one on.
constexpr int32_t kFirstScoreTable = 60720;
// Sub-code 207 acts in the team-hero battles; its kind-3 marks.
constexpr uint8_t kHeroBattleType = 28;
constexpr int32_t kHeroCellMark = 58987;
const char* const kHeroEffects[20] = {
    "",         "陷阱-封穴", "陷阱-流血", "陷阱-中毒", "陷阱-内伤", "无敌",   "超狂暴",
    "超铁甲",   "双倍",      "恢复",      "隐身",      "狂暴",      "铁甲",   "集体封穴",
    "随机传送", "加倍术",    "强身术",    "弱甲术",    "气疗术",    "定身术"};
// The own unit's event value of sub-code 29 stops here.
constexpr uint16_t kOwnValueCap = 1000;
// Sub-code 202's list work is the battles of this map's.
constexpr int32_t kMarkListMap = 1736603;
constexpr int32_t kMarkList2Value = 37283;
// The titles of sub-code 191, by number, and where they stand from the
// unit's pixel position.
const char* const kUnitTitles[9] = {"",     "狂暴",   "超狂暴", "铁甲", "超铁甲",
                                    "无敌", "无状态", "隐身",   "恢复"};
constexpr int32_t kTitleDx = 120, kTitleDy = 30;
// The event mark of the marked cells (the lantern's item number), and the
// most cells one message marks.
constexpr uint16_t kEventCellMark = 40941;
constexpr int kMarkedCells = 12;
// Side-2 units are named by 100000000 + index x 100000 + kind.
constexpr int32_t kSide2Ids = 100000000, kSide2IndexStep = 100000;

// The first active side-1 unit with the id, -1 for none.
int Side1UnitOf(const TZarn_Fight& fight, int32_t id) {
  for (int i = 0; i < fight.FSide1Count && i < kBattleUnitSlots; ++i)
    if (fight.FSide1Units[i].Active && fight.FSide1Units[i].ID == id) return i;
  return -1;
}

// The merged list follows the life of the unit with the same id.
void MergedLifeFollows(TZarn_Fight& fight, const Human& unit) {
  for (Human& m : fight.FAllUnits)
    if (m.Active && m.ID == unit.ID) {
      m.Life = unit.Life;
      m.MaxLife = unit.MaxLife;
    }
}

// A living unit's new life: hurt when it went down, healed when it rose,
// the change kept, the maximum raised to it; a unit brought to 0 falls.
void ApplyLife(TZarn_Fight& fight, int index, int table, int32_t life) {
  Human& u = table == 1 ? fight.FSide1Units[index] : fight.FSide2Units[index];
  if (u.Life <= 0) return;
  if (life < u.Life) u.Hurt = 1;
  if (life > u.Life) u.Healed = 1;
  u.LastDamage = SatSub32(u.Life, life);
  u.Life = life;
  if (u.Life > u.MaxLife) u.MaxLife = u.Life;
  u.LifeChanged = 1;
  fight.MarkUnitDead(index, table);
}

void Side1Life(TZarn_Fight& fight, int32_t id, int32_t life) {
  const int i = Side1UnitOf(fight, id);
  if (i < 0) return;
  ApplyLife(fight, i, 1, life);
  // A fallen unit takes the server's life too, without a hurt or heal.
  fight.FLifeRedraw = 1;
  fight.FSide1Units[i].Life = life;
  MergedLifeFollows(fight, fight.FSide1Units[i]);
}

bool BossTakesItsAI(int32_t kind) {
  return kind == 58058 || kind == 58059 || (kind >= 58066 && kind <= 58072) ||
         (kind >= 58088 && kind <= 58097) || (kind >= 58130 && kind <= 58135);
}

void Side2Life(TZarn_Fight& fight, int32_t id, int32_t life) {
  if (id == kSide2Ids) return;
  // Any 32-bit id gives an index up to 474: only 0..249 name a unit.
  const int index = (id % kSide2Ids) / kSide2IndexStep;
  if (index >= kBattleUnitSlots) return;
  Human& u = fight.FSide2Units[index];
  if (!u.Active || u.Kind != id % kSide2IndexStep) return;
  if (const int32_t limit = EventBossLifeLimit(u.Kind)) u.MaxLife = limit;
  if (BossTakesItsAI(u.Kind)) {
    u.AIReady = 1;
    fight.RefreshUnitAI(index);
  }
  ApplyLife(fight, index, 2, life);
  MergedLifeFollows(fight, u);
}

// The scene mode byte's value with a random fraction below a tenth.
void SetSceneMode(TZarn_Fight& fight, int32_t modeByte) {
  fight.FBattleValue = modeByte;
  fight.FBattleModeValue = modeByte + static_cast<double>(wire::Random(1000)) / 10000.0;
}

void NamedTimers(uint8_t sub, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t number = body.ReadByte();
  if (id < 0 || !qel_Mans) return;
  const int at = qel_Mans->IndexOfMan(id);
  const Tqel_Man* man = at >= 0 ? qel_Mans->GetMan(at) : nullptr;
  if (!man || number < 1 || number > 3) return;
  // A new timer replaces the old one; it counts from now.
  auto timer = std::make_unique<TGTime>();
  timer->FText = man->GetName();
  TZarn_Fight& fight = *ZarnFight;
  fight.FEffectTimers[number] = std::move(timer);
  if (number == 3 && sub == kSubNamedTimer2 && fight.FBattleType == 13)
    SetSceneMode(fight, fight.FBattleValue + 4);
}

// 31 and 43: a poison's countdown on a player's unit (kind 0 ends it). The
// poison's name is the art of the kind's famous role (31) or boss (43).
void PoisonCountdown(TZarn_Fight& fight, uint8_t sub, TNetMsgReader& body) {
  while (body.Remaining() >= 5) {
    const int32_t id = body.ReadInt32();
    const uint8_t kind = body.ReadByte();
    if (id < 0) return;
    const int i = Side1UnitOf(fight, id);
    if (i < 0) continue;
    Human& u = fight.FSide1Units[i];
    if (kind == 0) {
      u.PoisonTimer = u.PoisonTimer2 = 0;
      fight.FEffectTimers[4].reset();
      PostNotice(u.ShortName.Text() + plat::Utf8ToGbk("中毒状态已解除"));
      continue;
    }
    const char* count = nullptr;
    std::string art;
    if (sub == kSubNpcPoison) {
      count = kind == 28 ? "4" : kind == 29 ? "3" : kind == 31 ? "2" : kind == 32 ? "1" : nullptr;
      if (count) art = DOSK_NpcMartial()[static_cast<size_t>(kind - 1)].ArtName;
    } else {
      count = kind == 20 ? "4" : kind == 21 ? "3" : nullptr;
      if (count) art = Eminent_Fight()[static_cast<size_t>(kind - 1)].ArtName;
    }
    if (!count) continue;
    u.PoisonTimer = u.PoisonTimer2 = kPoisonTicks;
    auto timer = std::make_unique<TGTime>();
    timer->FText = count;
    fight.FEffectTimers[4] = std::move(timer);
    PostNotice(u.ShortName.Text() + plat::Utf8ToGbk("中了") + art);
  }
}

// 45: effect 1 or 2 switched on for a player's unit.
void UnitEffect(TZarn_Fight& fight, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t effect = body.ReadByte();
  if (id < 0) return;
  const int i = Side1UnitOf(fight, id);
  if (i < 0) return;
  Human& u = fight.FSide1Units[i];
  if (effect == 1) {
    u.EffectAOn = 1;
    u.EffectAValue = 21;
  } else if (effect == 2) {
    u.EffectBOn = 1;
    u.EffectBValue1 = u.EffectBValue2 = 0;
  }
}

// 37: the players' marks of a kill-count battle, kept in 80 records.
void PlayerMarks(TZarn_Fight& fight, TNetMsgReader& body) {
  auto& marks = qel_EventBattle.FPlayerMarks;
  while (body.Remaining() >= 7) {
    const int32_t id = body.ReadInt32();
    uint8_t kind = body.ReadByte();
    const uint8_t c = body.ReadByte(), d = body.ReadByte();
    if (kind == 41) kind = 22;
    if (kind == 42) kind = 23;
    TEventBattleState::TPlayerMark* slot = nullptr;
    if (id != 0)
      for (auto& m : marks)
        if (m.Id == id) {
          slot = &m;
          break;
        }
    if (!slot)
      for (auto& m : marks)
        if (m.Id == 0) {
          slot = &m;
          break;
        }
    if (slot) *slot = {id, kind, c, d};
    if (fight.FBattleType == 13)
      for (Human& m : fight.FAllUnits)
        if (m.Active && m.ID == id) {
          m.MarkValue = qel_EventBattle.FOwnMarkValue;
          break;
        }
  }
}

// 38: the own mark value, once the own role holds a player mark.
void OwnMarkValue(TNetMsgReader& body) {
  const uint16_t value = body.ReadWord();
  if (!qel_Role1 || qel_Role1->FRoleId == 0) return;
  for (const auto& m : qel_EventBattle.FPlayerMarks)
    if (m.Id == qel_Role1->FRoleId) {
      qel_EventBattle.FOwnMarkValue = value;
      return;
    }
}

// 70: the own event kind (1..12, else none) and the battle's scene mode.
void EventKind(TZarn_Fight& fight, TNetMsgReader& body) {
  const uint8_t kind = body.ReadByte();
  qel_EventBattle.FOwnEventKind = 0;
  qel_EventBattle.FOwnEventStart = 0;
  if (kind >= 1 && kind <= 12) {
    qel_EventBattle.FOwnEventKind = kind;
    qel_EventBattle.FOwnEventStart = qel_NowTime;
  }
  if (kind >= 10 && kind <= 12)
    fight.FEventList[0] = {static_cast<uint8_t>(kind - 9), 1, 0};
  SetSceneMode(fight, kind == 8 ? 7 : 4);
}

// 132: a unit kind's score in a boss's table; the boss goes for the kind
// with the highest score.
void SideScores(TZarn_Fight& fight, TNetMsgReader& body) {
  const int32_t key = body.ReadInt32(), table = body.ReadInt32(), amount = body.ReadInt32();
  if (key < 0 || table < 0 || amount < 0) return;
  const int64_t t = int64_t{table} - kFirstScoreTable;
  if (t < 0 || t >= static_cast<int64_t>(fight.FBossTargets.size())) return;
  BossTarget& b = fight.FBossTargets[static_cast<size_t>(t)];
  int slot = -1;
  for (int s = 0; s < 7 && slot < 0; ++s)
    if (b.Keys[s] == key) slot = s;
  // A kind not yet in the table takes the first free slot, with its key:
  // a slot without its key could never lead.
  for (int s = 0; s < 7 && slot < 0; ++s)
    if (b.Keys[s] == 0 && b.Amounts[s] == 0) {
      slot = s;
      b.Keys[s] = key;
    }
  if (slot < 0) return;
  b.Amounts[slot] = static_cast<int32_t>(
      std::min<int64_t>(int64_t{b.Amounts[slot]} + amount, INT32_MAX));
  int top = -1;
  for (int s = 0; s < 7; ++s)
    if (b.Amounts[s] > 0 && (top < 0 || b.Amounts[s] > b.Amounts[top])) top = s;
  if (top >= 0) b.TopKind = b.Keys[top];
}

// 189: the command panel's battle mode; a running battle takes it over,
// a later one starts with it.
void BattleMode(TNetMsgReader& body) {
  const uint8_t mode = body.ReadByte();
  if (qel_CommandForm) qel_CommandForm->FBattleMode = mode;
  if (!ZarnFight) return;
  ZarnFight->FCommandPanelMode = mode;
  ZarnFight->SetPeaceCaption();
}

std::string ListedName(int32_t id) {
  const int at = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
  const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  return p ? p->GetName() : std::string();
}

// 207 kind 7: the online list's hero mark moves to another player.
void HeroMark(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  if (id < 0) return;
  const auto manOf = [](int32_t roleId) -> Tqel_Man* {
    const int at = qel_Mans ? qel_Mans->IndexOfMan(roleId) : -1;
    return at >= 0 ? qel_Mans->GetMan(at) : nullptr;
  };
  int32_t& held = qel_EventBattle.FMarkedPlayer;
  if (id != held)
    if (Tqel_Man* old = manOf(held)) old->FHeroMark = false;
  held = id;
  if (qel_Players && qel_Players->IndexOfPlayer(id) >= 0)
    if (Tqel_Man* man = manOf(id)) man->FHeroMark = true;
}

// 207: the team-hero battle's heroes, marks and effects.
void HeroEvent(TZarn_Fight* fight, TNetMsgReader& body) {
  const uint8_t kind = body.ReadByte();
  if (kind == 7) return HeroMark(body);
  if (!fight || fight->FBattleType != kHeroBattleType) return;
  auto& heroes = qel_EventBattle.FHeroes;
  switch (kind) {
    case 1:
      for (int n = 1; n <= 3; ++n) heroes[static_cast<size_t>(n)] = {};
      for (int n = 1; n <= 3 && body.Remaining() >= 6; ++n) {
        const int32_t id = body.ReadInt32();
        const uint16_t value = body.ReadWord();
        if (id < 0) return;
        if (qel_Players && qel_Players->IndexOfPlayer(id) >= 0)
          heroes[static_cast<size_t>(n)] = {id, ListedName(id), value};
        const int i = fight->FindSide1UnitByID(id);
        if (i >= 0) fight->FSide1Units[i].HeroMarked = 1;
      }
      return;
    case 2: {
      const uint16_t value = body.ReadWord();
      const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
      heroes[0] = {own, ListedName(own), value};
      return;
    }
    case 3:
      while (body.Remaining() >= 3) {
        const uint8_t v = body.ReadByte(), a = body.ReadByte(), b = body.ReadByte();
        fight->SetCellMark(b, a, 2, kHeroCellMark, v != 0);
      }
      return;
    case 4: {
      const uint8_t z = body.ReadByte();
      if (z < 1 || z > 19) return;
      PostNotice(plat::Utf8ToGbk(std::string("效果:") + kHeroEffects[z]));
      static constexpr uint8_t kTimed[6] = {5, 6, 7, 8, 11, 12};
      for (size_t k = 0; k < 6; ++k)
        if (kTimed[k] == z) Zarn().FEffectStarts[k + 1] = qel_NowTime;
      return;
    }
    case 5: {
      const uint8_t z = body.ReadByte();
      if (z >= 15 && z <= 19)
        PostNotice(plat::Utf8ToGbk(std::string("大战神施展") + kHeroEffects[z]));
      return;
    }
    case 6:
      for (auto& m : fight->FMarkLists[1]) m = {};
      fight->FMarkCount[1] = 0;
      return;
    default:
      return;
  }
}

// 25: the marked cells move to the message's pairs (at most twelve, each
// 0..250), which the stage keeps; a bad pair ends the message with the
// pairs before it kept and the cells unchanged.
void CellMarks(TZarn_Fight& fight, TNetMsgReader& body) {
  auto& pairs = qel_EventBattle.FCellPairs;
  pairs.fill({});
  int count = 0;
  while (body.Remaining() >= 4) {
    const uint16_t a = body.ReadWord(), b = body.ReadWord();
    if (count == kMarkedCells || a > kBattleCellMax || b > kBattleCellMax) return;
    ++count;
    pairs[static_cast<size_t>(count)] = {a, b, kEventCellMark};
  }
  for (int i = 0; i <= 150; ++i)
    for (int j = 0; j <= 150; ++j) {
      BattleCell& c = fight.Cell(i, j);
      if (c.GroundItem != kEventCellMark) continue;
      c.GroundItem = c.GroundItemSide = 0;
      c.TokenBytes[0] = c.TokenBytes[1] = 0;
    }
  for (int n = 1; n <= kMarkedCells; ++n) {
    const TEventBattleState::TCellPair& p = pairs[static_cast<size_t>(n)];
    if (p.Value == 0) continue;
    BattleCell& c = fight.Cell(p.B, p.A);
    c.TokenBytes[0] = static_cast<uint8_t>(p.B);
    c.TokenBytes[1] = static_cast<uint8_t>(p.A);
    c.GroundItem = static_cast<uint16_t>(p.Value);
    if (n > 1) fight.FLayoutRedraw = 1;
  }
}

// 26: one cell marked (operation 1) or cleared (0).
void CellMark(TZarn_Fight& fight, TNetMsgReader& body) {
  const uint8_t op = body.ReadByte();
  const uint16_t a = body.ReadWord(), b = body.ReadWord();
  if (a > kBattleCellMax || b > kBattleCellMax) return;
  BattleCell& c = fight.Cell(b, a);
  if (op == 0) {
    c.GroundItem = c.GroundItemSide = 0;
  } else if (op == 1) {
    c.GroundItem = kEventCellMark;
    fight.FLayoutRedraw = 1;
  }
}

// 196 and 197: every status of the players' (side 1) or the NPCs' (side
// 2) units ends, in the merged list too; the players' also on the own role.
void ClearStates(TZarn_Fight& fight, bool players) {
  const auto ours = [players](int32_t id) { return players ? id < kSide2Ids : id > kSide2Ids; };
  for (Human& m : fight.FAllUnits)
    if (m.Active && ours(m.ID))
      for (int16_t& s : m.Status) s = 0;
  Human* units = players ? fight.FSide1Units : fight.FSide2Units;
  for (int i = 0; i < kBattleUnitSlots; ++i)
    if (units[i].Active && ours(units[i].ID))
      for (int16_t& s : units[i].Status) s = 0;
  if (players && qel_Role1)
    for (int16_t& s : qel_Role1->FStatus) s = 0;
}

// 27: records of (value, selector): selector 1 and 2 name the battle's two
// event values; other selectors are skipped.
void EventValues(TZarn_Fight& fight, TNetMsgReader& body) {
  while (body.Remaining() >= 5) {
    const int32_t value = body.ReadInt32();
    const uint8_t selector = body.ReadByte();
    if (value < 0) return;
    if (selector == 1) fight.FEventValue1 = value;
    if (selector == 2) fight.FEventValue2 = value;
  }
}

void OwnUnitValue(TZarn_Fight& fight, int32_t value) {
  if (!qel_Role1) return;
  const int i = fight.FindSide1UnitByID(qel_Role1->FRoleId);
  if (i >= 0) fight.FSide1Units[i].EventValue = value;
}

// 48 and 49: the event list's entries 1..10; a free entry holds value 0.
void EventAdded(TZarn_Fight& fight, TNetMsgReader& body) {
  const uint8_t a = body.ReadByte(), b = body.ReadByte();
  const uint16_t value = body.ReadWord();
  for (int n = 1; n <= 10; ++n)
    if (fight.FEventList[static_cast<size_t>(n)].Value == 0) {
      fight.FEventList[static_cast<size_t>(n)] = {a, b, value};
      return;
    }
}

void EventCleared(TZarn_Fight& fight, TNetMsgReader& body) {
  const uint8_t a = body.ReadByte(), b = body.ReadByte();
  for (int n = 1; n <= 10; ++n) {
    TZarn_Fight::TEventEntry& e = fight.FEventList[static_cast<size_t>(n)];
    if (e.A == a && e.B == b) {
      e = {};
      return;
    }
  }
}

// 190: side 0 fills side list A, side 1 list B, with 8 pairs.
void SideLists(TZarn_Fight& fight, TNetMsgReader& body) {
  const uint8_t side = body.ReadByte();
  std::array<std::array<uint8_t, 2>, 8> pairs{};
  for (auto& p : pairs) {
    p[0] = body.ReadByte();
    p[1] = body.ReadByte();
  }
  if (side == 0) fight.FSideListA = pairs;
  if (side == 1) fight.FSideListB = pairs;
}

// 118 and 119: the status kind and flag of side-1 units.
void UnitState(TZarn_Fight& fight, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t state = body.ReadByte();
  if (id < 0 || (state != 1 && state != 2)) return;
  for (int i = 0; i < fight.FSide1Count && i < kBattleUnitSlots; ++i) {
    Human& u = fight.FSide1Units[i];
    if (!u.Active || u.ID != id) continue;
    u.EventStatusKind = state == 1 ? 6 : 0;
    u.EventStatusFlag = state == 1 ? 1 : 0;
  }
}

void UnitStatusKind(TZarn_Fight& fight, TNetMsgReader& body) {
  const int32_t a = body.ReadInt32(), b = body.ReadInt32();
  const uint8_t k = body.ReadByte();
  if (a < 0 || b < 0) return;
  int32_t id = 0;
  if (k == 3)
    id = a;
  else if (k == 1 || k == 2 || k == 4 || k == 5 || k == 7)
    id = b;
  else
    return;
  for (int i = 0; i < fight.FSide1Count && i < kBattleUnitSlots; ++i) {
    Human& u = fight.FSide1Units[i];
    if (!u.Active || u.ID != id) continue;
    u.EventStatusKind = k;
    u.EventStatusFlag = 1;
  }
}

// 191: a player's unit gets a title beside it.
void UnitTitle(TZarn_Fight& fight, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t k = body.ReadByte();
  if (id < 0 || id >= kSide2Ids || k < 1 || k > 8) return;
  const int i = fight.FindSide1UnitByID(id);
  if (i < 0) return;
  Human& u = fight.FSide1Units[i];
  u.TitleShown = 1;
  u.Title.Assign(plat::Utf8ToGbk(kUnitTitles[k]));
  u.TitleX = u.PixelX + kTitleDx;
  u.TitleY = u.PixelY + kTitleDy;
}

// 201: pairs (a, b) join mark list 1 at (b, a); a full list drops them.
void MarkList1(TZarn_Fight& fight, TNetMsgReader& body) {
  while (body.Remaining() >= 2) {
    const uint8_t a = body.ReadByte(), b = body.ReadByte();
    if (fight.FMarkCount[0] >= TZarn_Fight::kMarksPerList) return;
    fight.SetCellMark(b, a, 1, 0, false);
  }
}

// 202: on its map, a mark of list 2 at (b, a) is added (operation 0) or
// removed.
void MarkList2(TZarn_Fight& fight, TNetMsgReader& body) {
  const uint8_t op = body.ReadByte(), a = body.ReadByte(), b = body.ReadByte();
  fight.FLayoutRedraw = 1;
  if (fight.FBattleMap != kMarkListMap) return;
  if (op != 0)
    fight.SetCellMark(b, a, 2, 0, true);
  else if (fight.FMarkCount[1] < TZarn_Fight::kMarksPerList)
    fight.SetCellMark(b, a, 2, kMarkList2Value, false);
}

void HandleEventBattle(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  // These two are the battle controller's and come in or out of a battle.
  if (sub == kSubControllerValues) {
    const int32_t v1 = body.ReadInt32(), v2 = body.ReadInt32();
    if (v1 < 0 || v2 < 0) return;
    Zarn().FEventValues[1] = v1;
    Zarn().FEventValues[2] = v2;
    return;
  }
  if (sub == kSubControllerWord2) {
    Zarn().FEventValues[9] = body.ReadWord();
    return;
  }
  if (sub == kSubBattleMode) return BattleMode(body);
  if (sub == kSubHeroEvent) return HeroEvent(ZarnFight, body);
  if (!ZarnFight) return;
  TZarn_Fight& fight = *ZarnFight;
  switch (sub) {
    case kSubClearPlayerStates:
    case kSubClearNpcStates:
      return ClearStates(fight, sub == kSubClearPlayerStates);
    case kSubCellMarks:
      return CellMarks(fight, body);
    case kSubCellMark:
      return CellMark(fight, body);
    case kSubNamedTimer:
    case kSubNamedTimer2:
      return NamedTimers(sub, body);
    case kSubNpcPoison:
    case kSubBossPoison:
      return PoisonCountdown(fight, sub, body);
    case kSubUnitEffect:
      return UnitEffect(fight, body);
    case kSubPlayerMarks:
      return PlayerMarks(fight, body);
    case kSubOwnMarkValue:
      return OwnMarkValue(body);
    case kSubEventKind:
      return EventKind(fight, body);
    case kSubSideScores:
      return SideScores(fight, body);
    case kSubSide1Life:
      while (body.Remaining() >= 6) {
        const int32_t id = body.ReadInt32();
        const uint16_t life = body.ReadWord();
        if (id < 0) return;
        Side1Life(fight, id, life);
      }
      return;
    case kSubLives:
      while (body.Remaining() >= 8) {
        const int32_t id = body.ReadInt32();
        const int32_t life = body.ReadInt32();
        if (id < 0 || life < 0) return;
        if (id < kSide2Ids)
          Side1Life(fight, id, life);
        else
          Side2Life(fight, id, life);
      }
      return;
    case kSubEventValues:
      return EventValues(fight, body);
    case kSubOwnValueCapped:
      return OwnUnitValue(fight, std::min(body.ReadWord(), kOwnValueCap));
    case kSubOwnValue:
      return OwnUnitValue(fight, body.ReadWord());
    case kSubControllerBytes: {
      const uint8_t b3 = body.ReadByte(), b4 = body.ReadByte();
      Zarn().FEventValues[3] = b3;
      Zarn().FEventValues[4] = b4;
      return;
    }
    case kSubControllerWord:
      Zarn().FEventValues[8] = body.ReadWord();
      return;
    case kSubEventBytes: {
      const int32_t index = body.ReadInt32();
      const uint8_t value = body.ReadByte();
      // The index is the server's: one past the table changes nothing.
      if (index >= 0 && index < TZarn_Fight::kEventByteCount)
        fight.FEventBytes[static_cast<size_t>(index)] = value;
      return;
    }
    case kSubEventAdded:
      return EventAdded(fight, body);
    case kSubEventCleared:
      return EventCleared(fight, body);
    case kSubSideLists:
      return SideLists(fight, body);
    case kSubUnitState:
      return UnitState(fight, body);
    case kSubUnitStatusKind:
      return UnitStatusKind(fight, body);
    case kSubUnitTitle:
      return UnitTitle(fight, body);
    case kSubMarkList1:
      return MarkList1(fight, body);
    case kSubMarkList2:
      return MarkList2(fight, body);
    default:
      return;
  }
}

}  // namespace

int32_t EventBossLifeLimit(int32_t kind) {
  if (kind == 58058 || kind == 58059) return 600000;
  if (kind == 58066) return 350000;
  if (kind == 58067 || kind == 58072) return 300000;
  if (kind >= 58068 && kind <= 58071) return 320000;
  if (kind >= 58088 && kind <= 58097) return 15000;
  if (kind == 58128 || kind == 58129) return 90000;
  if (kind == 58130) return 70000;
  if (kind >= 58131 && kind <= 58135) return 50000;
  return 0;
}

void RegisterEventBattles(TClientRegistry& registry) {
  for (uint8_t sub :
       {kSubCellMarks, kSubCellMark, kSubNamedTimer, kSubSide1Life, kSubNamedTimer2, kSubLives,
        kSubClearPlayerStates, kSubClearNpcStates, kSubEventValues, kSubOwnValueCapped,
        kSubOwnValue, kSubControllerValues, kSubControllerBytes, kSubControllerWord,
        kSubControllerWord2, kSubEventBytes, kSubEventAdded, kSubEventCleared, kSubSideLists,
        kSubUnitState, kSubUnitStatusKind, kSubUnitTitle, kSubMarkList1, kSubMarkList2,
        kSubNpcPoison, kSubBossPoison, kSubUnitEffect, kSubPlayerMarks, kSubOwnMarkValue,
        kSubEventKind, kSubSideScores, kSubBattleMode, kSubHeroEvent})
    registry.AddSubRoute(kCompetitionFamily, sub, sub, &HandleEventBattle, "HandleEventBattle");
  registry.AddGameStageEnd([] { qel_EventBattle = TEventBattleState{}; });
}
