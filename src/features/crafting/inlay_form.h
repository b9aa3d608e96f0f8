#pragma once
// One window for the item-upgrade services: the player drags a piece of
// equipment from the inventory grid into the equipment slot and a material
// into the material slot and confirms; the server does the upgrade. The
// mode says which service: 1 attribute inlay (the inlay NPC), 2 Tianqin
// enhancement, 3 weapon and armour inlay, 4 stone enhancement (which stays
// open for the server's result, 169/210). Each opening replaces the window
// that was open.
#include <cstdint>
#include <string>

#include "gui/kits/hobb_select_form.h"
#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class Tqel_Button;
class TMorv_Grid;

class THobb_Inlay : public Tqel_Form, public TFeatureWindow {
 public:
  THobb_Inlay();
  ~THobb_Inlay() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // The mode (1..4) as the opener gives it.
  void OpenWith(const int32_t* values, size_t count) override;

  void ShowModal();
  void CloseWindow();
  void FillInventory();
  bool AcceptEquipment(uint16_t code, uint16_t value);
  bool AcceptMaterial(uint16_t code);
  // The inventory grid takes an item back into an empty cell or a tab
  // without items.
  bool AcceptFromBag(int32_t cell);
  void OkClick();
  // The stone enhancement's result (mode 4; other modes ignore it).
  void ShowResult(uint8_t result, uint8_t level);
  // The current and the next level's texts for level n of the suit stone.
  void ShowLevels(int32_t n);

  uint8_t FMode = 0;
  int32_t PicIndex = -1;
  std::string FTitle;  // GBK
  Tqel_Button* FOk = nullptr;
  Tqel_Button* FCancel = nullptr;
  TMorv_Grid* FInventory = nullptr;
  TMorv_Grid* FEquipSlot = nullptr;
  TMorv_Grid* FMaterialSlot = nullptr;
  uint16_t FEquipCode = 0, FEquipValue = 0;
  uint8_t FEquipGrade = 0;
  uint16_t FMaterialCode = 0, FMaterialValue = 0;
  uint8_t FMaterialGrade = 0;
  // Mode 4: the equipment's suit stone (1-based, -1 none), its levels and
  // where their pips start, and the two level texts.
  int32_t FSuitIndex = -1;
  int32_t FMaxLevel = 0;
  int32_t FPipsX = 0;
  THobb_StrList FCurrentLevel, FNextLevel;
  int32_t FPips = -1;  // "Suit002"

 private:
  void Layout();
};

extern THobb_Inlay* qel_Inlay;

// The openers: the open window closes and a new one shows for the mode.
void OpenInlay(uint8_t mode);

void RegisterInlay(TClientRegistry& registry);
