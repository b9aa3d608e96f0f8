#pragma once
// The cursor's host in the running client: what the cursor asks of the own
// man, the scene and the notice log when it performs or cancels an armed
// action. Questions nobody answers keep the interface's neutral answers:
// taking the role's work position (the role's record keeps no position
// beyond the work spot it already holds), clearing the role's action value
// (the role's record names no such value) and the training window's next
// step (the training window has no such press).
#include "gui/cursor/qel_cursor_host.h"

class Tqel_StageCursorHost : public Tqel_CursorHost {
 public:
  // The armed compose tool suits the NPC under the mouse (kind 23 turns 24).
  bool SecondToolOn() const override;
  // The life-skill work report (1 start, 2 resume, 3 stop) with the tool in
  // hand; the stop clears the cursor's work kind and item.
  void SendWorkAction(int action) override;
  int SceneNumber() const override;
  // Straight distance from the own man's map position; with no own man,
  // farther than anything.
  double DistanceFromOwnMan(TPoint point) const override;
  // The scene controller's timed cursor action: started and ended here.
  void StampSceneActionStart() override;
  void EndSceneAction() override;
  // The scene's work flag and its start.
  void SetSceneWorkStarted(bool on) override;
  // The recipe window's automatic composing goes on when the crafting
  // action ends.
  bool ContinueAutoCompose() override;
  void AddNotice(const std::string& text) override;
  // Kind 78 ends: request 148 kind 3 with the command panel's pending
  // value (the partner of the joint training), which is then cleared.
  void SendTaggedActionEnd() override;
  // The list-choice dialog holds a pending tag.
  bool ListChoicePendingTag() const override;
  // A kind-15 action ended: the inventory is queued for hiding.
  void HideInventoryWindow() override;
  // The snowman and sand-castle cursors place through the command panel.
  void CommandFallback(int kind) override;
  // The fireworks cursor's click: the item it carries goes off.
  void RunPendingCommand(uint16_t code, int16_t value, uint8_t grade) override;
  void SendThrow(int32_t mapX, int32_t mapY) override;
  void SendCannonShot(int32_t mapX, int32_t mapY) override;
  void EndFireMode() override;
  // A cancelled pick of a player to invite aboard.
  void ShowShipInvite() override;
  TPoint MapPoint(int32_t x, int32_t y) const override;
  // The second picks the cursor arms itself: the spouse to pair with (61),
  // the player to give the summon item to (101).
  void CommandPanelPick(int kind) override;
  bool OwnsItemNpc(int kind) const override;
  void RunItemNpcAction(Tqel_MapObject& npc) override { npc.UseAction(); }
  // The item NPC work cursor asks the advanced life skills.
  bool HasWorkEnergy() const override;
  // A work started again: the next tool of the held tool's code in bag 3
  // becomes the tool in use, and the role's work spot lies within its
  // reach.
  bool WorkCheckPasses() const override;
  void ClearRoleWorkValue() override;
  // The advanced life skills' work state (1: stopped).
  void SetLifeSkillState(int state) override;
  // A re-armed work tool shows on the map again.
  void SetMapWorkFlag() override;
  // The children's work aim: a pick ends both aim flags of the map and the
  // child manager's chosen skill; a cancel ends the aim.
  void ClearMapMarks() override;
  void ClearMapMarkingFlag() override;
  // A timed action puts the typing on the control bar's chat line while
  // the bar shows.
  void FocusChatEditor() override;
  // A cancelled pick of the combined art's partner asks again.
  void AskCombinedArt(const std::string& question) override;
  void ContinueResourceWork() override;
  void StopResourceWork() override;
  bool IsTagOrCommandButton(const Tqel_GrBasic& control) const override;
  // The own role's work and compose tools on the cursor.
  uint16_t HeldToolItem() const override;
  uint16_t HeldSecondToolItem() const override;
  void SetToolKind(uint16_t item) override;
  void EndToolChoice() override;
  void EndSecondToolChoice() override;
  // Items 70 and 71 used on another man, and the shortcut slot they came
  // from let go.
  void UseItemOnMan(uint16_t item, uint8_t action, Tqel_MapObject& man) override;
  void ClearShortcutSlot(int slot) override;
  // The live shortcut slot of the item the cursor used: whether it holds
  // anything, whether it was filled on the page the bar shows now, and its
  // refresh from the bag entry and its emptying by the role.
  bool ShortcutSlotInUse(int slot) const override;
  void RefreshShortcutSlot(int slot) override;
  bool SlotOnCurrentPage(int slot) const override;
  void EmptyShortcutSlot(int slot) override;
};
