#pragma once
// The prize-group choice before the ring slot machine: three fixed lists
// side by side (A, B, C) from which the player picks 1, 3 and 5 items. OK
// lays the picks on the 22 cells of the ring in a random order (A once, B
// twice, C three times), keeps the layout on the role and sends the picks;
// the server then opens the machine. One at a time (qel_DoskLabaSelect2).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_ScrollButton;

class TDosk_Laba_Select2 : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 60, kWidth = 600, kHeight = 400;
  static constexpr int kGroups = 3;
  static constexpr int32_t kRows = 14;
  static constexpr int32_t kThumbTop = 78, kThumbBottom = 350;

  struct TGroup {
    std::vector<uint16_t> Items;
    std::vector<std::string> Texts;
    std::vector<bool> FPicked;
    int32_t FScrollTop = 0;
    int32_t FEntryCount = 0;
    int32_t FRowsShown = 0;
    Tqel_ScrollButton* Thumb = nullptr;
    int Picks = 0;   // the number the group takes
    int Copies = 0;  // cells each pick fills on the ring
  };

  TDosk_Laba_Select2();
  ~TDosk_Laba_Select2() override;

  void ShowPrizeGroups();
  void Close();
  void Confirm();
  void ScrollUp(int group);
  void ScrollDown(int group);
  void ThumbMoved(int group);
  void SyncThumb(int group);
  int PickedCount(int group) const;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The screen rectangle of row r of a group.
  void RowRect(int group, int32_t row, int32_t& l, int32_t& t, int32_t& r, int32_t& b) const;

  std::array<TGroup, kGroups> FGroups;
  int32_t FPicBack = -1, FPicTrack = -1;
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FOkButton = nullptr;

 private:
  void FillGroups();
};

extern TDosk_Laba_Select2* qel_DoskLabaSelect2;

// Makes the window when none is open and shows the groups (the NPC of the
// token games and the scene's service open it so).
void OpenPrizeGroups();
