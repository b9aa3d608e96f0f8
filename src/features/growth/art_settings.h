#pragma once
// The third-rebirth art settings: a role past its third rebirth practises
// one ultimate art, one ultimate inner art and one parry art side by side;
// this window lists the role's arts of each kind (from the level each kind
// lists them at) and lets the player pick at most one per column. OK sends
// the choice (49/91) and keeps it; either way the training window opens.
// One at a time, in Dosk_ThreeTurnRoleWugon1; it keeps the modal state.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class TDosk_ThreeTurnRoleWugon : public Tqel_Form {
 public:
  static constexpr uint8_t kNone = 250;
  static constexpr int32_t kColumns = 3;

  TDosk_ThreeTurnRoleWugon();
  ~TDosk_ThreeTurnRoleWugon() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Fill();
  void Apply();
  void CloseWithChoice();
  // Closes without opening the training window (the game stage ends).
  void CloseWindowOnly();
  // The row of a column under a screen point, -1 none.
  int32_t RowAt(int32_t column, int32_t x, int32_t y) const;

  Tqel_Button* FOk = nullptr;
  Tqel_Button* FClose = nullptr;
  std::array<uint8_t, kColumns> FSelected{kNone, kNone, kNone};
  std::array<std::vector<std::string>, kColumns> FNames;
  std::array<std::vector<uint16_t>, kColumns> FIds;
  std::array<std::vector<uint16_t>, kColumns> FLevels;
};

extern TDosk_ThreeTurnRoleWugon* Dosk_ThreeTurnRoleWugon1;

// The training command of a role past its third rebirth.
void OpenThreeTurnArts();
// The level at which a column's arts are complete (500, 250, 400).
uint16_t ThreeTurnTopLevel(int32_t column);
