#pragma once
// The item grid most item windows use (shops, storage boxes, stalls,
// furnaces...): 36x36 item icons in cells, optionally on four tabs that
// follow the own role's four bags, with a track scroll bar that scrolls by
// rows. Windows put items in and take them out through the record
// operations; the player moves items between two grids by dragging a cell
// onto a cell of another grid, which asks the owner windows through the
// grid's events first. A false answer (or a refusal rule) cancels the drop.
//
// The tab buttons and the scroll bar live on the grid's window; the cells
// are children of the grid but placed and drawn relative to the window's
// client origin, like the grid itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_image.h"

class TMorv_ScrollBar;
class TMorv_Grid;

// A picture tab: frame 1 while selected, which stays until another tab is
// selected (unlike a button's 250 ms pressed frame).
class Tqel_TabButton : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Copies its ClickTag into its parent's ClickTag, then presses.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void SetDown(bool selected);

  bool Selected = false;
};

// One record of a tab list.
struct TGridItem {
  uint16_t ItemCode = 0;  // 0 = empty record
  uint16_t Value = 0;     // the second word, shown and passed with the item
  uint8_t Grade = 0;
  uint8_t State = 0;      // bit 7 a flag, low 7 bits an action state
  uint8_t CellState = 0;  // 1 usable, 3 unavailable, 0 cleared
  uint8_t Movable = 0;    // 1: may be dragged and may receive a swap
  uint8_t OwnerMode = 0;  // the grid's mode when the record was written
  bool operator==(const TGridItem&) const = default;
};

class TMorv_GridImage : public Tqel_Image {
 public:
  TMorv_GridImage(TMorv_Grid* grid, int32_t column, int32_t row);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TMorv_Grid& Grid() const { return *FGrid; }
  // The record index this cell maps to on the grid's current tab.
  int32_t RecordIndex() const;
  // The cell's square on the screen.
  TRect CellRect() const;

  bool HintArmed = false;
  uint32_t HoverStart = 0;
  int32_t CellColumn = 0;
  int32_t CellRow = 0;

 private:
  // The record the cell shows an item of, or null when it shows none.
  const TGridItem* ShownRecord() const;

  TMorv_Grid* FGrid;
};

class TMorv_Grid : public Tqel_GrBasic {
 public:
  // (item code, tab 0-based) -> accept
  using TAcceptEvent = std::function<bool(uint16_t, int32_t)>;
  // (item code, second word, 0, record index, movable, grade)
  using TClickEvent = std::function<void(uint16_t, uint16_t, int32_t, int32_t, uint8_t, uint8_t)>;
  // (item code, second word, grid caption, record index, swap flag, grade) -> accept
  using TDropEvent =
      std::function<bool(uint16_t, uint16_t, const std::string&, int32_t, uint8_t, uint8_t)>;

  explicit TMorv_Grid(Tqel_GrBasic* window);
  ~TMorv_Grid() override;

  // Drawn by the owner window's own Paint: the background and the track.
  void Paint() override;
  // The current tab's button, then the cells; the grid claims no hover.
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void SetBackgroundPic(const std::string& name);
  // Rows and columns 0 give the standard four-tab layout filled from the
  // bags (mode 0 becomes 1); both set give a one-tab custom layout.
  void Setup(uint8_t rows, uint8_t columns, uint8_t tabCount, uint8_t mode);
  void SetupStorageLayout();
  // The standard layout filled with the carried items that qualify for
  // the inlay window's mode (1..4).
  void FillForInlay(uint8_t inlayMode);
  // Every rect is (x, y, width, height) relative to the grid's Left and Top.
  void AttachScrollBar(const TRect& bar, const std::string& upPic, const TRect& up,
                       const std::string& downPic, const TRect& down, const std::string& thumbPic,
                       const TRect& thumb, uint8_t thumbHighestOffset, uint8_t visibleRows);

  // tab is 0-based here.
  bool PutInFirstFree(uint16_t code, uint16_t value, uint8_t grade, uint8_t state, uint8_t movable,
                      int32_t tab);
  // tab is 1-based in the rest.
  void PutItem(int32_t tab, uint16_t code, uint16_t value, uint8_t grade, uint8_t state);
  void SetItemAt(uint16_t code, uint16_t value, uint8_t grade, uint8_t state, uint8_t movable,
                 int32_t position, bool atPosition);
  void AppendItem(int32_t tab, uint16_t code, uint16_t value, uint8_t grade, uint8_t movable);
  void AddItemByKind(uint16_t code, uint16_t value, uint8_t grade, uint8_t state, uint8_t movable);
  void RemoveItem(uint16_t code, uint16_t value, int32_t position, int32_t tab, uint8_t grade);
  void RemoveItemByKind(uint16_t code, uint16_t value, int32_t count, uint8_t grade);
  void MoveTabItemsTo(int32_t tab, TMorv_Grid& target);
  void SelectTab();
  void ScrollDownRows(uint8_t n);
  void SortItems();
  // The OnDrop of every cell.
  void CellDropped(Tqel_Image* sourceCell, Tqel_HoverTarget* underMouse);

  // The tab 1..4 of an item's kind, 0 for none.
  static int32_t TabOfItem(uint16_t code);
  int32_t CurrentTab() const { return ClickTag; }
  int32_t TabListCount() const { return static_cast<int32_t>(TabLists.size()); }
  // Record index of tab list tab (0-based), null when there is none.
  TGridItem* Record(int32_t tab, int32_t index);
  TMorv_GridImage* Cell(int32_t column, int32_t row);
  TMorv_ScrollBar* ScrollBar() const { return FScrollBar; }
  Tqel_GrBasic* Window() const { return Parent; }

  uint8_t Mode = 0;
  std::vector<int32_t> ScrollRows;
  std::vector<Tqel_TabButton*> TabButtons;
  std::vector<std::vector<TMorv_GridImage*>> Cells;  // [column][row]
  bool ByKind = false;
  bool Locked = false;
  bool NoSwap = false;
  uint8_t Rows = 0;
  uint8_t Columns = 0;
  uint8_t TabCount = 0;
  std::vector<std::vector<TGridItem>> TabLists;
  int32_t BackgroundPic = -1;
  TAcceptEvent OnAccept;
  TClickEvent OnClick;
  TClickEvent OnRightClick;
  TDropEvent OnDropIn;
  TDropEvent OnSwapOut;
  TDropEvent OnDropSource;

 private:
  // Drops the cells, tab buttons and scroll bar of an earlier layout.
  void ClearLayout();
  void BuildCells();
  void BuildStandardLayout(uint8_t mode);
  void FillFromBags();
  void FillFromStorage();
  void FillFiltered(uint8_t filterMode);
  // The bar follows the count of a tab list: count / columns + 4.
  void UpdateBarCount(int32_t tab);
  bool Ask(const TAcceptEvent& e, uint16_t code, int32_t tab) const;
  static bool Ask(const TDropEvent& e, uint16_t code, uint16_t value, const std::string& caption,
                  int32_t index, uint8_t swap, uint8_t grade);

  TMorv_ScrollBar* FScrollBar = nullptr;
};
