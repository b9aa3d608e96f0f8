#pragma once
// What the window manager's input routing asks of the stage controller, the
// scene, the own role, the map view and the cursor. The stage controller
// hands the manager one of these when it binds its input slots; until it
// does, input events are dropped. Every answer has a neutral default, so the
// stage overrides only what it owns. The battle screen, the scene's games
// and editors and the windows the routing treats specially answer through
// their areas' own small interfaces (gui/input_areas.h).
#include <cstdint>
#include <functional>
#include <string>

#include "gui/input_areas.h"
#include "gui/widgets/qel_grbasic.h"
#include "platform/input_map.h"

class Tqel_MapObject;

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
  // The scene's work-start flag.
  virtual bool SceneWorkStarted() const { return false; }
  // The map's work kind, 1..4 (0 when the map has none).
  virtual int MapWorkKind() const { return 0; }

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
  // The assistant panel's battle key bindings see every key first (true:
  // the key was used).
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
  // Ctrl went down: the control bar's Ctrl-held flag (and the map view's).
  virtual void CtrlPressed() {}
  // Ctrl with the bar visible: PageUp, PageDown, Left, Right, Up, Down move
  // the shortcut and command pages.
  virtual void ControlBarPageKey(uint16_t /*key*/) {}
  // The map view's arrow scroll direction (1 down, 2 right, 3 up, 4 left);
  // the stage applies the game option for arrow-key scrolling.
  virtual void ArrowScroll(int /*direction*/) {}

  // --- notices and the clipboard
  virtual std::string ClipboardText() const { return plat::ClipboardText(); }
  virtual void AddNotice(const std::string&) {}
  // A notice of a given kind (the log's colours); by default a plain one.
  virtual void AddNoticeOfKind(const std::string& text, int /*kind*/) { AddNotice(text); }
  virtual void DrawNoticeOverlay() {}
};
