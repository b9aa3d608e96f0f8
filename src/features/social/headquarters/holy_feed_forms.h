#pragma once
// Feeding the headquarters' holy beast. The feeding window lists the feed
// items of the material bag that suit the beast of the headquarters the
// player stands in; a right click asks how many to feed and sends them.
// The amount window lets the organisation's leader set what one feeding
// unit costs (at most 10,000).
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_Button;
class Tqel_Editor;
class TMorv_Grid;

class Tdosk_HolyGrowItem : public Tqel_Form {
 public:
  static constexpr int32_t kFeedAnyBranch = 8004;
  static constexpr int32_t kCountBytes = 5;

  Tdosk_HolyGrowItem();
  ~Tdosk_HolyGrowItem() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Feed items of the material bag for the current headquarters' beast.
  void Fill();
  static bool IsFeedItem(uint16_t item);
  // Entries of the material bag with this item number and value.
  static int32_t CountHeld(uint16_t item, uint16_t value);
  void AskCount(uint16_t item, uint16_t value);
  void OnCountAnswer(bool ok, int32_t count);
  void CloseWindow();

  TMorv_Grid* FBag = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  bool FAsking = false;
  uint16_t FAskedItem = 0;
  int32_t FHeld = 0;

 private:
  int32_t FInsetPic = -1;
};

// The leader's feeding-unit amount.
class TInputEditForm : public Tqel_Form {
 public:
  static constexpr int32_t kMaxAmount = 10000;

  TInputEditForm();
  ~TInputEditForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Open();
  void Confirm();
  void CloseWindow();
  static bool IsAllDigits(const std::string& text);

  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

extern Tdosk_HolyGrowItem* qel_HolyGrowItem;
extern TInputEditForm* qel_HolyFeedAmountForm;

// The holy-beast window's feed button (nothing when one is open).
void OpenHolyGrowItem();
// Command 5028 after its ownership and leadership checks: the amount
// window of the first owned headquarters whose beast is upgraded.
void OpenHolyFeedAmount(int32_t slot);
void RegisterHolyFeedForms(TClientRegistry& registry);
void FreeHolyFeedForms();
