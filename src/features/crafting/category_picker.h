#pragma once
// The equipment tools' category picker: a small window with a drop-down
// list of categories (weapon kinds, armour pieces, ring and necklace). OK
// opens the recipe window with the chosen category's list; Cancel ends the
// tool use.
#include <array>
#include <cstdint>
#include <memory>

#include "features/crafting/recipe_table.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_list_box.h"

class Tqel_Button;
class Tqel_Label;

// The picker's drop-down list: painted and clicked only while open.
class TPelk_ListBox2 : public Tqel_ListBox {
 public:
  using Tqel_ListBox::Tqel_ListBox;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

class TPelk_ComChooseForm1 : public Tqel_Form {
 public:
  TPelk_ComChooseForm1();
  ~TPelk_ComChooseForm1() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void FillCategoryCodes();
  void OpenForTool(uint16_t tool);
  void Confirm();
  void Cancel();
  void ToggleList() { FListOpen = static_cast<uint8_t>(1 - FListOpen); }
  // A line of the drop-down was chosen.
  void ChooseLine(int32_t line);

  uint8_t FKind = 0;
  uint8_t FCategory = 25;
  std::array<std::array<uint8_t, 11>, 6> FCategoryCodes{};
  Tqel_Button* FDropBtn = nullptr;
  Tqel_Button* FOkBtn = nullptr;
  Tqel_Button* FCancelBtn = nullptr;
  TPelk_ListBox2* FCategoryList = nullptr;
  Tqel_Label* FCategoryLabel = nullptr;
  uint8_t FListOpen = 0;

 private:
  // Keeps the shared recipe table alive for the recipe window OK opens.
  std::shared_ptr<TPelk_ComPos> FTable;
};

// The open picker, null when none.
extern TPelk_ComChooseForm1* qel_ComChooseForm1;

// The picker's opener: made and registered when absent, filled for the
// tool and queued to show.
TPelk_ComChooseForm1& OpenCategoryPicker(uint16_t tool);
