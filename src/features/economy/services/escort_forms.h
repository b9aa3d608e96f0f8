#pragma once
// The escort agency's windows: the consignment window over the player's
// four bags (a left click consigns one piece, a right click asks how many),
// the received-goods window with its multi-select list and collect button,
// and the job list whose row click takes the job.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/economy/item_slot_image.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_ScrollBar;
class Tqel_TabButton;

// A page of 14 text rows: hovered rows in red, selected rows in yellow on
// blue. A left click selects (Shift: the range from the anchor, Ctrl: one
// more row); a right click deselects.
class TLorn_BodyGaurdListBox : public Tqel_GrBasic {
 public:
  static constexpr int32_t kPageRows = 14;
  explicit TLorn_BodyGaurdListBox(Tqel_GrBasic* parent);
  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Rows past the 240 the selection flags hold are not added.
  void AddRow(const std::string& text);
  virtual void Clear();
  void SetFontSize(uint8_t size);
  // The shown row whose box holds the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  bool IsSelected(int32_t row) const;

  uint8_t FFontSize = 0;
  int32_t FAnchor = -1;
  std::vector<std::string> FRows;  // GBK
  std::function<void(int32_t anchor)> FOnSelect;
  int32_t FFirstRow = 0;
  std::array<uint8_t, 240> FSelected{};
  uint8_t FDescriptionShown = 0;
  int32_t FLastHovered = -1;
  int32_t FPlainRows = 0;
  int32_t FCharWidth = 8;
  int32_t FRowHeight = 15;
  int32_t FRowCount = 0;
};

class TLorn_BodyGaurdItemForm;

class TLorn_BodyGaurdItemImage : public TItemSlotImage {
 public:
  TLorn_BodyGaurdItemImage(TLorn_BodyGaurdItemForm* form, int32_t column, int32_t row);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t FColumn = 0, FRow = 0;

 private:
  void Clicked(uint8_t mode, TShiftState shift, int32_t x, int32_t y);
  TLorn_BodyGaurdItemForm* FForm;
};

class TLorn_BodyGaurdItemForm : public Tqel_Form {
 public:
  TLorn_BodyGaurdItemForm();
  ~TLorn_BodyGaurdItemForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void UpdateScrollRanges();
  void SelectTab();
  void ScrollChanged();
  void SlotClicked(TLorn_BodyGaurdItemImage& slot);
  int32_t CurrentTab() const { return ClickTag >= 1 && ClickTag <= 4 ? ClickTag : 1; }
  int32_t EntryAt(int32_t column, int32_t row) const;

  std::array<int32_t, 4> FFirstRows{};
  std::array<Tqel_TabButton*, 4> FTabs{};
  std::array<TLorn_BodyGaurdItemImage*, 20> FSlots{};
  std::array<int32_t, 4> FLastFirstRows{};
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_CloseButton* FClose = nullptr;
};

class TLorn_BodyGaurdReciveObjForm : public Tqel_Form {
 public:
  TLorn_BodyGaurdReciveObjForm();
  ~TLorn_BodyGaurdReciveObjForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void PageUp();
  void PageDown();
  void Collect();

  Tqel_Button* FPageUp = nullptr;
  Tqel_Button* FPageDown = nullptr;
  Tqel_CloseButton* FClose = nullptr;
  Tqel_Button* FCollect = nullptr;
  uint8_t FMultiSelectHelp = 0;
  TLorn_BodyGaurdListBox* FList = nullptr;
};

class TLorn_BodyGaurdListCanSendForm : public Tqel_Form {
 public:
  TLorn_BodyGaurdListCanSendForm();
  ~TLorn_BodyGaurdListCanSendForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void TakeJob(int32_t anchor);

  Tqel_CloseButton* FClose = nullptr;
  TLorn_BodyGaurdListBox* FList = nullptr;
};

extern TLorn_BodyGaurdItemForm* qel_BodyGaurdItemForm;
extern TLorn_BodyGaurdReciveObjForm* qel_BodyGaurdReciveObjForm;
extern TLorn_BodyGaurdListCanSendForm* qel_BodyGaurdListCanSendForm;

// Shows a window of the agency modal (added to the window manager first).
void ShowEscortWindow(Tqel_Form* w);
