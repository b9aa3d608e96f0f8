// Where every key press starts: the preamble (news picture, a map opened by
// its key, the assistant panel's battle keys), the chain of global hot keys
// in the order they are tested, and the routing tail for the keys no hot key
// claimed. A row of the chain either ends the key press or lets the later
// rows and the tail see the key too; the comments say which.
#include <string>

#include "gui/debug_switch.h"
#include "gui/gm_repeat_confirm.h"
#include "gui/hot_keys.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_input_host.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"

using namespace qel_input;

namespace {
constexpr uint16_t kVkCtrl = 17, kVkEscape = 27, kVkSpace = 32, kVkPageUp = 33, kVkPageDown = 34,
                   kVkEnd = 35, kVkHome = 36, kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40,
                   kVkDelete = 46, kVkF1 = 112, kVkF4 = 115, kVkF8 = 119, kVkF9 = 120, kVkF10 = 121,
                   kVkF11 = 122, kVkF12 = 123;

// Farms have no world map.
bool IsFarmMap(int map) {
  return map >= 9500 && map <= 9599;
}

const char* const kFarmNoMap = "农场内无法使用地图";
const char* const kChatCleared = "荧幕对话清除";
const char* const kGmUsed = "使用了GM 特异功能 ";
const char* const kGmRepeatAsk = "确定要再次使用GM 特异功能 ";
const char* const kHqPrompt = "总坛场景-秒数";

// The notice kind of a GM repeat.
constexpr int kGmNoticeKind = 2;
}  // namespace

uint8_t qel_DebugSwitch = 0;

TGmRepeatConfirm& GmRepeatConfirm() {
  static TGmRepeatConfirm ask;
  return ask;
}

bool Tqel_MenuHandler::TextWidget(const Tqel_GrBasic* widget) const {
  if (!widget) return false;
  if (dynamic_cast<const Tqel_Editor*>(widget) || dynamic_cast<const TPelk_Memo*>(widget) ||
      dynamic_cast<const TMorv_Memo*>(widget))
    return true;
  return Host && Input.Windows().WidgetClass(*widget) == TWidgetClass::Editor;
}

void Tqel_MenuHandler::KeyDown(uint16_t& key, TShiftState shift) {
  keyUsedUp_ = false;
  if (!Host || Host->InputLocked()) return;
  if (Host->Stage() == 0) {
    Host->LeaveNewsStage();
    keyUsedUp_ = true;
    return;
  }
  // While a map opened by its key is up, the next key only closes it.
  if (MapOpenedByKey || MazeMapOpenedByKey) {
    if (MapOpenedByKey) {
      MapOpenedByKey = false;
      if (WorldMapWindow) QueueHide(WorldMapWindow);
    }
    if (MazeMapOpenedByKey) {
      MazeMapOpenedByKey = false;
      if (MazeMapWindow) QueueHide(MazeMapWindow);
    }
    keyUsedUp_ = true;
    return;
  }
  if (Host->AssistantBattleKey(key, shift)) return;
  if (HotKeyChain(key, shift)) return;
  RouteKey(key, shift);
}

bool Tqel_MenuHandler::HotKeyChain(uint16_t key, TShiftState shift) {
  const bool alt = shift & ssAlt;
  const bool ctrl = shift & ssCtrl;
  const bool gm = Host->GmFlag();
  const uint32_t id = Host->OwnRoleId();
  const bool scene = Host->SceneCtrlExists();
  const bool battle = Input.Battle().InBattle();
  const bool game = Host->Stage() == 3;
  Tqel_GrBasic* bar = Input.Windows().Window(TNamedWindow::ControlBar);
  const bool barVisible = bar && bar->Visible;

  if (key == kVkEscape) {  // ends on every stage, acting only in the game
    if (game && battle) Input.Battle().EscapeKey();
    if (game) Host->HotKey(THotKeyAction::FoldInterface, 0, MouseX, MouseY);
    return true;
  }
  if (alt && key == kVkF4) Host->HotKey(THotKeyAction::AltF4, 0, MouseX, MouseY);  // goes on
  if (alt && key == kVkSpace) {
    Host->HotKey(THotKeyAction::NoticeMode, 0, MouseX, MouseY);
    return true;
  }
  if (ctrl && key == 'M' && !battle) {
    if (IsFarmMap(Host->SceneNumber())) {
      Notice(kFarmNoMap);
      return true;
    }
    MapOpenedByKey = true;
    if (WorldMapWindow) SetFocus(WorldMapWindow);
    Host->ClearWorldMapMarkers();
    if (qel_MsgSender) qel_MsgSender->SendCode122();
    return true;
  }
  if (alt && key == 'P' && scene) {
    Screenshot();
    return true;
  }
  if (alt && key == 'J' && scene) {
    Host->HotKey(THotKeyAction::Jump, 0, MouseX, MouseY);
    return true;
  }
  if (alt && key == 'T' && gm && scene) {
    Host->HotKey(THotKeyAction::GmJumpToTarget, 0, MouseX, MouseY);
    return true;
  }
  if (alt && key == 'Z' && gm && kGmKeyRanges.Repeat.Holds(id)) {  // goes on
    const uint8_t c = GmLastCommand;
    const bool local = c == 10 || c == 17 || c == 19;
    const bool body = !GmRepeatBody(c, GmLastTarget, GmLastValue, GmLastByte, GmLastText,
                                    kGmKeyRanges.RepeatItems.Holds(id))
                           .empty();
    if (!GmRepeatConfirm())
      RepeatGmCommand();
    else if (local || body)
      GmRepeatConfirm()(plat::Utf8ToGbk(kGmRepeatAsk) + GmCommandName(c) + "?", [] {
        if (qel_MenuHandler) qel_MenuHandler->RepeatGmCommand();
      });
  }
  if (key == kVkCtrl && Host->CursorKind() == 10) {
    Host->SetCursorKind(2);
    return true;
  }
  const bool fKey = key >= kVkF1 && key <= kVkF12;
  if (fKey && battle && (alt || ctrl)) {
    Host->HotKey(alt ? THotKeyAction::BattleSkill : THotKeyAction::WeaponSkill, key - kVkF1 + 1,
                 MouseX, MouseY);
    return true;
  }
  if (key >= kVkF1 && key <= kVkF8) {
    const int n = key - kVkF1;
    const int32_t command = Host->CommandButtonCommand(n);
    // The next-channel and mini-game buttons work whatever else is going on.
    const bool always = command == 1010 || command == 2024;
    const bool free = !Host->PickArmed() && !Host->CursorActionMode() && !Modal &&
                      Host->CursorKind() != kCursorMapWork && barVisible;
    if (always || free) Host->HotKey(THotKeyAction::CommandButton, n, MouseX, MouseY);
    return true;
  }
  if (key == kVkF9 && gm) {
    if (kGmKeyRanges.Window.Holds(id)) {
      Host->HotKey(THotKeyAction::GmWindow, 0, MouseX, MouseY);
      return true;
    }
    if (kGmKeyRanges.BattleDebug.Holds(id)) {
      qel_DebugSwitch = qel_DebugSwitch != 0 ? 0 : 1;
      Host->HotKey(THotKeyAction::BattleDebug, 0, MouseX, MouseY);  // goes on
    }
  }
  if (key == kVkF10 && gm && scene && kGmKeyRanges.Teleport.Holds(id)) {
    Host->HotKey(THotKeyAction::GmMovePrompt, 0, MouseX, MouseY);
    return true;
  }
  if (key == kVkF11 && gm && scene && kGmKeyRanges.Teleport.Holds(id)) {
    Host->HotKey(THotKeyAction::GmEventPrompt, 0, MouseX, MouseY);
    if (!battle) return true;
  }
  if (key == kVkF12 && game) {
    Host->HotKey(THotKeyAction::AssistantPanel, gm ? 1 : 0, MouseX, MouseY);
    return true;
  }
  if (alt && key >= '1' && key <= '8') {  // ends whether or not a slot is used
    if (game && barVisible) Host->HotKey(THotKeyAction::ShortcutSlot, key - '1', MouseX, MouseY);
    return true;
  }
  if (ctrl && key >= '1' && key <= '5' && !battle && !Input.Windows().Window(TNamedWindow::Training) &&
      !Modal) {
    Host->HotKey(THotKeyAction::SystemButton, key - '1', MouseX, MouseY);
    return true;
  }
  const bool hq = gm && kGmKeyRanges.Headquarters.Holds(id) && !battle;
  if (key == kVkEnd && hq) {  // goes on
    Host->AskText(plat::Utf8ToGbk(kHqPrompt), [](const std::string& answer) {
      if (qel_MenuHandler)
        ParseSceneSeconds(answer, qel_MenuHandler->GmHqScene, qel_MenuHandler->GmHqSeconds);
    });
  }
  if (key == kVkHome && hq && qel_MsgSender)  // goes on
    qel_MsgSender->SendCode149(GmHqScene, GmHqSeconds);
  return false;
}

void Tqel_MenuHandler::RepeatGmCommand() {
  const uint8_t c = GmLastCommand;
  const uint32_t id = Host->OwnRoleId();
  const std::string body = GmRepeatBody(c, GmLastTarget, GmLastValue, GmLastByte, GmLastText,
                                        kGmKeyRanges.RepeatItems.Holds(id));
  const std::string notice = plat::Utf8ToGbk(kGmUsed) + GmCommandName(c);
  if (!body.empty()) {
    if (qel_Commute) qel_Commute->Send(body);
    Host->AddNoticeOfKind(notice, kGmNoticeKind);
  }
  switch (c) {
    case 10:
      Host->AddNoticeOfKind(notice, kGmNoticeKind);
      if (qel_MsgSender)
        qel_MsgSender->SendGMCommandWithValue(GmLastTarget, 10, static_cast<uint16_t>(GmLastValue));
      break;
    case 17:
      Host->AddNoticeOfKind(notice, kGmNoticeKind);
      Host->GmWatchBattle(GmLastTarget);
      break;
    case 19:
      Host->AddNoticeOfKind(notice, kGmNoticeKind);
      Host->GmToggleTransparency(kGmKeyRanges.RepeatHidden.Holds(id));
      break;
    default:
      break;
  }
}

void Tqel_MenuHandler::RouteKey(uint16_t& key, TShiftState shift) {
  const int kind = Host->SceneKind();
  const bool ctrl = shift & ssCtrl;

  // The battle input relay reads number-pad digits as digits.
  Input.Battle().RelayKey(key >= 96 && key <= 105 ? static_cast<uint16_t>(key - 48) : key, shift);
  if (kind == kSceneDemo) Input.Games().DemoKey(key, shift);

  if (Modal) {
    if (Host->CursorActionMode() && Host->CursorDisplayMode() != 3) {
      if (Tqel_GrBasic* editor = Input.Windows().Control(TNamedControl::ChatEditor)) {
        if (Focused != editor) SetFocus(editor);
        editor->KeyDown(key, shift);
      }
    } else if (Focused && ModalWindow && ModalWindow->IsWidget() &&
               static_cast<Tqel_GrBasic*>(ModalWindow)->Contains(Focused)) {
      Focused->KeyDown(key, shift);
    }
    return;
  }
  if (kind == kSceneMiniGame) {
    Input.Games().MiniGameKeyDown(key, shift);
    if (key == kVkDelete) {
      Host->HotKey(THotKeyAction::ClearChatScreen, 0, MouseX, MouseY);
      Notice(kChatCleared);
    }
    return;
  }

  if (kind == kSceneBattle) Input.Battle().BattleKeyDown(key, key == 'A' && (shift & ssShift));
  const bool scene = Host->SceneCtrlExists();
  if (scene && key == kVkCtrl) Host->CtrlPressed();
  if (scene) {
    Tqel_GrBasic* sailing = Input.Windows().Window(TNamedWindow::SailingPanel);
    if (sailing && sailing->Visible) {
      sailing->KeyDown(key, shift);
      if (Focused == sailing) return;
    }
  }
  if (TextWidget(Focused)) {
    Focused->KeyDown(key, shift);
    return;
  }
  Tqel_GrBasic* bar = Input.Windows().Window(TNamedWindow::ControlBar);
  const bool barVisible = bar && bar->Visible;
  const bool arrow = key >= kVkLeft && key <= kVkDown;
  if (ctrl && barVisible && (arrow || key == kVkPageUp || key == kVkPageDown)) {
    Host->ControlBarPageKey(key);
    return;
  }
  if (kind == kSceneShipBuild && arrow) {
    Input.Editors().ShipStockKey(key);
    return;
  }
  if (arrow) {
    const int32_t busy = Host->RoleBusy();
    if (busy < 1 || busy > 499) {
      static constexpr int kMapDirection[4] = {4, 3, 2, 1};     // left, up, right, down
      static constexpr int kEditorDirection[4] = {3, 1, 4, 2};  // left, up, right, down
      Host->ArrowScroll(kMapDirection[key - kVkLeft]);
      if (kind == kSceneHqEditor || kind == kSceneHomeEditor)
        Input.Editors().LayoutEditorScroll(kEditorDirection[key - kVkLeft]);
      if (kind == kSceneSeaEditor) Input.Editors().SeaZoneCursorKey(key);
    }
    return;
  }
  if (key == kVkDelete) {
    Host->HotKey(THotKeyAction::ClearChatScreen, 0, MouseX, MouseY);
    Notice(kChatCleared);
    return;
  }
  // Typing on the map starts a chat line: the editor takes the focus here,
  // the character itself follows through KeyPress.
  if (!ctrl && bar && kind != kSceneShipBuild && barVisible)
    if (Tqel_GrBasic* editor = Input.Windows().Control(TNamedControl::ChatEditor)) SetFocus(editor);
}

void Tqel_MenuHandler::KeyUp(uint16_t& key, TShiftState shift) {
  keyUsedUp_ = false;
  if (!Host) return;
  if (key == kVkCtrl) {
    if (Host->SceneCtrlExists()) Host->CtrlReleased();
    // The partner of the Ctrl key's swap: whatever showed kind 2, the
    // release shows kind 10.
    if (Host->CursorKind() == 2) Host->SetCursorKind(10);
  }
  if (key >= kVkLeft && key <= kVkDown) Host->StopArrowScroll();
  if (Modal) {
    if (Focused && ModalWindow && ModalWindow->IsWidget() &&
        static_cast<Tqel_GrBasic*>(ModalWindow)->Contains(Focused))
      Focused->KeyUp(key, shift);
    return;
  }
  if (Focused) Focused->KeyUp(key, shift);
  const int kind = Host->SceneKind();
  if (kind == kSceneBattle && Input.Battle().InBattle()) {
    Input.Battle().BattleKeyUp(key, shift);
    return;
  }
  if (kind == kSceneMiniGame) Input.Games().MiniGameKeyUp(key, shift);
}
