#pragma once
// The sect's ten feature values and its unallocated points: the player
// spends the points one at a time (and may take them back down to the
// values the window started with) and saves the result.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_AddButton;
class Tqel_Button;

// The starting features of a newly founded sect, by founding kind 1..12.
extern const std::array<std::array<int16_t, 10>, 12> FeaturePresetTable;

class TMorv_MyFactionFeature : public Tqel_Form {
 public:
  TMorv_MyFactionFeature();
  ~TMorv_MyFactionFeature() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Kind 1..12: ten points over the preset row; kind 0: the points and
  // values of the body (a missing value reads 0); any other kind: zeros.
  void Fill(int kind, const std::string& body);
  void Plus(int32_t feature);   // 1..10
  void Minus(int32_t feature);  // 1..10
  void Reset();
  void Save();
  void Close();

  uint8_t FStartPoints = 0;
  uint8_t FPoints = 0;
  std::array<int16_t, 10> FValues{};
  std::array<int16_t, 10> FBase{};
  std::array<uint16_t, 10> FColours{};
  std::array<Tqel_AddButton*, 10> FPlus{};
  std::array<Tqel_AddButton*, 10> FMinus{};
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FResetButton = nullptr;
  int32_t FBackground = -1, FFrames = -1, FPlusPic = -1, FMinusPic = -1;

 private:
  void ShowButtons();
};

extern TMorv_MyFactionFeature* qel_MyFactionFeature;

// Opened when none is open: by a founding of the own role (kind) or by
// the sect's points (kind 0 and the body).
void OpenSectFeatures(int kind, const std::string& body);
void FreeSectFeatureWindow();
