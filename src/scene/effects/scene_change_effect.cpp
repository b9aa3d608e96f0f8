// The scene-change effect of a door, a path or a ferry: it moves the player
// within the map at once, or asks the server for the other map (request 93
// inside the region, request 8 to another) and marks the change pending
// until the scene message comes. A party moves with its leader, so a member
// never sends a change of his own.
#include <cstdio>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "scene/effects/effect_guards.h"
#include "scene/effects/effect_host.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "world/lists/group_list.h"
#include "world/lists/party_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/followers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

bool InRange(int32_t v, int32_t first, int32_t last) {
  return v >= first && v <= last;
}

// Maps where no porter may follow: he is dismissed on the way in.
bool IsNoPorterMap(int32_t m) {
  return InRange(m, 9116, 9124) || m == 9134 || m == 9141 || InRange(m, 9801, 9825) ||
         InRange(m, 10100, 10109) || InRange(m, 10200, 10201) || InRange(m, 10300, 10311) ||
         InRange(m, 10400, 10404);
}

bool IsPlayerHomeMap(int32_t m) {
  return InRange(m, 21000, 21009) || InRange(m, 22000, 22006) || InRange(m, 23001, 24500);
}

bool IsClosedMap(int32_t m) {
  return InRange(m, 10600, 10609) || InRange(m, 16001, 16100);
}

// The house doors that lead one floor down or up from the own map.
bool IsHouseDoorDown(int32_t m) {
  for (int32_t d : {23001, 23004, 23006, 23037, 24001, 24003, 24007, 24025})
    if (m == d) return true;
  return false;
}
bool IsHouseDoorUp(int32_t m) {
  for (int32_t d : {23002, 23038, 24002, 24026})
    if (m == d) return true;
  return false;
}

// World maps have 48-pixel tiles, every other map 20-pixel cells.
bool IsTileMap(int32_t m) {
  return m == 1000 || m == 2000 || m == 3000 || m == 4000 || m == 5000 || m == 6000 || m == 7000 ||
         m == 8000 || InRange(m, 9000, 9359) || InRange(m, 9364, 9999);
}

// Maps a horse may come to.
bool AdmitsHorses(int32_t m) {
  return (m % 1000 == 0 && m >= 1000 && m <= 9000) || m == 9151 || InRange(m, 9350, 9352) ||
         InRange(m, 9801, 9825) || InRange(m, 9851, 9854);
}

bool OwnOrgOwnsHeadquarters(int k) {
  if (!qel_Orgs || !qel_Role1 || k < 1 || k > Tqel_OrgManager::kHeadquarters) return false;
  const int16_t owner = qel_Orgs->FHqOwners[static_cast<size_t>(k - 1)];
  return owner != 0 && owner == static_cast<int16_t>(qel_Role1->GetOrgId());
}

bool OwnOrgOwnsSeaHeadquarters() {
  return qel_Orgs && qel_Role1 && qel_Orgs->FExtraOwner != 0 &&
         qel_Orgs->FExtraOwner == static_cast<int16_t>(qel_Role1->GetOrgId());
}

bool OwnPartyListed() {
  if (effects::OwnInParty()) return true;
  const uint16_t party = qel_Role1 ? qel_Role1->GetPartyId() : 0;
  return party != 0 && qel_Parties && qel_Parties->IndexOfParty(static_cast<int16_t>(party)) >= 0;
}

}  // namespace

void Tqel_SceneCtrl::RunSceneChangeEffect(const TPelk_Effect& head) {
  // A party member follows the leader's change.
  if (effects::OwnIsPartyMember()) return;
  if (FBattlePending || FSceneKind == kSceneKindBattle) return;
  if (qel_StageValueService) qel_StageValueService->ClearResumeActivity();
  Tqel_Man* own = OwnMan();
  const int32_t ownMap = own ? own->NowMap : FMapNo;
  int32_t target = static_cast<uint16_t>(head.FShow1);
  const uint8_t dir = head.FShowFlag;

  if (IsNoPorterMap(target) && qel_RoleSkillService && qel_RoleSkillService->PorterHired()) {
    qel_RoleSkillService->ClearPorter();
    if (qel_MsgSender) qel_MsgSender->SendCancelPorter();
    PostNoticeUtf8("此地不能雇用脚夫 脚夫功能已被取消");
  }
  if (FHouseMap) {
    if (IsHouseDoorDown(target))
      target = ownMap - 1;
    else if (IsHouseDoorUp(target))
      target = ownMap + 1;
  }
  if (IsPlayerHomeMap(target) && OwnPartyListed()) {
    PostNoticeUtf8("组队中,无法进入玩家的家");
    return;
  }
  if (IsClosedMap(target)) return;
  if (FMapNo == 66 && target == 2885) {
    const char* refusal = nullptr;
    if (own && own->FPet)
      refusal = "宠物不能带上船";
    else if (own && own->FMercenary)
      refusal = "佣兵不能带上船";
    else if (qel_Role1 && qel_Role1->IsEscorting())
      refusal = "运镖不能上船";
    else if (own && own->FHorse)
      refusal = "带马不能上船";
    if (refusal) {
      PostNoticeUtf8(refusal);
      return;
    }
  }
  if (target / 100 == 96 || target / 100 == 97) {
    int k = target % 100;
    if (k > 5) k -= 5;
    // Numbers whose k falls outside 1..8 name no headquarters: they go on
    // as an ordinary change.
    if (k >= 1 && k <= 8) {
      if (EffectHost().HeadquartersSiegeRunning(k)) {
        PostNoticeOnceUtf8("开战期间,请找总坛看守员");
        return;
      }
      if (effects::OwnInParty()) {
        PostNoticeUtf8("组队不能进入");
        return;
      }
      if (!OwnOrgOwnsHeadquarters(k)) return;
    }
  }
  FLastChangeTarget = static_cast<uint16_t>(target);
  ApplyWeatherOnMapEntry(static_cast<uint32_t>(target));
  if (target % 2 == 1 && InRange(target, 23001, 24999) &&
      !EffectHost().IsEnterableHouse(static_cast<uint16_t>(target)))
    return;

  const int32_t cell = IsTileMap(target) ? 48 : 20;
  const int32_t x = head.FShow2 * cell + cell / 2;
  const int32_t y = head.FShow3 * cell + cell / 2;
  if (FSceneChangePending) return;

  Tqel_Group* group = own && effects::OwnIsPartyLeader() ? own->FGroup : nullptr;
  if (target == ownMap) {
    if (qel_MsgSender) qel_MsgSender->SendMotionState(3);
    if (qel_StageValueService) qel_StageValueService->SendStandPosition(x, y, dir);
    if (own) own->PlaceAt(x, y, dir);
    if (qel_MapCtrl) qel_MapCtrl->SetViewCentre(x, y);
    if (qel_Mans) qel_Mans->FSelectedTarget = -1;
    if (group) group->SendMembersStand(x, y, dir);
    return;
  }
  const auto map = static_cast<uint16_t>(target);
  if (SameRegion(map, static_cast<uint16_t>(ownMap))) {
    // Busy state 2, the pending target and its time, the man stopped.
    MarkSceneChangePending(map, static_cast<int16_t>(x), static_cast<uint16_t>(y), dir);
    char line[160];
    std::snprintf(line, sizeof line, "Tqel_SceneCtrl.RunEffect(ChangeScene)! map=%d, account=%s",
                  target, AccountName().c_str());
    // One line a change: the pending change holds back the next one.
    WriteLogLine(line);
    if (qel_MsgSender)
      qel_MsgSender->SendChangeScene(map, static_cast<uint16_t>(x), static_cast<uint16_t>(y), dir);
    if (group)
      group->SendMembersToScene(map, static_cast<uint16_t>(x), dir, static_cast<uint16_t>(y));
    return;
  }
  if (own && own->FHorse && !AdmitsHorses(target)) {
    if (own->FRiding && qel_MsgSender) qel_MsgSender->SendHorseRide(2);
    PostNoticeUtf8("马匹寄放至马厩");
    if (qel_MsgSender) qel_MsgSender->SendCode159Sub4();
  } else if (own && own->FHorse && qel_Mans) {
    qel_Mans->KeepOwnHorse();
  }
  MarkSceneChangePending(map, static_cast<int16_t>(x), static_cast<uint16_t>(y), dir);
  StageHost().SendSdChangeScene(map, x, dir, y);
  if (group)
    group->SendMembersToSdScene(map, static_cast<uint16_t>(x), dir, static_cast<uint16_t>(y));
  if (FMapNo == 66 && target == 2885 && OwnOrgOwnsSeaHeadquarters() && qel_MsgSender)
    qel_MsgSender->SendCode166(4, std::string());
}
