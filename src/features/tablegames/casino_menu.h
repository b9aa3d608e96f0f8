#pragma once
// The small modal dialogs of the game-table hall, in thirteen menu kinds:
// kind 1 chooses the game kind before the hall exists; the others form the
// chain in which the owner of a new table sets it up (public or private,
// pass code, message, coin, stake, time) before it is opened on the server.
// The chosen values go into the hall's settings. At most one dialog exists
// (qel_CasinoMenu).
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/morv_scroll_form.h"

class Tqel_Button;
class Tqel_Editor;
class TMorv_Memo;

class TMorv_CasinoMenu : public TMorv_ScrollForm {
 public:
  explicit TMorv_CasinoMenu(uint8_t kind);
  ~TMorv_CasinoMenu() override;

  void ShowMenu();
  // The OK button and Enter in the entry field or memo.
  void Confirm();
  // Clears the hall's selected table and closes.
  void Cancel();
  void CloseWindow() override;
  // A list entry (1-based) chosen.
  void Choose(int32_t entry);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The list entry (1-based) under a dialog point, 0 none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  uint8_t FKind = 0;
  int32_t FChosen = -1;
  std::vector<std::string> FEntries;
  std::string FPrompt;
  int32_t FPromptX = 0, FPromptY = 0;
  Tqel_Editor* FEditor = nullptr;
  TMorv_Memo* FMemo = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  bool FChoiceMade = false;

 private:
  bool IsList() const { return FKind == 1 || FKind == 9 || FKind == 11; }
  void Close();
  int32_t FBackground = -1;
};

extern TMorv_CasinoMenu* qel_CasinoMenu;

// Creates the dialog of a kind, adds it to the window manager and shows it;
// nothing while another dialog of the hall is open.
void OpenCasinoMenu(uint8_t kind);
