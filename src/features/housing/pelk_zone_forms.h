#pragma once
// The headquarters layout editor's windows: the palette of placeable object
// groups with their stock and the editing buttons (save, undo or design
// save, delete, move or design load, walk map, close), the storage of
// materials (name, total, remaining) and the cabinet's box menu.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/special_list_boxes.h"

class Tqel_Button;

class TPelk_ZoneWorkForm : public Tqel_Form, public TPaletteWindow {
 public:
  TPelk_ZoneWorkForm();
  ~TPelk_ZoneWorkForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // TPaletteWindow: the palette mode is the drawer's.
  int32_t ListPage() const override { return FPage; }
  int32_t PickState() const override;
  void SetPickState(int32_t state) override;
  void PickObject(int32_t line) override { SelectGroup(line); }

  void RefreshPalette();
  void SelectGroup(int32_t row);
  // Turns the current piece (a right press in the editor).
  void NextTurn();
  // The turns of a group of the set that applies; 0 when it is not there.
  int TurnsOfGroup(int firstKind) const;
  // The buttons.
  void PageUp();
  void PageDown();
  void ConfirmLayout();
  void UndoClick();
  void DeleteClick();
  void MoveClick();
  void WalkMapClick();
  void CloseClick();
  // Saved designs (grounds 9606..9613): hq_designs.cpp.
  void SaveDesignClick();
  void LoadDesignClick();
  // Whether a design chooser is open: the delete, walk-map and close
  // buttons wait for it.
  bool ChooserOpen() const;
  void DesignPicked(int32_t place);
  void DesignChosen(bool ok, int32_t place);
  void SaveOrApplyDesign();
  // The design stock of a design to load: the groups' stock, with the
  // edit layout's pieces returned and the design's taken; the material
  // lines show it.
  void ComputeDesignStock(int map, int place);
  // Adds delta to the design-stock line of every group, in all three sets,
  // whose first kind is the kind; a turned kind and kind 0 change none.
  void AdjustHQDesignStock(int kind, int delta);
  void ShowMaterials();
  // The designs of the grounds 9606..9613, as "prlfile\Altar.dat" holds
  // them: 90 names of 33 bytes, then 90 designs of 1500 entries of 6 bytes.
  void LoadDesigns();
  std::string DesignName(int map, int place) const;
  std::string FDesigns;
  int32_t FDesignPlace = -1;
  std::array<int16_t, 62> FDesignStock{};

  int32_t FPage = 0;
  TPelk_ListBox5* FList = nullptr;
  Tqel_Button* FPageUp = nullptr;
  Tqel_Button* FPageDown = nullptr;

 private:
  void Leave();
};

class TPelk_ZoneStoreForm : public Tqel_Form, public TPagedListWindow {
 public:
  TPelk_ZoneStoreForm();
  ~TPelk_ZoneStoreForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  int32_t ListPage() const override { return FPage; }

  void AddItem(int kind, int total, int used);
  void Refresh();
  void CloseClick();

  struct TRow {
    int32_t Kind = 0, Total = 0, Used = 0;
  };
  static constexpr int kRows = 71;
  std::array<TRow, kRows> FRows{};
  int32_t FPage = 0;
  TPelk_ListBox6* FList = nullptr;
};

class TPelk_BoxSelectMenu : public Tqel_Form, public TBoxMenuWindow {
 public:
  TPelk_BoxSelectMenu();
  ~TPelk_BoxSelectMenu() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void OpenBankBag() override;
  bool BoxFlag() const override;
  void CloseMenu() override;

  TPelk_ListBox7* FList = nullptr;
};

extern TPelk_ZoneWorkForm* qel_ZoneWorkForm;
extern TPelk_ZoneStoreForm* qel_ZoneStoreForm;
extern TPelk_BoxSelectMenu* qel_BoxSelectMenu;

// The palette, made and handed to the window manager when there is none.
TPelk_ZoneWorkForm& EnsureZoneWorkForm();
// Asks the server to begin editing the own headquarters map (147/4); only
// inside a headquarters.
void RequestHQLayoutEdit();
