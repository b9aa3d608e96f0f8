// The item-use procedure: the gates in their order, the dispatch through the
// stage tables (item_use_stages.cpp) and the default by the item's kind.
#include "windows/items/item_use.h"

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/command/command_support.h"
#include "windows/command/command_targets.h"
#include "windows/items/item_form.h"
#include "windows/items/item_slots.h"
#include "windows/items/item_use_actions.h"
#include "windows/dialogs/morv_form.h"
#include "world/chance_service.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/item_code_rules.h"
#include "world/world_services.h"

namespace {

bool UseInRange(uint16_t c, uint16_t a, uint16_t b) {
  return c >= a && c <= b;
}

int32_t UseSceneMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

bool UseInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

uint8_t UseBattleMode() {
  const auto& f = ItemUseWorld().BattleMode;
  return f ? f() : 0;
}

bool UseComa() {
  return qel_Role1 && qel_Role1->FStatus[9] > 30;
}

bool UseLinkEvent() {
  return LinkEventOn();
}

const ItemRecord* UseRecordOf(uint16_t code) {
  uint16_t index = 0;
  const ItemRecord& r = GetItemRecord(code, index);
  return index == 0 ? nullptr : &r;
}

// The level of a known martial art, -1 when the role does not know it.
int32_t UseKnownArtLevel(uint16_t art) {
  if (!qel_Role1) return -1;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId == art) return k.Level;
  return -1;
}

// Step 6: a right click on bags 1 and 2 puts the item on.
void UseEquip(TItemUse& u) {
  const uint16_t c = u.Code;
  if (UseLinkEvent()) {
    static constexpr uint16_t kEventLocked[][2] = {
        {11176, 11176}, {11180, 11184}, {12177, 12177}, {12181, 12185}, {13101, 13101},
        {13105, 13109}, {14091, 14091}, {14095, 14099}, {15115, 15115}, {15119, 15123},
        {15901, 15906}, {18116, 18116}, {18120, 18124}, {20085, 20085}, {22093, 22093},
        {25082, 25082}, {27173, 27173}, {58591, 58592}};
    for (const auto& r : kEventLocked)
      if (UseInRange(c, r[0], r[1])) return;
  }
  const int32_t map = UseSceneMap();
  if (map == 1744 || map == 1755) {
    static constexpr uint16_t kUniform[] = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                            22055, 23032, 24026, 25045, 26062, 27123};
    bool uniform = false;
    for (uint16_t x : kUniform) uniform = uniform || x == c;
    if (!uniform) {
      TellPlayerUtf8("特殊场景,请装备统一装备");
      return;
    }
  }
  // Maps 1706..1721 refuse some equipment, but the protocol names none of
  // it: no list of the banned pieces comes from the server or the tables,
  // so every piece may be worn there.
  // Cross-server mode (the cross-server link outside an event): putting on
  // a uniform piece first takes off every worn piece that is not one.
  if (qel_Commute && qel_Commute->FCrossServer && !UseLinkEvent() && qel_Role1 &&
      IsUniformItem(static_cast<int16_t>(c))) {
    for (int slot = 1; slot <= 9; ++slot) {
      const uint16_t worn = qel_Role1->FWorn[static_cast<size_t>(slot)].ItemCode;
      if (worn != 0 && !IsUniformItem(static_cast<int16_t>(worn))) qel_Role1->RequestUnequip(slot);
    }
  }
  const ItemRecord* rec = UseRecordOf(c);
  if (rec && rec->WornSlot != 0 && qel_Role1)
    qel_Role1->EquipFromBag(rec->WornSlot, u.Tab, u.Index);
}

bool ManualOfMerchantGate(uint16_t c) {
  return UseInRange(c, 28285, 28310) || UseInRange(c, 33788, 33813) ||
         UseInRange(c, 35001, 35054) || c == 37162 || c == 37163 || UseInRange(c, 37185, 37191) ||
         c == 40787 || UseInRange(c, 44001, 44400) || UseInRange(c, 45001, 45360) ||
         UseInRange(c, 56001, 57999);
}

}  // namespace

// ------------------------------------------------------------ shared words

// The gates between the stages: special battles, moving ships and the
// advanced-skill tools. False when the use stops.
bool PassesLateGates(const TItemUse& u) {
  const uint16_t c = u.Code;
  static constexpr uint16_t kSpecialBattle[] = {28055, 28056, 28168, 28173, 28205,
                                                28267, 28268, 28331, 48016};
  for (uint16_t x : kSpecialBattle) {
    if (x != c) continue;
    const Tqel_Man* own = OwnMan();
    if (own && (own->NowMap == 1744 || own->NowMap == 1755)) {
      TellPlayerUtf8("特殊场景,不能使用此物品");
      return false;
    }
    const auto& special = ItemUseWorld().SpecialBattle;
    if (UseInBattle() && special && special()) {
      TellPlayerUtf8("特殊战役不能使用此物品");
      return false;
    }
  }
  // A moving own ship: the sea tools wait for it to anchor (a slot does
  // not ask).
  const bool seaTool = c == 45001 || c == 45002 || c == 45018 || c == 45033 || c == 45037 ||
                       c == 45211 || c == 45405 || c == 45425;
  const auto& moving = ItemUseWorld().ShipMoving;
  if (seaTool && !u.FromSlot() && moving && moving()) {
    TellPlayerUtf8("船必须停泊");
    return false;
  }
  const bool toolA = UseInRange(c, 45201, 45306) || UseInRange(c, 45308, 45358);
  const bool toolB = UseInRange(c, 45401, 45440);
  if (toolA || toolB) {
    if (OwnMan() && OwnMan()->FGroup) {
      TellPlayerUtf8("组队中 不能工作");
      return false;
    }
    if (!qel_RoleSkillService || !qel_RoleSkillService->HasToolSkill(c)) {
      TellPlayerUtf8("无此进阶技能 无法使用此工具");
      return false;
    }
  }
  return true;
}

bool LinkEventOn() {
  return qel_Commute && qel_Commute->FEventFlag195 != 0;
}

TItemUseWorld& ItemUseWorld() {
  static TItemUseWorld world;
  return world;
}

bool ItemTimedSlotRuns(int slot) {
  const auto& runs = ItemUseWorld().TimedSlotRuns;
  return runs && runs(slot);
}

void StartItemTimedSlot(int slot) {
  const auto& start = ItemUseWorld().StartTimedSlot;
  if (start) start(slot);
}

TItemUseState& ItemUseState() {
  static TItemUseState state;
  return state;
}

void UseEntry(int32_t index) {
  if (qel_Role1) qel_Role1->UseBagItem(3, index, 0);
}

namespace {
bool gUseFromSlot = false;
}  // namespace

bool UsingFromSlot() {
  return gUseFromSlot;
}

void SetUsingFromSlot(bool on) {
  gUseFromSlot = on;
}

void ClearSlotItem(int slot) {
  if (!qel_Role1 || slot < 0 || slot > 7) return;
  ShortcutSlot& s = qel_Role1->FShortcuts[static_cast<size_t>(slot)];
  s.ItemCode = 0;
  s.Value = 0;
  s.Grade = 0;
  s.Filled = 0;
}

void ForgetSlot(int slot) {
  if (qel_Role1) qel_Role1->ResetShortcutSlot(slot);
}

bool TakeSlotEntry(TItemUse& u, TSlotMiss miss) {
  if (!u.FromSlot() || u.Taken) return true;
  int bag = 0, index = 0;
  if (!qel_Role1 || !qel_Role1->FindItem(u.Code, u.Value, u.Grade, bag, index)) {
    if (miss == TSlotMiss::Forget)
      ForgetSlot(u.Slot);
    else
      ClearSlotItem(u.Slot);
    return false;
  }
  qel_Role1->ClearShortcutSlot(u.Slot);
  u.Tab = bag;
  u.Index = index;
  u.Taken = true;
  return true;
}

bool UseEntry(TItemUse& u) {
  if (!TakeSlotEntry(u) || !qel_Role1) return false;
  qel_Role1->UseBagItem(u.FromSlot() && u.Tab == 4 ? 4 : 3, u.Index, 0);
  return true;
}

void SetPendingItem(uint16_t code, uint16_t value, uint8_t grade, int32_t index) {
  if (!qel_CommandForm) return;
  TPendingItem& p = qel_CommandForm->FPending;
  p.Code = code;
  p.Value = value;
  p.Grade = grade;
  p.BagIndex = index;
}

void HideInventoryWindow() {
  if (UsingFromSlot()) return;
  if (qel_MenuHandler && qel_ItemForm1) qel_MenuHandler->QueueHide(qel_ItemForm1);
}

const TUseRow* FindUseRow(TUseStage stage, uint16_t code) {
  for (const TUseRow& r : UseStageRows(stage))
    if (code >= r.First && code <= r.Last) return &r;
  return nullptr;
}

// --------------------------------------------------------- requirements

namespace {

enum class TUseRequirement : uint8_t { Met, TooFull, NotMet };

TUseRequirement UseRequirement(uint16_t code) {
  const ItemRecord* rec = UseRecordOf(code);
  if (!rec || !qel_Role1) return TUseRequirement::Met;
  if (rec->EffectCode1 == 40 && rec->EffectCode2 == 52 &&
      rec->EffectValue2 + qel_Role1->FSatiety > 100)
    return TUseRequirement::TooFull;
  uint16_t art = rec->ReqKongfuId;
  uint16_t level = rec->ReqKongfuLevel;
  if (art == 3607 && UseKnownArtLevel(3607) < 60 && UseKnownArtLevel(3616) >= 60) {
    art = 3616;
    level = 60;
  }
  if (art != 0) {
    const int32_t known = UseKnownArtLevel(art);
    if (known >= 0 && known < level) return TUseRequirement::NotMet;
  }
  const int32_t k = rec->ReqCode;
  const int32_t v = rec->ReqValue;
  if (k == 170 || k == 172) {
    // The reading level (170) or the trade level (172).
    if (!qel_Role1->CompareAttribute(static_cast<uint16_t>(k), 0, v))
      return TUseRequirement::NotMet;
  } else if (k != 0) {
    const int32_t s = (k / 10) % 100;
    if (s >= 0 && s < 15) {
      const SkillRecord& skill = qel_Role1->FSpecialSkills[static_cast<size_t>(s)];
      if ((k % 10 == 1 && skill.Level < v) || (k % 10 == 2 && skill.Exp < v))
        return TUseRequirement::NotMet;
    }
  }
  return rec->ReqSex == 0 || rec->ReqSex == qel_Role1->FSex ? TUseRequirement::Met
                                                            : TUseRequirement::NotMet;
}

}  // namespace

// Food that would fill the role past 100 says so, and is then refused as
// any unmet requirement is.
bool RefuseUnmetRequirements(uint16_t code) {
  if (CheckUseRequirements(code)) return false;
  TellPlayerUtf8("使用条件不符");
  return true;
}

bool CheckUseRequirements(uint16_t code) {
  const TUseRequirement r = UseRequirement(code);
  if (r == TUseRequirement::TooFull) TellPlayerUtf8("饱食度太高，无法食用");
  return r == TUseRequirement::Met;
}

// ------------------------------------------------------------ procedure

void UseItemFromCell(Tqel_ItemImage& cell) {
  if (qel_MorvForm) qel_MorvForm->FContext3 = 0;
  const int32_t map = UseSceneMap();
  if (UseInRange(static_cast<uint16_t>(map), 1741, 1743) || map == 6457 ||
      (map >= 15904 && map <= 15933) || (map >= 15935 && map <= 15949)) {
    TellPlayerUtf8("特殊场景不能使用此指令");
    return;
  }
  if ((map == 1300 || map == 2800 || map == 3300 || map == 8100) && qel_Role1 &&
      qel_Role1->FQuizActive == 1) {
    TellPlayerUtf8("「智力大挑战活动尚未结束」");
    return;
  }
  cell.FHovering = 0;
  Tqel_ItemForm* w = cell.Window();
  if (!w) return;
  const SlotEntry e = GetItemSlotEntry(cell);
  TItemUse u;
  u.Tab = w->CurrentTab();
  u.Index = w->EntryIndexOfCell(cell.ClickTag);
  u.Code = e.ItemCode;
  u.Value = e.Value;
  u.Grade = e.Grade;
  u.State = e.State & 0x7F;
  if (qel_Cursor) qel_Cursor->ItemSlot = -1;
  if (u.Code == 0) return;
  RunItemUse(u);
}

void RunItemUse(TItemUse& u) {
  const uint16_t c = u.Code;
  if (c == 28408) return;
  const auto& attr = ItemUseWorld().AttributeWeaponEffect;
  if (u.Tab == 1 && UseInBattle() && attr && attr()) {
    TellPlayerUtf8("属性武器效果尚未结束,无法卸下此装备");
    return;
  }
  if (u.Tab == 1 || u.Tab == 2) {
    UseEquip(u);
    return;
  }
  if (u.State != 0 && u.State != 4) return;
  if (qel_CommandForm) {
    qel_CommandForm->FUsedItemCode = c;
    qel_CommandForm->FUsedItemValue = u.Value;
    qel_CommandForm->FUsedItemGrade = u.Grade;
  }
  if (RefuseUnmetRequirements(c)) return;
  if (OwnMan() && OwnMan()->NowMap == 1802) {
    TellPlayerUtf8("狱中不能使用任何物品");
    return;
  }
  if (UseLinkEvent() && (UseInRange(c, 37122, 37124) || c == 37162 || c == 37163)) return;
  if (ManualOfMerchantGate(c) && OwnFigureIsMerchant()) {
    TellPlayerUtf8("商人,不能使用此指令");
    return;
  }
  const auto& clay = ItemUseWorld().ClayFigureCode;
  if (UseInBattle() && clay && clay() != 0) {
    TellPlayerUtf8("绝学泥偶效用仍在,不得使用此指令");
    return;
  }
  if (UseComa()) {
    TellPlayerUtf8("昏迷状态下无法使用");
    return;
  }
  if (UseInBattle() && UseBattleMode() == 25 && (c == 48016 || c == 63026 || c == 63027)) {
    TellPlayerUtf8("战斗中不能使用此物品");
    return;
  }
  if (const TUseRow* pre = FindUseRow(TUseStage::Pre, c))
    if (pre->Action(u) == TUseFlow::Stop) return;
  if (c == 33780) {
    // The arena's challenge card: the panel's spar pick with the arena's
    // cursor.
    if (UseSceneMap() == 2807) {
      HideInventoryWindow();
      if (qel_CommandForm) qel_CommandForm->FInviteTag = 0;
      cmd::ArmPick(105, &Tqel_CommandForm::PickSparTarget);
    }
    return;
  }
  const ItemRecord* rec = UseRecordOf(c);
  if (rec && rec->ItemClass == 6) {
    UseEffectItem(u);
    return;
  }
  for (TUseStage s : {TUseStage::A, TUseStage::B, TUseStage::C, TUseStage::D}) {
    const TUseRow* row = FindUseRow(s, c);
    if (!row) continue;
    const TUseFlow flow = row->Action(u);
    if (flow == TUseFlow::Stop) return;
    if (flow == TUseFlow::Default) {
      UseByKind(u);
      return;
    }
  }
  if (!PassesLateGates(u)) return;
  if (const TUseRow* row = FindUseRow(TUseStage::E, c)) {
    if (row->Action(u) != TUseFlow::Default) return;
  }
  UseByKind(u);
}

void UseByKind(TItemUse& u) {
  if (u.FromSlot()) {
    UseByKindFromSlot(u);
    return;
  }
  const ItemRecord* rec = UseRecordOf(u.Code);
  if (!rec) return;
  const uint16_t c = u.Code;
  if (IsMedicineKind(rec->Kind)) {
    UseMedicine(u, rec->Kind);
    return;
  }
  switch (rec->Kind) {
    case 6:
      if (UseInBattle()) {
        const uint8_t mode = UseBattleMode();
        const auto& ground = ItemUseWorld().BattleGround;
        const auto& zone = ItemUseWorld().ZoneValue;
        const uint16_t g = ground ? ground() : 0;
        if ((mode == 5 || (mode == 12 && g >= 9601 && g <= 9603)) && zone && zone() > 89) {
          TellPlayerUtf8("安全区内无法使用暗器");
          return;
        }
        if (!IsOrderlessThrownItem(c)) {
          if (ItemUseWorld().UseItemOrder) ItemUseWorld().UseItemOrder(c, u.Value, u.Grade);
          HideInventoryWindow();
        }
      }
      break;
    case 25:
      ReadBookByKind(u);
      break;
    case 30:
      UseKind30(u);
      return;
    case 34:
      if (c >= 16121 && c <= 16125 && useaction::WorkSkill9Tool(u) == TUseFlow::Stop) return;
      break;
    case 35:
      if (c == 45030 && UseInBattle()) {
        const uint8_t mode = UseBattleMode();
        if (mode != 6 && mode != 9 && mode != 18 && mode != 32) {
          if (ItemUseWorld().CancelCommand) ItemUseWorld().CancelCommand();
          HideInventoryWindow();
          TellPlayerUtf8("小鬼己经被召唤");
          if (qel_MsgSender) qel_MsgSender->SendCode151(44);
        }
      }
      break;
    case 44:
      if (c >= 54001 && c <= 54106) {
        TellPlayerUtf8("Q宝专用物品，请在Q宝页面使用");
        return;
      }
      OpenFeatureWindow("TCard_System");
      break;
    default:
      break;
  }
  UseTypeStep(u);
}

bool IsOrderlessThrownItem(uint16_t c) {
  return c == 16013 || c == 16016 || c == 16017 || c == 16020 || c == 16050 || c == 16051;
}

void ReadBookByKind(const TItemUse& u) {
  // The entry's own code is the one read. Within 5 s of the last reading's
  // start the book is not read again.
  if (qel_Cursor && qel_NowTime - qel_Cursor->ActionStart > 5000 && qel_Role1)
    qel_Role1->UseBook(u.Code, u.Value, u.Grade);
}

void UseTypeStep(TItemUse& u) {
  const ItemRecord* rec = UseRecordOf(u.Code);
  if (!rec || rec->ItemClass != 1) return;
  if (u.FromSlot()) {
    // Slot machines and exchange lists never sit in a slot.
    UseEntry(u);
    return;
  }
  if (rec->ClassParam == 4) {
    useaction::OpenExchangeList(u.Code);
    return;
  }
  if (rec->ClassParam == 3) {
    // A slot coupon brings its own machine.
    if (qel_ChanceGameService) qel_ChanceGameService->OpenCouponMachine(u.Code);
    return;
  }
  // The entry of the tab's own bag: type 4 for bag 4.
  if (qel_Role1) qel_Role1->UseBagItem(u.Tab == 4 ? 4 : 3, u.Index, 0);
}
