#pragma once
// The new-ship window of the shipyard: the six buildable ship kinds, what
// each needs (money, materials, fishing and craftsman levels) and offers
// (durability, passengers), the local checks, the naming question and the
// build request (156/1). One window at a time, reached through
// qel_DoNewBoat; modal while it is open.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

struct TNewShipNeeds {
  uint16_t Money = 0;  // in units of 10000
  uint16_t Material[3] = {};
  uint8_t Count[3] = {};
  uint8_t Fishing = 0, Craftsman = 0, Durability = 0, Passengers = 0;
};

// The fixed needs of ship kinds 1..6; null for any other kind.
const TNewShipNeeds* NewShipNeeds(int kind);

class TMorv_DoNewBoat : public Tqel_Form {
 public:
  explicit TMorv_DoNewBoat(uint8_t mode);
  ~TMorv_DoNewBoat() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void FillAndShow();
  bool CanBuild();
  void OnNameNewShip(bool ok, const std::string& text);
  void CloseForm();

  // The kind 1..6 whose row holds a screen point, -1 outside the rows.
  int32_t KindAt(int32_t x, int32_t y) const;

  uint8_t FMode;
  int32_t FSelected = -1;
  uint8_t FShown = 255;
  std::array<std::string, 7> FNames;  // kinds 1..6
  std::array<int32_t, 7> FNameX{};
  std::array<std::array<std::string, 3>, 7> FMaterialNames;
  Tqel_Button* FCloseButton = nullptr;

 private:
  int32_t FBackground = -1, FShips = -1;
  void DrawNeeds(uint8_t kind);
};

extern TMorv_DoNewBoat* qel_DoNewBoat;

// Opens the window (from the shipyard menu's first entry).
void OpenNewBoatWindow();
