// Item uses of the life skills: work tools that arm a work cursor (the
// role's own tool cursor, the second tool's pick, a cursor file of the map
// work, the work-target pick), prospecting and compose tools, seeds, tools
// that open the crafting windows of their recipes, the material dialog,
// the attribute-weapon items and the two ship items.
//
// A tool keeps its bag entry busy while its cursor waits (state 4 in bag
// 3, 17 in bag 4); a crafting tool marks it only while its window opens.
// From a shortcut slot the entry is found by the slot's item first, and the
// slot lets the item go whether it is found or not.
#include <string>

#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_targets.h"
#include "windows/items/item_use_actions.h"
#include "windows/lists/message_lists.h"
#include "windows/dialogs/morv_form.h"
#include "world/crafting_service.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

bool ToolInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

TUseFlow ToolRefuse(const char* utf8) {
  TellPlayerUtf8(utf8);
  return TUseFlow::Stop;
}

void SetWorkState(uint8_t state) {
  if (qel_RoleSkillService) qel_RoleSkillService->SetState(state);
}

// The busy state of a tool's entry by its bag.
uint8_t BusyState(int bag) {
  return bag == 4 ? kStateUsePending : kStateToolArmed;
}

enum class TPricedBit : uint8_t { Keep, Clear };

void SetEntryState(int bag, int32_t index, uint8_t state, TPricedBit priced) {
  if (!qel_Role1 || bag < 1 || bag > 4 || index < 0 || index >= kBagSize) return;
  BagEntry& e = qel_Role1->Bag(bag)[index];
  const uint8_t kept = priced == TPricedBit::Keep ? (e.State & kBagEntryPriced) : 0;
  e.State = static_cast<uint8_t>(kept | state);
}

const ShortcutSlot* SlotRecord(const TItemUse& u) {
  if (!qel_Role1 || !u.FromSlot() || u.Slot > 7) return nullptr;
  return &qel_Role1->FShortcuts[static_cast<size_t>(u.Slot)];
}

// The tool's entry held busy while its cursor waits. From a bag cell the
// cell's entry (its priced bit kept). From a slot the entry found by the
// slot's item, or for a bag-3 tool the entry the slot links to, busy
// without the priced bit; the slot's item is cleared whether found or not.
// False when the slot's item has left the bags.
bool HoldToolEntry(TItemUse& u, int bag) {
  if (!u.FromSlot()) {
    SetEntryState(bag, u.Index, BusyState(bag), TPricedBit::Keep);
    return true;
  }
  const ShortcutSlot* s = SlotRecord(u);
  if (!s) return false;
  const bool linked = bag == 3 && s->BoundToEntry != 0;
  const int32_t linkedIndex = s->BagIndex;
  const bool found = TakeSlotEntry(u);
  if (found) {
    if (linked) u.Index = linkedIndex;
    SetEntryState(u.Tab, u.Index, BusyState(u.Tab), TPricedBit::Clear);
  }
  ClearSlotItem(u.Slot);
  return found;
}

// A bag-3 tool's slot is remembered in the cursor once its cursor is armed
// (arming forgets the slot), whether its item was found or not.
TUseFlow RememberSlot(const TItemUse& u) {
  if (u.FromSlot() && qel_Cursor) qel_Cursor->ItemSlot = u.Slot;
  return TUseFlow::Stop;
}

void BeginToolUse(const TItemUse& u) {
  if (qel_Role1) qel_Role1->ArmToolCursor(u.Code, u.Value, u.Grade);
}

void SendToolInUse(const TItemUse& u) {
  if (qel_MsgSender) qel_MsgSender->SendCode95(u.Code, u.Value, u.Grade);
}

// The pending item's bag index: none while a slot's item was not found.
int32_t PendingIndex(const TItemUse& u) {
  return u.FromSlot() && !u.Taken ? -1 : u.Index;
}

// ------------------------------------------------------ crafting windows

enum class TCraftWindow : uint8_t { Recipes, Categories };
enum class TToolRequest : uint8_t { None, Send95 };

// The crafting tools whose slot marks the entry it links to.
bool MarksLinkedEntry(uint16_t c) {
  return c == 45006 || c == 45011 || c == 45020 || c == 45024;
}

// Opens the recipe list or the category picker of list code x for the
// tool: its entry busy while the window opens, the tool the window reads,
// request 95 where the row asks for it, then the entry idle again.
TUseFlow OpenCraftingFor(TItemUse& u, uint16_t x, TCraftWindow window, TToolRequest request) {
  if (!qel_Role1) return TUseFlow::Stop;
  if (u.FromSlot()) {
    const ShortcutSlot* s = SlotRecord(u);
    if (!s) return TUseFlow::Stop;
    const bool linked = MarksLinkedEntry(u.Code) && s->BoundToEntry != 0;
    const int32_t linkedIndex = s->BagIndex;
    ClearSlotItem(u.Slot);
    int bag = 0, index = 0;
    if (!qel_Role1->FindItem(u.Code, u.Value, u.Grade, bag, index)) return TUseFlow::Stop;
    u.Tab = bag;
    u.Index = linked ? linkedIndex : index;
    u.Taken = true;
  }
  SetEntryState(u.Tab, u.Index, kStateToolArmed, TPricedBit::Keep);
  qel_Role1->FToolCode = u.Code;
  qel_Role1->FToolValue = u.Value;
  qel_Role1->FToolGrade = u.Grade;
  if (window == TCraftWindow::Categories)
    OpenCategoryPickerForTool(x);
  else
    OpenRecipeWindowForTool(x);
  HideInventoryWindow();
  if (u.FromSlot() && qel_Cursor) qel_Cursor->ItemSlot = u.Slot;
  if (request == TToolRequest::Send95) SendToolInUse(u);
  if (u.FromSlot() && u.Code == 58098) {
    // The kit's slot keeps pointing at the entry it found.
    ShortcutSlot& s = qel_Role1->FShortcuts[static_cast<size_t>(u.Slot)];
    s.BagIndex = static_cast<uint16_t>(u.Index);
    s.BoundToEntry = 1;
  }
  SetEntryState(u.Tab, u.Index, kStateIdle, TPricedBit::Keep);
  return TUseFlow::Stop;
}

// The work skill a recipe tool needs, 0 for none.
int WorkSkillOfRecipeTool(uint16_t c) {
  switch (c) {
    case 45404:
    case 45424:
      return 1;
    case 45419:
    case 45439:
      return 2;
    case 45412:
    case 45413:
    case 45432:
    case 45433:
      return 3;
    case 45409:
    case 45410:
    case 45411:
    case 45429:
    case 45430:
    case 45431:
      return 5;
    case 45402:
    case 45422:
      return 6;
    case 45414:
    case 45434:
      return 7;
    case 45406:
    case 45407:
    case 45426:
    case 45427:
      return 10;
    case 45418:
    case 45438:
      return 11;
    default:
      return 0;
  }
}

// The cursor file of a map-work tool (loaded into slot 63).
const char* MapWorkCursorFile(uint16_t c) {
  switch (c) {
    case 45204:
    case 45259:
    case 45311:
      return "cursor\\cur08_03.ani";
    case 45211:
    case 45266:
    case 45318:
      return "cursor\\cur14_03.ani";
    default:
      return "cursor\\cur01_03.ani";
  }
}

// The prospecting work (kind, level) a tool starts.
struct TProspect {
  uint16_t Codes[3];
  uint8_t Kind, Level;
};
constexpr TProspect kProspects[] = {
    {{45201, 45256, 45308}, 6, 1},  {{45202, 45257, 45309}, 6, 2}, {{45203, 45258, 45310}, 6, 3},
    {{45206, 45261, 45313}, 1, 1},  {{45207, 45262, 45314}, 1, 2}, {{45208, 45263, 45315}, 1, 3},
    {{45210, 45265, 45317}, 10, 0}, {{45221, 45276, 45328}, 9, 1}, {{45222, 45277, 45329}, 9, 2},
    {{45223, 45278, 45330}, 9, 3},
};

}  // namespace

uint8_t WorkSkillLevel(int n) {
  if (!qel_Role1 || n < 1 || n > 11) return 0;
  return qel_Role1->FLifeSkills[static_cast<size_t>(n - 1)].Level;
}

namespace useaction {

// ------------------------------------------------------------ work tools

TUseFlow Bag4Tool(TItemUse& u) {
  const bool found = HoldToolEntry(u, 4);
  if (found) BeginToolUse(u);
  HideInventoryWindow();
  SetWorkState(1);
  return TUseFlow::Stop;
}

TUseFlow WorkSkill9Tool(TItemUse& u) {
  if (WorkSkillLevel(9) == 0) return ToolRefuse("技能等级不足..");
  SetWorkState(3);
  Bag4Tool(u);
  // From a bag cell the use-type step follows; a slot has none here.
  return u.FromSlot() ? TUseFlow::Stop : TUseFlow::Default;
}

TUseFlow ByKind(TItemUse&) {
  return TUseFlow::Default;
}

TUseFlow Seed(TItemUse& u) {
  if (OwnMan() && OwnMan()->FGroup) return ToolRefuse("组队中 不能工作");
  const uint16_t c = u.Code;
  const uint8_t series = c <= 59630 ? 1 : c <= 59663 ? 2 : 3;
  const int32_t seed = c - (series == 1 ? 59600 : series == 2 ? 59633 : 59666);
  if (!qel_RoleSkillService || !qel_RoleSkillService->CanPlant(seed, 9, series))
    return ToolRefuse("此进阶技能等级不足 无法种植");
  // From a slot the work state is set before the entry is looked for.
  if (u.FromSlot()) SetWorkState(2);
  if (HoldToolEntry(u, 4)) BeginToolUse(u);
  HideInventoryWindow();
  SetWorkState(2);
  return TUseFlow::Stop;
}

TUseFlow BasicTool(TItemUse& u) {
  const uint16_t c = u.Code;
  const int32_t map = OwnMan() ? OwnMan()->NowMap : 0;
  if (map == 9122 && c != 45007 && c != 45021 && c != 45034 && c != 45038 && c != 45403 &&
      c != 45423)
    return TUseFlow::Stop;
  if (map == 9123 && c != 45010 && c != 45023 && c != 45035 && c != 45039 && c != 45401 &&
      c != 45421)
    return TUseFlow::Stop;
  if ((c == 45214 || c == 45269 || c == 45321) && qel_Role1) qel_Role1->FToolCode = 0;
  if (!HoldToolEntry(u, 3)) return RememberSlot(u);
  BeginToolUse(u);
  HideInventoryWindow();
  if (c == 45018 || c == 45021 || c == 45023 || c == 45026) SendToolInUse(u);
  return RememberSlot(u);
}

TUseFlow FishingToolAbove(TItemUse& u, int skill, int above) {
  if (WorkSkillLevel(skill) <= above) return ToolRefuse("捕鱼技能等级不足");
  if (HoldToolEntry(u, 3)) BeginToolUse(u);
  HideInventoryWindow();
  return RememberSlot(u);
}

TUseFlow FishingRod(TItemUse& u) {
  // The fishing skill is the tenth work skill.
  return FishingToolAbove(u, 10, 30);
}

TUseFlow DeepFishingTool(TItemUse& u) {
  return FishingToolAbove(u, 10, 0);
}

TUseFlow PickTool(TItemUse& u) {
  if (!HoldToolEntry(u, 3)) return RememberSlot(u);
  // From a slot the crafting windows wait for the server's answer.
  if (u.FromSlot()) ToolUseFlag = 1;
  SendToolInUse(u);
  if (qel_Role1) qel_Role1->ArmComposeCursor(u.Code, u.Value, u.Grade);
  HideInventoryWindow();
  return RememberSlot(u);
}

TUseFlow MapWorkToolWith(TItemUse& u, const char* file) {
  if (u.FromSlot()) TakeSlotEntry(u);
  if (qel_Role1) {
    qel_Role1->FToolCode = u.Code;
    qel_Role1->FToolValue = u.Value;
    qel_Role1->FToolGrade = u.Grade;
  }
  if (qel_Cursor) {
    qel_Cursor->LoadSlot(cursor_kind::kItemNpcWork, file);
    qel_Cursor->SetKind(cursor_kind::kItemNpcWork);
    // The next map click is the tool's: it reaches the resource area under
    // the mouse through the cursor's click action. (With the map-action
    // mode on, a press would only cancel the armed action and no area
    // could ever be worked.)
    qel_Cursor->BeginPickTarget(nullptr);
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow MapWorkTool(TItemUse& u) {
  return MapWorkToolWith(u, MapWorkCursorFile(u.Code));
}

TUseFlow WorkTargetTool(TItemUse& u) {
  if (u.FromSlot()) TakeSlotEntry(u);
  SetPendingItem(u.Code, u.Value, u.Grade, PendingIndex(u));
  if (u.Code == 45416 || u.Code == 45436) CommandPanel().SecondTool = true;
  if (qel_Cursor) {
    qel_Cursor->SetKind(6);
    qel_Cursor->BeginPickTarget([] {
      if (qel_RoleSkillService) qel_RoleSkillService->PickWorkTarget();
    });
  }
  HideInventoryWindow();
  return TUseFlow::Default;
}

TUseFlow ProspectWith(TItemUse& u, uint8_t kind, uint8_t level) {
  if (qel_Role1 && qel_Role1->FGetOnCartID != 0) return ToolRefuse("在渡轮上无法探勘");
  if (u.FromSlot()) TakeSlotEntry(u);
  SetPendingItem(u.Code, u.Value, u.Grade, PendingIndex(u));
  if (qel_RoleSkillService) qel_RoleSkillService->StartSkillWork(kind, level);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Prospect(TItemUse& u) {
  for (const TProspect& p : kProspects)
    for (uint16_t c : p.Codes)
      if (c == u.Code) return ProspectWith(u, p.Kind, p.Level);
  return TUseFlow::Stop;
}

TUseFlow ComposeTool(TItemUse& u) {
  if (u.FromSlot()) TakeSlotEntry(u);
  if (qel_RoleSkillService) qel_RoleSkillService->BeginCompose(u.Code, u.Value, u.Grade);
  HideInventoryWindow();
  return TUseFlow::Default;
}

// ------------------------------------------------------ crafting tools

TUseFlow RecipesOfCode(TItemUse& u) {
  const bool request = u.Code == 45011 || u.Code == 45024;
  return OpenCraftingFor(u, u.Code, TCraftWindow::Recipes,
                         request ? TToolRequest::Send95 : TToolRequest::None);
}

TUseFlow CategoriesOfCode(TItemUse& u) {
  // 45020 shows the categories of 45006.
  const uint16_t x = u.Code == 45020 ? 45006 : u.Code;
  return OpenCraftingFor(u, x, TCraftWindow::Categories, TToolRequest::Send95);
}

TUseFlow PoisonBowl(TItemUse& u) {
  if (!qel_Role1 || qel_Role1->FSpecialSkills[8].Level <= 59)
    return ToolRefuse("基毒等级未达六十级，不能使用蛊毒钵");
  if (u.FromSlot()) {
    // The slot stays as it is; the list opens for the entry found, which
    // is not marked.
    int bag = 0, index = 0;
    if (!qel_Role1->FindItem(u.Code, u.Value, u.Grade, bag, index)) return TUseFlow::Stop;
    qel_Role1->FToolCode = u.Code;
    qel_Role1->FToolValue = u.Value;
    qel_Role1->FToolGrade = u.Grade;
    OpenRecipeWindowForTool(u.Code);
    return TUseFlow::Stop;
  }
  return OpenCraftingFor(u, u.Code, TCraftWindow::Recipes, TToolRequest::None);
}

TUseFlow HengshanKit(TItemUse& u) {
  const int32_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  if (sect != 19 && sect < 100 && sect != 0) {
    TellPlayerUtf8("你不是恒山派");
    // From a slot the refusal is only a notice: the slot's default by kind
    // follows. From the bag the use ends and the entry is free again.
    if (u.FromSlot()) return TUseFlow::Default;
    HideInventoryWindow();
    SetEntryState(3, u.Index, kStateIdle, TPricedBit::Keep);
    return TUseFlow::Stop;
  }
  return OpenCraftingFor(u, u.Code, TCraftWindow::Recipes, TToolRequest::None);
}

TUseFlow MedicineBoxMenu(TItemUse& u) {
  constexpr size_t kBasicMedicine = 9;
  constexpr uint16_t kLeastMedicineLevel = 80;
  const int32_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  if (sect != 19 && sect < 100 && sect != 0)
    TellPlayerUtf8("你不是恒山派");
  else if (qel_Role1 && qel_Role1->FSpecialSkills[kBasicMedicine].Level >= kLeastMedicineLevel)
    FillChoiceListByMessage(255, 102, {});
  else
    TellPlayerUtf8("基本医术必须80级以上");
  // The box is not used up: its entry is free again whatever the answer.
  HideInventoryWindow();
  if (!u.FromSlot()) SetEntryState(3, u.Index, kStateIdle, TPricedBit::Keep);
  return TUseFlow::Stop;
}

TUseFlow RecipesAfterSkill(TItemUse& u, int skill) {
  if (skill != 0 && WorkSkillLevel(skill) == 0) return ToolRefuse("技能等级不足..");
  return OpenCraftingFor(u, u.Code, TCraftWindow::Recipes, TToolRequest::Send95);
}

TUseFlow SkilledRecipeTool(TItemUse& u) {
  return RecipesAfterSkill(u, WorkSkillOfRecipeTool(u.Code));
}

// ------------------------------------------------- other life-skill items

TUseFlow AttributeWeaponItem(TItemUse& u) {
  if (ToolInBattle() || !qel_Role1) return TUseFlow::Stop;
  const uint16_t weapon = qel_Role1->FWorn[6].ItemCode;
  const auto& kept = ItemUseWorld().KeptAttributeWeapon;
  if (weapon == 0 || !kept || !kept(weapon)) return ToolRefuse("请先装备属性武器");
  if (TakeSlotEntry(u)) qel_Role1->UseBagItem(4, u.Index, 0);
  return TUseFlow::Stop;
}

TUseFlow Bag4Use(TItemUse& u) {
  if (qel_Role1 && TakeSlotEntry(u)) qel_Role1->UseBagItem(4, u.Index, 0);
  return TUseFlow::Stop;
}

TUseFlow DoublingMaterial(TItemUse&) {
  if (ToolInBattle()) return ToolRefuse("战斗中不能使用此物品");
  if (!qel_Role1 || !qel_MorvForm) return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(280, 140, 295, 326);
  f.FPicName = "cwugon2";
  f.FTitle = plat::Utf8ToGbk("请选择加倍原料");
  f.FTitleColor = 2113;
  f.FTitleY = 42;
  f.FLineColor = 31;
  for (size_t i = 0; i < TMorv_Form::kLineItemNos; ++i) f.SetLineItemNo(i, 0);
  // Each material once, however many entries hold it; at most 200.
  size_t lines = 0;
  for (int i = 0; i < qel_Role1->FBagLength[4] && i < kBagSize && lines < 200; ++i) {
    const uint16_t c = qel_Role1->Bag(4)[i].ItemCode;
    uint16_t at = 0;
    const ItemRecord& rec = GetItemRecord(c, at);
    if (c == 0 || at == 0 || rec.Kind != 34) continue;
    bool listed = false;
    for (size_t k = 0; k < lines && !listed; ++k) listed = f.LineItemNo(k) == c;
    if (listed) continue;
    f.SetLineItemNo(lines++, c);
    f.AddLine(rec.Name.Text());
  }
  f.OnLineClick = [](int32_t line) {
    if (qel_MorvForm) qel_MorvForm->AskDoubleMaterial(line);
  };
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(58);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

// --------------------------------------------------------------- the sea

namespace {

bool OwnShipCaptain() {
  const auto& captain = ItemUseWorld().ShipCaptainId;
  return qel_Role1 && captain && captain() != 0 && captain() == qel_Role1->FRoleId;
}

}  // namespace

TUseFlow ShipSignal(TItemUse& u) {
  const auto& sailing = ItemUseWorld().ShipSailing;
  if (sailing && sailing() && OwnShipCaptain()) {
    if (TakeSlotEntry(u) && qel_MsgSender) {
      TNetCommon_Write w;
      w.WriteWord(u.Code);
      w.WriteWord(u.Value);
      w.WriteByte(u.Grade);
      qel_MsgSender->SendCode152(10, w.Data());
    }
  } else {
    TellPlayerUtf8("在船上是船长才能使用");
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow ShipRepair(TItemUse& u) {
  const auto& kind = ItemUseWorld().ControlledShipKind;
  if (!OwnShipCaptain())
    TellPlayerUtf8("你不是船长，无法使用");
  else if (ToolInBattle())
    TellPlayerUtf8("战斗中不能使用");
  else if (kind && kind() == 7)
    TellPlayerUtf8("幽灵船不能修复");
  else
    UseEntry(u);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

}  // namespace useaction
