#pragma once
// What the window manager's input routing asks of the stage controller, the
// scene, the own role, the map view, the cursor, the battle and the notice
// log. The stage controller hands the manager one of these when it binds its
// input slots; until it does, input events are dropped. Every answer has a
// neutral default, so each subsystem overrides only what it owns.
#include <cstdint>
#include <string>

#include "gui/qel_grbasic.h"

class Tqel_MapObject;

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
  virtual void SceneKeyDown(uint16_t&, TShiftState) {}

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
  // A man was pressed: whisper partner and the dismount rule.
  virtual void ManClicked(Tqel_MapObject&) {}
  // True when the press on the NPC went to the cross-server NPC handling.
  virtual bool CrossServerNpcClick(Tqel_MapObject&) { return false; }

  // --- cursor
  virtual bool CursorCarriesObject() const { return false; }
  virtual bool CursorActionMode() const { return false; }
  // Returns whether the press was consumed.
  virtual bool ActionModeClick(int /*button*/, TShiftState, int32_t, int32_t) { return true; }
  virtual void RepeatCursorAction() {}
  // The carried ground item or body is dropped; false when none is carried.
  virtual bool DropCarried(TShiftState, int32_t, int32_t) { return false; }

  // --- keys
  // The global hot keys; true when one claimed the key.
  virtual bool HotKey(uint16_t&, TShiftState) { return false; }
  virtual void CtrlReleased() {}

  // --- windows of later subsystems
  virtual void AddNotice(const std::string&) {}
  virtual void DrawNoticeOverlay() {}
  virtual void DrawDraggedIcon(uint32_t /*picture*/, int32_t, int32_t) {}
  // A new modal window takes the role from an old one; the shared dialogs
  // dismiss themselves here.
  virtual void ModalReplaced(Tqel_HoverTarget* /*old*/, Tqel_HoverTarget* /*now*/) {}
  // The right-press paste: true when the widget is the control bar's chat
  // editor and took the clipboard text.
  virtual bool PasteIntoEditor(Tqel_GrBasic&) { return false; }
  // A typed character for a focused editor or memo; false when the widget
  // takes no characters.
  virtual bool CharacterInput(Tqel_GrBasic&, char) { return false; }
};
