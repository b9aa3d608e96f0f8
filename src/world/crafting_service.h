#pragma once
// What the lower layers ask of the crafting windows: item use, the shortcut
// bar, NPC selection and the work-spot action open them; the cursor's
// crafting action, the window manager's map click and the server's compose
// refusal drive or stop automatic composing. The crafting feature installs
// the one service while the game stage's world lives; with nothing
// installed every opener does nothing and every answer is "no".
#include <cstdint>

class Tqel_GrBasic;

class TCraftingService {
 public:
  virtual ~TCraftingService() = default;
  // The recipe window for a list code (a tool's item number, a category,
  // a practice group, an event or NPC code): made when absent, filled by
  // TPelk_ComChooseForm2.OpenForTool and shown.
  virtual void OpenForTool(uint16_t /*listCode*/) {}
  // The category picker of an equipment tool: made when absent, filled by
  // TPelk_ComChooseForm1.OpenForTool and shown.
  virtual void OpenPickerForTool(uint16_t /*tool*/) {}
  // The raw-material store NPC's menu (store or take out).
  virtual void OpenMaterialStoreMenu() {}
  // The open recipe window, null when none.
  virtual Tqel_GrBasic* RecipeWindow() const { return nullptr; }
  // The crafting action (cursor slot 48) ended: true when automatic
  // composing went on with its next step.
  virtual bool ContinueAutoCompose() { return false; }
  // Automatic composing stops (the server's refusal, a map click).
  virtual void StopAutoCompose() {}
  // The alchemy furnace: its open window (null when none), its refining
  // clock run every frame, its reopening after a scene change on the saved
  // product, its closing with the stove cursor (scene change, cancelled
  // actions) and the interruption by a click while its cursor is up.
  virtual Tqel_GrBasic* FurnaceWindow() const { return nullptr; }
  virtual void Tick() {}
  virtual void ResumeFurnace(int32_t /*product*/) {}
  virtual void CloseFurnace() {}
  virtual void InterruptFurnace() {}
  // The prospecting radar of an area closes once the area is placed for the
  // own role; the permit window being open keeps an area click from asking
  // for its workers again.
  virtual void CloseRadarOfArea(uint16_t /*area*/) {}
  virtual bool PermitWindowOpen() const { return false; }
  // The champion statue's equipment preview, row 1..3.
  virtual void OpenEquipmentPreview(int32_t /*row*/) {}
};

extern TCraftingService* qel_CraftingService;

// Set to 1 while the shortcut bar's use of a crafting tool waits for the
// server's answer (message 106); the crafting windows neither paint nor
// take the mouse meanwhile.
extern uint8_t ToolUseFlag;

// The openers as lower layers call them; nothing without the service.
void OpenRecipeWindowForTool(uint16_t listCode);
void OpenCategoryPickerForTool(uint16_t tool);
