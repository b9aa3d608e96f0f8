#pragma once
// The list boxes single windows use. TPelk_ListBox is the mailbox list: a
// page of lines with a check column in front, whose press marks a line or
// asks the server for the letter. The others are plain text list boxes that
// each belong to one window (the crafting window's recipes and materials,
// the headquarters and home palettes and storages, the headquarters box
// menu): they read that window's page and state and call back into it
// through the small interfaces below, which the window implements and gives
// the box as its owner.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_list_box.h"

// The crafting window, as its recipe list reads it.
class TRecipeListWindow {
 public:
  virtual ~TRecipeListWindow() = default;
  virtual int32_t RecipePage() const = 0;
  virtual uint16_t RecipeItemNo(int32_t line) const = 0;
  virtual uint8_t RecipeItemByte(int32_t line) const = 0;
  virtual int32_t SelectedRecipe() const = 0;
  // Makes line the selected recipe (with its item number) and shows it.
  virtual void ShowRecipe(int32_t line, uint16_t itemNo) = 0;
};

// A window whose list shows one page of ten lines.
class TPagedListWindow {
 public:
  virtual ~TPagedListWindow() = default;
  virtual int32_t ListPage() const = 0;
};

// A layout editor's palette: while a line is selected and the pick state is
// below 2, the window picks that line's object every frame.
class TPaletteWindow : public TPagedListWindow {
 public:
  virtual int32_t PickState() const = 0;
  virtual void SetPickState(int32_t state) = 0;
  virtual void PickObject(int32_t line) = 0;
};

// The headquarters box menu.
class TBoxMenuWindow {
 public:
  virtual ~TBoxMenuWindow() = default;
  virtual void OpenBankBag() = 0;
  // Whether the box was opened from a box of the kind the server numbers 1.
  virtual bool BoxFlag() const = 0;
  // Queues the menu for freeing and forgets it.
  virtual void CloseMenu() = 0;
};

class TPelk_ListBox : public Tqel_GrBasic {
 public:
  explicit TPelk_ListBox(Tqel_GrBasic* parent = nullptr);

  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  virtual void Clear();
  void SetFontType(uint8_t type);
  void SetAutoSize(bool on) { AutoSize = on; }
  void AddItem(const std::string& text);

  bool AutoSize = true;
  int32_t Selection = -1;
  uint8_t FontType = 0;
  std::vector<std::string> Texts;
  int32_t CellWidth = 8, LineHeight = 15;
  int32_t FirstLine = 0;
  int32_t PageLines = 0;
  std::vector<std::string> CheckMarks;
};

// The window-bound boxes set their size and pitch through these.
class TWindowListBox : public Tqel_ListBox {
 public:
  using Tqel_ListBox::Tqel_ListBox;
  void SetAutoSize(bool on) { AutoSize = on; }
  void SetLineHeight(int32_t pixels) { LineHeight = pixels; }
};

// The crafting window's recipes, fourteen a page.
class TPelk_ListBox3 : public TWindowListBox {
 public:
  static constexpr int32_t kPageLines = 14;
  explicit TPelk_ListBox3(Tqel_GrBasic* parent = nullptr, TRecipeListWindow* owner = nullptr)
      : TWindowListBox(parent), Owner(owner) {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  TRecipeListWindow* Owner;
  int16_t HoverIndex = -1;
};

// The crafting window's materials: every line, no hover or selection shown.
class TPelk_ListBox4 : public TWindowListBox {
 public:
  using TWindowListBox::TWindowListBox;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
};

// The headquarters palette.
class TPelk_ListBox5 : public TPelk_ListBox3 {
 public:
  explicit TPelk_ListBox5(Tqel_GrBasic* parent = nullptr, TPaletteWindow* owner = nullptr)
      : TPelk_ListBox3(parent), Palette(owner) {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  TPaletteWindow* Palette;
};

// The headquarters storage: a header over the lines; it never takes the
// hover, so no press reaches it.
class TPelk_ListBox6 : public TPelk_ListBox3 {
 public:
  explicit TPelk_ListBox6(Tqel_GrBasic* parent = nullptr, TPagedListWindow* owner = nullptr)
      : TPelk_ListBox3(parent), Store(owner) {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  TPagedListWindow* Store;
};

// The headquarters box menu: store into the bank bag, or ask for the box.
class TPelk_ListBox7 : public TPelk_ListBox3 {
 public:
  explicit TPelk_ListBox7(Tqel_GrBasic* parent = nullptr, TBoxMenuWindow* owner = nullptr)
      : TPelk_ListBox3(parent), Menu(owner) {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  TBoxMenuWindow* Menu;
};

// The base of the home lists (no window creates it alone).
class TDOSK_ListBox3 : public TWindowListBox {
 public:
  explicit TDOSK_ListBox3(Tqel_GrBasic* parent = nullptr, TPagedListWindow* owner = nullptr)
      : TWindowListBox(parent), Pages(owner) {}
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  TPagedListWindow* Pages;
};

// The home palette: as the headquarters palette, with the selected line's
// text shown only for the first 22 lines.
class TDOSK_ListBox5 : public TDOSK_ListBox3 {
 public:
  explicit TDOSK_ListBox5(Tqel_GrBasic* parent = nullptr, TPaletteWindow* owner = nullptr)
      : TDOSK_ListBox3(parent, owner), Palette(owner) {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  TPaletteWindow* Palette;
};

// The home storage.
class TDOSK_ListBox6 : public TDOSK_ListBox3 {
 public:
  using TDOSK_ListBox3::TDOSK_ListBox3;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
};
