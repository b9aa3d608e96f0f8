#pragma once
// The storage grids over the role's bags 1..4, one a tab, as a scrolling
// grid of 5 x 4 slots: the deposit window of the storage-box items here,
// and the storage keeper's and porter's window of the economy area, which
// share the grid, its tabs, scrolling, grouping by grade and the refusals
// of items that cannot be stored. A left click stores one piece of the
// item under the mouse, a right click asks how many of that item to store.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_image.h"

class Tqel_CloseButton;
class Tqel_ScrollBar;
class Tqel_TabButton;
class TSaveStuffGrid;

// One slot of the grid: column 0..4, row 0..3.
class Tdosk_ItemImageForStrongBox : public Tqel_Image {
 public:
  Tdosk_ItemImageForStrongBox(TSaveStuffGrid* form, int32_t column, int32_t row);

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t FColumn = 0, FRow = 0;
  bool FHovering = false;
  uint32_t FHoverStart = 0;

 private:
  TSaveStuffGrid* FForm;
};

// The grid both storage windows share.
class TSaveStuffGrid : public Tqel_Form {
 public:
  static constexpr int32_t kColumns = 5, kRows = 4;
  // One group of bag entries of the chosen item with the same grade.
  struct TStoreGroup {
    uint16_t Code = 0, Value = 0;
    uint8_t Grade = 0;
    int32_t Count = 0;
  };

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Shows the window modal with the focus in the mode.
  void Open(uint8_t mode);
  void SelectTab(int32_t tab);
  void OnScroll();
  // Every bag's last first row (at least 0), each tab's first row cut to
  // it, and the scroll bar set to the current tab.
  void RefreshRows();
  // Groups the bag's entries of the item by grade; answers how many.
  int32_t GatherItem(uint16_t code, int32_t bag);
  // The bag entry under a slot (bag = the current tab); -1 past the bag.
  int32_t EntryIndex(int32_t column, int32_t row) const;
  // The chosen slot's item: a left click stores one piece, a right click
  // asks for a number.
  virtual void StoreOne(int32_t column, int32_t row) = 0;
  virtual void StoreSome(int32_t column, int32_t row) = 0;
  virtual void Close() = 0;

  int32_t FTab = 1;
  std::array<int32_t, 5> FFirstRow{}, FLastFirstRow{};  // tabs 1..4
  uint8_t FMode = 0;
  uint16_t FChosenCode = 0, FChosenValue = 0;
  uint8_t FChosenGrade = 0;
  std::string FItemName;
  std::vector<TStoreGroup> FGroups;
  int32_t FTotal = 0;
  uint8_t FLowestGrade = 200;
  std::array<Tqel_TabButton*, 5> FTabs{};
  std::array<Tdosk_ItemImageForStrongBox*, kColumns * kRows> FSlots{};
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;

 protected:
  TSaveStuffGrid();
  // Every slot is made by the window's own slot class.
  template <class Slot>
  void MakeSlots() {
    for (int32_t r = 0; r < kRows; ++r)
      for (int32_t c = 0; c < kColumns; ++c)
        FSlots[static_cast<size_t>(r * kColumns + c)] = new Slot(this, c, r);
  }
  // The chosen entry after the refusals every click shares; false when it
  // may not be stored.
  bool ChooseEntry(int32_t column, int32_t row, bool checkActivated);
};

class Tdosk_SaveStuffForm : public TSaveStuffGrid {
 public:
  Tdosk_SaveStuffForm();
  ~Tdosk_SaveStuffForm() override;

  void StoreOne(int32_t column, int32_t row) override;
  void StoreSome(int32_t column, int32_t row) override;
  void OnStoreCount(bool ok, int32_t n);
  // Sends the chosen pieces on OK.
  void Store(bool ok, int32_t n);
  void Close() override;

  // The box kind of the request: 0..2 for the three box items.
  uint8_t FBoxKind = 0;
};

// Set by a left click (one piece), cleared by a right click and when the
// window closes.
extern bool qel_StoreSinglePiece;
extern Tdosk_SaveStuffForm* dosk_SaveStuffForm1;

// Opens the deposit window for a storage box item (37122..37124), making
// it and adding it to the window manager when missing.
void OpenStorageBoxDeposit(uint16_t boxItem);
// Freed with the game stage's windows.
void FreeSaveStuffForm();
