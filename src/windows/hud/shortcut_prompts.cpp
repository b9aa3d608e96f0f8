#include "windows/hud/shortcut_prompts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "windows/command/command_form.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/sect_skill_tables.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/crafting_service.h"
#include "world/role/role.h"

namespace {

// Maps where a double-click on a shortcut slot takes nothing back.
constexpr int32_t kNoReturnMaps[] = {1741, 1742, 1743, 1750, 1751, 6457};
// Every tool the multi-tool stands in for is value 0 and this byte.
constexpr uint8_t kMultiToolByte = 60;

std::string PromptGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string PromptItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

int32_t PromptCurrentMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

// What a tool line does.
enum class TToolAction : uint8_t { Nothing, WorkTool, CraftTool, Recipes, Categories };
struct TToolLine {
  TToolAction Action;
  uint16_t Tool;
};
// Professions 1..11, lines 1 and 2; the lines without a tool close the list
// and do nothing.
constexpr TToolLine kToolLines[11][2] = {
    {{TToolAction::WorkTool, 45010}, {TToolAction::Nothing, 0}},
    {{TToolAction::Recipes, 45011}, {TToolAction::CraftTool, 45012}},
    {{TToolAction::Nothing, 0}, {TToolAction::CraftTool, 45009}},
    {{TToolAction::Categories, 45006}, {TToolAction::Nothing, 0}},
    {{TToolAction::Nothing, 0}, {TToolAction::Nothing, 0}},
    {{TToolAction::WorkTool, 45007}, {TToolAction::Nothing, 0}},
    {{TToolAction::CraftTool, 45013}, {TToolAction::Nothing, 0}},
    {{TToolAction::CraftTool, 45013}, {TToolAction::Nothing, 0}},
    {{TToolAction::WorkTool, 45014}, {TToolAction::Nothing, 0}},
    {{TToolAction::WorkTool, 45001}, {TToolAction::WorkTool, 45002}},
    {{TToolAction::CraftTool, 45003}, {TToolAction::CraftTool, 45004}},
};

void PromptRunToolLine(const TToolLine& t) {
  if (!qel_Role1) return;
  switch (t.Action) {
    case TToolAction::Nothing:
      return;
    case TToolAction::WorkTool:
      qel_Role1->ArmToolCursor(t.Tool, 0, kMultiToolByte);
      return;
    case TToolAction::CraftTool:
      if (qel_MsgSender) qel_MsgSender->SendCode95(t.Tool, 0, kMultiToolByte);
      qel_Role1->ArmComposeCursor(t.Tool, 0, kMultiToolByte);
      return;
    case TToolAction::Recipes:
    case TToolAction::Categories:
      qel_Role1->FToolCode = t.Tool;
      qel_Role1->FToolValue = 0;
      qel_Role1->FToolGrade = kMultiToolByte;
      if (t.Action == TToolAction::Recipes)
        OpenRecipeWindowForTool(t.Tool);
      else
        OpenCategoryPickerForTool(t.Tool);
      if (qel_MsgSender) qel_MsgSender->SendCode95(t.Tool, 0, kMultiToolByte);
      return;
  }
}

}  // namespace

// ------------------------------------------------ the double-click prompt

void AskShortcutReturn(int32_t slot) {
  if (!qel_Role1 || slot < 0 || slot > 7) return;
  const int32_t map = PromptCurrentMap();
  if (std::find(std::begin(kNoReturnMaps), std::end(kNoReturnMaps), map) != std::end(kNoReturnMaps))
    return;
  if (SharkLobbyShown()) return;
  const ShortcutSlot& s = qel_Role1->FShortcuts[static_cast<size_t>(slot)];
  if (s.ItemCode == 0) return;
  const int32_t count = GetItemSpecialClass(s.ItemCode) == 1
                            ? qel_Role1->CountShortcutHeldExact(s.ItemCode, s.Value, s.Grade)
                            : qel_Role1->CountShortcutHeld(s.ItemCode);
  if (qel_ControlForm) {
    qel_ControlForm->FReturnItemCode = s.ItemCode;
    qel_ControlForm->FReturnCount = count;
  }
  if (qel_ItemForm1) {
    qel_ItemForm1->FDblClickCode = s.ItemCode;
    qel_ItemForm1->FDblClickValue = s.Value;
    qel_ItemForm1->FDblClickGrade = s.Grade;
  }
  if (!qel_TextInputForm) return;
  const std::string prompt = PromptGbk("请输入要放置「") + PromptItemName(s.ItemCode) +
                             PromptGbk("」的物品到装备栏的数量") + "(1.." + std::to_string(count) +
                             ")";
  qel_TextInputForm->AskNumber(prompt, count, &OnReturnQuantity);
}

void OnReturnQuantity(bool ok, int32_t count) {
  if (!ok || count <= 0 || !qel_Role1 || !qel_ControlForm || !qel_ItemForm1) return;
  const int32_t n = std::min(count, qel_ControlForm->FReturnCount);
  qel_Role1->ReturnShortcutItems(qel_ControlForm->FReturnItemCode, qel_ItemForm1->FDblClickValue,
                                 qel_ItemForm1->FDblClickGrade, n);
}

// ------------------------------------------------------- the multi-tool

std::vector<std::string> ToolLinesOf(int32_t profession) {
  std::vector<std::string> lines;
  if (profession < 1 || profession > 11) return lines;
  const std::string& first = ToolNames.At(2 * profession - 1);
  const std::string& second = ToolNames.At(2 * profession);
  lines.push_back("1." + first);
  if (!second.empty()) lines.push_back("2." + second);
  return lines;
}

void OnProfessionChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > 11) return;
  list.FToolKind = line;
  if (qel_Role1 && list.FItemIndex >= 0) qel_Role1->UseBagItem(3, list.FItemIndex, 0);
  list.SetBounds(300, 200, 194, 133);
  list.FPicName = "add009";
  list.FTitle = PromptGbk("工具种类");
  list.FTitleColor = 31;
  list.FLineColor = 2113;
  list.FLineHeight = 25;
  TMorv_Form* target = &list;
  list.OnLineClick = [target](int32_t tool) { OnToolChosen(*target, tool); };
  for (const std::string& l : ToolLinesOf(line)) list.AddLine(l);
  list.ShowForm(1);
  list.SetTextTop(56);
  list.SetPageLines(30);
}

void OnToolChosen(TMorv_Form& list, int32_t line) {
  const int32_t profession = list.FToolKind;
  if (profession < 1 || profession > 11 || line < 1 || line > 2) return;
  PromptRunToolLine(kToolLines[profession - 1][line - 1]);
}

namespace useaction {

TUseFlow JobKindList(TItemUse& u) {
  if (!qel_MorvForm) return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(280, 140, 295, 326);
  f.FPicName = "cwugon2";
  f.FTitle = PromptGbk("职业种类");
  f.FTitleColor = 2113;
  f.FTitleY = 42;
  f.FLineColor = 31;
  TMorv_Form* target = &f;
  f.OnLineClick = [target](int32_t line) { OnProfessionChosen(*target, line); };
  for (const std::string& name : LifeSkillNames.Entries()) f.AddLine(name);
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(58);
  // The entry the chosen profession uses up; none when a slot's item has
  // left the bags.
  f.FItemIndex = TakeSlotEntry(u) ? u.Index : -1;
  HideInventoryWindow();
  return TUseFlow::Stop;
}

}  // namespace useaction
