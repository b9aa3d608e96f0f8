#pragma once
// What the cursor asks of the own role, the scene, the command panel, the
// feature windows and the request builder when it performs or cancels an
// armed action. Those live in later subsystems, so the cursor reaches them
// through this one interface, which the stage controller implements; every
// answer has a neutral default, so each subsystem overrides only what it
// owns.
#include <cstdint>
#include <string>

#include "gui/cursor/map_object.h"
#include "gui/widgets/qel_grbasic.h"

class Tqel_MapObject;

class Tqel_CursorHost {
 public:
  virtual ~Tqel_CursorHost() = default;

  // --- own role
  virtual bool SecondToolOn() const { return false; }
  virtual void ClearRoleActionValue() {}
  virtual uint16_t HeldToolItem() const { return 0; }
  virtual uint16_t HeldSecondToolItem() const { return 0; }
  virtual void SetToolKind(uint16_t /*item*/) {}
  virtual void EndToolChoice() {}
  virtual void EndSecondToolChoice() {}
  virtual bool ShortcutSlotInUse(int /*slot*/) const { return false; }
  virtual void RefreshShortcutSlot(int /*slot*/) {}
  // Tqel_Role.ClearShortcutSlot: the slot emptied and its bag entry released.
  virtual void ClearShortcutSlot(int /*slot*/) {}
  // The slot is on the shortcut page shown now.
  virtual bool SlotOnCurrentPage(int /*slot*/) const { return false; }
  virtual void EmptyShortcutSlot(int /*slot*/) {}
  // Uses the item (by the item index table) on another man: the use request
  // with the action and one byte of the item's record.
  virtual void UseItemOnMan(uint16_t /*item*/, uint8_t /*action*/, Tqel_MapObject& /*man*/) {}
  // Work of the life skills. A check that nobody answers refuses.
  virtual bool HasWorkEnergy() const { return false; }
  virtual bool WorkCheckPasses() const { return false; }
  virtual void TakeWorkPosition() {}
  virtual void SendWorkAction(int /*action*/) {}
  virtual void ClearRoleWorkValue() {}
  virtual void SetLifeSkillState(int /*state*/) {}
  // The item NPC work cursor (kind 63): the next step of the resource work,
  // and its end when the jing ran out.
  virtual void ContinueResourceWork() {}
  virtual void StopResourceWork() {}

  // --- scene and map
  // The mouse point in map pixels.
  virtual TPoint MapPoint(int32_t x, int32_t y) const { return TPoint{x, y}; }
  virtual int SceneNumber() const { return 0; }
  // The safe rectangle of a sea map, where cannons may not fire (the sea
  // subsystem keeps the table); empty for other maps.
  virtual TRect SeaSafeRect(int /*scene*/) const { return TRect{}; }
  // Straight distance in pixels from the own man to a map point; with no
  // own man to measure from, farther than any action reaches.
  virtual double DistanceFromOwnMan(TPoint) const { return 1e9; }
  virtual void StampSceneActionStart() {}
  virtual void SetSceneWorkStarted(bool) {}
  virtual void SetMapWorkFlag() {}
  virtual void ClearMapMarks() {}        // kind 64: both marking flags and the value
  virtual void ClearMapMarkingFlag() {}  // kind 64 cancelled
  virtual void EndSceneAction() {}
  // The carried ground item or body is put down at the mouse point; the
  // object itself decides what the drop does.
  virtual void DropCarriedObject(Tqel_MapObject& object, int32_t x, int32_t y) {
    object.EndCarry(x, y);
  }
  // The own character owns a map item NPC of the kind (4 or 6).
  virtual bool OwnsItemNpc(int /*kind*/) const { return false; }
  // Kind 52: the hovered item NPC's action.
  virtual void RunItemNpcAction(Tqel_MapObject&) {}

  // --- windows
  virtual void RunPendingCommand(uint16_t, int16_t, uint8_t) {}
  // The command panel's second pick (kinds 61 and 101): it reads the hovered
  // object itself.
  virtual void CommandPanelPick(int /*kind*/) {}
  virtual void CommandFallback(int /*kind*/) {}  // kinds 59 and 102
  virtual bool ListChoicePendingTag() const { return false; }
  virtual void ShowShipInvite() {}
  virtual void AskCombinedArt(const std::string& /*question*/) {}
  virtual void EndFireMode() {}
  virtual void FocusChatEditor() {}  // when the control bar shows
  virtual void HideInventoryWindow() {}
  virtual void TrainingNextStep(bool /*anyKind*/) {}
  // Kind 48: true when the recipe window's automatic compose went on.
  virtual bool ContinueAutoCompose() { return false; }
  virtual bool IsTagOrCommandButton(const Tqel_GrBasic&) const { return false; }
  virtual void AddNotice(const std::string& /*text*/) {}
  // An entry (1..6) of the practice text table.
  virtual void PracticeNotice(int /*entry*/) {}

  // --- requests
  virtual void SendCannonShot(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void SendThrow(int32_t /*mapX*/, int32_t /*mapY*/) {}  // 152 / 160, shot manager made
  // By default straight to the running client's builder.
  virtual void SendCode163Sub11();
  virtual void SendCode148(uint8_t kind);  // the action-end request
  // Kind 78: the action-end request 3 with the command panel's pending tag,
  // which is then cleared.
  virtual void SendTaggedActionEnd() {}
  virtual void SendCode152Sub6();
};
