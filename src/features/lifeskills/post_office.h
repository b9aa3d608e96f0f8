#pragma once
// Post-office delivery jobs: the controller made by the post-office NPC's
// effects, its job window listing the server's offers, and the hand-in of
// the job item at its destination.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class TLorn_PostOfficeListBox : public Tqel_GrBasic {
 public:
  static constexpr int kMarks = 240;
  static constexpr int kShownRows = 14;
  explicit TLorn_PostOfficeListBox(Tqel_GrBasic* parent);
  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Rows past the 240 marks are not added.
  void AddItem(const std::string& text);
  void Clear();
  void SetFontType(uint8_t type);
  // The row whose rectangle holds a screen point, -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  uint8_t FAutoSize = 0;
  int32_t FSelected = -1;
  uint8_t FFontType = 0;
  std::vector<std::string> FRows;  // GBK
  std::function<void(int32_t)> FOnChoose;
  int32_t FTopRow = 0;
  int32_t FRowCount = 0;
  std::array<uint8_t, kMarks> FMarks{};
  int32_t FCellWidth = 8;
  int32_t FLineHeight = 15;
};

class TLorn_PostOfficeWorkForm : public Tqel_Form {
 public:
  TLorn_PostOfficeWorkForm();
  ~TLorn_PostOfficeWorkForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void JobChosen(int32_t row);
  void CloseWork();

  Tqel_Button* FCloseButton = nullptr;
  TLorn_PostOfficeListBox* FListBox = nullptr;
};

class TLorn_PostOfficeHandle {
 public:
  static constexpr size_t kMaxOffers = TLorn_PostOfficeListBox::kMarks;
  TLorn_PostOfficeHandle();
  ~TLorn_PostOfficeHandle();
  TLorn_PostOfficeHandle(const TLorn_PostOfficeHandle&) = delete;
  TLorn_PostOfficeHandle& operator=(const TLorn_PostOfficeHandle&) = delete;

  bool FindJobItem();
  void ShowJobOffers();
  void DeliverJobItem();

  uint16_t FJobItem = 0;
  uint16_t FJobValue = 0;
  uint8_t FJobGrade = 0;
  std::vector<int32_t> FOffers;
};

extern TLorn_PostOfficeHandle* Lorn_PostOffice;
extern TLorn_PostOfficeWorkForm* Lorn_PostOfficeWork;

bool IsPostOfficeJobItem(uint16_t item);
// The NPC's effects: parameter 3 asks for the offers, 12 hands in.
void RunPostOfficeEffect(int32_t parameter);
// Frees the controller (and its job window), clearing its global.
void FreePostOffice();
// Message 77 sub 1: the body after the sub-code, int32 offers.
void HandlePostOfficeOffers(const std::string& rest);
