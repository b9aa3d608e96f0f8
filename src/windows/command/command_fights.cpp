// The fights of the command panel's action page: attacking a player, an NPC
// or a monster, calling a player to fight, joining or watching a battle,
// and the help call inside a battle. Each command tests its refusals in
// order and arms a target pick; the pick prepares the battle request for
// the target it finds under the mouse.
#include <array>
#include <initializer_list>

#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/battle_request.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_support.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_use.h"
#include "windows/lists/spar_lists.h"
#include "foundation/util/ktime.h"
#include "world/man/followers.h"
#include "world/man/own_role_timers.h"
#include "world/man/man_manager.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

// The cursor kinds of the fight picks: Ctrl turns the attack cursor (10)
// into the forcing one (2), which alone may attack players and NPCs of the
// own sect.
constexpr int kCursorChallenge = 1;
constexpr int kCursorForceAttack = 2;
constexpr int kCursorJoin = 6;
constexpr int kCursorAttack = 10;
constexpr int kCursorWatch = 12;
constexpr int kCursorJoinSides = 31;

// Battle kinds (setting byte 6) of the fight requests.
constexpr uint8_t kBattleAttack = 1;
constexpr uint8_t kBattleChallenge = 2;
constexpr uint8_t kBattleJoin = 5;
constexpr uint8_t kBattleWatch = 6;
constexpr uint8_t kBattleJoinSides = 8;

constexpr int32_t kLeastNpcTarget = 10000;
constexpr uint32_t kHelpCallGapMs = 2001;
constexpr uint32_t kCartRobberyExperience = 100000;

// Items a player may not carry into a fight while his combat experience is
// below the limit.
struct ForbiddenFightItem {
  uint16_t Code;
  uint32_t ExperienceLimit;
};
constexpr ForbiddenFightItem kForbiddenFightItems[] = {
    {58528, 10000000}, {37714, 300000000}, {37715, 500000000}};

Tqel_Man* OwnFighter() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}

void StopOwnMan() {
  if (Tqel_Man* own = OwnFighter()) own->StopWalking();
}

// Prepares and sends the battle request: setting byte 1 is the one target,
// bytes 2, 3 and 5 as the battle kind asks (byte 3 = 0 marks an NPC).
void RequestFight(int32_t target, uint8_t kind, uint8_t b2, uint8_t b3, uint8_t b5,
                  uint16_t npcNo) {
  SendPreparedBattle(PrepareBattle(target, 1, b2, b3, b5, kind), 0, npcNo);
}

// The man of a role id in view, or null.
Tqel_Man* ManInView(int32_t id) {
  if (!qel_Mans) return nullptr;
  return qel_Mans->GetMan(qel_Mans->IndexOfMan(id));
}

Tqel_Hunter* HoveredMonster() {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  return o && o->ObjectClass == TMapObjectClass::Monster ? static_cast<Tqel_Hunter*>(o) : nullptr;
}

Tqel_Car* HoveredCar() {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  return o && o->ObjectClass == TMapObjectClass::Car ? static_cast<Tqel_Car*>(o) : nullptr;
}

// Only the convoy and the rich official's carts carry goods worth robbing.
bool IsRobbableCart(const Tqel_Car& car) {
  return car.FClass == kCarConvoy || car.FClass == kCarRichOfficial;
}

// A robbery wants this much combat experience first.
bool CartRobberyRefused() {
  if (qel_Role1 && qel_Role1->FCombatExp >= kCartRobberyExperience) return false;
  TellPlayerUtf8("实战经验不足100000,无法劫镖");
  return true;
}

// The shared refusals of the PK, call-to-fight and arrest commands whose
// rows list the same places.
bool FightPlaceRefuses(int32_t map, const char* conferenceLine) {
  if (map == 2700) {
    TellPlayerUtf8("比武场内只能切磋");
    return true;
  }
  if (map == 1802) {
    TellPlayerUtf8("监狱内无法战斗");
    return true;
  }
  if (IsConferenceMap(map)) {
    TellPlayerUtf8(conferenceLine);
    return true;
  }
  if (IsNoFightMap(map)) {
    TellPlayerUtf8("此场景不能使用此指令");
    return true;
  }
  return false;
}

bool HomeOrHeadquartersRefuses(int32_t map, bool headquarters) {
  if (headquarters) {
    TellPlayerUtf8("总坛内无法战斗");
    return true;
  }
  if (IsHomeMap(map)) {
    TellPlayerUtf8("玩家的家内无法战斗");
    return true;
  }
  return false;
}

bool OwnManInactive() {
  const Tqel_Man* own = OwnFighter();
  if (own && !IsManActive(*own)) {
    TellPlayerUtf8("目前无法攻击别人");
    return true;
  }
  return false;
}

// The crew of a ghost ship (ship kind 7) cannot fight hand to hand.
bool GhostShipRefuses() {
  constexpr uint8_t kGhostShip = 7;
  const auto& shipKind = ItemUseWorld().ControlledShipKind;
  if (!shipKind || shipKind() != kGhostShip) return false;
  TellPlayerUtf8("幽灵船不能肉搏");
  return true;
}

// The first forbidden item the role carries below its experience limit.
bool ForbiddenItemRefuses() {
  if (!qel_Role1) return false;
  for (const ForbiddenFightItem& f : kForbiddenFightItems) {
    if (!qel_Role1->TestItemCount(f.Code, 0, 1) || qel_Role1->FCombatExp >= f.ExperienceLimit)
      continue;
    std::string line = plat::Utf8ToGbk("你身上有");
    uint16_t index = 0;
    line += GetItemRecord(f.Code, index).Name.Text();
    line += plat::Utf8ToGbk(" 无法攻击别人");
    TellPlayer(line);
    return true;
  }
  return false;
}

// The training pills (练功丹, 内力练功丹) hold the player back from
// attacking others while either works.
bool TrainingPillWorks() {
  const TOwnRoleTimers t = OwnRoleTimers();
  const auto works = [](const KTime* pill) {
    return pill && pill->FRunning && !pill->IntervalExpired();
  };
  return works(t.TrainingPill) || works(t.InnerPowerPill);
}

}  // namespace

int32_t GetBattleTargetId(const Tqel_Man& man) {
  if (man.IsOwnMan || (qel_Mans && qel_Mans->MyRole == &man)) return -1;
  // State-icon kind 2 is the crossed swords of a man in a battle.
  if (StateIconKind(man) != 2) return -1;
  if (man.FAction == kManDown2 || man.FAction == kManDown3) return -1;
  const int32_t id = man.FGroup ? man.FLeaderID : man.FRoleID;
  const Tqel_Man* own = OwnFighter();
  if (id == cmd::OwnRoleId() || (own && own->FGroup && id == own->FLeaderID)) return -1;
  return id;
}

void Tqel_CommandForm::RunFightCommand(int32_t c) {
  const int32_t map = cmd::SceneMap();
  const int32_t ownId = cmd::OwnRoleId();
  switch (c) {
    case 2000:
      if (IsProtectedRoleId(ownId)) return;
      if (FightPlaceRefuses(map, "武林大会中无法PK")) return;
      if (HomeOrHeadquartersRefuses(map, IsHeadquartersMap(map) || map == 2885 || map == 9141))
        return;
      if (IsPrivateFightMap(map)) return TellPlayerUtf8("此处不能私自战斗");
      if (cmd::Refused(1) || OwnManInactive()) return;
      if (GhostShipRefuses() || ForbiddenItemRefuses()) return;
      cmd::ArmPick(kCursorAttack, &Tqel_CommandForm::PickAttackTarget);
      return;
    case 2002: {
      if (IsStaffRoleId(ownId)) return;
      if (!qel_SceneCtrl || qel_SceneCtrl->FSceneKind != kSceneKindBattle)
        return TellPlayerUtf8("非战斗中，不得执行本指令");
      const Tqel_Man* own = OwnFighter();
      if (own && own->FGroup) return TellPlayerUtf8("组队无法求救");
      if (qel_NowTime - FHelpCallTime < kHelpCallGapMs) return;
      uint8_t count = 0;
      std::array<int32_t, 256> ids{};
      if (qel_Mans) qel_Mans->CollectMenAround(count, ids);
      std::array<uint32_t, 256> wire{};
      for (uint8_t i = 0; i < count; ++i) wire[i] = static_cast<uint32_t>(ids[i]);
      if (qel_MsgSender) qel_MsgSender->SendCode109(count, wire.data());
      FHelpCallTime = qel_NowTime;
      return;
    }
    case 2003:
      if (IsProtectedRoleId(ownId)) return;
      if (map == 2700) return TellPlayerUtf8("比武场内只能切磋");
      if (IsNoFightMap(map)) return TellPlayerUtf8("此场景不能使用此指令");
      if (IsConferenceMap(map)) return TellPlayerUtf8("武林大会中无法叫战");
      if (map == 1802) return TellPlayerUtf8("监狱内无法战斗");
      if (HomeOrHeadquartersRefuses(map, IsHeadquartersMap(map))) return;
      if (IsPrivateFightMap(map)) return TellPlayerUtf8("此处不能私自战斗");
      if (OwnManInactive() || cmd::Refused(7)) return;
      cmd::ArmPick(kCursorChallenge, &Tqel_CommandForm::PickChallengeTarget);
      return;
    case 2004:
      if (IsConferenceMap(map)) return TellPlayerUtf8("武林大会中无法切磋");
      if (IsNoFightMap(map)) return TellPlayerUtf8("此场景不能使用此指令");
      if (cmd::Refused(2) || IsProtectedRoleId(ownId)) return;
      ShowSparModeList();
      return;
    case 2005:
    case 2006:
      if (IsStaffRoleId(ownId)) return;
      if (IsConferenceMap(map)) return TellPlayerUtf8(c == 2005 ? "武林大会中无法交战" : "武林大会中无法参战");
      if (HomeOrHeadquartersRefuses(map, IsHeadquartersMap(map))) return;
      cmd::ArmPick(c == 2005 ? kCursorJoinSides : kCursorJoin,
                   &Tqel_CommandForm::DispatchBattlePick);
      return;
    case 2007:
      // Staff may watch any battle but those of the no-fight maps.
      if (ownId > kRoleIdRanges.Staff.Last &&
          HomeOrHeadquartersRefuses(map, IsHeadquartersMap(map)))
        return;
      if (IsNoFightMap(map)) return TellPlayerUtf8("此场景不能使用此指令");
      cmd::ArmPick(kCursorWatch, &Tqel_CommandForm::DispatchBattlePick);
      return;
    default:
      return;
  }
}

void Tqel_CommandForm::PickAttackTarget() {
  if (HoveredNothing()) return;
  if (cmd::SceneMap() == 66) return TellPlayerUtf8("港口禁止战斗");
  const int kind = qel_Cursor ? qel_Cursor->Kind : 0;
  if (Tqel_Man* man = HoveredMan()) {
    if (kind != kCursorForceAttack) return;
    if (man->FEscort && IsRobbableCart(*man->FEscort) && CartRobberyRefused()) return;
    const int32_t map = cmd::SceneMap();
    if (IsInnMap(map)) return TellPlayerUtf8("客栈内无法攻击");
    if (cmd::OneOf(map, {1312, 1315, 2804, 2827, 3312, 3315, 8107, 8116, 8117, 8122}) ||
        cmd::In(map, 10710, 10713))
      return TellPlayerUtf8("该场景无法攻击");
    if (cmd::InCompetition()) return TellPlayerUtf8("比赛中无法PK其他玩家");
    const int32_t id = GetAttackTargetId(*man);
    if (id == -1) return;
    if (map == 1801) return AttackConfirmed(true, id);
    cmd::ResetCursor();
    if (qel_OKCancelForm) {
      Tqel_CommandForm* panel = this;
      qel_OKCancelForm->Ask(id, plat::Utf8ToGbk("PK其它玩家会有严重后果，确定要攻击吗？"),
                            [panel](bool ok, int32_t tag) { panel->AttackConfirmed(ok, tag); });
    }
    return;
  }
  if (Tqel_NPC* npc = HoveredNpc()) {
    if (cmd::In(npc->FCode, 60028, 60063)) return;
    const int32_t ownSect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
    if (ownSect != 0 && npc->FSect == ownSect) {
      if (kind != kCursorForceAttack) return;
      StopOwnMan();
      if (qel_OKCancelForm) {
        Tqel_CommandForm* panel = this;
        qel_OKCancelForm->Ask(
            npc->FNpcNo, plat::Utf8ToGbk("PK同门派NPC会有严重后果，确定要攻击吗？"),
            [panel](bool ok, int32_t tag) { panel->AttackNpcConfirmed(ok, tag); });
      }
      return;
    }
    if (kind != kCursorForceAttack && kind != kCursorAttack) return;
    if (!cmd::In(npc->FSect, 10, 40) && !cmd::In(npc->FSect, 56, 64)) return;
    cmd::ResetCursor();
    if (npc->FCode < kLeastNpcTarget) return;
    RequestFight(npc->FCode, kBattleAttack, 1, 0, 0, static_cast<uint16_t>(npc->FNpcNo));
    return;
  }
  if (Tqel_Hunter* monster = HoveredMonster()) {
    monster->HitWithCursor();
    return;
  }
  // The attack on a cart is an attack on the man it follows.
  Tqel_Car* car = HoveredCar();
  if (!car || !IsRobbableCart(*car) || CartRobberyRefused()) return;
  if (cmd::OneOf(cmd::SceneMap(), {1309, 3309, 3320})) return TellPlayerUtf8("客栈内无法攻击");
  if (cmd::InCompetition()) return TellPlayerUtf8("比赛中无法PK其他玩家");
  const int32_t id = car->GetAttackTargetId();
  if (id == -1) return;
  cmd::ResetCursor();
  if (qel_OKCancelForm) {
    Tqel_CommandForm* panel = this;
    qel_OKCancelForm->Ask(id, plat::Utf8ToGbk("是否要劫走玩家的镖?"),
                          [panel](bool ok, int32_t tag) { panel->AttackConfirmed(ok, tag); });
  }
}

void Tqel_CommandForm::AttackConfirmed(bool ok, int32_t id) {
  if (!ok) return;
  Tqel_Man* man = ManInView(id);
  if (!man || StateIconKind(*man) != 0) return;
  if (IsMerchantFigure(man->GetFigureKind())) return TellPlayerUtf8("无法攻击商人");
  if (TrainingPillWorks()) return TellPlayerUtf8("药效期间内，不得PK其他玩家");
  if (!qel_Mans || !qel_Mans->CanWalkToMan(id)) return;
  StopOwnMan();
  cmd::ResetCursor();
  RequestFight(id, kBattleAttack, 1, 1, 0, 0);
}

void Tqel_CommandForm::AttackNpcConfirmed(bool ok, int32_t npcNo) {
  if (!ok) return;
  const int32_t code =
      qel_NPCManager ? qel_NPCManager->FindCodeByNo(static_cast<int16_t>(npcNo)) : -1;
  if (code == -1) return;
  cmd::ResetCursor();
  if (code < kLeastNpcTarget) return;
  StopOwnMan();
  RequestFight(code, kBattleAttack, 1, 0, 0, static_cast<uint16_t>(npcNo));
}

void Tqel_CommandForm::PickChallengeTarget() {
  if (cmd::SceneMap() == 66) return TellPlayerUtf8("港口禁止战斗");
  Tqel_Man* man = HoveredMan();
  if (!man) return;
  if (IsInnMap(cmd::SceneMap())) return TellPlayerUtf8("客栈内无法攻击");
  const int32_t id = GetAttackTargetId(*man);
  if (id == -1) return;
  if (IsMerchantFigure(man->GetFigureKind())) return TellPlayerUtf8("无法对商人进行叫战");
  StopOwnMan();
  cmd::ResetCursor();
  RequestFight(id, kBattleChallenge, 1, 1, 0, 0);
}

void Tqel_CommandForm::DispatchBattlePick() {
  switch (qel_Cursor ? qel_Cursor->Kind : 0) {
    case kCursorChallenge:
      return PickChallengeTarget();
    case kCursorForceAttack:
      return PickAttackTarget();
    case kCursorJoin:
      return PickJoinTarget();
    case kCursorWatch:
      return PickWatchTarget();
    case kCursorJoinSides:
      return PickMultiJoinTarget();
    default:
      return;
  }
}

void Tqel_CommandForm::PickJoinTarget() {
  PickBattleTarget(kBattleJoin);
}

void Tqel_CommandForm::PickWatchTarget() {
  PickBattleTarget(kBattleWatch);
}

void Tqel_CommandForm::PickMultiJoinTarget() {
  PickBattleTarget(kBattleJoinSides);
}

void Tqel_CommandForm::PickBattleTarget(uint8_t battleKind) {
  Tqel_Man* man = HoveredMan();
  if (!man) return;
  const int32_t id = GetBattleTargetId(*man);
  if (id == -1) return;
  StopOwnMan();
  cmd::ResetCursor();
  if (battleKind == kBattleWatch)
    RequestFight(id, kBattleWatch, 0, 1, 2, 0);
  else
    RequestFight(id, battleKind, 1, 1, 0, 0);
}
