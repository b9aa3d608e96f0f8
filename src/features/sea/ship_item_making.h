#pragma once
// The part-making window of the shipyard: the captain picks a part from
// the makeable records of the part table, sees what it needs, and makes it
// himself or hires a player nearby for a salary (request 156/2). Opened by
// a click on an empty builder slot; one window, qel_DoShipItem; modal.
#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/ship_tables.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;

class TMorv_DoShipItem : public Tqel_Form {
 public:
  TMorv_DoShipItem();
  ~TMorv_DoShipItem() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void CloseWindow();
  void MakeClick();
  void HireClick();
  void AskSalary(bool ok, const std::string& name);
  void SendHire(bool ok, int32_t amount);
  void PageUp();
  void PageDown();
  // The list index whose name row holds a screen point, -1 for none.
  int32_t IndexAt(int32_t x, int32_t y) const;

  std::vector<ShipItemRecord> FList;
  int32_t FOffset = 0;
  int32_t FSelected = -1;
  std::string FBuilderName;
  Tqel_Button *FHire = nullptr, *FMake = nullptr;
  Tqel_CloseButton* FClose = nullptr;
  Tqel_Button *FPageUp = nullptr, *FPageDown = nullptr;

 private:
  int32_t FHover = -1;
  // The own materials and skills for the selected part; the first
  // shortage is reported.
  bool HasMaterialsAndSkills() const;
};

extern TMorv_DoShipItem* qel_DoShipItem;

void OpenShipItemMaking();
