#pragma once
// The headquarters zone menu: some buildings of a headquarters offer six
// services (making equipment, the necklace's attribute upgrade, upgrading
// and raising the holy beast, the headquarters ring, the ancient weapon's
// attribute). The upgrade window pairs the headquarters' necklace with its
// attribute stone and sends both.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_Button;
class TMorv_Grid;

class Tdosk_ZoneCompound_Pop : public Tqel_Form {
 public:
  static constexpr int32_t kOptions = 6;
  static constexpr int32_t kHalfHeight = 110;

  Tdosk_ZoneCompound_Pop();
  ~Tdosk_ZoneCompound_Pop() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The option under a point, -1 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;
  void CloseWindow();

  int32_t FBuildingKind = 0;
  Tqel_Button* FCloseButton = nullptr;
};

class Tdosk_ZoneCompound : public Tqel_Form {
 public:
  Tdosk_ZoneCompound();
  ~Tdosk_ZoneCompound() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Open();
  // The bag view: this headquarters' necklaces and stones only.
  void Fill();
  void Confirm();
  void CloseWindow();
  bool AcceptNecklace(uint16_t item, uint16_t value, uint8_t grade);
  bool AcceptStone(uint16_t item, uint16_t value, uint8_t grade);
  bool OnItemBack(uint16_t item);

  static bool IsNecklace(uint16_t item) { return item >= 24034 && item <= 24038; }
  static bool IsStone(uint16_t item) { return item >= 44037 && item <= 44041; }

  TMorv_Grid* FBag = nullptr;
  TMorv_Grid* FNecklaceSlot = nullptr;
  TMorv_Grid* FStoneSlot = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  uint16_t FNecklace = 0, FNecklaceValue = 0;
  uint8_t FNecklaceGrade = 0;
  uint16_t FStone = 0, FStoneValue = 0;
  uint8_t FStoneGrade = 0;
};

extern Tdosk_ZoneCompound_Pop* qel_ZoneCompoundPop;
extern Tdosk_ZoneCompound* qel_ZoneCompound;

// The necklace and the attribute stone of a headquarters map; false
// outside the headquarters maps.
bool HqNecklaceAndStone(int32_t map, uint16_t& necklace, uint16_t& stone);
// The ring items that show the headquarters' ring was taken, for ring zone
// 1..8 (maps 9606..9613); at most two, 0 for none.
void HqRingItems(int32_t zone, bool topLevel, uint16_t rings[2]);
// A click on a headquarters building: its kinds 93..97 and 160..162 open
// the zone menu (not while a menu or the feeding window is open).
void HandleHqBuildingClick(int32_t kind);
// The menu's choice 0..5, or -1 for a click beside the options. Most
// choices close the menu; the leader's beast upgrade and the raising off
// the headquarters maps leave it open.
void RunZoneMenuAction(Tdosk_ZoneCompound_Pop& menu, int32_t option);
void RegisterHqZoneMenu(TClientRegistry& registry);
void FreeHqZoneMenu();
