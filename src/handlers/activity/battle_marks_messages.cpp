#include "handlers/activity/battle_marks_messages.h"

#include <string>

#include "app/stage_ctrl.h"
#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "gui/client_registry.h"
#include "handlers/activity/activity_records.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kMarksActivityCode = 50;

enum : uint8_t {
  kSubKillList = 38,
  kSubMarksSet = 79,
  kSubUnitValue = 81,
  kSubHit = 84,
  kSubMarksCleared = 85,
  kSubUnitExtra = 87,
  kSubBattleByte = 88,
  kSubBattleSwitch = 91,
};

constexpr size_t kWarKillNameBytes = 30;

// The name of a player whose man is in view, else empty.
std::string NameInView(int32_t id) {
  if (!qel_Mans) return {};
  const Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(id));
  if (!man) return {};
  std::string name = man->GetName();
  if (name.size() > kWarKillNameBytes) name.resize(kWarKillNameBytes);
  return name;
}

// An entry of the player keeps his count; a new player takes the first
// free entry, and with none left the record is dropped. A record cut short
// ends the list.
void BattleKillList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  std::string record;
  while (TakeWholeRecord(body, 6, record)) {
    const uint8_t* b = lebytes::Bytes(record);
    const int32_t id = lebytes::I32(b, 0);
    const uint16_t kills = lebytes::U16(b, 4);
    if (!qel_Role1 || id == 0) continue;
    const auto& list = qel_Role1->FWarKills;
    size_t at = list.size();
    for (size_t i = 0; i < list.size() && at == list.size(); ++i)
      if (list[i].PlayerId == id) at = i;
    for (size_t i = 0; i < list.size() && at == list.size(); ++i)
      if (list[i].PlayerId == 0) at = i;
    if (at == list.size()) continue;
    const std::string name = NameInView(id);
    qel_Role1->FWarKills[at] = TWarKill{id, kills, name.empty() ? list[at].Name : name};
  }
}

// The units in use, side 1 then side 2, each in its own table so that what
// is stored survives the merged table's rebuilding.
template <class Fn>
Human* FindUnit(TZarn_Fight& f, Fn matches) {
  for (int i = 0; i < f.FSide1Count && i < kBattleUnitSlots; ++i)
    if (f.FSide1Units[i].Active && matches(f.FSide1Units[i])) return &f.FSide1Units[i];
  for (int i = 0; i < f.FSide2Count && i < kBattleUnitSlots; ++i)
    if (f.FSide2Units[i].Active && matches(f.FSide2Units[i])) return &f.FSide2Units[i];
  return nullptr;
}

// The unit record keeps one id: a player's unit carries the character id,
// so the player ids of the mark lists (79, 85) and the unit ids of 81, 84
// and 87 are both matched against it.
Human* UnitById(TZarn_Fight& f, int32_t id) {
  return FindUnit(f, [id](const Human& u) { return u.ID == id; });
}

bool IsOwnUnit(const Human& u) { return u.ID == battlerole::RoleId(); }

// Records of 13 bytes: player, mark 1..4, then the three values marks 3
// and 4 carry. A mark outside 1..4 or a record cut short ends the message.
void BattleMarksSet(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  std::string record;
  while (TakeWholeRecord(body, 13, record)) {
    const uint8_t* b = lebytes::Bytes(record);
    const uint8_t mark = lebytes::U8(b, 4);
    if (mark < 1 || mark > 4) return;
    Human* u = UnitById(f, lebytes::I32(b, 0));
    if (!u) continue;
    u->ServerMarks[mark - 1] = 1;
    if (IsOwnUnit(*u)) {
      f.FEffectRunning[mark] = 1;
      f.InitCommandTable();
    }
    if (mark >= 3) {
      u->MarkWord1 = lebytes::U16(b, 5);
      u->MarkValue = lebytes::I32(b, 7);
      u->MarkWord2 = lebytes::U16(b, 11);
    }
  }
}

// Records of 6 bytes: player, mark 1..4, mode (1 the own mark too, 2 the
// values too).
void BattleMarksCleared(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  std::string record;
  while (TakeWholeRecord(body, 6, record)) {
    const uint8_t* b = lebytes::Bytes(record);
    const uint8_t mark = lebytes::U8(b, 4);
    if (mark < 1 || mark > 4) return;
    Human* u = UnitById(f, lebytes::I32(b, 0));
    if (!u) continue;
    u->ServerMarks[mark - 1] = 0;
    const uint8_t mode = lebytes::U8(b, 5);
    if (mode == 1 && IsOwnUnit(*u)) {
      f.FEffectRunning[mark] = 0;
      f.InitCommandTable();
    }
    if (mode == 2) {
      u->MarkWord1 = 0;
      u->MarkValue = 0;
    }
  }
}

// A fall of the unit's value is kept as its hit.
void BattleUnitValue(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const int32_t value = body.ReadInt32();
  Human* u = ZarnFight ? UnitById(*ZarnFight, id) : nullptr;
  if (!u) return;
  if (value < u->MarkValue) {
    u->HitFlag = 0;
    u->HitValue = static_cast<int32_t>(static_cast<int64_t>(u->MarkValue) - value);
  }
  u->MarkValue = value;
}

void BattleHit(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t a = body.ReadInt32();
  const int32_t b = body.ReadInt32();
  const int32_t value = body.ReadInt32();
  if (!ZarnFight) return;
  if (Human* u = UnitById(*ZarnFight, a)) u->HitFlag2 = 1;
  if (Human* u = UnitById(*ZarnFight, b)) {
    u->HitFlag2 = 1;
    u->HitValue2 = value;
  }
}

void BattleUnitExtra(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (!ZarnFight) return;
  std::string record;
  while (TakeWholeRecord(body, 5, record)) {
    const uint8_t* b = lebytes::Bytes(record);
    if (Human* u = UnitById(*ZarnFight, lebytes::I32(b, 0))) u->MarkExtra = lebytes::U8(b, 4);
  }
}

void BattleByte(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t value = body.ReadByte();
  if (ZarnFight) ZarnFight->FServerBattleByte = value;
}

// 0 and 1 switch the battle controller's byte; 3 asks the server (request
// 49 sub 9 with 5).
void BattleSwitch(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t value = body.ReadByte();
  if (value == 0 || value == 1) Zarn().FServerSwitch = value;
  if (value == 3 && qel_MsgSender) qel_MsgSender->SendPrebuilt(std::string{49, 9, 5});
}

}  // namespace

void RegisterBattleMarksMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kMarksActivityCode, kSubKillList, &BattleKillList, "BattleKillList");
  registry.AddSubRoute(kMarksActivityCode, kSubMarksSet, &BattleMarksSet, "BattleMarksSet");
  registry.AddSubRoute(kMarksActivityCode, kSubUnitValue, &BattleUnitValue, "BattleUnitValue");
  registry.AddSubRoute(kMarksActivityCode, kSubHit, &BattleHit, "BattleHit");
  registry.AddSubRoute(kMarksActivityCode, kSubMarksCleared, &BattleMarksCleared, "BattleMarksCleared");
  registry.AddSubRoute(kMarksActivityCode, kSubUnitExtra, &BattleUnitExtra, "BattleUnitExtra");
  registry.AddSubRoute(kMarksActivityCode, kSubBattleByte, &BattleByte, "BattleByte");
  registry.AddSubRoute(kMarksActivityCode, kSubBattleSwitch, &BattleSwitch, "BattleSwitch");
}
