// The hero battle panel's input: the command and skill buttons, the
// ability menu, the item slots, the letter keys and the per-frame hand-over
// of the chosen command to the battle. Everything acts only for the own
// hero; while another participant is watched clicks and keys do nothing.
#include <string>

#include "battle/battle_hero.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/ground/ground_shared.h"
#include "world/rules/kongfu_timing.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kHeroKindInput = 19;
constexpr int32_t kPlainAttack = 801201;

bool BattleRuns() {
  return ZarnFight && qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle;
}
bool HeroBattleRuns() {
  return BattleRuns() && Zarn().FBattleKind == kHeroKindInput;
}

void SendRaw(const std::string& body) {
  if (qel_Commute) qel_Commute->Send(body);
}

// The own unit's cell on the battle grid; (0, 0) outside battles.
void OwnCell(int& major, int& minor) {
  major = minor = 0;
  if (!ZarnFight) return;
  major = ZarnFight->FSide1Units[0].CellMajor;
  minor = ZarnFight->FSide1Units[0].CellMinor;
}

// The bases where the panel refuses fighting input: the mouse's table, and
// the keys' (wider on map 17339).
bool InSafeArea(bool forKeys) {
  int major = 0, minor = 0;
  OwnCell(major, minor);
  switch (DotaOwnMap()) {
    case 17128:
      return major == 27 && minor >= 59 && minor <= 63;
    case 17129:
      return major == 88 && minor >= 54 && minor <= 58;
    case 17339:
      if (!forKeys) return major >= 98;
      return (major == 112 && minor >= 63 && minor <= 69) ||
             (major >= 106 && major <= 112 && minor >= 57 && minor <= 75);
    default:
      return false;
  }
}

// The click that cancels the battle's pending command.
void CancelClick(int32_t x, int32_t y) {
  if (ZarnFight) ZarnFight->MouseClick(x, y, 1);
}

void RunBattleCommand() {
  if (ZarnFight) ZarnFight->RunCommand(true);
}

void SendLearn(uint8_t skill) {
  SendRaw(std::string{'\xD1', '\x0B', static_cast<char>(skill)});
}

}  // namespace

void Tdosk_Warkind_19_Form::ClearCellMarks() {
  if (!ZarnFight) return;
  for (BattleCell& c : ZarnFight->FCells) c.AreaMark = 0;
  ZarnFight->FHudAreaMarked = 0;
}

bool Tdosk_Warkind_19_Form::HasInnerPowerFor(int slot) {
  const TDotaPlayerRec* p = Shown();
  if (!p || slot < 1 || slot > 4) return false;
  if (p->FInnerPower >= FSkillSlots[static_cast<size_t>(slot - 1)].FCost) return true;
  PostNoticeUtf8("内力不足,无法使用");
  return false;
}

bool Tdosk_Warkind_19_Form::IsSkillReady(int slot) const {
  if (slot < 1 || slot > 4) return false;
  const TWarkind19SkillSlot& s = FSkillSlots[static_cast<size_t>(slot - 1)];
  if (s.FLastUse != 0 && qel_NowTime - s.FLastUse <= uint32_t{s.FCooldown} * 1000) return false;
  if (!HeroBattleRuns() || !IsInBattleNow()) return false;
  for (const Human& u : ZarnFight->FSide1Units)
    if (u.Side == 1) return u.Active != 0;
  return false;
}

void Tdosk_Warkind_19_Form::ArmAttack(int32_t x, int32_t y, bool byMouse) {
  if (DotaGroupOf(DotaOwnMap()) == TDotaGroup::B || FCommandMode == 1) return;
  if (InSafeArea(!byMouse)) {
    if (byMouse && DotaOwnMap() == 17339) PostNoticeUtf8("安全区域范围攻击无效");
    return;
  }
  const TDotaPlayerRec* p = Shown();
  const TDotaHeroRec* hero = p ? DotaHero(p->FHero) : nullptr;
  ClearCellMarks();
  CancelClick(x, y);
  if (ZarnFight) {
    ZarnFight->FSelectedCommand = 3;
    ZarnFight->FCommandId = kPlainAttack;
    ZarnFight->FCommandTarget = 8;
    ZarnFight->FCommandRange = hero ? hero->FAttackRange : 0;
    ZarnFight->FCommandValue = 1;
  }
  FCommandMode = 1;
  RunBattleCommand();
}

void Tdosk_Warkind_19_Form::MoveCommand(int32_t x, int32_t y) {
  ClearCellMarks();
  FCommandMode = 2;
  CancelClick(x, y);
  FCommandMode = 0;
}

void Tdosk_Warkind_19_Form::StopCommand(int32_t x, int32_t y) {
  if (FCommandMode == 2) return;
  ClearCellMarks();
  CancelClick(x, y);
  FCommandMode = 2;
}

void Tdosk_Warkind_19_Form::OpenAbilityMenu(bool safeAreaRules) {
  const TDotaPlayerRec* p = Shown();
  if (!p || p->FSkillPoints == 0) return;
  if (safeAreaRules && InSafeArea(false)) {
    const uint16_t map = DotaOwnMap();
    if (map == 17128 || map == 17129) FAbilityMenu = 1;
    return;
  }
  for (int j = 1; j <= 4; ++j) {
    const uint8_t level = p->FSkillLevels[static_cast<size_t>(j - 1)];
    LoadSkillLevel(j, level == 0 ? 1 : level);
  }
  FAbilityMenu = 1;
}

void Tdosk_Warkind_19_Form::SelectSkill(int k, int32_t x, int32_t y) {
  const TWarkind19SkillSlot& s = FSkillSlots[static_cast<size_t>(k - 1)];
  if (s.FSkillLevel == 0 || s.FKind != 2) return;
  if (!HasInnerPowerFor(k) || !IsSkillReady(k)) return;
  ClearCellMarks();
  FSelectedSkill = static_cast<uint8_t>(k);
  FCommandMode = 2;
  if (ZarnFight && ZarnFight->FSelectedCommand != 0) CancelClick(x, y);
  FCommandMode = 3;
}

void Tdosk_Warkind_19_Form::LearnSkill(int k) {
  const TDotaPlayerRec* p = Shown();
  if (!p) return;
  const TWarkind19SkillSlot& s = FSkillSlots[static_cast<size_t>(k - 1)];
  if (s.FRequiredLevel == 0 || p->FLevel < s.FRequiredLevel || p->FSkillPoints == 0) return;
  SendLearn(static_cast<uint8_t>(k));
  FAbilityMenu = 0;
}

void Tdosk_Warkind_19_Form::TakeAllAbility() {
  const TDotaPlayerRec* p = Shown();
  if (!p || p->FSkillPoints == 0) return;
  if (DotaGroupOf(DotaOwnMap()) == TDotaGroup::B && p->FLevel < 2) {
    FAbilityMenu = 0;
    return;
  }
  if (p->FAllAbility < 15)
    SendLearn(5);
  else
    PostNoticeUtf8("「全能力」投点已达上限！");
  FAbilityMenu = 0;
}

void Tdosk_Warkind_19_Form::UseItemAt(int32_t x, int32_t y) {
  const TDotaPlayerRec* p = Shown();
  if (!p) return;
  for (int k = 1; k <= 6; ++k) {
    const int32_t m = (k - 1) % 3 + 1;
    const int32_t top = k <= 3 ? 486 : 532;
    if (!(x >= 481 + 36 * m && x < 517 + 36 * m && y >= top && y < top + 36)) continue;
    const TDotaItemSlot& s = p->FItems[static_cast<size_t>(k - 1)];
    if (s.FItem == 0 || s.FCount >= 199) continue;
    if (s.FItem == 32229) {
      // Aimed at the mini-map: the battle's next click there sends the use.
      ClearCellMarks();
      CancelClick(x, y);
      FCommandMode = 2;
      FMapItemSlot = static_cast<uint8_t>(k);
      PostNoticeUtf8("请点选「小地图」");
      return;
    }
    std::string body{'\xD1', '\x06', static_cast<char>(k)};
    lebytes::PutU16(body, s.FItem);
    lebytes::PutI32(body, DotaOwnId());
    SendRaw(body);
    return;
  }
}

void Tdosk_Warkind_19_Form::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!ShowsOwnHero()) return;
  const bool battle = BattleRuns();
  if (FAbilityMenu == 0) {
    for (int i = 1; i <= 4 && battle; ++i) {
      if (!(x >= 605 + 38 * i && x < 643 + 38 * i && y >= 482 && y < 520)) continue;
      switch (i) {
        case 1:
          ArmAttack(x, y, true);
          break;
        case 2:
          MoveCommand(x, y);
          break;
        case 3:
          StopCommand(x, y);
          break;
        default:
          OpenAbilityMenu(true);
          break;
      }
      return;
    }
    for (int i = 1; i <= 4 && battle; ++i) {
      if (!(x >= 605 + 38 * i && x < 643 + 38 * i && y >= 530 && y < 568)) continue;
      if (!InSafeArea(false)) SelectSkill(i, x, y);
      return;
    }
    UseItemAt(x, y);
    return;
  }
  if (InSafeArea(false) || (DotaGroupOf(DotaOwnMap()) == TDotaGroup::B && !battle)) return;
  for (int s = 1; s <= 4; ++s) {
    if (!(x >= 605 + 38 * s && x < 643 + 38 * s && y >= 482 && y < 520)) continue;
    LearnSkill(s);
    return;
  }
  if (x >= 643 && x < 681 && y >= 530 && y < 568) {
    TakeAllAbility();
    return;
  }
  if (x >= 757 && x < 795 && y >= 530 && y < 568) {
    FAbilityMenu = 0;
    return;
  }
  UseItemAt(x, y);
}

void Tdosk_Warkind_19_Form::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  if (!HeroBattleRuns() || !(x >= 516 && x < 621 && y >= 484 && y < 559)) return;
  const TDotaPlayerRec* p = Shown();
  if (!p) return;
  for (int k = 1; k <= 6; ++k) {
    const int32_t m = (k - 1) % 3 + 1;
    const int32_t top = k <= 3 ? 486 : 532;
    if (!(x >= 481 + 36 * m && x < 517 + 36 * m && y >= top && y < top + 36)) continue;
    const TDotaItemSlot& s = p->FItems[static_cast<size_t>(k - 1)];
    if (s.FItem == 0) return;
    FDropCount = s.FCount;
    if (!qel_OKCancelForm) return;
    const std::string prompt =
        plat::Utf8ToGbk("确定丢弃『") + GroundItemName(s.FItem) + plat::Utf8ToGbk("』？");
    qel_OKCancelForm->Ask(s.FItem, prompt,
                          [this](bool ok, int32_t item) { DropItemConfirmed(ok, item); });
    return;
  }
}

void Tdosk_Warkind_19_Form::DropItemConfirmed(bool ok, int32_t item) {
  if (!ok || !HeroBattleRuns() || !ShowsOwnHero() || !ZarnFight) return;
  const TDotaPlayerRec* p = Shown();
  uint8_t slot = 0;
  for (int k = 1; k <= 6 && slot == 0; ++k) {
    const TDotaItemSlot& s = p->FItems[static_cast<size_t>(k - 1)];
    if (s.FItem == item && s.FCount == FDropCount) slot = static_cast<uint8_t>(k);
  }
  // The own cell, or else the first free cell of the five diagonal steps
  // towards lower coordinates; nothing when none is free.
  TZarn_Fight& f = *ZarnFight;
  int major = 0, minor = 0;
  OwnCell(major, minor);
  auto free = [&f](int m, int n) {
    if (m < 0 || n < 0 || m > 250 || n > 250 || !f.Area(m, n).InArea) return false;
    for (const Human* list : {f.FSide1Units, f.FSide2Units})
      for (int i = 0; i < kBattleUnitSlots; ++i)
        if (list[i].Active && !list[i].Dead && list[i].CellMajor == m && list[i].CellMinor == n &&
            !(list == f.FSide1Units && i == 0))
          return false;
    return true;
  };
  int dm = -1;
  if (free(major, minor)) {
    dm = 0;
  } else {
    for (int i = 1; i <= 5 && dm < 0; ++i)
      if (free(major - i, minor - i)) dm = i;
  }
  if (dm < 0) return;
  std::string body{'\xD1', '\x05', static_cast<char>(slot)};
  lebytes::PutU16(body, static_cast<uint16_t>(item));
  lebytes::PutU16(body, static_cast<uint16_t>(major - dm));
  lebytes::PutU16(body, static_cast<uint16_t>(minor - dm));
  SendRaw(body);
}

void Tdosk_Warkind_19_Form::HandleHotKey(int key) {
  if (!ShowsOwnHero()) return;
  static constexpr char kSkillKeys[] = {'S', 'D', 'F', 'G'};
  int skill = 0;
  for (int k = 1; k <= 4; ++k)
    if (key == kSkillKeys[k - 1]) skill = k;
  if (HeroBattleRuns() && InSafeArea(true) && (key == 'A' || key == 'O' || skill != 0)) return;
  if (FAbilityMenu == 0) {
    switch (key) {
      case 'A':
        ArmAttack(0, 0, false);
        return;
      case 'B':
        StopCommand(0, 0);
        return;
      case 'W':
        MoveCommand(0, 0);
        return;
      case 'O':
        OpenAbilityMenu(false);
        return;
      default:
        break;
    }
    if (skill != 0) SelectSkill(skill, 0, 0);
    return;
  }
  if (skill != 0) {
    LearnSkill(skill);
    FAbilityMenu = 0;
  } else if (key == 'I') {
    TakeAllAbility();
  }
}

void Tdosk_Warkind_19_Form::CancelAbilityMenu() {
  if (ShowsOwnHero() && FAbilityMenu == 1) FAbilityMenu = 0;
}

void Tdosk_Warkind_19_Form::SkillUsed(int32_t skillId) {
  const TDotaPlayerRec* own = DotaPlayer(FHeroSlot);
  for (int k = 1; k <= 4 && own; ++k) {
    const TDotaSkillLevelRec* l = DotaSkillLevel(own->FHero, k, 1);
    if (l && l->FSkillId == skillId) {
      // 0 stands for never used.
      FSkillSlots[static_cast<size_t>(k - 1)].FLastUse = qel_NowTime == 0 ? 1 : qel_NowTime;
      break;
    }
  }
  if (DotaOwnMap() < 17011) {
    ClearCellMarks();
    FCommandMode = 2;
    CancelClick(0, 0);
    FCommandMode = 1;
  }
  if (skillId == 4132) {
    ClearCellMarks();
    HandleHotKey('D');
  }
}

void Tdosk_Warkind_19_Form::HandOverCommand(const TDotaPlayerRec& p, uint16_t) {
  if (!BattleRuns()) return;
  TZarn_Fight& fight = *ZarnFight;
  switch (FCommandMode) {
    case 0:
      fight.FSelectedCommand = 1;
      RunBattleCommand();
      break;
    case 1: {
      if (fight.FRepeatOn != 0) break;
      const TDotaHeroRec* hero = DotaHero(p.FHero);
      fight.FHudArmed = 1;
      fight.FSelectedCommand = 3;
      fight.FCommandId = kPlainAttack;
      fight.FCommandTarget = 8;
      fight.FCommandRange = hero ? hero->FAttackRange : 0;
      fight.FCommandValue = 1;
      RunBattleCommand();
      break;
    }
    case 3: {
      if (FSelectedSkill < 1 || FSelectedSkill > 4 || fight.FRepeatOn != 0) break;
      const TWarkind19SkillSlot& s = FSkillSlots[static_cast<size_t>(FSelectedSkill - 1)];
      fight.FHudArmed = 1;
      fight.FSelectedCommand = 3;
      fight.FCommandId = s.FSkillId * 100 + 1;
      if (s.FTargetKind == 2)
        fight.FCommandTarget = 1;
      else if (s.FTargetKind == 3)
        fight.FCommandTarget = 8;
      else if (s.FTargetKind <= 1)
        fight.FCommandTarget = 4;
      fight.FCommandRange = s.FRange;
      const int32_t id = s.FSkillId;
      if (id == 4110 || id == 4126 || id == 4089 || id == 4091 || id == 4062) {
        fight.FCommandValue = 0;
      } else {
        const TDotaSkillLevelRec* l = DotaSkillLevel(p.FHero, FSelectedSkill, s.FSkillLevel);
        const int32_t v = l ? l->FCastParam : 0;
        fight.FCommandValue = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
      }
      RunBattleCommand();
      break;
    }
    default:
      break;
  }
}
