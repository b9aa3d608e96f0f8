#pragma once
// The home layout editor's two windows: the palette of placeable models with
// their stock and the editing buttons (save, undo, delete, move, walk map,
// close), and the home storage, what lies stored as lines of name, total
// and remaining.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/special_list_boxes.h"

class Tqel_Button;

// The palette modes the editing input acts by.
enum : uint8_t {
  kPaletteModePlace = 0,
  kPaletteModeDelete = 1,
  kPaletteModeMove = 2,
  kPaletteModeCarry = 3
};

class TDOSK_HomeWorkForm : public Tqel_Form, public TPaletteWindow {
 public:
  TDOSK_HomeWorkForm();
  ~TDOSK_HomeWorkForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // TPaletteWindow
  int32_t ListPage() const override { return FPage; }
  int32_t PickState() const override { return FMode; }
  void SetPickState(int32_t state) override { FMode = static_cast<uint8_t>(state); }
  void PickObject(int32_t line) override { SelectGroup(line); }

  void RefreshPalette();
  void SelectGroup(int32_t row);
  void AddStock(int group, int count);
  bool TakeFromStock(int kind);
  void ReturnToStock(int firstKind);
  void AddOccupied(int kind, int x, int y);
  void ClearOccupied() { FOccupied.clear(); }
  bool IsFreeOfItems(int kind, int x, int y) const;
  void NextTurn();
  // The buttons.
  void PageUp();
  void PageDown();
  void ConfirmClick();
  void ConfirmLayout();
  void UndoClick();
  void DeleteClick();
  void MoveClick();
  void WalkMapClick();
  void CloseClick();

  int32_t FPage = 0;
  uint8_t FMode = kPaletteModePlace;
  TDOSK_ListBox5* FList = nullptr;
  struct TOccupied {
    int Kind = 0, X = 0, Y = 0;
  };
  std::vector<TOccupied> FOccupied;

 private:
  // Frees the window as a frame would and forgets it.
  void Leave();
};

class TDOSK_HomeStoreForm : public Tqel_Form, public TPagedListWindow {
 public:
  TDOSK_HomeStoreForm();
  ~TDOSK_HomeStoreForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  int32_t ListPage() const override { return FPage; }

  void AddItem(int kind, int total);
  static const std::string& ItemName(int kind);
  void Refresh();
  void CloseClick();

  struct TRow {
    int32_t Kind = 0, Total = 0, Used = 0;
  };
  static constexpr int kRows = 77;
  std::array<TRow, kRows> FRows{};
  int32_t FPage = 0;
  TDOSK_ListBox6* FList = nullptr;
};

extern TDOSK_HomeWorkForm* qel_HomeWorkForm;
extern TDOSK_HomeStoreForm* qel_HomeStoreForm;

// The palette, made and handed to the window manager when there is none.
TDOSK_HomeWorkForm& EnsureHomeWorkForm();
