// What the global hot keys do on the game stage. The window manager decides
// which key acts and in which order; the stage reaches the windows, the
// battle and the own role that the actions touch.
#include "app/stage_ctrl.h"


#include "foundation/files/f_ini_unit.h"
#include "gui/widgets/qel_image.h"
#include "platform/codepage.h"
#include "scene/battle_view_service.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "windows/assistant_service.h"
#include "windows/gm_tools_service.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/sys_button.h"
#include "windows/hud/tag_button.h"
#include "windows/map/world_map_form.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {
constexpr uint16_t kVkF1 = 112;
constexpr uint16_t kVkPageUp = 33, kVkPageDown = 34, kVkLeft = 37, kVkUp = 38, kVkRight = 39,
                   kVkDown = 40;

// Items that let the role jump without inner power: worn in slot 3 or 9.
constexpr uint16_t kJumpItemSlot3 = 45307;
constexpr uint16_t kJumpItemSlot9 = 26099;
constexpr int32_t kJumpInnerPower = 5;

bool MayJump() {
  if (!qel_Role1) return false;
  return qel_Role1->FWorn[3].ItemCode == kJumpItemSlot3 ||
         qel_Role1->FWorn[9].ItemCode == kJumpItemSlot9 ||
         qel_Role1->FInnerPower >= kJumpInnerPower;
}
}  // namespace

bool Tqel_StageCtrl::JumpKeyApplies() const {
  const Tqel_Man* own = OwnMan();
  // No message or action sets the role's busy value, so it stays 0 here as
  // it does for the ground click and the arrow keys.
  return own && SceneKind() == kSceneKindWorld && !InBattle() && !own->FHorse &&
         own->FOnBoat == 0 && RoleBusy() == 0 && !(qel_MenuHandler && qel_MenuHandler->Modal) &&
         !PickArmed();
}

bool Tqel_StageCtrl::JumpArmed() const {
  return qel_Mans && qel_Mans->FJumpMode;
}

void Tqel_StageCtrl::JumpTo(int32_t x, int32_t y) {
  if (qel_Mans) qel_Mans->TryJump(x, y);
}

void Tqel_StageCtrl::HotKey(THotKeyAction action, int n, int32_t x, int32_t y) {
  Tqel_ControlForm* bar = qel_ControlForm;
  switch (action) {
    case THotKeyAction::FoldInterface:
      // The hero battle's bar has already heard of the key through the
      // battle's input (its ability menu closes).
      if (bar) bar->FoldInterface();
      return;
    case THotKeyAction::AltF4:
      FAltF4 = true;
      return;
    case THotKeyAction::NoticeMode:
      if (qel_NoteForm) qel_NoteForm->CycleDisplayMode();
      return;
    case THotKeyAction::Jump:
      if (!JumpKeyApplies()) return;
      if (!MayJump()) {
        AddNotice(plat::Utf8ToGbk("内力不足"));
        return;
      }
      // The next ground click jumps; the bar takes the focus so that no
      // window's editor keeps the click.
      qel_Mans->FJumpMode = true;
      if (bar && qel_MenuHandler) qel_MenuHandler->SetFocus(bar);
      return;
    case THotKeyAction::BattleSkill:
      if (InBattle()) qel_BattleViewService->UseSkillHotkey(static_cast<uint16_t>(kVkF1 + n - 1));
      return;
    case THotKeyAction::WeaponSkill:
      if (InBattle())
        qel_BattleViewService->UseWeaponSkillHotkey(static_cast<uint16_t>(kVkF1 + n - 1));
      return;
    case THotKeyAction::CommandButton:
      if (bar && n >= 0 && n < 8) bar->FCommandButtons[static_cast<size_t>(n)]->MouseDown(0, 0, 0);
      return;
    case THotKeyAction::ShortcutSlot:
      if (bar && n >= 0 && n < 8 && bar->FShortcutSlots[static_cast<size_t>(n)])
        bar->FShortcutSlots[static_cast<size_t>(n)]->RightMouseDown(0, x, y);
      return;
    case THotKeyAction::SystemButton:
      if (n >= 0 && n < 5 && qel_SysButtons[static_cast<size_t>(n)])
        qel_SysButtons[static_cast<size_t>(n)]->MouseDown(0, x, y);
      return;
    case THotKeyAction::ClearChatScreen:
      if (qel_NoteForm) qel_NoteForm->ClearClick();
      return;
    case THotKeyAction::GmWindow:
      // The key handler has checked the GM flag and the id range.
      OpenFeatureWindow("TLorn_GMForm");
      return;
    case THotKeyAction::GmJumpToTarget:
      if (qel_GmToolsService) qel_GmToolsService->JumpToTarget();
      return;
    case THotKeyAction::GmMovePrompt:
      // The answer, "map-x-y", moves the GM there through the scene.
      if (qel_TextInputForm && qel_SceneCtrl)
        qel_TextInputForm->AskText(plat::Utf8ToGbk("场景号码-X-Y"),
                                   [](bool ok, const std::string& text) {
                                     if (qel_SceneCtrl) qel_SceneCtrl->OnJumpInput(ok, text);
                                   });
      return;
    case THotKeyAction::BattleDebug:
      // The window manager has toggled the debug switch already; the
      // battle messages the client handles read nothing more of it.
      return;
    case THotKeyAction::GmEventPrompt:
      // The answer is the number of a map event, run for the map's first
      // NPC by the event runner (for test characters only).
      if (qel_TextInputForm && qel_SceneCtrl)
        qel_TextInputForm->AskText("EvtNO:", [](bool ok, const std::string& text) {
          if (ok && Pelk_Event) Pelk_Event->RunEventCommand(text);
        });
      return;
    case THotKeyAction::AssistantPanel:
      // With the GM flag (value 1) the tuning file is read again first, so
      // that a tester can change it while the client runs. The panel keeps
      // the settings it read on its first opening.
      if (n == 1) LoadSettingIni();
      if (qel_AssistantService) qel_AssistantService->TogglePanel();
      return;
  }
}

bool Tqel_StageCtrl::SceneCtrlExists() const {
  return qel_SceneCtrl != nullptr;
}

bool Tqel_StageCtrl::AssistantBattleKey(uint16_t key, TShiftState shift) {
  return qel_AssistantService && qel_AssistantService->BattleKey(key, shift);
}

bool Tqel_StageCtrl::GmFlag() const {
  return qel_Role1 && qel_Role1->FGmFlag != 0;
}

uint32_t Tqel_StageCtrl::OwnRoleId() const {
  return static_cast<uint32_t>(FOwnRoleId);
}

int32_t Tqel_StageCtrl::CommandButtonCommand(int n) const {
  if (!qel_ControlForm || n < 0 || n >= 8) return -1;
  return qel_ControlForm->FCommandButtons[static_cast<size_t>(n)]->FCommandId;
}

void Tqel_StageCtrl::AskText(const std::string& prompt,
                             std::function<void(const std::string&)> answer) {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(prompt, [answer](bool ok, const std::string& text) {
    if (ok && answer) answer(text);
  });
}

// The map key opens the world map with an empty party list; the server's
// answer to the party-place request fills it.
void Tqel_StageCtrl::ClearWorldMapMarkers() {
  if (qel_MapForm) qel_MapForm->FPartyPlaceCount = 0;
}

void Tqel_StageCtrl::ControlBarPageKey(uint16_t key) {
  Tqel_ControlForm* bar = qel_ControlForm;
  if (!bar) return;
  switch (key) {
    case kVkPageUp:
      bar->FirstShortcutPage();
      break;
    case kVkPageDown:
      bar->LastShortcutPage();
      break;
    case kVkLeft:
      bar->PrevShortcutPage();
      break;
    case kVkRight:
      bar->NextShortcutPage();
      break;
    case kVkUp:
      bar->PrevCommandPage();
      break;
    case kVkDown:
      bar->NextCommandPage();
      break;
    default:
      break;
  }
}

void Tqel_StageCtrl::AddNoticeOfKind(const std::string& text, int kind) {
  TellPlayer(text, static_cast<uint8_t>(kind));
}
