#pragma once
// Two small modal windows of the costume items and of self-castration.
// The costume list shows the figures a costume item can turn the own
// character (or the own child) into, previews the chosen one animated, and
// on OK sends the choice and takes the used item out of the bag. The
// castration page warns before the action and hands over to the password
// confirmation.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

// One entry of a costume list: its name (UTF-8) and preview sprite (above
// 9999 a creature sprite, else a player figure).
struct TCostumeEntry {
  const char* Name;
  int32_t Sprite;
};
// The entries of list 1..7 (an empty span outside).
struct TCostumeList {
  const TCostumeEntry* Entries = nullptr;
  int32_t Count = 0;
};
TCostumeList CostumeList(int32_t list);

class Tquov_CutBBInfoForm : public Tqel_Form {
 public:
  Tquov_CutBBInfoForm();
  ~Tquov_CutBBInfoForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // List 100 becomes 6 and 200 becomes 7; target 10 is the own child.
  void ShowList(uint8_t list, uint8_t target);
  void Confirm();
  void CloseWindow();

  // The window-relative click area of entry i (1-based) of the current
  // list, and where its text is drawn.
  TRect EntryArea(int32_t i) const;
  TPoint EntryText(int32_t i) const;

  uint8_t FList = 1;
  uint8_t FTarget = 0;
  uint8_t FChoice = 0;
  int32_t FPreviewFrame = 0;
  uint32_t FPreviewTime = 0;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

class Tquov_CastrateInfo : public Tqel_Form {
 public:
  Tquov_CastrateInfo();
  ~Tquov_CastrateInfo() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void Show();
  void Confirm();
  void CloseWindow();

  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

extern Tquov_CutBBInfoForm* qel_CutBBInfoForm1;
extern Tquov_CastrateInfo* qel_CastrateInfo1;
// Create the window when none is open (registered) and show it.
void OpenCostumeList(uint8_t list, uint8_t target);
void OpenCastrateInfoWindow();
// Frees both windows with the game stage, open or not.
void FreeCostumeForms();
