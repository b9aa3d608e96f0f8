// The sect-skill timers that message 50 runs: a side-1 unit's sect skill
// starts and ends as the server says; the own sect skill holds the
// battle's value at 1 for its 300 seconds and gives the old values back
// when it ends. Also the event battle controller's values that the
// recommendation messages carry.
#include <memory>
#include <string>

#include "battle/battle_messages.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "foundation/util/ktime.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kSubSectSkillByte = 3, kSubUnitStarts = 4, kSubUnitEnds = 5;
constexpr uint8_t kSubGatheringStops = 6, kSubOwnStarts = 7, kSubOwnEnds = 8;
constexpr uint8_t kSubRoleFlags = 10, kSubMainWindowFlag = 11;
constexpr int32_t kOwnSectSkillSeconds = 300;

void SectSkillNotice(const std::string& gbk) {
  PostNotice(gbk, 2);
}

// The first active side-1 unit with the id, -1 for none.
int SectSkillUnit(const TZarn_Fight& fight, int32_t id) {
  for (int i = 0; i < fight.FSide1Count && i < kBattleUnitSlots; ++i)
    if (fight.FSide1Units[i].Active && fight.FSide1Units[i].ID == id) return i;
  return -1;
}

// The battle's mode value follows its value, with a random fraction below
// a tenth so that two battles never hold the same one.
double SectSkillModeValue(int32_t value) {
  return value + static_cast<double>(wire::Random(1000)) / 10000.0;
}

KTime& OwnSectSkillTimer(Tqel_Role& role) {
  if (!role.FStopwatch1) role.FStopwatch1 = std::make_unique<KTime>();
  return *role.FStopwatch1;
}

void OwnSectSkillStarts(Tqel_Role& role) {
  OwnSectSkillTimer(role).BeginInterval(kOwnSectSkillSeconds);
  role.FSectSkillActive = 1;
  TZarn_Fight& fight = *ZarnFight;
  role.FSavedBattleValue = fight.FBattleValue;
  fight.FBattleValue = 1;
  role.FSavedBattleModeValue = fight.FBattleModeValue;
  fight.FBattleModeValue = SectSkillModeValue(fight.FBattleValue);
}

void OwnSectSkillEnds(Tqel_Role& role) {
  OwnSectSkillTimer(role).StopInterval();
  role.FSectSkillActive = 0;
  ZarnFight->FBattleValue = role.FSavedBattleValue;
  ZarnFight->FBattleModeValue = role.FSavedBattleModeValue;
  OwnSectSkillTimer(role).FStartDate = 0;
  role.FSavedBattleValue = 1;
}

}  // namespace

void EventBattleValues(TNetMsgReader& body) {
  const int32_t v5 = body.ReadInt32(), v6 = body.ReadInt32(), v7 = body.ReadInt32();
  if (!ZarnFight || v5 < 0 || v6 < 0 || v7 < 0) return;
  Zarn().FEventValues[5] = v5;
  Zarn().FEventValues[6] = v6;
  Zarn().FEventValues[7] = v7;
}

void HandleActivityTimerMessage(Tqel_StageCtrl&, uint8_t sub, TNetMsgReader& body) {
  Tqel_Role* role = qel_Role1;
  switch (sub) {
    case kSubRoleFlags:
      if (role) role->FActivityFlag1 = role->FActivityFlag2 = 1;
      return;
    case kSubMainWindowFlag:
      if (LinkServices().SetActivityFlag) LinkServices().SetActivityFlag();
      return;
    default:
      break;
  }
  if (!ZarnFight) return;
  TZarn_Fight& fight = *ZarnFight;
  switch (sub) {
    case kSubSectSkillByte:
      fight.FSectSkill = body.ReadByte();
      return;
    case kSubUnitStarts: {
      const int32_t id = body.ReadInt32();
      body.ReadByte();  // not read by the client
      const uint8_t seconds = body.ReadByte();
      if (id < 0) return;
      const int i = SectSkillUnit(fight, id);
      if (i >= 0) fight.SectSkillTimerOf(i).BeginInterval(seconds);
      return;
    }
    case kSubUnitEnds: {
      const int32_t id = body.ReadInt32();
      if (id < 0) return;
      const int i = SectSkillUnit(fight, id);
      if (i < 0) return;
      fight.SectSkillTimerOf(i).StopInterval();
      SectSkillNotice(fight.FSide1Units[i].ShortName.Text() + plat::Utf8ToGbk("门派技能结束"));
      return;
    }
    case kSubGatheringStops:
      SectSkillNotice(plat::Utf8ToGbk("门技自动集气(停止)"));
      fight.FAutoQiGathering = 0;
      return;
    // Both come only while a battle runs.
    case kSubOwnStarts:
      if (role) OwnSectSkillStarts(*role);
      return;
    case kSubOwnEnds:
      if (role) OwnSectSkillEnds(*role);
      return;
    default:
      return;
  }
}
