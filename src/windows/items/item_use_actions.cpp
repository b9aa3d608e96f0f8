// Item uses whose effect is the plain use request: effect items, medicines
// and pills by kind, the kind-30 conditions, caps, online time and load
// checks, battle-only and team-bound items, the client's timed pills and
// the small special requests of a few items.
#include "windows/items/item_use_actions.h"
#include "windows/chat/note_form.h"
#include "windows/lists/message_lists.h"

#include <string>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/ktime.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/hud/control_form.h"
#include "windows/lists/exchange_lists.h"
#include "windows/lists/god_lists.h"
#include "windows/items/item_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/growth_service.h"
#include "world/housing_service.h"
#include "world//man/man.h"
#include "world/lists/group_list.h"
#include "world/man/man_manager.h"
#include "world/role/effect_manager.h"
#include "world/role/guardian_gods.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/rules/battle_rules.h"
#include "world/rules/rules_host.h"
#include "world/world_services.h"

namespace {

using useaction::Unbuilt;

bool ActInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

uint8_t ActBattleMode() {
  const auto& f = ItemUseWorld().BattleMode;
  return f ? f() : 0;
}

bool ActInTeam() {
  return OwnMan() && OwnMan()->FGroup != nullptr;
}

bool ActTeamLeader() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup && qel_Role1 && own->FGroup->FLeaderID == qel_Role1->FRoleId;
}

int32_t ActFreeLoad() {
  return qel_Role1 ? qel_Role1->GetMaxLoad() - qel_Role1->GetCarriedWeight() : 0;
}

bool ActMerchantBody() {
  const Tqel_Man* own = OwnMan();
  if (!own) return false;
  const uint8_t f = own->GetBodyFigure();
  return (f >= 11 && f <= 18) || (f >= 138 && f <= 145);
}

std::string ActTriple(uint16_t code, uint16_t value, uint8_t grade) {
  TNetCommon_Write w;
  w.WriteWord(code);
  w.WriteWord(value);
  w.WriteByte(grade);
  return w.Data();
}

TUseFlow ActUseHide(TItemUse& u) {
  UseEntry(u);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow ActRefuse(const char* utf8) {
  TellPlayerUtf8(utf8);
  return TUseFlow::Stop;
}

// The battle restriction of a use (its mode; a refusal shows its notice).
bool ActRefusedInBattleMode(int mode) {
  return CheckBattleRestriction(static_cast<uint8_t>(mode));
}

// The three client-timed pills 28202, 28203, 28204.
constexpr int32_t kActPillSeconds[3] = {1200, 7200, 7200};
const char* const kActPillRefusals[3] = {"「杀气不减丹」药效时间未过，不能使用此物品",
                                         "「练功丹」药效时间未过，不能使用此物品",
                                         "「内力练功丹」药效时间未过，不能使用此物品"};
const char* const kActPillStarts[3] = {"「杀气不减丹」药效开始", "「练功丹」药效开始",
                                       "「内力练功丹」药效开始"};

// A pill works while the own role's record of it is active and its time
// since the start date-time is not past its duration; the own character's
// periodic check ends it with its notice, this only guards a use made
// before that check has run.
bool ActPillActive(int k) {
  if (!qel_Role1) return false;
  auto& pill = qel_Role1->FTimedPills[static_cast<size_t>(k)];
  if (!pill || pill->Active == 0) return false;
  if ((LocalTimeMs64() - pill->StartMs) / 1000 > pill->Seconds) pill->Active = 0;
  return pill->Active != 0;
}

const char* const kActElixirTexts[4] = {"无极武卷使用中...", "无极铠卷使用中...", "爆击丹药效中...",
                                        "闪避丹药效中..."};

struct TActAttributePill {
  uint16_t Attribute;
  const char* Name;
};
constexpr TActAttributePill kActAttributePills[7] = {{32, "悟性"}, {33, "福缘"}, {35, "机敏"},
                                                     {34, "定力"}, {31, "胆识"}, {30, "臂力"},
                                                     {36, "根骨"}};

constexpr int32_t kActEffectCaps[7] = {800, 800, 650, 650, 450, 500, 250};

constexpr std::pair<uint16_t, int32_t> kActPackage28315[5] = {
    {58182, 10}, {40270, 3}, {28201, 5}, {58595, 1}, {28315, -1}};
constexpr std::pair<uint16_t, int32_t> kActPackage28316[5] = {
    {58182, 10}, {40270, 3}, {63555, 2}, {28199, 1}, {28316, -1}};

bool ActPackageFits(const std::pair<uint16_t, int32_t>* pairs) {
  const auto [weight, count] = SumLoadOfList(pairs, 4);
  if (qel_Role1->GetMaxLoad() >= qel_Role1->GetCarriedWeight() + weight &&
      qel_Role1->CountCarriedEntries(Tqel_Role::Bag5::Include) + count < 301)
    return true;
  TellPlayerUtf8("空间或负重不足");
  return false;
}

}  // namespace

// The horse that follows the own character on the map: the role's horse
// kind stays set while a starved or stopped horse has left its rider.
bool OwnHasHorse() {
  const Tqel_Man* own = OwnMan();
  return own && own->FHorse != nullptr;
}

// The map's screen effect of a few items: the map controller's effect
// counter and its effect flag.
void StartMapScreenEffect() {
  constexpr int16_t kScreenEffectSteps = 70;
  if (!qel_MapCtrl) return;
  qel_MapCtrl->FBarrageStep = kScreenEffectSteps;
  qel_MapCtrl->FFireworksOn = true;
}

// Fireworks of kind 2, row 2, at the window manager's mouse point.
void LaunchFireworksAtMouse() {
  if (!qel_MapCtrl || !qel_MenuHandler) return;
  qel_MapCtrl->LaunchFireworks(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY, 2, 2);
}

// The weapon worn in slot 6 (code and value) is one of the own ancient
// weapons: the first 20 records of the attribute items' table.
bool WornAncientWeapon() {
  if (!qel_Role1) return false;
  const WornEntry& worn = qel_Role1->FWorn[6];
  const auto& record = RulesWorld().WeaponAttribute;
  if (worn.ItemCode == 0 || !record) return false;
  for (int n = 1; n <= 20; ++n) {
    const TWeaponAttributeRecord* r = record(TAttributeTable::AttributeItems, n);
    if (r && r->ItemCode == worn.ItemCode && r->Id == worn.Value) return true;
  }
  return false;
}

std::pair<int32_t, int32_t> SumLoadOfList(const std::pair<uint16_t, int32_t>* pairs, int32_t n) {
  int64_t weight = 0, count = 0;
  for (int32_t i = 0; i <= n; ++i) {
    uint16_t index = 0;
    weight += static_cast<int64_t>(GetItemRecord(pairs[i].first, index).Weight) * pairs[i].second;
    count += pairs[i].second;
  }
  return {static_cast<int32_t>(weight < 0 ? 0 : weight),
          static_cast<int32_t>(count < 0 ? 0 : count)};
}

// The value and grade stay with the entry: no condition reads them.
bool CheckUseConditions(uint16_t c, uint16_t /*value*/, uint8_t /*grade*/) {
  if (!qel_Role1) return false;
  Tqel_Role& r = *qel_Role1;
  TItemUseState& s = ItemUseState();
  auto in = [c](uint16_t a, uint16_t b) { return c >= a && c <= b; };
  auto no = [](const char* text) {
    TellPlayerUtf8(text);
    return false;
  };
  static constexpr uint16_t kAlways[][2] = {
      {28314, 28314}, {28317, 28317}, {28319, 28321}, {33558, 33607}, {37206, 37209},
      {37216, 37216}, {37218, 37224}, {37227, 37253}, {37258, 37267}, {37278, 37278},
      {37282, 37282}, {37285, 37286}, {37288, 37288}, {37290, 37292}, {37294, 37295},
      {37420, 37420}, {37762, 37762}, {40937, 40941}, {40953, 40953}, {40975, 40978},
      {48011, 48011}, {58133, 58135}, {58213, 58213}, {58424, 58424}, {58496, 58501},
      {58504, 58506}, {58583, 58584}, {58996, 58997}, {63560, 63560}};
  for (const auto& a : kAlways)
    if (in(a[0], a[1])) return true;
  const uint64_t exp = r.GetCombatExp();
  switch (c) {
    case 28315:
      if (exp > 20000000u) return no("已超过使用之实战上限");
      return ActPackageFits(kActPackage28315);
    case 28316:
      if (exp > 20000000u) return no("已超过使用之实战上限");
      if (exp < 5000000u) return no("未达使用之实战上限");
      return ActPackageFits(kActPackage28316);
    case 33777:
      return r.GetFactionId() == 0 && r.FSex == 1 ? true : no("使用条件不符");
    case 37729:
    case 37730:
      return r.GetFactionId() == 0 && r.FSex == 2 ? true : no("使用条件不符");
    case 37731:
      return r.GetFactionId() == 0 && r.FSex == 1 ? true : no("使用条件不符");
    case 37217:
    case 37296:
    case 37301:
    case 37302:
      if (r.GetMaxLoad() >= r.GetCarriedWeight() &&
          r.CountCarriedEntries(Tqel_Role::Bag5::Include) < 300)
        return true;
      return no("空间或负重不足");
    case 37299:
      if (s.Hammer1 != 0) return no("天命锤效果仍在");
      s.Hammer1 = 1;
      return true;
    case 37306:
      if (s.Hammer2 != 0) return no("黄金锤效果仍在");
      s.Hammer2 = 1;
      return true;
    case 37307:
      return ActInBattle() ? no("战斗中不能使用此物品") : true;
    case 37321:
      return r.FMoney <= 5800000u ? true : no("身上金钱空间不足。不可使用");
    case 37339:
    case 37340: {
      const int slot = 14 + (c - 37339);
      if (ItemTimedSlotRuns(slot)) return no(kActElixirTexts[c - 37339]);
      StartItemTimedSlot(slot);
      return true;
    }
    case 37466:
      if (qel_CommandForm) qel_CommandForm->ExecuteNumberedCommand(8019);
      return false;
    case 37589:
      return r.GetOrgId() != 0 ? true : no("你未加入组织");
    case 37750:
      AskRename();
      return false;
    case 64819:
      return r.GetOrgId() != 0 ? true : no("没有组织不能使用");
    default:
      break;
  }
  if (in(48044, 48103)) {
    const int32_t online = qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
    const int32_t g = (c - 48044) / 5;
    if (online < 480000 || g > 6) return false;
    // The role's effect counters 86.. have no writer: no message names them
    // (attribute codes 85..99 name the equipped arts), so they stand at 0,
    // below every cap.
    const int32_t counter = 0;
    return counter < kActEffectCaps[g] ? true : no("该效果已达上限");
  }
  return false;
}

// ------------------------------------------------------------ effect items

void UseEffectItem(TItemUse& u) {
  uint16_t index = 0;
  const ItemRecord& rec = GetItemRecord(u.Code, index);
  if (u.Code == 63024 && ActMerchantBody()) {
    TellPlayerUtf8("此角色无法使用...");
    return;
  }
  const int32_t id = rec.ClassParam;
  const TEffectRecord* effect = id != 0 && EffectManager1 && EffectManager1->Table()
                                    ? EffectManager1->Table()->FindEffect(id)
                                    : nullptr;
  if (!effect) {
    TellPlayerUtf8("效果添加失败");
    return;
  }
  EffectOperator1.Setup(id, 0, 0, 0, 0, 0, 0, 0, effect, EffectManager1->Table());
  if (!EffectManager1->CanUseEffect(effect)) return;
  switch (effect->Kind) {
    case 12:
      if (qel_GrowthService) qel_GrowthService->OpenTraining(u.Code);
      HideInventoryWindow();
      return;
    case 14:
    case 15:
      if (const TEffectOperator* active = EffectManager1->FindByKind(effect->Kind)) {
        const TEffectRecord* r = active->GetEffectRecord();
        const std::string name =
            r && !r->NoticeName.empty() ? r->NoticeName : plat::Utf8ToGbk("效果");
        if (qel_OKCancelForm)
          qel_OKCancelForm->Ask(u.Index, name + plat::Utf8ToGbk(" 使用中确定要使用吗?"),
                                [](bool ok, int32_t tag) {
                                  if (qel_ItemForm1) qel_ItemForm1->ConfirmUseEntry(ok, tag);
                                });
        return;
      }
      UseEntry(u);
      return;
    default:
      UseEntry(u);
      HideInventoryWindow();
      return;
  }
}

// --------------------------------------------------------------- medicines

void UseMedicine(TItemUse& u, uint8_t kind) {
  if (!qel_Role1) return;
  Tqel_Role& r = *qel_Role1;
  TItemUseState& s = ItemUseState();
  const uint16_t c = u.Code;
  auto in = [c](uint16_t a, uint16_t b) { return c >= a && c <= b; };
  const bool battle = ActInBattle();
  const bool slot = u.FromSlot();
  const auto& ground = ItemUseWorld().BattleGround;
  const uint16_t g = ground ? ground() : 0;
  const bool teamSpar = ActBattleMode() == 12 && g >= 9601 && g <= 9603;
  // From a slot the team-spar refusal comes first and covers kind 21 too.
  if (slot && kind >= 18 && kind <= 21 && teamSpar) return TellPlayerUtf8("团体切磋模式不可使用");
  if (battle && ((kind >= 18 && kind <= 20) || kind == 32)) {
    if (!slot && kind <= 20 && teamSpar) {
      TellPlayerUtf8("团体切磋模式不可使用");
      return;
    }
    if (c == 28165 || c == 28176 || in(28185, 28196) || c == 28201 || c == 28275 ||
        in(28351, 28353) || c == 48025 || c == 63555) {
      TellPlayerUtf8("战斗中不能使用此物品");
      HideInventoryWindow();
      return;
    }
    const uint8_t mode = ActBattleMode();
    if (slot && c == 28202 && (mode == 6 || mode == 10 || mode == 32))
      return TellPlayerUtf8("此类战役，不能使用此物品");
    if (in(28202, 28204) && ActPillActive(c - 28202)) {
      TellPlayerUtf8(kActPillRefusals[c - 28202]);
      return;
    }
    if (c == 28203 || c == 28204) {
      uint8_t& mark = c == 28203 ? s.PracticeMark : s.InnerPillMark;
      if (slot) {
        const Tqel_Man* own = OwnMan();
        if (!own || own->NowMap < 13000 || own->NowMap > 13185)
          return TellPlayerUtf8(c == 28203 ? "此场景不能使用「练功丹」"
                                      : "此场景不能使用「内力练功丹」");
        mark = 1;
      } else {
        mark = 0;
      }
    }
    if (c == 28252 || c == 28253) {
      if (c == 28252 && r.FQi < 10000) {
        TellPlayerUtf8("你的血量太低了, 先治疗一下吧!");
        return;
      }
      if (c == 28253 && r.FInnerPower < r.FInnerPowerMax / 2) {
        TellPlayerUtf8("你的内力太少了, 先补充一下吧!");
        return;
      }
      if (mode == 6 || mode == 18) return TellPlayerUtf8("武林大会,无法食用此丹药");
      if (mode == 10) return TellPlayerUtf8("门派比武,无法食用此丹药");
      if (mode == 32) return TellPlayerUtf8("模拟比武,无法食用此丹药");
      if (mode == 11 || (mode >= 13 && mode <= 15) || (mode == 19 && !slot))
        return TellPlayerUtf8("名门之战,无法食用此丹药");
    }
    if (slot) {
      UseMedicineInBattleFromSlot(u);
      return;
    }
    if (ItemUseWorld().UseItemOrder) ItemUseWorld().UseItemOrder(c, u.Value, u.Grade);
    r.DeleteBagEntry(u.Tab, u.Index);
    HideInventoryWindow();
    UseTypeStep(u);
    return;
  }
  if (kind == 38) {
    const uint8_t mode = ActBattleMode();
    if (battle && mode != 6 && mode != 9 && mode != 18 && mode != 32) {
      if (slot) {
        // From a slot the summoning waits for the HUD's item command and
        // leaves the battle's command as it is.
        if (!SlotBattleOrderReady()) return;
        if (!TakeSlotEntry(u, TSlotMiss::Forget)) return;
        UseEntry(u);
        if (ItemUseWorld().NoteSummonItem) ItemUseWorld().NoteSummonItem(c);
        return;
      }
      UseEntry(u);
      if (ItemUseWorld().CancelCommand) ItemUseWorld().CancelCommand();
      HideInventoryWindow();
      if (ItemUseWorld().NoteSummonItem) ItemUseWorld().NoteSummonItem(c);
    }
    if (!slot) UseTypeStep(u);
    return;
  }
  if (c == 31142) {
    s.OneDayFood = true;
    r.FSatiety = 100;
    r.FWater = 100;
  }
  if (c == 28252 || c == 28253 || c == 28331) return TellPlayerUtf8("此物品只能在战斗中使用...");
  if (c == 28165 || c == 28201 || c == 63555) {
    if (s.QuickResetActive) return TellPlayerUtf8("药效尚未消除 无法使用此物品");
    if (r.FLearnPoints < 1000) return TellPlayerUtf8("学点不够 至少要1000点");
    s.QuickResetStart = qel_NowTime;
    s.QuickResetActive = true;
    s.QuickResetPill = c;
    s.QuickResetRate = c == 63555 ? 2500 : 250;
    TellPlayerUtf8("你现在是快速消点状态 快去消点吧!");
  }
  if (c == 28176 || c == 48025 || in(28185, 28196) || c == 28275) {
    if (s.DoubleKind != 0) return TellPlayerUtf8("药效尚未消除 无法使用此物品");
    s.DoubleStart = qel_NowTime;
    s.DoubleKind = c == 28176 ? 1 : c == 48025 ? 2 : in(28185, 28195) ? 3 : 4;
    TellPlayerUtf8("你现在是熟练度加倍加成状态!");
  }
  if (c == 31128) {
    TellPlayerUtf8("吃了法国面包 饱食度将维持一天");
    s.BreadFlag = true;
  } else if (c == 31129) {
    TellPlayerUtf8("喝了矿泉水 饮水度度将维持一天");
    s.WaterFlag = true;
  }
  if (c == 58258) StartMapScreenEffect();
  if (in(28202, 28204)) {
    const int k = c - 28202;
    if (ActPillActive(k)) return TellPlayerUtf8(kActPillRefusals[k]);
    r.FTimedPills[static_cast<size_t>(k)] =
        Tqel_Role::TTimedPill{LocalTimeMs64(), kActPillSeconds[k], 1};
    TellPlayerUtf8(kActPillStarts[k]);
    // The role's stopwatch of the pill runs its time for the periodic
    // check, which ends it (and the training pills' automatic use).
    KTime* timer = c == 28202   ? r.FStopwatch2.get()
                   : c == 28203 ? r.FStopwatch3.get()
                                : r.FStopwatch4.get();
    if (timer) timer->BeginInterval(kActPillSeconds[k]);
    if (slot && c == 28203) {
      r.FAutoPill1 = true;
      TellPlayerUtf8("开始,自动使用「练功丹」");
    } else if (slot && c == 28204) {
      r.FAutoPill2 = true;
      TellPlayerUtf8("开始,自动使用「内力练功丹」");
    }
  }
  if (c == 28322 || c == 28323) {
    const int k = c - 28322;
    if (ItemTimedSlotRuns(16 + k)) return TellPlayerUtf8(kActElixirTexts[2 + k]);
    StartItemTimedSlot(16 + k);
    // The start texts of both pills are empty: nothing is shown.
  }
  if (in(28324, 28330)) {
    const TActAttributePill& p = kActAttributePills[c - 28324];
    if (r.CompareAttribute(p.Attribute, 0, 100)) {
      TellPlayer(plat::Utf8ToGbk(p.Name) + plat::Utf8ToGbk("已达上限"));
      return;
    }
  }
  // 28343 lowers the PK value, the byte that follows satiety and water in
  // the role record: with none there is nothing to lower.
  if (c == 28343 && r.FPKValue == 0) {
    TellPlayer(plat::Utf8ToGbk("使用条件不符"));
    return;
  }
  if (slot) {
    if (TakeSlotEntry(u, TSlotMiss::Forget)) UseEntry(u);
    return;
  }
  UseEntry(u);
  UseTypeStep(u);
}

// ----------------------------------------------------------------- kind 30

void UseKind30(TItemUse& u) {
  const uint16_t c = u.Code;
  if (CheckUseConditions(c, u.Value, u.Grade)) {
    if (TakeSlotEntry(u, TSlotMiss::Forget)) UseEntry(u);
  }
  if (ActInBattle() && ((c >= 58027 && c <= 58031) || c == 58179)) {
    const auto& gauge = ItemUseWorld().GaugeFull;
    const auto& lock = ItemUseWorld().ItemLock;
    if (!(gauge && gauge()) || (lock && lock() == 1)) return;
    if (c == 58179 && !IsIceTalismanQualified()) {
      TellPlayerUtf8("资格不符,无法使用");
      return;
    }
    const auto& safe = ItemUseWorld().InSafeZone;
    if (ActBattleMode() == 5 && safe && safe()) {
      TellPlayerUtf8(c == 58179 ? "安全区内无法使用寒冰生死符" : "安全区内无法使用蛊雷");
      return;
    }
    if (ItemUseWorld().UseItemOrder) ItemUseWorld().UseItemOrder(c, u.Value, u.Grade);
    if (u.FromSlot() && qel_Cursor) qel_Cursor->ItemSlot = u.Slot;
    HideInventoryWindow();
    return;
  }
  if (c == 58424) {
    LaunchFireworksAtMouse();
    StartMapScreenEffect();
    HideInventoryWindow();
  }
  if (u.FromSlot() && c >= 58372 && c <= 58383) UseElixirAgainFromSlot(u);
  UseTypeStep(u);
}

// ------------------------------------------------------------- stage rows

namespace useaction {

TUseFlow Unbuilt(TItemUse& u) {
  WriteLogLine("item use: the action of item " + std::to_string(u.Code) + " is not built yet");
  return TUseFlow::Stop;
}

TUseFlow PreStatusCounter10(TItemUse&) {
  return ActInBattle() && qel_Role1 && qel_Role1->FStatus[10] != 0 ? TUseFlow::Stop
                                                                   : TUseFlow::Next;
}

TUseFlow PreNotInBattle(TItemUse&) {
  return ActInBattle() ? ActRefuse("战斗中不能使用此物品") : TUseFlow::Next;
}

TUseFlow UseAndHide(TItemUse& u) {
  return ActUseHide(u);
}

TUseFlow PreTeamLeaderOnly(TItemUse&) {
  return ActInTeam() && !ActTeamLeader() ? ActRefuse("队员无法使用此物品") : TUseFlow::Next;
}

TUseFlow PreNoTeam(TItemUse&) {
  return ActInTeam() ? ActRefuse("组队状态下不可使用此物品") : TUseFlow::Next;
}

TUseFlow GoOn(TItemUse&) {
  return TUseFlow::Next;
}

TUseFlow Fame(TItemUse& u) {
  return qel_Role1 && qel_Role1->FFame < 100000000u ? ActUseHide(u)
                                                    : ActRefuse("名声已达100000000!");
}

TUseFlow JianghuExp(TItemUse& u) {
  return qel_Role1 && qel_Role1->FJianghuExp < 100000000u ? ActUseHide(u)
                                                          : ActRefuse("江湖历练已达100000000!");
}

// The stage's online-time counter runs in units of 75 s: 48 of them make
// an hour, so n is in hours.
static bool HasOnlineTime(int32_t n) {
  const int64_t online = qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
  return online >= int64_t{n} * 48;
}

TUseFlow OnlineTime(TItemUse& u) {
  const int32_t need = u.Code == 28319 ? 2500 : u.Code == 28356 ? 2000 : 1500;
  return HasOnlineTime(need) ? ActUseHide(u) : ActRefuse("累计在线时间不足！");
}

TUseFlow OrganisationOnly(TItemUse& u) {
  if (qel_Role1 && qel_Role1->GetOrgId() != 0) return ActUseHide(u);
  TellPlayerUtf8("你不属于任何组织,无法使用此功能");
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow MartialChest(TItemUse& u) {
  if (qel_Role1 && qel_Role1->TestItemCount(37255, 0, 1))
    UseEntry(u);
  else
    TellPlayerUtf8("需有「武学宝盒」才能开启");
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow GuardianCharmList(TItemUse& u) {
  if (u.Code == kDevotionCharm)
    ShowGodDevotionList();
  else
    ShowGodLevelList();
  HideInventoryWindow();
  return TUseFlow::Stop;
}

// The dismissal charm: the gods at home to send away, while either place
// holds a god; with both empty the item goes on to the later stages.
TUseFlow GuardianDismissList(TItemUse&) {
  bool anyGod = false;
  for (const TGuardianGod& g : qel_GuardianGods.Slots) anyGod = anyGod || g.Kind != 0;
  if (!anyGod) return TUseFlow::Next;
  FillChoiceListByPrompt(0, 36, std::string());
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Guardian(TItemUse& u) {
  bool bothTaken = true;
  for (const TGuardianGod& g : qel_GuardianGods.Slots) bothTaken = bothTaken && g.Kind != 0;
  if (bothTaken) return ActRefuse("守护神数量已达上限");
  UseEntry(u);
  if (qel_Commute) qel_Commute->Send(std::string("\x31\x8C", 2));
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow ArtSlotsFree(TItemUse&) {
  // The control bar's martial-art slot count, as the server sets it.
  return qel_ControlForm && qel_ControlForm->FKongfuSlotLimit > 49 ? TUseFlow::Stop
                                                                   : TUseFlow::Next;
}

TUseFlow NoTeamUse(TItemUse& u) {
  return ActInTeam() ? ActRefuse("组队状况下,不能使用此指令") : ActUseHide(u);
}

TUseFlow HoldsMazeMap(TItemUse& u) {
  return qel_Role1 && qel_Role1->TestItemCount(41004, 0, 1) ? ActUseHide(u) : TUseFlow::Next;
}

// A refusal of these loads stops the use: nothing else of it runs.
// These packages say when they do not fit but are not refused by it: the
// use goes on to the later stages and the default by kind.
static TUseFlow FreeLoadOrOn(TItemUse& u, int32_t need) {
  if (ActFreeLoad() >= need) return ActUseHide(u);
  TellPlayerUtf8("空间或负重不足");
  return TUseFlow::Next;
}

TUseFlow FreeLoad10(TItemUse& u) {
  return FreeLoadOrOn(u, 10);
}

TUseFlow FreeLoad61(TItemUse& u) {
  return FreeLoadOrOn(u, 61);
}

TUseFlow GrowingWeapon(TItemUse& u) {
  const uint16_t w = qel_Role1 ? qel_Role1->FWorn[6].ItemCode : 0;
  if (w >= 15901 && w <= 15906) {
    if (qel_Role1) qel_Role1->UseBagItem(4, u.Index, 0);
    HideInventoryWindow();
    return TUseFlow::Stop;
  }
  return ActRefuse("需装备养成武器");
}

TUseFlow MerchantTool(TItemUse& u) {
  if (ItemUseState().InUseFlag == 1 || (qel_Role1 && qel_Role1->FWorn[8].ItemCode == 23062))
    return ActRefuse("已经在使用中...");
  return OwnFigureIsMerchant() ? ActUseHide(u) : ActRefuse("非商人不能用...");
}

TUseFlow HouseTaxItem(TItemUse&) {
  // The house tax list is asked for as the tax command asks it; the flag
  // makes the tax of the house chosen there paid with this item.
  if (qel_CommandForm) qel_CommandForm->FTaxItemFlag = 1;
  if (qel_HousingService) qel_HousingService->AskHouseTaxList();
  return TUseFlow::Stop;
}

TUseFlow AloneOutsideBattle(TItemUse&) {
  if (ActInBattle()) return ActRefuse("战斗中不能使用此物品");
  if (ActInTeam()) return ActRefuse("组队状态下不可使用此物品");
  return TUseFlow::Next;
}

TUseFlow TurnFlags(TItemUse& u) {
  if (!qel_Role1) return TUseFlow::Stop;
  const bool ok = u.Code <= 31705 ? qel_Role1->FThirdTurnDone != 0 : qel_Role1->FMeridianFlow != 0;
  return ok ? TUseFlow::Next : ActRefuse("使用条件不符");
}

TUseFlow PetFoodCount(TItemUse&) {
  // The control bar's pet-food count has no writer: no message or window
  // sets it, so it stands at 0 and the food is not used.
  return TUseFlow::Stop;
}

TUseFlow FreeLoad60(TItemUse& u) {
  return ActFreeLoad() < 60 ? ActRefuse("空间或负重不足") : ActUseHide(u);
}

TUseFlow FreeLoad5(TItemUse& u) {
  return ActFreeLoad() < 5 ? ActRefuse("空间或负重不足") : ActUseHide(u);
}

TUseFlow UseUnlessBattle63585(TItemUse& u) {
  if (ActInBattle() && u.Code == 63585) return ActRefuse("战斗中不能使用此物品");
  UseEntry(u);
  return TUseFlow::Stop;
}

TUseFlow UseOutsideBattleHide(TItemUse& u) {
  if (!ActInBattle()) UseEntry(u);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow UseNoHide(TItemUse& u) {
  UseEntry(u);
  return TUseFlow::Stop;
}

TUseFlow Nothing(TItemUse&) {
  return TUseFlow::Stop;
}

TUseFlow BattleModeRefusal1(TItemUse&) {
  return ActRefusedInBattleMode(1) ? TUseFlow::Stop : TUseFlow::Default;
}

TUseFlow HideThenDefault(TItemUse&) {
  HideInventoryWindow();
  return TUseFlow::Default;
}

TUseFlow ContestBattleModes(TItemUse& u) {
  const uint8_t mode = ActBattleMode();
  if (u.Code == 28268 && mode == 32) return ActRefuse("模拟比武,无法使用");
  if (mode == 10) return ActRefuse("门派竞技中无法使用此道具");
  return TUseFlow::Default;
}

TUseFlow DefaultOutsideBattle(TItemUse&) {
  return ActInBattle() ? ActRefuse("战斗中不能使用此物品") : TUseFlow::Default;
}

TUseFlow NeedsCounter12(TItemUse&) {
  return qel_Role1 && qel_Role1->FStatus[12] != 0 ? TUseFlow::Default : ActRefuse("没有中生死符");
}

TUseFlow BattleModeRefusal01(TItemUse&) {
  return ActRefusedInBattleMode(0) || ActRefusedInBattleMode(1) ? TUseFlow::Stop
                                                                : TUseFlow::Default;
}

TUseFlow ComaCure(TItemUse&) {
  if (qel_Role1 && qel_Role1->FStatus[9] > 30) return ActRefuse("昏迷中......");
  if (!ActInBattle() && qel_Role1)
    for (int i = 0; i < 28; ++i)
      if (i != 17) qel_Role1->FStatus[i] = 0;
  return TUseFlow::Default;
}

TUseFlow PracticeMaps(TItemUse&) {
  const Tqel_Man* own = OwnMan();
  return own && own->NowMap >= 13000 && own->NowMap <= 13185
             ? TUseFlow::Default
             : ActRefuse("此场景不能使用「练功丹」");
}

TUseFlow BattleOnly(TItemUse&) {
  return ActInBattle() ? TUseFlow::Default : ActRefuse("非战斗中,无法使用");
}

TUseFlow BattleOnlyNotModes(TItemUse& u) {
  if (!ActInBattle()) return ActRefuse("非战斗中,无法使用");
  const uint8_t mode = ActBattleMode();
  if (u.Code == 28272 && (mode == 6 || mode == 10 || mode == 32)) return TUseFlow::Stop;
  return TUseFlow::Default;
}

TUseFlow LightSmoke(TItemUse& u) {
  if (ActInBattle()) return ActRefuse("战斗中无法使用轻盈之烟");
  if (OwnHasHorse()) return ActRefuse("骑马无法使用轻盈之烟");
  return ActUseHide(u);
}

TUseFlow AncientWeapon(TItemUse& u) {
  if (ActInBattle()) return TUseFlow::Stop;
  if (!WornAncientWeapon()) return ActRefuse("请先装备上古武器");
  UseEntry(u);
  return TUseFlow::Stop;
}

TUseFlow HorseFollows(TItemUse& u) {
  if (OwnHasHorse()) {
    UseEntry(u);
    return TUseFlow::Stop;
  }
  return ActRefuse("无马匹跟随");
}

TUseFlow HeadquartersBattle(TItemUse&) {
  if (!ActInBattle()) return ActRefuse("非战斗中,无法使用");
  // Battle mode 5 is the headquarters war.
  return ActBattleMode() == 5 ? TUseFlow::Default : ActRefuse("非总坛战,无法使用");
}

TUseFlow OutsideUseElseDefault(TItemUse& u) {
  if (!ActInBattle()) return ActUseHide(u);
  return ActRefusedInBattleMode(1) ? TUseFlow::Stop : TUseFlow::Default;
}

TUseFlow Jade(TItemUse& u) {
  TItemUseState& s = ItemUseState();
  if (s.JadeEffect != 0)
    return ActRefuse(u.Code == 63064 ? "精致玄玉效用仍在" : "七彩玄玉效用仍在");
  TellPlayerUtf8(u.Code == 48034   ? "使用七彩玄玉"
            : u.Code == 48037 ? "使用小七彩玄玉"
            : u.Code == 58636 ? "使用玄玉"
                              : "使用精致玄玉");
  return ActUseHide(u);
}

TUseFlow GmList(TItemUse& u) {
  if (ActInBattle()) return TUseFlow::Default;
  FillChoiceListByMessage(255, 110, {});
  return ActUseHide(u);
}

TUseFlow MerchantInUse(TItemUse& u) {
  if (ItemUseState().InUseFlag == 1) return ActRefuse("已经在使用中...");
  return ActMerchantBody() ? ActUseHide(u) : ActRefuse("非商人不能用...");
}

TUseFlow ClayFigure(TItemUse& u) {
  if (!ActInBattle()) return ActRefuse("非战斗中,无法使用");
  const auto& clay = ItemUseWorld().ClayFigureCode;
  if (clay && clay() != 0) return ActRefuse("绝学泥偶效用仍在");
  // The figure's own test: the sect contest, the inner power and killing
  // aura of its grade, the weapon in hand.
  std::string refusal;
  CheckSpecialArtItem(static_cast<int16_t>(u.Code), refusal);
  if (!refusal.empty()) {
    TellPlayer(refusal);
    return TUseFlow::Stop;
  }
  UseEntry(u);
  if (ItemUseWorld().SetClayFigureCode) ItemUseWorld().SetClayFigureCode(u.Code);
  return TUseFlow::Stop;
}

TUseFlow NotMerchantUse(TItemUse& u) {
  if (ActMerchantBody()) return ActRefuse("此角色无法使用...");
  UseEntry(u);
  return TUseFlow::Stop;
}

TUseFlow MerchantInUseSet(TItemUse& u) {
  if (!ActMerchantBody()) return ActRefuse("此角色无法使用...");
  if (ItemUseState().InUseFlag == 1) return ActRefuse("已经在使用中...");
  UseEntry(u);
  ItemUseState().InUseFlag = 1;
  return TUseFlow::Stop;
}

TUseFlow NotInBattleUseHide(TItemUse& u) {
  return ActInBattle() ? ActRefuse("战斗中不能使用此物品") : ActUseHide(u);
}

TUseFlow SpecialItemUse(TItemUse& u) {
  uint8_t sub = 0;
  switch (u.Code) {
    case 31161:
      sub = 10;
      break;
    case 37268:
      sub = 17;
      break;
    case 48019:
      sub = 8;
      break;
    case 58011:
      sub = 1;
      break;
    case 58425:
      sub = 9;
      break;
    case 63018:
      sub = 12;
      break;
    case 63019:
      sub = 16;
      break;
    case 63020:
      sub = 13;
      break;
    case 63021:
      sub = 15;
      break;
    default:
      sub = 14;
      break;  // 63022
  }
  if (!TakeSlotEntry(u)) return TUseFlow::Stop;
  std::string payload;
  payload += static_cast<char>(sub);
  payload += '\0';
  payload += static_cast<char>(u.Grade);
  if (qel_MsgSender) qel_MsgSender->SendSpecialItemUse(payload);
  if (qel_Role1) qel_Role1->RemoveItem(u.Code, u.Value, u.Grade, 0);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Code152Sub8(TItemUse& u) {
  if (!TakeSlotEntry(u)) return TUseFlow::Stop;
  if (qel_MsgSender) qel_MsgSender->SendCode152(8, ActTriple(u.Code, u.Value, u.Grade));
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Invitation(TItemUse& u) {
  TItemUseState& s = ItemUseState();
  if (s.LastInvitation == 0 || qel_NowTime - s.LastInvitation >= 5000) {
    if (!TakeSlotEntry(u)) return TUseFlow::Stop;
    s.LastInvitation = qel_NowTime == 0 ? 1 : qel_NowTime;
    if (qel_MsgSender) qel_MsgSender->SendCode138Sub10(u.Code, u.Value, u.Grade);
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow BeggarsCall(TItemUse& u) {
  const int32_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  if (ActInBattle())
    TellPlayerUtf8("战斗中不能使用");
  else if (!qel_Role1 || qel_Role1->GetFactionId() != 26)
    TellPlayerUtf8("非丐帮");
  else if (map % 1000 != 0)
    TellPlayerUtf8("必须在野外才能使用");
  else if (qel_MsgSender && TakeSlotEntry(u))
    qel_MsgSender->SendCode148(4);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Code152Sub4(TItemUse& u) {
  if (qel_MsgSender && TakeSlotEntry(u)) qel_MsgSender->SendCode152(4);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Code152Sub3(TItemUse& u) {
  uint8_t b = 0;
  switch (u.Code) {
    case 31062:
      b = 2;
      break;
    case 31080:
      b = 5;
      break;
    case 40774:
      b = 1;
      break;
    case 40917:
      b = 3;
      break;
    default:
      b = 4;
      break;  // 58110
  }
  if (!TakeSlotEntry(u)) return TUseFlow::Stop;
  if (qel_MsgSender) qel_MsgSender->SendCode152(3, std::string(1, static_cast<char>(b)));
  StartMapScreenEffect();
  HideInventoryWindow();
  if (u.Code == 40917) TellPlayerUtf8("祝端午节愉快...");
  return TUseFlow::Stop;
}

TUseFlow Code87Sub5(TItemUse& u) {
  if (!ActInBattle() && qel_MsgSender && TakeSlotEntry(u)) qel_MsgSender->SendCode87Sub5();
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Code87Sub6(TItemUse& u) {
  if (!ActInBattle() && qel_MsgSender && TakeSlotEntry(u)) qel_MsgSender->SendCode87Sub6();
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Code158Sub64(TItemUse& u) {
  if (qel_MsgSender && TakeSlotEntry(u)) qel_MsgSender->SendCode158Sub64();
  HideInventoryWindow();
  return TUseFlow::Stop;
}

}  // namespace useaction
