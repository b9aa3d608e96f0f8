// Running a battle command: the checks (each refusal with its notice), the
// commands that act at once (defend, dodge, rest, flee, auto, the special
// effects) and arming the aimed ones with the action profile and the move or
// range field.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/shell/game_set.h"
#include "battle/battle_class_table.h"
#include "battle/battle_messages.h"
#include "battle/battle_hero.h"
#include "battle/battle_own_role.h"
#include "battle/battle_special_cells.h"
#include "battle/zarn.h"
#include "battle/battle_util.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "features/growth/wugon_form.h"
#include "gui/qel_menu_handler.h"
#include "foundation/tables/game_tables.h"
#include "foundation/tables/item_table.h"
#include "net/battle_wire.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "windows/hud/control_form.h"
#include "windows/hud/info_form.h"
#include "windows/items/item_form.h"
#include "windows/hud/sys_form.h"
#include "world/world_services.h"
#include "world/role/role.h"
#include "world/rules/battle_rules.h"
#include "world/rules/kongfu_timing.h"
#include "world/rules/shortcut_page_rules.h"

using battleutil::In;
using battleutil::IsGunInHand;

namespace {

// Status counters of a unit.
enum : int {
  kInternalInjury = 2,
  kParalysis = 3,
  kQiDeviation = 4,
  kSealedPoints = 6,
  kBleeding = 8,
  kComa = 9,
  kConfusion = 10,
  kFracture = 23,
};

// The text of a button that holds no entry, from the game's table.
std::string MissingEntryText(int kind) {
  return AutoBattleArtRefusals.HasPosition(kind - 2)
             ? plat::GbkToUtf8(AutoBattleArtRefusals.At(kind - 2))
             : std::string();
}

constexpr int32_t kScreenW = 800;
constexpr int32_t kScreenH = 600;
// The worn charm that lets its wearer flee from any cell.
constexpr uint16_t kEscapeCharm = 26029;

bool ArenaBattle(const TZarn_Fight& f) {
  return In(f.FBattleType, {5, 11, 13, 15}) || (f.FBattleMap >= 9601 && f.FBattleMap <= 9603);
}

bool SectContestMap(uint16_t scene) {
  return (scene >= 1706 && scene <= 1715) || scene == 1717 || scene == 1718;
}

void SendOrder(uint8_t code) {
  SendBattleOrder(code, 0, 0);
}

// The own role's jing and shen as fractions of their maxima.
bool RestAllowed() {
  if (!qel_Role1) return true;
  const Tqel_Role& r = *qel_Role1;
  // Multiplied out: jing / max >= 0.2 is 5 jing >= max.
  return 5 * static_cast<int32_t>(r.FJing) >= static_cast<int32_t>(r.FJingMax) &&
         5 * static_cast<int32_t>(r.FShen) >= static_cast<int32_t>(r.FShenMax);
}

// Puts a window's corner at the mouse, kept whole on the 800 x 600 screen,
// and shows and raises it.
void ShowAtMouse(Tqel_GrBasic* w, int32_t x, int32_t y) {
  if (!w) return;
  w->SetLeft(std::clamp(x, 0, std::max(0, kScreenW - w->Width)));
  w->SetTop(std::clamp(y, 0, std::max(0, kScreenH - w->Height)));
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(w)) {
    qel_MenuHandler->SetWindowVisible(w, true);
    qel_MenuHandler->SetFocus(w);
  } else {
    w->SetVisible(true);
  }
}

}  // namespace

bool TZarn_Fight::IsGaugeFull() const {
  return FSide1Units[0].Gauge >= 35;
}

int TZarn_Fight::MoveKind() const {
  if (FActiveCommand != 18 && !FSide1Units[0].Leaping) return 0;
  return battlerole::LightFootArt() == 1005 ? 2 : 1;
}

void TZarn_Fight::ComputeQinggongRange() {
  const uint16_t art = battlerole::LightFootArt();
  const int cls = art >= 9999 ? 1 : TLorn_KFManager::MoveClass(art);
  const int L = battlerole::KongfuLevel(art);
  Human& own = FSide1Units[0];
  int r = 0;
  auto band = [L](std::initializer_list<std::pair<int, int>> bands) {
    // (upper level, range) pairs from level 1; above 600 nothing.
    if (L < 1) return 0;
    for (const auto& [top, range] : bands)
      if (L <= top) return range;
    return 0;
  };
  switch (cls) {
    case 0:
      r = band({{30, 1}, {60, 2}, {600, 3}});
      break;
    case 1:
      r = band({{25, 1}, {50, 2}, {75, 3}, {600, 4}});
      break;
    case 2:
      r = band({{20, 2}, {50, 3}, {600, 4}});
      break;
    case 3:
      r = band({{20, 2}, {50, 3}, {75, 4}, {600, 5}});
      break;
    case 4:
      r = band({{20, 2}, {40, 3}, {60, 4}, {600, 5}});
      break;
    case 5:
      r = band({{20, 1}, {40, 2}, {60, 3}, {80, 4}, {99, 6}, {600, 8}});
      break;
    default:
      break;
  }
  // The slowing effect item worn halves the reach (a reach of 1 stays).
  if (qel_StageValueService && qel_StageValueService->EffectItemSlowed() && r > 1) r /= 2;
  own.QinggongRange = static_cast<uint8_t>(r);
}

void TZarn_Fight::RemarkCommandArea() {
  const Human& own = FSide1Units[0];
  if (FActiveCommand == 1) {
    BuildMoveField(own.CellMajor, own.CellMinor, own.Side, 0, own.MoveRange);
    RefreshHighlights(1, 0);
  } else if (FActiveCommand == 18) {
    BuildMoveField(own.CellMajor, own.CellMinor, own.Side, 1, own.MoveRange);
    RefreshHighlights(8, 0);
  }
}

void TZarn_Fight::CancelCommand() {
  if (FJoinMode != 6) FPromptCommand = 1;
  FActiveCommand = 0;
  FCurrentCommand.MenuLevel = 0;
  RefreshHighlights(3, 0);
  FCommandFlag = 0;
}

int TZarn_Fight::FindAmmo(int art, uint16_t& item, uint16_t& value, uint8_t& grade,
                          uint8_t& count) {
  if (!qel_Role1) return 2;
  Tqel_Role& role = *qel_Role1;
  BagEntry* bag = role.Bag(1);
  if (art == 3941 || art == 3942) {
    const uint16_t want = art == 3941 ? 16050 : 16051;
    for (int i = 0; i < kBagSize; ++i)
      if (bag[i].ItemCode == want) {
        item = want;
        value = bag[i].Value;
        grade = bag[i].Grade;
        count = 1;
        return 0;
      }
    return 1;
  }
  const int skill = battlerole::HiddenWeaponSkill();
  count = static_cast<uint8_t>((skill + battlerole::KongfuLevel(art)) / 10 + 1);
  uint16_t specific = 0;
  if (art == 1331 || art == 1337)
    specific = 33814;
  else if (art == 2509)
    specific = 16016;
  else if (art == 3309)
    specific = 16013;
  else if (art == 3607 || art == 3613 || art == 3616)
    specific = 16020;
  else if (art == 3833)
    specific = 16017;
  if (specific == 0) {
    for (int i = 0; i < kBagSize; ++i) {
      const uint16_t c = bag[i].ItemCode;
      const bool generic = (c >= 16001 && c <= 16012) || c == 16014 || c == 16015 || c == 16018 ||
                           c == 16019 || (c >= 16021 && c <= 16032);
      if (generic && battlerole::ItemSkillRequirement(c) <= skill) {
        item = c;
        value = bag[i].Value;
        grade = battlerole::ItemGrade(c);
        return 0;
      }
    }
    return 2;
  }
  role.CompactBags();
  for (int i = 0; i < kBagSize; ++i) {
    if (bag[i].ItemCode != specific || battlerole::ItemSkillRequirement(specific) > skill) continue;
    uint16_t needLevel = 0;
    const uint16_t needArt = battlerole::ItemRequiredArt(specific, needLevel);
    if (needArt != 0) {
      const bool knows = battlerole::KongfuLevel(needArt) >= needLevel ||
                         (needArt == 3607 && battlerole::KongfuLevel(3616) >= needLevel);
      if (!knows) continue;
    }
    item = specific;
    value = bag[i].Value;
    grade = bag[i].Grade;
    count = 1;
    return 0;
  }
  return 2;
}

bool TZarn_Fight::SelectAmmo(int art) {
  uint16_t item = 0, value = 0;
  uint8_t grade = 0, count = 0;
  const int result = FindAmmo(art, item, value, grade, count);
  if (result == 2) {
    if (art != 3941 && art != 3942 && art < 8000) PostNoticeUtf8("暗器数量不足");
    return false;
  }
  if (result == 1) return false;
  Human& own = FSide1Units[0];
  own.AmmoItem = item;
  own.AmmoValue = value;
  own.AmmoGrade = grade;
  own.AmmoCount = count;
  own.AmmoIndex = battlerole::ItemIndex(item);
  own.AmmoClass = battlerole::ItemClass(item);
  return true;
}

void TZarn_Fight::ReturnUnusedAmmo() {
  Human& own = FSide1Units[0];
  if (own.ActionState != 0 || !IsGaugeFull() || Zarn().FInputLock) return;
  if (In(own.AmmoClass, {6, 18, 19, 20, 32})) {
    if (own.AmmoClass != 6 && own.AmmoItem != 16050 && own.AmmoItem != 16051 && qel_Role1) {
      // On the kill-count maps the ammunition was taken from the saved
      // pages, so one entry goes back there; elsewhere into the bag.
      if (IsKillCountMap())
        AddToShortcutPages(static_cast<int16_t>(own.AmmoItem), static_cast<int16_t>(own.AmmoValue),
                           own.AmmoGrade);
      else
        for (int i = 0; i < own.AmmoCount; ++i)
          qel_Role1->AddItem(own.AmmoItem, own.AmmoValue, own.AmmoGrade, 0);
    }
    ClearAmmunition(own);
  }
  if (FActiveCommand != 0) CancelCommand();
}

bool TZarn_Fight::CanUseCommand() {
  const int K = FActiveCommand;
  Human& own = FSide1Units[0];
  const uint16_t scene = battlerole::SceneMap();
  if (FJoinMode == 6) {
    PostNoticeUtf8("观战中无法使用");
    return false;
  }
  if (FDollEffect != 0 && In(K, {4, 5, 6, 16, 17, 19, 20})) {
    PostNoticeUtf8("绝学泥偶效用仍在,不得使用此指令");
    return false;
  }
  if (FTargetRule == 1 && FResultCode != 0 && own.Life <= 1 && ((K >= 2 && K <= 9) || K == 27)) {
    PostNoticeUtf8("胜败已定,无法使用此功能");
    return false;
  }
  if (scene == 1750 || scene == 1751) {
    if (K == 28) FKillCountShown ^= 1;
    if (K == 28 || K == 29) return false;
  }
  if (In(own.AmmoItem, {28267, 28268, 28271, 28272, 28331, 30004})) return true;
  switch (FBattleType) {
    case 5:
      if (own.RestrictMode == 1 || own.RestrictMode == 2) return true;
      break;
    case 10:
      if (K == 4 && SectContestMap(scene)) return false;
      break;
    case 11:
    case 13: {
      const int roleKind = BattleClassOf(own.TransformIndex).RoleKind;
      if (K == 3 && roleKind >= 3 && roleKind <= 6) {
        PostNoticeUtf8("只有攻击型,防御型角色可以使用");
        return false;
      }
      if (K == 4 && In(roleKind, {1, 2, 6})) {
        PostNoticeUtf8("只有暗器型角色可以使用");
        return false;
      }
      if (K == 6 && roleKind >= 1 && roleKind <= 5) {
        PostNoticeUtf8("只有医疗型角色可以使用");
        return false;
      }
      if (K >= 3 && K <= 6 && (FBattleType == 11 ? own.InnerPower <= 0 : own.InnerPower < 10)) {
        PostNoticeUtf8("内力不足,无法使用");
        return false;
      }
      if (K == 27) {
        PostNoticeUtf8("无法使用绝学");
        return false;
      }
      break;
    }
    case 14:
      // On that map the control window's lock refuses the rest as well.
      if (FBattleMap == 211400 && ((K >= 2 && K <= 13) || (K >= 15 && K <= 21) || K == 27 ||
                                   (qel_ControlForm && qel_ControlForm->FLockFlag == 1)))
        return false;
      break;
    case 19:
      return true;
    case 23:
    case 31:
      if (K == 4 || K == 16) return false;
      break;
    case 26:
      if (K == 34) {
        const int m = FCommandPanelMode + 1;
        std::string body{static_cast<char>(0x31), static_cast<char>(0x97)};
        body.push_back(static_cast<char>(m >= 3 ? 0 : m));
        battlerole::SendRaw(body);
        return false;
      }
      if (K != 1 && specialcells::IsGateLineCell(FBattleMap, own.CellMajor, own.CellMinor))
        return false;
      break;
    default:
      break;
  }
  if (ArenaBattle(*this)) {
    if (FStructureLost && In(K, {2, 3, 4, 5, 10, 12, 16, 17, 18, 19, 20, 27})) {
      PostNoticeUtf8("总坛攻防结束,胜败已定,无法使用此功能");
      return false;
    }
    if (InSafeZone(own.CellMajor)) {
      if (In(K, {2, 3, 4, 5, 19, 20, 27})) {
        PostNoticeUtf8("安全区域中无法攻击");
        return false;
      }
      if (K == 16) {
        PostNoticeUtf8("安全区域内无法布阵");
        return false;
      }
      if (K == 17 && FCurrentCommand.Chosen[2] >= 4 && FCurrentCommand.Chosen[2] <= 6) {
        FCurrentCommand.Chosen[2] = 0;
        PostNoticeUtf8("安全区域中无法攻击");
        return false;
      }
    }
  }
  std::string text;
  const Tqel_Role* role = qel_Role1;
  const int jing = role ? role->FJing : 0, jingMax = role ? role->FJingMax : 0;
  const int shen = role ? role->FShen : 0, shenMax = role ? role->FShenMax : 0;
  switch (K) {
    case 4:
      if (FBattleType == 10 && SectContestMap(scene)) return false;
      break;
    case 5:
      if (jing < jingMax / 13 || shen < shenMax / 13 || jing < 20 || shen < 20)
        text = "精或神不足,无法使用";
      break;
    case 6:
      if (jing < jingMax / 6 || shen < shenMax / 6) text = "精或神不足,无法使用";
      break;
    case 8:
      if (ArenaBattle(*this) && own.HoldsTally) text = "持有虎符无法闪躲";
      break;
    case 9:
      if (own.Status[kBleeding] != 0) text = "流血状态无法使用";
      break;
    case 11:
      if (FBattleType == 5 || FBattleType == 11 || FBattleType == 13)
        text = plat::GbkToUtf8(AutoBattleRefusals.At(FBattleType - 4));
      break;
    case 16: {
      const TableStructure& b = FCommands[16];
      if (b.ArtCount > 0 && b.Arts[b.ArtCount].ArtId * 100 + 1 == own.FormationId) {
        text = "布阵己经完成";
      } else if (FFormationShown && own.FormationId == 0) {
        for (int i = 1; i < FSide1Count; ++i) {
          const Human& u = FSide1Units[i];
          if (u.Active && u.Side == own.Side && u.FormationId != 0) text = "此阵营己经有人布阵";
        }
      }
      break;
    }
    case 21:
      if (!role || role->FMercenaryIndex == 0) {
        PostNoticeUtf8("你没有携带佣兵");
        return false;
      }
      break;
    case 26:
      return false;
    case 27: {
      // The ultimate art on the button's last entry must be affordable at
      // its level: the rules answer why not.
      const TableStructure& b = FCommands[27];
      if (b.ArtCount > 0) {
        std::string why;
        CheckSpecialArtUse(b.Arts[b.ArtCount].ArtId, b.Arts[b.ArtCount].Level, why);
        if (!why.empty()) text = plat::GbkToUtf8(why);
      }
      break;
    }
    case 30:
    case 31:
    case 32:
    case 33:
      if (FEffectRunning[static_cast<size_t>(K - 29)]) text = "功效尚未结束无法使用";
      break;
    default:
      break;
  }
  if (In(K, {3, 4, 17, 18, 19}) &&
      (!role || role->FInnerPower <= 0 || (K == 18 && role->FInnerPower < 5)))
    text = "内力不足,无法使用";
  if (In(K, {3, 4, 5, 6, 16, 17, 18, 19, 27}) && FCommands[K].ArtCount == 0) {
    text = MissingEntryText(K);
    if (K != 16 && FBattleType == 10) text += ",门派比武须用限用武功";
  }
  if (!text.empty()) {
    const bool zoneType = FBattleType == 11 || FBattleType == 13 || FBattleType == 15;
    if (In(K, {3, 4, 6, 19, 27}) && zoneType) text.clear();
    if ((K == 3 || K == 19) && IsGunInHand(own.Weapon)) text.clear();
    if (K == 27 && !CanUseUniqueArt()) text.clear();
    if (!text.empty()) {
      PostNoticeUtf8(text);
      return false;
    }
  }
  if (own.Status[kParalysis] != 0)
    text = "麻痹状态下无法使用";
  else if (own.Status[kComa] != 0)
    text = "昏迷状态下无法使用";
  else if (own.Status[kConfusion] != 0)
    text = "混乱状态下无法使用";
  if (!text.empty() && ((K >= 2 && K <= 9) || (K >= 16 && K <= 20) || K == 27)) {
    if (!FAutoQiGathering) PostNoticeUtf8(text);
    return false;
  }
  if (own.Status[kInternalInjury] != 0 && In(K, {3, 9, 27})) text = "内伤状态无法使用";
  if (own.Status[kQiDeviation] != 0 && In(K, {3, 9, 17, 27})) text = "走火入魔状态无法使用";
  if (own.Status[kSealedPoints] != 0 && In(K, {2, 3, 4, 5, 6, 7, 8, 9, 16, 18, 19, 20, 27}))
    text = "封穴状态下无法使用";
  if (own.Status[kFracture] > 150 && In(K, {2, 3, 4, 6, 16, 17, 18, 19, 27}))
    text = "骨折状态无法使用";
  if (!text.empty()) {
    PostNoticeUtf8(text);
    return false;
  }
  return true;
}

namespace {

// Arms the own unit with entry n of the button of the command in effect.
void ArmWithArt(TZarn_Fight& f, int entry, bool plainField) {
  Human& own = f.FSide1Units[0];
  const TableStructure& b = f.FCommands[f.FActiveCommand];
  const int32_t art = b.Arts[std::clamp(entry, 0, kCommandArtSlots - 1)].ArtId;
  own.ActionCode = art * 100 + TLorn_KFManager::GetOwnSkillGrade(art);
  own.ArtLevel = battlerole::KongfuLevel(art);
  f.ComputeActionProfile(false, 0);
  if (plainField)
    f.BuildPlainRangeField(own.CellMajor, own.CellMinor, own.Side, own.RangeShape, own.AttackRange);
  else
    f.BuildRangeField(own.CellMajor, own.CellMinor, own.Side, own.RangeShape, own.AttackRange);
  f.RefreshHighlights(2, 0);
  f.RefreshHighlights(5, 0);
}

}  // namespace

void TZarn_Fight::RunCommand(bool showNotice) {
  Human& own = FSide1Units[0];
  const int selected = FSelectedCommand;
  // Commands act only while the server has granted the own unit its action;
  // without it the command returns at once (no pause on the frame thread).
  const bool inBattle = IsInBattleNow();
  if (inBattle && !(selected >= 12 && selected <= 15) && own.ActionGranted == 0) return;
  if (own.SectPoints == 50) own.QiGathering = 0;
  bool gunPass = false;
  if (own.ID == battlerole::RoleId() && IsGunInHand(own.Weapon)) {
    if (selected == 3) {
      own.QiGathering = 0;
      gunPass = true;
    } else if (selected == 2) {
      PostNoticeUtf8("火枪,无法用于(一般攻击)");
      return;
    }
  }
  if (!gunPass && own.QiGathering == 1) {
    PostNoticeUtf8("门技集气状态中..");
    return;
  }
  if (FBattleType == 19 && selected >= 12 && selected <= 33) return;
  FActiveCommand = static_cast<uint8_t>(selected);
  if (!CanUseCommand()) {
    CancelRepeat();
    FActiveCommand = 0;
    FCurrentCommand.RepeatPending = 0;
    return;
  }
  if (selected >= 1 && selected < kBattleCommandSlots && FCommands[selected].ArtCount > 1) {
    ++FCurrentCommand.MenuLevel;
    return;
  }
  FCurrentCommand.Enabled = 0;  // the menu closes
  FCurrentCommand.RepeatHeld = 0;
  bool skipTail = false;
  const int entry =
      selected >= 1 && selected < kBattleCommandSlots ? FCommands[selected].ArtCount : 0;
  switch (selected) {
    case 1:
      RemarkCommandArea();
      break;
    case 2:
      own.ActionCode = DefaultAttackCode(false, battlerole::WeaponCode());
      BuildRangeField(own.CellMajor, own.CellMinor, own.Side, 7, 2);
      own.AttackRange = 2;
      own.AreaRadius = 0;
      RefreshHighlights(2, 0);
      RefreshHighlights(5, 0);
      break;
    case 3:
    case 27:
      RunArtCommand(selected);
      break;
    case 4: {
      if (FBattleType == 15) {
        battlerole::SendRaw(std::string{static_cast<char>(0x9B), static_cast<char>(0x25)});
        ReturnUnusedAmmo();
        break;
      }
      own.AmmoCount = 1;
      const int art = FCommands[4].Arts[entry].ArtId;
      const bool zoneType = In(FBattleType, {11, 13, 15});
      if (!zoneType && !SelectAmmo(art)) {
        CancelRepeat();
        FActiveCommand = 0;
        FCurrentCommand.RepeatPending = 0;
        return;
      }
      ArmWithArt(*this, entry, (art == 3941 || art == 3942) && In(FBattleType, {5, 11, 13, 15}));
      break;
    }
    case 5:
    case 6:
      ArmWithArt(*this, entry, false);
      break;
    case 7:
    case 8:
      own.OrderKind = static_cast<uint8_t>(selected);
      SendOrder(battlewire::kOrderRequested);
      EndCommand(true);
      break;
    case 9:
      if (FBattleType == 12 && FJoinMode == 3 && FBattleMap == 100) {
        if (battlerole::SceneMap() == 2807 && showNotice) PostNoticeUtf8("生死擂台无法休息");
      } else if (In(FBattleType, {11, 13, 15}) || RestAllowed()) {
        own.OrderKind = 9;
        SendOrder(battlewire::kOrderRequested);
        EndCommand(true);
      } else {
        PostNoticeUtf8("精或神不足无法休息");
      }
      break;
    case 10:
      if (!RunFlee()) {
        skipTail = true;
      }
      break;
    case 11:
      own.OrderKind = 11;
      FAutoMode = 1;
      SendOrder(battlewire::kOrderRequested);
      EndCommand(true);
      PostNoticeUtf8("自动功能开启");
      break;
    case 12:
      // The inventory's own opening compacts the bags.
      if (qel_ItemForm1) qel_ItemForm1->Open();
      ShowAtMouse(qel_ItemForm1, FMouseX, FMouseY);
      FCurrentCommand.RepeatHeld = 1;
      break;
    case 13:
      if (qel_ArtWindowService) qel_ArtWindowService->Open();
      ShowAtMouse(qel_WugonForm1, FMouseX, FMouseY);
      break;
    case 14:
      ShowAtMouse(qel_SysForm1, FMouseX, FMouseY);
      break;
    case 15:
      if (qel_InfoForm1) {
        qel_InfoForm1->Refresh();
        qel_InfoForm1->FPointLock = 0;
      }
      ShowAtMouse(qel_InfoForm1, FMouseX, FMouseY);
      break;
    case 16:
      ChooseFormation();
      break;
    case 18:
      ComputeQinggongRange();
      RemarkCommandArea();
      break;
    case 19:
      if (!(own.ID == battlerole::RoleId() && own.Weapon >= 14901 && own.Weapon <= 14908))
        ArmWithArt(*this, entry, false);
      break;
    case 20:
      own.ActionCode = 3899 * 100 + TLorn_KFManager::GetOwnSkillGrade(3899);
      own.ArtLevel = 5;
      ComputeActionProfile(false, 0);
      BuildRangeField(own.CellMajor, own.CellMinor, own.Side, own.RangeShape, own.AttackRange);
      RefreshHighlights(2, 0);
      RefreshHighlights(5, 0);
      break;
    case 22:
    case 23:
    case 24:
    case 25:
      skipTail = true;
      break;
    case 30:
    case 31:
    case 32:
    case 33: {
      own.OrderKind = static_cast<uint8_t>(selected);
      const uint16_t w = battlerole::WeaponCode();
      const bool listB = (w >= 11180 && w <= 11184) || (w >= 12181 && w <= 12185) ||
                         (w >= 13105 && w <= 13109) || (w >= 14095 && w <= 14099) ||
                         (w >= 15119 && w <= 15123) || (w >= 18120 && w <= 18124);
      const char n = static_cast<char>(selected - 29);
      if (listB)
        battlerole::SendRaw(std::string{static_cast<char>(0x31), static_cast<char>(0x73), n});
      else if (w >= 15901 && w <= 15906)
        battlerole::SendRaw(std::string{static_cast<char>(0x31), static_cast<char>(0x37), n});
      EndCommand(true);
      break;
    }
    default:
      break;
  }
  if (skipTail) return;
  if (In(FActiveCommand, {2, 3, 4, 5, 6, 17, 19, 20, 27})) UpdateRangeFlags();
  if (!FCurrentCommand.RepeatPending) CenterCamera(own.PixelX, own.PixelY);
}

bool TZarn_Fight::RunFlee() {
  Human& own = FSide1Units[0];
  if (FFleeBarred && qel_Role1) {
    const BagEntry* bag5 = qel_Role1->Bag(5);
    for (int i = 0; i < kBagSize; ++i)
      if (bag5[i].ItemCode == 51323) {
        PostNoticeUtf8("你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!");
        return false;
      }
  }
  bool exitCell = false;
  if (own.Kind == battlerole::RoleId() && FBattleType == 13 && FBattleMap != 9601) {
    if ((own.CellMajor == 27 && own.CellMinor == 32) ||
        (own.CellMajor == 26 && own.CellMinor == 20))
      battlerole::SendRaw(std::string{static_cast<char>(0x9B), static_cast<char>(0x1B)});
    else
      PostNoticeUtf8("此处非逃离点");
  } else if (own.Kind == battlerole::RoleId() && In(FBattleType, {23, 24, 25, 28, 29, 30})) {
    if (specialcells::IsExitCell(FBattleMap, own.CellMajor, own.CellMinor) ||
        IsPortalOrExitCell(own.CellMajor, own.CellMinor, FBattleType, 2))
      SendOrder(battlewire::kOrderFlee);
    else
      PostNoticeUtf8("此处非逃离点");
  } else {
    const bool startCell = AreaIndexValid(own.CellMajor, own.CellMinor) &&
                           Area(own.CellMajor, own.CellMinor).StartMark == 1;
    // The escape charm counts only in the one worn slot its item record
    // names; the same code kept in another slot does not let him flee.
    const bool wearsCharm = qel_Role1 && [] {
      const size_t slot = GetItemRecord(kEscapeCharm).WornSlot;
      return slot >= 1 && slot < qel_Role1->FWorn.size() &&
             qel_Role1->FWorn[slot].ItemCode == kEscapeCharm;
    }();
    exitCell = startCell || wearsCharm || battlerole::KongfuLevel(battlerole::LightFootArt()) >= 20;
    if (exitCell)
      SendOrder(battlewire::kOrderFlee);
    else
      PostNoticeUtf8("此处非逃离点");
  }
  EndCommand(true);
  own.OrderKind = 0;
  return true;
}

void TZarn_Fight::RunArtCommand(int selected) {
  Human& own = FSide1Units[0];
  const int entry = FCommands[selected].ArtCount;
  if (FBattleType == 15) {
    if (InSafeZone(own.CellMajor)) {
      PostNoticeUtf8("安全区域范围攻击无效");
    } else {
      battlerole::SendRaw(std::string{static_cast<char>(0x9B), static_cast<char>(0x23),
                                      static_cast<char>(own.CellMajor),
                                      static_cast<char>(own.CellMinor)});
      ReturnUnusedAmmo();
    }
    return;
  }
  if (own.ID == battlerole::RoleId() && IsGunInHand(own.Weapon) && own.ID < 100000000 &&
      own.ReloadPeriod) {
    KTime& period = *own.ReloadPeriod;
    if (period.FRunning && !period.IntervalExpired()) {
      PostNoticeUtf8("火枪准备中");
      return;
    }
    period.BeginInterval(period.FLengthSeconds);
    if (own.Weapon >= 14901 && own.Weapon <= 14908 &&
        ((battlerole::WeaponValue() & 0xFF) >> 2) == 0) {
      PostNoticeUtf8("已无弹药,请装填..");
      return;
    }
    own.GunReady = 0;
  }
  // In the hero battles the HUD arms the own hero's plain attack or skill;
  // the character's own arts do not take part.
  const bool heroCommand = FBattleType == 19 && qel_BattleHeroHud &&
                           qel_BattleHeroHud->HeroIsOwn() && FCommandId != 0;
  if (heroCommand) own.ActionCode = FCommandId;
  if (FBattleType == 19 && own.ActionCode == 801201) {
    own.RangeShape = 8;
    own.AreaRadius = 1;
    own.ArtLevel = 200;
  } else if (heroCommand) {
    own.ArtLevel = std::max<uint16_t>(1, qel_BattleHeroHud->SkillLevel());
  } else {
    const int32_t art = FCommands[selected].Arts[entry].ArtId;
    own.ActionCode = art * 100 + TLorn_KFManager::GetOwnSkillGrade(art);
    own.ArtLevel = battlerole::KongfuLevel(art);
  }
  if (selected == 27 && own.ArtLevel > 0) {
    const int art = own.ActionCode / 100;
    const int L = own.ArtLevel;
    const bool five = (art >= 5500 && art <= 5505) || art == 5507 || art == 5509 || art == 5510 ||
                      (art >= 5521 && art <= 5529);
    if (five) {
      const int base = L < 180 ? 1 : L < 200 ? 11 : 6;
      own.ActionCode = art * 100 + base + static_cast<int>(wire::Random(5));
    } else if (art == 5508) {
      const int base = L < 180 ? 1 : L < 200 ? 7 : 4;
      own.ActionCode = art * 100 + base + static_cast<int>(wire::Random(3));
    }
  }
  if (FBattleType == 5 && (own.RestrictMode == 1 || own.RestrictMode == 2)) {
    own.ActionCode = 100601;
    own.RangeShape = 1;
    const bool first = own.RestrictMode == 1;
    own.AttackRange = first ? 2 : 8;
    own.AreaRadius = first ? 2 : 8;
    own.ArtLevel = first ? 10 : 300;
  }
  ApplyFormationArt(own.ActionCode / 100);
  ComputeActionProfile(false, 0);
  if (In(own.AmmoItem, {28267, 28268, 28271, 28272, 28331})) {
    own.ActionCode = 801001;
    own.RangeShape = 8;
    own.AttackRange = 2;
    own.AreaRadius = 1;
  } else if (own.AmmoItem == 30004) {
    own.ActionCode = 801001;
    own.RangeShape = 5;
    own.AttackRange = 8;
    own.AreaRadius = 4;
  }
  if (FBattleType == 19 && own.ActionCode == 801201) {
    own.RangeShape = 8;
    own.AreaRadius = 1;
    own.ArtLevel = 200;
  }
  BuildRangeField(own.CellMajor, own.CellMinor, own.Side, own.RangeShape, own.AttackRange);
  RefreshHighlights(2, 0);
  RefreshHighlights(5, 0);
}

void TZarn_Fight::ChooseSubEntry() {
  TableStructure& cur = FCurrentCommand;
  cur.Chosen[2] = cur.Highlighted[2];
  if (!CanUseCommand()) {
    CancelRepeat();
    cur.MenuLevel = 0;
    if (FJoinMode != 6) FPromptCommand = 1;
    FActiveCommand = 0;
    cur.RepeatPending = 0;
    return;
  }
  const int K = FActiveCommand;
  const int entry = cur.Chosen[2];
  Human& own = FSide1Units[0];
  if (K == 21) {
    if (entry >= FCommands[21].ArtCount) {
      CenterCamera(own.PixelX, own.PixelY);
      CancelCommand();
      return;
    }
    // The first active side-2 unit the player owns is the mercenary.
    int merc = -1;
    for (int i = 0; i < FSide2Count && i < kBattleUnitSlots && merc == -1; ++i)
      if (FSide2Units[i].Active && FSide2Units[i].OwnerID == own.ID) merc = i;
    if (entry >= 1 && entry <= 8 && qel_Role1 && qel_Role1->FMercenaryIndex != 0) {
      qel_Role1->SetMercenaryMode(static_cast<uint8_t>(entry - 1));
      if (merc != -1) {
        FSide2Units[merc].AIPreset = static_cast<uint8_t>(entry - 1);
        RefreshUnitAI(merc);
        // A preset chosen after a hold releases the mercenary again.
        FSide2Units[merc].AIOff = 0;
        if (FNpcCtrl.Hold && FNpcCtrl.HeldUnit == merc) FNpcCtrl = TNpcCtrl{};
      }
    }
    // The last entry holds the mercenary: its AI stops.
    if (entry == 9 && merc != -1) {
      FNpcCtrl.Hold = 1;
      FNpcCtrl.HeldUnit = static_cast<uint8_t>(merc);
      FSide2Units[merc].AIOff = 1;
    }
    EndCommand(true);
    return;
  }
  if (K == 17) {
    if (entry >= FCommands[17].ArtCount) {
      CenterCamera(own.PixelX, own.PixelY);
      CancelCommand();
      return;
    }
    if (!IsModeAllowed(entry, TLorn_KFManager::ModeMask(FCommands[17].Arts[1].ArtId))) return;
    if (entry == 4 && (!qel_Role1 || qel_Role1->FInnerPowerMax < 250)) {
      PostNoticeUtf8("最大内力须大于250");
      return;
    }
    if ((entry == 1 || (entry >= 3 && entry <= 6)) && own.Status[kSealedPoints] != 0) {
      PostNoticeUtf8("封穴状态下无法使用");
      return;
    }
  }
  cur.Enabled = 0;
  ArmWithArt(*this, K == 17 ? 1 : entry, false);
  CenterCamera(own.PixelX, own.PixelY);
  UpdateRangeFlags();
}
