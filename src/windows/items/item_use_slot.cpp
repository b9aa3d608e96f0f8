// Using the item bound to a shortcut slot of the control bar. The slot has
// gates of its own, names only some codes in its dispatch (every other code
// goes straight to the slot's default by kind), and knows its item only by
// code, value and grade: an action that uses, consumes or marks the item
// first finds its bag entry, and a slot whose item has left the bags is
// cleared without a request. The codes that act differently from a slot
// are one override table beside the shared stage tables, so that the two
// roads can be brought together by editing that table.
#include "foundation/files/program_logs.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_targets.h"
#include "windows/hud/control_bar_host.h"
#include "platform/codepage.h"
#include "windows/items/item_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_use.h"
#include "windows/items/item_use_actions.h"
#include "windows/items/item_use_slot.h"
#include "windows/hud/shortcut_image.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/shortcut_page_rules.h"
#include "world/world_services.h"

namespace {

bool SlotIn(uint16_t c, uint16_t a, uint16_t b) {
  return c >= a && c <= b;
}

bool SlotInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

uint8_t SlotBattleMode() {
  const auto& f = ItemUseWorld().BattleMode;
  return f ? f() : 0;
}

struct TSlotUseScope {
  TSlotUseScope() { SetUsingFromSlot(true); }
  ~TSlotUseScope() { SetUsingFromSlot(false); }
  TSlotUseScope(const TSlotUseScope&) = delete;
  TSlotUseScope& operator=(const TSlotUseScope&) = delete;
};

// The codes the slot's dispatch names.
constexpr uint16_t kSlotCodes[][2] = {
    {16121, 16125}, {23045, 23046}, {28011, 28011}, {28055, 28056}, {28062, 28062}, {28166, 28166},
    {28169, 28169}, {28171, 28172}, {28178, 28184}, {28206, 28221}, {28249, 28251}, {28254, 28254},
    {28256, 28256}, {28267, 28269}, {28271, 28273}, {28276, 28277}, {28282, 28282}, {28311, 28311},
    {28331, 28331}, {28388, 28388}, {31062, 31062}, {31080, 31080}, {31082, 31082}, {31132, 31132},
    {31134, 31134}, {31161, 31161}, {33035, 33035}, {33542, 33542}, {33553, 33557}, {33617, 33619},
    {33624, 33635}, {33781, 33784}, {35053, 35053}, {37007, 37015}, {37111, 37121}, {37125, 37125},
    {37130, 37130}, {37132, 37135}, {37180, 37180}, {37268, 37268}, {37309, 37313}, {37380, 37380},
    {40145, 40145}, {40295, 40295}, {40304, 40306}, {40331, 40333}, {40386, 40386}, {40420, 40420},
    {40497, 40499}, {40515, 40515}, {40759, 40759}, {40774, 40774}, {40781, 40781}, {40787, 40787},
    {40825, 40826}, {40840, 40840}, {40917, 40917}, {40992, 40992}, {41014, 41014}, {44048, 44050},
    {44087, 44087}, {44097, 44097}, {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229},
    {44231, 44232}, {44234, 44234}, {45001, 45004}, {45006, 45007}, {45009, 45014}, {45016, 45026},
    {45028, 45031}, {45033, 45040}, {45201, 45247}, {45251, 45306}, {45308, 45311}, {45313, 45358},
    {45401, 45440}, {48008, 48009}, {48013, 48014}, {48017, 48017}, {48020, 48020}, {48022, 48022},
    {48024, 48024}, {48026, 48028}, {48030, 48032}, {48034, 48037}, {48040, 48043}, {55001, 55003},
    {55028, 55048}, {57001, 57499}, {57501, 57523}, {57701, 57900}, {58005, 58006}, {58011, 58016},
    {58098, 58099}, {58106, 58110}, {58117, 58118}, {58181, 58182}, {58184, 58194}, {58215, 58215},
    {58241, 58242}, {58256, 58257}, {58264, 58265}, {58399, 58400}, {58414, 58414}, {58422, 58423},
    {58425, 58425}, {58449, 58449}, {58465, 58465}, {58509, 58512}, {58514, 58520}, {58522, 58522},
    {58524, 58525}, {58536, 58538}, {58589, 58590}, {58593, 58593}, {58596, 58643}, {59601, 59630},
    {59634, 59663}, {59667, 59696}, {63010, 63012}, {63018, 63024}, {63064, 63064}, {63522, 63524},
    {63533, 63533}, {63538, 63538}, {63553, 63553}, {63561, 63562}, {63575, 63575}, {63583, 63585},
    {64806, 64807}};

// --------------------------------------------------- the override actions

TUseFlow SlotDoesNothing(TItemUse&) {
  return TUseFlow::Stop;
}

// The tools that ask more of a slot: the prospecting level it reads, the
// work skill before the recipes, and the map-work cursor it shows (the
// deep-sea rods ask the fishing rods' level).
TUseFlow SlotProspectLevel1(TItemUse& u) {
  return useaction::ProspectWith(u, 10, 1);
}

TUseFlow SlotRecipesAfterSkill10(TItemUse& u) {
  return useaction::RecipesAfterSkill(u, 10);
}

TUseFlow SlotMapWorkTool(TItemUse& u) {
  return useaction::MapWorkToolWith(u, "cursor\\cur01_04.ani");
}

// 63024 acts as 58638 from a slot: no effect-item step.
TUseFlow SlotMerchantBodyUse(TItemUse& u) {
  return useaction::NotMerchantUse(u);
}

const std::vector<TUseRow>& SlotOverrides() {
  static const std::vector<TUseRow> rows = {
      {16121, 16125, &useaction::WorkSkill9Tool}, {45251, 45251, &SlotMapWorkTool},
      {45302, 45302, &SlotMapWorkTool},           {45354, 45354, &SlotMapWorkTool},
      {45405, 45405, &useaction::FishingRod},     {45425, 45425, &useaction::FishingRod},
      {45210, 45210, &SlotProspectLevel1},        {45265, 45265, &SlotProspectLevel1},
      {45317, 45317, &SlotProspectLevel1},        {45411, 45411, &SlotRecipesAfterSkill10},
      {45431, 45431, &SlotRecipesAfterSkill10},   {23045, 23046, &SlotDoesNothing},
      {31134, 31134, &SlotDoesNothing},           {48024, 48024, &SlotDoesNothing},
      {48028, 48028, &SlotDoesNothing},           {48030, 48032, &SlotDoesNothing},
      {48034, 48034, &SlotDoesNothing},           {48037, 48037, &SlotDoesNothing},
      {48041, 48041, &SlotDoesNothing},           {58414, 58414, &SlotDoesNothing},
      {58518, 58520, &SlotDoesNothing},           {58522, 58522, &SlotDoesNothing},
      {58536, 58538, &SlotDoesNothing},           {58636, 58636, &SlotDoesNothing},
      {63024, 63024, &SlotMerchantBodyUse},       {63064, 63064, &SlotDoesNothing},
      {63553, 63553, &SlotDoesNothing},           {63575, 63575, &SlotDoesNothing},
  };
  return rows;
}

bool SlotMerchantGate(uint16_t c) {
  return SlotIn(c, 28285, 28310) || SlotIn(c, 35001, 35054) || c == 40787 ||
         SlotIn(c, 44001, 44400) || SlotIn(c, 45001, 45360) || SlotIn(c, 56001, 57999) ||
         c == 58494 || c == 58495 || c == 63554 || c == 63576;
}

// Martial-art manuals are read from the bag only.
bool SlotManual(uint16_t c) {
  return SlotIn(c, 56001, 56999) || SlotIn(c, 57001, 57499) || SlotIn(c, 57701, 57860) ||
         SlotIn(c, 33553, 33557) || SlotIn(c, 33624, 33635);
}

void SlotDispatch(TItemUse& u) {
  const uint16_t c = u.Code;
  if (!IsSlotDispatchCode(c)) {
    UseByKindFromSlot(u);
    return;
  }
  for (const TUseRow& r : SlotOverrides())
    if (c >= r.First && c <= r.Last) {
      if (r.Action(u) == TUseFlow::Default) UseByKindFromSlot(u);
      return;
    }
  if ((c == 48013 || c == 48014) && useaction::PreTeamLeaderOnly(u) == TUseFlow::Stop) return;
  if (const TUseRow* row = FindUseRow(TUseStage::E, c)) {
    if (row->Action(u) == TUseFlow::Default) UseByKindFromSlot(u);
    return;
  }
  UseByKindFromSlot(u);
}

}  // namespace

bool IsSlotDispatchCode(uint16_t code) {
  for (const auto& r : kSlotCodes)
    if (SlotIn(code, r[0], r[1])) return true;
  return false;
}

const std::vector<TUseRow>& SlotOverrideRows() {
  return SlotOverrides();
}

void UseItemFromShortcut(int slot) {
  if (!qel_Role1 || slot < 0 || slot > 7) return;
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindGame) return;
  if (SlotInBattle()) {
    const auto& action = ItemUseWorld().OwnActionState;
    if (action && action() != 0) return;
    const auto& clay = ItemUseWorld().ClayFigureCode;
    if (clay && clay() != 0) {
      TellPlayerUtf8("绝学泥偶效用仍在,不得使用此指令");
      return;
    }
  }
  if (SharkLobbyShown()) return;
  const int32_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  if ((map >= 1741 && map <= 1743) || map == 6457) {
    TellPlayerUtf8("特殊场景不能使用此指令");
    return;
  }
  if ((map == 1300 || map == 2800 || map == 3300 || map == 8100) && qel_Role1->FQuizActive == 1) {
    TellPlayerUtf8("「智力大挑战活动尚未结束」");
    return;
  }
  const ShortcutSlot& s = qel_Role1->FShortcuts[static_cast<size_t>(slot)];
  const uint16_t c = s.ItemCode;
  if (c == 0) return;
  if (RefuseUnmetRequirements(c)) return;
  if (OwnMan() && OwnMan()->NowMap == 1802) {
    TellPlayerUtf8("狱中不能使用任何物品");
    return;
  }
  if (SlotMerchantGate(c) && OwnFigureIsMerchant()) {
    TellPlayerUtf8("商人,不能使用此指令");
    return;
  }
  if (SlotManual(c)) return;
  if (qel_Role1->FStatus[9] > 30) {
    TellPlayerUtf8("昏迷状态下无法使用");
    return;
  }
  if (LinkEventOn() && (SlotIn(c, 37122, 37124) || c == 37162 || c == 37163)) return;
  const bool counter10Item = c == 28046 || c == 28094 || c == 28095 || c == 28143 || c == 28172 ||
                             c == 58084 || c == 58085;
  if (counter10Item && SlotInBattle() && qel_Role1->FStatus[10] != 0) return;
  if (qel_Cursor) qel_Cursor->ItemSlot = -1;

  TSlotUseScope scope;
  TItemUse u;
  u.Slot = static_cast<int8_t>(slot);
  u.Tab = 3;
  u.Code = c;
  u.Value = s.Value;
  u.Grade = s.Grade;
  if (!PassesLateGates(u)) return;
  if (SlotIn(c, 31701, 31708) && useaction::TurnFlags(u) == TUseFlow::Stop) return;
  SlotDispatch(u);
}

// ------------------------------------------------------ default by kind

bool SlotBattleOrderReady() {
  const auto& gauge = ItemUseWorld().GaugeFull;
  const auto& armed = ItemUseWorld().ItemCommandArmed;
  return SlotBattleMode() != 6 && gauge && gauge() && armed && armed();
}

void UseMedicineInBattleFromSlot(TItemUse& u) {
  if (!SlotBattleOrderReady() || !qel_Role1) return;
  const auto& order = ItemUseWorld().UseItemOrder;
  const int32_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  if ((map >= 1741 && map <= 1743) || map == 1750 || map == 1751) {
    // These maps lend their medicines: the order goes without taking an
    // entry, and the saved pages forget the item.
    if (order) order(u.Code, u.Value, u.Grade);
    RemoveShortcutPagesCode(static_cast<int16_t>(u.Code));
    return;
  }
  if (!TakeSlotEntry(u, TSlotMiss::Forget)) return;
  if (order) order(u.Code, u.Value, u.Grade);
  qel_Role1->DeleteBagEntry(u.Tab, u.Index);
}

void UseElixirAgainFromSlot(TItemUse& u) {
  if (!TakeSlotEntry(u, TSlotMiss::Forget)) return;
  // While a pill of the life-skill object works the player is asked first,
  // by the pill's name.
  uint16_t running = 0;
  for (int k = 0; k < 2 && running == 0; ++k)
    if (ItemTimedSlotRuns(16 + k)) running = static_cast<uint16_t>(28322 + k);
  if (running == 0 || !qel_OKCancelForm) {
    UseEntry(u);
    return;
  }
  const std::string name = GetItemRecord(running).Name.Text();
  qel_OKCancelForm->Ask(u.Index, name + plat::Utf8ToGbk(" 使用中确定要使用吗?"),
                        [](bool ok, int32_t tag) {
                          if (qel_ItemForm1) qel_ItemForm1->ConfirmUseEntry(ok, tag);
                        });
}

void UseByKindFromSlot(TItemUse& u) {
  uint16_t at = 0;
  const ItemRecord& rec = GetItemRecord(u.Code, at);
  if (at == 0) return;
  const uint16_t c = u.Code;
  if (IsMedicineKind(rec.Kind)) {
    UseMedicine(u, rec.Kind);
    return;
  }
  switch (rec.Kind) {
    case 6: {
      if (!SlotInBattle()) return;
      const uint8_t mode = SlotBattleMode();
      const auto& ground = ItemUseWorld().BattleGround;
      const auto& zone = ItemUseWorld().ZoneValue;
      const uint16_t g = ground ? ground() : 0;
      const bool zoned = mode == 5 || mode == 11 || mode == 13 || mode == 15 ||
                         (mode == 12 && g >= 9601 && g <= 9603);
      if (zoned && zone && zone() > 89) {
        TellPlayerUtf8("安全区内无法使用暗器");
        return;
      }
      const auto& gauge = ItemUseWorld().GaugeFull;
      const auto& armed = ItemUseWorld().ItemCommandArmed;
      if (!(gauge && gauge() && armed && armed())) return;
      if (IsOrderlessThrownItem(c)) return;
      if (!TakeSlotEntry(u, TSlotMiss::Forget)) return;
      if (ItemUseWorld().UseItemOrder) ItemUseWorld().UseItemOrder(c, u.Value, u.Grade);
      return;
    }
    case 25:
      ReadBookByKind(u);
      break;
    case 30:
      UseKind30(u);
      return;
    default:
      break;
  }
  UseTypeStep(u);
}
