#pragma once
// What the window manager's input routing asks of the stage controller, the
// scene, the own role, the map view, the cursor, the battle and the windows
// of the feature subsystems. The stage controller hands the manager one of
// these when it binds its input slots; until it does, input events are
// dropped. Every answer has a neutral default, so each subsystem overrides
// only what it owns.
#include <cstdint>
#include <functional>
#include <string>

#include "gui/qel_grbasic.h"
#include "platform/input_map.h"

class Tqel_MapObject;

// What the routing needs to know of a widget's class. The classes live in
// several subsystems, so the host, which sees them all, tells them apart.
enum class TWidgetClass : uint8_t {
  Other,
  Button,      // Tqel_Button or a class derived from it
  Image,       // TB_Image
  Editor,      // Tqel_Editor or a class derived from it
  SelectForm,  // TB_SelectForm
};

// Windows the routing treats specially; null while one does not exist.
enum class TNamedWindow : uint8_t {
  ControlBar,         // Tqel_ControlForm
  NoticeLog,          // Tqel_NoteForm
  SelectTalker,       // Tqel_SelectTalkerForm, the whisper-partner dialog
  MessageBox,         // Tqel_MessageForm, shared
  OkCancel,           // Tqel_OKCancelForm, shared yes/no dialog
  TimedOkCancel,      // TMorv_OKCancelForm
  TextInput,          // Tqel_TextInputForm, shared
  DropDownTextInput,  // TMorv_TextInputForm
  AllotWork,          // TMorv_AllotWork
  RankPop,            // Tdosk_RankPop
  Training,           // TMorv_DrillWugon, the martial-arts training window
  CampSelect,         // TDosk_WCGSelParty, the cross-server camp selection
  FamousFight,        // Tdosk_FamousFight, the famous-sect war window
  Recipe,             // TPelk_ComChooseForm2
  GoldStove,          // Tquov_GoldStoveForm, the alchemy furnace
  CasinoMenu,         // TMorv_CasinoMenu, the game-lobby menu
  Casino,             // TMorv_Casino, the game-table hall
  SailingPanel,       // TMorv_CtrlBoat
};

// Controls of those windows the routing tests for.
enum class TNamedControl : uint8_t {
  ChannelButton,  // the control bar's chat channel button
  TrainingButton1,
  TrainingButton2,
  TrainingButton3,
  TrainingButton4,
  CampSelectButton1,
  CampSelectButton2,
  CampSelectButton3,
  FamousFightPage1,  // the famous-sect war window's three page buttons
  FamousFightPage2,
  FamousFightPage3,
  TextInputDropDown,  // the drop-down of TMorv_TextInputForm
  AllotWorkDropDown,  // the drop-down of TMorv_AllotWork
  ChatEditor,         // the control bar's chat line
};

// What a global hot key asks the stage to do; the window manager decides
// which key acts (see qel_menu_handler_keys.cpp), the stage owns the objects
// the action touches. n is the key's own number where it has one: the F-key
// (1..12), the command button or shortcut slot (0..7), the system button
// (0..4).
enum class THotKeyAction : uint8_t {
  FoldInterface,     // Esc: system buttons, status and shortcut bars, box
  AltF4,             // the stage's Alt+F4 flag
  NoticeMode,        // Alt+Space: the notice log's display mode steps
  Jump,              // Alt+J: arm the jump (or refuse it with a notice)
  GmJumpToTarget,    // Alt+T: GM command 3 for the GM window's target
  BattleSkill,       // Alt+F1..F12 in a battle
  WeaponSkill,       // Ctrl+F1..F12 in a battle
  CommandButton,     // F1..F8: the control bar's command button n
  GmWindow,          // F9: the GM command window
  BattleDebug,       // F9: the battle-debug flag
  GmMovePrompt,      // F10: "scene-X-Y" prompt
  GmEventPrompt,     // F11: "EvtNO:" prompt
  AssistantPanel,    // F12: settings read again (GM), the assistant panel
  ShortcutSlot,      // Alt+1..8: shortcut slot n used at the mouse point
  SystemButton,      // Ctrl+1..5: system button n pressed at the mouse point
  ClearChatScreen,   // Delete: the notice log's chat screen cleared
};

// The parts of a scrolling drop-down that keep it open when pressed.
enum class TScrollPart : uint8_t { None, UpButton, DownButton, Thumb };

// The two layout editors of the headquarters and home scenes.
enum class TLayoutEditor : uint8_t {
  Headquarters,  // TPelk_KDraw with its palette TPelk_ZoneWorkForm
  Home,          // TDOSK_KDraw with its palette TDOSK_HomeWorkForm
};

class Tqel_InputHost {
 public:
  virtual ~Tqel_InputHost() = default;

  // --- stage controller
  virtual int Stage() const { return 3; }             // 0 news, 1 login, 2 creation, 3 game, 4 exit
  virtual bool InputLocked() const { return false; }  // during a server switch
  virtual void LeaveNewsStage() {}
  virtual bool MovementBlocked() const { return false; }

  // --- scene controller and map view
  virtual int SceneKind() const { return 0; }
  virtual int SceneNumber() const { return 0; }
  virtual bool ScenePaused() const { return false; }  // either pause flag
  // The three NPC/horse block flags or the event pack's block flag.
  virtual bool ObjectClicksBlocked() const { return false; }
  virtual TPoint MapOrigin() const { return TPoint{}; }
  virtual void StopArrowScroll() {}
  virtual void MiniGamePress(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void MiniGameRelease(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void MiniGameMove(TShiftState, int32_t, int32_t) {}
  virtual void MiniGameKeyUp(uint16_t&, TShiftState) {}
  // The scene's work-start flag.
  virtual bool SceneWorkStarted() const { return false; }
  // The map's work kind, 1..4 (0 when the map has none).
  virtual int MapWorkKind() const { return 0; }

  // --- scene modules: dice (kind 4), demonstration window (10), ship
  // layout editor TMorv_BuildShip (5), light-effect builder TMorv_BuildLight
  // (11), the layout editors (6..9) and the sea headquarters editors (12).
  virtual void DicePress(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void DiceMove(TShiftState, int32_t, int32_t) {}
  virtual void DiceRelease(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual bool DemoWindowOpen() const { return false; }
  virtual void DemoPress(int32_t, int32_t, int /*button*/) {}
  virtual void BuildShipPress(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void BuildShipMove(TShiftState, int32_t, int32_t) {}
  virtual void BuildShipRelease(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void BuildLightPress(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void BuildLightMove(TShiftState, int32_t, int32_t) {}
  virtual void BuildLightRelease(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual bool LayoutEditorActive(TLayoutEditor) const { return false; }
  // The editor's palette window takes a right press.
  virtual void LayoutPaletteRightPress(TLayoutEditor, TShiftState, int32_t, int32_t) {}
  // A left press on the ground: the layout is backed up, dragging starts.
  virtual void LayoutBeginDrag(TLayoutEditor) {}
  // The release: dragging off, the dropped flag on.
  virtual void LayoutEndDrag(TLayoutEditor) {}
  // The layout drawer tracks the mouse point (scene kinds 6..9).
  virtual void LayoutTrack(TLayoutEditor, int32_t, int32_t) {}
  virtual void SeaBuildRightPress(TShiftState, int32_t, int32_t) {}  // TSea_Build
  // TVOLM_SeaZoneEdit: a press sets its pressed flag, a release clears it.
  virtual void SeaZonePress(int32_t, int32_t) {}
  virtual void SeaZoneRelease() {}
  virtual void SeaZoneMove(int32_t, int32_t) {}

  // --- battle
  virtual bool InBattle() const { return false; }
  virtual void RelayPress(int32_t, int32_t, int /*button*/) {}  // always told
  virtual void RelayRelease(int32_t, int32_t, int /*button*/) {}
  virtual void RelayMove(int32_t, int32_t) {}
  virtual bool BattleMenuOpen() const { return false; }
  virtual void BattlePress(int32_t, int32_t, int /*button*/) {}
  virtual void BattleRelease(int32_t, int32_t, int /*button*/) {}
  virtual void BattleMove(int32_t, int32_t) {}
  virtual void BattleKeyUp(uint16_t&, TShiftState) {}
  virtual void BattleDblClick() {}

  // --- own role and own man
  virtual int16_t ParalysedCounter() const { return 0; }
  virtual int16_t SealedCounter() const { return 0; }
  virtual int16_t StunnedCounter() const { return 0; }
  virtual bool WaitingForAnswer() const { return false; }
  virtual int32_t RoleBusy() const { return 0; }
  virtual int32_t WorkMode() const { return 0; }
  // On no coach or ferry, or allowed to act from the one it is on.
  virtual bool OwnManMayAct() const { return true; }
  virtual bool OwnManOnCoach() const { return false; }
  virtual bool OnBoat() const { return false; }
  virtual bool HasBoatManager() const { return false; }
  virtual bool BoatLanding() const { return false; }
  virtual void BoatSailTo(int32_t, int32_t) {}
  virtual bool JumpArmed() const { return false; }
  virtual void JumpTo(int32_t, int32_t) {}
  virtual void WalkTo(int32_t, int32_t) {}            // world map
  virtual void ElementSceneWalk(int32_t, int32_t) {}  // element scene
  virtual void LayoutWalk(int32_t, int32_t) {}        // layout maps
  // House scenes: true when the housing controller used the press.
  virtual bool HomeHandlePress(TShiftState, int32_t, int32_t) { return false; }
  // The game option that makes a pressed man the whisper partner.
  virtual bool ClickNamesOption() const { return true; }
  // Another man was pressed with that option on: he becomes the whisper
  // partner through the sailing panel, the battle-19 HUD or the control bar,
  // whichever of them shows.
  virtual void ManClicked(Tqel_MapObject&) {}
  // The own man as the dismount rule reads it: third-rebirth flag of the
  // role, body figure, and whether he has a horse and rides it.
  virtual bool ThirdRebirth() const { return false; }
  virtual int OwnBodyFigure() const { return 0; }
  virtual bool OwnManRidingHorse() const { return false; }
  // The own man's action state (1: a press while working does nothing).
  virtual int OwnManActionState() const { return 0; }
  virtual void StopOwnWalking() {}  // Tqel_Man.StopWalking
  // The item code of the tool the role holds.
  virtual uint16_t HeldToolItem() const { return 0; }
  // Ends the work on the map: the role's work mode cleared, cursor kind 0,
  // the shortcut slot of the cursor's item refreshed, the map's work flag
  // cleared, TPelk_Work.StopWork, Tqel_Role.CheckAutoWork(0) and the
  // list-choice dialog's pending tag cleared.
  virtual void EndMapWork() {}
  // Tqel_Role.SendWorkAction (3 stops and clears the cursor's work kind).
  virtual void SendWorkAction(int /*action*/) {}
  // The advanced life-skill object exists with its state 0 (resource work).
  virtual bool ResourceWorkRunning() const { return false; }
  // Tquov_HighLevelSkill.StopResourceWork, life-skill state 1, cursor kind
  // 0, the pick flag and the scene's work-start flag cleared.
  virtual void StopResourceWork() {}
  // The advanced life-skill object exists.
  virtual bool LifeSkillExists() const { return false; }
  virtual void ClearPracticeStates() {}  // its two practice states
  virtual bool PorterEngaged() const { return false; }
  // The furnace's and the life-skill object's compose states.
  virtual void ClearComposeStates() {}
  virtual void SetTrainingStop() {}         // the training window's stop flag
  virtual void ClearRecipeAutoCompose() {}  // and the list-choice pending tag
  // The race place of scene 6457: the role's flag for it and its done-flag.
  virtual bool RacePlaceFlag() const { return false; }
  virtual bool RaceDoneFlag() const { return false; }
  // True when the press on the NPC went to the cross-server NPC handling.
  virtual bool CrossServerNpcClick(Tqel_MapObject&) { return false; }

  // --- requests: by default straight to the running client's builder
  virtual void SendHorseRide(uint8_t mode);  // 1 mount, 2 dismount
  virtual void SendCancelPorter();           // adds its own notice
  virtual void SendCode160Sub31();           // composing was interrupted

  // --- cursor
  virtual bool CursorCarriesObject() const { return false; }
  virtual bool CursorActionMode() const { return false; }
  // Switching the action mode off also sets kind 0.
  virtual void SetCursorActionMode(bool) {}
  virtual int CursorKind() const { return 0; }
  virtual void SetCursorKind(int) {}
  virtual int CursorDisplayMode() const { return 0; }
  virtual bool CursorLocked() const { return false; }
  virtual int CursorWorkKind() const { return 0; }
  // Pick-a-target mode (Tqel_Cursor.BeginPickTarget) and its two endings.
  virtual bool PickArmed() const { return false; }
  virtual void ClearPickArmed() {}
  virtual void CursorClickAction() {}
  virtual void CursorCancelAction() {}
  virtual void RepeatCursorAction() {}
  // The carried ground item or body is dropped; false when none is carried.
  virtual bool DropCarried(TShiftState, int32_t, int32_t) { return false; }

  // --- keys
  // A global hot key's action (see THotKeyAction); x, y is the mouse point.
  virtual void HotKey(THotKeyAction, int /*n*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void CtrlReleased() {}
  // The scene controller exists (the game stage after scene creation).
  virtual bool SceneCtrlExists() const { return false; }
  // SEAM: the assistant panel's battle key bindings see every key first
  // (true: the key was used); the panel comes with the main window's forms.
  virtual bool AssistantBattleKey(uint16_t /*key*/, TShiftState) { return false; }
  // The GM flag byte of the own role's data, and the own role's id.
  virtual bool GmFlag() const { return false; }
  virtual uint32_t OwnRoleId() const { return 0; }
  // The command id held by the control bar's command button n (0..7); -1
  // when there is no bar.
  virtual int32_t CommandButtonCommand(int /*n*/) const { return -1; }
  // The world map window's marker count is cleared (Ctrl+M).
  virtual void ClearWorldMapMarkers() {}
  // The shared text prompt; the answer comes back through `answer` when the
  // player confirms it.
  virtual void AskText(const std::string& /*prompt*/,
                       std::function<void(const std::string&)> /*answer*/) {}
  // GM repeat of command 17 (watch a battle) and 19 (transparent ground;
  // `objects` also toggles the hidden-object flags).
  virtual void GmWatchBattle(uint32_t /*target*/) {}
  virtual void GmToggleTransparency(bool /*objects*/) {}
  // The running battle's kind and number (0 when none).
  virtual int BattleKind() const { return 0; }
  virtual int32_t BattleNumber() const { return 0; }
  // The routing tail's receivers of keys.
  virtual void RelayKey(uint16_t /*key*/, TShiftState) {}  // TZarn_Handle
  virtual void DemoKey(uint16_t /*key*/, TShiftState) {}   // scene kind 10
  virtual void MiniGameKeyDown(uint16_t& /*key*/, TShiftState) {}
  // The battle's key handler; shiftA is true exactly for Shift+A.
  virtual void BattleKeyDown(uint16_t /*key*/, bool /*shiftA*/) {}
  // Ctrl went down: the control bar's Ctrl-held flag (and the map view's).
  virtual void CtrlPressed() {}
  // Ctrl with the bar visible: PageUp, PageDown, Left, Right, Up, Down move
  // the shortcut and command pages.
  virtual void ControlBarPageKey(uint16_t /*key*/) {}
  // Scene kind 5: an arrow key moves the ship part stock window.
  virtual void ShipStockKey(uint16_t /*key*/) {}
  // The map view's arrow scroll direction (1 down, 2 right, 3 up, 4 left);
  // the stage applies the game option for arrow-key scrolling.
  virtual void ArrowScroll(int /*direction*/) {}
  // The layout editors (scene kinds 7, 9) scroll 1 up, 2 down, 3 left,
  // 4 right; the sea zone editor (kind 12) moves its cursor cell.
  virtual void LayoutEditorScroll(int /*direction*/) {}
  virtual void SeaZoneCursorKey(uint16_t /*key*/) {}

  // --- windows of later subsystems
  virtual TWidgetClass WidgetClass(const Tqel_GrBasic&) const { return TWidgetClass::Other; }
  virtual Tqel_GrBasic* Window(TNamedWindow) const { return nullptr; }
  virtual Tqel_GrBasic* Control(TNamedControl) const { return nullptr; }
  // Which scroll part of a scrolling drop-down a widget is. By default the
  // drop-down's direct children are its scroll buttons.
  virtual TScrollPart ScrollPartOf(const Tqel_GrBasic& popup, const Tqel_GrBasic& w) const {
    return w.Parent == &popup ? TScrollPart::UpButton : TScrollPart::None;
  }
  // Cancels a shared dialog: its pending callback gets the answer no.
  virtual void CancelDialog(TNamedWindow) {}
  // Presses a yes/no dialog's Cancel button.
  virtual void PressDialogCancel(TNamedWindow) {}
  // TMorv_TextInputForm's own close operation.
  virtual void CloseDropDownTextInput() {}
  // The shared yes/no dialog's pending question tag equals the command
  // panel's pending command.
  virtual bool OkCancelTagIsPendingCommand() const { return false; }
  virtual void CloseTrainingWindow() {}  // TMorv_DrillWugon.CloseForm
  // The famous-sect war window's chosen page (0 when it is not open).
  virtual int FamousFightPage() const { return 0; }
  virtual std::string ClipboardText() const { return plat::ClipboardText(); }
  virtual void AddNotice(const std::string&) {}
  // A notice of a given kind (the log's colours); by default a plain one.
  virtual void AddNoticeOfKind(const std::string& text, int /*kind*/) { AddNotice(text); }
  virtual void DrawNoticeOverlay() {}
  virtual void DrawDraggedIcon(uint32_t /*picture*/, int32_t, int32_t) {}
  // A typed character for a focused editor or memo; false when the widget
  // takes no characters.
  virtual bool CharacterInput(Tqel_GrBasic&, char) { return false; }
};
