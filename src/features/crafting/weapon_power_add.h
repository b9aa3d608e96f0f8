#pragma once
// The ancient weapon upgrade: the player drags one ancient weapon of the
// headquarters he stands in and one attribute crystal from a filtered bag
// view into two slots; the upgrade button sends the weapon's value and the
// crystal's item number and closes the window. The headquarters zone menu
// opens it by name ("Tdosk_WeapPowerAdd").
#include <cstdint>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class Tqel_Button;
class TMorv_Grid;

// Whether the item is one of the ancient weapons, and the headquarters map
// whose group holds it (0 for none).
bool IsAncientWeapon(uint16_t item);
uint16_t AncientWeaponMap(uint16_t item);
bool IsAttributeCrystal(uint16_t item);

class Tdosk_WeapPowerAdd : public Tqel_Form, public TFeatureWindow {
 public:
  Tdosk_WeapPowerAdd();
  ~Tdosk_WeapPowerAdd() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void OpenWith(const int32_t* values, size_t count) override;

  void Show();
  void Close();
  void FillBagView();
  void Upgrade();
  bool AcceptWeapon(uint16_t item, uint16_t value, uint8_t grade);
  bool AcceptCrystal(uint16_t item, uint16_t value, uint8_t grade);
  bool ReturnToBag(uint16_t item);

  int32_t PicIndex = -1, FScrollPic = -1;
  Tqel_Button* FUpgrade = nullptr;
  Tqel_Button* FClose = nullptr;
  TMorv_Grid* FBag = nullptr;
  TMorv_Grid* FWeaponSlot = nullptr;
  TMorv_Grid* FCrystalSlot = nullptr;
  uint16_t FWeaponItem = 0, FWeaponValue = 0;
  uint8_t FWeaponGrade = 0;
  uint16_t FCrystalItem = 0, FCrystalValue = 0;
  uint8_t FCrystalGrade = 0;
};

extern Tdosk_WeapPowerAdd* qel_WeapPowerAdd;

void RegisterWeaponPowerAdd(TClientRegistry& registry);
