#pragma once
// The shark's attribute points window (THobb_SharkPoint): points move
// between strength, speed, stamina and burst. Mode 0 spends the shark's
// free points; mode 1 (the qiankun pill) moves points taken from some
// attributes to others within an allowance; mode 2 (the reset pill) moves
// them within limits around each starting value. One window, made by the
// shark window on first use and only hidden afterwards.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class THobb_AddButton;

class THobb_SharkPoint : public Tqel_Form {
 public:
  static constexpr int32_t kRows = 4;
  static constexpr uint8_t kAttributeCeiling = 100, kAttributeFloor = 20;

  THobb_SharkPoint();
  ~THobb_SharkPoint() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // itemText: the pill's code (u16), value (u16) and grade (u8), modes 1
  // and 2.
  void Open(uint8_t mode, uint8_t allowance, const std::string& itemText);
  void Raise(int32_t row);  // 0..3
  void Lower(int32_t row);
  void OkClick();
  void Close();

  // Strength, speed, stamina, burst and the free points.
  std::array<uint8_t, 5> FStart{}, FCurrent{};
  int32_t FRemaining = 0;
  uint8_t FMode = 0, FAllowance = 0;
  bool FSent = false;
  std::string FItemText;
  std::string FTitle;

  std::array<THobb_AddButton*, kRows> FRaiseButtons{}, FLowerButtons{};
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  int32_t FBackground = -1;
};

extern THobb_SharkPoint* qel_SharkPoint;
// The window, made and added when there is none, opened.
void OpenSharkPoint(uint8_t mode, uint8_t allowance, const std::string& itemText);
void FreeSharkPoint();
